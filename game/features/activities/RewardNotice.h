// A reward obtained: a notice of the world's notice queue with the reward's
// two values, which its tap opens the rewards hub with, unless the player
// turned the obtained notices off.
#pragma once

namespace quorvel::rewardnotice {

// Registers the handler (again harmlessly); called by the feature's
// register function.
void registerMessages();

}  // namespace quorvel::rewardnotice
