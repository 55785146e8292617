// The numeric keypad used wherever the player types a count or an amount.
// The first digit replaces the number it opened with; digits beyond the
// maximum leave the number at the maximum; "del" drops the last digit;
// "enter" reports the number with the caller's tag.
//
//   auto* pad = quorvel::NumInput::create(this, kFieldCount, stock, 1);
//   gameMenu->getMenuManage()->addMenu(pad, 0);
//
// Close mode 1: the keypad is a window of a stack and closes through it;
// 0: it is a plain child and leaves its parent at once; other modes stay.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"
#include "game/ui/WeakRef.h"

namespace quorvel {

class UINumInputListener;

class NumInput : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "shangdian/ui_shuzishuru.gui.xml";
    static constexpr int kNoMaximum = 999999999;

    NumInput();
    ~NumInput() override;

    // A maximum below 1 means 999,999,999. Null when the layout is missing.
    static NumInput* create(UINumInputListener* listener, int enterTag, int maxValue, uint8_t closeMode);
    using MenuController::init;
    bool init(UINumInputListener* listener, int enterTag, int maxValue);

    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    virtual int getValue() { return value; }
    // Does not refresh the display.
    virtual void setValueSilently(int v) { value = v; }

    // Below 0 means 999,999,999 (0 is a maximum of 0).
    void setMaxValue(int maxValue);
    int getMaxValue() const { return maxValue; }
    void setValue(int v);
    std::string getDisplayedText();
    int getEnterTag() const { return enterTag; }

private:
    void refresh();

    int32_t value = 0;
    ui::UESurfaceNode* surface = nullptr;
    uint8_t enterTag = 0;
    int32_t maxValue = kNoMaximum;
    ui::WeakRef<UINumInputListener> listener;
    uint8_t closeMode = 1;
    bool typed = false;
};

}  // namespace quorvel
