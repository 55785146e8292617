/*
 * Shows the outcome of a caravan run and tells the server when the player leaves it. create passes
 * the result and text to init, which fills the layout once; after that just the buttons matter,
 * and onComponentClicked sends the leave request and closes.
 */
#include "game/features/activities/RunBusinessResult.h"
#include "game/ui/SetUpMaker.h"

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/net/CaravanMessages.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedRequest.h"

namespace quorvel {

namespace {

const float kBlack[4] = {0, 0, 0, 1};

}  // namespace

RunBusinessResult* RunBusinessResult::create(uint8_t result, const std::string& text) {
    // The object is dropped when init fails, so fill and later code can rely on surface being set.
    return ui::SetUpMaker::setUpOrDrop(new RunBusinessResult(result, text), &RunBusinessResult::init);
}

bool RunBusinessResult::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "RunBusinessResult");
    if (surface == nullptr) return false;
    fill();
    return true;
}

void RunBusinessResult::fill() {
    // 0 shows the first picture and 1 the second; any other value hides both.
    if (qv_uiedit::UEComponent* won = surface->findComponent("zhankuang")) won->setVisible(result == 0);
    if (qv_uiedit::UEComponent* lost = surface->findComponent("zhankuang1")) lost->setVisible(result == 1);
    qv_uiedit::UEComponent* box = surface->findComponent("jss");
    // Without text or a box for it the pictures alone are shown, which still counts as a
    // successful init.
    if (text.empty() || box == nullptr) return;
    TextShow* shown = TextShow::create(int(box->getContentSize().width), 0, kBlack);
    if (shown == nullptr) return;
    const std::string markup = "<a>" + text + "</a>";
    const int centre = 1;
    shown->appendXml(markup.c_str(), &centre);
    // Anchoring the text at its middle and placing it at half the box's size centres it whatever
    // its height turns out to be.
    shown->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    shown->setPosition(sg2d::SGPoint(box->getContentSize().width / 2, box->getContentSize().height / 2));
    box->addChild(shown, 0, kTextTag);
}

// Sends nothing itself: the leave request goes out from the button handler.
void RunBusinessResult::close() { requestClose(); }

void RunBusinessResult::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name != "close" && name != "b4") return;
    // One leave per settlement, however often the buttons are tapped.
    if (left) return;
    // Set before sending, because the closing is only requested and a second tap could come in
    // first.
    left = true;
    ui::sendWaited(RunBusinessLeaveRequset());
    close();
}

}  // namespace quorvel
