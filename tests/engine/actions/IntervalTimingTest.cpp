/*
 * Pins down how interval actions turn time steps into progress, using recording actions stepped by
 * hand. The first step after a start reports 0 whatever its time step, later steps add up, and
 * progress is clamped to 1 on the step that reaches the duration. The tests for the repeating and
 * time-reversing wrappers build on this rule. They read the inner action's last progress and its
 * journal to see how the wrapper drives it.
 */
#include <cfloat>

#include "engine/actions/ExtraAction.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGRepeatForever.h"
#include "engine/actions/SGReverseTime.h"
#include "tests/engine/actions/ActionTestSupport.h"

using namespace sg2d;
using namespace sg2d::test;

namespace {

// One run with a constant time step. The length of expected is also the number of steps the action
// must take.
struct TimingCase {
    float duration;
    float dt;
    std::vector<float> expected;  // progress reported by each step until done
};

// Adds test parameters to the common fixture, so the pool is still drained after each case.
class IntervalTiming : public ActionTest, public ::testing::WithParamInterface<TimingCase> {};

}  // namespace

TEST_P(IntervalTiming, FirstStepIsZeroAndDoneOnTheStepThatReachesTheDuration) {
    const TimingCase& c = GetParam();
    Journal journal;
    auto* a = RecordingInterval::create(&journal, "a", c.duration);
    a->startWithTarget(nullptr);
    for (size_t i = 0; i < c.expected.size(); ++i) {
        // Checked before each step, so finishing early fails just as finishing late does. The
        // assertion ends the case at the first wrong step.
        ASSERT_FALSE(a->isDone()) << "step " << i;
        a->step(c.dt);
        // The tolerance absorbs float rounding from adding up steps such as 0.4.
        EXPECT_NEAR(a->last, c.expected[i], 1e-5) << "step " << i;
    }
    EXPECT_TRUE(a->isDone());
}

// The number of values is duration / dt rounded up, plus one for the zero step: 1 / 0.25 gives 4 +
// 1 = 5, and 1 / 0.4 gives 3 + 1 = 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntervalTiming,
    ::testing::Values(
        TimingCase{1.0f, 0.25f, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        // The first step ignores its (large) time step.
        TimingCase{1.0f, 5.0f, {0.0f, 1.0f}},
        // Overshoot is clamped to 1.
        TimingCase{1.0f, 0.4f, {0.0f, 0.4f, 0.8f, 1.0f}},
        // A zero duration becomes FLT_EPSILON: done on the second step.
        TimingCase{0.0f, 1.0f / 30.0f, {0.0f, 1.0f}}));

TEST_F(ActionTest, ZeroDelayHasEpsilonDurationAndFinishesOnItsSecondStep) {
    SGDelayTime* delay = SGDelayTime::create(0.0f);
    EXPECT_FLOAT_EQ(delay->getDuration(), FLT_EPSILON);
    delay->startWithTarget(nullptr);
    // Elapsed time is 0 after this step, still below the tiny duration. The next step adds 0.016
    // and passes it.
    delay->step(0.016f);
    EXPECT_FALSE(delay->isDone());
    delay->step(0.016f);
    EXPECT_TRUE(delay->isDone());
}

TEST_F(ActionTest, RestartResetsElapsedAndFirstTick) {
    Journal journal;
    auto* a = RecordingInterval::create(&journal, "a", 1.0f);
    a->startWithTarget(nullptr);
    // Elapsed time goes 0, 0.5, 1.0, 1.5, so the action is finished and past its end before the
    // restart.
    stepN(a, 0.5f, 4);
    EXPECT_TRUE(a->isDone());
    a->startWithTarget(nullptr);
    EXPECT_FALSE(a->isDone());
    // The 0.9 is dropped because a restart makes this a first step again.
    a->step(0.9f);
    EXPECT_FLOAT_EQ(a->last, 0.0f);
    EXPECT_FLOAT_EQ(a->getElapsed(), 0.0f);
}

TEST_F(ActionTest, StopClearsTargetButKeepsOriginalTarget) {
    SGAction* action = new SGAction();
    auto* fakeNode = reinterpret_cast<SGNode*>(action);  // only compared, never used
    action->startWithTarget(fakeNode);
    EXPECT_EQ(action->getTarget(), fakeNode);
    EXPECT_EQ(action->getOriginalTarget(), fakeNode);
    action->stop();
    EXPECT_EQ(action->getTarget(), nullptr);
    EXPECT_EQ(action->getOriginalTarget(), fakeNode);
    // A plain SGAction has no duration to wait for and reports done without having been stepped.
    EXPECT_TRUE(action->isDone());
    action->release();
}

TEST_F(ActionTest, RepeatForeverCarriesOvershootIntoTheNextRound) {
    Journal journal;
    auto* inner = RecordingInterval::create(&journal, "a", 1.0f);
    SGRepeatForever* repeat = SGRepeatForever::create(inner);
    ASSERT_NE(repeat, nullptr);
    // An endless action has no finite length and reports 0, so its duration cannot be used to tell
    // when it ends.
    EXPECT_FLOAT_EQ(repeat->getDuration(), 0.0f);
    repeat->startWithTarget(nullptr);
    repeat->step(0.4f);  // first tick: 0
    repeat->step(0.4f);  // 0.4
    repeat->step(0.4f);  // 0.8
    repeat->step(0.4f);  // 1.2: finishes, restarts at 0.2
    EXPECT_FALSE(repeat->isDone());
    // A first step after a restart counts as 0, so reaching 0.2 within the same call takes a zero
    // step and then one with the 0.2 s left over. Without the carry, each round would lose its
    // overshoot.
    EXPECT_NEAR(inner->last, 0.2f, 1e-5);
    EXPECT_NEAR(inner->getElapsed(), 0.2f, 1e-5);
    EXPECT_EQ(journal.count("a:start"), 2);
    // The step to 1.2 s is clamped, so the round that ends reports exactly 1.
    EXPECT_EQ(journal.count("a:1.000"), 1);
}

TEST_F(ActionTest, RepeatForeverCountsOneRoundPerDurationOverManyFrames) {
    Journal journal;
    auto* inner = RecordingInterval::create(&journal, "a", 0.5f);
    SGRepeatForever* repeat = SGRepeatForever::create(inner);
    repeat->startWithTarget(nullptr);
    repeat->step(0.125f);  // first tick
    // 10 s at 0.125 s per frame (exact in binary): 20 rounds end, the 21st
    // starts.
    stepN(repeat, 0.125f, 80);
    // One start comes from startWithTarget and 20 from the restarts. Time lost between rounds
    // would lower the count.
    EXPECT_EQ(journal.count("a:start"), 21);
    EXPECT_FALSE(repeat->isDone());
}

TEST_F(ActionTest, RepeatForeverAndReverseTimeRefuseNullInner) {
    // The factories return null rather than an action with nothing to drive, so callers can test
    // the result.
    EXPECT_EQ(SGRepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(SGReverseTime::create(nullptr), nullptr);
}

TEST_F(ActionTest, ReverseTimeDrivesTheOtherBackwards) {
    Journal journal;
    auto* other = RecordingInterval::create(&journal, "a", 2.0f);
    SGReverseTime* rev = SGReverseTime::create(other);
    EXPECT_FLOAT_EQ(rev->getDuration(), 2.0f);
    rev->startWithTarget(nullptr);
    // The inner action starts together with the wrapper, unlike the halves of a sequence, which
    // wait for a step.
    EXPECT_EQ(journal.count("a:start"), 1);
    rev->step(0.5f);
    // The inner action receives 1 - t. The zero step gives 1, and 0.5 of 2 s gives 1 - 0.25 =
    // 0.75.
    EXPECT_FLOAT_EQ(other->last, 1.0f);
    rev->step(0.5f);
    EXPECT_FLOAT_EQ(other->last, 0.75f);
    stepN(rev, 0.5f, 3);
    EXPECT_TRUE(rev->isDone());
    EXPECT_FLOAT_EQ(other->last, 0.0f);
    // The stop is passed on, so the inner action can clean up as well.
    rev->stop();
    EXPECT_EQ(journal.count("a:stop"), 1);
}

TEST_F(ActionTest, ExtraActionIsAnInertDoneAction) {
    ExtraAction* extra = ExtraAction::create();
    EXPECT_FLOAT_EQ(extra->getDuration(), 0.0f);
    // Done before it was started or stepped, so a parent does not have to wait for it.
    EXPECT_TRUE(extra->isDone());
    extra->step(1.0f);
    EXPECT_NE(dynamic_cast<ExtraAction*>(extra->reverse()), nullptr);
    SGObject* copy = extra->copy();
    EXPECT_NE(dynamic_cast<ExtraAction*>(copy), nullptr);
    EXPECT_EQ(copy->retainCount(), 1u);
    copy->release();
}
