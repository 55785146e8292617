#include "game/world/WorldMessageHelpers.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/ui/GameMenu.h"
#include "game/ui/PopUpNode.h"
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

}  // namespace quorvel::worldmessages
