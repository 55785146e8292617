// Touch capture: topmost-first hit testing, the refused second finger,
// listener nodes, cancellation and holders that die.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/base/SGSet.h"
#include "engine/layers_scenes/SGLayer.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/nodes/SGNode.h"
#include "engine/nodes/SGTouchCapture.h"
#include "engine/nodes/SGTouchEventListener.h"
#include "engine/touch/SGTouch.h"
#include "engine/touch/SGTouchDispatcher.h"
#include "tests/support/sg2d/SGTestGL.h"
#include "tests/engine/nodes/SceneRunner.h"

using namespace sg2d;

namespace {

// Takes every touch that reaches it (after its descendants had their turn).
class Grabber : public SGNode {
public:
    // The node comes back autoreleased, so one that is never added to the scene still lives until
    // TearDown pops the pool.
    static Grabber* make(bool takes = true) {
        auto* g = new Grabber();
        g->init();
        g->m_takes = takes;
        g->autorelease();
        return g;
    }
    // One counter for each callback a capture holder can get. forced moves only when a
    // cancellation asks for holders to be told.
    int moved = 0;
    int ended = 0;
    int forced = 0;
    // The base class searches the children first, so a descendant that takes the touch wins over
    // this node. Returning null lets the search go on to whatever lies below.
    SGNode* hitTestTouchBegan(SGTouch* touch, SGEvent* event) override {
        if (SGNode* inner = SGNode::hitTestTouchBegan(touch, event)) return inner;
        // The first finger has id 0. A node that refuses extra touches turns down any other id
        // here, even when it holds nothing yet.
        if (SGTouchCapture::touchIdOf(touch) != 0 && !isAcceptsExtraTouches()) return nullptr;
        return m_takes && isVisible() ? this : nullptr;
    }
    void touchMovedCaptured(SGTouch*, SGEvent*) override { ++moved; }
    void touchEndedCaptured(SGTouch*, SGEvent*) override { ++ended; }
    void on_ccTouchForceCancel() override { ++forced; }

private:
    // Read only after the descendants were asked, so a Grabber made with false still lets its
    // children capture.
    bool m_takes = true;
};

// Counts phase notifications, which come whether or not a node captured the touch: the test that
// uses it runs on an empty scene.
class PhaseListener : public SGTouchEventListener {
public:
    int began = 0;
    int ended = 0;
    void onAnyTouchEnded() override { ++ended; }
    void onAnyTouchBegan() override { ++began; }
};

// Gives each test a running, empty scene and a capture object with no state left from the test
// before.
class TouchCaptureTest : public sg2dtest::GLTest {
protected:
    // The GL context has to be up first, because runScene draws a frame. The capture object is
    // shared by the whole process, so it is reset before the scene goes in.
    void SetUp() override {
        sg2dtest::GLTest::SetUp();
        capture = SGTouchCapture::sharedTouchCapture();
        capture->reset();
        scene = SGScene::create();
        sg2dtest::runScene(scene);
    }
    // The order matters: captures are dropped before the touches they refer to are released, and a
    // fresh scene replaces the test's own before the pool lets go of the autoreleased nodes. The
    // GL context goes last, after the nodes that may use it.
    void TearDown() override {
        capture->reset();
        for (SGTouch* t : touches) t->release();
        sg2dtest::runScene(SGScene::create());
        SGPoolManager::sharedPoolManager()->pop();
        sg2dtest::GLTest::TearDown();
    }
    // All touches land on the same point, so what decides a test is depth, order and finger id,
    // never position. The vector keeps the reference from new, which leaves the pointer valid
    // through every phase until TearDown.
    SGTouch* touch(int id) {
        auto* t = new SGTouch();
        t->setTouchInfo(id, 10.f, 10.f);
        touches.push_back(t);
        return t;
    }
    // Sends one touch through one phase: 0 begins, 1 moves, 2 ends, 3 cancels. A true result means
    // the touch was dealt with here and ordinary dispatch should not see it.
    bool send(int phase, SGTouch* t) {
        SGSet set;
        set.addObject(t);
        return capture->handleTouches(&set, nullptr, phase);
    }

    // Borrowed from the singleton, never released here.
    SGTouchCapture* capture = nullptr;
    SGScene* scene = nullptr;
    // Owns one reference to each touch; TearDown gives them back.
    std::vector<SGTouch*> touches;
};

}  // namespace

// Both nodes would take the touch, so only their depths (1 over 0) decide. The lower one must see
// nothing in any later phase.
TEST_F(TouchCaptureTest, TopmostChildCapturesAndReceivesTheRestOfTheTouch) {
    Grabber* low = Grabber::make();
    Grabber* high = Grabber::make();
    scene->addChild(low, 0);
    scene->addChild(high, 1);
    SGTouch* t = touch(0);

    EXPECT_TRUE(send(0, t));
    EXPECT_EQ(capture->getCaptureHolder(t), high);
    EXPECT_EQ(capture->getCapturingNode(), high);
    EXPECT_TRUE(capture->isCapturingTouch(high));

    EXPECT_FALSE(send(1, t));  // moves are passed on to ordinary dispatch too
    EXPECT_EQ(high->moved, 1);
    EXPECT_FALSE(send(2, t));
    EXPECT_EQ(high->ended, 1);
    EXPECT_EQ(low->moved + low->ended, 0);
    // A normal end remembers the holder as the last ended node and clears the capturing node. The
    // cancelled phase is different: it leaves the capturing node set.
    EXPECT_EQ(capture->getLastTouchEndedNode(), high);
    EXPECT_EQ(capture->getCapturingNode(), nullptr);
    EXPECT_EQ(capture->getCaptureCount(), 0u);

    EXPECT_FALSE(send(2, t));  // no entry any more: nothing delivered
    EXPECT_EQ(high->ended, 1);
}

TEST_F(TouchCaptureTest, HitTestSearchesDescendantsTopmostFirst) {
    SGNode* panel = SGNode::create();
    Grabber* back = Grabber::make();
    Grabber* front = Grabber::make();
    // front is added first but has the greater depth. A search by insertion order, latest first,
    // would pick back instead.
    panel->addChild(front, 2);
    panel->addChild(back, 1);
    scene->addChild(panel);
    scene->visit();  // children sorted into drawing order
    SGTouch* t = touch(0);
    EXPECT_TRUE(send(0, t));
    EXPECT_EQ(capture->getCaptureHolder(t), front);
}

// A node added below a sibling since the last visit (a window opened under
// a box in the frame before the tap, on a frame that drew nothing) is still
// below it for the touch: the hit test goes by depth, not by the order the
// children were added in.
TEST_F(TouchCaptureTest, ChildAddedBelowSinceTheLastVisitDoesNotTakeTheTouchFromAbove) {
    // Each case puts the two competing nodes under a chain of panels, so the rule is checked at
    // the first level and again one level further down.
    struct Case {
        const char* what;
        int depth;  // how far below the scene the two stand
    };
    for (const Case& c : {Case{"among a panel's children", 1}, Case{"among the children of a panel's panel", 2}}) {
        SCOPED_TRACE(c.what);
        // Both rounds use finger id 0, so the second must not start with anything the first one
        // left behind.
        capture->reset();
        SGNode* parent = scene;
        for (int d = 0; d < c.depth; ++d) {
            SGNode* panel = SGNode::create();
            parent->addChild(panel, 5);
            parent = panel;
        }
        Grabber* box = Grabber::make();
        parent->addChild(box, 7);
        scene->visit();
        Grabber* window = Grabber::make();
        // At depth 0 the window belongs under the box at 7, yet it stands last in the child list
        // because nothing has sorted it. A search that trusted the list order would hand it the
        // touch.
        parent->addChild(window, 0);  // no visit since
        SGTouch* t = touch(0);
        EXPECT_TRUE(send(0, t));
        EXPECT_EQ(capture->getCaptureHolder(t), box);
        // The list is the visit's to sort: the touch leaves it as it was.
        EXPECT_EQ(parent->getChildren()->objectAtIndex(parent->getChildren()->count() - 1), window);
        // Ending the touch shows that the rest of it follows the holder, and leaves no live
        // capture for the next case.
        send(2, t);
        EXPECT_EQ(box->ended, 1);
        EXPECT_EQ(window->ended, 0);
        // Clears out this case's panels, or the next round would have two subtrees competing for
        // the touch.
        scene->removeAllChildrenWithCleanup(true);
    }
}

TEST_F(TouchCaptureTest, InvisibleSubtreeIsNotHit) {
    SGNode* panel = SGNode::create();
    // The Grabber itself stays visible and would take the touch; only its hidden parent keeps the
    // search out.
    panel->addChild(Grabber::make());
    panel->setVisible(false);
    scene->addChild(panel);
    EXPECT_FALSE(send(0, touch(0)));
    EXPECT_EQ(capture->getCaptureCount(), 0u);
}

TEST_F(TouchCaptureTest, SecondFingerOnSingleHolderIsRefusedButHandled) {
    Grabber* button = Grabber::make();
    scene->addChild(button, 1);
    SGTouch* first = touch(0);
    SGTouch* second = touch(1);
    ASSERT_TRUE(send(0, first));

    // The result and the holder have to be read together: true with no holder means the finger was
    // swallowed, not captured.
    EXPECT_TRUE(send(0, second));  // handled: not passed to ordinary dispatch
    EXPECT_EQ(capture->getCaptureHolder(second), nullptr);
    EXPECT_EQ(capture->getCaptureCount(), 1u);

    // A lower sibling that also takes it gets the refused finger.
    Grabber* below = Grabber::make();
    scene->addChild(below, 0);
    scene->visit();
    SGTouch* third = touch(2);
    // below is at depth 0, under the button at 1. The third finger reaches it only because the
    // button still holds the first and is passed over.
    EXPECT_TRUE(send(0, third));
    EXPECT_EQ(capture->getCaptureHolder(third), below);
}

TEST_F(TouchCaptureTest, SubtreeRefusingExtraTouchesIsSkippedForLaterFingers) {
    SGNode* bar = SGNode::create();
    bar->setAcceptsExtraTouches(false);
    Grabber* inside = Grabber::make();
    bar->addChild(inside);
    scene->addChild(bar);
    // Finger 1 is refused although nothing is captured at this point, so the rule goes by the
    // touch's id and not by how many touches are held. Finger 0 then passes through the same bar.
    EXPECT_FALSE(send(0, touch(1)));
    EXPECT_TRUE(send(0, touch(0)));
    EXPECT_EQ(capture->getCapturingNode(), inside);
}

TEST_F(TouchCaptureTest, CancelledPhaseEndsCaptureButKeepsCapturingNode) {
    Grabber* g = Grabber::make();
    scene->addChild(g);
    SGTouch* t = touch(0);
    send(0, t);
    EXPECT_FALSE(send(3, t));
    // The holder hears of a cancelled touch through touchEndedCaptured, just as for a normal end.
    EXPECT_EQ(g->ended, 1);
    EXPECT_EQ(capture->getCaptureCount(), 0u);
    EXPECT_EQ(capture->getCapturingNode(), g);
}

TEST_F(TouchCaptureTest, CancelAllNotifiesEveryHolderOnceAndDropsLaterPhases) {
    Grabber* a = Grabber::make();
    Grabber* b = Grabber::make();
    // With extra touches accepted, b's own hit test would say yes to finger 1. What makes the
    // search pass it by is that b already holds t0, so t1 falls through to a.
    b->setAcceptsExtraTouches(true);
    scene->addChild(a, 0);
    scene->addChild(b, 1);
    SGTouch* t0 = touch(0);
    SGTouch* t1 = touch(1);
    send(0, t0);  // b
    // b refuses a second finger, a takes it.
    send(0, t1);
    ASSERT_EQ(capture->getCaptureHolder(t1), a);
    // Set by hand so that the null check further down proves the cancellation cleared it.
    capture->setLastTouchEndedNode(a);

    capture->cancelAllCapturedTouches(1);
    EXPECT_EQ(a->forced, 1);
    EXPECT_EQ(b->forced, 1);
    EXPECT_EQ(capture->getCaptureCount(), 0u);
    EXPECT_EQ(capture->getCapturingNode(), nullptr);
    EXPECT_EQ(capture->getLastTouchEndedNode(), nullptr);
    // The fingers are still down after a cancellation, so their later phases do arrive. With the
    // entries gone, neither node may count them.
    send(1, t0);
    send(2, t1);
    EXPECT_EQ(a->moved + a->ended + b->moved + b->ended, 0);
}

TEST_F(TouchCaptureTest, CancelTouchesOfDropsOneEntryAtATime) {
    Grabber* g = Grabber::make();
    scene->addChild(g);
    SGTouch* t = touch(0);
    send(0, t);
    // A node that holds no touch gives false, which separates "nothing to cancel" from a capture
    // that was dropped.
    EXPECT_FALSE(capture->cancelTouchesOf(Grabber::make(), 1));
    // With 0 as the second argument the entry goes without a word to the holder, so forced stays
    // at 0. The repeat call finds nothing left and returns false.
    EXPECT_TRUE(capture->cancelTouchesOf(g, 0));
    EXPECT_EQ(g->forced, 0);
    EXPECT_FALSE(capture->cancelTouchesOf(g, 1));
    EXPECT_EQ(capture->getCapturingNode(), g);  // unchanged by design
}

TEST_F(TouchCaptureTest, DestroyedHolderDropsItsCapture) {
    // Made without autorelease, so once the scene lets go the test has the last reference. release
    // then destroys the node on the spot instead of when the pool is popped.
    auto* g = new Grabber();
    scene->addChild(g);
    SGTouch* t = touch(0);
    ASSERT_TRUE(send(0, t));
    // Together with the capture above, this puts the node in the four places checked below:
    // capture entry, capturing node, last ended node and listener list. A pointer left in one of
    // them would dangle.
    capture->addTouchListener(g);
    capture->setLastTouchEndedNode(g);

    scene->removeChild(g);
    g->release();  // last reference: destroyed
    EXPECT_EQ(capture->getCaptureCount(), 0u);
    EXPECT_EQ(capture->getCapturingNode(), nullptr);
    EXPECT_EQ(capture->getLastTouchEndedNode(), nullptr);
    EXPECT_TRUE(capture->getTouchListeners().empty());
    // Under the sanitizers a delivery to the dead node would be caught here.
    EXPECT_FALSE(send(1, t));
    EXPECT_FALSE(send(2, t));
}

TEST_F(TouchCaptureTest, ListedNodesAreAskedFirstAndPurgedWhenOutsideTheScene) {
    Grabber* top = Grabber::make();
    Grabber* listed = Grabber::make();
    scene->addChild(listed, 0);
    scene->addChild(top, 1);
    // As a Grabber the outsider would take the touch if it were asked, so it must be dropped from
    // the list before it can win.
    Grabber* outsider = Grabber::make();
    capture->addTouchListener(listed);
    capture->addTouchListener(outsider);  // front of the list, not in the scene
    ASSERT_EQ(capture->getTouchListeners().front(), outsider);

    SGTouch* t = touch(0);
    EXPECT_TRUE(send(0, t));
    // The listed node wins although top lies above it: the list is asked before the search by
    // depth.
    EXPECT_EQ(capture->getCaptureHolder(t), listed);
    EXPECT_EQ(capture->getTouchListeners(), (std::vector<SGNode*>{listed}));
}

TEST_F(TouchCaptureTest, WithCaptureSwitchOffListedNodesAreNeitherAskedNorPurged) {
    Grabber* top = Grabber::make();
    Grabber* listed = Grabber::make();
    scene->addChild(listed, 0);
    scene->addChild(top, 1);
    Grabber* outsider = Grabber::make();
    capture->addTouchListener(listed);
    capture->addTouchListener(outsider);
    // The switch governs the listener list only. The search by depth still captures, so top gets
    // the touch and both list entries stay, the outsider included.
    capture->setTouchCaptureEnabled(false);

    SGTouch* t = touch(0);
    EXPECT_TRUE(send(0, t));
    EXPECT_EQ(capture->getCaptureHolder(t), top);
    EXPECT_EQ(capture->getTouchListeners().size(), 2u);
}

TEST_F(TouchCaptureTest, ListenerOperationsKeepEachNodeOnceAtTheFront) {
    SGNode* a = SGNode::create();
    SGNode* b = SGNode::create();
    capture->addTouchListener(a);
    capture->addTouchListener(b);
    // Adding a node again moves it instead of listing it twice: a, b, a ends as {a, b}. The null
    // after it is ignored.
    capture->addTouchListener(a);
    capture->addTouchListener(nullptr);
    EXPECT_EQ(capture->getTouchListeners(), (std::vector<SGNode*>{a, b}));
    capture->removeTouchListener(a);
    EXPECT_EQ(capture->getTouchListeners(), (std::vector<SGNode*>{b}));
    capture->removeAllTouchListeners();
    EXPECT_TRUE(capture->getTouchListeners().empty());
}

TEST_F(TouchCaptureTest, PhaseFlagsAndListenerFollowTheFrame) {
    PhaseListener listener;
    capture->setTouchPhaseListener(&listener);
    SGTouch* t = touch(0);
    send(0, t);
    EXPECT_TRUE(capture->isTouchBeganThisFrame());
    send(1, t);
    send(2, t);
    EXPECT_EQ(listener.began, 1);
    EXPECT_EQ(listener.ended, 1);
    // endFrame turns this frame's flags into last frame's and clears the current ones. A second
    // call with no touch in between clears the older set as well.
    capture->endFrame();
    EXPECT_TRUE(capture->isTouchBeganLastFrame());
    EXPECT_TRUE(capture->isTouchEndedLastFrame());
    EXPECT_FALSE(capture->isTouchBeganThisFrame());
    capture->endFrame();
    EXPECT_FALSE(capture->isTouchBeganLastFrame());
    // The listener lives on this function's stack, so the shared capture object must forget it
    // before the test returns.
    capture->setTouchPhaseListener(nullptr);
}

TEST_F(TouchCaptureTest, NoCaptureWithoutChildrenOrTouches) {
    // With no children there is nothing to ask; the scene does not capture touches for itself.
    EXPECT_FALSE(send(0, touch(0)));
    SGSet empty;
    scene->addChild(Grabber::make());
    // A willing node is in the scene now, so false can come only from the empty set.
    EXPECT_FALSE(capture->handleTouches(&empty, nullptr, 0));
}

namespace {

// Counts what reaches it through ordinary (standard) dispatch.
class AllAtOnceLayer : public SGLayer {
public:
    static AllAtOnceLayer* make() {
        auto* l = new AllAtOnceLayer();
        l->init();
        l->autorelease();
        return l;
    }
    int began = 0;
    int moved = 0;
    // Adds the number of touches in the set, not the number of calls.
    void sgTouchesBegan(SGSet* touches, SGEvent*) override { began += touches->count(); }
    void sgTouchesMoved(SGSet* touches, SGEvent*) override { moved += touches->count(); }
};

}  // namespace

TEST_F(TouchCaptureTest, ThroughTheDispatcherCapturedAndRefusedBeginsSkipOrdinaryDispatch) {
    SGTouchDispatcher* dispatcher = SGDirector::sharedDirector()->getTouchDispatcher();
    dispatcher->setDispatchEvents(true);
    AllAtOnceLayer* layer = AllAtOnceLayer::make();
    layer->setTouchEnabled(true);
    scene->addChild(layer, 0);
    Grabber* button = Grabber::make();
    scene->addChild(button, 1);
    // The zero began counts below mean something only if the layer is live and able to receive
    // touches.
    ASSERT_TRUE(layer->isRunning());

    SGTouch* first = touch(0);
    SGTouch* second = touch(1);
    // One set for each finger, so every dispatcher call carries a single touch and its result can
    // be told apart.
    SGSet one;
    one.addObject(first);
    SGSet two;
    two.addObject(second);

    dispatcher->touchesBegan(&one, nullptr);
    EXPECT_EQ(capture->getCaptureHolder(first), button);
    EXPECT_EQ(layer->began, 0);

    dispatcher->touchesBegan(&two, nullptr);  // refused by the single holder
    EXPECT_EQ(capture->getCaptureHolder(second), nullptr);
    EXPECT_EQ(layer->began, 0);

    dispatcher->touchesMoved(&one, nullptr);  // the holder and ordinary dispatch
    EXPECT_EQ(button->moved, 1);
    // This also proves that the layer was listening all along, so its missing begins are the
    // capture's doing.
    EXPECT_EQ(layer->moved, 1);

    dispatcher->touchesEnded(&one, nullptr);
    // The second finger never had a holder, so its end adds nothing and the button's count stays
    // at 1.
    dispatcher->touchesEnded(&two, nullptr);
    EXPECT_EQ(button->ended, 1);
    layer->setTouchEnabled(false);
}
