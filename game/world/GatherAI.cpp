/*
 * Gathering is a poll: a tick counts the timer down, yields to the player, attacks the selected
 * object or selects the nearest one. Selecting and attacking fall on different ticks, because the
 * attack branch needs a target that is already set.
 */
#include "game/world/GatherAI.h"

#include "game/core/UserData.h"
#include "game/world/FollowTarget.h"
#include "game/world/GameWorld.h"
#include "game/world/OnHookAI.h"
#include "game/world/User.h"
#include "game/world/WorldUnitHelpers.h"

namespace quorvel {

namespace {

OnHookAI* runningFight() { return g_userData != nullptr ? g_userData->getOnHookAI() : nullptr; }

}  // namespace

GatherAI::GatherAI(GameWorld* owner) : world(owner) {
    if (OnHookAI* ai = runningFight()) ai->addPauseReason(OnHookAI::kPauseGathering);
}

GatherAI::~GatherAI() {
    if (OnHookAI* ai = runningFight()) ai->removePauseReason(OnHookAI::kPauseGathering);
}

void GatherAI::update(float dt) {
    // The tick that takes the timer to 0 or below also returns here, so the checks resume one tick
    // later.
    if (timer > 0) {
        timer -= dt;
        return;
    }
    User* user = world != nullptr ? world->getUser() : nullptr;
    if (user == nullptr || user->isDead() != 0 || user->getGatherTimer() > 0) return;
    const FollowTarget* cmd = user->getPendingCommand();
    if (cmd != nullptr && !cmd->getSteps().empty()) return;
    if (worldunits::typeOf(user->getTarget()) == GameWorld::kObjectType) {
        world->onAttack(0);
        // Read after the attack call: 4 s on the user's timer makes a wait of 6.5 s.
        timer = user->getGatherTimer() + kAfterGather;
        return;
    }
    if (world->selectNearestObject(kReach) == 0) {
        // Deletes this object: nothing may follow.
        world->stopGathering();
    }
}

}  // namespace quorvel
