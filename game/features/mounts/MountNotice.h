// A mount obtained: a notice of the world's notice queue with its icon and
// quality, unless the player turned the obtained notices off.
#pragma once

namespace quorvel::mountnotice {

// Registers the handler (again harmlessly); called by registerMountsFeature.
void registerMessages();

}  // namespace quorvel::mountnotice
