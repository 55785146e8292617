/*
 * Puts the offer's three numbers into the layout and turns a tap into an answer or a plain close.
 * Each way out ends in close(), and only the two answer buttons send something first.
 */
#include "game/features/dungeons/EndLessJoin.h"
#include "game/ui/SetUpMaker.h"

#include "engine/quorvelsoft/text/Format.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/net/SendHandler.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

EndLessJoin* EndLessJoin::create(int first, int second, int third) {
    return ui::SetUpMaker::setUpOrDrop(new EndLessJoin(first, second, third), &EndLessJoin::init);
}

EndLessJoin::EndLessJoin(int first, int second, int third) : first(first), second(second), third(third) {}

EndLessJoin::~EndLessJoin() = default;

bool EndLessJoin::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "EndLessJoin");
    if (surface == nullptr) return false;
    surface->setLabelText("1", std::to_string(first));
    surface->setLabelText("2", std::to_string(second));
    // Without the button the offer still opens, just without the third number.
    if (ui::UEPButton* b2 = surface->findButton("b2")) {
        b2->setText(qv::formatPlaceholders(UITextLookup::get(UITextLookup::kUtil, kCaptionText), third));
    }
    return true;
}

void EndLessJoin::answer(Answer choice) {
    // The enum's value is what gets sent: 0 for "b1", 1 for "b2".
    SendHandler::sendEndlessTrial6C61(choice);
    close();
}

void EndLessJoin::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    // Taps that arrive while the window is already closing are ignored; otherwise a quick second
    // tap would send a second answer.
    if (isClosing()) return;
    if (name == "b1") {
        answer(kFirst);
    } else if (name == "b2") {
        answer(kSecond);
    } else if (name == "close") {
        close();
    }
}

void EndLessJoin::close() {
    requestClose();
}

}  // namespace quorvel
