// One selectable entry of a code-built list (UIBaseList). It remembers
// whether it is pressed and selected, tells its list (set by the list's
// layout) when it becomes selected, and may call a click callback on its
// owner, held weakly:
//
//   auto* row = new MyRow(...);                 // plain constructor
//   row->setClickCallback(this, &MyWindow::onRowClicked);
//   list->addItem(row);                         // the list takes the reference
//
// Main thread only.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/SGPoint.h"
#include "engine/base/SGSize.h"
#include "game/ui/SelectedListner.h"
#include "game/ui/UIComponent.h"
#include "game/ui/WeakRef.h"

namespace ui {

class UIListItem : public UIComponent {
public:
    UIListItem();
    UIListItem(int width, int height);

    virtual void setItemSize(const sg2d::SGSize& size);
    // The second flag is kept for callers that pass it; it changes nothing.
    virtual void setSelected(bool selected, bool quiet = false);
    // The target must be a WeakTarget (a listener interface): once it dies
    // the callback is skipped.
    template <class T>
    void setClickCallback(T* target, void (T::*member)(UIListItem*)) {
        if (target == nullptr || member == nullptr) {
            clickTarget.reset();
            clickCall = nullptr;
            return;
        }
        clickTarget = static_cast<const WeakTarget*>(target)->weakToken();
        clickCall = [target, member](UIListItem* item) { (target->*member)(item); };
    }
    virtual void invokeClickCallback();
    virtual void onReselected() {}
    virtual const sg2d::SGPoint& getTouchPoint() const { return touchPoint; }
    virtual void setTouchPoint(const sg2d::SGPoint& p) { touchPoint = p; }

    bool isPressed() const { return pressed; }
    bool isSelected() const { return selected; }
    void setListener(SelectedListner* l) { listener.reset(l); }
    SelectedListner* getListener() const { return listener.get(); }

protected:
    bool pressed = false;
    bool selected = false;
    WeakRef<SelectedListner> listener;
    sg2d::SGPoint touchPoint;

private:
    std::weak_ptr<void> clickTarget;
    std::function<void(UIListItem*)> clickCall;
};

}  // namespace ui
