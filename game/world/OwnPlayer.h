// The current game scene's world and the player's own unit in it, for the
// windows that read or show them without holding the world: null outside
// a game scene (or, for the player, before the world has it).
//
//   if (User* user = quorvel::worldscene::ownPlayer()) figure->follow(user);
//   if (GameWorld* world = quorvel::worldscene::currentWorld()) world->…;
//
// Main thread only.
#pragma once

namespace quorvel {

class GameWorld;
class User;

namespace worldscene {

GameWorld* currentWorld();
User* ownPlayer();

}  // namespace worldscene
}  // namespace quorvel
