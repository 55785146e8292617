// The stable's rules: the order (ridden first whatever its quality, then
// quality, level and signed experience, equals in their order, the first
// pair of the range included), turning both ways, when evolution is
// offered, the bar's length and the colour of a quality past the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/QualityColours.h"
#include "game/features/mounts/MountRules.h"

namespace {

using quorvel::MountRecord;

// A mount named by its letter: quality, level, exp, riding.
MountRecord m(char name, int quality, int level, uint32_t exp, int riding = 0) {
    // The letter's character code serves as the id, so 'A' becomes 65 and differently named mounts
    // get different ids. The int parameters spare the tables a cast, but quality, level and riding
    // are cut to eight bits.
    MountRecord r;
    r.id = uint64_t(name);
    r.name = std::string(1, name);
    r.quality = uint8_t(quality);
    r.level = uint8_t(level);
    r.exp = exp;
    r.riding = uint8_t(riding);
    return r;
}

// Takes the records by value, so sortMounts rearranges a copy and the case table stays as written.
// The result spells the sorted names: B before A reads "BA".
std::string order(std::vector<MountRecord> records) {
    quorvel::mounts::sortMounts(records);
    std::string out;
    for (const MountRecord& r : records) out += r.name;
    return out;
}

// In the signed case 0x80000000 reads as -2147483648, which is below 1, so B leads. In the swap
// case the ridden C trades places with A, giving C B A D, and then the rest sort by quality 4, 3,
// 1 into CBDA.
TEST(MountRules, SortPutsTheRiddenFirstThenQualityLevelAndExperience) {
    struct Case {
        const char* what;
        std::vector<MountRecord> in;
        const char* expected;
    } cases[] = {
        {"one mount", {m('A', 0, 1, 0)}, "A"},
        {"none ridden: quality first, the first pair included", {m('A', 1, 9, 0), m('B', 5, 1, 0)}, "BA"},
        {"equal quality: the higher level", {m('A', 2, 3, 0), m('B', 2, 7, 0), m('C', 1, 99, 0)}, "BAC"},
        {"equal quality and level: the more experience", {m('A', 2, 3, 5), m('B', 2, 3, 9)}, "BA"},
        {"experience compares signed", {m('A', 2, 3, 0x80000000u), m('B', 2, 3, 1)}, "BA"},
        {"the ridden stays first whatever its quality",
         {m('A', 5, 60, 0), m('B', 0, 1, 0, 1), m('C', 3, 5, 0)}, "BAC"},
        {"the ridden swaps with the first, then the rest sort",
         {m('A', 1, 1, 0), m('B', 4, 1, 0), m('C', 2, 1, 0, 1), m('D', 3, 1, 0)}, "CBDA"},
        {"the first ridden only", {m('A', 1, 1, 0, 1), m('B', 3, 1, 0, 1)}, "AB"},
        {"equals keep their order", {m('A', 2, 3, 4), m('B', 2, 3, 4), m('C', 2, 3, 4)}, "ABC"},
        {"riding other than 1 is not ridden", {m('A', 1, 1, 0), m('B', 0, 1, 0, 2)}, "AB"},
    };
    // The trace names the failing case, and EXPECT rather than ASSERT lets the later cases still
    // run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(order(c.in), c.expected);
    }
}

TEST(MountRules, TurningCyclesBothWays) {
    using quorvel::mounts::turnedDirection;
    // Directions run from 0 to 3, so both ends must wrap: one step back from 0 is 3, not 255 in an
    // unsigned byte.
    EXPECT_EQ(turnedDirection(0, -1), 3);
    EXPECT_EQ(turnedDirection(3, 1), 0);
    EXPECT_EQ(turnedDirection(1, 1), 2);
    EXPECT_EQ(turnedDirection(1, -1), 0);
    uint8_t d = 1;
    // From 1 the steps go 0, 3, 2, 1, so eight of them are two full rounds.
    for (int i = 0; i < 8; ++i) d = turnedDirection(d, -1);
    EXPECT_EQ(d, 1) << "eight turns one way come back";
}

TEST(MountRules, EvolutionFromLevel55BelowTheHighestQualityWithMounts) {
    using quorvel::mounts::canEvolve;
    // The arguments are level, number of mounts, quality and highest quality. The first three
    // calls pin both limits: level 55 is enough, and a quality equal to the highest is not below
    // it.
    EXPECT_FALSE(canEvolve(54, 3, 2, 3));
    EXPECT_TRUE(canEvolve(55, 3, 2, 3));
    EXPECT_FALSE(canEvolve(55, 3, 3, 3)) << "at its highest quality";
    EXPECT_FALSE(canEvolve(80, 0, 1, 5)) << "without mounts";
    EXPECT_TRUE(canEvolve(80, -1, 1, 5)) << "any count but 0";
}

TEST(MountRules, TheBarIsEmptyAtZeroFullAtOrPastTheTopAndInProportionBetween) {
    using quorvel::mounts::progressLength;
    // The arguments are full length, experience and the experience needed: 200 * 250 / 1000 gives
    // 50.
    EXPECT_EQ(progressLength(200, 0, 1000), 0.0f);
    EXPECT_EQ(progressLength(200, 1000, 1000), 200.0f);
    EXPECT_EQ(progressLength(200, 5000, 1000), 200.0f);
    EXPECT_EQ(progressLength(200, 250, 1000), 50.0f);
    // With 0 of 0 the rules for empty and full both apply, and full wins.
    EXPECT_EQ(progressLength(200, 0, 0), 200.0f) << "nothing more to gain is full";
}

TEST(MountRules, QualitiesPastTheTableDrawWhite) {
    EXPECT_EQ(quorvel::qualityColour(2), 0x3D84DCu);
    EXPECT_EQ(quorvel::qualityColour(5), 0xEB6100u);
    // 5 is the last quality with its own colour here, so 6 checks the first value past it and 255
    // the largest a byte can hold.
    EXPECT_EQ(quorvel::qualityColour(6), 0xFFFFFFu);
    EXPECT_EQ(quorvel::qualityColour(255), 0xFFFFFFu);
}

}  // namespace
