/*
 * Sends the typed name when button1 is clicked and turns the rename reply into a closed dialog or
 * a message in the tip label. The waiting notice goes up just before the request and comes down
 * when the reply arrives. The captions come from the menu text table, while the tip starts empty
 * and is filled through setTip.
 */
#include "game/features/items/ModifyName.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/ItemServiceReplies.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr int kTitleText = 1103;
constexpr int kButtonText = 143;
constexpr int kHintText = 1104;

}  // namespace

ModifyName::ModifyName(const UnitId& id) : itemId(id) { SendHandler::addListener(msg::itemservices::kRenamed, this); }

ModifyName::~ModifyName() { SendHandler::removeListener(msg::itemservices::kRenamed, this); }

ModifyName* ModifyName::create(const UnitId& itemId) {
    auto* dialog = new ModifyName(itemId);
    dialog->autorelease();
    dialog->init();
    // The field is looked up after init, and a null one is skipped, so create still returns the
    // dialog.
    if (qv::SimpleTextInput* input = dialog->getInputField()) input->setMaxLength(kNameLimit);
    return dialog;
}

std::string ModifyName::getTitleText() { return items::text(UITextLookup::kMenu, kTitleText); }
std::string ModifyName::getTipText() { return std::string(); }
std::string ModifyName::getButtonText() { return items::text(UITextLookup::kMenu, kButtonText); }
std::string ModifyName::getInputHintText() { return items::text(UITextLookup::kMenu, kHintText); }

void ModifyName::setTip(const std::string& text) {
    if (ui::UEPLabel* label = getTipLabel()) label->setText(text);
}

void ModifyName::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close" || name == "totalcontainers") {
        close();
        return;
    }
    if (name != "button1") return;
    qv::SimpleTextInput* input = getInputField();
    const std::string typed = input != nullptr ? input->getText() : std::string();
    // A missing field counts as an empty name: nothing is sent, no waiting notice starts, and the
    // hint text appears as the tip.
    if (typed.empty()) {
        setTip(items::text(UITextLookup::kMenu, kHintText));
        return;
    }
    notice::startWaiting();
    SendHandler::sendRole2A05(itemId, typed);
}

void ModifyName::onReceived(NetPackage* packet) {
    // Waiting ends before the packet is checked, so a null or unreadable one cannot leave the
    // notice up.
    notice::stopWaiting();
    if (packet == nullptr || packet->getType() != msg::itemservices::kRenamed) return;
    RenameReply reply;
    if (!reply.read(packet)) {
        // Nothing of it is trusted: the dialog stays as it was.
        return;
    }
    itemId = reply.itemId;
    if (reply.flag == 0) {
        close();
        return;
    }
    setTip(reply.message);
}

}  // namespace quorvel
