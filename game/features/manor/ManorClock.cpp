/*
 * Turns seconds into display texts; clock and duration both round through wholeSeconds, so they
 * agree on the second.
 */
#include "game/features/manor/ManorClock.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/ui/ClockText.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace ManorClock {

uint32_t wholeSeconds(float seconds) {
    // NaN also fails the s > 0 test and yields 0; values too large for 32 bits stop at the
    // maximum.
    const double s = double(seconds) + 0.5;
    // Casting a negative or an out-of-range float is undefined: clamp first.
    if (!(s > 0)) return 0;
    if (s >= 4294967295.0) return 0xFFFFFFFFu;
    return uint32_t(s);
}

std::string clock(float seconds) { return ui::hoursMinutesSeconds(wholeSeconds(seconds)); }

// 3725 s gives 1 hour, 3725 / 60 % 60 = 2 minutes and 5 seconds. Hours are not split into days,
// and 0 s gives an empty string.
std::string duration(float seconds) {
    const uint32_t s = wholeSeconds(seconds);
    std::string out;
    if (s >= 3600) {
        out += qv::formatPlaceholders("{0%d}", int64_t(s / 3600)) + UITextLookup::get(UITextLookup::kManor, kHoursWord);
    }
    if (s / 60 % 60 != 0) {
        out += qv::formatPlaceholders("{0%d}", int64_t(s / 60 % 60)) +
               UITextLookup::get(UITextLookup::kManor, kMinutesWord);
    }
    if (s % 60 != 0) {
        out += qv::formatPlaceholders("{0%d}", int64_t(s % 60)) + UITextLookup::get(UITextLookup::kManor, kSecondsWord);
    }
    return out;
}

}  // namespace ManorClock

}  // namespace quorvel
