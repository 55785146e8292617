/*
 * Presents the options and the time of a server reply, tracks the player's choice and sends it
 * back. init loads the layout, marks the current option and fills both inputs; after that a click
 * on an option only changes selectedOption, until confirm checks the choice and both texts, sends
 * them and closes. The reply stays retained for the window's whole life, because confirm reads the
 * chosen entry from it again.
 */
#include "game/features/legion/LegionUndercitySet.h"
#include "game/ui/SetUpMaker.h"

#include <cctype>

#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "engine/text_input/SGTextFieldTTF.h"
#include "game/net/SendHandler.h"
#include "game/net/UnderCityReplies.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

std::string slot(const char* stem, int k) { return stem + std::to_string(k); }

}  // namespace

LegionUndercitySet* LegionUndercitySet::create(LegionUndercitySetInfoRespose* settings, int unused) {
    return ui::SetUpMaker::setUpOrDrop(new LegionUndercitySet(settings, unused), &LegionUndercitySet::init);
}

LegionUndercitySet::LegionUndercitySet(LegionUndercitySetInfoRespose* reply, int unused)
    : settings(reply), second(unused) {
    if (settings != nullptr) settings->retain();
}

// Undoes the listener registration of setUpInput and the constructor's retain. An input that
// outlived the window would otherwise still list it as a listener.
LegionUndercitySet::~LegionUndercitySet() {
    if (hourInput != nullptr) hourInput->removeIMEListener(this);
    if (minuteInput != nullptr) minuteInput->removeIMEListener(this);
    if (settings != nullptr) settings->release();
}

bool LegionUndercitySet::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "LegionUndercitySet");
    if (surface == nullptr) return false;
    showOptions();
    ui::UEPToggleButton::makeRadioGroup({surface->findToggleButton("button1"), surface->findToggleButton("button2"),
                                         surface->findToggleButton("button3")});
    // values[2] and values[3] preset the hour and the minute; without a reply both start at 0.
    hourInput = setUpInput("input1", settings != nullptr ? settings->values[2] : 0);
    minuteInput = setUpInput("input2", settings != nullptr ? settings->values[3] : 0);
    return true;
}

void LegionUndercitySet::showOptions() {
    if (settings == nullptr) return;
    selectedOption = -1;
    const int n = int(settings->entries.size());
    const uint32_t current = settings->values[0];
    // Widget names count from 1, entries and selectedOption from 0. With entries whose first is 5
    // and 7 and values[0] = 7, "button2" is checked, selectedOption becomes 1 and "c3" is hidden.
    // If nothing matches, it stays -1 and confirm refuses until an option is clicked.
    for (int k = 1; k <= kSlots; ++k) {
        if (ui::UEPCanvas* c = surface->findCanvas(slot("c", k))) c->setVisible(k <= n);
        // The loop runs on past n so that the canvases of unused slots get hidden.
        if (k > n) continue;
        const LegionUndercitySetInfoRespose::Entry& option = settings->entries[size_t(k - 1)];
        if (ui::UEPToggleButton* t = surface->findToggleButton(slot("button", k))) {
            t->setChecked(option.first == current);
            if (option.first == current) selectedOption = k - 1;
        }
        surface->setLabelText(slot("text", k), option.text);
    }
}

// Null when the layout has no such input; the destructor and confirm both test for that.
qv::SimpleTextInput* LegionUndercitySet::setUpInput(const char* name, uint32_t value) {
    ui::UEPTextInput* box = surface->findTextInput(name);
    qv::SimpleTextInput* input = box != nullptr ? box->getTextInput() : nullptr;
    if (input == nullptr) return nullptr;
    input->setMaxLength(kTimeLength);
    if (input->getTextField() != nullptr) {
        input->getTextField()->setKeyboardType(kNumericKeypad);
        input->getTextField()->setString(qv::uintToString(value).c_str());
    }
    input->addIMEListener(this);
    return input;
}

// out is written only on success. "07" gives 0, then 0 * 10 + 7 = 7; the length limit keeps v at
// 99 or less, so it cannot overflow.
bool LegionUndercitySet::parseTime(const std::string& text, uint32_t last, uint32_t& out) {
    // Digits only: a sign or a space would turn into a huge unsigned hour.
    if (text.empty() || text.size() > size_t(kTimeLength)) return false;
    uint32_t v = 0;
    for (char c : text) {
        // isdigit is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes.
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        v = v * 10 + uint32_t(c - '0');
    }
    if (v > last) return false;
    out = v;
    return true;
}

bool LegionUndercitySet::confirm() {
    // Without a reply n is 0, so the check below rejects every index and settings is not null
    // further down.
    const int n = settings != nullptr ? int(settings->entries.size()) : 0;
    // The index must name one of the reply's options.
    if (selectedOption < 0 || selectedOption >= n || selectedOption >= kSlots) {
        notice::red(UITextLookup::kMenu, kTextNoOption);
        return false;
    }
    // A missing input counts as empty text, which parseTime rejects, so it ends in the bad time
    // notice.
    const std::string hourText = hourInput != nullptr ? hourInput->getText() : "";
    const std::string minuteText = minuteInput != nullptr ? minuteInput->getText() : "";
    uint32_t hour = 0, minute = 0;
    if (!parseTime(hourText, kLastHour, hour) || !parseTime(minuteText, kLastMinute, minute)) {
        notice::red(UITextLookup::kMenu, kTextBadTime);
        return false;
    }
    const LegionUndercitySetInfoRespose::Entry& option = settings->entries[size_t(selectedOption)];
    notice::startWaiting();
    SendHandler::sendLegionUnderCity7909(option.first, option.second, hour, minute);
    close();
    return true;
}

void LegionUndercitySet::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
    } else if (name == "button1" || name == "button2" || name == "button3") {
        // Turns the digit into an index: "button3" gives '3' - '1' = 2. Whether an entry exists
        // for it is checked in confirm.
        selectedOption = name.back() - '1';
    } else if (name == "b2") {
        confirm();
    }
}

}  // namespace quorvel
