/*
 * Keeps three function pointers, replaced together by set, and forwards each question or notice to
 * its own; an unset hook answers false or null, or does nothing.
 */
#include "game/world/TravelHooks.h"

namespace quorvel::travelhooks {

namespace {

OpenQuery s_open = nullptr;
ArrivalKeeper s_keeper = nullptr;
ClosedByPlayer s_closed = nullptr;

}  // namespace

void set(OpenQuery open, ArrivalKeeper keeper, ClosedByPlayer closed) {
    s_open = open;
    s_keeper = keeper;
    s_closed = closed;
}

bool worldMapKeptOpen() { return s_open != nullptr && s_open(); }

AutoRunListener* keptArrival(bool walkGoesOn) { return s_keeper != nullptr ? s_keeper(walkGoesOn) : nullptr; }

void windowsClosedByPlayer() {
    if (s_closed != nullptr) s_closed();
}

}  // namespace quorvel::travelhooks
