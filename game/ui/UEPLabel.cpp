/*
 * Lets the editor label finish the touch before the click is reported to the decoder.
 */
#include "game/ui/UEPLabel.h"

#include "game/ui/UEPReport.h"

namespace ui {

UEPLabel::UEPLabel() = default;
UEPLabel::~UEPLabel() = default;

void UEPLabel::onTouchEnded(const qv::TouchEvent* event) {
    qv_uiedit::UELabel::onTouchEnded(event);
    UEPReport::click(this);
}

}  // namespace ui
