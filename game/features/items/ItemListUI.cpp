/*
 * Shows the entries of an item list as icons in numbered layout cells and opens an item popup for
 * the one tapped. A tap arrives either as the icon's action or as a click on the cell, and both
 * end in openEntry with an index counted from 0. The list stays with the window for its whole
 * life, because openEntry reads the entries again.
 */
#include "game/features/items/ItemListUI.h"

#include <cstdlib>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/ItemListResponse.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/net/UnitId.h"

namespace quorvel {

namespace {

constexpr int kIconTag = 77;

}  // namespace

ItemListUI* ItemListUI::create(ItemListResponse* list) {
    return ui::SetUpMaker::setUpOrDrop(new ItemListUI(), &ItemListUI::fill, list);
}

// Gives up the reference to the list that the window took over in fill, which adds none of its
// own.
ItemListUI::~ItemListUI() {
    if (contents != nullptr) contents->release();
}

bool ItemListUI::fill(ItemListResponse* list) {
    // Stored before anything can fail, so the destructor releases the list even when the layout
    // doesn't load.
    contents = list;
    setupWindow(true, ui::getVisibleSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "ItemListUI");
    if (surface == nullptr) return false;
    if (contents == nullptr) return true;
    for (size_t i = 0; i < contents->entries.size(); ++i) {
        // Cells are named from 1: entry 0 goes into "1". An entry without a cell is skipped.
        qv_uiedit::UEComponent* cell = surface->findComponent(std::to_string(i + 1));
        if (cell == nullptr) continue;
        const ItemListResponse::Entry& e = contents->entries[i];
        ItemShow* show = ItemShow::create(-1, 0, cell->getContentSize(), true);
        if (show == nullptr) continue;
        show->setItemData(int16_t(e.iconId), int16_t(e.count), int8_t(e.quality), 0);
        show->setAction(int(i), this, kCommand);
        cell->addChild(show, 0, kIconTag);
    }
    return true;
}

ItemShow* ItemListUI::getIcon(int i) {
    qv_uiedit::UEComponent* cell = surface != nullptr ? surface->findComponent(std::to_string(i + 1)) : nullptr;
    return cell != nullptr ? dynamic_cast<ItemShow*>(cell->getChildByTag(kIconTag)) : nullptr;
}

void ItemListUI::close() { requestClose(); }

void ItemListUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "but1") {
        close();
        return;
    }
    // A tap the surface keeps for the cell itself reaches its icon's entry.
    if (!name.empty() && name.size() <= 3 && name.find_first_not_of("0123456789") == std::string::npos) {
        // Names of one to three digits pass: "12" opens entry 11, and "0" becomes -1, which
        // openEntry rejects.
        openEntry(std::atoi(name.c_str()) - 1);
    }
}

void ItemListUI::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || action->getCommand() != kCommand) return;
    openEntry(action->getValue());
}

void ItemListUI::openEntry(int i) {
    if (contents == nullptr || i < 0 || size_t(i) >= contents->entries.size()) return;
    const ItemListResponse::Entry& e = contents->entries[size_t(i)];
    // An entry with a negative slot has no popup to open, so the tap gets a notice instead.
    if (e.slot < 0) {
        notice::red(6, 230);
        return;
    }
    uint8_t bytes[UnitId::kSize];
    // The id is unpacked lowest byte first: 0x0102 gives bytes[0] = 0x02 and bytes[1] = 0x01.
    for (int k = 0; k < UnitId::kSize; ++k) bytes[k] = uint8_t(e.uid >> (8 * k));
    const UnitId uid(bytes);
    ItemDetail* popup = ItemDetail::createForGiftPackItem(uint16_t(e.slot), uid);
    MenuManage* stack = getMenuManage() != nullptr ? getMenuManage() : items::hudStack();
    if (stack != nullptr) stack->addMenu(popup, 0);
}

}  // namespace quorvel
