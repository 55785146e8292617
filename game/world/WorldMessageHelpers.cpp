#include "game/world/WorldMessageHelpers.h"

#include <string>

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/ui/GameMenu.h"
#include "game/ui/Notices.h"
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

void showServerText(NetPackage* packet, TextRule rule) {
    const uint8_t flag = packet->getFlag();
    if ((rule == TextRule::OnError && flag == 0) || (rule == TextRule::OnSuccess && flag != 0)) return;
    const std::string body = packet->readString();
    const bool whole = !isShort(packet);
    switch (rule) {
        case TextRule::OnError:
        case TextRule::Always:
        case TextRule::OnSuccess:
            if (whole) notice::redServer(body);
            break;
        case TextRule::NotEmpty:
            if (whole && !body.empty()) notice::redServer(body);
            break;
        case TextRule::WaitThenAlways:
            if (whole) notice::redServer(body);
            notice::stopWaiting();
            break;
        case TextRule::ByFlag:
            if (!whole) break;
            if (flag == 0) notice::greenServer(body);
            else notice::redServer(body);
            break;
    }
}

}  // namespace quorvel::worldmessages
