// The three reports a layout control sends to the decoder that built it;
// nothing is sent when the control was built by another reader.
#pragma once

#include "game/ui/UiForward.h"

namespace qv {
class TouchEvent;
}

namespace ui {

class UEPReport {
public:
    static void click(qv_uiedit::UEComponent* component);
    static void touchBegan(qv_uiedit::UEComponent* component);
    static void touchMoved(qv_uiedit::UEComponent* component, const qv::TouchEvent* event);
    // Cancels the touch once the finger is outside (0, 0, width, height).
    static void leaveCheck(qv_uiedit::UEComponent* component, const qv::TouchEvent* event);
    // A move of a control that leaves on the way out: the leave check, then
    // the move's report, the control kept alive through both.
    static void movedWithin(qv_uiedit::UEComponent* component, const qv::TouchEvent* event);
};

}  // namespace ui
