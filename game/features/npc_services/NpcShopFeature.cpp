// The openers of the NPC shop and the warehouse: the NPC menu asks for them
// by name (NpcMenu::kShop on its own stack, NpcMenu::kDepot on the HUD's).
#include "game/features/Features.h"

#include "game/features/bag/RoleBag.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/npc_services/NpcDepot.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/NpcTrade.h"
#include "game/features/npc_services/NpcTradeUI.h"
#include "game/features/npc_services/MysteryShopMessages.h"
#include "game/features/npc_services/DepotMessages.h"
#include "game/net/NpcPackResponse.h"
#include "game/net/UnitId.h"
#include "game/ui/MenuOpeners.h"

namespace quorvel {

namespace {

constexpr const char* kBagShop = "NpcTradeUI";
constexpr uint32_t kBagShopNumber = 2;

UnitId unitFrom(int64_t number) {
    const uint64_t id = uint64_t(number);
    uint8_t bytes[UnitId::kSize];
    for (int i = 0; i < UnitId::kSize; ++i) bytes[i] = uint8_t(id >> (8 * i));
    return UnitId(bytes);
}

// numbers: the NPC's unit id, the shop kind; the goods are the handed
// reply (an NpcPackResponse) or else the menu's last goods reply. The keypad
// and item pop-ups open on the shop window's stack.
MenuController* openShop(const MenuArgs& args) {
    if (args.reply != nullptr) {
        NpcPackResponse* given = args.replyAs<NpcPackResponse>("NpcTrade");
        if (given == nullptr) return nullptr;
        // The shop keeps a reference of its own.
        given->retain();
        return NpcTrade::create(unitFrom(args.number(0)), given, nullptr, int(args.number(1)));
    }
    NpcMenu* menu = NpcMenu::getInstance();
    NpcPackResponse* goods = menu != nullptr ? menu->takeShopGoods() : nullptr;
    return NpcTrade::create(unitFrom(args.number(0)), goods, nullptr, int(args.number(1)));
}

// numbers: the NPC's unit id (0: the store opened from afar).
MenuController* openDepot(const MenuArgs& args) {
    NpcDepot* depot = NpcDepot::create();
    depot->init(unitFrom(args.number(0)), items::hudStack());
    return depot;
}

// The bag screen's own shop (numbers: the kind, 5): shop number 2, fetched,
// laid over the bag screen; without the bag screen a window of its own.
MenuController* openBagShop(const MenuArgs& args) {
    const int kind = int(args.number(0, NpcTradeUI::kKindBagShop));
    if (RoleBag* screen = RoleBag::getInstance()) {
        if (NpcTradeUI* shop = NpcTradeUI::create(UnitId(kBagShopNumber), nullptr, nullptr, kind)) {
            screen->addChild(shop, 1);
        }
        return nullptr;
    }
    return NpcTrade::create(UnitId(kBagShopNumber), nullptr, nullptr, kind);
}

}  // namespace

void registerNpcShopFeature() {
    MenuOpeners::add(kBagShop, &openBagShop);
    MenuOpeners::add(NpcMenu::kShop, &openShop);
    MenuOpeners::add(NpcMenu::kDepot, &openDepot);
    mysteryshop::registerMessages();
    depotmessages::registerMessages();
}

}  // namespace quorvel
