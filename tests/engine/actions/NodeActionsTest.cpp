/*
 * Runs the concrete node actions through the action manager and checks what they do to a real
 * node's position, rotation, scale, visibility and opacity. A test attaches an action to a node,
 * advances the manager in fixed frames, and compares the node part way and at the end. The first
 * frame after a start counts as time 0, so reaching time T at step dt takes T / dt + 1 frames.
 * Many tests then run a reverse or a copy to show that relative actions undo their change and
 * absolute ones still reach their goal.
 */
#include <cmath>

#include "engine/actions/SGBezierBy.h"
#include "engine/actions/SGBezierTo.h"
#include "engine/actions/SGBlink.h"
#include "engine/actions/SGCallFuncN.h"
#include "engine/actions/SGFadeIn.h"
#include "engine/actions/SGFadeOut.h"
#include "engine/actions/SGFadeTo.h"
#include "engine/actions/SGHide.h"
#include "engine/actions/SGJumpBy.h"
#include "engine/actions/SGJumpTo.h"
#include "engine/actions/SGMoveBy.h"
#include "engine/actions/SGMoveTo.h"
#include "engine/actions/SGPlace.h"
#include "engine/actions/SGRepeatForever.h"
#include "engine/actions/SGRotateBy.h"
#include "engine/actions/SGScaleTo.h"
#include "engine/actions/SGSequence.h"
#include "engine/actions/SGShow.h"
#include "engine/actions/SGSpawn.h"
#include "tests/engine/actions/NodeTestSupport.h"

using namespace sg2d;
using namespace sg2d::test;

namespace {

// Runs an action on a running node until it is done (at most `limit` frames).
int runToEnd(ManagerTest& t, SGNode* node, SGAction* action, float dt, int limit = 1000) {
    node->runAction(action);
    // The manager lets go of a finished action. This reference keeps it valid throughout the loop.
    action->retain();
    int n = 0;
    // Counts whatever runs on the node, so no other action may be active there. The limit ends the
    // loop for an action that does not finish.
    while (t.manager->numberOfRunningActionsInTarget(node) > 0 && n < limit) {
        t.manager->update(dt);
        ++n;
    }
    action->release();
    // Includes the zero frame. A result equal to the limit can mean that the action was still
    // running.
    return n;
}

// Gives each test a fresh node at the origin that has already entered, so actions put on it
// advance with the manager.
struct NodeActions : ManagerTest {
    void SetUp() override {
        ManagerTest::SetUp();
        node = makeNode();
        node->onEnter();
    }
    // The node leaves and drops its actions before the base fixture is torn down, while the
    // manager is still there to be told.
    void TearDown() override {
        node->onExit();
        node->cleanup();
        node->release();
        ManagerTest::TearDown();
    }
    SGNode* node = nullptr;
};

void expectPoint(const SGPoint& p, float x, float y) {
    // Positions are built up from many small float additions, so they are compared within a
    // thousandth.
    EXPECT_NEAR(p.x, x, 1e-3f);
    EXPECT_NEAR(p.y, y, 1e-3f);
}

}  // namespace

TEST_F(NodeActions, DurationTakesOneStepMoreThanDurationOverDt) {
    SGMoveBy* move = SGMoveBy::create(1.0f, SGPoint(10.0f, 0.0f));
    // Progress runs 0, 0.25, 0.5, 0.75, 1, which makes five frames.
    EXPECT_EQ(runToEnd(*this, node, move, 0.25f), 5);
    expectPoint(node->getPosition(), 10.0f, 0.0f);
}

TEST_F(NodeActions, TwoMovesOnOneNodeAddUp) {
    node->runAction(SGMoveBy::create(1.0f, SGPoint(100.0f, 0.0f)));
    node->runAction(SGMoveBy::create(1.0f, SGPoint(0.0f, 50.0f)));
    // Three frames reach t = 0.5, where each move has added half of its delta: 50 in x from one
    // and 25 in y from the other. If a move wrote absolute positions, the later one would wipe out
    // the earlier.
    frames(0.25f, 3);
    expectPoint(node->getPosition(), 50.0f, 25.0f);
    frames(0.25f, 2);
    expectPoint(node->getPosition(), 100.0f, 50.0f);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 0u);
}

TEST_F(NodeActions, DisplacementMadeByCodeDuringAMoveIsKept) {
    node->runAction(SGMoveBy::create(1.0f, SGPoint(100.0f, 0.0f)));
    // Stops at t = 0.5, with x at 50 and 50 still to go.
    frames(0.25f, 3);
    node->setPosition(SGPoint(node->getPosition().x, 30.0f));  // code moves it up
    frames(0.25f, 2);
    // The y of 30 survives because the move adds its remaining change to the current position
    // instead of returning to its own path.
    expectPoint(node->getPosition(), 100.0f, 30.0f);
}

TEST_F(NodeActions, MoveToEndsAtItsPositionAndItsReverseGoesBack) {
    node->setPosition(SGPoint(10.0f, 10.0f));
    // The delta is known once the action starts on a node: from (10, 10) to (40, -20) it is (30,
    // -30). The later reverse therefore moves by (-30, 30).
    SGMoveTo* to = SGMoveTo::create(0.5f, SGPoint(40.0f, -20.0f));
    // Before a start the delta is (0, 0).
    auto* early = dynamic_cast<SGMoveBy*>(to->reverse());
    ASSERT_NE(early, nullptr);
    runToEnd(*this, node, to, 0.1f);
    expectPoint(node->getPosition(), 40.0f, -20.0f);
    runToEnd(*this, node, to->reverse(), 0.1f);
    expectPoint(node->getPosition(), 10.0f, 10.0f);
    // This reverse was taken before the start and keeps the zero delta it had then, so the node
    // stays where it is.
    runToEnd(*this, node, early, 0.1f);
    expectPoint(node->getPosition(), 10.0f, 10.0f);
}

// The height is added on top of the straight path. Half way, the hop gives its full 50 and the
// path gives 20 / 2 = 10, so y is 60. At the end the hop is back at 0 and the delta remains.
TEST_F(NodeActions, JumpHopsAParabolaAndLandsOnTheDelta) {
    SGJumpBy* jump = SGJumpBy::create(1.0f, SGPoint(100.0f, 20.0f), 50.0f, 1);
    node->runAction(jump);
    frames(0.25f, 3);  // t = 0.5: the top of the hop
    expectPoint(node->getPosition(), 50.0f, 50.0f + 10.0f);
    frames(0.25f, 2);
    expectPoint(node->getPosition(), 100.0f, 20.0f);
    SGJumpBy* back = dynamic_cast<SGJumpBy*>(jump->reverse());
    ASSERT_NE(back, nullptr);
    // The reverse moves by (-100, -20), back to the origin.
    runToEnd(*this, node, back, 0.25f);
    expectPoint(node->getPosition(), 0.0f, 0.0f);
}

TEST_F(NodeActions, JumpToLandsOnItsDestinationWhenCopiedOrRepeated) {
    node->setPosition(SGPoint(10.0f, 0.0f));
    // The first run covers 20 in x, from 10 to 30. That distance must not be reused as the goal of
    // later runs.
    SGJumpTo* jump = SGJumpTo::create(0.5f, SGPoint(30.0f, 0.0f), 5.0f, 2);
    runToEnd(*this, node, jump, 0.125f);
    expectPoint(node->getPosition(), 30.0f, 0.0f);
    // A copy made after the start still aims at the destination.
    node->setPosition(SGPoint(-50.0f, 5.0f));
    // copy() hands over a reference, and autorelease passes it to the pool. Reusing the old
    // distance from -50 would land at -30 instead of 30.
    SGAction* copy = static_cast<SGAction*>(jump->copy());
    copy->autorelease();
    runToEnd(*this, node, copy, 0.125f);
    expectPoint(node->getPosition(), 30.0f, 0.0f);
    // So does a second run of the same action.
    node->setPosition(SGPoint(0.0f, 0.0f));
    // From 0, the old distance of 20 would stop short at 20.
    runToEnd(*this, node, jump, 0.125f);
    expectPoint(node->getPosition(), 30.0f, 0.0f);
}

TEST_F(NodeActions, BezierFollowsTheCurveAndItsReverseReturns) {
    node->setPosition(SGPoint(5.0f, 5.0f));
    // The first point is the end of the curve and the other two are its control points. For
    // SGBezierBy they are relative to the start.
    sgBezierConfig config{SGPoint(100.0f, 0.0f), SGPoint(0.0f, 100.0f), SGPoint(100.0f, 100.0f)};
    SGBezierBy* curve = SGBezierBy::create(1.0f, config);
    node->runAction(curve);
    // The control points add 37.5 to x and 75 to y, and the end point adds 12.5 to x. From (5, 5)
    // that gives (55, 80).
    frames(0.25f, 3);  // t = 0.5
    // 0.375 * b + 0.375 * c + 0.125 * d
    expectPoint(node->getPosition(), 5.0f + 0.375f * 100.0f + 0.125f * 100.0f, 5.0f + 0.75f * 100.0f);
    frames(0.25f, 2);
    expectPoint(node->getPosition(), 105.0f, 5.0f);
    runToEnd(*this, node, curve->reverse(), 0.25f);
    expectPoint(node->getPosition(), 5.0f, 5.0f);
}

TEST_F(NodeActions, BezierToEndsAtAbsolutePointFromAnyStart) {
    sgBezierConfig config{SGPoint(60.0f, 60.0f), SGPoint(10.0f, 50.0f), SGPoint(50.0f, 10.0f)};
    // Here the points are absolute, so the offsets depend on where the node stands at the start:
    // (80, 53) to the end point from (-20, 7).
    SGBezierTo* to = SGBezierTo::create(0.5f, config);
    node->setPosition(SGPoint(-20.0f, 7.0f));
    runToEnd(*this, node, to, 0.1f);
    expectPoint(node->getPosition(), 60.0f, 60.0f);
    node->setPosition(SGPoint(200.0f, 0.0f));
    // A copy that kept the first run's offsets would end at (280, 53) from here instead of (60,
    // 60).
    SGAction* copy = static_cast<SGAction*>(to->copy());
    copy->autorelease();
    runToEnd(*this, node, copy, 0.1f);
    expectPoint(node->getPosition(), 60.0f, 60.0f);
}

TEST_F(NodeActions, RotateByTurnsBothAxesAndReverses) {
    // Sets both axes, so 90 and 45 degrees lead to 100 and 55, and the reverse brings both back to
    // 10.
    node->setRotation(10.0f);
    SGRotateBy* rot = SGRotateBy::create(1.0f, 90.0f, 45.0f);
    runToEnd(*this, node, rot, 0.5f);
    EXPECT_FLOAT_EQ(node->getRotationX(), 100.0f);
    EXPECT_FLOAT_EQ(node->getRotationY(), 55.0f);
    runToEnd(*this, node, rot->reverse(), 0.5f);
    EXPECT_FLOAT_EQ(node->getRotationX(), 10.0f);
    EXPECT_FLOAT_EQ(node->getRotationY(), 10.0f);
}

TEST_F(NodeActions, ScaleToReachesItsScalesAndHasNoReverse) {
    node->setScale(2.0f);
    SGScaleTo* scale = SGScaleTo::create(1.0f, 0.5f, 3.0f);
    node->runAction(scale);
    // Two frames reach t = 0.5: x is half way from 2 to 0.5, y half way from 2 to 3.
    frames(0.5f, 2);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.25f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 2.5f);
    frames(0.5f, 1);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3.0f);
    // The target value alone does not say where to go back to, so these return null. A sequence
    // that contains one has no reverse either.
    EXPECT_EQ(scale->reverse(), nullptr);
    EXPECT_EQ(SGFadeTo::create(1.0f, 10)->reverse(), nullptr);
}

TEST_F(NodeActions, BlinkTogglesEveryTenthAndRestoresVisibility) {
    // Five blinks in one second make slices of 0.2, hidden in the first half and visible in the
    // second.
    SGBlink* blink = SGBlink::create(1.0f, 5);
    node->runAction(blink);
    std::vector<bool> seen;
    manager->update(0.0625f);  // first tick: t = 0
    seen.push_back(node->isVisible());
    for (int i = 0; i < 7; ++i) {
        manager->update(0.0625f);
        seen.push_back(node->isVisible());
    }
    // t = 0 .. 0.4375 by 1/16 (kept off the slice edges): visible while
    // fmod(t, 0.2) > 0.1, so the state flips about every 0.1 s.
    EXPECT_EQ(seen, (std::vector<bool>{false, false, true, true, false, true, true, false}));
    // The action needs 17 frames in total and 8 have run, so 20 more are enough to finish it.
    frames(0.0625f, 20);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 0u);
    EXPECT_TRUE(node->isVisible());  // the starting visibility, put back by stop

    // Starts hidden, so an action that simply showed the node at its end would fail here.
    node->setVisible(false);
    runToEnd(*this, node, SGBlink::create(0.2f, 1), 0.05f);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(NodeActions, FadesTouchOnlyNodesWithOpacity) {
    auto* tinted = makeNode<OpacityNode>();
    tinted->onEnter();
    tinted->opacity = 0;
    SGFadeIn* in = SGFadeIn::create(1.0f);
    tinted->runAction(in);
    frames(0.25f, 3);
    // The fraction of 127.5 is cut off, not rounded up.
    EXPECT_EQ(tinted->opacity, 127);  // integer part of 0.5 * 255
    frames(0.25f, 2);
    EXPECT_EQ(tinted->opacity, 255);
    runToEnd(*this, tinted, in->reverse(), 0.25f);
    EXPECT_EQ(tinted->opacity, 0);
    // SGFadeTo starts from the opacity it finds, so this sets its starting point to 200.
    tinted->opacity = 200;
    runToEnd(*this, tinted, SGFadeTo::create(1.0f, 100), 0.5f);
    EXPECT_EQ(tinted->opacity, 100);
    tinted->onExit();
    tinted->release();

    // A plain node is left alone and the fade still finishes.
    EXPECT_EQ(runToEnd(*this, node, SGFadeOut::create(0.5f), 0.25f), 3);
    EXPECT_EQ(runToEnd(*this, node, SGFadeTo::create(0.5f, 10), 0.25f), 3);
}

TEST_F(NodeActions, ShowHidePlaceAndTheirReverses) {
    runToEnd(*this, node, SGHide::create(), 0.1f);
    EXPECT_FALSE(node->isVisible());
    SGShow* show = SGShow::create();
    runToEnd(*this, node, show, 0.1f);
    EXPECT_TRUE(node->isVisible());
    EXPECT_NE(dynamic_cast<SGHide*>(show->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<SGShow*>(SGHide::create()->reverse()), nullptr);
    SGPlace* place = SGPlace::create(SGPoint(3.0f, 4.0f));
    // An instant action has no zero frame: it acts and finishes in the first one.
    EXPECT_EQ(runToEnd(*this, node, place, 0.1f), 1);
    expectPoint(node->getPosition(), 3.0f, 4.0f);
    // Moves the node away so that the reversed place has a visible effect. It puts the node at (3,
    // 4) again and does not restore an earlier position.
    node->setPosition(SGPointZero);
    SGAction* again = dynamic_cast<SGPlace*>(place->reverse());
    ASSERT_NE(again, nullptr);
    runToEnd(*this, node, again, 0.1f);
    expectPoint(node->getPosition(), 3.0f, 4.0f);
}

namespace {
// Records the position at the moment of the call, so a test can tell whether the move's last
// update came before the callback.
struct Landing : SGObject {
    void onLanded(SGNode* n) {
        ++calls;
        node = n;
        where = n->getPosition();
    }
    int calls = 0;
    SGNode* node = nullptr;
    SGPoint where;
};
}  // namespace

TEST_F(NodeActions, SequenceOfMoveAndCallFuncNCallsOnceWithTheMovedNode) {
    auto* landing = new Landing();
    node->runAction(SGSequence::create(SGMoveTo::create(0.5f, SGPoint(20.0f, 0.0f)),
                                       SGCallFuncN::create(landing, callfuncN_selector(Landing::onLanded)),
                                       nullptr));
    // Two frames reach 0.25 s, half of the move.
    frames(0.25f, 2);
    EXPECT_EQ(landing->calls, 0);
    manager->update(0.25f);  // the move completes in this frame
    EXPECT_EQ(landing->calls, 1);
    EXPECT_EQ(landing->node, node);
    // The callback ran in the move's last frame and already saw the final position.
    expectPoint(landing->where, 20.0f, 0.0f);
    frames(0.25f, 3);
    EXPECT_EQ(landing->calls, 1);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 0u);
    landing->release();
}

TEST_F(NodeActions, RepeatForeverOfASequenceKeepsGoingUntilStopped) {
    SGMoveBy* there = SGMoveBy::create(0.5f, SGPoint(10.0f, 0.0f));
    // One round lasts 1 s, 0.5 s out and 0.5 s back, and the sequence ends at the null pointer.
    SGRepeatForever* loop =
        SGRepeatForever::create(SGSequence::create(there, there->reverse(), nullptr));
    node->runAction(loop);
    // One zero frame, then eight frames of 0.125 s per round. The step is exact in binary, so the
    // rounds end exactly on a frame.
    frames(0.125f, 1 + 8 * 5);  // five round trips
    expectPoint(node->getPosition(), 0.0f, 0.0f);
    // Half a round further, the node is at the far end. Drift from the restarts would show up in
    // both position checks.
    frames(0.125f, 4);
    expectPoint(node->getPosition(), 10.0f, 0.0f);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 1u);
    // The repeat does not finish by itself, so it stays with the manager until it is stopped.
    node->stopAction(loop);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 0u);
}

TEST_F(NodeActions, SpawnMovesAndFadesTogether) {
    auto* tinted = makeNode<OpacityNode>();
    tinted->onEnter();
    tinted->opacity = 255;
    // The spawn lasts 1 s, as long as the move. The fade ends at 0.5 s and must hold its result
    // without cutting the move short.
    SGSpawn* both = SGSpawn::create(SGMoveBy::create(1.0f, SGPoint(0.0f, 40.0f)), SGFadeOut::create(0.5f), nullptr);
    tinted->runAction(both);
    frames(0.25f, 3);  // 0.5 s: the fade is done, the move half way
    EXPECT_EQ(tinted->opacity, 0);
    expectPoint(tinted->getPosition(), 0.0f, 20.0f);
    frames(0.25f, 2);
    expectPoint(tinted->getPosition(), 0.0f, 40.0f);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(tinted), 0u);
    // This node is made by the test itself, so the fixture's TearDown does not take it out or
    // release it.
    tinted->onExit();
    tinted->release();
}
