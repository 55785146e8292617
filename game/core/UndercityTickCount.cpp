#include "game/core/UndercityTickCount.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/base/SGScheduler.h"
#include "game/ui/DirectorScheduler.h"

namespace quorvel {

UndercityTickCount::~UndercityTickCount() = default;

void UndercityTickCount::start(int32_t seconds, uint8_t up) {
    countUp = up != 0 ? 1 : 0;
    value = seconds;
    carried = 0;
    sg2d::SGScheduler* s = ui::directorScheduler();
    if (seconds == -1) {
        if (scheduled && s != nullptr) {
            s->unscheduleSelector(schedule_selector(UndercityTickCount::tick), this);
        }
        scheduled = false;
        return;
    }
    if (seconds < 0) {
        return;
    }
    if (s != nullptr) {
        s->scheduleSelector(schedule_selector(UndercityTickCount::tick), this, 1.0f, false);
        scheduled = true;
    }
}

void UndercityTickCount::stop() {
    start(-1, 1);
}

void UndercityTickCount::tick(float dt) {
    if (value == -1) {
        return;
    }
    if (dt > 0) carried += dt;
    const double whole = std::floor(carried);
    if (whole < 1) {
        return;
    }
    carried -= whole;
    const double limit = std::numeric_limits<int32_t>::max();
    if (countUp == 0) {
        // A countdown passes 0 and rests at -1, however long the step.
        value = whole >= double(value) + 1 ? -1 : int32_t(value - whole);
    } else {
        value = double(value) + whole >= limit ? std::numeric_limits<int32_t>::max() : int32_t(value + whole);
    }
}

}  // namespace quorvel
