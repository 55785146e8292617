// What the world asks the world map feature across map changes, through
// hooks the feature sets at start-up: whether its window was left open (the
// next scene entry opens it again), and the arrival listener of a walk to a
// unit chosen on it, which each new own player is given while the walk goes
// on; and what the world tells it: the player closed the open windows with
// the back key, which closes the map as its own close button does, so it is
// not opened again. Without hooks the map is not reopened and no listener is
// kept.
//
//   quorvel::travelhooks::set(&keptOpen, &keptArrival, &closedByPlayer);   // the feature
//
// Main thread only.
#pragma once

namespace quorvel {

class AutoRunListener;

namespace travelhooks {

using OpenQuery = bool (*)();
// The kept listener while the walk goes on; otherwise the feature lets go
// of it and answers null.
using ArrivalKeeper = AutoRunListener* (*)(bool walkGoesOn);
using ClosedByPlayer = void (*)();

void set(OpenQuery open, ArrivalKeeper keeper, ClosedByPlayer closed);
bool worldMapKeptOpen();
AutoRunListener* keptArrival(bool walkGoesOn);
void windowsClosedByPlayer();

}  // namespace travelhooks
}  // namespace quorvel
