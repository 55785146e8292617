/*
 * Shows a running upgrade's time, cost and remaining speed-ups, and opens the question that leads
 * to finishing it at once. setData and setSeconds only store values, so refresh must follow for
 * them to appear. refresh rewrites the three texts and picks which labels and buttons show. The
 * question raised by "but1" answers to the divining window, while actionPerformed here handles a
 * "confirm" command by itself. The upgraded card is not held here but read from that window.
 */
#include "game/features/soul/CQuickenUpgradeUI.h"

#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "game/core/GameUtils.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/soul/CDivine.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

constexpr int kTextEffect = 8, kCentred = 1;
const float kBlack[4] = {0, 0, 0, 1};
constexpr const char* kQuicken = "QuickenConfirm";
constexpr const char* kCancel = "cancel";
constexpr const char* kConfirm = "confirm";

}  // namespace

CQuickenUpgradeUI* CQuickenUpgradeUI::create() {
    return ui::SetUpMaker::setUpKept(new CQuickenUpgradeUI(), &CQuickenUpgradeUI::init);
}

CQuickenUpgradeUI::~CQuickenUpgradeUI() {
    // Passes itself so that the window can tell which popup is going; the window may already be
    // gone.
    if (CDivine* window = CDivine::peekInstance()) window->clearQuickenPopup(this);
}

bool CQuickenUpgradeUI::init() {
    // A second call keeps the layout already loaded.
    if (surface != nullptr) return true;
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "CQuickenUpgradeUI");
    return true;
}

// The text is not drawn by refresh; it is used when "but1" opens the question.
void CQuickenUpgradeUI::setData(int s, int c, uint8_t r, const std::string& t) {
    seconds = s;
    cost = c;
    remaining = r;
    text = t;
}

// Needs a loaded surface, which refresh checks first. A label absent from the layout is passed
// over.
void CQuickenUpgradeUI::showCentred(const char* name, const std::string& shown) {
    ui::UEPLabel* label = surface->findLabel(name);
    if (label == nullptr) return;
    // Clears the last text, as refresh runs again during the countdown and the texts would
    // otherwise pile up.
    label->removeAllChildrenWithCleanup(true);
    TextShow* t = TextShow::create(0, kTextEffect, kBlack);
    t->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    const sg2d::SGSize s = label->getContentSize();
    t->setPosition(sg2d::SGPoint(s.width * 0.5f, s.height * 0.5f));
    t->setText(shown, ui::kWhite, kCentred, nullptr);
    label->addChild(t);
}

void CQuickenUpgradeUI::refresh() {
    if (surface == nullptr) return;
    showCentred("tssj", formatDuration(seconds, 0));
    showCentred("diamondshowed", std::to_string(cost));
    showCentred("cs", std::to_string(int(remaining)));
    // The count is unsigned, so this means exactly 0: "csms1" and "but2" then show, while "csms",
    // "cs" and "but1" hide. With 2 left it is the other way round.
    const bool none = remaining < 1;
    // The three change together or not at all, so a layout without one of them keeps the others as
    // they are.
    if (surface->findComponent("csms") != nullptr && surface->findComponent("csms1") != nullptr &&
        surface->findComponent("cs") != nullptr) {
        ui::UESurfaceNode::setShown(surface, "csms", !none);
        ui::UESurfaceNode::setShown(surface, "cs", !none);
        ui::UESurfaceNode::setShown(surface, "csms1", none);
    }
    if (surface->findButton("but1") != nullptr && surface->findButton("but2") != nullptr) {
        ui::UESurfaceNode::setShown(surface, "but1", !none);
        ui::UESurfaceNode::setShown(surface, "but2", none);
    }
}

void CQuickenUpgradeUI::close() {
    // The question is closed along with the popup it came from.
    PopUpNode::closePopUpById(CDivine::kSpeedUpPopUpId);
    setClosing(true);
}

// "but1" sends no request and leaves this popup open; the request waits for the answer.
void CQuickenUpgradeUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
    } else if (name == "but1") {
        // The question's answer goes to the divining window, which outlives this popup.
        PopUpNode::addPopUp(items::popUpNode(), kQuicken, kCancel, qv::escapeMarkup(text), CDivine::peekInstance(), 0,
                            CDivine::kSpeedUpPopUpId, 0, 0, false, ui::kWhite);
    }
}

void CQuickenUpgradeUI::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    // Differs from the "QuickenConfirm" command of the question above, which this method ignores.
    if (action == nullptr || action->getCommand() != kConfirm) return;
    if (CDivine* window = CDivine::peekInstance()) SendHandler::sendBloodSoulQuickUpgrade(window->getCurrentCard().id);
}

}  // namespace quorvel
