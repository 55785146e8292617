// What the dungeon window keeps between its openings, in the data store:
// the tab last shown, the end of the dungeon-in-progress countdown, and a
// dungeon another window wants selected on the next list.
//
//   quorvel::UndercityChoice& kept = quorvel::g_userData->getUndercityChoice();
//   kept.preselect = true; kept.preselectId = 12;   // before opening the window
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

}  // namespace quorvel
