#include "game/features/activities/RewardNotice.h"

#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/world/WorldMessageHelpers.h"
#include "game/world/WorldNotices.h"

namespace quorvel {

namespace {

constexpr int kRewardNotice = 5;

void onObtained(NetPackage* packet) {
    if (!worldmessages::itemNoticesEnabled()) return;
    worldmessages::ItemNotice n;
    n.rewardA = packet->readInt();
    n.rewardB = packet->readInt();
    n.name = packet->readString();
    if (worldmessages::isShort(packet)) return;
    n.kind = kRewardNotice;
    worldmessages::pushItemNotice(n);
}

}  // namespace

namespace rewardnotice {

void registerMessages() { MessageHandlers::add(msg::kRewardObtainedKind5, &onObtained, "ActivitiesFeature"); }

}  // namespace rewardnotice
}  // namespace quorvel
