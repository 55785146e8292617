// The one-second undercity counter the notification strip shows: a value
// (-1 = stopped) and whether it counts up or down.
#pragma once

#include <cstdint>

#include "engine/base/SGObject.h"

namespace quorvel {

class UndercityTickCount : public sg2d::SGObject {
public:
    UndercityTickCount() = default;
    void stop() {
        countUp = 1;
        value = -1;
    }

    int32_t value = -1;
    uint8_t countUp = 1;
};

}  // namespace quorvel
