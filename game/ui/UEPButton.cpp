/*
 * Passes a finished tap on to the decoder and then to the button's own click event, and swaps the
 * owned up and down pictures.
 */
#include "game/ui/UEPButton.h"

#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "game/ui/UEPReport.h"

namespace ui {

UEPButton::UEPButton() = default;
UEPButton::~UEPButton() = default;

void UEPButton::copyPropertiesTo(sg2d::SGNode* target) { qv_uiedit::UEButton::copyPropertiesTo(target); }

void UEPButton::onTouchEnded(const qv::TouchEvent* event) {
    qv_uiedit::UEButton::onTouchEnded(event);
    // The listeners may close the surface; keep this alive through the event.
    retain();
    UEPReport::click(this);
    clickEvent(this);
    release();
}

void UEPButton::setImageUp(qv::UILayerImage* image) {
    // Setting the picture already held must return here, or it would be deleted and then kept as a
    // dangling pointer.
    if (image == imageUp) return;
    delete imageUp;
    imageUp = image;
}

void UEPButton::setImageDown(qv::UILayerImage* image) {
    if (image == imageDown) return;
    delete imageDown;
    imageDown = image;
}

}  // namespace ui
