// The one-second undercity counter the notification strip shows: a value
// (-1 = stopped) and whether it counts up or down. A countdown passes 0 and
// rests at -1.
#pragma once

#include <cstdint>

#include "engine/base/SGObject.h"

namespace quorvel {

class UndercityTickCount : public sg2d::SGObject {
public:
    UndercityTickCount() = default;
    ~UndercityTickCount() override;

    // Stores the mode and the value; -1 unschedules, another negative value
    // only stores, otherwise ticks every second through the director.
    void start(int32_t seconds, uint8_t up);
    // Count-up, -1, unscheduled.
    void stop();
    // One second passed.
    void tick(float dt);

    int32_t value = -1;
    uint8_t countUp = 1;

private:
    bool scheduled = false;
};

}  // namespace quorvel
