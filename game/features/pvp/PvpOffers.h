// The battlefield's call and notice and a duel's challenge, each a pop-up
// the world hears; the answers are this feature's commands.
#pragma once

namespace quorvel::pvpoffers {

// Registers the handlers and the answers (again harmlessly); called by
// registerPvpFeature.
void registerMessages();

}  // namespace quorvel::pvpoffers
