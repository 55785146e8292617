#include "game/world/WorldMessageHelpers.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "game/net/NetPackage.h"
#include "game/ui/GameMenu.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"

namespace quorvel::worldmessages {

GameMenu* hud() { return GameScene::currentHud(); }

MenuManage* windows() { return GameScene::currentWindows(); }

PopUpNode* popUpNode() { return GameScene::currentPopUps(); }

bool isShort(NetPackage* packet) {
    if (packet->isValid()) return false;
    sg2d::SGLogWarning("GameWorld: message 0x%x is short, ignored", unsigned(packet->getType()));
    return true;
}

void notice(const std::string& serverText, int colour) {
    if (TopMessage* top = TopMessage::getInstance()) top->addMessage(qv::escapeMarkup(serverText), colour, 0);
}

void warning(int table, int id) {
    if (TopMessage* top = TopMessage::getInstance()) top->addMessage(UITextLookup::get(table, id), kRed, 0);
}

}  // namespace quorvel::worldmessages
