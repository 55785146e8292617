/*
 * Formats seconds as a clock, with negatives raised to 0 and hours not wrapped at 24: 90061 gives
 * "25:01:01".
 */
#include "game/ui/ClockText.h"

#include <cstdio>

namespace ui {

std::string hoursMinutesSeconds(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace ui
