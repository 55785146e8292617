#include "game/core/UndercityTickCount.h"

#include "engine/base/SGScheduler.h"
#include "game/ui/DirectorScheduler.h"

namespace quorvel {

UndercityTickCount::~UndercityTickCount() = default;

void UndercityTickCount::start(int32_t seconds, uint8_t up) {
    countUp = up != 0 ? 1 : 0;
    value = seconds;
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

void UndercityTickCount::tick(float) {
    if (value == -1) {
        return;
    }
    if (countUp == 0) {
        --value;
    } else {
        ++value;
    }
}

}  // namespace quorvel
