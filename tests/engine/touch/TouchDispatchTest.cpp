/*
 * Tests touch input in two stages that are not joined here. First a view receives platform finger
 * ids, maps them to slots in a static touch table and hands sets of touches to a recording sink.
 * Then a dispatcher passes sets of touches to registered delegates by priority, and each delegate
 * writes a line to a shared log. The tests compare the recorded calls or log lines in order, so
 * both who was called and when matter. Phases are numbers throughout: 0 began, 1 moved, 2 ended, 3
 * cancelled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/base/SGSet.h"
#include "engine/platform/SGEGLView.h"
#include "engine/touch/EGLTouchDelegate.h"
#include "engine/touch/SGTouch.h"
#include "engine/touch/SGTouchDelegate.h"
#include "engine/touch/SGTouchDispatcher.h"
#include "engine/touch/SGTouchHandler.h"

namespace {

using sg2d::SGEvent;
using sg2d::SGSet;
using sg2d::SGTouch;
using sg2d::SGTouchDispatcher;

// Records the touch sets the view hands on: phase and the ids in the set.
class RecordingTouchSink : public sg2d::EGLTouchDelegate {
public:
    // A copy of what the touches held during the callback; the touch objects themselves are
    // updated by later phases.
    struct Call {
        int phase;
        std::vector<int> ids;
        std::vector<sg2d::SGPoint> points;
    };
    std::vector<Call> calls;

    void record(int phase, SGSet* touches) {
        Call c{phase, {}, {}};
        for (sg2d::SGObject* o : *touches) {
            SGTouch* t = static_cast<SGTouch*>(o);
            c.ids.push_back(t->getID());
            c.points.push_back(t->getLocationInView());
        }
        // Sorted so that tests need not depend on the set's iteration order. The points stay in
        // that order, so points[i] belongs to ids[i] for certain just when the set has one touch.
        std::sort(c.ids.begin(), c.ids.end());
        calls.push_back(c);
    }
    void touchesBegan(SGSet* t, SGEvent*) override { record(0, t); }
    void touchesMoved(SGSet* t, SGEvent*) override { record(1, t); }
    void touchesEnded(SGSet* t, SGEvent*) override { record(2, t); }
    void touchesCancelled(SGSet* t, SGEvent*) override { record(3, t); }
};

// Fills in the platform calls with stubs, so the touch handling runs without a window or a GL
// context.
class TestView : public sg2d::SGEGLView {
public:
    void end() override {}
    bool isOpenGLReady() override { return true; }
    void swapBuffers() override {}
};

class TouchTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The table is static and shared between views, so slots left by one test would shift the
        // ids seen in the next; it is reset on both sides of a test.
        sg2d::SGEGLViewProtocol::resetTouchTable();
        view.setFrameSize(480, 320);
        view.setTouchDelegate(&sink);
    }
    void TearDown() override { sg2d::SGEGLViewProtocol::resetTouchTable(); }

    // Sends one finger as arrays of length one. The id is the platform's; the sink sees the slot
    // number instead.
    void begin(int id, float x = 0, float y = 0) {
        int ids[] = {id};
        float xs[] = {x};
        float ys[] = {y};
        view.handleTouchesBegin(1, ids, xs, ys);
    }
    void end(int id, float x = 0, float y = 0) {
        int ids[] = {id};
        float xs[] = {x};
        float ys[] = {y};
        view.handleTouchesEnd(1, ids, xs, ys);
    }

    TestView view;
    RecordingTouchSink sink;
};

TEST_F(TouchTableTest, FingersTakeTheLowestFreeSlotAndReuseIt) {
    begin(1001);
    begin(1002);
    ASSERT_EQ(sink.calls.size(), 2u);
    EXPECT_EQ(sink.calls[0].ids, std::vector<int>{0});
    EXPECT_EQ(sink.calls[1].ids, std::vector<int>{1});
    end(1001);
    // Finger 1001 gave up slot 0 while 1002 keeps slot 1, so 1003 gets 0 and not 2.
    begin(1003);
    EXPECT_EQ(sink.calls.back().ids, std::vector<int>{0});
    EXPECT_EQ(sg2d::SGEGLViewProtocol::getLiveTouchCount(), 2);
}

TEST_F(TouchTableTest, OnlyFiveTouchesAreLiveAndTheSixthIsIgnoredThroughout) {
    int ids[] = {1, 2, 3, 4, 5, 6};
    float xs[] = {0, 0, 0, 0, 0, 0};
    float ys[] = {0, 0, 0, 0, 0, 0};
    view.handleTouchesBegin(6, ids, xs, ys);
    ASSERT_EQ(sink.calls.size(), 1u);
    // Six fingers in one call still make a single callback, with slots 0 to 4; finger 6 gets none.
    EXPECT_EQ(sink.calls[0].ids, (std::vector<int>{0, 1, 2, 3, 4}));
    // Its later phases find nothing.
    int six[] = {6};
    view.handleTouchesMove(1, six, xs, ys);
    // A move whose set comes out empty is dropped, so the count stays at 1.
    EXPECT_EQ(sink.calls.size(), 1u);
    view.handleTouchesEnd(1, six, xs, ys);
    ASSERT_EQ(sink.calls.size(), 2u);
    EXPECT_TRUE(sink.calls[1].ids.empty());  // ended is called even for an empty set
}

TEST_F(TouchTableTest, ABeganForALiveFingerIsIgnored) {
    begin(7, 10, 10);
    // Finger 7 already has a slot, so neither a callback nor a second slot results.
    begin(7, 20, 20);
    EXPECT_EQ(sink.calls.size(), 1u);
    EXPECT_EQ(sg2d::SGEGLViewProtocol::getLiveTouchCount(), 1);
}

TEST_F(TouchTableTest, MovesUpdatePointsAndUnknownIdsAreSkipped) {
    begin(7, 10, 20);
    // Ids and coordinates are matched by position: 99 is skipped with its (0, 0), and 7 must still
    // get (30, 40) from index 1.
    int ids[] = {99, 7};
    float xs[] = {0, 30};
    float ys[] = {0, 40};
    view.handleTouchesMove(2, ids, xs, ys);
    ASSERT_EQ(sink.calls.size(), 2u);
    EXPECT_EQ(sink.calls[1].ids, std::vector<int>{0});
    EXPECT_FLOAT_EQ(sink.calls[1].points[0].x, 30);
    EXPECT_FLOAT_EQ(sink.calls[1].points[0].y, 40);
    int unknown[] = {42};
    view.handleTouchesMove(1, unknown, xs, ys);
    EXPECT_EQ(sink.calls.size(), 2u);  // empty moves are not passed on
}

TEST_F(TouchTableTest, CancelAllEndsEveryLiveTouchOneByOne) {
    begin(1);
    begin(2);
    view.cancelAllTouches();
    // Two began calls plus one cancelled call per finger, in slot order, make four.
    ASSERT_EQ(sink.calls.size(), 4u);
    EXPECT_EQ(sink.calls[2].phase, 3);
    EXPECT_EQ(sink.calls[2].ids, std::vector<int>{0});
    EXPECT_EQ(sink.calls[3].ids, std::vector<int>{1});
    EXPECT_EQ(sg2d::SGEGLViewProtocol::getLiveTouchCount(), 0);
    begin(2);  // its id was dropped, so it begins afresh
    EXPECT_EQ(sink.calls.back().phase, 0);
}

TEST(TouchTest, KeepsStartAndPreviousPoints) {
    SGTouch t;
    t.setTouchInfo(3, 10, 20);
    // The second call shifts the current point to the previous one and leaves the start alone:
    // start and previous are (10, 20), current is (15, 25).
    t.setTouchInfo(3, 15, 25);
    EXPECT_EQ(t.getID(), 3);
    EXPECT_FLOAT_EQ(t.getStartLocationInView().x, 10);
    EXPECT_FLOAT_EQ(t.getPreviousLocationInView().y, 20);
    EXPECT_FLOAT_EQ(t.getLocationInView().x, 15);
}

TEST(ViewProtocolTest, ViewNameIsAlwaysTerminated) {
    TestView view;
    view.setViewName("");
    EXPECT_STREQ(view.getViewName(), "");
    const std::string longName(80, 'x');
    view.setViewName(longName.c_str());
    // 80 characters are cut to 49, and the result still ends in a terminator.
    EXPECT_EQ(std::string(view.getViewName()), std::string(49, 'x'));
}

// ---- the dispatcher ---------------------------------------------------------

std::vector<std::string>* g_log = nullptr;

// A reference-counted delegate that logs its name with each callback. It takes both the per-touch
// and the per-set callbacks, so the same class serves as targeted or standard delegate; which ones
// fire depends on how it is registered.
class Recorder : public sg2d::SGObject, public sg2d::SGTargetedTouchDelegate {
public:
    Recorder(std::string name, bool claim) : m_name(std::move(name)), m_claim(claim) {}
    // Runs inside sgTouchBegan, after the log line and before the claim is returned, so a test can
    // change the registrations in the middle of a dispatch.
    std::function<void()> onBegan;

    bool sgTouchBegan(SGTouch*, SGEvent*) override {
        log("began");
        if (onBegan) onBegan();
        // True claims the touch: its later phases then come to this delegate.
        return m_claim;
    }
    void sgTouchMoved(SGTouch*, SGEvent*) override { log("moved"); }
    void sgTouchEnded(SGTouch*, SGEvent*) override { log("ended"); }
    void sgTouchCancelled(SGTouch*, SGEvent*) override { log("cancelled"); }
    void sgTouchesBegan(SGSet* s, SGEvent*) override { log("set-began:" + std::to_string(s->count())); }
    void sgTouchesMoved(SGSet* s, SGEvent*) override { log("set-moved:" + std::to_string(s->count())); }
    void sgTouchesEnded(SGSet* s, SGEvent*) override { log("set-ended:" + std::to_string(s->count())); }

private:
    void log(const std::string& what) {
        // The log belongs to the running fixture, which sets the pointer in SetUp and clears it in
        // TearDown; with no fixture active nothing is written.
        if (g_log) g_log->push_back(m_name + " " + what);
    }
    std::string m_name;
    bool m_claim;
};

class TouchDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log = &log;
        dispatcher = new SGTouchDispatcher();
        dispatcher->init();
    }
    void TearDown() override {
        // Goes first because its handlers hold references to the delegates and to claimed touches.
        // The fixture then gives up its own references, and g_log is cleared last, while the
        // vector still exists.
        dispatcher->release();
        for (Recorder* r : recorders) r->release();
        t0.release();
        t1.release();
        g_log = nullptr;
    }
    // The fixture keeps the creating reference and releases it in TearDown, so tests must not
    // release a recorder themselves.
    Recorder* make(const std::string& name, bool claim) {
        Recorder* r = new Recorder(name, claim);
        recorders.push_back(r);
        return r;
    }
    // Wraps the touches in a temporary set and runs one complete dispatch; registration changes
    // deferred during it have been applied by the time this returns.
    void phase(int p, std::vector<SGTouch*> touches) {
        SGSet set;
        for (SGTouch* t : touches) set.addObject(t);
        dispatcher->touches(&set, nullptr, p);
    }

    SGTouchDispatcher* dispatcher = nullptr;
    std::vector<Recorder*> recorders;
    std::vector<std::string> log;
    // Heap touches: a handler's claimed set may outlive the test body.
    SGTouch& t0 = *new SGTouch();
    SGTouch& t1 = *new SGTouch();
};

TEST_F(TouchDispatcherTest, TargetedRunInAscendingPriorityNewestFirstAmongEquals) {
    Recorder* a = make("a0", false);
    Recorder* b = make("b-1", false);
    Recorder* c = make("c0", false);
    dispatcher->addTargetedDelegate(a, 0, false);
    dispatcher->addTargetedDelegate(b, -1, false);
    dispatcher->addTargetedDelegate(c, 0, false);
    phase(0, {&t0});
    // Priority -1 comes before 0, and c, added after a at the same priority, comes before it. No
    // one claims the touch, so all three are asked.
    EXPECT_EQ(log, (std::vector<std::string>{"b-1 began", "c0 began", "a0 began"}));
}

TEST_F(TouchDispatcherTest, ClaimedTouchesFollowTheirHandlerAndSwallowingHidesThem) {
    Recorder* top = make("top", true);
    Recorder* below = make("below", true);
    Recorder* all = make("std", false);
    // Priority -10 asks top first, and the true makes its claim swallow the touch, hiding it from
    // below and from the standard handler.
    dispatcher->addTargetedDelegate(top, -10, true);
    dispatcher->addTargetedDelegate(below, 0, false);
    dispatcher->addStandardDelegate(all, 0);
    phase(0, {&t0});
    EXPECT_EQ(log, (std::vector<std::string>{"top began"}));  // swallowed: nobody else
    log.clear();
    phase(1, {&t0});
    phase(2, {&t0});
    EXPECT_EQ(log, (std::vector<std::string>{"top moved", "top ended"}));
    log.clear();
    // The claim ended with the touch: a later move reaches only the set.
    phase(1, {&t0});
    // below is not called although it would claim: a targeted delegate gets moves just for touches
    // it claimed at began.
    EXPECT_EQ(log, (std::vector<std::string>{"std set-moved:1"}));
}

TEST_F(TouchDispatcherTest, UnswallowedClaimsStillReachStandardHandlers) {
    Recorder* t = make("t", true);
    Recorder* s = make("std", false);
    dispatcher->addTargetedDelegate(t, 0, false);
    dispatcher->addStandardDelegate(s, 0);
    phase(0, {&t0, &t1});
    // Targeted delegates are called once per touch, standard ones once with the whole set. Nothing
    // was swallowed, so the set still counts 2.
    EXPECT_EQ(log, (std::vector<std::string>{"t began", "t began", "std set-began:2"}));
}

TEST_F(TouchDispatcherTest, RegistrationDuringDispatchIsDeferred) {
    Recorder* first = make("first", false);
    Recorder* late = make("late", false);
    first->onBegan = [&] { dispatcher->addTargetedDelegate(late, -5, false); };
    dispatcher->addTargetedDelegate(first, 0, false);
    phase(0, {&t0});
    EXPECT_EQ(log, (std::vector<std::string>{"first began"}));  // late not yet
    // Cleared so that the second dispatch does not register late again.
    first->onBegan = nullptr;
    log.clear();
    phase(0, {&t0});
    // late now has its place, and -5 puts it ahead of first although it was added later.
    EXPECT_EQ(log, (std::vector<std::string>{"late began", "first began"}));
}

TEST_F(TouchDispatcherTest, RemoveAndReAddDuringDispatchKeepsOneRegistration) {
    Recorder* r = make("r", false);
    dispatcher->addTargetedDelegate(r, 0, false);
    r->onBegan = [&] {
        dispatcher->removeDelegate(r);
        dispatcher->addTargetedDelegate(r, 0, false);
    };
    phase(0, {&t0});
    r->onBegan = nullptr;
    // Both requests wait until the dispatch ends. Their net effect must be one handler: neither a
    // lost registration nor a duplicate.
    EXPECT_EQ(dispatcher->getTargetedHandlers()->count(), 1u);
    log.clear();
    phase(0, {&t0});
    EXPECT_EQ(log, (std::vector<std::string>{"r began"}));
}

TEST_F(TouchDispatcherTest, RemoveAllDuringDispatchHappensAfterIt) {
    Recorder* a = make("a", false);
    Recorder* b = make("b", false);
    a->onBegan = [&] { dispatcher->removeAllDelegates(); };
    dispatcher->addTargetedDelegate(a, 0, false);
    dispatcher->addTargetedDelegate(b, 1, false);
    phase(0, {&t0});
    // b is still called after a asked for the removal, because the handler list is not changed
    // while it is being walked.
    EXPECT_EQ(log, (std::vector<std::string>{"a began", "b began"}));
    EXPECT_EQ(dispatcher->getTargetedHandlers()->count(), 0u);
}

TEST_F(TouchDispatcherTest, SameDelegateTwiceKeepsTheFirstAndHandlersRetainDelegates) {
    Recorder* r = make("r", false);
    // Taken before registering, so the later check shows that a handler adds a reference without
    // fixing how many.
    const uint32_t base = r->retainCount();
    dispatcher->addStandardDelegate(r, 3);
    dispatcher->addStandardDelegate(r, -3);
    EXPECT_EQ(dispatcher->getStandardHandlers()->count(), 1u);
    sg2d::SGTouchHandler* h = dispatcher->findHandler(r);
    ASSERT_NE(h, nullptr);
    // The second add is ignored as a whole: priority stays 3 and does not become -3.
    EXPECT_EQ(h->getPriority(), 3);
    EXPECT_GT(r->retainCount(), base);
    dispatcher->removeDelegate(r);
    EXPECT_EQ(dispatcher->findHandler(r), nullptr);
    dispatcher->removeDelegate(nullptr);  // harmless
}

}  // namespace
