/*
 * Turns a button into a two-state switch: a finished touch flips the flag, and each draw copies
 * the flag into the button's pressed state before the base class paints.
 */
#include "engine/quorvelsoft/uiedit/UEToggleButton.h"

#include "engine/quorvelsoft/uiedit/UEAttributes.h"

namespace qv_uiedit {

UEToggleButton::UEToggleButton() = default;
UEToggleButton::~UEToggleButton() = default;

void UEToggleButton::copyPropertiesTo(sg2d::SGNode* target) {
    // A target of another type still gets the base button's properties, just no checked state.
    if (auto* t = dynamic_cast<UEToggleButton*>(target); t && t != this) t->checked = checked;
    UEButton::copyPropertiesTo(target);
}

void UEToggleButton::onTouchBegan(const qv::TouchEvent*) {}

void UEToggleButton::onTouchMoved(const qv::TouchEvent* event) { UEButton::onTouchMoved(event); }

void UEToggleButton::onTouchEnded(const qv::TouchEvent*) { setChecked(!checked); }

void UEToggleButton::drawBackground(qv::Graphics2D* g) {
    // This must precede the base call, which does the painting.
    setPressed(checked);
    UEButton::drawBackground(g);
}

void UEToggleButton::readAttributes(UIEdit* reader, qv::XMLNode* element) {
    UEButton::readAttributes(reader, element);
    checked = attrBool(element, "isChecked");
}

bool UEToggleButton::isChecked() { return checked; }

void UEToggleButton::setChecked(bool c) { checked = c; }

}  // namespace qv_uiedit
