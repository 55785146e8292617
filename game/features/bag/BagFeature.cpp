/*
 * Connects the bag screen and the item notices to code that reaches them through registered hooks.
 * A notice runs through showNotice, which picks a tap target by kind, builds a popup and pushes it
 * onto the HUD's layer. A later tap comes back to that target with the popup itself, so what the
 * target needs has to be stored on the popup beforehand. The targets hold no state and are
 * function-local statics, so a popup's pointer to one stays valid until the program exits.
 */
#include "game/features/Features.h"
#include "game/features/bag/BagGuide.h"
#include "game/features/bag/ItemObtain.h"
#include "game/features/bag/Packsack.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/UnitId.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/ShowItemLayer.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldNotices.h"

namespace quorvel {

namespace {

// Numbers: mode (2 the bag screen, 9 the chat's item picker).
MenuController* openRoleBag(const MenuArgs& args) {
    return RoleBag::create(items::hudStack(), int(args.number(0, RoleBag::kModeBagScreen)));
}

// A tapped item notice opens the item it names.
class ObtainedItemOpener : public ItemObtainTapTarget {
public:
    void onItemObtainTapped(ItemObtain* popup) override {
        MenuManage* stack = items::hudStack();
        // showNotice sets the uid for item notices alone, and the HUD stack can be absent, so both
        // are tested before the uid is dereferenced.
        if (popup == nullptr || popup->getItemUid() == nullptr || stack == nullptr) return;
        stack->addMenu(ItemDetail::createForWorldItem(*popup->getItemUid(), popup->detailFlag ? 1 : 0,
                                                      popup->detailSlot, popup->fashion ? 1 : 0),
                       0);
    }
};

ObtainedItemOpener& itemOpener() {
    static ObtainedItemOpener opener;
    return opener;
}

// A tapped pet-card notice opens the pet-card hub.
class ObtainedPetCardOpener : public ItemObtainTapTarget {
public:
    void onItemObtainTapped(ItemObtain*) override {
        MenuOpeners::open(items::hudStack(), MenuOpeners::kPetCardHubFromNotice);
    }
};

// A tapped mount notice opens the stable unless one is open.
class ObtainedMountOpener : public ItemObtainTapTarget {
public:
    void onItemObtainTapped(ItemObtain*) override {
        MenuOpeners::open(items::hudStack(), MenuOpeners::kMountsFromNotice);
    }
};

// A tapped reward notice opens the rewards hub with the notice's values.
class ObtainedRewardOpener : public ItemObtainTapTarget {
public:
    void onItemObtainTapped(ItemObtain* popup) override {
        if (popup != nullptr) GameWorld::openRewardWindow(uint32_t(popup->valueA), uint32_t(popup->valueB));
    }
};

// Kinds without an entry get null. Their popup still shows, but tapping it opens nothing.
ItemObtainTapTarget* tapTargetOf(int kind) {
    static ObtainedPetCardOpener petCards;
    static ObtainedRewardOpener rewards;
    static ObtainedMountOpener mounts;
    if (kind == ItemObtain::kKindItem) return &itemOpener();
    if (kind == ItemObtain::kKindPetCard) return &petCards;
    if (kind == ItemObtain::kKindReward) return &rewards;
    if (kind == ItemObtain::kKindMount) return &mounts;
    return nullptr;
}

void showNotice(const worldmessages::ItemNotice& n) {
    if (!ItemObtain::isEnabled()) return;
    GameMenu* hud = items::hud();
    ShowItemLayer* layer = hud != nullptr ? hud->getShowItemLayer() : nullptr;
    if (layer == nullptr) return;
    const bool item = n.kind == ItemObtain::kKindItem;
    // The count is fixed at 1, and a popup draws a number only above 1, so a notice shows none.
    ItemObtain* popup = ItemObtain::create(n.icon, 1, n.kind, n.name, n.extra, tapTargetOf(n.kind));
    if (popup == nullptr) return;
    popup->setKindValue(n.userValue);
    popup->valueA = int(n.rewardA);
    popup->valueB = int(n.rewardB);
    if (item) {
        uint8_t bytes[UnitId::kSize];
        // Byte k takes bits 8k to 8k+7, lowest byte first whatever the machine's byte order:
        // 0x0102 gives 02, 01, then zeros.
        for (int k = 0; k < UnitId::kSize; ++k) bytes[k] = uint8_t(n.itemUid >> (8 * k));
        popup->setItemUid(std::make_unique<UnitId>(bytes));
        popup->detailSlot = int16_t(n.value);
        popup->detailFlag = n.bound != 0;
        popup->fashion = n.secondPack != 0;
    }
    // Pushed last, so the layer receives a popup whose uid, flags and values are already in place
    // for a tap.
    layer->pushItemNode(popup);
}

MenuController* openBagScreen() { return RoleBag::getInstance(); }

void focusBagItem(const UnitId& item) {
    if (RoleBag* bag = RoleBag::getInstance()) {
        if (bag->getPacksack() != nullptr) bag->getPacksack()->scrollToItemByUnitId(item);
    }
}

}  // namespace

// Passes function pointers rather than instances. The HUD, the bag window and its panel are looked
// up at each call, so none of them has to exist yet when this runs.
void registerBagFeature() {
    MenuOpeners::add(MenuOpeners::kRoleBag, &openRoleBag);
    GameMenu::setRoleBagHooks(&openBagScreen, &focusBagItem);
    worldmessages::setItemNoticeShower(&showNotice);
    registerBagGuide();
}

}  // namespace quorvel
