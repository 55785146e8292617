// A layout control that takes a touch only where its hit mask is not
// transparent: the irregular map regions ("ditu" buttons, "dalu" image
// boxes) are one control class each over this.
//
//   class UEMapNode : public MaskedControl<UEPImageBox> {};
#pragma once

#include "engine/quorvelsoft/ui/TouchEvent.h"
#include "game/ui/UEPHitMask.h"

namespace ui {

template <class Control>
class MaskedControl : public Control {
public:
    bool isTouchInside(const qv::TouchEvent* event) override {
        if (!Control::isTouchInside(event)) return false;
        return m_mask.contains(event->localPoint.x, event->localPoint.y);
    }
    void readAttributes(qv_uiedit::UIEdit* reader, qv::XMLNode* element) override {
        Control::readAttributes(reader, element);
        if (m_mask.loadFrom(element)) this->setTouchEnabled(true);
    }

    UEPHitMask& getHitMask() { return m_mask; }

private:
    UEPHitMask m_mask;
};

}  // namespace ui
