/*
 * Builds a horizontal strip of icons, one per entry of the opener's reply, and turns a touch on an
 * icon into a detail popup for that entry. The base class does the layout and touch handling; the
 * two pickers at the end supply only how an entry is drawn and which popup it opens. An entry's
 * index ties the steps together: it goes from the icon's action value to the popup's picker value.
 * Closing drops the reply first, after which the entry count is zero.
 */
#include "game/features/enhancement/GemPicker.h"

#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/net/GemMessages.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

bool GemPicker::initPicker(const char* who) {
    const sg2d::SGSize size = sg2d::SGDirector::sharedDirector()->getWinSize();
    setupWindow(true, size);
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, who);
    if (surface == nullptr) return false;
    scrollPane = surface->findScrollPan("zz");
    if (scrollPane != nullptr) scrollPane->setChildrenTouchEnabled(true);
    // Only the x shift is relative to where the layout put the strip; y is set outright to half
    // the window height.
    if (ui::UEPCanvas* strip = surface->findCanvas("fw")) {
        strip->setPosition(sg2d::SGPoint(strip->getPositionX() + kStripShift, size.height / 2));
    }
    qv::UIScrollView* view = scrollPane != nullptr ? scrollPane->getScrollView() : nullptr;
    float x = 0;
    for (size_t i = 0; i < entryCount(); ++i) {
        ItemShow* icon = ItemShow::create(-1, 1, sg2d::SGSize(kIconSize, kIconSize), true);
        if (icon == nullptr) continue;
        showEntry(icon, i);
        // The action value is what actionPerformed reads back, so it has to be the entry's index
        // in targets.
        icon->setAction(int(i), this, kCommand);
        icon->setPosition(sg2d::SGPoint(x, icon->getPositionY()));
        if (view != nullptr) view->addContent(icon);
        icon->setTag(int(i));
        icons.push_back(icon);
        // Advances by the icon's real width: icons 58 wide land at x 0, 62, 124.
        x += icon->getContentSize().width + kIconGap;
    }
    return true;
}

void GemPicker::close() {
    // The opener may replace the reply before the stack lets this go.
    forgetInfo();
    requestClose();
}

void GemPicker::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "total") close();
}

void GemPicker::actionPerformed(ui::UIComponent* source, ui::ActionEvent*) {
    auto* icon = dynamic_cast<ItemShow*>(source);
    if (icon == nullptr) return;
    const int i = icon->getActionValue();
    // Once close has forgotten the reply, entryCount is 0 and a late touch stops here, before
    // popupFor reads info.
    if (i < 0 || size_t(i) >= entryCount()) return;
    ItemDetail* popup = popupFor(size_t(i));
    if (popup == nullptr) return;
    popup->setPickerValue(uint32_t(i));
    if (MenuManage* stack = getMenuManage()) stack->addMenu(popup, 0);
}

// ---- the conversion picker

void ItemGemSelect::showEntry(ItemShow* icon, size_t i) const { icon->setItem(info->targets[i].choice); }

// An entry may carry no choice record; the null result makes actionPerformed open nothing.
ItemDetail* ItemGemSelect::popupFor(size_t i) const {
    PropItemDisplay* choice = info->targets[i].choice;
    return choice != nullptr ? ItemDetail::createForGemSelect(choice, kPopupSource) : nullptr;
}

// ---- the exchange picker

void ItemExchangeGemSelect::showEntry(ItemShow* icon, size_t i) const {
    const GemExchangeEntry& e = info->targets[i];
    icon->setItemData(int16_t(e.iconId), int16_t(e.count), int8_t(e.quality), 0);
}

ItemDetail* ItemExchangeGemSelect::popupFor(size_t i) const {
    const GemExchangeEntry& e = info->targets[i];
    return ItemDetail::createForExchangeGemSelect(e.templateId, e.detailParam, kPopupSource);
}

}  // namespace quorvel
