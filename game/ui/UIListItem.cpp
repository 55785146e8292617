#include "game/ui/UIListItem.h"

namespace ui {

UIListItem::UIListItem() = default;

UIListItem::UIListItem(int width, int height) : UIComponent(width, height) {}

void UIListItem::setItemSize(const sg2d::SGSize& size) { setContentSize(size); }

void UIListItem::setSelected(bool on, bool) {
    if (on) {
        const bool again = selected;
        selected = true;
        if (again) onReselected();
        if (SelectedListner* l = listener.get()) l->onItemSelected(this);
    }
    selected = on;
}

void UIListItem::invokeClickCallback() {
    if (clickCall && !clickTarget.expired()) clickCall(this);
}

}  // namespace ui
