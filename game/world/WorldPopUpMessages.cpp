// The world's own notices over the map: the system notices by kind, the
// timed notices with their titles and the dungeon countdown, counted from
// the map entry the world keeps. The server's questions (invitations,
// offers, confirmations) are their features' handlers; they open their
// pop-ups with the world as the listener and add their answers to its
// commands (worldmessages::ask, GameWorld::addCommand).
//
// A guard that fails reads nothing further; a short body is logged and
// shows nothing.
#include <ctime>
#include <string>

#include "game/core/UserData.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/GameMenu.h"
#include "game/ui/GameMessCountdown.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

using worldmessages::hud;
using worldmessages::isShort;

constexpr const char* kLineBreak = "<br/>";

// A server text and its title, split at the first line break.
void showTimedNotice(const std::string& message, int seconds) {
    GameScene* scene = GameScene::getInstance();
    GameMessCountdown* c = scene != nullptr ? scene->showMessCountdown() : nullptr;
    if (c == nullptr) return;
    const size_t at = message.find(kLineBreak);
    const std::string body = at == std::string::npos ? message : message.substr(0, at);
    const std::string title = at == std::string::npos ? std::string() : message.substr(at + std::string(kLineBreak).size());
    c->setMessage(body, float(seconds), title);
}

}  // namespace

bool GameWorld::onPopUpMessage(NetPackage* packet) {
    const uint16_t type = packet->getType();
    switch (type) {
        case msg::kSystemNotice: case msg::kSystemNoticeD027: {
            const uint8_t kind = packet->readByte();
            packet->readShort();
            const std::string t = packet->readString();
            if (isShort(packet)) return true;
            if (kind == 0) notice::yellowServer(t);
            else if (kind <= 3) notice::redServer(t);
            return true;
        }
        case msg::kTimedMessage790f: case msg::kTimedMessage4378: {
            const int seconds = type == msg::kTimedMessage790f ? int(packet->readInt()) : int(packet->readShort());
            const std::string t = packet->readString();
            if (isShort(packet)) return true;
            showTimedNotice(t, seconds);
            return true;
        }
        case msg::kDungeonCountdownStarted: onDungeonCountdown(packet); return true;
        case msg::kDungeonCountdownCleared:
            if (GameMenu* menu = hud()) menu->showCountdown(0, 0, 0);
            return true;
        default:
            return false;
    }
}

void GameWorld::onDungeonCountdown(NetPackage* packet) {
    int elapsed = 0;
    if (enterTimeFlag != 0) {
        if (g_userData != nullptr) elapsed = int(std::time(nullptr) - std::time_t(g_userData->session().enterTime));
        enterTimeFlag = 0;
    }
    const uint8_t seconds = packet->readByte();
    if (isShort(packet)) return;
    GameMenu* menu = hud();
    if (menu != nullptr) {
        const sg2d::SGSize v = ui::getVisibleSize();
        menu->showCountdown(int(seconds) - elapsed, int(0.5f * v.width), int(0.2f * v.height));
    }
    notice::stopWaiting();
    if (menu != nullptr) menu->getMenuManage()->closeMenu();
}

}  // namespace quorvel
