/*
 * Checks that callback actions invoke a receiver's method once per run, hand over the node and
 * data pointer, and hold a reference to the receiver. The tests build an action around a counting
 * receiver, step it by hand without a manager, and read back what the receiver recorded. Actions
 * from create belong to the autorelease pool, while receivers and copies are released explicitly.
 * The last test puts a callback behind an interval in a sequence to pin down the step on which it
 * fires.
 */
#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGCallFuncN.h"
#include "engine/actions/SGCallFuncND.h"
#include "engine/actions/SGSequence.h"
#include "tests/engine/actions/ActionTestSupport.h"

using namespace sg2d;
using namespace sg2d::test;

namespace {

// Counts calls and keeps the last arguments. The callbacks share one counter, so a test that fires
// several actions sees a running total.
struct Receiver : SGObject {
    // The optional flag is set by the destructor. It lets a test see the object die without
    // touching freed memory, so the flag must outlive the receiver.
    explicit Receiver(bool* destroyed = nullptr) : destroyed(destroyed) {}
    ~Receiver() override {
        if (destroyed) *destroyed = true;
    }
    void onCall() { ++calls; }
    void onCallN(SGNode* node) {
        ++calls;
        lastNode = node;
    }
    void onCallND(SGNode* node, void* data) {
        ++calls;
        lastNode = node;
        lastData = data;
    }
    int calls = 0;
    // A non-null marker that is compared but not dereferenced. Without it, a callback that
    // received a null node would look the same as one that stored nothing.
    SGNode* lastNode = reinterpret_cast<SGNode*>(1);
    void* lastData = nullptr;
    bool* destroyed;
};

}  // namespace

TEST_F(ActionTest, CallFuncCallsOnceWhenStepped) {
    auto* receiver = new Receiver();
    SGCallFunc* call = SGCallFunc::create(receiver, callfunc_selector(Receiver::onCall));
    call->startWithTarget(nullptr);
    call->step(0.016f);
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_TRUE(call->isDone());
    // Gives up the test's own reference. The action still holds one until the pool drains in
    // TearDown.
    receiver->release();
}

TEST_F(ActionTest, CallFuncNDPassesTheNodeAndData) {
    auto* receiver = new Receiver();
    int payload = 7;
    SGCallFuncND* call = SGCallFuncND::create(receiver, callfuncND_selector(Receiver::onCallND), &payload);
    call->startWithTarget(nullptr);
    // A zero time step still fires the callback, because an instant action does not wait for time
    // to pass.
    call->step(0.0f);
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(receiver->lastNode, nullptr);
    // Compares addresses: the data pointer is passed through as is, and the payload value 7 plays
    // no part.
    EXPECT_EQ(receiver->lastData, &payload);
    receiver->release();
}

TEST_F(ActionTest, CallFuncWithoutCallbackStillCompletes) {
    SGCallFunc* call = SGCallFunc::create(nullptr, nullptr);
    call->startWithTarget(nullptr);
    call->step(0.016f);
    EXPECT_TRUE(call->isDone());
    auto* receiver = new Receiver();
    SGCallFuncN* callN = SGCallFuncN::create(receiver, nullptr);
    // Stepped without a start, with a receiver but no selector: the receiver must stay uncalled.
    callN->step(0.016f);
    EXPECT_EQ(receiver->calls, 0);
    receiver->release();
}

TEST_F(ActionTest, CallFuncKeepsItsSelectorTargetAlive) {
    bool destroyed = false;
    auto* receiver = new Receiver(&destroyed);
    SGCallFunc* call = SGCallFunc::create(receiver, callfunc_selector(Receiver::onCall));
    // Keeps the action alive through the pool drain below, which drops the reference left by
    // create.
    call->retain();
    receiver->release();  // the action now holds the only reference
    EXPECT_FALSE(destroyed);
    call->step(0.0f);
    EXPECT_EQ(receiver->calls, 1);
    SGPoolManager::sharedPoolManager()->pop();
    EXPECT_FALSE(destroyed);
    // The last reference to the action goes, and the action's reference to the receiver goes with
    // it.
    call->release();
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionTest, CallFuncCopiesAndReversesKeepTheCallback) {
    auto* receiver = new Receiver();
    int payload = 3;
    SGCallFuncND* call = SGCallFuncND::create(receiver, callfuncND_selector(Receiver::onCallND), &payload);
    call->setTag(12);
    auto* copy = dynamic_cast<SGCallFuncND*>(call->copy());
    ASSERT_NE(copy, nullptr);
    // A copy is not autoreleased: it starts with one reference that the test must release.
    EXPECT_EQ(copy->retainCount(), 1u);
    EXPECT_EQ(copy->getTag(), 12);
    EXPECT_EQ(copy->getTargetCallback(), receiver);
    EXPECT_EQ(copy->getData(), &payload);
    copy->step(0.0f);
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(receiver->lastData, &payload);
    copy->release();

    auto* reversed = dynamic_cast<SGCallFuncND*>(call->reverse());
    ASSERT_NE(reversed, nullptr);
    EXPECT_NE(reversed, call);
    reversed->step(0.0f);
    // The copy's call made the count 1, so the reversed action brings it to 2.
    EXPECT_EQ(receiver->calls, 2);
    receiver->release();
}

TEST_F(ActionTest, NodeCallFuncVariantsAnswerTheCallFuncIdentity) {
    auto* receiver = new Receiver();
    SGCallFuncN* n = SGCallFuncN::create(receiver, callfuncN_selector(Receiver::onCallN));
    SGCallFuncND* nd = SGCallFuncND::create(receiver, callfuncND_selector(Receiver::onCallND), nullptr);
    EXPECT_EQ(n->getClassTypeInfo(), sgTypeNameHash("N4sg2d10SGCallFuncE"));
    // Both variants answer with the same hash, so this value cannot tell them apart. The copy test
    // uses dynamic_cast for that.
    EXPECT_EQ(nd->getClassTypeInfo(), n->getClassTypeInfo());
    receiver->release();
}

TEST_F(ActionTest, CallFuncInASequenceRunsExactlyOnceWhenTheIntervalCompletes) {
    Journal journal;
    auto* receiver = new Receiver();
    // The argument list is variadic and ends at the null pointer.
    SGSequence* seq = SGSequence::create(RecordingInterval::create(&journal, "m", 0.5f),
                                         SGCallFuncN::create(receiver, callfuncN_selector(Receiver::onCallN)),
                                         nullptr);
    seq->startWithTarget(nullptr);
    // The first step counts as 0, so two steps leave the interval at 0.25 of 0.5 s and the
    // callback still waiting.
    stepN(seq, 0.25f, 2);
    EXPECT_EQ(receiver->calls, 0);
    seq->step(0.25f);
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_TRUE(seq->isDone());
    // Stepping a finished sequence must not fire the callback again.
    seq->step(0.25f);
    EXPECT_EQ(receiver->calls, 1);
    receiver->release();
}
