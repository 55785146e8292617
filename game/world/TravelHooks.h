// What the world asks the world map feature across map changes, through
// hooks the feature sets at start-up: whether its window was left open (the
// next scene entry opens it again), and the arrival listener of a walk to a
// unit chosen on it, which each new own player is given while the walk goes
// on. Without hooks the map is not reopened and no listener is kept.
//
//   quorvel::travelhooks::set(&keptOpen, &keptArrival);   // the feature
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

void set(OpenQuery open, ArrivalKeeper keeper);
bool worldMapKeptOpen();
AutoRunListener* keptArrival(bool walkGoesOn);

}  // namespace travelhooks
}  // namespace quorvel
