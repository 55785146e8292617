// The mount screens' rules that need no window: the stable's order, the
// preview's turning, when evolution is offered and how long the experience
// bar is. The mount window, its panel and its list call them; the tests
// check them on their own.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/MountMessages.h"

namespace quorvel::mounts {

// The first ridden mount first (swapped to the front), then the others by
// quality, level and experience (signed), all descending; equals keep their
// order.
void sortMounts(std::vector<MountRecord>& records);

// The preview's direction after a step of -1 or +1: the four directions
// cycle both ways (0 - 1 is 3, 3 + 1 is 0).
uint8_t turnedDirection(uint8_t direction, int step);

// Evolution is offered to a mount of level 55 and above that has not yet
// reached its highest quality, while the player has mounts at all.
inline constexpr int kEvolveLevel = 55;
bool canEvolve(int level, int mountCount, int quality, int maxQuality);

// The length of a bar `full` long for value of most: full at or past most,
// empty at 0.
float progressLength(int full, uint32_t value, uint32_t most);

// A mount's new numbers from an update notice: the level, experience,
// attributes, power and quality; its name, looks and riding stay.
void applyUpdate(MountRecord& record, const MountUpdateNotice& notice);

}  // namespace quorvel::mounts
