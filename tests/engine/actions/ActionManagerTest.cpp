/*
 * Steps an action manager by hand with fixed time slices and checks when actions step, stop and
 * are released, by the counters and hooks of HookAction and by flags set on destruction. The
 * manager keeps an entry for a node that has actions, and the entry holds a reference to the node,
 * so the tests usually stop the actions before they let go of the node. An action's first step
 * only starts its clock; elapsed time counts from the second. Several tests change the lists from
 * inside a step, while the manager is walking them. One goes through the shared director's
 * scheduler instead.
 */
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGMoveBy.h"
#include "engine/base/SGDirector.h"
#include "engine/base/SGScheduler.h"
#include "tests/engine/actions/NodeTestSupport.h"

using namespace sg2d;
using namespace sg2d::test;

TEST_F(ManagerTest, AddStartsTheActionAndTheEntryHoldsTheNodeUntilTheLastActionEnds) {
    bool destroyed = false;
    auto* node = makeNode<TrackedNode>(&destroyed);
    // Counts are compared with this starting value, so the test does not depend on how many
    // references a new node begins with.
    uint32_t base = node->retainCount();
    HookAction* action = HookAction::create(0.5f);
    manager->addAction(action, node, false);
    EXPECT_EQ(action->getTarget(), node);
    EXPECT_EQ(action->getOriginalTarget(), node);
    EXPECT_EQ(node->retainCount(), base + 1);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 1u);

    // The first frame only starts the clock, so after two frames 0.25 s have passed and the 0.5 s
    // action goes on.
    frames(0.25f, 2);
    EXPECT_EQ(action->stops, 0);
    frames(0.25f, 1);  // reaches 0.5 s: stopped and dropped in this frame
    EXPECT_EQ(action->stops, 1);
    EXPECT_EQ(action->getTarget(), nullptr);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 0u);
    // The entry went with its last action and gave its reference back, which leaves the test's
    // own.
    EXPECT_EQ(node->retainCount(), base);
    // Further frames must not stop the finished action a second time.
    frames(0.25f, 2);
    EXPECT_EQ(action->stops, 1);
    node->release();
    EXPECT_TRUE(destroyed);
}

TEST_F(ManagerTest, FinishedActionIsReleased) {
    auto* node = makeNode();
    bool destroyed = false;
    auto* action = new HookAction(0.1f, &destroyed);
    node->runAction(action);
    action->release();  // the manager holds the only reference
    // runAction on a node that has not entered leaves the action paused, so without this call the
    // frames below would not move it.
    node->onEnter();
    // One frame to start the clock and one to reach 0.1 s.
    frames(0.1f, 2);
    EXPECT_TRUE(destroyed);
    node->onExit();
    node->release();
}

// The manager gives up the last reference to first while its step is still running, so the object
// has to be kept until that step returns. Removing it also moves second into its place, and a walk
// that just went on to the next index would pass over it.
TEST_F(ManagerTest, ActionRemovingItselfSurvivesItsStepAndTheNextActionStillSteps) {
    auto* node = makeNode();
    bool firstDestroyed = false;
    HookAction* first = new HookAction(1.0f, &firstDestroyed);
    HookAction* second = HookAction::create(1.0f);
    first->onStep = [&](HookAction* self) {
        manager->removeAction(self);
        EXPECT_FALSE(firstDestroyed);
    };
    manager->addAction(first, node, false);
    // From here the manager holds the only reference, so the flag shows exactly when it lets go.
    first->release();
    manager->addAction(second, node, false);
    manager->update(0.1f);
    EXPECT_TRUE(firstDestroyed);  // released right after its step returned
    EXPECT_EQ(second->steps, 1);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 1u);
    node->stopAllActions();
    node->release();
}

// The entry holds the last reference to the node. Deleting it at once would destroy the node and
// the action list underneath the step that asked for it, so the deletion waits until the walk has
// left the entry.
TEST_F(ManagerTest, RemovingAllActionsOfTheCurrentNodeDefersTheEntryDeletion) {
    bool nodeDestroyed = false;
    auto* node = makeNode<TrackedNode>(&nodeDestroyed);
    bool firstDestroyed = false;
    HookAction* first = new HookAction(1.0f, &firstDestroyed);
    HookAction* second = HookAction::create(1.0f);
    first->onStep = [&](HookAction*) { node->stopAllActions(); };
    manager->addAction(first, node, false);
    first->release();
    manager->addAction(second, node, false);
    node->release();  // the entry keeps it alive
    EXPECT_FALSE(nodeDestroyed);
    manager->update(0.1f);
    EXPECT_TRUE(firstDestroyed);
    EXPECT_EQ(second->steps, 0);  // removed before its turn
    EXPECT_TRUE(nodeDestroyed);    // entry deleted after the walk, node let go
}

// The entry is empty for a moment in the middle of its walk and then in use again. It must not be
// deleted afterwards, or the new action would go with it.
TEST_F(ManagerTest, ActionAddedAfterRemovingAllKeepsTheEntry) {
    auto* node = makeNode();
    HookAction* first = HookAction::create(1.0f);
    HookAction* added = HookAction::create(1.0f);
    first->onStep = [&](HookAction*) {
        node->stopAllActions();
        manager->addAction(added, node, false);
        first->onStep = nullptr;
    };
    manager->addAction(first, node, false);
    manager->update(0.1f);
    // The new action took the emptied slot the walk had already passed.
    EXPECT_EQ(added->steps, 0);
    // One action counted means that the entry outlived the walk; the next update gives that action
    // its first step.
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 1u);
    manager->update(0.1f);
    EXPECT_EQ(added->steps, 1);
    node->stopAllActions();
    node->release();
}

// Unlike in the test above, first stays in place, so the new action lands behind it, where the
// walk has yet to come, and steps in this very update.
TEST_F(ManagerTest, ActionAddedDuringItsNodesWalkStepsInTheSameFrame) {
    auto* node = makeNode();
    HookAction* first = HookAction::create(1.0f);
    HookAction* added = HookAction::create(1.0f);
    first->onStep = [&](HookAction*) {
        manager->addAction(added, node, false);
        // The hook acts once; on a later step it would add the same action again.
        first->onStep = nullptr;
    };
    manager->addAction(first, node, false);
    manager->update(0.1f);
    EXPECT_EQ(added->steps, 1);
    node->stopAllActions();
    node->release();
}

// Being paused belongs to the node's entry and not to the single action. The flag given to
// addAction counts when the entry is created, and later adds to that entry leave its state as it
// is.
TEST_F(ManagerTest, PausedEntriesAreNotSteppedAndKeepTheirOwnPausedState) {
    auto* node = makeNode();
    HookAction* a = HookAction::create(1.0f);
    manager->addAction(a, node, true);
    frames(0.1f, 3);
    EXPECT_EQ(a->steps, 0);
    // A later add with paused = false does not wake the entry.
    HookAction* b = HookAction::create(1.0f);
    manager->addAction(b, node, false);
    frames(0.1f, 2);
    EXPECT_EQ(b->steps, 0);
    manager->resumeTarget(node);
    frames(0.1f, 2);
    // The five paused frames are not made up for: only the two after resumeTarget count, for both
    // actions alike.
    EXPECT_EQ(a->steps, 2);
    EXPECT_EQ(b->steps, 2);
    manager->pauseTarget(node);
    frames(0.1f, 2);
    // Still 2, as the pause took effect before these frames.
    EXPECT_EQ(a->steps, 2);
    node->stopAllActions();
    node->release();
}

TEST_F(ManagerTest, NodeExitPausesAndEnterResumesWhereItWas) {
    auto* node = makeNode();
    node->onEnter();
    SGMoveBy* move = SGMoveBy::create(1.0f, SGPoint(100.0f, 0.0f));
    node->runAction(move);
    frames(0.25f, 3);  // first tick + 0.5 s
    EXPECT_FLOAT_EQ(node->getPosition().x, 50.0f);
    node->onExit();
    // Ten frames are 2.5 s, more than the whole move lasts, so any step taken while paused would
    // show in the position.
    frames(0.25f, 10);
    EXPECT_FLOAT_EQ(node->getPosition().x, 50.0f);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 1u);
    node->onEnter();
    // Resuming needs no new starting step, so both frames count: 0.5 s + 2 x 0.25 s = 1 s, which
    // completes the move and drops it.
    frames(0.25f, 2);
    EXPECT_FLOAT_EQ(node->getPosition().x, 100.0f);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 0u);
    node->onExit();
    node->release();
}

// runAction takes the paused state from the node: not yet entered means paused, and onEnter wakes
// the entry.
TEST_F(ManagerTest, RunActionOnANodeThatIsNotRunningStartsPaused) {
    auto* node = makeNode();
    HookAction* a = HookAction::create(1.0f);
    node->runAction(a);
    frames(0.1f, 2);
    EXPECT_EQ(a->steps, 0);
    node->onEnter();
    frames(0.1f, 1);
    EXPECT_EQ(a->steps, 1);
    // Leaving only pauses. The action, and with it the entry's hold on the node, stays until
    // cleanup.
    node->onExit();
    node->cleanup();  // cleanup removes the actions
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 0u);
    node->release();
}

TEST_F(ManagerTest, RemoveActionWithoutAnEntryOrNotInItDoesNothing) {
    auto* node = makeNode();
    HookAction* stray = HookAction::create(1.0f);
    manager->removeAction(stray);    // never started: no original target
    manager->removeAction(nullptr);
    manager->removeAllActionsFromTarget(nullptr);
    manager->removeAllActionsFromTarget(node);
    HookAction* a = HookAction::create(1.0f);
    manager->addAction(a, node, false);
    auto* other = makeNode();
    HookAction* b = HookAction::create(1.0f);
    manager->addAction(b, other, false);
    // Empties and drops the entry of other, while b still remembers other as its original target.
    other->stopAllActions();
    // b's original target has no entry any more.
    manager->removeAction(b);
    // None of the calls above may touch the entry of node, which still has its one action.
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 1u);
    node->stopAllActions();
    node->release();
    other->release();
}

// Entries are walked in the order their nodes were first added, and actions in the order they
// joined their entry. n2 came first with b and c, so the result is 2, 3, 1 although c was added
// after a.
TEST_F(ManagerTest, ActionsOfLaterTargetsStepInInsertionOrder) {
    auto* n1 = makeNode();
    auto* n2 = makeNode();
    std::vector<int> order;
    HookAction* a = HookAction::create(1.0f);
    HookAction* b = HookAction::create(1.0f);
    HookAction* c = HookAction::create(1.0f);
    a->onStep = [&](HookAction*) { order.push_back(1); };
    b->onStep = [&](HookAction*) { order.push_back(2); };
    c->onStep = [&](HookAction*) { order.push_back(3); };
    manager->addAction(b, n2, false);
    manager->addAction(a, n1, false);
    manager->addAction(c, n2, false);
    manager->update(0.1f);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
    n1->stopAllActions();
    n2->stopAllActions();
    n1->release();
    n2->release();
}

// A node destroyed when its entry goes may run game code (its destroy
// callback) that stops the actions of the node whose entry comes next.
namespace {
// Derives from SGObject so that it can serve as the callback's target and its method can be cast
// to SEL_NodeCallback.
struct Stopper : SGObject {
    SGNode* victim = nullptr;
    void onDestroyed(SGNode*) { victim->stopAllActions(); }
};
}  // namespace

// In one update, last removes itself, the entry of dying is left empty and deleted, and that frees
// the node. Its callback then empties the entry the walk would visit next, so the walk may not
// rely on a next entry it looked up before the deletion.
TEST_F(ManagerTest, DestroyCallbackThatEmptiesTheNextEntryDuringTheWalkIsSafe) {
    auto* dying = makeNode();
    auto* next = makeNode();
    Stopper stopper;
    stopper.victim = next;
    dying->setDestroyCallback(&stopper, static_cast<SEL_NodeCallback>(&Stopper::onDestroyed));
    HookAction* last = HookAction::create(1.0f);
    last->onStep = [&](HookAction* self) { manager->removeAction(self); };
    manager->addAction(last, dying, false);
    HookAction* victimAction = HookAction::create(1.0f);
    manager->addAction(victimAction, next, false);
    dying->release();  // only the entry holds it now
    manager->update(0.1f);
    EXPECT_EQ(victimAction->steps, 0);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(next), 0u);
    // A second walk shows that the manager's list is still intact after both entries are gone.
    manager->update(0.1f);
    next->release();
}

// Uses a manager of its own, since the test has to destroy it. Both actions share one entry and so
// one hold on the node, and the node goes only when the manager gives that up.
TEST_F(ManagerTest, DestroyingTheManagerReleasesItsEntries) {
    auto* own = new SGActionManager();
    bool destroyed = false;
    auto* node = new TrackedNode(&destroyed);
    own->addAction(SGDelayTime::create(1.0f), node, false);
    own->addAction(SGDelayTime::create(1.0f), node, false);
    node->release();
    EXPECT_FALSE(destroyed);
    own->release();
    EXPECT_TRUE(destroyed);
}

TEST_F(ManagerTest, ActionTagDefaultsToInvalidAndIsKept) {
    auto* node = makeNode();
    SGDelayTime* delay = SGDelayTime::create(1.0f);
    EXPECT_EQ(delay->getTag(), SGAction::kInvalidTag);
    delay->setTag(42);
    // Starting the action must not reset the tag that was set before.
    node->runAction(delay);
    EXPECT_EQ(delay->getTag(), 42);
    node->stopAction(delay);
    // stopAction also removes an action that is paused, as here, where the node has never entered.
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 0u);
    node->release();
}

// The count of exactly 1 for each of the nine shows that no action is lost or stepped twice when
// the list grows.
TEST_F(ManagerTest, ManyActionsOnOneNodeGrowTheListAndAllStep) {
    auto* node = makeNode();
    std::vector<HookAction*> actions;
    for (int i = 0; i < 9; ++i) {
        actions.push_back(HookAction::create(1.0f));
        manager->addAction(actions.back(), node, false);
    }
    manager->update(0.1f);
    for (HookAction* a : actions) EXPECT_EQ(a->steps, 1);
    node->stopAllActions();
    node->release();
}

namespace {
// Records where it is each time its per-frame update runs.
class ProbeNode : public SGNode {
public:
    // The recorded position tells the order within a frame: it has moved already if the actions
    // ran before this update.
    void update(float) override { seen.push_back(getPosition().x); }
    std::vector<float> seen;
};
}  // namespace

TEST_F(ActionTest, DirectorsSchedulerStepsActionsBeforeEveryOtherUpdate) {
    SGScheduler* scheduler = SGDirector::sharedDirector()->getScheduler();
    auto* node = new ProbeNode();
    node->init();
    ASSERT_EQ(node->getActionManager(), SGDirector::sharedDirector()->getActionManager());
    node->onEnter();
    // The most urgent priority a game update can have still comes after actions.
    node->scheduleUpdateWithPriority(kSGPriorityNonSystemMin);
    node->runAction(SGMoveBy::create(1.0f, SGPoint(100.0f, 0.0f)));
    for (int i = 0; i < 3; ++i) scheduler->update(0.25f);
    // The first frame only starts the move's clock, then each 0.25 s adds 25. Had the node's
    // update run before the actions, the list would read 0, 0, 25.
    EXPECT_EQ(node->seen, (std::vector<float>{0.0f, 25.0f, 50.0f}));
    node->onExit();
    // onExit leaves the unfinished move in place, so cleanup has to remove it before the node can
    // be freed.
    node->cleanup();
    node->release();
}

TEST_F(ManagerTest, TheRunningCountSumsEveryTargetAndDropsWhatEnded) {
    auto* a = makeNode();
    auto* b = makeNode();
    manager->addAction(HookAction::create(0.1f), a, false);
    manager->addAction(HookAction::create(0.5f), a, false);
    manager->addAction(HookAction::create(0.5f), b, true);
    EXPECT_EQ(manager->numberOfRunningActions(), 3u) << "a paused target's count too";
    // After 0.25 s the 0.1 s action of a has ended and its 0.5 s action goes on; the paused one of
    // b still counts, which makes 2.
    frames(0.25f, 2);  // the first step starts the clock
    EXPECT_EQ(manager->numberOfRunningActions(), 2u);
    manager->removeAllActionsFromTarget(b);
    EXPECT_EQ(manager->numberOfRunningActions(), 1u);
    a->release();
    b->release();
}
