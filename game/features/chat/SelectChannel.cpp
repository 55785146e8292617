#include "game/features/chat/SelectChannel.h"

#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatDialogMaker.h"
#include "game/features/chat/ChatMarkup.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/features/chat/EnterName.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

// The picker's buttons and the send channel each chooses.
struct ChannelButton {
    const char* name;
    int channel;
};
constexpr ChannelButton kButtons[] = {{"pindao", 0},  {"pindao1", 1}, {"pindao2", chat::kPrivateSendChannel},
                                      {"pindao3", 3}, {"pindao4", 4}, {"pindao5", 5}};

void chooseChannel(int channel) {
    if (ChatRoomUI* window = ChatRoomUI::getInstance()) window->setChannel(channel, 0);
}

// The chosen channel's button stands pressed: the player sees where he talks.
void lightChosen(ui::UESurfaceNode* surface) {
    const int chosen = ChatData::getInstance()->getSendChannel();
    for (const ChannelButton& b : kButtons) {
        if (ui::UEPButton* button = surface->findButton(b.name)) button->setPressed(b.channel == chosen);
    }
}

}  // namespace

SelectChannel* SelectChannel::create() {
    return chat::DialogMaker::make(new SelectChannel(), kLayout, "SelectChannel", [](SelectChannel* d) {
        lightChosen(d->surface);
    });
}

void SelectChannel::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    for (const ChannelButton& b : kButtons) {
        if (b.channel == chat::kPrivateSendChannel) continue;  // it asks for a name first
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
    if (childType != EnterName::kMenuType || ChatData::getInstance()->getPrivateTarget().empty()) return;
    chooseChannel(chat::kPrivateSendChannel);
    close();
}

void SelectChannel::close() {
    leaveOnce();
    requestClose();
}

void SelectChannel::onLeave() {
    ChatData* store = ChatData::current();
    if (store == nullptr || store->getSendChannel() != chat::kPrivateSendChannel || !store->getPrivateTarget().empty()) {
        return;
    }
    // The chat window below goes first when the whole chain closes: then
    // the store alone keeps the channel the next chat window starts on.
    if (ChatRoomUI::getInstance() != nullptr) {
        chooseChannel(0);
    } else {
        store->setSendChannel(0);
    }
}

}  // namespace quorvel
