/*
 * Hooks the reward message to the world's notice queue and supplies the reader for the fields this
 * kind of notice carries.
 */
#include "game/features/activities/RewardNotice.h"

#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/world/WorldNotices.h"

namespace quorvel {

namespace {

constexpr int kRewardNotice = 5;

void onObtained(NetPackage* packet) {
    worldmessages::pushObtained(packet, kRewardNotice, [](NetPackage* p, worldmessages::ItemNotice& n) {
        // Each read moves on through the packet, so the order of these three must match the
        // message.
        n.rewardA = p->readInt();
        n.rewardB = p->readInt();
        n.name = p->readString();
    });
}

}  // namespace

namespace rewardnotice {

void registerMessages() { MessageHandlers::add(msg::kRewardObtainedKind5, &onObtained, "ActivitiesFeature"); }

}  // namespace rewardnotice
}  // namespace quorvel
