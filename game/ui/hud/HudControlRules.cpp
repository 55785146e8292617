/*
 * Pure functions without shared state; the divisions guard against a zero divisor first.
 */
#include "game/ui/hud/HudControlRules.h"

#include <algorithm>
#include <cmath>

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/GameUtils.h"

namespace quorvel::hud {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kChargeWidth = 163.0f;
constexpr int kChargeWidthInt = 163;
}  // namespace

// Adds half a step away from zero, then cuts: 45 degrees gives 50 / 10 = 5, so 50; 44 gives 40 and
// -45 gives -50.
int roundedAngle(float radians) {
    const float degrees = radians * 180.0f / kPi;
    if (radians > 0) return int(std::trunc((degrees + 5.0f) / 10.0f)) * 10;
    return int(std::trunc((degrees - 5.0f) / 10.0f)) * 10;
}

int wheelDirection(float dx, float dy) {
    if (dx == 0) return dy > 0 ? kUp : kDown;
    // The cut quotient is 0 exactly when the offset is wider than high; otherwise its sign and
    // that of dx tell up from down. For (-3, 5) it is -1, so up.
    const float k = std::trunc(dy / dx);
    if (dx > 0) {
        if (k == 0) return kRight;
        return k > 0 ? kUp : kDown;
    }
    if (k == 0) return kLeft;
    return k > 0 ? kDown : kUp;
}

// With 3 of 12 seconds left the cover is 25 percent.
float cooldownCoverPercent(float timeLeft, float length, bool usable, uint8_t stateFlag) {
    if (length == 0) return -1;
    if (usable && stateFlag == 1) return timeLeft / length * 100.0f;
    return 100.0f;
}

float barPercent(uint32_t value, uint32_t maximum) {
    if (maximum == 0) return 0;
    return float(double(value) / double(maximum) * 100.0);
}

uint32_t wholePercent(uint32_t value, uint32_t maximum) {
    if (maximum == 0) return 0;
    return uint32_t(std::min<uint64_t>(100, uint64_t(value) * 100 / maximum));
}

std::string snowBattlePercentText(uint32_t value, uint32_t maximum) {
    uint64_t percent = 100;
    if (value < maximum) {
        percent = uint64_t(value) * 100 / maximum;
        // 1 of 500 would round down to 0, which would look dead, so it shows 1.
        if (percent == 0 && value != 0) percent = 1;
    }
    return qv::formatPlaceholders("{0%d}%", int(percent));
}

std::string pairText(uint32_t value, uint32_t maximum) {
    return formatLargeNumber(value) + "/" + formatLargeNumber(maximum);
}

BuffTime buffTime(float secondsLeft) {
    BuffTime t;
    // Adding 1 before cutting counts a begun second as whole: 0.4 shows 1, and 59.2 becomes 60 and
    // shows 1 minute.
    const int whole = int(std::trunc(secondsLeft + 1.0f));
    if (whole < 1) return t;
    t.shown = true;
    t.minutes = whole >= 60;
    t.number = t.minutes ? whole / 60 : whole;
    return t;
}

float chargeFillWidth(uint32_t percent) { return float(percent) * kChargeWidth / 100.0f; }

// Widened to 64 bits so the product cannot overflow.
int chargeEndX(uint32_t percent) { return int(uint64_t(percent) * kChargeWidthInt / 100); }

const char* portraitOf(uint8_t nation, uint8_t gender) {
    if (nation == 1) {
        return gender != 0 ? "ui_edit/res/big_picture/bui/zjm58.png" : "ui_edit/res/big_picture/bui/zjm59.png";
    }
    return gender != 0 ? "ui_edit/res/big_picture/bui/zjm57.png" : "ui_edit/res/big_picture/bui/zjm56.png";
}

}  // namespace quorvel::hud
