// The dungeons feature's goal windows at start-up: the settings, share and
// invitation windows by name, the challenge goal panel's maker for the
// HUD's task panel, and the world's hook that shows each new goal list.
#include "game/features/dungeons/ChallengeShow.h"
#include "game/features/dungeons/DungeonRules.h"
#include "game/features/dungeons/ShareRewardofUI.h"
#include "game/features/dungeons/UCInviteMainUI.h"
#include "game/features/dungeons/UnderCitySetting.h"
#include "game/features/dungeons/ChallengeGoalMessages.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/hud/ChallengeTabHost.h"
#include "game/world/WorldNotices.h"

namespace quorvel {

namespace {

constexpr int64_t kConfirmKind = 1;

// numbers: dungeon id, kind (1: start with confirmation).
MenuController* openSetting(const MenuArgs& args) {
    return UnderCitySetting::create(uint32_t(args.number(0)), args.number(1) == kConfirmKind);
}

MenuController* openShare(const MenuArgs&) { return ShareRewardofUI::create(); }

MenuController* openInvite(const MenuArgs&) { return UCInviteMainUI::create(); }

sg2d::SGNode* makeGoalPanel() { return ChallengeShow::create(); }

// The list is in the store: the panel shown is rebuilt, else the task panel
// turns to its challenge tab, which makes one.
void showChallengeGoals() {
    if (ChallengeShow* panel = ChallengeShow::getInstance()) {
        panel->refresh(true);
    } else if (ChallengeTabHost* host = ChallengeTabHost::ofHud()) {
        host->switchToChallengeTab();
    }
}

}  // namespace

void registerDungeonGoals() {
    MenuOpeners::add(dungeons::kSettingWindow, &openSetting);
    MenuOpeners::add(dungeons::kShareRewardWindow, &openShare);
    MenuOpeners::add(dungeons::kInviteWindow, &openInvite);
    ChallengeTabHost::setPanelFactory(&makeGoalPanel);
    worldmessages::setChallengeGoalsHook(&showChallengeGoals);
    challengegoals::registerMessages();
}

}  // namespace quorvel
