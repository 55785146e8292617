// The world map's own state for one login, reset with the store: whether
// its window is open (from its set-up until closed or arrived; while set,
// the next scene entry opens it again), the template id acted on at
// arrival (-1 none), and whether the arrival listener of a walk to a unit
// is kept across map changes. The world reads the first and the last
// through travelhooks (game/world/TravelHooks.h).
#pragma once

#include <cstdint>

namespace quorvel::worldmap {

struct Travel {
    bool open = false;
    int32_t pendingTargetId = -1;
    bool arrivalKept = false;
};

Travel& travel();
// Registered as the store's reset hook; the world's hooks are set with it.
void resetTravel();
void registerTravelHooks();

}  // namespace quorvel::worldmap
