// The one-second undercity counter the notification strip shows: a value
// (-1 = stopped) and whether it counts up or down. A countdown passes 0 and
// rests at -1. It counts the time its ticks are given, not the ticks: the
// scheduler calls once a second has gathered and drops what ran past it, so
// a counter of calls would fall behind the server's clock by a part of a
// frame every second (most on a loaded machine, where frames are long).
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
    // dt seconds passed (a second or more from the scheduler): the whole
    // seconds among them and those kept from before are counted, the rest
    // kept for the next tick.
    void tick(float dt);

    int32_t value = -1;
    uint8_t countUp = 1;

private:
    bool scheduled = false;
    double carried = 0;
};

}  // namespace quorvel
