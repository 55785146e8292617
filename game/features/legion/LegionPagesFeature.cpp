// The legion window's demesne and mission tabs, made by name for the
// window; the legion dungeon's settings and ranking, which the dungeon
// window opens by name with their replies; and the legion level heard by
// the world and the missions, passed to an open mission page.
#include "game/core/LegionNotifyCenter.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/features/legion/LegionManor.h"
#include "game/features/legion/LegionMission.h"
#include "game/features/legion/LegionUndercityRankUI.h"
#include "game/features/legion/LegionUndercitySet.h"
#include "game/net/UnderCityReplies.h"
#include "game/ui/MenuOpeners.h"

namespace quorvel {

namespace {

// The dungeon window's names for the two windows.
constexpr const char* kSettingsWindow = "LegionUndercitySet";
constexpr const char* kRankingWindow = "LegionUndercityRankUI";

sg2d::SGNode* makeDemesne(LegionGetInfo* owner, LegionNotifyCenter*) { return LegionManor::create(owner, 0); }

sg2d::SGNode* makeMissions(LegionGetInfo* owner, LegionNotifyCenter*) { return LegionMission::create(owner, 0); }

MenuController* openSettings(const MenuArgs& args) {
    auto* reply = args.replyAs<LegionUndercitySetInfoRespose>(kSettingsWindow);
    return reply != nullptr ? LegionUndercitySet::create(reply, 0) : nullptr;
}

MenuController* openRanking(const MenuArgs& args) {
    auto* reply = args.replyAs<LegionUndercityRankResponse>(kRankingWindow);
    return reply != nullptr ? LegionUndercityRankUI::create(reply) : nullptr;
}

void tellMissionPage(uint8_t level) {
    if (LegionMission* page = LegionMission::getInstance()) page->onLegionLevelChanged(level);
}

}  // namespace

void registerLegionPages() {
    LegionGetInfo::addPage(LegionGetInfo::kDemesne, &makeDemesne);
    LegionGetInfo::addPage(LegionGetInfo::kMissions, &makeMissions);
    MenuOpeners::add(kSettingsWindow, &openSettings);
    MenuOpeners::add(kRankingWindow, &openRanking);
    LegionNotifyCenter::setLevelHook(&tellMissionPage);
}

}  // namespace quorvel
