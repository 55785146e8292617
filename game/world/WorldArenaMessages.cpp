// The server's announcement and the death and notice windows. The
// battlefield's, the avatar's, the sacrifice question's, the card reward's
// and the dungeon's score sheets' messages are their features'.
#include <string>

#include "engine/platform/SGCommon.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/GameMenu.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

using worldmessages::isShort;

}  // namespace

// Answers true once the type is one of its own, even if the packet was short or nothing could be
// shown; false means only that the type is not handled here.
bool GameWorld::onArenaMessage(NetPackage* packet) {
    const uint16_t type = packet->getType();
    switch (type) {
        case msg::kAnnouncement: {
            const std::string text = packet->readString();
            if (isShort(packet) || text.empty()) return true;
            // Without a scene or its menu the announcement is dropped, not kept for later.
            if (GameMenu* hud = GameScene::getInstance() != nullptr ? GameScene::getInstance()->getGameMenu() : nullptr) {
                hud->showPost(text);
            }
            return true;
        }
        case msg::kDeathWindow: {
            // Reads follow the wire order in separate statements, because C++ leaves the
            // evaluation order of call arguments unspecified.
            const uint32_t a = packet->readInt();
            const uint32_t b = packet->readInt();
            const uint32_t c = packet->readInt();
            const uint32_t d = packet->readInt();
            const uint8_t e = packet->readByte();
            const std::string s = packet->readString();
            if (isShort(packet)) return true;
            // The first parameter is ignored; a takes effect as the last one, mode, while b is the
            // price, c the countdown and e the killer value.
            showDeathWindow(int(a), int(b), int(c), int(d), std::string(), std::string(), 0, e, s, int(a));
            return true;
        }
        case msg::kNoticeWindow: {
            const uint32_t a = packet->readInt();
            const std::string s1 = packet->readString();
            const uint16_t b = packet->readShort();
            const uint8_t c = packet->readByte();
            const std::string s2 = packet->readString();
            if (isShort(packet)) return true;
            // Shares the death window's path, so this also ends the hero's walk and skill;
            // countdown is 0 and s1 fills the first text.
            showDeathWindow(int(a), b, 0, 0, s1, std::string(), 0, c, s2, int(a));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace quorvel
