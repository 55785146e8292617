// The zoom-flip transition on a controlled clock, drawn headless.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <vector>

#include "engine/actions/SGActionManager.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/base/SGSet.h"
#include "engine/layers_scenes/SGLayer.h"
#include "engine/layers_scenes/SGLayerColor.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/layers_scenes/SGTransitionZoomFlipX.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/platform/SGTime.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/touch/SGTouch.h"
#include "engine/touch/SGTouchDispatcher.h"
#include "tests/engine/nodes/SceneRunner.h"
#include "tests/support/sg2d/SGTestGL.h"

using namespace sg2d;

namespace {

// A clock that stands still until a test moves it, which makes the length of every frame exact and
// independent of the machine.
struct StepClock : SGClockSource {
    double t = 1000.0;
    double now() override { return t; }
};

// A colour layer that fills the 64 by 64 test area and counts the touches that begin on it.
class CountingLayer : public SGLayerColor {
public:
    static CountingLayer* make(const sgColor4B& c) {
        auto* l = new CountingLayer();
        l->initWithColor(c, 64, 64);
        l->autorelease();
        return l;
    }
    int began = 0;
    bool sgTouchBegan(SGTouch*, SGEvent*) override {
        // Returning true claims the touch, so a one-by-one handler would go on to deliver its
        // later phases here.
        ++began;
        return true;
    }
};

class TransitionTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        sg2dtest::GLTest::SetUp();
        // The fixture resets GL state behind the state cache's back.
        sgGLInvalidateStateCache();
        // The clock is a member of the fixture, so TearDown() has to take it out of SGTime before
        // the fixture dies.
        SGTime::setClockSource(&clock);
        director = SGDirector::sharedDirector();
        // Keeps the statistics display out of the pixels that the tests compare.
        director->setDisplayStats(false);
        kmGLMatrixMode(KM_GL_PROJECTION);
        kmGLPushMatrix();
        kmMat4 ortho;
        kmMat4OrthographicProjection(&ortho, 0, 64, 0, 64, -1024, 1024);
        kmGLLoadMatrix(&ortho);
        kmGLMatrixMode(KM_GL_MODELVIEW);
        kmGLPushMatrix();
        kmGLLoadIdentity();
        glClearColor(0, 0, 0, 1);
    }
    void TearDown() override {
        // An empty scene is switched in and drawn once while the clock and matrices are still in
        // place. The last scene of the test has then left before the matrices are popped and the
        // pool is drained.
        sg2dtest::runScene(SGScene::create());
        frame(0.05);
        kmGLMatrixMode(KM_GL_PROJECTION);
        kmGLPopMatrix();
        kmGLMatrixMode(KM_GL_MODELVIEW);
        kmGLPopMatrix();
        SGTime::setClockSource(nullptr);
        SGPoolManager::sharedPoolManager()->pop();
        sg2dtest::GLTest::TearDown();
    }
    // The clock moves before the draw, so the director sees dt as the time since the previous
    // frame.
    void frame(double dt) {
        clock.t += dt;
        director->drawScene();
    }
    std::vector<sg2dtest::RGBA> shot() { return sg2dtest::readPixels(0, 0, 64, 64); }

    StepClock clock;
    SGDirector* director = nullptr;
};

}  // namespace

TEST_F(TransitionTest, ZoomFlipTakesItsDurationWithTouchesOffAndLeavesNewSceneRunning) {
    SGScene* outScene = SGScene::create();
    CountingLayer* red = CountingLayer::make(sgc4(255, 0, 0, 255));
    red->setTouchMode(kSGTouchesOneByOne);
    red->setTouchEnabled(true);
    outScene->addChild(red);
    SGScene* inScene = SGScene::create();
    CountingLayer* blue = CountingLayer::make(sgc4(0, 0, 255, 255));
    blue->setTouchMode(kSGTouchesOneByOne);
    blue->setTouchEnabled(true);
    inScene->addChild(blue);
    // Both scenes are inspected after the director has let go of them, so the test holds its own
    // references.
    inScene->retain();
    outScene->retain();

    sg2dtest::runScene(outScene);
    frame(0.05);
    const std::vector<sg2dtest::RGBA> start = shot();
    EXPECT_EQ(sg2dtest::readPixel(32, 32), (sg2dtest::RGBA{255, 0, 0, 255}));

    const float duration = 1.5f;
    SGTransitionZoomFlipX* transition = SGTransitionZoomFlipX::create(duration, inScene);
    ASSERT_NE(transition, nullptr);
    // The loop compares the running scene with this pointer, which has to stay valid after the
    // director drops the transition.
    transition->retain();
    director->replaceScene(transition);

    auto* touch = new SGTouch();
    touch->setTouchInfo(0, 5, 5);
    SGSet set;
    set.addObject(touch);

    const double dt = 0.05;
    double elapsed = 0;
    std::vector<sg2dtest::RGBA> middle;
    bool sawShownAtHalfScale = false;
    // The first frame switches to the transition and starts its actions.
    frame(dt);
    ASSERT_EQ(director->getRunningScene(), transition);
    EXPECT_TRUE(outScene->isRunning());
    // The limit of 3.0 seconds, twice the duration, ends the loop if the transition never hands
    // over.
    while (director->getRunningScene() == transition && elapsed < 3.0) {
        EXPECT_FALSE(director->getTouchDispatcher()->isDispatchEvents());
        // A touch is offered in every frame. With dispatch switched off neither layer may count
        // one, which is checked after the loop.
        director->getTouchDispatcher()->touchesBegan(&set, nullptr);
        frame(dt);
        elapsed += dt;
        // Half of 1.5 is 0.75, less two frames of 0.05 gives 0.65; before that moment the incoming
        // scene has to stay hidden.
        if (elapsed < duration / 2 - 2 * dt) {
            EXPECT_FALSE(inScene->isVisible()) << "at " << elapsed;
        }
        // Catches the first frame that shows the incoming scene. It has to fall within 0.125 of
        // 0.75 seconds, with the scene still near half size on its way up.
        if (!sawShownAtHalfScale && inScene->isVisible() && director->getRunningScene() == transition) {
            sawShownAtHalfScale = true;
            EXPECT_NEAR(elapsed, duration / 2, 2.5 * dt);
            EXPECT_NEAR(inScene->getScale(), 0.5f, 0.1f);
        }
        // Takes one picture, in the first frame at or after 0.375 seconds, while the outgoing
        // scene is still turning away.
        if (middle.empty() && elapsed >= duration / 4) middle = shot();
    }
    director->getTouchDispatcher()->touchesEnded(&set, nullptr);
    EXPECT_TRUE(sawShownAtHalfScale);
    // Finished at the duration; the hand-over takes a couple of frames more.
    EXPECT_GE(elapsed, duration - dt);
    // With a duration of 1.5 and frames of 0.05, the loop has to end between 1.45 and 1.7 seconds.
    EXPECT_LE(elapsed, duration + 4 * dt);
    EXPECT_EQ(red->began + blue->began, 0);

    ASSERT_EQ(director->getRunningScene(), inScene);
    EXPECT_TRUE(inScene->isRunning());
    EXPECT_FALSE(outScene->isRunning());
    EXPECT_TRUE(director->getTouchDispatcher()->isDispatchEvents());
    // The flip shrinks and hides the scene on the way, so both properties have to be back to
    // normal once it runs by itself.
    EXPECT_FLOAT_EQ(inScene->getScale(), 1.f);
    EXPECT_TRUE(inScene->isVisible());

    frame(dt);
    const std::vector<sg2dtest::RGBA> end = shot();
    EXPECT_EQ(sg2dtest::readPixel(32, 32), (sg2dtest::RGBA{0, 0, 255, 255}));
    ASSERT_FALSE(middle.empty());
    // The middle picture must match neither end, or nothing was animated.
    EXPECT_NE(middle, start);
    EXPECT_NE(middle, end);

    // Touches reach the new scene's layer again.
    director->getTouchDispatcher()->touchesBegan(&set, nullptr);
    EXPECT_EQ(blue->began, 1);
    director->getTouchDispatcher()->touchesEnded(&set, nullptr);

    touch->release();
    transition->release();
    inScene->release();
    outScene->release();
}

TEST_F(TransitionTest, TransitionNeedsAnIncomingScene) {
    EXPECT_EQ(SGTransitionZoomFlipX::create(1.f, nullptr), nullptr);
}

// create() refuses the scene that is already running and leaves it in place.
TEST_F(TransitionTest, RunningSceneCannotTransitionToItself) {
    SGScene* scene = SGScene::create();
    sg2dtest::runScene(scene);
    EXPECT_EQ(SGTransitionZoomFlipX::create(1.f, scene), nullptr);
    EXPECT_EQ(director->getRunningScene(), scene);
}

TEST_F(TransitionTest, SceneReplacedMidTransitionStopsTheAnimation) {
    SGScene* outScene = SGScene::create();
    SGScene* inScene = SGScene::create();
    inScene->retain();
    outScene->retain();
    sg2dtest::runScene(outScene);
    // The transition is not retained here, so leaving the stage and popping the pool can destroy
    // it.
    director->replaceScene(SGTransitionZoomFlipX::create(1.f, inScene));
    frame(0.05);
    // At 0.3 of 1 second the flip is still in its first half.
    frame(0.3);
    // Another switch before the flip ends: the transition is destroyed while
    // the incoming scene still runs the action that would call it back.
    sg2dtest::runScene(SGScene::create());
    SGPoolManager::sharedPoolManager()->pop();
    // Thirty frames of 0.1 make 3 seconds, well past the duration, so an action left running would
    // get the chance to call the dead transition.
    for (int i = 0; i < 30; ++i) frame(0.1);
    EXPECT_EQ(inScene->getActionManager()->numberOfRunningActionsInTarget(inScene), 0u);
    EXPECT_FALSE(inScene->isRunning());
    EXPECT_FALSE(outScene->isRunning());
    // Dispatch was off during the transition and has to come back even though the flip never
    // reached its end.
    EXPECT_TRUE(director->getTouchDispatcher()->isDispatchEvents());
    EXPECT_EQ(inScene->retainCount(), 1u);  // nothing else holds it any more
    EXPECT_EQ(outScene->retainCount(), 1u);
    inScene->release();
    outScene->release();
}
