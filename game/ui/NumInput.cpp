/*
 * Builds a number digit by digit from the clicks on named components of a loaded layout and
 * reports it to a weakly held listener. Clicks change the value and then refresh the label, which
 * is found by name each time. The typed flag separates the opening number from what the player
 * enters, and closeMode decides how the pad leaves after a report or a cancel.
 */
#include "game/ui/NumInput.h"

#include "engine/platform/SGCommon.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UINumInputListener.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

NumInput::NumInput() { setMenuType(1); }

NumInput::~NumInput() = default;

NumInput* NumInput::create(UINumInputListener* l, int tag, int maxValue, uint8_t mode) {
    auto* pad = new NumInput();
    pad->closeMode = mode;
    // Autoreleased before init, so a pad whose layout fails to load is freed by the pool and needs
    // no delete here.
    pad->autorelease();
    if (!pad->init(l, tag, maxValue)) return nullptr;
    return pad;
}

bool NumInput::init(UINumInputListener* l, int tag, int maximum) {
    setupWindow(true, ui::getVisibleSize());
    typed = false;
    listener.reset(l);
    value = 0;
    // The tag is kept in 8 bits, so callers have to stay within 0 to 255 to get the same tag back.
    enterTag = static_cast<uint8_t>(tag);
    maxValue = maximum < 1 ? kNoMaximum : maximum;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "NumInput");
    if (surface == nullptr) return false;
    refresh();
    return true;
}

// The number already entered is not lowered here; the new maximum takes effect at the next digit.
void NumInput::setMaxValue(int maximum) { maxValue = maximum < 0 ? kNoMaximum : maximum; }

void NumInput::setValue(int v) {
    value = v;
    refresh();
}

void NumInput::refresh() {
    if (!surface) return;
    if (ui::UEPLabel* label = dynamic_cast<ui::UEPLabel*>(surface->findComponent("shuziinput"))) {
        label->setText(std::to_string(value));
    }
}

std::string NumInput::getDisplayedText() {
    if (!surface) return std::string();
    ui::UEPLabel* label = dynamic_cast<ui::UEPLabel*>(surface->findComponent("shuziinput"));
    return label ? label->getText() : std::string();
}

void NumInput::close() {
    setResultCode(1);
    if (closeMode == 1) {
        requestClose();
    } else if (closeMode == 0) {
        closeWithNext();
    }
}

void NumInput::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        // The listener's callback or the close itself may drop the last reference to the pad, so
        // it is held until both are done.
        retain();
        if (UINumInputListener* l = listener.get()) l->onNumInputCancel();
        close();
        release();
        return;
    }
    if (name == "del") {
        // Deleting counts as typing, so the next digit is appended: 120 becomes 12, then 5 gives
        // 125.
        typed = true;
        value = static_cast<int32_t>(static_cast<uint32_t>(value) / 10u);
        refresh();
        return;
    }
    if (name == "enter") {
        sg2d::SGLogDebug("NumInput: enterTag is %d", enterTag);
        UINumInputListener* l = listener.get();
        // With the listener gone, enter does nothing and the pad stays open.
        if (!l) return;
        retain();
        l->onNumInput(value, enterTag);
        if (closeMode == 1) {
            requestClose();
        } else if (closeMode == 0) {
            closeWithNext();
        }
        release();
        return;
    }
    // Digit keys are components named by a single character, "0" to "9"; other names are ignored.
    if (name.size() != 1 || name[0] < '0' || name[0] > '9') return;
    if (!typed) {
        typed = true;
        value = 0;
    }
    // Worked out in 64 bits because 999999999 with a 9 appended no longer fits 32. With a maximum
    // of 50, typing 7 and then 5 gives 75, which is held at 50.
    const int64_t candidate = static_cast<int64_t>(value) * 10 + (name[0] - '0');
    value = (candidate > maxValue || value == maxValue) ? maxValue : static_cast<int32_t>(candidate);
    refresh();
}

}  // namespace quorvel
