#include <algorithm>
#include <limits>

#include "game/core/UserData.h"
#include "game/features/Features.h"
#include "game/features/items/EquipChangeUi.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemLettering.h"
#include "game/features/items/ItemListUI.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsGuide.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/items/ModifyName.h"
#include "game/features/items/RepairController.h"
#include "game/features/items/DecompositionMessages.h"
#include "game/features/items/ItemListMessages.h"
#include "game/net/ItemListResponse.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/UnitId.h"
#include "game/ui/ItemViews.h"
#include "game/ui/MenuArgsUnit.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/hud/FastShow.h"
#include "game/world/GameWorld.h"

namespace quorvel {

namespace {

// Numbers: the list's entries, five numbers each (ItemListResponse::toNumbers).
MenuController* openItemList(const MenuArgs& args) {
    auto* list = new ItemListResponse();
    if (!list->fromNumbers(args.numbers)) {
        list->release();
        return nullptr;
    }
    return ItemListUI::create(list);
}

// Numbers: the item's unit id.
MenuController* openRename(const MenuArgs& args) { return ModifyName::create(unitIdOf(args.number(0))); }

// The record the popup was opened for: in the list of its location, else
// the popup's own (an item of another list keeps its id all the same).
const PropItemDisplay* engravedItem(int location, const UnitId& uid) {
    Pack* list = nullptr;
    if (g_userData != nullptr) list = location == ItemLettering::kInBag ? g_userData->getPack1Items() : g_userData->getEquipItems();
    if (PropItemDisplay* item = list != nullptr ? list->findItemByUnitId(uid) : nullptr) return item;
    return items::popupItem(uid);
}

// Numbers: the item's unit id, its location; texts: its name markup.
MenuController* openEngraving(const MenuArgs& args) {
    const int location = int(args.number(1, ItemLettering::kInBag));
    return ItemLettering::create(engravedItem(location, unitIdOf(args.number(0))), args.text(0), location);
}

MenuController* openEquipChange(const MenuArgs&) { return EquipChangeUi::create(); }

// Numbers: the repair mode, then the repairer's unit id when the repair is
// asked for at one. The repair has no window: null always.
MenuController* startRepair(const MenuArgs& args) {
    const int mode = int(args.number(0, 2));
    if (args.numbers.size() > 1) {
        const UnitId repairer = unitIdOf(args.number(1));
        RepairController::getInstance()->repairItem(mode, &repairer);
    } else {
        RepairController::getInstance()->repairAll(mode);
    }
    return nullptr;
}

// The item view the layers below ask for (the world's reward questions).
sg2d::SGNode* makeItemView(uint32_t icon, uint32_t count, uint32_t quality) {
    ItemShow* show = ItemShow::create(-1, 1, sg2d::SGSize(0, 0), true);
    if (show == nullptr) return nullptr;
    constexpr uint32_t kMost16 = std::numeric_limits<int16_t>::max(), kMost8 = std::numeric_limits<int8_t>::max();
    show->setItemData(int16_t(std::min(icon, kMost16)), int16_t(std::min(count, kMost16)),
                      int8_t(std::min(quality, kMost8)), 0);
    return show;
}

// Numbers: what the chooser puts on a slot (FastShow::Source), then the
// item's unit id (its pop-up below the chooser sends the assignment).
MenuController* openQuickSlots(const MenuArgs& args) {
    return FastShow::create(uint8_t(args.number(0, FastShow::kFromItem)));
}

// Numbers: the item's template id, then the pop-up's source.
MenuController* openPickupDetail(const MenuArgs& args) {
    return ItemDetail::createForPickupSettings(uint32_t(args.number(0)), int(args.number(1, 0)));
}

}  // namespace

void registerItemsFeature() {
    MenuOpeners::add(MenuOpeners::kItemList, &openItemList);
    MenuOpeners::add(items::kRenameDialog, &openRename);
    MenuOpeners::add(items::kEngraving, &openEngraving);
    MenuOpeners::add(MenuOpeners::kEquipChange, &openEquipChange);
    MenuOpeners::add(MenuOpeners::kRepair, &startRepair);
    MenuOpeners::add(MenuOpeners::kPickupItemDetail, &openPickupDetail);
    itemviews::setMaker(&makeItemView);
    MenuOpeners::add(items::kQuickSlotChooser, &openQuickSlots);
    GameWorld::addExitHook(&RepairController::purgeInstance);
    registerItemsGuide();
    decomposition::registerMessages();
    itemlist::registerMessages();
}

}  // namespace quorvel
