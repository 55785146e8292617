// The wheel's light as numbers: each step's frame against the delay tables,
// the laps round the ring, the slowing over the last seven slots and what
// the next spin takes over.
#include <gtest/gtest.h>

#include <vector>

#include "game/features/activities/RouletteSpin.h"

namespace {

using quorvel::RouletteSpin;

struct Move {
    int frame;
    int slot;
};

std::vector<Move> spinOnce(RouletteSpin& spin, int target, int profile) {
    spin.start(target, profile);
    std::vector<Move> moves;
    for (int f = 1; spin.isSpinning() && f < 5000; ++f) {
        if (spin.frame()) moves.push_back({f, spin.getSlot()});
    }
    return moves;
}

int distance(int from, int to) { return from == to ? RouletteSpin::kSlots : (to - from + RouletteSpin::kSlots) % RouletteSpin::kSlots; }

TEST(RouletteSpinTest, TheLightSpeedsUpByTheAccelerationRow) {
    RouletteSpin spin;
    const std::vector<Move> moves = spinOnce(spin, 12, 0);
    ASSERT_GT(moves.size(), 10u);
    EXPECT_EQ(moves[0].frame, 1) << "the first spin starts at once";
    EXPECT_EQ(moves[0].slot, 2);
    // A step waits the delay of the level before it, plus its own frame.
    for (int k = 0; k < RouletteSpin::kLevels; ++k) {
        EXPECT_EQ(moves[size_t(k) + 1].frame - moves[size_t(k)].frame, RouletteSpin::kAcceleration[k] + 1) << "step " << k;
    }
    EXPECT_EQ(moves[9].frame - moves[8].frame, 2) << "top speed: a step every two frames";
}

struct Case {
    int target;
    int profile;
    int lastLevel;  // the level whose delay the last wait takes
    int leftLevel;  // the level whose delay is left over for the next spin
};

class RouletteSpinEnd : public ::testing::TestWithParam<Case> {};

TEST_P(RouletteSpinEnd, FourArrivalsAndTheSlowingSlots) {
    const Case c = GetParam();
    RouletteSpin spin;
    const std::vector<Move> moves = spinOnce(spin, c.target, c.profile);
    ASSERT_FALSE(spin.isSpinning());
    // Reached once, passed twice more, stopped at the fourth arrival.
    EXPECT_EQ(int(moves.size()), distance(1, c.target) + 3 * RouletteSpin::kSlots);
    EXPECT_EQ(moves.back().slot, c.target);
    EXPECT_EQ(spin.getSlot(), c.target);
    EXPECT_EQ(spin.getLaps(), 0);
    const size_t n = moves.size();
    const int* row = RouletteSpin::kDeceleration[c.profile];
    EXPECT_EQ(moves[n - 1].frame - moves[n - 2].frame, row[c.lastLevel] + 1) << "the last wait";
    // The slowing steps before it wait ever longer.
    for (size_t k = n - 6; k < n - 1; ++k) {
        EXPECT_GE(moves[k].frame - moves[k - 1].frame, 2) << k;
        EXPECT_LE(moves[k].frame - moves[k - 1].frame, moves[k + 1].frame - moves[k].frame) << k;
    }
    EXPECT_EQ(spin.getCountdown(), row[c.leftLevel]) << "the last step's wait is left over";
}

// The step from 20 to 1 changes no level. Where it comes before the last
// two steps (targets 3 to 7) one slowing step is lost and the last wait is
// level 2's; for targets 1 and 2 it comes after the step that set the last
// wait, which stays level 1's.
INSTANTIATE_TEST_SUITE_P(Targets, RouletteSpinEnd,
                         ::testing::Values(Case{8, 0, 1, 0}, Case{12, 1, 1, 0}, Case{20, 2, 1, 0}, Case{1, 0, 1, 0},
                                           Case{2, 0, 1, 1}, Case{3, 1, 2, 1}, Case{6, 2, 2, 1}, Case{7, 1, 2, 1}));

TEST(RouletteSpinTest, ATargetUnderTheLightIsReachedAfterAFullLap) {
    RouletteSpin spin;
    spin.start(1, 0);
    int first = 0;
    for (int f = 1; spin.getLaps() == 0 && f < 2000; ++f) {
        if (spin.frame()) ++first;
    }
    EXPECT_EQ(first, RouletteSpin::kSlots);
    EXPECT_EQ(spin.getSlot(), 1);
}

TEST(RouletteSpinTest, TheNextSpinStartsWhereTheLastOneStopped) {
    RouletteSpin spin;
    spinOnce(spin, 7, 0);
    const int left = spin.getCountdown();
    ASSERT_GT(left, 0);
    const int level = spin.getSpeedLevel();
    spin.start(9, 1);
    EXPECT_EQ(spin.getSlot(), 7);
    EXPECT_EQ(spin.getSpeedLevel(), level);
    EXPECT_TRUE(spin.isAccelerating());
    int frames = 0;
    while (!spin.frame()) ++frames;
    EXPECT_EQ(frames, left) << "the countdown of the last step is waited out";
    EXPECT_EQ(spin.getSlot(), 8);
}

TEST(RouletteSpinTest, TheSlowingSlotsWrapRoundTheRing) {
    struct Slot {
        int slot, target;
        bool in;
    };
    const Slot cases[] = {{1, 7, true},  {7, 7, true},   {8, 7, false}, {20, 7, false}, {14, 20, true},
                          {13, 20, false}, {1, 3, true}, {3, 3, true},  {4, 3, false},  {17, 3, true},
                          {16, 3, false}, {20, 1, true}, {15, 1, true}, {14, 1, false}};
    for (const Slot& s : cases) {
        EXPECT_EQ(RouletteSpin::inSlowingSlots(s.slot, s.target), s.in) << s.slot << " to " << s.target;
    }
}

}  // namespace
