// A dungeon's plain reward obtained: a notice of the world's notice queue,
// unless the player turned the obtained notices off.
#pragma once

namespace quorvel::dungeonrewardnotice {

// Registers the handler (again harmlessly); called by the feature's
// register function.
void registerMessages();

}  // namespace quorvel::dungeonrewardnotice
