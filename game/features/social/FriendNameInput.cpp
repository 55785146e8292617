/*
 * Asks for a player's name and sends it to the server as a friend operation for the list kind
 * given at creation. The constructor subscribes to the add reply and the destructor unsubscribes,
 * so answers arrive only while the dialog exists. A click sends the name and starts the wait
 * notice; the reply ends the wait and either closes the dialog or puts the server's message in the
 * tip label.
 */
#include "game/features/social/FriendNameInput.h"

#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "game/net/NetPackage.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "game/net/SocialMessages.h"
#include "game/ui/Notices.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {
constexpr int kMenuTable = 0;
constexpr int kFriendTitle = 91, kBlackTitle = 92, kAddButton = 143, kNameHint = 198;
}  // namespace

FriendNameInput::FriendNameInput(uint8_t kind) : listKind(kind) {
    SendHandler::addListener(msg::social::kFriendAddReply, this);
}

FriendNameInput::~FriendNameInput() { SendHandler::removeListener(msg::social::kFriendAddReply, this); }

FriendNameInput* FriendNameInput::create(uint8_t listKind) {
    auto* dialog = new FriendNameInput(listKind);
    dialog->autorelease();
    dialog->init();
    // The field is looked up only after init(), and without one the length limit is skipped.
    if (qv::SimpleTextInput* input = dialog->getInputField()) input->setMaxLength(kNameLimit);
    return dialog;
}

std::string FriendNameInput::getTitleText() {
    return UITextLookup::get(kMenuTable, listKind == msg::social::kBlackList ? kBlackTitle : kFriendTitle);
}
std::string FriendNameInput::getButtonText() { return UITextLookup::get(kMenuTable, kAddButton); }
std::string FriendNameInput::getInputHintText() { return UITextLookup::get(kMenuTable, kNameHint); }

std::string FriendNameInput::typedName() {
    qv::SimpleTextInput* input = getInputField();
    return input != nullptr ? input->getText() : std::string();
}

void FriendNameInput::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close" || name == "totalcontainers") {
        close();
    } else if (name == "button1") {
        const std::string typed = typedName();
        // An empty name gets the hint text as a red notice, with no request and no wait.
        if (typed.empty()) {
            notice::red(kMenuTable, kNameHint);
            return;
        }
        SendHandler::sendFriendOperationByName(typed, listKind);
        notice::startWaiting();
    }
}

void FriendNameInput::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != msg::social::kFriendAddReply) return;
    // The wait ends before the flag is checked, so a refusal leaves the dialog usable for another
    // name.
    notice::stopWaiting();
    if (packet->getFlag() == 0) {
        packet->readByte();
        close();
    } else if (ui::UEPLabel* tip = getTipLabel()) {
        tip->setText(Response::readServerMessage(packet));
    }
}

}  // namespace quorvel
