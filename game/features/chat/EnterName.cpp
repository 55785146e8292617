/*
 * Lets the player type or pick a private chat partner, holding the name in a working copy that
 * starts from the stored partner and goes back to ChatData only on "queding". Typed text reaches
 * the copy when the input loses focus, a picked friend through onFriendName; both use refreshName,
 * which also shows the hint again for an empty name. While the friend list is open, this dialog is
 * registered as the receiver of the picked name.
 */
#include "game/features/chat/EnterName.h"

#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "engine/text_input/SGTextFieldTTF.h"
#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatDialogMaker.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

// The friend list as a picker: a touched friend's name goes to the receiver.
// The friend list (kind 0) picking for the chat (source 1).
constexpr int kFriendListKind = 0, kFriendPickMode = 1;

// The menu to show or hide is found from the top of the stack, so this works on the right one only
// while the name dialog is current: before the friend list opens, after a failed open, or on
// resume. With nothing below, it does nothing.
void showBelowCurrent(MenuManage* stack, bool visible) {
    MenuController* current = stack != nullptr ? stack->getCurrentMenu() : nullptr;
    if (MenuController* below = current != nullptr ? current->getPreviousMenu() : nullptr) below->setVisible(visible);
}

}  // namespace

EnterName* EnterName::create() {
    auto* made = new EnterName();
    made->name = ChatData::getInstance()->getPrivateTarget();
    made->setMenuType(kMenuType);
    return chat::DialogMaker::make(made, kLayout, "EnterName", [](EnterName* d) {
        if (qv::SimpleTextInput* input = d->getInput()) {
            input->setMaxLength(kMaxName);
            d->setInputText(d->name);
            input->addIMEListener(d);
        }
        if (qv_uiedit::UEComponent* hint = d->surface->findComponent("mingzi")) hint->setVisible(d->name.empty());
    });
}

EnterName::~EnterName() {
    // Both registrations hold this object and must end with it. getInput gives null without a
    // surface, so a dialog that never got its layout can be destroyed too.
    if (qv::SimpleTextInput* input = getInput()) input->removeIMEListener(this);
    FriendNameCallBack::forget(this);
}

qv::SimpleTextInput* EnterName::getInput() const {
    ui::UEPTextInput* box = surface != nullptr ? surface->findTextInput("shuru") : nullptr;
    return box != nullptr ? box->getTextInput() : nullptr;
}

void EnterName::setInputText(const std::string& text) {
    qv::SimpleTextInput* input = getInput();
    if (input != nullptr && input->getTextField() != nullptr) input->getTextField()->setString(text.c_str());
}

bool EnterName::isHintShown() const {
    qv_uiedit::UEComponent* hint = surface != nullptr ? surface->findComponent("mingzi") : nullptr;
    return hint != nullptr && hint->isVisible();
}

void EnterName::refreshName() {
    qv::SimpleTextInput* input = getInput();
    if (input == nullptr) return;
    name = input->getText();
    if (qv_uiedit::UEComponent* hint = surface->findComponent("mingzi")) hint->setVisible(name.empty());
}

void EnterName::onComponentClicked(const std::string& component, qv_uiedit::UEComponent*) {
    if (component == "queding") {
        // An empty name is stored as well and clears the partner; SelectChannel then does not
        // switch to private chat.
        ChatData::getInstance()->setPrivateTarget(name);
        close();
    } else if (component == "xuanze") {
        openFriendPicker();
    } else if (component == "totalcontainers") {
        close();
    }
}

void EnterName::openFriendPicker() {
    MenuManage* stack = getMenuManage();
    if (stack == nullptr) return;
    showBelowCurrent(stack, false);
    stack->setCurrentMenuVisible(false);
    FriendNameCallBack::setReceiver(this);
    if (!MenuOpeners::open(stack, MenuOpeners::kFriendList, MenuArgs{{kFriendListKind, kFriendPickMode, 0}, {}})) {
        // No friend list to pick from: come straight back.
        FriendNameCallBack::forget(this);
        setVisible(true);
        showBelowCurrent(stack, true);
    }
}

void EnterName::onIMEAttached(qv::UICompoment*) {
    if (qv_uiedit::UEComponent* hint = surface != nullptr ? surface->findComponent("mingzi") : nullptr) {
        hint->setVisible(false);
    }
}

void EnterName::onIMEDetached(qv::UICompoment*) { refreshName(); }

void EnterName::onFriendName(const std::string& friendName) {
    // The text is set by code, without the input losing focus, so the copy and the hint are
    // refreshed by hand.
    setInputText(friendName);
    refreshName();
}

void EnterName::onResume(int) { showBelowCurrent(getMenuManage(), true); }

}  // namespace quorvel
