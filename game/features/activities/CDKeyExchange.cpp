/*
 * Sends a typed gift code to the server and shows the reply. A click on the button either raises a
 * red notice or sends the code and starts the waiting notice, which the answer's arrival in
 * onReceived ends. The listener is held from constructor to destructor, so answers reach the page
 * for its whole life. The texts come from one lookup section by the numbers in the header.
 */
#include "game/features/activities/CDKeyExchange.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/RewardHubMessages.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

CDKeyExchange::CDKeyExchange() { SendHandler::addListener(msg::rewardhub::kGiftCodeAnswer, this); }

// Pairs with the constructor's registration; without it the handler would keep a pointer to a
// deleted page.
CDKeyExchange::~CDKeyExchange() { SendHandler::removeListener(msg::rewardhub::kGiftCodeAnswer, this); }

CDKeyExchange* CDKeyExchange::create() {
    auto* page = new CDKeyExchange();
    page->setAlternateLayout(true);
    ui::SetUpMaker::setUpKept(page, &CDKeyExchange::init);
    ui::passTouchesThrough(page->getSurface());
    return page;
}

std::string CDKeyExchange::getTitleText() { return items::text(UITextLookup::kCdKeyExchange, kTitle); }
std::string CDKeyExchange::getTipText() { return items::text(UITextLookup::kCdKeyExchange, kTip); }
std::string CDKeyExchange::getButtonText() { return items::text(UITextLookup::kCdKeyExchange, kButton); }
std::string CDKeyExchange::getInputHintText() { return items::text(UITextLookup::kCdKeyExchange, kHint); }

void CDKeyExchange::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name != "button1") return;
    qv::SimpleTextInput* input = getInputField();
    // A missing input field counts as an empty code and ends in the notice below.
    const std::string code = input != nullptr ? input->getText() : std::string();
    // Nothing typed is no code: the server would not answer it.
    if (code.find_first_not_of(" \t") == std::string::npos) {
        notice::red(UITextLookup::kCdKeyExchange, kNoCode);
        return;
    }
    // Sent as typed: the server judges the code.
    SendHandler::sendCdKeyExchange(code);
    notice::startWaiting();
}

void CDKeyExchange::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != msg::rewardhub::kGiftCodeAnswer) return;
    // The answer is the server's wording, refusals included.
    const std::string answer = packet->readString();
    // A damaged answer leaves the old tip standing, yet the wait still ends below, so the player
    // can try again.
    if (!packet->isValid()) {
        sg2d::SGLogWarning("CDKeyExchange: a damaged answer is not shown");
    } else if (ui::UEPLabel* tip = getTipLabel()) {
        tip->setText(answer);
    }
    notice::stopWaiting();
}

}  // namespace quorvel
