/*
 * Computes countdown values and their texts without keeping any state. A tick function takes the
 * old value and returns the new one in whole seconds, stopping at 0, and the caller stores it for
 * the next tick.
 */
#include "game/ui/hud/HudRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/ui/ClockText.h"
#include "game/ui/UITextLookup.h"

namespace quorvel::hud {

namespace {

// Table 1: the unit words.
constexpr int kWordDays = 76;
constexpr int kWordHours = 75;
constexpr int kWordMinutes = 161;
constexpr int kWordSeconds = 63;
constexpr uint64_t kDay = 86400;
constexpr uint64_t kHour = 3600;

std::string word(int id) { return UITextLookup::get(UITextLookup::kUtil, id); }

}  // namespace

int32_t dungeonCounterAfter(int32_t counter, float dt) {
    // The fraction is dropped: 10 less a dt of 0.5 gives 9.
    const float left = std::trunc(static_cast<float>(counter) - dt);
    return left <= 0 ? 0 : static_cast<int32_t>(left);
}

std::string clockText(int32_t seconds) {
    if (seconds >= 3600) return ui::hoursMinutesSeconds(seconds);
    // Negative time prints as 00:00; the longest text made here is 59:59, for 3599.
    if (seconds < 0) seconds = 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

int32_t onlineGiftAfterTick(int32_t seconds, float dt) {
    // Half of dt comes off before truncation, so a dt near 1 costs one whole second despite timer
    // jitter: 10 - 0.5 * 1.03 is 9.485, kept as 9.
    const float left = std::trunc(static_cast<float>(seconds) - 0.5f * dt);
    return left <= 0 ? 0 : static_cast<int32_t>(left);
}

uint64_t firstRechargeAfterTick(uint64_t seconds, float dt) {
    // Double holds whole seconds exactly up to 2^53, far beyond what float could.
    const double left = std::trunc(static_cast<double>(seconds) - 0.5 * static_cast<double>(dt));
    return left <= 0 ? 0 : static_cast<uint64_t>(left);
}

OfferTime offerTimeText(uint64_t t) {
    // A wire value of centuries still prints as a number.
    const int days = static_cast<int>(std::min<uint64_t>(t / kDay, INT32_MAX));
    const uint64_t r = t % kDay;
    const int hours = static_cast<int>(r / kHour);
    const int minutes = static_cast<int>((r % kHour) / 60);
    const int seconds = static_cast<int>(r % 60);
    const char* pair = "{0%d}{1%s}{2%d}{3%s}";
    // 90000 gives 1 day 1 hour, 3725 gives 1 hour 2 minutes, 125 gives 2 minutes 5 seconds, and 45
    // gives seconds alone.
    if (days >= 1) {
        return {qv::formatPlaceholders(pair, days, word(kWordDays), hours, word(kWordHours)), true};
    }
    if (r >= kHour) return {qv::formatPlaceholders(pair, hours, word(kWordHours), minutes, word(kWordMinutes)), false};
    if (r % kHour >= 60) {
        return {qv::formatPlaceholders(pair, minutes, word(kWordMinutes), seconds, word(kWordSeconds)), false};
    }
    return {qv::formatPlaceholders("{0%d}{1%s}", seconds, word(kWordSeconds)), false};
}

}  // namespace quorvel::hud
