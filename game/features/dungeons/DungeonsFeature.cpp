// The dungeons feature's start-up part: the dungeon window by name. The
// window decides itself whether it opens for the player; below its level
// the callers' "closed" pop-up shows instead.
#include "game/core/UserData.h"
#include "game/features/Features.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/features/dungeons/UndercityChoice.h"
#include "game/features/dungeons/UndercityUI.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/dungeons/BattleEntryMessages.h"
#include "game/features/dungeons/DungeonAttemptsMessages.h"
#include "game/features/dungeons/DungeonOffers.h"
#include "game/features/dungeons/DungeonRewardNotice.h"
#include "game/features/dungeons/DungeonScoreMessages.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr const char* kClosedCommand = "mainui_ok";
constexpr int kTextClosed = 543;

MenuController* openUndercity(const MenuArgs& args) {
    if (!UndercityUI::isOpenForPlayer()) {
        PopUpNode::addPopUp(items::popUpNode(), kClosedCommand, "", items::text(UITextLookup::kWarning, kTextClosed),
                            nullptr, 0, 0, 0, 0, false, 0xFFFFFF);
        return nullptr;
    }
    // An item that leads to a dungeon names it: that row is selected first.
    UndercityChoice* kept = dungeons::undercityChoice();
    if (args.numbers.size() > 1 && kept != nullptr) {
        kept->preselect = true;
        kept->preselectId = uint32_t(args.number(1));
    }
    return UndercityUI::create(int(args.number(0, UndercityUI::kLastShown)));
}

}  // namespace

void registerDungeonResults();  // DungeonResultsFeature.cpp
void registerDungeonGoals();    // DungeonGoalsFeature.cpp
void registerDungeonEvents();   // DungeonEventsFeature.cpp
void registerTowerOfFate();     // TOFFeature.cpp

void registerDungeonsFeature() {
    MenuOpeners::add(MenuOpeners::kUndercity, &openUndercity);
    registerDungeonResults();
    registerDungeonGoals();
    registerDungeonEvents();
    registerTowerOfFate();
    dungeonattempts::registerMessages();
    dungeonoffers::registerMessages();
    dungeonscores::registerMessages();
    dungeonrewardnotice::registerMessages();
    battleentry::registerMessages();
    UserData::addResetHook(&dungeons::resetKeptChoices);
}

}  // namespace quorvel
