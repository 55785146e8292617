#include "game/features/dungeons/DungeonRewardNotice.h"

#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/world/WorldMessageHelpers.h"
#include "game/world/WorldNotices.h"

namespace quorvel {

namespace {

constexpr int kPlainRewardNotice = 7;

void onObtained(NetPackage* packet) {
    if (!worldmessages::itemNoticesEnabled()) return;
    worldmessages::ItemNotice n;
    packet->readInt();
    n.name = packet->readString();
    if (worldmessages::isShort(packet)) return;
    n.kind = kPlainRewardNotice;
    worldmessages::pushItemNotice(n);
}

}  // namespace

namespace dungeonrewardnotice {

void registerMessages() { MessageHandlers::add(msg::kRewardObtainedKind7, &onObtained, "DungeonsFeature"); }

}  // namespace dungeonrewardnotice
}  // namespace quorvel
