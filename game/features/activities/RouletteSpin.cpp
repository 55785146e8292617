/*
 * Moves the light one slot at a time: frame counts down the wait, step advances the slot and
 * counts arrivals at the target, and adjustSpeed picks the delay level.
 */
#include "game/features/activities/RouletteSpin.h"

namespace quorvel {

// Target 10 gives slots 4 to 10; target 3 wraps and gives 17 to 20 and 1 to 3.
bool RouletteSpin::inSlowingSlots(int slot, int target) {
    if (target >= kSlowingSlots) return slot >= target - (kSlowingSlots - 1) && slot <= target;
    return (slot >= 1 && slot <= target) || (slot >= target + kSlots - (kSlowingSlots - 1) && slot <= kSlots);
}

void RouletteSpin::start(int to, int row) {
    target = to;
    profile = row >= 0 && row < kProfiles ? row : 0;
    accelerating = true;
    spinning = true;
}

int RouletteSpin::currentDelay() const {
    return accelerating ? kAcceleration[speedLevel] : kDeceleration[profile][speedLevel];
}

bool RouletteSpin::frame() {
    if (!spinning) return false;
    // The wait after this step is the level's before the step changes it.
    const int wait = currentDelay();
    // A delay of 10 means ten frames that only count and a step on the eleventh; a delay of 1
    // steps every second frame.
    if (countdown != 0) {
        --countdown;
        return false;
    }
    step();
    countdown = wait;
    return true;
}

void RouletteSpin::step() {
    if (slot == kSlots) {
        // The wrap from 20 to 1 leaves the speed level unchanged.
        slot = 1;
    } else {
        ++slot;
        adjustSpeed();
    }
    if (slot != target) return;
    if (laps == kLastLap) {
        spinning = false;
        laps = 0;
        return;
    }
    ++laps;
    if (laps == 2) accelerating = false;
}

void RouletteSpin::adjustSpeed() {
    if (laps != kLastLap) {
        if (speedLevel < kTopLevel) ++speedLevel;
        return;
    }
    if (speedLevel > 0 && inSlowingSlots(slot, target)) --speedLevel;
}

}  // namespace quorvel
