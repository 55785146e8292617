/*
 * Sends a typed name to the server as a foe to add, and shows the server's message in the dialog
 * if it refuses. The add reply goes to two listeners: this dialog acts on a refusal, while
 * FoeListUI acts on a success, closing the dialog and reloading its list.
 */
#include "game/features/social/FoeNameInput.h"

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
constexpr int kFoeTitle = 206, kAddButton = 143, kNameHint = 198;
}  // namespace

// Only a refusal is handled here: the foe page closes the dialog on success.
FoeNameInput::FoeNameInput() { SendHandler::addListener(msg::social::kFoeAddReply, this); }

// Pairs with the constructor, so the dialog listens for as long as it exists.
FoeNameInput::~FoeNameInput() { SendHandler::removeListener(msg::social::kFoeAddReply, this); }

FoeNameInput* FoeNameInput::create() {
    auto* dialog = new FoeNameInput();
    dialog->autorelease();
    dialog->init();
    // Done after init, and only if there is an input field; typedName likewise treats a missing
    // field as empty text.
    if (qv::SimpleTextInput* input = dialog->getInputField()) input->setMaxLength(kNameLimit);
    return dialog;
}

std::string FoeNameInput::getTitleText() {
    return UITextLookup::get(kMenuTable, kFoeTitle);
}
std::string FoeNameInput::getButtonText() { return UITextLookup::get(kMenuTable, kAddButton); }
std::string FoeNameInput::getInputHintText() { return UITextLookup::get(kMenuTable, kNameHint); }

std::string FoeNameInput::typedName() {
    qv::SimpleTextInput* input = getInputField();
    return input != nullptr ? input->getText() : std::string();
}

void FoeNameInput::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close" || name == "totalcontainers") {
        close();
    } else if (name == "button1") {
        const std::string typed = typedName();
        // An empty name sends nothing and leaves the dialog open for another try.
        if (typed.empty()) {
            notice::red(kMenuTable, kNameHint);
            return;
        }
        SendHandler::sendSocial2210ByName(typed);
        notice::startWaiting();
    }
}

void FoeNameInput::onReceived(NetPackage* packet) {
    // Flag 0 is a success and returns before stopWaiting: the foe page's reload then starts a wait
    // of its own.
    if (packet == nullptr || packet->getType() != msg::social::kFoeAddReply || packet->getFlag() == 0) return;
    notice::stopWaiting();
    if (ui::UEPLabel* tip = getTipLabel()) tip->setText(Response::readServerMessage(packet));
}

}  // namespace quorvel
