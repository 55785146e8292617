// The path walker: planning over a small grid, smoothing, the re-plan
// guards and the range rule.
#include <gtest/gtest.h>

#include <vector>

#include "engine/nodes/SGNode.h"
#include "game/world/A_Star.h"
#include "game/world/ActPack.h"
#include "game/world/FollowTarget.h"
#include "game/world/Unit.h"
#include "tests/game/world/WorldTestFixtures.h"

using quorvel::A_Star;
using quorvel::ActPack;
using quorvel::FollowTarget;

namespace {

// terrain[x][y]; walls are listed as cells.
std::vector<std::vector<int32_t>> grid(int w, int h, const std::vector<std::pair<int, int>>& walls) {
    // The outer vector holds the columns, so x comes first in an index; 0 is open ground.
    std::vector<std::vector<int32_t>> t(w, std::vector<int32_t>(h, 0));
    for (const auto& c : walls) t[c.first][c.second] = worldtest::kWall;
    return t;
}

// Owns the target the walkers follow. Each FollowTarget is a local of its test and so is gone
// before TearDown() releases the target.
class Walker : public ::testing::Test {
protected:
    void SetUp() override {
        target = new sg2d::SGNode();
    }
    void TearDown() override {
        target->release();
    }
    // The middle of a 32 pixel cell: at(1, 0) is (48, 16).
    sg2d::SGPoint at(int cellX, int cellY) const {
        return sg2d::SGPoint(float(cellX * 32 + 16), float(cellY * 32 + 16));
    }
    sg2d::SGNode* target = nullptr;
};

TEST_F(Walker, OneCellPathGivesAMoveAndAStop) {
    A_Star finder(5, 5, grid(5, 5, {}));
    target->setPosition(at(1, 0));
    FollowTarget walk(target, 32);
    walk.setPathFinder(&finder);
    ASSERT_TRUE(walk.planIfIdle(at(0, 0)));
    const auto& steps = walk.getSteps();
    // Kind 1 is a move and kind 2 the stop that closes the queue, so a path of one cell still
    // makes two steps.
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0]->kind, 1u);
    EXPECT_EQ(steps[1]->kind, 2u);
    // the walk ends on the target itself
    EXPECT_FLOAT_EQ(steps[1]->point.x, 48);
    EXPECT_FLOAT_EQ(steps[1]->point.y, 16);
}

TEST_F(Walker, NoReplanWhileStepsRemainOrWithinTwoSeconds) {
    A_Star finder(5, 5, grid(5, 5, {}));
    target->setPosition(at(3, 0));
    FollowTarget walk(target, 32);
    walk.setPathFinder(&finder);
    ASSERT_TRUE(walk.planIfIdle(at(0, 0)));
    // A successful plan starts the timer; it and the remaining steps each block the next plan.
    EXPECT_FLOAT_EQ(walk.getReplanTimer(), 2.0f);
    EXPECT_FALSE(walk.planIfIdle(at(0, 0)));  // steps remain
    while (ActPack* step = walk.popStep()) delete step;
    // The queue has been emptied by popStep(), whose steps the caller deletes, so the timer alone
    // refuses here.
    EXPECT_FALSE(walk.planIfIdle(at(0, 0)));  // timer still running
    // Leaves 2.0 - 1.5 = 0.5 seconds, still too early. The next 0.5 brings it to zero, and
    // planning is allowed again.
    walk.countDown(1.5f);
    EXPECT_FALSE(walk.planIfIdle(at(0, 0)));
    walk.countDown(0.5f);
    EXPECT_TRUE(walk.planIfIdle(at(0, 0)));
    // Empties the queue and runs the timer out, so that the refusal below can only come from start
    // and target being the same.
    walk.clear();
    walk.countDown(2.0f);
    // standing on the target: nothing to plan
    EXPECT_FALSE(walk.planIfIdle(at(3, 0)));
}

TEST_F(Walker, OpenGroundIsOneStraightWalk) {
    A_Star finder(20, 20, grid(20, 20, {}));
    target->setPosition(at(15, 9));
    FollowTarget walk(target, 32);
    walk.setPathFinder(&finder);
    walk.plan(at(1, 2));
    // The target is 14 columns away and a path by cells would need at least that many steps.
    // Smoothing has to merge them into three or fewer, with the stop included.
    EXPECT_LE(walk.getSteps().size(), 3u);
    EXPECT_EQ(walk.getSteps().back()->kind, 2u);
}

TEST_F(Walker, StepsAroundAWallAreEachWalkable) {
    // a wall in column 4 from row 0 to row 7: the way goes round its end
    std::vector<std::pair<int, int>> walls;
    // Rows 8 and 9 of the ten stay open, so a way round exists.
    for (int y = 0; y < 8; ++y) walls.push_back({4, y});
    A_Star finder(10, 10, grid(10, 10, walls));
    target->setPosition(at(8, 1));
    FollowTarget walk(target, 32);
    walk.setPathFinder(&finder);
    const sg2d::SGPoint from = at(1, 1);
    walk.plan(from);
    const auto& steps = walk.getSteps();
    // The wall cuts the direct line along row 1, so at least two moves are needed before the stop.
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps.back()->kind, 2u);
    // Ends one short of the last step, which is the stop, so steps[i + 1] is valid throughout.
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        EXPECT_EQ(steps[i]->kind, 1u);
        EXPECT_TRUE(finder.isLineWalkable(steps[i]->point.x, steps[i]->point.y, steps[i + 1]->point.x,
                                          steps[i + 1]->point.y))
            << "segment " << i;
    }
    // the first move heads from the start towards the second point
    EXPECT_TRUE(finder.isLineWalkable(from.x, from.y, steps[0]->point.x, steps[0]->point.y));
}

TEST_F(Walker, WaypointDirectionsAndAngles) {
    FollowTarget walk(target, 32);
    walk.addWaypoint(sg2d::SGPoint(100, 100));
    walk.addWaypoint(sg2d::SGPoint(200, 100));  // right
    walk.addWaypoint(sg2d::SGPoint(200, 50));   // dy < 0
    const auto& steps = walk.getSteps();
    // Three waypoints give three moves and a stop. Step 1 holds the heading from the first
    // waypoint to the second, step 2 the one from the second to the third.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[1]->kind, 1u);
    EXPECT_EQ(steps[1]->direction, 3);
    EXPECT_EQ(steps[1]->angle, 0);
    EXPECT_EQ(steps[2]->direction, quorvel::Unit::directionBetween(200, 100, 200, 50));
    EXPECT_EQ(steps[2]->angle, 90);
    EXPECT_EQ(steps[3]->kind, 2u);
    // The stop keeps the heading of the last move, so the walker does not turn on arrival.
    EXPECT_EQ(steps[3]->direction, steps[2]->direction);
}

TEST_F(Walker, UnreachableGoalLeavesTheQueueEmpty) {
    A_Star finder(5, 5, grid(5, 5, {}));
    // Pixel 1280 is cell 40, far beyond the 5 by 5 grid. The plan then queues nothing, not even a
    // stop.
    target->setPosition(sg2d::SGPoint(32 * 40, 32 * 40));  // outside the grid
    FollowTarget walk(target, 32);
    walk.setPathFinder(&finder);
    walk.plan(at(0, 0));
    EXPECT_TRUE(walk.getSteps().empty());
}

TEST_F(Walker, RangeFromTheActionOrTheDefault) {
    // The second argument is the range used while no action is set; setAction() replaces it, with
    // 96 for action 3 and 1600 for -1.
    FollowTarget walk(target, 10);
    EXPECT_FLOAT_EQ(walk.getRange(), 10);
    walk.setAction(3);
    EXPECT_FLOAT_EQ(walk.getRange(), 96);
    walk.setAction(-1);
    EXPECT_FLOAT_EQ(walk.getRange(), 1600);

    quorvel::Unit* walker = new quorvel::Unit();
    target->setPosition(sg2d::SGPoint(100, 0));
    walker->setPosition(sg2d::SGPoint(0, 0));
    walk.setAction(3);
    // The distance of 100 exceeds 96; ten pixels closer, 90 is within it.
    EXPECT_FALSE(walk.isInRange(walker));
    walker->setPosition(sg2d::SGPoint(10, 0));
    EXPECT_TRUE(walk.isInRange(walker));
    // Without a target there is nothing to approach, so the walker counts as in range.
    FollowTarget noTarget(nullptr, 1);
    EXPECT_TRUE(noTarget.isInRange(walker));
    walker->release();
}

}  // namespace
