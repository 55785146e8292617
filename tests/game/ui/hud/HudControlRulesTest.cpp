// The controls' arithmetic: the wheel's angles and facings, the cooldown
// cover, the percentages (in 64 bits, an empty bar for a maximum of 0), the
// buff time labels and the charge bar's widths.
#include "game/ui/hud/HudControlRules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/ui/UITextLookup.h"

namespace {

namespace hud = quorvel::hud;
// The case tables give degrees, while roundedAngle takes radians, so each case is scaled by this
// over 180.
constexpr float kPi = 3.14159265358979f;

TEST(HudControlRules, WheelAnglesRoundToTenDegreesHalvesAwayFromZero) {
    struct Case {
        float degrees;
        int rounded;
    } cases[] = {{44, 40}, {46, 50}, {-44, -40}, {-46, -50}, {176, 180}, {-176, -180}, {0, 0}, {5, 10}, {-5, -10},
                 {90, 90}};
    // 5 and -5 are the ties: even after the trip through float radians they must land on 10 and
    // -10.
    for (const Case& c : cases) EXPECT_EQ(hud::roundedAngle(c.degrees * kPi / 180), c.rounded) << c.degrees;
}

// With equal axes the sign of dy alone decides: (10, -10) faces down and (-10, 10) faces up. A dy
// of 0 with no dx counts as down.
TEST(HudControlRules, TheLargerAxisFacesAndExactDiagonalsFaceVertically) {
    struct Case {
        float dx, dy;
        int direction;
    } cases[] = {
        {10, 10, hud::kUp},   {-10, -10, hud::kDown}, {10, 9, hud::kRight}, {-10, 9, hud::kLeft}, {0, 0, hud::kDown},
        {0, 5, hud::kUp},     {0, -5, hud::kDown},    {10, -10, hud::kDown}, {-10, 10, hud::kUp}, {3, 20, hud::kUp},
    };
    for (const Case& c : cases) EXPECT_EQ(hud::wheelDirection(c.dx, c.dy), c.direction) << c.dx << "," << c.dy;
    // A touch on the centre: facing down, running along angle 0.
    EXPECT_EQ(hud::roundedAngle(std::atan2(0.0f, 0.0f)), 0);
}

// 4 of 10 gives 40 percent. Taking away either condition gives 100, a full cover.
TEST(HudControlRules, TheCoverSweepsOnlyWhileUsableAndReady) {
    EXPECT_FLOAT_EQ(hud::cooldownCoverPercent(4, 10, true, 1), 40);
    EXPECT_FLOAT_EQ(hud::cooldownCoverPercent(4, 10, false, 1), 100);
    EXPECT_FLOAT_EQ(hud::cooldownCoverPercent(4, 10, true, 0), 100);
    // A length of 0 is answered with a value below 0 instead of a division by it, so callers must
    // test the sign before using the result as a percentage.
    EXPECT_LT(hud::cooldownCoverPercent(4, 0, true, 1), 0) << "no length leaves the cover as it is";
}

// The three functions differ on the same input. For 3 of 1000 the text lifts 0.3 to "1%", the
// whole percentage drops to 0 and the bar keeps 0.3. Above the maximum, text and whole percentage
// stop at 100 while the bar runs on to 116.67. A maximum of 0 reads "100%" as text but 0 in the
// other two.
TEST(HudControlRules, PercentagesAreSixtyFourBitAndAnEmptyMaximumIsAnEmptyBar) {
    struct Case {
        uint32_t value, maximum;
        const char* snow;
        uint32_t whole;
        float bar;
    } cases[] = {
        {3, 1000, "1%", 0, 0.3f},
        {0, 1000, "0%", 0, 0},
        {1000, 1000, "100%", 100, 100},
        {0, 0, "100%", 0, 0},
        {5, 0, "100%", 0, 0},
        {500, 1000, "50%", 50, 50},
        // value x 100 does not fit 32 bits: 4,000,000,000 of 4,200,000,000 is 95 %.
        {4000000000u, 4200000000u, "95%", 95, 95.238098f},
        {50000000, 60000000, "83%", 83, 83.333336f},
        {70000000, 60000000, "100%", 100, 116.66667f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hud::snowBattlePercentText(c.value, c.maximum), c.snow) << c.value << "/" << c.maximum;
        EXPECT_EQ(hud::wholePercent(c.value, c.maximum), c.whole) << c.value << "/" << c.maximum;
        EXPECT_FLOAT_EQ(hud::barPercent(c.value, c.maximum), c.bar) << c.value << "/" << c.maximum;
    }
}

// Division by 10,000 rounds: 12345678 becomes 1235, not 1234.
TEST(HudControlRules, NumbersAboveAMillionShowTenThousands) {
    const std::string unit = quorvel::UITextLookup::get(1, 215);
    EXPECT_EQ(hud::pairText(12345678, 20000000), "1235" + unit + "/2000" + unit);
    EXPECT_EQ(hud::pairText(2500000, 3000000), "250" + unit + "/300" + unit);
    EXPECT_EQ(hud::pairText(999999, 999999), "999999/999999");
}

// 59.5 seconds already counts as one minute, while 58.9 shows as 59 seconds. 90 seconds shows 1,
// so minutes are cut down, not rounded up.
TEST(HudControlRules, BuffTimesShowGreenMinutesFromSixtySecondsAndNothingBelowOne) {
    struct Case {
        float seconds;
        bool shown, minutes;
        int number;
    } cases[] = {{90, true, true, 1},    {59.5f, true, true, 1}, {58.9f, true, false, 59}, {0.5f, true, false, 1},
                 {-0.05f, false, false, 0}, {-3, false, false, 0}, {3600, true, true, 60}};
    for (const Case& c : cases) {
        const hud::BuffTime t = hud::buffTime(c.seconds);
        EXPECT_EQ(t.shown, c.shown) << c.seconds;
        // The other two fields are checked only for a time that shows.
        if (!c.shown) continue;
        EXPECT_EQ(t.minutes, c.minutes) << c.seconds;
        EXPECT_EQ(t.number, c.number) << c.seconds;
    }
}

// At 57 percent the fill is 163 x 0.57 = 92.91 wide, and the end piece stands at the whole unit
// below it, 92.
TEST(HudControlRules, TheChargeFillIsOneHundredSixtyThreeUnitsAtFull) {
    EXPECT_FLOAT_EQ(hud::chargeFillWidth(57), 92.91f);
    EXPECT_EQ(hud::chargeEndX(57), 92);
    EXPECT_FLOAT_EQ(hud::chargeFillWidth(100), 163);
    EXPECT_FLOAT_EQ(hud::chargeFillWidth(0), 0);
}

}  // namespace
