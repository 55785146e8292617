// The dungeon's two score sheets (a dungeon's, 0x4317, and a tower floor's,
// 0x4338). On a dungeon map a sheet waits a few seconds of the world's
// steps before its result window opens by name, with the decoded sheet;
// elsewhere a dungeon's sheet opens at once. A new sheet replaces (and
// frees) the waiting one of its kind; a damaged one leaves it waiting.
// Both kinds wait on one timer, and the waiting ones go with the world.
#pragma once

namespace quorvel {

class UnderCityScoreResponse;

namespace dungeonscores {

// Registers the handlers and the world's step and exit hooks (again
// harmlessly); called by registerDungeonsFeature.
void registerMessages();
// The sheet of that kind (0 a dungeon's, 1 a tower floor's) still waiting,
// or null.
UnderCityScoreResponse* pending(int kind);

}  // namespace dungeonscores
}  // namespace quorvel
