// The challenge's goals: a whole list replaces the store's and is shown at
// once; a broken one keeps the goals shown. The trial's value and its
// switch are the store's; a refusal shows the server's reason.
#include "game/features/dungeons/ChallengeGoalMessages.h"

#include <string>
#include <vector>

#include "engine/platform/SGCommon.h"

#include "game/core/ChallengeGoalRecord.h"
#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/Notices.h"
#include "game/world/WorldNotices.h"

namespace quorvel {

namespace {

void onChallengeGoals(NetPackage* packet) {
    // The store took a whole list already; a broken one changed nothing.
    std::vector<ChallengeGoalRecord> goals;
    if (g_userData == nullptr || !ChallengeGoalRecord::readList(packet, goals)) return;
    worldmessages::showChallengeGoals();
}

void onTrialRefusal(NetPackage* packet) {
    if (packet->getFlag() == 0) {
        // Taken by the store; a value it could not read is only logged.
        if (packet->getType() == msg::kStoreValue6c51) packet->readInt();
    } else {
        const std::string reason = packet->readString();
        if (packet->isValid()) notice::redServer(reason);
    }
    if (!packet->isValid()) {
        sg2d::SGLogWarning("ChallengeGoals: message 0x%x is short, ignored", unsigned(packet->getType()));
    }
}

}  // namespace

namespace challengegoals {

void registerMessages() {
    MessageHandlers::add(msg::kChallengeGoalUpdate, &onChallengeGoals, "DungeonsFeature");
    MessageHandlers::add(msg::kStoreValue6c51, &onTrialRefusal, "DungeonsFeature");
    MessageHandlers::add(msg::kStoreFlag6c54, &onTrialRefusal, "DungeonsFeature");
}

}  // namespace challengegoals
}  // namespace quorvel
