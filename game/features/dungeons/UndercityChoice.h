// What the dungeon windows keep between their openings for one login, reset
// with the store: the dungeon window's tab last shown, the end of the
// dungeon-in-progress countdown and a dungeon another window wants selected
// on the next list; and the tower's page the player last entered from.
//
//   if (quorvel::UndercityChoice* kept = quorvel::dungeons::undercityChoice()) {
//       kept->preselect = true; kept->preselectId = 12;   // before opening the window
//   }
//
// Main thread only.
#pragma once

#include <cstdint>

namespace quorvel {

struct UndercityChoice {
    uint8_t lastTab = 0;
    // Seconds since the epoch; 0: no countdown kept.
    int64_t progressEnd = 0;
    bool preselect = false;
    uint32_t preselectId = 0;
};

namespace dungeons {

// Null while no store (no login) exists.
UndercityChoice* undercityChoice();
// -1: none kept.
int32_t towerProgress();
void setTowerProgress(int32_t page);
// Registered as the store's reset hook.
void resetKeptChoices();

}  // namespace dungeons
}  // namespace quorvel
