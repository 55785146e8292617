/*
 * Checks what copy() and reverse() return for single and composite actions. Copies must be deep,
 * unstarted and owned by the caller, while reverses must be new actions with the same timing, or
 * null when an inner action has no reverse. Most checks compare pointers to prove that inner
 * actions are separate objects, then durations and tags to prove that the settings came across.
 * Recording actions mark their copies and reverses by name, so the journal shows which one ran.
 */
#include "engine/actions/ExtraAction.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGRepeatForever.h"
#include "engine/actions/SGReverseTime.h"
#include "engine/actions/SGSequence.h"
#include "engine/actions/SGSpawn.h"
#include "tests/engine/actions/ActionTestSupport.h"

using namespace sg2d;
using namespace sg2d::test;

TEST_F(ActionTest, CopyOfASequenceIsDeepOwnedAndUnstarted) {
    Journal journal;
    auto* a = RecordingInterval::create(&journal, "a", 1.0f);
    auto* b = SGDelayTime::create(2.0f);
    SGSequence* seq = SGSequence::createWithTwoActions(a, b);
    seq->setTag(5);
    // Runs the original to 0.5 s before copying: the first step counts as 0 and the second adds
    // 0.5. The copy must still report 0 elapsed, so run state is not carried over.
    seq->startWithTarget(nullptr);
    seq->step(0.0f);
    seq->step(0.5f);

    auto* copy = dynamic_cast<SGSequence*>(seq->copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->retainCount(), 1u);
    EXPECT_EQ(copy->getTag(), 5);
    // The sum of the two halves, 1 + 2.
    EXPECT_FLOAT_EQ(copy->getDuration(), 3.0f);
    EXPECT_FLOAT_EQ(copy->getElapsed(), 0.0f);
    ASSERT_NE(copy->getAction(0), a);
    EXPECT_NE(dynamic_cast<RecordingInterval*>(copy->getAction(0)), nullptr);
    EXPECT_NE(dynamic_cast<SGDelayTime*>(copy->getAction(1)), nullptr);
    EXPECT_NE(copy->getAction(1), b);
    EXPECT_FLOAT_EQ(copy->getAction(1)->getDuration(), 2.0f);
    // The inner copies belong to the copy alone.
    EXPECT_EQ(copy->getAction(0)->retainCount(), 1u);
    // Drops the pool's references, so the originals must not be used below. A count that stays at
    // 1 shows that the inner copies had no release pending in the pool.
    SGPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(copy->getAction(0)->retainCount(), 1u);
    copy->release();
}

TEST_F(ActionTest, CopiesOfSpawnRepeatAndReverseTimeKeepTheirShape) {
    Journal journal;
    SGSpawn* spawn = SGSpawn::createWithTwoActions(RecordingInterval::create(&journal, "a", 1.0f),
                                                   RecordingInterval::create(&journal, "b", 3.0f));
    auto* spawnCopy = dynamic_cast<SGSpawn*>(spawn->copy());
    ASSERT_NE(spawnCopy, nullptr);
    // A spawn lasts as long as its longer half: the larger of 1 and 3.
    EXPECT_FLOAT_EQ(spawnCopy->getDuration(), 3.0f);
    EXPECT_NE(spawnCopy->getOne(), spawn->getOne());
    spawnCopy->release();

    SGRepeatForever* repeat = SGRepeatForever::create(SGDelayTime::create(0.5f));
    auto* repeatCopy = dynamic_cast<SGRepeatForever*>(repeat->copy());
    ASSERT_NE(repeatCopy, nullptr);
    // The inner action must be a separate object, or the original and the copy would advance the
    // same elapsed time.
    EXPECT_NE(repeatCopy->getInnerAction(), repeat->getInnerAction());
    EXPECT_FLOAT_EQ(repeatCopy->getInnerAction()->getDuration(), 0.5f);
    EXPECT_FALSE(repeatCopy->isDone());
    repeatCopy->release();

    SGReverseTime* rev = SGReverseTime::create(SGDelayTime::create(1.5f));
    auto* revCopy = dynamic_cast<SGReverseTime*>(rev->copy());
    ASSERT_NE(revCopy, nullptr);
    EXPECT_FLOAT_EQ(revCopy->getDuration(), 1.5f);
    EXPECT_NE(revCopy->getOther(), rev->getOther());
    revCopy->release();
}

// This is how a subclass reuses its base class's copy code: the object is made first and passed in
// through the zone, and the call returns that same object instead of a new one.
TEST_F(ActionTest, CopyFillsTheObjectNamedByTheZone) {
    SGDelayTime* delay = SGDelayTime::create(4.0f);
    delay->setTag(9);
    // Has had no duration set, so the 4 seconds checked below can come from the copy alone.
    auto* target = new SGDelayTime();
    SGZone zone(target);
    EXPECT_EQ(delay->copyWithZone(&zone), target);
    EXPECT_FLOAT_EQ(target->getDuration(), 4.0f);
    EXPECT_EQ(target->getTag(), 9);
    target->release();
}

TEST_F(ActionTest, BaseActionCopiesOnlyItsTag) {
    SGAction* action = new SGAction();
    action->setTag(3);
    SGObject* copy = action->copy();
    ASSERT_NE(copy, nullptr);
    // copy() returns an SGObject pointer, so the action's own members need a cast.
    EXPECT_EQ(static_cast<SGAction*>(copy)->getTag(), 3);
    EXPECT_EQ(static_cast<SGAction*>(copy)->getTarget(), nullptr);
    copy->release();
    action->release();
}

// Playing a then b backwards means b reversed, then a reversed, so the durations 1 and 2 come out
// as 2 and 1.
TEST_F(ActionTest, ReverseOfSequenceSwapsAndReversesItsHalves) {
    Journal journal;
    SGSequence* seq = SGSequence::createWithTwoActions(RecordingInterval::create(&journal, "a", 1.0f),
                                                       RecordingInterval::create(&journal, "b", 2.0f));
    auto* rev = dynamic_cast<SGSequence*>(seq->reverse());
    ASSERT_NE(rev, nullptr);
    EXPECT_FLOAT_EQ(rev->getDuration(), 3.0f);
    EXPECT_FLOAT_EQ(rev->getAction(0)->getDuration(), 2.0f);
    EXPECT_FLOAT_EQ(rev->getAction(1)->getDuration(), 1.0f);
    rev->startWithTarget(nullptr);
    // Starting a sequence does not start its halves. The first half starts on the first step, just
    // before its own update at 0.
    EXPECT_EQ(journal.events.empty(), true);
    rev->step(0.0f);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"b~:start", "b~:0.000"}));
}

// A composite cannot be reversed in part, so one inner action without a reverse makes the whole
// result null. Callers must check for null before they run a reverse.
TEST_F(ActionTest, ReverseOfPlainIntervalIsNullAndSpreadsThroughComposites) {
    auto* plain = new SGActionInterval();
    plain->initWithDuration(1.0f);
    EXPECT_EQ(plain->reverse(), nullptr);
    SGSequence* seq = SGSequence::createWithTwoActions(plain, SGDelayTime::create(1.0f));
    EXPECT_EQ(seq->reverse(), nullptr);
    SGRepeatForever* repeat = SGRepeatForever::create(plain);
    EXPECT_EQ(repeat->reverse(), nullptr);
    // Made with new, so the test owes this release. The sequence and the repeat were given the
    // same action.
    plain->release();
}

TEST_F(ActionTest, ReverseOfDelayRepeatAndReverseTime) {
    SGDelayTime* delay = SGDelayTime::create(0.75f);
    auto* delayRev = dynamic_cast<SGDelayTime*>(delay->reverse());
    ASSERT_NE(delayRev, nullptr);
    // A delay reads the same backwards, yet the result must be a new object that can run
    // independently of the original.
    EXPECT_NE(delayRev, delay);
    EXPECT_FLOAT_EQ(delayRev->getDuration(), 0.75f);

    SGRepeatForever* repeat = SGRepeatForever::create(delay);
    auto* repeatRev = dynamic_cast<SGRepeatForever*>(repeat->reverse());
    ASSERT_NE(repeatRev, nullptr);
    EXPECT_NE(dynamic_cast<SGDelayTime*>(repeatRev->getInnerAction()), nullptr);

    SGReverseTime* rt = SGReverseTime::create(delay);
    // Reversing a reversal gives back an action of the inner type, not another SGReverseTime
    // around it, and it is not the inner object itself.
    auto* rtRev = dynamic_cast<SGDelayTime*>(rt->reverse());
    ASSERT_NE(rtRev, nullptr);
    EXPECT_NE(rtRev, delay);
}
