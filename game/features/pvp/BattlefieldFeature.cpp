// The battlefield's and the arena's start-up part: the battlefield list and
// the arena menu by name (numbers: the NPC's unit id, 0 for none, then for
// a list without an NPC 1 when the activity list opened it; reply: the
// decoded list or menu record), the sparring result (numbers: the outcome)
// and the worship tip (numbers: the number shown); and the hooks through
// which the HUD, the world, the map information and the game scene reach
// the battlefield and arena panels; and the arena's pushes it hears itself
// (the fight's state and result, the panel's removal, the sparring result,
// the battlefield's entry and end).
#include "engine/platform/SGCommon.h"
#include "game/core/MainController.h"
#include "game/core/PvpHooks.h"
#include "game/core/UserData.h"
#include "game/net/ArenaMessages.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/Response.h"
#include "game/features/pvp/BattlefieldFeature.h"
#include "game/features/pvp/BattlefieldInfoUI.h"
#include "game/features/pvp/BattlefieldList.h"
#include "game/features/pvp/BattlefieldMessages.h"
#include "game/features/pvp/BattlefieldResult.h"
#include "game/features/pvp/PvpArenaBattleAgain.h"
#include "game/features/pvp/PvpArenaStateFollow.h"
#include "game/features/pvp/PvpLearnResult.h"
#include "game/features/pvp/PvpMenuList.h"
#include "game/features/pvp/SpecilaTip.h"
#include "game/net/UnitId.h"
#include "game/ui/MenuArgsUnit.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

constexpr const char* kBattlefieldList = MenuOpeners::kBattlefieldList;
constexpr const char* kArenaMenu = MenuOpeners::kArenaMenu;
constexpr const char* kSparringResult = "PvpLearnResult";
constexpr const char* kWorshipTip = "SpecilaTip";

MenuController* openBattlefieldList(const MenuArgs& args) {
    const PvpMenuRecord* list = args.replyAs<PvpMenuRecord>(kBattlefieldList);
    if (list == nullptr) return nullptr;
    const int64_t npc = args.number(0);
    const BattlefieldList::Source source = npc != 0 ? BattlefieldList::Source::kNpc
                                           : args.number(1) == MenuOpeners::kListFromActivities
                                               ? BattlefieldList::Source::kActivities
                                               : BattlefieldList::Source::kVip;
    // The window stack the list goes on is the opener's; the list keeps it
    // for the shop and the ranking it opens there.
    return BattlefieldList::create(unitIdOf(npc), source, *list, nullptr);
}

MenuController* openArenaMenu(const MenuArgs& args) {
    const PvpMenuRecord* menu = args.replyAs<PvpMenuRecord>(kArenaMenu);
    if (menu == nullptr) return nullptr;
    const int64_t npc = args.number(0);
    return PvpMenuList::create(unitIdOf(npc), npc != 0, *menu);
}

MenuController* openSparringResult(const MenuArgs& args) { return PvpLearnResult::create(uint8_t(args.number(0))); }

MenuController* openWorshipTip(const MenuArgs& args) { return SpecilaTip::create(uint32_t(args.number(0))); }

sg2d::SGNode* battlefieldInfo(bool make) {
    return make ? BattlefieldInfoUI::sharedInstance() : BattlefieldInfoUI::getInstance();
}

sg2d::SGNode* battlefieldResult(bool make) {
    return make ? BattlefieldResult::sharedInstance() : BattlefieldResult::getInstance();
}

void disarmBattleAgain() { PvpArenaBattleAgain::setBattleAgainState(0); }

void onArenaPanelGone(NetPackage*) { PvpArenaStateFollow::purgeInstance(); }

void onSparringResult(NetPackage* packet) {
    if (packet->getFlag() != 0) {
        notice::redServer(Response::readServerMessage(packet));
        return;
    }
    PvpLearnOutcome result;
    if (!result.decode(packet)) {
        sg2d::SGLogWarning("BattlefieldFeature: a damaged sparring result dropped");
        return;
    }
    MenuOpeners::open(worldmessages::windows(), kSparringResult, MenuArgs({int64_t(result.outcome)}), 0);
}

}  // namespace

void registerBattlefieldFeature() {
    MenuOpeners::add(kBattlefieldList, &openBattlefieldList);
    MenuOpeners::add(kArenaMenu, &openArenaMenu);
    MenuOpeners::add(kSparringResult, &openSparringResult);
    MenuOpeners::add(kWorshipTip, &openWorshipTip);
    PvpHooks& hooks = PvpHooks::get();
    hooks.battlefieldInfo = &battlefieldInfo;
    hooks.battlefieldResult = &battlefieldResult;
    hooks.purgeBattlefieldInfo = &BattlefieldInfoUI::purgeInstance;
    hooks.purgeBattlefieldResult = &BattlefieldResult::purgeInstance;
    hooks.battleAgainOnHud = &PvpArenaBattleAgain::onHudBuilt;
    hooks.battleAgainDisarm = &disarmBattleAgain;
    // A queue asked for by this login is not asked by the next one's HUD.
    MainController::addClearHook(&disarmBattleAgain);
    // The battlefield's kept panel and result go with a login that ended on
    // its map: the next one's battlefield starts from its own pushes.
    MainController::addClearHook(&PvpHooks::purgeBattlefield);
    UserData::setArenaQuery(&PvpArenaStateFollow::isShown);
    MessageHandlers::add(msg::kArenaFightState, &PvpArenaStateFollow::onFightState, "BattlefieldFeature");
    MessageHandlers::add(msg::kArenaFightResult, &PvpArenaStateFollow::onFightResult, "BattlefieldFeature");
    MessageHandlers::add(msg::kArenaBattleAgain, &onArenaPanelGone, "BattlefieldFeature");
    MessageHandlers::add(msg::kArenaLearningResult, &onSparringResult, "BattlefieldFeature");
    battlefield::registerMessages();
}

}  // namespace quorvel
