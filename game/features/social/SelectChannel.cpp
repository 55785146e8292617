/*
 * Sets the chat window's send channel from a click on a channel button, then closes. The private
 * button opens a name dialog instead, and onChildClosed switches to the private channel once a
 * target is stored. close also repairs a private channel that has no target.
 */
#include "game/features/social/SelectChannel.h"

#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatMarkup.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/features/social/EnterName.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {

void chooseChannel(int channel) {
    if (ChatRoomUI* window = ChatRoomUI::getInstance()) window->setChannel(channel, 0);
}

}  // namespace

SelectChannel* SelectChannel::create() {
    auto* d = new SelectChannel();
    d->setupWindow(true, ui::getVisibleSize());
    d->surface = ui::UEEditDecode::loadBoundSurface(d, d, kLayout, "SelectChannel");
    if (d->surface == nullptr) {
        // The dialog is not yet autoreleased here, so a failed layout load has to delete it
        // directly.
        delete d;
        return nullptr;
    }
    d->autorelease();
    return d;
}

void SelectChannel::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    static const struct {
        const char* name;
        int channel;
    } kButtons[] = {{"pindao", 0}, {"pindao1", 1}, {"pindao3", 3}, {"pindao4", 4}, {"pindao5", 5}};
    for (const auto& b : kButtons) {
        if (name == b.name) {
            chooseChannel(b.channel);
            close();
            return;
        }
    }
    if (name == "pindao2") {
        if (EnterName* entry = EnterName::create()) getMenuManage()->addMenu(entry, 0);
    } else if (name == "totalcontainers") {
        close();
    }
}

void SelectChannel::onChildClosed(int childType, int) {
    // A name dialog closed without a target leaves this window open for another choice.
    if (childType != EnterName::kMenuType || ChatData::getInstance()->getPrivateTarget().empty()) return;
    chooseChannel(chat::kPrivateSendChannel);
    close();
}

void SelectChannel::close() {
    ChatData* store = ChatData::getInstance();
    // Private sending without a target would address nobody, so the channel falls back to 0 before
    // the window goes.
    if (store->getSendChannel() == chat::kPrivateSendChannel && store->getPrivateTarget().empty()) chooseChannel(0);
    requestClose();
}

}  // namespace quorvel
