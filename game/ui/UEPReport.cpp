/*
 * Forwards a control's touch events to the decoder it belongs to. A control without a decoder, or
 * with another kind of one, reports nothing.
 */
#include "game/ui/UEPReport.h"

#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/ui/TouchEvent.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/UEEditDecode.h"

namespace ui {

namespace {
UEEditDecode* decoderOf(qv_uiedit::UEComponent* component) {
    return component ? dynamic_cast<UEEditDecode*>(component->getUIEdit()) : nullptr;
}
}  // namespace

void UEPReport::click(qv_uiedit::UEComponent* component) {
    if (UEEditDecode* d = decoderOf(component)) d->onComponentClicked(component);
}

void UEPReport::touchBegan(qv_uiedit::UEComponent* component) {
    if (UEEditDecode* d = decoderOf(component)) d->onComponentTouchBegan(component);
}

void UEPReport::touchMoved(qv_uiedit::UEComponent* component, const qv::TouchEvent* event) {
    if (UEEditDecode* d = decoderOf(component)) d->onComponentTouchMoved(component, event);
}

void UEPReport::leaveCheck(qv_uiedit::UEComponent* component, const qv::TouchEvent* event) {
    if (!component || !event) return;
    const float x = event->localPoint.x, y = event->localPoint.y;
    // Both edges count as inside: on a control 100 wide, x = 100 stays and x = 100.5 leaves.
    if (x >= 0 && y >= 0 && x <= static_cast<float>(component->getWidth()) &&
        y <= static_cast<float>(component->getHeight())) {
        return;
    }
    // The control is told to cancel directly only when the director's call returns false.
    if (!sg2d::SGDirector::sharedDirector()->cancelTouchesOf(component, 1)) component->on_ccTouchForceCancel();
}

void UEPReport::movedWithin(qv_uiedit::UEComponent* component, const qv::TouchEvent* event) {
    // The cancel or a listener may drop the control, so it is held until both calls are done. The
    // move is reported even when the finger has just left.
    component->retain();
    leaveCheck(component, event);
    touchMoved(component, event);
    component->release();
}

}  // namespace ui
