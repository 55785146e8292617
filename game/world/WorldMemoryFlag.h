// Whether the world is built for a small memory budget: 1 until the loading
// scene, on entering, sets it from the budget (below 161 MB); a world takes
// its value when it is built.
#pragma once

#include <cstdint>

namespace quorvel {

inline uint8_t worldSmallMemoryFlag = 1;

}  // namespace quorvel
