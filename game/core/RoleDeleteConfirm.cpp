/*
 * Asks for the role's name, compares it with what was typed, sends the deletion and shows the
 * answer. The caller sets name and id before refresh, which builds the prompt from the name. A
 * click on "button1" then checks the entry, starts the waiting notice and sends; onReceived shows
 * the server's text and ends the notice.
 */
#include "game/core/RoleDeleteConfirm.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/LoginReplies.h"
#include "game/core/LoginScene.h"
#include "game/net/LoginInfo.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

}  // namespace

RoleDeleteConfirm::RoleDeleteConfirm() { SendHandler::addListener(kDeleteReply, this); }

// Removes the same pair the constructor added, or SendHandler would keep a pointer to a destroyed
// dialog.
RoleDeleteConfirm::~RoleDeleteConfirm() { SendHandler::removeListener(kDeleteReply, this); }

RoleDeleteConfirm* RoleDeleteConfirm::create() {
    auto* dialog = new RoleDeleteConfirm();
    // The caller gets no ownership: the dialog has to be added to a parent or retained to outlive
    // the autorelease pool.
    dialog->autorelease();
    dialog->setAlternateLayout(true);
    dialog->init();
    // The full-size frame is no way out: taps inside the dialog belong to
    // its entry and buttons, and "close" closes it.
    if (ui::UESurfaceNode* s = dialog->getSurface()) {
        if (qv_uiedit::UEComponent* frame = s->findComponent("totalcontainers")) {
            frame->setTouchEnabled(false);
        }
    }
    return dialog;
}

std::string RoleDeleteConfirm::getTitleText() { return UITextLookup::get(1, 201); }
std::string RoleDeleteConfirm::getTipText() { return std::string(); }
std::string RoleDeleteConfirm::getButtonText() { return UITextLookup::get(1, 205); }
std::string RoleDeleteConfirm::getInputHintText() { return UITextLookup::get(1, 204); }

void RoleDeleteConfirm::refresh() {
    ui::UESurfaceNode* s = getSurface();
    ui::UEPLabel* tip = s != nullptr ? s->findLabel("tx") : nullptr;
    if (tip != nullptr) {
        // The dialog is reused for other roles, so the old prompt goes first or the texts would
        // pile up.
        tip->removeAllChildrenWithCleanup(true);
        if (TextShow* prompt = TextShow::create(static_cast<int>(tip->getContentSize().width), 0, nullptr)) {
            // The role name is the server's text: it must not open markup.
            const std::string text =
                qv::formatPlaceholders(UITextLookup::get(1, 203), qv::escapeMarkup(roleName));
            const int centred = 1;
            prompt->appendXml(("<f color=\"ffffffff\">" + text + "</f>").c_str(), &centred);
            tip->addChild(prompt);
        }
    }
    if (qv::SimpleTextInput* input = getInputField()) {
        input->setMaxLength(kNameLimit);
    }
}

void RoleDeleteConfirm::setTip(const std::string& text) {
    if (ui::UEPLabel* label = getTipLabel()) {
        label->setText(text);
    }
}

void RoleDeleteConfirm::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    (void)component;
    // Closing only hides the dialog. It stays a child of the role selection, which finds it by tag
    // and fills it again.
    if (name == "close" || name == "totalcontainers") {
        setVisible(false);
    } else if (name == "button1") {
        qv::SimpleTextInput* input = getInputField();
        const std::string typed = input != nullptr ? input->getText() : std::string();
        // The match is exact, including case and spaces. A missing input field counts as empty
        // text, and missing login info gets the same tip as a wrong name; in these cases nothing
        // is sent.
        if (typed != roleName || g_loginInfo == nullptr) {
            setTip(UITextLookup::get(1, 206));
            return;
        }
        // Set before the send, because the packet header carries the role id too.
        g_loginInfo->roleId = roleId;
        notice::startWaiting();
        SendHandler::sendDeleteRole(roleId, g_loginInfo->serverId);
    }
}

void RoleDeleteConfirm::onReceived(NetPackage* packet) {
    // Other packets leave the waiting notice and the tip as they are.
    if (packet == nullptr || packet->getType() != kDeleteReply) {
        return;
    }
    std::string message;
    const bool decoded = login::readReplyText(*packet, message);
    if (!decoded) {
        sg2d::SGLog("RoleDeleteConfirm: deletion answer too short");
    }
    // Success needs both flag 0 and a readable text. A flag of 0 with a text that is too short
    // takes the failure branch.
    if (packet->getFlag() == 0 && decoded) {
        if (TopMessage* top = TopMessage::getInstance()) {
            // The centre line shows plain text.
            top->showCenterMessage(message);
        }
        // Clears the tip a wrong name or an earlier refusal may have left.
        setTip(std::string());
    } else {
        setTip(message);
    }
    // Reached on success and failure alike, to match the startWaiting of the click.
    notice::stopWaiting();
}

}  // namespace quorvel
