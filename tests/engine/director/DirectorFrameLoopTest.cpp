/*
 * Steps the director by hand on a clock the tests control and checks what a turn of its loop does
 * to the time step, the scheduler, the running scene and the screen. Recorder classes and scenes
 * append to one shared log, so comparing a single vector proves the order across objects. Scene
 * changes are queued and take effect in the next frame, so tests run a frame before they look at
 * the result. Later tests cover the caller and frame clock that pace the loop, and the drawing
 * tests read pixels back.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/base/SGScheduler.h"
#include "engine/base/SGSceneDrawing.h"
#include "engine/draw/SGDrawingPrimitives.h"
#include "engine/layers_scenes/SGTransitionScene.h"
#include "engine/platform/SGDirectorCaller.h"
#include "engine/platform/SGFrameClock.h"
#include "tests/engine/director/DirectorTestSupport.h"

namespace {

using sg2d::SGDirectorCaller;
using sg2d::SGFrameClock;
using sg2dtest::DirectorTest;
using sg2dtest::RecordingScene;
using sg2dtest::RGBA;

// Scheduled target that counts its updates and keeps the last step. With log left null it only
// counts, so tests that don't check order need no vector.
class UpdateCounter : public sg2d::SGObject {
public:
    void update(float dt) override {
        ++calls;
        lastDt = dt;
        if (log) log->push_back("update");
    }
    int calls = 0;
    float lastDt = -1;
    std::vector<std::string>* log = nullptr;
};

// Keeps the intervals it is given and passes none on, so while it is installed they stop here
// instead of reaching SGDirectorCaller.
class HookRecorder : public sg2d::SGDirectorApplicationHooks {
public:
    void setAnimationInterval(double interval) override { intervals.push_back(interval); }
    void onUpdate() override {
        if (log) log->push_back("onUpdate");
    }
    std::vector<double> intervals;
    std::vector<std::string>* log = nullptr;
};

TEST_F(DirectorTest, TimeStepIsTheClockDifferenceAndNeverNegative) {
    director->runWithScene(sg2d::SGScene::create());  // startAnimation reads the clock
    frame(0.1);
    EXPECT_NEAR(director->getDeltaTime(), 0.1f, 1e-4);
    frame(5.0);  // a long stall: no upper clamp
    EXPECT_NEAR(director->getDeltaTime(), 5.0f, 1e-4);
    clock.advance(-2.0);  // the clock goes back
    // Called directly because frame() would move the clock forward first. The raw difference is -2
    // s and the step is held at 0.
    director->mainLoop();
    EXPECT_EQ(director->getDeltaTime(), 0.0f);
    director->setNextDeltaTimeZero(true);
    // The flag covers one frame only. The clock is still read during it, so the next step is 0.25
    // and not 0.75.
    frame(0.5);
    EXPECT_EQ(director->getDeltaTime(), 0.0f);
    frame(0.25);
    EXPECT_NEAR(director->getDeltaTime(), 0.25f, 1e-4);
}

TEST_F(DirectorTest, FirstFrameAfterStartOnlyCountsTimeSinceTheStart) {
    clock.advance(30.0);  // time passes before anything runs
    // The baseline is taken here; one taken earlier would make the first step 30.02 s.
    director->runWithScene(sg2d::SGScene::create());
    frame(0.02);
    EXPECT_NEAR(director->getDeltaTime(), 0.02f, 1e-4);
}

TEST_F(DirectorTest, PauseDrawsAtFourFramesPerSecondWithTheSchedulerStopped) {
    UpdateCounter* target = new UpdateCounter();
    director->getScheduler()->scheduleUpdateForTarget(target, 0, false);
    director->runWithScene(sg2d::SGScene::create());
    frame();
    EXPECT_EQ(target->calls, 1);

    director->pause();
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 0.25);
    // 0.25 s at 60 refreshes per second is 15 refreshes for each turn of the loop.
    EXPECT_EQ(SGDirectorCaller::sharedDirectorCaller()->getInterval(), 15);
    const uint32_t before = director->getTotalFrames();
    frame(0.25);
    frame(0.25);
    EXPECT_EQ(director->getTotalFrames(), before + 2);  // still drawn
    EXPECT_EQ(target->calls, 1);                        // nothing scheduled ran

    director->resume();
    EXPECT_EQ(director->getDeltaTime(), 0.0f);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(SGDirectorCaller::sharedDirectorCaller()->getInterval(), 1);
    frame(0.03);
    EXPECT_EQ(target->calls, 2);
    EXPECT_NEAR(target->lastDt, 0.03f, 1e-4);  // only the time since resume

    director->getScheduler()->unscheduleUpdateForTarget(target);
    target->release();
}

TEST_F(DirectorTest, PauseAndResumeTwiceAreHarmless) {
    director->setAnimationInterval(1.0 / 30);
    director->pause();
    // The second pause must not store the paused interval of 0.25 as the one to restore, or
    // resume() would bring back 0.25 instead of 1/30.
    director->pause();
    director->resume();
    director->resume();
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 30);
    EXPECT_FALSE(director->isPaused());
}

TEST_F(DirectorTest, FrameRunsSchedulerThenApplicationHookThenDraws) {
    HookRecorder hooks;
    hooks.log = &log;
    sg2d::SGDirector::setApplicationHooks(&hooks);
    UpdateCounter* target = new UpdateCounter();
    target->log = &log;
    director->getScheduler()->scheduleUpdateForTarget(target, 0, false);
    director->runWithScene(RecordingScene::make("A", &log));
    frame();
    // The queued scene enters in the drawing part of the frame, after the scheduler and the hook,
    // so updates in that frame run before its onEnter.
    EXPECT_EQ(log, (std::vector<std::string>{"update", "onUpdate", "A.onEnter",
                                             "A.onEnterTransitionDidFinish"}));
    // The interval went to the application, not straight to the caller.
    ASSERT_FALSE(hooks.intervals.empty());
    EXPECT_DOUBLE_EQ(hooks.intervals.back(), 1.0 / 60);
    director->getScheduler()->unscheduleUpdateForTarget(target);
    target->release();
}

TEST_F(DirectorTest, SceneSwitchHappensAtTheNextFrameInOrder) {
    RecordingScene* a = RecordingScene::make("A", &log);
    director->runWithScene(a);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    frame();
    EXPECT_EQ(director->getRunningScene(), a);
    log.clear();
    // Made after the frame: the frame drains the autorelease pool.
    RecordingScene* b = RecordingScene::make("B", &log);
    director->replaceScene(b);
    EXPECT_EQ(director->getRunningScene(), a);
    // Set as soon as the replacement is queued; it is what makes the frame send A.cleanup after
    // A.onExit.
    EXPECT_TRUE(director->isSendCleanupToScene());
    frame();
    EXPECT_EQ(director->getRunningScene(), b);
    EXPECT_EQ(log, (std::vector<std::string>{"A.onExitTransitionDidStart", "A.onExit",
                                             "A.cleanup", "B.onEnter",
                                             "B.onEnterTransitionDidFinish"}));
}

TEST_F(DirectorTest, ATransitionDrivesBothScenesItself) {
    RecordingScene* a = RecordingScene::make("A", &log);
    director->runWithScene(a);
    frame();
    log.clear();
    RecordingScene* b = RecordingScene::make("B", &log);
    b->retain();  // kept across frames by the test
    sg2d::SGTransitionScene* t = sg2d::SGTransitionScene::create(1.0f, b);
    ASSERT_NE(t, nullptr);
    director->replaceScene(t);
    frame();
    // The director neither exits nor cleans up A; the transition enters B.
    EXPECT_EQ(std::count(log.begin(), log.end(), "A.onExit"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A.cleanup"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "B.onEnter"), 1);
    log.clear();
    director->replaceScene(b);  // what the transition does when it ends
    frame();
    EXPECT_EQ(director->getRunningScene(), b);
    // The outgoing transition was a transition: B is not entered again.
    EXPECT_EQ(std::count(log.begin(), log.end(), "B.onEnter"), 0);
    b->release();
}

TEST_F(DirectorTest, ReplaceBeforeRunRunsTheSceneInsteadOfLosingIt) {
    director->replaceScene(RecordingScene::make("A", &log));
    frame();
    // Fatal check first: front() on an empty log would be undefined behaviour.
    ASSERT_NE(director->getRunningScene(), nullptr);
    EXPECT_EQ(log.front(), "A.onEnter");
}

TEST_F(DirectorTest, StoppedAnimationDrawsNothingUntilStarted) {
    director->runWithScene(sg2d::SGScene::create());
    frame();
    const uint32_t n = director->getTotalFrames();
    // Turns taken while stopped are neither drawn nor made up later: after the restart one frame
    // adds exactly one to n.
    director->stopAnimation();
    frame();
    frame();
    EXPECT_EQ(director->getTotalFrames(), n);
    director->startAnimation();
    frame();
    EXPECT_EQ(director->getTotalFrames(), n + 1);
}

TEST_F(DirectorTest, EndPurgesAtTheNextTurn) {
    bool viewDestroyed = false;
    attachView(64, 64, &viewDestroyed);
    director->runWithScene(RecordingScene::make("A", &log));
    frame();
    log.clear();
    director->end();
    director->mainLoop();
    EXPECT_EQ(sg2d::SGDirector::peekSharedDirector(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"A.onExitTransitionDidStart", "A.onExit",
                                             "A.cleanup"}));
    EXPECT_TRUE(viewDestroyed);
    // The fixture's pointer is stale once the director is purged, so it is cleared before anything
    // can use it.
    director = nullptr;
}

TEST_F(DirectorTest, AnimationIntervalBecomesTheFrameClockInterval) {
    struct Case {
        double seconds;
        int refreshes;
    };
    for (const Case& c : {Case{1.0 / 60, 1}, Case{1.0 / 30, 2}, Case{0.25, 15}}) {
        director->setAnimationInterval(c.seconds);
        SGDirectorCaller* caller = SGDirectorCaller::sharedDirectorCaller();
        EXPECT_EQ(caller->getInterval(), c.refreshes) << c.seconds;
        ASSERT_NE(caller->getDisplayLink(), nullptr);
        EXPECT_EQ(caller->getDisplayLink()->getFrameInterval(), c.refreshes);
        // Only the newest clock is live in the run loop.
        EXPECT_EQ(SGFrameClock::current(), caller->getDisplayLink());
    }
}

TEST_F(DirectorTest, FrameClockCallsTheMainLoopAtItsInterval) {
    director->setAnimationInterval(1.0 / 30);
    director->runWithScene(sg2d::SGScene::create());
    SGFrameClock* link = SGFrameClock::current();
    ASSERT_NE(link, nullptr);
    const uint32_t n = director->getTotalFrames();
    // clock.t stays fixed and the polls pass absolute times. Two refreshes are about 0.0333 s, so
    // 0.02 is too early and 0.034 is due. The poll at 0.05 comes only 0.016 s after that tick, and
    // the one at 0.07 comes 0.036 s after it.
    EXPECT_FALSE(link->pollAt(clock.t + 0.02));  // less than 2/60 s
    EXPECT_TRUE(link->pollAt(clock.t + 0.034));
    EXPECT_EQ(director->getTotalFrames(), n + 1);
    EXPECT_FALSE(link->pollAt(clock.t + 0.05));
    EXPECT_TRUE(link->pollAt(clock.t + 0.07));
    EXPECT_EQ(director->getTotalFrames(), n + 2);
}

TEST(DirectorCallerTest, TinyOrBadIntervalsRunEveryRefresh) {
    SGDirectorCaller* caller = SGDirectorCaller::sharedDirectorCaller();
    // 1/240 s is a quarter of a refresh and -1 s is below zero; both are raised to the minimum of
    // 1.
    caller->setAnimationInterval(1.0 / 240);
    EXPECT_EQ(caller->getInterval(), 1);
    caller->setAnimationInterval(-1.0);
    EXPECT_EQ(caller->getInterval(), 1);
    // This test has no fixture, so it removes the shared caller itself and leaves no interval
    // behind for other tests.
    SGDirectorCaller::destroy();
}

// A node that fills its design rectangle, to see the design transform land.
class RectNode : public sg2d::SGNode {
public:
    void draw() override {
        // Fixed at 100 by 50 design units from the node's origin: it fills a 100 by 50 design, but
        // only a quarter of a 200 by 100 one.
        sg2d::sgDrawSolidRect(sg2d::SGPoint(0, 0), sg2d::SGPoint(100, 50),
                              sg2d::sgColor4F{1, 0, 0, 1});
    }
};

class DirectorDrawTest : public DirectorTest {
protected:
    int targetWidth() const override { return 200; }
    int targetHeight() const override { return 100; }
    // Runs a scene of one RectNode on the design resolution given.
    sg2dtest::FrameView* runRectScene(float width, float height, float scale) {
        sg2dtest::FrameView* view = attachView(200, 100);
        // Must follow attachView(), because attaching a view sets a default design of its own.
        director->setDesignResolution(width, height, sg2d::kSGDesignPolicyFixedScale, scale);
        director->setProjection(sg2d::kSGDirectorProjection2D);
        sg2d::SGScene* scene = sg2d::SGScene::create();
        RectNode* node = new RectNode();
        node->init();
        scene->addChild(node);
        node->release();
        director->runWithScene(scene);
        return view;
    }
};

TEST_F(DirectorDrawTest, DesignAreaLandsCentredInTheFrame) {
    // Scaled by 1.2 the design is 120 x 60, and the rest is split evenly: (200 - 120) / 2 = 40 and
    // (100 - 60) / 2 = 20.
    sg2dtest::FrameView* view = runRectScene(100, 50, 1.2f);
    frame();
    // 120 x 60 at (40, 20)
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 200, 100, RGBA{255, 0, 0, 255}, 0), 120 * 60);
    EXPECT_EQ(sg2dtest::readPixel(40, 20), (RGBA{255, 0, 0, 255}));
    // Last pixel inside: 40 + 120 - 1 = 159 and 20 + 60 - 1 = 79. The two black checks below sit
    // one pixel outside the left and right edges.
    EXPECT_EQ(sg2dtest::readPixel(159, 79), (RGBA{255, 0, 0, 255}));
    EXPECT_EQ(sg2dtest::readPixel(39, 20), (RGBA{0, 0, 0, 255}));  // the clear colour
    EXPECT_EQ(sg2dtest::readPixel(160, 79), (RGBA{0, 0, 0, 255}));
    EXPECT_EQ(view->swaps, 1);
}

// A tool that reads few of its frames turns the scene's drawing off for the
// others: the scheduler still runs, the frame is cleared, the scene is not
// drawn, and the next frame with drawing on draws it again.
TEST_F(DirectorDrawTest, AFrameWithoutTheScenesVisitStillRunsTheScheduler) {
    runRectScene(200, 100, 1.0f);
    UpdateCounter* target = new UpdateCounter();
    director->getScheduler()->scheduleUpdateForTarget(target, 0, false);
    const RGBA red{255, 0, 0, 255};
    frame();
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 200, 100, red, 0), 100 * 50);
    sg2d::setDrawsRunningScene(false);
    frame();
    // The switch is global state, so it is turned back on right after the one frame that needs it
    // off.
    sg2d::setDrawsRunningScene(true);
    EXPECT_EQ(target->calls, 2);
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 200, 100, red, 0), 0) << "cleared, the scene not drawn";
    frame();
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 200, 100, red, 0), 100 * 50);
    director->getScheduler()->unscheduleUpdateForTarget(target);
    target->release();
}

class StatsRecorder : public sg2d::SGDirectorStatsDrawer {
public:
    void drawStats(float fps, float, uint32_t drawCalls) override {
        draws.push_back(drawCalls);
        lastFps = fps;
    }
    std::vector<uint32_t> draws;
    float lastFps = -1;
};

TEST_F(DirectorDrawTest, StatisticsSeeTheFramesDrawCallsAndResetThem) {
    StatsRecorder stats;
    director->setStatsDrawer(&stats);
    runRectScene(100, 50, 1.2f);
    sg2d::g_drawCallCounter = 0;
    // 40 frames at 1/60 s last about 0.67 s, long enough for one refresh of the rate.
    for (int i = 0; i < 40; ++i) {
        frame(1.0 / 60);
    }
    ASSERT_EQ(stats.draws.size(), 40u);
    for (uint32_t d : stats.draws) {
        // One rectangle is one draw call. Without the reset in each frame the values would climb
        // 1, 2, 3 and so on.
        EXPECT_EQ(d, 1u);
    }
    EXPECT_EQ(sg2d::g_drawCallCounter, 0u);
    EXPECT_NEAR(stats.lastFps, 60.0f, 0.5f);  // refreshed after half a second
    // The recorder lives on the stack, so the director must drop its pointer before the test
    // returns.
    director->setStatsDrawer(nullptr);
}

}  // namespace
