/*
 * Hosts one enhancement page at a time in a private page stack and steps that stack itself. A tab
 * click goes through onComponentClicked to switchPage, which swaps the page, and then to
 * selectTab, which moves the check mark. The pages reach the frame through the global pointer set
 * in create, and share its copy of the item. On closing, the frame hands the current item back to
 * the popup below, which works only while the link to that popup still stands.
 */
#include "game/features/enhancement/ItemMenuUI.h"

#include "engine/platform/SGCommon.h"
#include "game/net/Pack.h"
#include "game/core/UserData.h"
#include "game/features/enhancement/EnhancementSupport.h"
#include "game/features/enhancement/ItemPunched.h"
#include "game/features/enhancement/ItemSet.h"
#include "game/features/enhancement/ItemRefining.h"
#include "game/features/enhancement/ItemWake.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/Notices.h"
#include "game/ui/MenuManage.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/net/UnitId.h"

namespace quorvel {

namespace {

ItemMenuUI* g_frame = nullptr;

}  // namespace

ItemMenu* ItemFactory::create(int pageType) {
    switch (pageType) {
        case kRefining: return ItemRefining::create();
        case kPunching: return ItemPunched::create();
        case kAwakening: return ItemWake::create();
        case kInlay: return ItemSet::create();
        default: return nullptr;
    }
}

ItemMenuUI* ItemMenuUI::create(const PropItemDisplay* item, uint8_t location) {
    if (item == nullptr) {
        sg2d::SGLogWarning("ItemMenuUI: no item to work on");
        return nullptr;
    }
    ItemMenuUI* frame = ui::SetUpMaker::setUpOrDrop(new ItemMenuUI(item, location), &ItemMenuUI::initFrame);
    // Published only after the set-up succeeded, so a frame that failed to load its layout does
    // not replace the pointer.
    if (frame != nullptr) g_frame = frame;
    return frame;
}

ItemMenuUI* ItemMenuUI::getInstance() { return g_frame; }

ItemMenuUI::ItemMenuUI(const PropItemDisplay* item, uint8_t where)
    : pages(std::make_unique<MenuManage>(this)), location(where) {
    copyItem(item);
}

// The order matters: the pages go before the item copy they read. The global pointer is cleared
// earlier still, so code run by a closing page no longer finds this half-destroyed frame; the
// comparison spares a newer frame that has already taken the pointer.
ItemMenuUI::~ItemMenuUI() {
    unschedule(schedule_selector(ItemMenuUI::step));
    if (g_frame == this) g_frame = nullptr;
    if (pages) pages->closeMenu();
    currentPage = nullptr;
    pages.reset();
    if (equipment != nullptr) equipment->release();
}

void ItemMenuUI::copyItem(const PropItemDisplay* item) {
    equipment = new PropItemDisplay(false);
    // The id gets its own object made from the bytes, so it outlives the source record. An item
    // without an id leaves the copy's id null, and the lookup on closing then goes by slot.
    if (item->unitId) equipment->unitId = std::make_unique<UnitId>(item->unitId->getBytes());
    equipment->iconId = item->iconId;
    equipment->name = item->name;
    equipment->slot = item->slot;
    equipment->quality = item->quality;
    equipment->flags = item->flags;
    equipment->kind = item->kind;
    equipment->kindDetail = item->kindDetail;
}

bool ItemMenuUI::initFrame() {
    setupWindow(true, ui::getVisibleSize());
    surface = enhance::loadLayout(this, this, kLayout, "ItemMenuUI");
    if (surface == nullptr) return false;
    currentTab = surface->findToggleButton("refiningbutton");
    // Checks the tab only; no page is made here, so currentPage stays null until switchPage runs.
    if (currentTab != nullptr) currentTab->setChecked(true);
    // A page's close request is seen here: the frame steps its own stack.
    schedule(schedule_selector(ItemMenuUI::step));
    return true;
}

void ItemMenuUI::step(float) {
    // Tested before the stack is updated, so a closing page ends the whole frame while currentPage
    // still points at it.
    if (currentPage != nullptr && currentPage->isClosing()) {
        close();
        return;
    }
    if (pages) pages->update();
}

void ItemMenuUI::close() { requestClose(); }

void ItemMenuUI::setPreviousMenu(MenuController* previous) {
    // The stack unlinks a closing window from the one below while both
    // still live: that is the frame's end for the popup below.
    if (previous == nullptr && isClosing() && !ended) {
        // Keeps the popup from being refreshed twice if the link is cleared again.
        ended = true;
        refreshPopupBelow();
    }
    // Has to follow the refresh, which finds the popup through getPreviousMenu; after this call
    // that link is gone.
    MenuController::setPreviousMenu(previous);
}

void ItemMenuUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
    } else if (name == "refiningbutton") {
        switchPage(ItemFactory::kRefining);
    } else if (name == "punchedbutton") {
        switchPage(ItemFactory::kPunching);
    } else if (name == "setbutton") {
        switchPage(ItemFactory::kInlay);
    } else if (name == "enchantbutton") {
        const uint32_t flags = equipment != nullptr ? equipment->flags : 0;
        // Both bits are needed: 0x48000 passes, 0x8000 alone gives the not-open text, and 0 gives
        // the not-awakable one.
        if ((flags & kAwakeningFlag) == 0 || (flags & kAwakeningOpenFlag) == 0) {
            // Puts the check marks back to the page still on display, then returns before
            // selectTab could make this tab current.
            if (ui::UEPToggleButton* tab = surface->findToggleButton("enchantbutton")) tab->setChecked(false);
            if (currentTab != nullptr) currentTab->setChecked(true);
            notice::red(UITextLookup::kWakeUp, (flags & kAwakeningFlag) == 0 ? kTextNotAwakable : kTextNotOpen);
            return;
        }
        switchPage(ItemFactory::kAwakening);
    }
    selectTab(component);
}

// A component that is not a toggle button is ignored, so the shared call after the name tests
// needs no case of its own. Clicking the current tab again keeps it checked.
void ItemMenuUI::selectTab(qv_uiedit::UEComponent* component) {
    auto* tab = dynamic_cast<ui::UEPToggleButton*>(component);
    if (tab == nullptr) return;
    if (currentTab != nullptr && currentTab != tab) currentTab->setChecked(false);
    tab->setChecked(true);
    currentTab = tab;
}

// The old page is closed before the new one is made, so the two do not overlap in the stack.
// Choosing the current type again rebuilds its page, and a type unknown to the factory leaves the
// frame without a page.
void ItemMenuUI::switchPage(int type) {
    if (currentPage != nullptr) {
        pages->closeMenu();
        currentPage = nullptr;
    }
    pageType = uint8_t(type);
    currentPage = factory.create(type);
    if (currentPage != nullptr) pages->addMenu(currentPage, 0);
}

void ItemMenuUI::showItemDetail() {
    MenuManage* stack = items::hudStack();
    if (stack == nullptr || equipment == nullptr) return;
    stack->addMenu(ItemDetail::createForEnhanceItem(equipment, location == 1 ? 1 : 0), 0);
}

void ItemMenuUI::showGoodsDetail(uint32_t templateId) {
    if (MenuManage* stack = items::hudStack()) stack->addMenu(ItemDetail::createWithGoodsDetail(templateId), 0);
}

// Uses the live record from the bag or the worn items, not the frame's partial copy, which lacks
// the fields copyItem does not take.
void ItemMenuUI::refreshPopupBelow() {
    auto* popup = dynamic_cast<ItemDetail*>(getPreviousMenu());
    if (popup == nullptr || equipment == nullptr || g_userData == nullptr) return;
    Pack* list = location == 1 ? g_userData->getPack1Items() : g_userData->getEquipItems();
    if (list == nullptr) return;
    // The refine may have moved the item; its id is what names it.
    PropItemDisplay* item = equipment->unitId ? list->findItemByUnitId(*equipment->unitId) : nullptr;
    // Reached with a null item when the copy has no id or the list no longer holds that id.
    if (item == nullptr) item = list->getItem(int16_t(equipment->slot));
    if (item != nullptr) popup->refreshItem(item);
}

}  // namespace quorvel
