/*
 * Turns the packet of an obtained title into an entry of the world's notice queue, leaving the
 * queueing to pushObtained().
 */
#include "game/features/character/TitleNotice.h"

#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/world/WorldNotices.h"

namespace quorvel {

namespace {

constexpr int kTitleNotice = 4;

void onObtained(NetPackage* packet) {
    worldmessages::pushObtained(
        packet, kTitleNotice,
        [](NetPackage* p, worldmessages::ItemNotice& n) {
            // The leading int is read just to move past it; the name follows, and readString()
            // would otherwise start at the wrong place.
            p->readInt();
            n.name = p->readString();
        },
        true);
}

}  // namespace

namespace titlenotice {

void registerMessages() { MessageHandlers::add(msg::kRewardObtainedKind4, &onObtained, "CharacterFeature"); }

}  // namespace titlenotice
}  // namespace quorvel
