// The cash shop's and the mystery shop's openers: the HUD's function
// button 0, the main menu's entry 7 and the strip's "smsd" icon ask for them
// by name.
#include "game/features/npc_services/MysteryShop.h"
#include "game/features/npc_services/Shopping.h"
#include "game/features/npc_services/ShoppingFeature.h"
#include "game/ui/MenuOpeners.h"

namespace quorvel {

namespace {

MenuController* openMysteryShop(const MenuArgs&) { return MysteryShop::create(); }
// numbers: the tab to open on (from the activity list), else none.
MenuController* openShop(const MenuArgs& args) { return Shopping::create(int(args.number(0))); }

}  // namespace

void registerShopping() {
    MenuOpeners::add(MenuOpeners::kMysteryShop, &openMysteryShop);
    MenuOpeners::add(MenuOpeners::kShop, &openShop);
}

}  // namespace quorvel
