/*
 * Ties the NPC services to the rest of the game: it registers the opener of the NPC menu, gives
 * that menu a callback for pausing the automatic fight, and calls the register functions of the
 * single services.
 */
#include "game/features/Features.h"

#include "game/core/UserData.h"
#include "game/features/npc_services/CoinExchange.h"
#include "game/features/npc_services/NpcGuide.h"
#include "game/features/npc_services/NpcMarket.h"
#include "game/features/npc_services/NpcSupply.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/ShoppingFeature.h"
#include "game/ui/MenuOpeners.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "game/world/OnHookAI.h"
#include "game/net/UnitId.h"

namespace quorvel {

namespace {

// The NPC comes by its unit id: the menu finds it on the current map.
MenuController* openNpcMenu(const MenuArgs& args) {
    const uint64_t id = uint64_t(args.number(0));
    uint8_t bytes[UnitId::kSize];
    // Lowest byte first: 0x0102 becomes 02, 01, 00 and so on. The shift is defined only while
    // kSize is at most 8.
    for (int i = 0; i < UnitId::kSize; ++i) bytes[i] = uint8_t(id >> (8 * i));
    const UnitId unit(bytes);
    GameScene* scene = GameScene::getInstance();
    GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    // Without a scene or world, or when the id belongs to a unit that is no NPC, npc is null and
    // is passed on as such.
    Npc* npc = world != nullptr ? dynamic_cast<Npc*>(world->findUnit(&unit)) : nullptr;
    return NpcMenu::create(npc, args.number(1, -1));
}

// The dialog holds a running automatic fight while it is open.
void pauseAutoFight(int reason, bool paused) {
    OnHookAI* ai = g_userData != nullptr ? g_userData->getOnHookAI() : nullptr;
    if (ai == nullptr) return;
    if (paused) {
        // The reason is cut to 8 bits, so it must lie in 0 to 255, and a pause ends only with the
        // same reason.
        ai->addPauseReason(uint8_t(reason));
    } else {
        ai->removePauseReason(uint8_t(reason));
    }
}

}  // namespace

void registerNpcServicesFeature() {
    MenuOpeners::add(MenuOpeners::kNpcMenu, &openNpcMenu);
    NpcMenu::setAutoFightPause(&pauseAutoFight);
    registerNpcMarket();
    registerNpcSupply();
    registerCoinExchange();
    registerShopping();
    registerNpcGuide();
}

}  // namespace quorvel
