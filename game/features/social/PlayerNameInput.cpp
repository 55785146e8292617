/*
 * Runs the add-by-name dialog from its registration to the server's answer. The list kind, fixed
 * at construction, picks the title, the request and the reply type it listens for. A click on the
 * button sends the typed name and starts the waiting notice; onReceived ends that wait, except
 * after a foe success.
 */
#include "game/features/social/PlayerNameInput.h"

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
constexpr int kFriendTitle = 91, kBlackTitle = 92, kFoeTitle = 206, kAddButton = 143, kNameHint = 198;
}  // namespace

// replyType reads list, which is set before this body runs; as list is const, the destructor
// removes the same registration.
PlayerNameInput::PlayerNameInput(List l) : list(l) { SendHandler::addListener(replyType(), this); }

PlayerNameInput::~PlayerNameInput() { SendHandler::removeListener(replyType(), this); }

void PlayerNameInput::setUp(PlayerNameInput* dialog) {
    dialog->autorelease();
    dialog->init();
    if (qv::SimpleTextInput* input = dialog->getInputField()) input->setMaxLength(kNameLimit);
}

uint16_t PlayerNameInput::replyType() const {
    return list == List::kFoes ? msg::social::kFoeAddReply : msg::social::kFriendAddReply;
}

std::string PlayerNameInput::getTitleText() {
    const int title = list == List::kFoes ? kFoeTitle : list == List::kBlackList ? kBlackTitle : kFriendTitle;
    return UITextLookup::get(UITextLookup::kMenu, title);
}
std::string PlayerNameInput::getButtonText() { return UITextLookup::get(UITextLookup::kMenu, kAddButton); }
std::string PlayerNameInput::getInputHintText() { return UITextLookup::get(UITextLookup::kMenu, kNameHint); }

std::string PlayerNameInput::typedName() {
    qv::SimpleTextInput* input = getInputField();
    return input != nullptr ? input->getText() : std::string();
}

void PlayerNameInput::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close" || name == "totalcontainers") {
        close();
    } else if (name == "button1") {
        const std::string typed = typedName();
        // An empty name sends nothing and starts no waiting notice, since no reply would come to
        // end it.
        if (typed.empty()) {
            notice::red(UITextLookup::kMenu, kNameHint);
            return;
        }
        if (list == List::kFoes) {
            SendHandler::sendSocial2210ByName(typed);
        } else {
            SendHandler::sendFriendOperationByName(
                typed, list == List::kBlackList ? msg::social::kBlackList : msg::social::kFriends);
        }
        notice::startWaiting();
    }
}

void PlayerNameInput::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != replyType()) return;
    if (packet->getFlag() == 0) {
        // This returns before stopWaiting, so the waiting notice is also left for the foe page to
        // end.
        if (list == List::kFoes) return;  // the foe page closes the dialog
        notice::stopWaiting();
        packet->readByte();
        close();
        return;
    }
    // A refusal ends the wait but keeps the dialog and its typed name, so the player can correct
    // it and send again.
    notice::stopWaiting();
    if (ui::UEPLabel* tip = getTipLabel()) tip->setText(Response::readServerMessage(packet));
}

}  // namespace quorvel
