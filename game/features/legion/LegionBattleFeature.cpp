// The legion battle's windows opened by name: the herald's dialog (from the
// NPC menu, with the NPC's unit id), the information window (with its
// 0xd091 reply) and the result (with the five numbers of 0x6b02); and the
// two pushes that open the last two, which the legion hears itself.
#include "game/features/legion/LegionBattleInfo.h"
#include "game/features/legion/LegionBattleNpc.h"
#include "game/features/legion/LegionBattleResult.h"
#include <string>

#include "engine/platform/SGCommon.h"
#include "game/core/UserData.h"
#include "game/net/LegionBattleMessages.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/UnitId.h"
#include "game/ui/MenuArgsUnit.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/WaitedReply.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

// The NPC menu's name for the herald's dialog.
constexpr const char* kHerald = "LegionBattleNpc";

Npc* npcOf(int64_t number) {
    if (number == -1) return nullptr;
    const UnitId id = unitIdOf(number);
    GameScene* scene = GameScene::getInstance();
    GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    return world != nullptr ? dynamic_cast<Npc*>(world->findUnit(&id)) : nullptr;
}

MenuController* openHerald(const MenuArgs& args) { return LegionBattleNpc::create(npcOf(args.number(0, -1))); }

MenuController* openInfo(const MenuArgs& args) {
    auto* reply = args.replyAs<LegionBattleInfoResponse>("LegionBattleInfo");
    return reply != nullptr ? LegionBattleInfo::create(reply) : nullptr;
}

MenuController* openResult(const MenuArgs& args) {
    return LegionBattleResult::create(int(args.number(0)), int(args.number(1)), int(args.number(2)),
                                      int(args.number(3)), int(args.number(4)));
}

// A good battle information opens its window over whatever is open.
void onBattleInfo(NetPackage* packet) {
    notice::stopWaiting();
    if (packet->getFlag() != 0) {
        worldmessages::showServerText(packet, worldmessages::TextRule::Always);
        return;
    }
    ReplyHolder<LegionBattleInfoResponse> info = ui::loggedReply<LegionBattleInfoResponse>(
        packet, LegionBattleInfoResponse::kTypeField, "LegionBattle", "legion battle information damaged, no window");
    if (!info) return;
    MenuArgs args;
    args.reply = MenuArgs::holdReply(info.release());
    MenuOpeners::open(worldmessages::windows(), MenuOpeners::kLegionBattleInfo, args, 0);
}

// The battle's result enters the history, then replaces every open window.
void onBattleResult(NetPackage* packet) {
    LegionBattleResultResponse result;
    if (!result.decode(packet)) {
        sg2d::SGLogWarning("LegionBattle: legion battle result damaged, no window");
        return;
    }
    MenuManage* stack = worldmessages::windows();
    MenuController* window = MenuOpeners::make(
        MenuOpeners::kLegionBattleResult,
        MenuArgs{{result.tx1Value, result.tx22Count, result.tx2Value, result.tx3Value, result.tx4Value}});
    if (stack == nullptr || window == nullptr) return;
    stack->closeMenu();
    stack->addMenu(window, 0);
}

}  // namespace

void registerLegionBattle() {
    MenuOpeners::add(kHerald, &openHerald);
    MenuOpeners::add(MenuOpeners::kLegionBattleInfo, &openInfo);
    MenuOpeners::add(MenuOpeners::kLegionBattleResult, &openResult);
    MessageHandlers::add(msg::kLegionBattleInfo, &onBattleInfo, "LegionBattle");
    MessageHandlers::add(msg::kLegionBattleResult, &onBattleResult, "LegionBattle");
}

}  // namespace quorvel
