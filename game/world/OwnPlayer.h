// The player's own unit in the current game scene's world, for the windows
// that read or show the player without holding the world: null outside a
// game scene or before the world has its player.
//
//   if (User* user = quorvel::worldscene::ownPlayer()) figure->follow(user);
//
// Main thread only.
#pragma once

namespace quorvel {

class User;

namespace worldscene {

User* ownPlayer();

}  // namespace worldscene
}  // namespace quorvel
