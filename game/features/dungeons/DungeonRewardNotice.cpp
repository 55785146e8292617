/*
 * Turns a reward packet into an entry of the world's notice queue; the lambda passed along reads
 * this packet's own layout.
 */
#include "game/features/dungeons/DungeonRewardNotice.h"

#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/world/WorldNotices.h"

namespace quorvel {

namespace {

constexpr int kPlainRewardNotice = 7;

void onObtained(NetPackage* packet) {
    worldmessages::pushObtained(packet, kPlainRewardNotice, [](NetPackage* p, worldmessages::ItemNotice& n) {
        // The integer is read and dropped, so that the string read next starts at the name.
        p->readInt();
        n.name = p->readString();
    });
}

}  // namespace

namespace dungeonrewardnotice {

void registerMessages() { MessageHandlers::add(msg::kRewardObtainedKind7, &onObtained, "DungeonsFeature"); }

}  // namespace dungeonrewardnotice
}  // namespace quorvel
