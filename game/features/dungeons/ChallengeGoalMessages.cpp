// The challenge's goals: a whole list replaces the store's and is shown at
// once; a broken one keeps the goals shown.
#include "game/features/dungeons/ChallengeGoalMessages.h"

#include <vector>

#include "game/core/ChallengeGoalRecord.h"
#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/world/WorldNotices.h"

namespace quorvel {

namespace {

void onChallengeGoals(NetPackage* packet) {
    // The store took a whole list already; a broken one changed nothing.
    std::vector<ChallengeGoalRecord> goals;
    if (g_userData == nullptr || !ChallengeGoalRecord::readList(packet, goals)) return;
    worldmessages::showChallengeGoals();
}

}  // namespace

namespace challengegoals {

void registerMessages() { MessageHandlers::add(msg::kChallengeGoalUpdate, &onChallengeGoals, "DungeonsFeature"); }

}  // namespace challengegoals
}  // namespace quorvel
