/*
 * Steps sprites through animations of known lengths and checks where they land at the ends, past
 * the ends and with nothing to play. The first tests call the stepping methods directly; the world
 * sprite tests take the start from a unit and let a scheduler advance the steps. Indices and steps
 * are wrapped into range, so most expectations can be worked out as a remainder. Definitions point
 * at the fixture's tile group and sprites at their definition, so a test keeps the definition
 * alive longer than its sprite.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/base/SGScheduler.h"
#include "engine/quorvelsoft/cell/WorldObjects.h"
#include "engine/quorvelsoft/cellsprite/CCellSprite.h"
#include "engine/quorvelsoft/cellsprite/CCellWorldSprite.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/graphics/TilesGroup.h"
#include "tests/engine/quorvelsoft/cellsprite/CellSpriteTestSupport.h"

using cellspritetest::makeStepsSet;

namespace {

using cellspritetest::NodePtr;

class CellSpriteTest : public ::testing::Test {
protected:
    CellSpriteTest() { tiles.setTile(0, 0, 0, 4, 4); }
    // Animations of 4, 3 and 0 steps.
    std::unique_ptr<qv::CSpriteMeta> meta(const std::vector<int>& steps = {4, 3, 0}) {
        return std::make_unique<qv::CSpriteMeta>(makeStepsSet(steps), &tiles);
    }
    // Takes a bare pointer, so tests declare the definition before the sprite; locals are
    // destroyed in reverse order and the sprite goes first.
    NodePtr<qv::CCellSprite> sprite(qv::CSpriteMeta* m) { return NodePtr<qv::CCellSprite>(new qv::CCellSprite(m)); }
    qv::TilesGroup tiles{"images", 1};
};

TEST(CellSpriteWrap, WrapsIntoRange) {
    struct Case {
        int v, n, expected;
    };
    // The result is never negative: -11 leaves a remainder of -1 in C++, and adding 5 gives 4.
    // INT32_MIN leaves -2 with 7 and becomes 5. A count of 0 or less gives 0, with no division.
    for (Case c : {Case{-1, 5, 4}, Case{7, 5, 2}, Case{5, 5, 0}, Case{0, 5, 0}, Case{-10, 5, 0}, Case{-11, 5, 4},
                   Case{3, 0, 0}, Case{-3, -2, 0}, Case{INT32_MIN, 7, 5}, Case{INT32_MAX, 7, 1}})
        EXPECT_EQ(qv::CCellSprite::wrap(c.v, c.n), c.expected) << c.v << " mod " << c.n;
}

TEST_F(CellSpriteTest, StartsAtAnimationZeroStepZeroWithTheNormalBlend) {
    auto m = meta();
    auto s = sprite(m.get());
    EXPECT_EQ(s->getCurrentAnimate(), 0);
    EXPECT_EQ(s->getCurrentFrame(), 0);
    EXPECT_EQ(s->getSpriteMeta(), m.get());
    EXPECT_EQ(s->blendSrc, 0x0302u);  // GL_SRC_ALPHA
    EXPECT_EQ(s->blendDst, 0x0303u);  // GL_ONE_MINUS_SRC_ALPHA
    EXPECT_FLOAT_EQ(s->scale, 1);
    EXPECT_FLOAT_EQ(s->alpha, 1);
}

TEST_F(CellSpriteTest, ForwardStepsStopWrapOrRestartAtTheEnd) {
    auto m = meta();
    auto s = sprite(m.get());
    s->setAnimateFrame(0, 2);
    EXPECT_FALSE(s->isEndFrame());
    // False although this call arrives at the last step, 3; true comes only from a call that finds
    // no step left to take.
    EXPECT_FALSE(s->nextFrame());
    EXPECT_EQ(s->getCurrentFrame(), 3);
    EXPECT_TRUE(s->isEndFrame());
    EXPECT_TRUE(s->nextFrame()) << "the end is reported";
    EXPECT_EQ(s->getCurrentFrame(), 3) << "and the last step kept";
    s->nextCycFrame();
    EXPECT_EQ(s->getCurrentFrame(), 0);
    s->setAnimateFrame(0, 3);
    // From step 3 there is no next step, so the restart step 2 is used. The following call, from
    // 2, moves on to 3 as usual.
    s->nextCycFrame(2);
    EXPECT_EQ(s->getCurrentFrame(), 2);
    s->nextCycFrame(2);
    EXPECT_EQ(s->getCurrentFrame(), 3) << "restart only applies past the end";
    // Past the end again with restart step 6: in an animation of four steps, 6 - 4 = 2.
    s->nextCycFrame(6);
    EXPECT_EQ(s->getCurrentFrame(), 2) << "the restart step is wrapped too";
}

TEST_F(CellSpriteTest, BackwardStepsStopWrapOrRestartAtTheStart) {
    auto m = meta();
    auto s = sprite(m.get());
    // Mirrors nextFrame(): at step 0 there is nothing before it, so the call returns true and the
    // step stays.
    EXPECT_TRUE(s->prevFrame());
    EXPECT_EQ(s->getCurrentFrame(), 0);
    s->prevCycFrame();
    EXPECT_EQ(s->getCurrentFrame(), 3);
    EXPECT_FALSE(s->prevFrame());
    EXPECT_EQ(s->getCurrentFrame(), 2);
    s->setAnimateFrame(0, 0);
    s->prevCycFrame(1);
    EXPECT_EQ(s->getCurrentFrame(), 1);
    s->prevCycFrame(1);
    EXPECT_EQ(s->getCurrentFrame(), 0);
    // The restart step may be negative: -1 wrapped into four steps is 3.
    s->prevCycFrame(-1);
    EXPECT_EQ(s->getCurrentFrame(), 3);
}

TEST_F(CellSpriteTest, SelectingAnimationsWrapsIndexAndStep) {
    auto m = meta();
    auto s = sprite(m.get());
    s->setAnimateFrame(0, 3);
    // With three animations, -1 selects index 2. The current step is kept and wrapped into the new
    // animation, which has no steps, so it becomes 0.
    s->setAnimate(-1);
    EXPECT_EQ(s->getCurrentAnimate(), 2);
    EXPECT_EQ(s->getCurrentFrame(), 0) << "no steps in animation 2";
    s->setAnimateFrame(0, 3);
    s->setAnimate(1);
    EXPECT_EQ(s->getCurrentFrame(), 0) << "3 wrapped into 3 steps";
    s->setAnimateFrame(1, 2);
    s->setAnimate(3);
    EXPECT_EQ(s->getCurrentAnimate(), 0);
    EXPECT_EQ(s->getCurrentFrame(), 2);
    // Index 4 wraps to 1 first, then the step is wrapped by that animation's count: -1 of three
    // steps is 2.
    s->setAnimateFrame(4, -1);
    EXPECT_EQ(s->getCurrentAnimate(), 1);
    EXPECT_EQ(s->getCurrentFrame(), 2);
    s->setAnimate(std::string("a0"));
    EXPECT_EQ(s->getCurrentAnimate(), 0);
    EXPECT_EQ(s->getCurrentFrame(), 2);
    // An unknown name leaves both the animation and the step as they were.
    s->setAnimate(std::string("nope"));
    EXPECT_EQ(s->getCurrentAnimate(), 0);
    EXPECT_EQ(s->getCurrentFrame(), 2);
}

TEST_F(CellSpriteTest, ControllerInterfaceReachesTheNode) {
    auto m = meta();
    auto s = sprite(m.get());
    qv::ICellSpriteController* c = s.get();
    c->setAnimateFrame(0, 3);
    EXPECT_TRUE(c->isEndFrame());
    c->nextCycFrame();
    EXPECT_EQ(c->getCurrentFrame(), 0);
    c->setAnimate(std::string("a1"));
    EXPECT_EQ(s->getCurrentAnimate(), 1);
}

// No division by a step count of 0: without animations, without steps or
// without a definition at all, every operation keeps step 0.
TEST_F(CellSpriteTest, EmptyAnimationsKeepStepZero) {
    auto none = meta({});
    auto zero = meta({0});
    // The cast gives all three entries the same type; a bare nullptr would keep the compiler from
    // deducing the list.
    for (qv::CSpriteMeta* m : {none.get(), zero.get(), static_cast<qv::CSpriteMeta*>(nullptr)}) {
        auto s = sprite(m);
        s->setAnimate(5);
        s->setAnimate(std::string("a0"));
        // Both arguments are out of range, yet there is no count to wrap them into, so both end at
        // 0.
        s->setAnimateFrame(-3, 8);
        EXPECT_EQ(s->getCurrentAnimate(), 0);
        EXPECT_EQ(s->getCurrentFrame(), 0);
        EXPECT_TRUE(s->isEndFrame());
        EXPECT_TRUE(s->nextFrame());
        s->nextCycFrame();
        s->nextCycFrame(3);
        EXPECT_TRUE(s->prevFrame());
        s->prevCycFrame();
        s->prevCycFrame(2);
        EXPECT_EQ(s->getCurrentFrame(), 0);
    }
}

class CellWorldSpriteTest : public CellSpriteTest {};

TEST_F(CellWorldSpriteTest, StandsAtItsUnitOnItsAnimationAndStep) {
    auto m = meta();
    qv::WorldObjectSprite unit;
    unit.index = 3;
    unit.sprName = "guard";
    unit.animateId = 4;  // wraps to 1
    // The step has to be wrapped after the animation is chosen: 5 gives 2 in animation 1 with
    // three steps, but would give 1 in animation 0 with four.
    unit.frameId = 5;    // wraps to 2 of 3 steps
    unit.x = 120;
    unit.y = -40;
    NodePtr<qv::CCellWorldSprite> s(new qv::CCellWorldSprite(m.get(), unit));
    EXPECT_FLOAT_EQ(s->getPositionX(), 120);
    EXPECT_FLOAT_EQ(s->getPositionY(), -40);
    EXPECT_EQ(s->getCurrentAnimate(), 1);
    EXPECT_EQ(s->getCurrentFrame(), 2);
    EXPECT_EQ(s->unit.sprName, "guard");
    EXPECT_EQ(s->blendSrc, 0x0302u);
}

TEST_F(CellWorldSpriteTest, LoopsAtTenStepsPerSecondWhileRunning) {
    auto m = meta();
    qv::WorldObjectSprite unit;
    NodePtr<qv::CCellWorldSprite> s(new qv::CCellWorldSprite(m.get(), unit));
    sg2d::SGScheduler* sched = s->getScheduler();
    // Time that passes before onEnter() must neither move the step nor leave a reference to the
    // sprite in the scheduler.
    sched->update(0.1f);
    EXPECT_EQ(s->getCurrentFrame(), 0) << "nothing steps before the node runs";
    EXPECT_EQ(s->retainCount(), 1u) << "a node that never runs can be freed";
    s->onEnter();
    sched->update(0.05f);  // starts the timer
    // Twenty updates of 0.05 seconds make one second, or ten steps; from step 0 around four steps
    // that ends at 10 % 4 = 2.
    for (int i = 0; i < 20; ++i) sched->update(0.05f);
    EXPECT_EQ(s->getCurrentFrame(), 10 % 4) << "one second: ten steps around four";
    sched->update(0.05f);
    EXPECT_EQ(s->getCurrentFrame(), 2) << "half a step interval";
    // The second half of the 0.1 second interval completes it, so the step moves from 2 to 3.
    sched->update(0.05f);
    EXPECT_EQ(s->getCurrentFrame(), 3);
    s->onExit();
    // Another full second of updates, ten steps' worth, which must not move the sprite after
    // onExit().
    for (int i = 0; i < 10; ++i) sched->update(0.1f);
    EXPECT_EQ(s->getCurrentFrame(), 3) << "stops when it leaves the scene";
    EXPECT_EQ(s->retainCount(), 1u) << "the scheduler holds no reference after the exit";
}

}  // namespace
