// What the downloaders' free-space check finds, in kilobytes.
#pragma once

#include <cstdint>

namespace quorvel {

struct FreeSpaceInfo {
    int64_t needKB = 0;
    int64_t shortKB = 0;  // 0 when there is room
    int64_t freeKB = 0;
};

}  // namespace quorvel
