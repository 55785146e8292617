// The shared helpers: colours, duration and large-number texts with the
// utility table's words, the chat text helpers and the tutorial hit roll.
#include "game/core/GameUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "game/ui/UITextLookup.h"
#include "game/world/DamagedData.h"

namespace {

// Unit words as short letters, so the expected texts read as in a table.
std::string units(int table, int id) {
    // Only table 1 holds the unit words. A lookup in another table, or with an id not listed
    // below, puts "?" into the text, so a formatter that asks for the wrong word fails the
    // comparison.
    if (table != 1) return "?";
    switch (id) {
        case 63: return "s";
        case 161: return "min";
        case 75: return "h";
        case 76: return "d";
        case 215: return "w";
        default: return "?";
    }
}

class GameUtilsTest : public ::testing::Test {
protected:
    // The lookup is one static setting shared by the whole test program. TearDown clears it so
    // that a later test does not inherit these short words.
    void SetUp() override { quorvel::UITextLookup::set(&units); }
    void TearDown() override { quorvel::UITextLookup::set(nullptr); }
};

TEST(GameUtilsColour, PackedColours) {
    // The top byte 0x12 takes no part: red, green and blue come from the lower three bytes, 0x34,
    // 0x56 and 0x78.
    const sg2d::sgColor3B c = quorvel::colorFromRGB(0x12345678u);
    EXPECT_EQ(0x34, c.r);
    EXPECT_EQ(0x56, c.g);
    EXPECT_EQ(0x78, c.b);
    // Alpha comes from the second argument, not from the packed number. 51 / 255 is 0.2, and blue
    // is 0x33, also 51, so both end at 0.2.
    const sg2d::sgColor4F f = quorvel::colour4FFromRGB(0xFF0033u, 51);
    EXPECT_FLOAT_EQ(1.f, f.r);
    EXPECT_FLOAT_EQ(0.f, f.g);
    EXPECT_FLOAT_EQ(0.2f, f.b);
    EXPECT_FLOAT_EQ(0.2f, f.a);
}

// The second number names the smallest unit shown, and a remainder below it rounds up: 61 s in
// minutes is "2min", and 3000000 s is 34.7 days, so "35d". A value exactly at the next unit stays
// in the smaller one (60 gives "60s", 3600 gives "60min"). Zero seconds are dropped from 120
// ("2min"), while zero hours stay in "2d0h".
TEST_F(GameUtilsTest, Durations) {
    struct Case {
        int32_t seconds;
        uint8_t unit;
        const char* text;
    } cases[] = {
        {59, 0, "59s"},        {61, 0, "1min1s"},    {3601, 1, "1h1min"}, {90000, 2, "1d1h"},
        {172800, 2, "2d0h"},   {3000000, 3, "35d"},  {0, 0, "0s"},        {60, 0, "60s"},
        {3600, 1, "60min"},    {120, 0, "2min"},     {61, 1, "2min"},     {3599, 1, "60min"},
        {3661, 0, "1h1min1s"}, {90061, 1, "1d1h2min"}, {86401, 2, "1d1h"}, {2592000, 3, "30d"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, quorvel::formatDuration(c.seconds, c.unit)) << c.seconds << "," << int(c.unit);
    }
    // Units run from 0 to 3; any words for unit 4 would be wrong, so the text is empty.
    EXPECT_EQ("", quorvel::formatDuration(10, 4));
}

TEST_F(GameUtilsTest, LargeNumbers) {
    EXPECT_EQ("999999", quorvel::formatLargeNumber(999999));
    EXPECT_EQ("100w", quorvel::formatLargeNumber(1000000));
    // From a million on, the number is divided by 10000 and rounded to the nearest: 100.4999 gives
    // 100, and 100.5 gives 101.
    EXPECT_EQ("100w", quorvel::formatLargeNumber(1004999));
    EXPECT_EQ("101w", quorvel::formatLargeNumber(1005000));
    EXPECT_EQ("0", quorvel::formatLargeNumber(0));
    // The largest 32-bit value, 429496.7 after the division, must round up without wrapping;
    // adding 5000 to it in 32 bits would give a tiny number.
    EXPECT_EQ("429497w", quorvel::formatLargeNumber(4294967295u));
}

TEST(GameUtilsText, ChatHelpers) {
    EXPECT_EQ("2", quorvel::valueAfterKey("a=1|b=2|", "b="));
    EXPECT_EQ("", quorvel::valueAfterKey("a=1|b=2|", "c="));
    // A value counts only when a "|" closes it, so the last pair without one reads as empty, just
    // like an absent key.
    EXPECT_EQ("", quorvel::valueAfterKey("a=1|b=2", "b="));
    EXPECT_EQ("1", quorvel::valueAfterKey("a=1|a=3|", "a="));
    EXPECT_EQ("name", quorvel::textBeforeBracket("name[12]"));
    EXPECT_EQ("plain", quorvel::textBeforeBracket("plain"));
    EXPECT_EQ("", quorvel::textBeforeBracket("[x]"));
    // Three characters of two bytes each and one "z" make four, so characters are counted and not
    // the seven bytes.
    EXPECT_EQ(4u, quorvel::utf8Length("\xC3\xA9\xC3\xA8\xC3\xA0z"));
    // The explicit length 5 keeps the zero byte in the string; the count stops there, after "ab".
    EXPECT_EQ(2u, quorvel::utf8Length(std::string("ab\0cd", 5)));
    EXPECT_EQ(1u, quorvel::utf8Length("\xE4\xB8\xAD"));
}

TEST(GameUtilsDamage, TutorialRolls) {
    // 100 at a rate of 10000 is 100, less 150 is below zero, so the roll becomes kind 2 with value
    // 0 and not a wrapped unsigned number.
    std::unique_ptr<quorvel::DamagedData> miss(quorvel::rollTutorialDamage(100, 100, 0, 150, 10000, 0));
    EXPECT_EQ(2, miss->kind);
    EXPECT_EQ(0u, miss->value1);

    // Critical chance -1 never hits critically, 9999 always does.
    std::unique_ptr<quorvel::DamagedData> plain(quorvel::rollTutorialDamage(100, 100, -1, 20, 5000, 7));
    EXPECT_EQ(1, plain->kind);
    EXPECT_EQ(37u, plain->value1);  // 7 + 5000 * 100 / 10000 - 20
    EXPECT_EQ(0u, plain->value2);
    std::unique_ptr<quorvel::DamagedData> crit(quorvel::rollTutorialDamage(100, 100, 9999, 20, 5000, 7));
    EXPECT_EQ(1, crit->kind);
    EXPECT_EQ(55u, crit->value1);  // 37 x 1.5, truncated
    EXPECT_EQ(1u, crit->value2);

    std::srand(7);
    // The upper bound is exclusive: 10 and 20 give 10 to 19. Equal bounds, as in the 100 and 100
    // rolls above, give that number itself.
    for (int i = 0; i < 200; ++i) {
        std::unique_ptr<quorvel::DamagedData> r(quorvel::rollTutorialDamage(10, 20, -1, 0, 10000, 0));
        EXPECT_GE(r->value1, 10u);
        EXPECT_LT(r->value1, 20u);
    }
    // Huge inputs neither overflow nor wrap.
    std::unique_ptr<quorvel::DamagedData> big(
        quorvel::rollTutorialDamage(2000000000, 2000000000, 9999, 0, 2000000000, 2000000000));
    EXPECT_EQ(1, big->kind);
    // The product alone is 2000000000 x 2000000000 / 10000, far past 32 bits, so the result is
    // held at the largest unsigned value.
    EXPECT_EQ(4294967295u, big->value1);
}

TEST(GameUtilsPlatform, FixedAnswers) {
    quorvel::reportPlatformStep(95);
    EXPECT_FALSE(quorvel::hasPushToken());
}

}  // namespace
