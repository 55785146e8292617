/*
 * Sends the moves and taps of an image box through UEPReport and swaps its owned picture. Moves go
 * straight to movedWithin, without the base class's handler.
 */
#include "game/ui/UEPImageBox.h"

#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "game/ui/UEPReport.h"

namespace ui {

UEPImageBox::UEPImageBox() = default;
UEPImageBox::~UEPImageBox() = default;

void UEPImageBox::copyPropertiesTo(sg2d::SGNode* target) { qv_uiedit::UEImageBox::copyPropertiesTo(target); }

void UEPImageBox::onTouchMoved(const qv::TouchEvent* event) { UEPReport::movedWithin(this, event); }

void UEPImageBox::onTouchEnded(const qv::TouchEvent* event) {
    qv_uiedit::UEImageBox::onTouchEnded(event);
    UEPReport::click(this);
}

void UEPImageBox::setImage(qv::UILayerImage* image) {
    // The same pointer must return before the delete, or the box would keep a freed picture.
    if (image == picture) return;
    delete picture;
    picture = image;
}

}  // namespace ui
