#include "game/world/TravelHooks.h"

namespace quorvel::travelhooks {

namespace {

OpenQuery s_open = nullptr;
ArrivalKeeper s_keeper = nullptr;

}  // namespace

void set(OpenQuery open, ArrivalKeeper keeper) {
    s_open = open;
    s_keeper = keeper;
}

bool worldMapKeptOpen() { return s_open != nullptr && s_open(); }

AutoRunListener* keptArrival(bool walkGoesOn) { return s_keeper != nullptr ? s_keeper(walkGoesOn) : nullptr; }

}  // namespace quorvel::travelhooks
