/*
 * Tests a touch first against the button's own area, then against the mask at the local point.
 * Attributes are read base first, so a "layout" child has the last word and turns touch on.
 */
#include "game/ui/UEPPixelButton.h"

#include "engine/quorvelsoft/ui/TouchEvent.h"

namespace ui {

UEPPixelButton::UEPPixelButton() = default;
UEPPixelButton::~UEPPixelButton() = default;

bool UEPPixelButton::isTouchInside(const qv::TouchEvent* event) {
    if (!UEPButton::isTouchInside(event)) return false;
    return m_mask.contains(event->localPoint.x, event->localPoint.y);
}

void UEPPixelButton::readAttributes(qv_uiedit::UIEdit* reader, qv::XMLNode* element) {
    UEPButton::readAttributes(reader, element);
    if (m_mask.loadFrom(element)) setTouchEnabled(true);
}

}  // namespace ui
