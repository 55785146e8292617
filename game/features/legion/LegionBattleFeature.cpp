// The legion battle's windows opened by name: the herald's dialog (from the
// NPC menu, with the NPC's unit id), the information window (from the
// world, with its 0xd091 reply) and the result (from the world, with the
// five numbers of 0x6b02).
#include "game/features/legion/LegionBattleInfo.h"
#include "game/features/legion/LegionBattleNpc.h"
#include "game/features/legion/LegionBattleResult.h"
#include "game/net/LegionBattleMessages.h"
#include "game/net/UnitId.h"
#include "game/ui/MenuArgsUnit.h"
#include "game/ui/MenuOpeners.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"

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

}  // namespace

void registerLegionBattle() {
    MenuOpeners::add(kHerald, &openHerald);
    MenuOpeners::add(MenuOpeners::kLegionBattleInfo, &openInfo);
    MenuOpeners::add(MenuOpeners::kLegionBattleResult, &openResult);
}

}  // namespace quorvel
