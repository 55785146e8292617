/*
 * Reports the click on touch down, after the base class has handled it, so listeners run once that
 * handling is done; lifting the finger reports nothing.
 */
#include "game/ui/UEPCheckBox.h"

#include "game/ui/UEPReport.h"

namespace ui {

UEPCheckBox::UEPCheckBox() = default;
UEPCheckBox::~UEPCheckBox() = default;

void UEPCheckBox::onTouchBegan(const qv::TouchEvent* event) {
    qv_uiedit::UECheckBox::onTouchBegan(event);
    UEPReport::click(this);
}

void UEPCheckBox::onTouchEnded(const qv::TouchEvent* event) { qv_uiedit::UECheckBox::onTouchEnded(event); }

}  // namespace ui
