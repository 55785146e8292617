/*
 * Shows the state of a running voice recording on a loaded layout and decides nothing about the
 * recording itself. The setup looks up the parts once and the setters then only change their
 * visibility or text, with missing parts skipped. The cancel hint also gates the meter, which
 * stands still while the hint shows.
 */
#include "game/features/chat/ChatRecordingUI.h"
#include "game/ui/SetUpMaker.h"

#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

ChatRecordingUI* ChatRecordingUI::create() {
    return ui::SetUpMaker::setUpOrDrop(new ChatRecordingUI(), &ChatRecordingUI::init);
}

ChatRecordingUI::~ChatRecordingUI() { levelBars.clear(); }

bool ChatRecordingUI::init() {
    setupWindow(false, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, nullptr, kLayout, "ChatRecordingUI");
    if (surface == nullptr) return false;
    recordPicture = surface->findComponent(kRecordPicture);
    cancelPicture = surface->findComponent(kCancelPicture);
    // A bar the layout lacks is left out, and setLevel spreads its range over those that were
    // found. The list borrows the components and does not own them.
    for (const char* name : kBars) {
        if (qv_uiedit::UEComponent* bar = surface->findComponent(name)) {
            bar->setVisible(false);
            levelBars.push_back(bar);
        }
    }
    setCancelHint(false);
    return true;
}

void ChatRecordingUI::setCancelHint(bool on) {
    if (cancelPicture != nullptr) cancelPicture->setVisible(on);
    if (recordPicture != nullptr) recordPicture->setVisible(!on);
}

bool ChatRecordingUI::isCancelHintShown() const { return cancelPicture != nullptr && cancelPicture->isVisible(); }

void ChatRecordingUI::setCountdownText(const std::string& text) {
    if (surface != nullptr) surface->setLabelText(kCountdown, text);
}

std::string ChatRecordingUI::getCountdownText() const {
    auto* label = surface != nullptr ? dynamic_cast<qv_uiedit::UELabel*>(surface->findComponent(kCountdown)) : nullptr;
    return label != nullptr ? label->getText() : std::string();
}

void ChatRecordingUI::setLevel(int level) {
    if (level < 0 || level > 100 || isCancelHintShown()) return;
    const int n = int(levelBars.size());
    const int lit = litBars(level, n);
    for (int i = 0; i < n; ++i) levelBars[size_t(i)]->setVisible(i < lit);
}

// Works in tenths of a bar and adds half a bar before cutting: with five bars, level 29 gives 14
// tenths and one bar, level 30 gives 15 tenths and two.
int ChatRecordingUI::litBars(int level, int bars) {
    // In whole numbers, so 10 of 100 is exactly one bar of five.
    return (level * bars * 10 / 100 + 5) / 10;
}

int ChatRecordingUI::getLitBars() const {
    int lit = 0;
    for (qv_uiedit::UEComponent* bar : levelBars) lit += bar->isVisible() ? 1 : 0;
    return lit;
}

void ChatRecordingUI::close() { requestClose(); }

}  // namespace quorvel
