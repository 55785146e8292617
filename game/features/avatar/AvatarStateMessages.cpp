// The avatar's state: the own player and the store take it, and the wait
// for it ends whether it came or was refused. A short body applies nothing.
#include "game/features/avatar/AvatarStateMessages.h"

#include <cstdint>

#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/Notices.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

void onAvatarState(NetPackage* packet) {
    if (g_userData == nullptr) return;
    if (packet->getFlag() == 0) {
        const uint8_t state = packet->readByte();
        if (!worldmessages::isShort(packet)) {
            GameWorld* world = GameWorld::dispatching();
            if (User* own = world != nullptr ? world->getUser() : nullptr) own->setAvatarState(state);
        }
    }
    notice::stopWaiting();
}

}  // namespace

namespace avatarstate {

void registerMessages() { MessageHandlers::add(msg::kAvatarState, &onAvatarState, "AvatarFeature"); }

}  // namespace avatarstate
}  // namespace quorvel
