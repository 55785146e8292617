// The cash shop's and the mystery shop's openers: the HUD's function
// button 0, the main menu's entry 7 and the strip's "smsd" icon ask for them
// by name.
#include "game/features/items/ItemsSupport.h"
#include "game/features/npc_services/MysteryShop.h"
#include "game/features/npc_services/SendInput.h"
#include "game/features/npc_services/Shopping.h"
#include "game/features/npc_services/ShoppingFeature.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/ui/MenuOpeners.h"

namespace quorvel {

namespace {

MenuController* openMysteryShop(const MenuArgs&) { return MysteryShop::create(); }
// numbers: the tab to open on (from the activity list), else none.
MenuController* openShop(const MenuArgs& args) { return Shopping::create(int(args.number(0))); }
// The goods pop-up's gift: numbers: goods id, unit price; reply: its detail record.
MenuController* openGift(const MenuArgs& args) {
    auto* record = args.replyAs<PropItemDetailInfoReponse>("SendInput");
    if (record == nullptr) return nullptr;
    return SendInput::create(record, uint16_t(args.number(0)), uint32_t(args.number(1)), args.reply);
}

}  // namespace

void registerShopping() {
    MenuOpeners::add(MenuOpeners::kMysteryShop, &openMysteryShop);
    MenuOpeners::add(MenuOpeners::kShop, &openShop);
    MenuOpeners::add(items::kGiftWindow, &openGift);
}

}  // namespace quorvel
