// The chat feature's start-up part: the chat window's opener, the HUD
// strip, where the world's chat lines and server notices go, the item
// picker's pet page and the voice chain.
#include "game/core/MainController.h"
#include "game/features/Features.h"
#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/features/chat/ChatSelectPetUI.h"
#include "game/features/chat/SelectItem.h"
#include "game/features/chat/TouchChat.h"
#include "game/features/chat/VoiceCallBackManager.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/WorldNotices.h"

namespace quorvel {

namespace {

// numbers: tab; texts: a private chat partner. An open window takes the
// partner and no new one is made.
MenuController* openChatRoom(const MenuArgs& args) {
    const std::string partner = args.text(0);
    if (ChatRoomUI* open = ChatRoomUI::getInstance(); open != nullptr && !partner.empty()) {
        open->startPrivateChat(partner);
        return nullptr;
    }
    ChatRoomUI* window = ChatRoomUI::create(int(args.number(0)));
    if (window != nullptr) window->startPrivateChat(partner);
    return window;
}

sg2d::SGNode* chatStrip() {
    TouchChat* strip = TouchChat::getInstance();
    // A new HUD takes the strip over from the one it replaces.
    if (strip != nullptr && strip->getParent() != nullptr) {
        strip->retain();
        strip->removeFromParentAndCleanup(false);
        strip->autorelease();
    }
    return strip;
}

void chatLine(const std::string& markup, int colour) {
    if (TouchChat* strip = TouchChat::current()) strip->addSystemLine(markup, colour);
}

void systemMessage(const std::string& serverText) {
    ChatData::getInstance()->addMessage(0, 0, std::string(), serverText, 0, 0);
}

bool windowOpen() { return ChatRoomUI::getInstance() != nullptr; }

void voicePermission(bool allowed) {
    if (ChatRoomUI* window = ChatRoomUI::getInstance()) window->onVoicePermission(allowed);
}

}  // namespace

void registerChatFeature() {
    MenuOpeners::add(MenuOpeners::kChatRoom, &openChatRoom);
    MainUI::setChatStripFactory(&chatStrip);
    worldmessages::setChatLineSink(&chatLine);
    worldmessages::setSystemMessageSink(&systemMessage);
    ChatData::setWindowOpenCheck(&windowOpen);
    ChatData::setVoicePermissionSink(&voicePermission);
    MainController::addClearHook(&ChatData::clearAll);
    SelectItem::setPetPageFactory(&ChatSelectPetUI::makePage);
    registerVoiceFeature();
}

}  // namespace quorvel
