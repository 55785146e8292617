// The legion dungeon's settings, opened by the dungeon window with its
// 0x7908 reply: one of up to three options (radio toggles "button1"-3 in
// canvases "c1"-"c3") and a time of day typed as hour and minute. "b2"
// sends them (0x7909) and closes; the result comes back to the dungeon
// window.
//
//   MenuOpeners::open(stack, "LegionUndercitySet", args);  // args.reply: the LegionUndercitySetInfoRespose
//
// A missing choice or a bad time is a red notice and the window stays.
// "close" closes it. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/quorvelsoft/ui/IMEListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class LegionUndercitySetInfoRespose;

class LegionUndercitySet : public MenuController, public ui::UECompTouchListener, public qv::IMEListener {
public:
    static constexpr const char* kLayout = "fuben/ui_juntuanfubensheding.gui.xml";
    static constexpr int kSlots = 3;
    static constexpr int kTimeLength = 2;
    static constexpr int kNumericKeypad = 4;
    static constexpr uint32_t kLastHour = 24, kLastMinute = 60;
    // Table 0: no option chosen, a time missing or out of range.
    static constexpr int kTextNoOption = 234, kTextBadTime = 235;

    // Autoreleased; null without its layout. Keeps a reference to the reply.
    static LegionUndercitySet* create(LegionUndercitySetInfoRespose* settings, int unused);
    ~LegionUndercitySet() override;

    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onIMEAttached(qv::UICompoment*) override {}
    void onIMEDetached(qv::UICompoment*) override {}

    // The confirm button's work: false when it only reported a notice.
    bool confirm();

    int getSelectedOption() const { return selectedOption; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    qv::SimpleTextInput* getHourInput() const { return hourInput; }
    qv::SimpleTextInput* getMinuteInput() const { return minuteInput; }

    // A time field's value: digits only, at most `last`; else nothing.
    static bool parseTime(const std::string& text, uint32_t last, uint32_t& out);

private:
    LegionUndercitySet(LegionUndercitySetInfoRespose* settings, int unused);
    bool init() override;
    void showOptions();
    qv::SimpleTextInput* setUpInput(const char* name, uint32_t value);

    LegionUndercitySetInfoRespose* settings = nullptr;
    qv::SimpleTextInput* hourInput = nullptr;
    qv::SimpleTextInput* minuteInput = nullptr;
    int selectedOption = -1;
    int second = 0;
    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
