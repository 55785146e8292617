// The wishing well's progress bar as a number: milestones of equal share,
// each filled in proportion to the wishes made between its threshold and
// the one before; past the last milestone the rest of the bar fills towards
// the maximum. At most 100.
//
//   float p = quorvel::wish::progressPercent(milestones, current, maximum);
#pragma once

#include <vector>

#include "game/net/WishMessages.h"

namespace quorvel::wish {

float progressPercent(const std::vector<WishItem>& milestones, int currentCount, int maxCount);

}  // namespace quorvel::wish
