// The dungeon modes the settings window remembers, one per dungeon id: 0
// the normal mode, 1 the challenge mode. They hold for the whole run until
// the game returns to the login scene, which empties them (a new login may
// be another role). A dungeon not seen yet reads as mode 0.
//
//   quorvel::DungeonModes::remember(dungeonId, 1);
//   int mode = quorvel::DungeonModes::modeOf(dungeonId);
//
// Main thread only.
#pragma once

#include <cstdint>

namespace quorvel {

class DungeonModes {
public:
    // The remembered mode; a dungeon not in the table enters it with 0.
    static int modeOf(uint32_t dungeonId);
    static void remember(uint32_t dungeonId, int mode);
    static bool knows(uint32_t dungeonId);
    static void clear();
};

}  // namespace quorvel
