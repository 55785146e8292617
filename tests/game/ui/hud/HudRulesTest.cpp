// The HUD's countdown arithmetic and texts, by table.
#include "game/ui/hud/HudRules.h"

#include <gtest/gtest.h>

#include "game/ui/UITextLookup.h"

namespace {

// Spells out the table and id it was asked for, so an expected string such as "1t1/76" proves both
// the number and which text entry was looked up.
std::string words(int table, int id) { return "t" + std::to_string(table) + "/" + std::to_string(id); }

TEST(HudRules, CountersRunDownInWholeSecondsAndStopAtZero) {
    // A started second counts whole: 1.01 s takes 3 down to 1, while exactly 1.0 s takes it to 2.
    struct Case {
        int32_t before;
        float dt;
        int32_t after;
    } cases[] = {{3, 1.0f, 2}, {1, 1.0f, 0}, {3, 1.01f, 1}, {1, 5.0f, 0}, {100000, 1.0f, 99999}};
    for (const Case& c : cases) {
        EXPECT_EQ(quorvel::hud::dungeonCounterAfter(c.before, c.dt), c.after) << c.before << " " << c.dt;
    }
    // The gift and the offer lose one second per tick of about one second.
    EXPECT_EQ(quorvel::hud::onlineGiftAfterTick(10, 1.0f), 9);
    EXPECT_EQ(quorvel::hud::onlineGiftAfterTick(1, 1.0f), 0);
    EXPECT_EQ(quorvel::hud::firstRechargeAfterTick(3700, 1.0f), 3699u);
    EXPECT_EQ(quorvel::hud::firstRechargeAfterTick(1, 1.0f), 0u);
    // The result is unsigned, so a tick longer than the time left must give 0 and not wrap.
    EXPECT_EQ(quorvel::hud::firstRechargeAfterTick(1, 30.0f), 0u);
    EXPECT_EQ(quorvel::hud::firstRechargeAfterTick(0, 1.0f), 0u);
}

TEST(HudRules, ClockShowsHoursOnlyFromAnHour) {
    struct Case {
        int32_t seconds;
        // Negative time reads as zero.
        const char* text;
    } cases[] = {{3700, "01:01:40"}, {3600, "01:00:00"}, {3599, "59:59"}, {59, "00:59"}, {0, "00:00"}, {-5, "00:00"}};
    for (const Case& c : cases) EXPECT_EQ(quorvel::hud::clockText(c.seconds), c.text) << c.seconds;
}

TEST(HudRules, OfferTimeNamesItsTwoLargestUnitsWhiteOnlyWithDaysLeft) {
    quorvel::UITextLookup::set(&words);
    struct Case {
        // The largest value is about 213 trillion days, so the day count is capped at the int32
        // maximum while the hours stay the true remainder, 7.
        uint64_t seconds;
        const char* text;
        bool white;
    } cases[] = {
        {86400 + 3600 + 60 + 1, "1t1/761t1/75", true},
        {3600 + 60 + 1, "1t1/751t1/161", false},
        {61, "1t1/1611t1/63", false},
        {59, "59t1/63", false},
        {~0ull, "2147483647t1/767t1/75", true},
    };
    for (const Case& c : cases) {
        const quorvel::hud::OfferTime t = quorvel::hud::offerTimeText(c.seconds);
        EXPECT_EQ(t.text, c.text) << c.seconds;
        EXPECT_EQ(t.white, c.white) << c.seconds;
    }
    // The lookup is shared state; EXPECT failures don't return early, so this reset is still
    // reached.
    quorvel::UITextLookup::set(nullptr);
}

}  // namespace
