// The challenge's goals: a whole list replaces the store's and is shown at
// once; a broken one keeps the goals shown.
#include "game/features/dungeons/ChallengeGoalMessages.h"

#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/world/WorldNotices.h"

namespace quorvel {

namespace {

void onChallengeGoals(NetPackage* packet) {
    if (g_userData == nullptr || !g_userData->readChallengeGoals(packet)) return;
    worldmessages::showChallengeGoals();
}

}  // namespace

namespace challengegoals {

void registerMessages() { MessageHandlers::add(msg::kChallengeGoalUpdate, &onChallengeGoals, "DungeonsFeature"); }

}  // namespace challengegoals
}  // namespace quorvel
