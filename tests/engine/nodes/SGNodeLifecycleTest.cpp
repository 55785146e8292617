// Enter, exit and cleanup: selectors and actions are paused while a node is
// not running and removed only by cleanup.
#include <gtest/gtest.h>

#include "engine/actions/SGActionManager.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGScheduler.h"
#include "engine/nodes/SGNode.h"

using namespace sg2d;

namespace {

class TickNode : public SGNode {
public:
    static TickNode* make() {
        auto* n = new TickNode();
        n->init();
        n->autorelease();
        return n;
    }
    int ticks = 0;
    int updates = 0;
    float lastDt = 0;
    void onTick(float dt) {
        ++ticks;
        lastDt = dt;
    }
    void update(float dt) override {
        ++updates;
        SGNode::update(dt);
    }
};

// Counts its steps; never finishes by itself.
class CountingAction : public SGAction {
public:
    int steps = 0;
    bool isDone() override { return false; }
    void step(float) override { ++steps; }
};

class NodeLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = SGNode::create();
        root->retain();
        root->onEnter();
    }
    void TearDown() override {
        root->onExit();
        root->cleanup();
        root->release();
        SGPoolManager::sharedPoolManager()->pop();
    }
    // The director's scheduler also steps the action manager.
    void frame(float dt = 0.1f) { root->getScheduler()->update(dt); }
    SGNode* root = nullptr;
};

}  // namespace

TEST_F(NodeLifecycleTest, SelectorsOfANodeNotRunningWaitForEnter) {
    TickNode* n = TickNode::make();
    n->schedule(schedule_selector(TickNode::onTick));
    n->scheduleUpdate();
    frame();
    frame();
    EXPECT_EQ(n->ticks, 0);
    EXPECT_EQ(n->updates, 0);

    root->addChild(n);  // enters: resumes
    frame();            // the timer's first step is not counted
    frame(0.2f);
    EXPECT_EQ(n->ticks, 1);
    EXPECT_FLOAT_EQ(n->lastDt, 0.2f);
    EXPECT_EQ(n->updates, 2);
}

TEST_F(NodeLifecycleTest, ExitPausesAndCleanupRemoves) {
    TickNode* n = TickNode::make();
    root->addChild(n);
    n->schedule(schedule_selector(TickNode::onTick));
    auto* action = new CountingAction();
    n->runAction(action);
    action->release();
    frame();
    frame();
    EXPECT_EQ(n->ticks, 1);
    EXPECT_EQ(action->steps, 2);

    n->retain();
    root->removeChild(n, false);  // exit without cleanup: paused, kept
    frame();
    EXPECT_EQ(n->ticks, 1);
    EXPECT_EQ(action->steps, 2);

    root->addChild(n);  // resumes where it was
    frame();
    EXPECT_EQ(n->ticks, 2);
    EXPECT_EQ(action->steps, 3);

    const uint32_t held = n->retainCount();
    root->removeChild(n, true);  // cleanup drops the timer and the action
    frame();
    EXPECT_EQ(n->ticks, 2);
    // Parent, scheduler and action manager have all let go.
    EXPECT_EQ(n->retainCount(), held - 3);
    n->release();
}

TEST_F(NodeLifecycleTest, ActionOnNodeNotRunningIsPausedUntilEnter) {
    SGNode* n = SGNode::create();
    auto* action = new CountingAction();
    n->runAction(action);
    frame();
    EXPECT_EQ(action->steps, 0);
    root->addChild(n);
    frame();
    EXPECT_EQ(action->steps, 1);
    n->stopAction(action);
    frame();
    EXPECT_EQ(action->steps, 1);
    action->release();
}

TEST_F(NodeLifecycleTest, ScheduleOnceFiresOnceAfterItsDelay) {
    TickNode* n = TickNode::make();
    root->addChild(n);
    n->scheduleOnce(schedule_selector(TickNode::onTick), 0.25f);
    for (int i = 0; i < 10; ++i) frame(0.1f);
    EXPECT_EQ(n->ticks, 1);
}

TEST_F(NodeLifecycleTest, UnscheduleStopsOneSelector) {
    TickNode* n = TickNode::make();
    root->addChild(n);
    n->schedule(schedule_selector(TickNode::onTick), 0.f);
    frame();
    frame();
    n->unschedule(schedule_selector(TickNode::onTick));
    n->unschedule(nullptr);
    frame();
    EXPECT_EQ(n->ticks, 1);
}

TEST_F(NodeLifecycleTest, DelayActionRunsToItsEndOnARunningNode) {
    SGNode* n = SGNode::create();
    root->addChild(n);
    SGDelayTime* delay = SGDelayTime::create(0.3f);
    delay->retain();
    n->runAction(delay);
    for (int i = 0; i < 5; ++i) frame(0.1f);
    EXPECT_TRUE(delay->isDone());
    delay->release();
}
