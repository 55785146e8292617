/*
 * Checks how SGSequence and SGSpawn divide their own progress between two child actions, and how
 * longer lists are built from nested pairs. The recording actions write their start, progress and
 * stop events to a Journal, so the tests can compare exact order as well as final state.
 * Composites are stepped directly with a null target and no manager. The first step after a start
 * counts as time 0 whatever its length, so each expected time is one step behind the number of
 * calls.
 */
#include <cfloat>

#include "engine/actions/ExtraAction.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGReverseTime.h"
#include "engine/actions/SGSequence.h"
#include "engine/actions/SGSpawn.h"
#include "tests/engine/actions/ActionTestSupport.h"

using namespace sg2d;
using namespace sg2d::test;

TEST_F(ActionTest, SequenceCarriesOvershootIntoTheSecondAction) {
    Journal journal;
    auto* a = RecordingInterval::create(&journal, "a", 1.0f);
    auto* b = RecordingInterval::create(&journal, "b", 1.0f);
    SGSequence* seq = SGSequence::createWithTwoActions(a, b);
    ASSERT_NE(seq, nullptr);
    EXPECT_FLOAT_EQ(seq->getDuration(), 2.0f);
    seq->startWithTarget(nullptr);
    seq->step(0.4f);  // t 0: a starts at 0
    seq->step(0.4f);  // elapsed 0.4
    seq->step(0.4f);  // 0.8
    seq->step(0.4f);  // 1.2: a finishes, b starts with 0.2 of its second
    // The split lies at 1.0 / 2.0 = 0.5. An elapsed time of 1.2 is progress 0.6, so the first
    // action is completed and stopped, and the second gets (0.6 - 0.5) / 0.5 = 0.2. No part of the
    // long frame is lost.
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"a:start", "a:0.000", "a:0.400", "a:0.800", "a:1.000",
                                        "a:stop", "b:start", "b:0.200"}));
    stepN(seq, 0.4f, 2);  // 1.6, 2.0
    EXPECT_TRUE(seq->isDone());
    EXPECT_FLOAT_EQ(b->last, 1.0f);
    seq->stop();
    // Stopping the sequence stops only the child that is still running; the first one was stopped
    // at the split and must not be stopped twice.
    EXPECT_EQ(journal.count("a:stop"), 1);
    EXPECT_EQ(journal.count("b:stop"), 1);
}

TEST_F(ActionTest, SequenceRunsAZeroDurationFirstActionBeforeTheSecond) {
    Journal journal;
    auto* first = RecordingInstant::create(&journal, "i");
    auto* second = RecordingInterval::create(&journal, "b", 1.0f);
    SGSequence* seq = SGSequence::createWithTwoActions(first, second);
    seq->startWithTarget(nullptr);
    seq->step(0.25f);
    // With a first action of no length the split is at 0, so the very first tick runs it to its
    // end, stops it and starts the second at progress 0.
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"i:start", "i:1.000", "i:stop", "b:start", "b:0.000"}));
    stepN(seq, 0.25f, 4);
    EXPECT_TRUE(seq->isDone());
    // Later steps must not run the instant again.
    EXPECT_EQ(journal.count("i:1.000"), 1);
}

TEST_F(ActionTest, InstantSecondActionRunsOnceWhenTheFirstCompletes) {
    Journal journal;
    auto* move = RecordingInterval::create(&journal, "m", 0.5f);
    auto* call = RecordingInstant::create(&journal, "c");
    SGSequence* seq = SGSequence::createWithTwoActions(move, call);
    seq->startWithTarget(nullptr);
    // These two steps reach 0 and 0.25, half of the first action, so the instant must still be
    // waiting.
    stepN(seq, 0.25f, 2);
    EXPECT_EQ(journal.count("c:1.000"), 0);
    seq->step(0.25f);  // the move completes in this step
    EXPECT_EQ(journal.count("m:1.000"), 1);
    EXPECT_EQ(journal.count("c:1.000"), 1);
    EXPECT_TRUE(seq->isDone());
    seq->step(0.25f);  // stepping past the end does not call again
    EXPECT_EQ(journal.count("c:1.000"), 1);
}

TEST_F(ActionTest, SequenceListFoldsFromTheLeftAndPadsASingleAction) {
    Journal journal;
    auto* a = RecordingInterval::create(&journal, "a", 1.0f);
    auto* b = RecordingInterval::create(&journal, "b", 2.0f);
    auto* c = RecordingInterval::create(&journal, "c", 3.0f);
    // The list ends at the null pointer and is folded in pairs: (a, b) lasts 3 seconds and becomes
    // the first half of a sequence with c, which gives 6 in all.
    SGSequence* seq = SGSequence::create(a, b, c, nullptr);
    ASSERT_NE(seq, nullptr);
    EXPECT_FLOAT_EQ(seq->getDuration(), 6.0f);
    auto* inner = dynamic_cast<SGSequence*>(seq->getAction(0));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getAction(0), a);
    EXPECT_EQ(inner->getAction(1), b);
    EXPECT_EQ(seq->getAction(1), c);

    SGSequence* single = SGSequence::create(a, nullptr);
    ASSERT_NE(single, nullptr);
    // The padding action adds no time, so the length stays that of the one real action.
    EXPECT_FLOAT_EQ(single->getDuration(), 1.0f);
    EXPECT_NE(dynamic_cast<ExtraAction*>(single->getAction(1)), nullptr);

    // An empty list has nothing to build from and gives null. The cast gives the bare null the
    // type of an action pointer.
    EXPECT_EQ(SGSequence::create(static_cast<SGFiniteTimeAction*>(nullptr), nullptr), nullptr);
    EXPECT_EQ(SGSequence::createWithTwoActions(a, nullptr), nullptr);
}

TEST_F(ActionTest, SingleActionSequenceRunsItThenFinishes) {
    Journal journal;
    auto* a = RecordingInterval::create(&journal, "a", 0.5f);
    SGSequence* seq = SGSequence::create(a, nullptr);
    seq->startWithTarget(nullptr);
    // The elapsed times are 0, 0.25 and 0.5, the last being the full length.
    stepN(seq, 0.25f, 3);
    EXPECT_TRUE(seq->isDone());
    EXPECT_FLOAT_EQ(a->last, 1.0f);
    EXPECT_EQ(journal.count("a:stop"), 1);
}

TEST_F(ActionTest, SpawnPadsTheShorterHalfSoBothFinishTogether) {
    Journal journal;
    auto* shortOne = RecordingInterval::create(&journal, "s", 1.0f);
    auto* longOne = RecordingInterval::create(&journal, "l", 3.0f);
    // A spawn lasts as long as its longer half. The shorter one is wrapped in a sequence with a
    // delay of 3 - 1 = 2 seconds, so both halves can be driven with the same progress.
    SGSpawn* spawn = SGSpawn::createWithTwoActions(shortOne, longOne);
    ASSERT_NE(spawn, nullptr);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 3.0f);
    auto* padded = dynamic_cast<SGSequence*>(spawn->getOne());
    ASSERT_NE(padded, nullptr);
    EXPECT_EQ(padded->getAction(0), shortOne);
    auto* pad = dynamic_cast<SGDelayTime*>(padded->getAction(1));
    ASSERT_NE(pad, nullptr);
    EXPECT_FLOAT_EQ(pad->getDuration(), 2.0f);
    EXPECT_EQ(spawn->getTwo(), longOne);

    spawn->startWithTarget(nullptr);
    spawn->step(0.5f);  // first tick
    spawn->step(0.5f);
    EXPECT_FLOAT_EQ(shortOne->last, 0.5f);
    spawn->step(0.5f);  // 1 s: one third of the spawn, the short half completes
    EXPECT_FLOAT_EQ(shortOne->last, 1.0f);
    // At 1 of 3 seconds the long half is at 1/3. The padded half has the same progress, and as its
    // split is also at 1/3, the short action gets exactly 1.
    EXPECT_NEAR(longOne->last, 1.0f / 3.0f, 1e-6);
    EXPECT_EQ(journal.count("s:stop"), 1);
    spawn->step(0.5f);  // and then waits
    EXPECT_EQ(journal.count("s:stop"), 1);
    EXPECT_EQ(journal.count("s:1.000"), 1);
    EXPECT_FLOAT_EQ(shortOne->last, 1.0f);
    // The elapsed time is 1.5 here, and three more steps bring it to 3.0.
    stepN(spawn, 0.5f, 3);
    EXPECT_TRUE(spawn->isDone());
    EXPECT_FLOAT_EQ(longOne->last, 1.0f);
    spawn->stop();
    // The long half has no padding to end it early, so its single stop comes from the spawn's own
    // stop().
    EXPECT_EQ(journal.count("l:stop"), 1);
}

TEST_F(ActionTest, SpawnListPadsASingleActionAndFolds) {
    Journal journal;
    auto* a = RecordingInterval::create(&journal, "a", 2.0f);
    SGSpawn* single = SGSpawn::create(a, nullptr);
    ASSERT_NE(single, nullptr);
    EXPECT_FLOAT_EQ(single->getDuration(), 2.0f);
    auto* b = RecordingInterval::create(&journal, "b", 1.0f);
    auto* c = RecordingInterval::create(&journal, "c", 4.0f);
    SGSpawn* three = SGSpawn::create(a, b, c, nullptr);
    // Folding takes the longer side each time: a and b give 2, and that pair with c gives 4.
    EXPECT_FLOAT_EQ(three->getDuration(), 4.0f);
    EXPECT_EQ(SGSpawn::create(static_cast<SGFiniteTimeAction*>(nullptr), nullptr), nullptr);
}

TEST_F(ActionTest, ZeroLengthSequenceAndSpawnGetEpsilonDuration) {
    Journal journal;
    SGSequence* seq = SGSequence::createWithTwoActions(RecordingInstant::create(&journal, "x"),
                                                       RecordingInstant::create(&journal, "y"));
    // Two instants add up to 0; the tiny length used instead keeps the progress, elapsed time over
    // duration, from dividing by zero.
    EXPECT_FLOAT_EQ(seq->getDuration(), FLT_EPSILON);
    seq->startWithTarget(nullptr);
    // The split is 0, so the first tick already runs the first action whole
    // and starts the second (an instant ignores its progress).
    seq->step(0.016f);
    // The elapsed time is now 0.016, far past the tiny duration, so the sequence is done. The
    // journal gains nothing from this step.
    seq->step(0.016f);
    EXPECT_TRUE(seq->isDone());
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"x:start", "x:1.000", "x:stop", "y:start", "y:0.000"}));
    SGSpawn* spawn = SGSpawn::createWithTwoActions(ExtraAction::create(), ExtraAction::create());
    EXPECT_FLOAT_EQ(spawn->getDuration(), FLT_EPSILON);
}

TEST_F(ActionTest, SequencePlayedBackwardsUndoesTheSecondActionThenRunsTheFirst) {
    Journal journal;
    auto* a = RecordingInterval::create(&journal, "a", 1.0f);
    auto* b = RecordingInterval::create(&journal, "b", 1.0f);
    SGReverseTime* backwards = SGReverseTime::create(SGSequence::createWithTwoActions(a, b));
    backwards->startWithTarget(nullptr);
    backwards->step(0.5f);  // sequence progress 1: the first is run whole, the second set to its end
    EXPECT_EQ(journal.events, (std::vector<std::string>{"a:start", "a:1.000", "a:stop", "b:start", "b:1.000"}));
    journal.events.clear();
    backwards->step(0.5f);  // 0.75
    // At sequence progress 0.75 the second action is at (0.75 - 0.5) / 0.5 = 0.5.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"b:0.500"}));
    journal.events.clear();
    backwards->step(0.5f);  // 0.5: at the split the second action still owns the progress
    journal.events.clear();
    backwards->step(0.5f);  // 0.25: crossing back into the first action
    // Going back over the split, the second action is first set to its beginning and stopped, and
    // only then is the first one started again. Sequence progress 0.25 is 0.25 / 0.5 = 0.5 of that
    // action.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"b:0.000", "b:stop", "a:start", "a:0.500"}));
    // The fifth step reaches 2.0 seconds, the full length, which is sequence progress 0.
    backwards->step(0.5f);
    EXPECT_TRUE(backwards->isDone());
    EXPECT_FLOAT_EQ(a->last, 0.0f);
}
