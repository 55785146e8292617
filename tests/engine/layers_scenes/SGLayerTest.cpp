// Layers register for touches, keys and accelerometer samples only while
// running; colour layers cascade and draw a solid rectangle.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/base/SGSet.h"
#include "engine/keypad/SGKeypadDispatcher.h"
#include "engine/keypad/SGKeypadHandler.h"
#include "engine/layers_scenes/SGLayer.h"
#include "engine/layers_scenes/SGLayerColor.h"
#include "engine/layers_scenes/SGLayerRGBA.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/nodes/SGTouchCapture.h"
#include "engine/platform/SGAccelerometerDispatcher.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/touch/SGTouch.h"
#include "engine/touch/SGTouchDispatcher.h"
#include "engine/touch/SGTouchHandler.h"
#include "tests/engine/nodes/SceneRunner.h"
#include "tests/support/sg2d/SGTestGL.h"

using namespace sg2d;

namespace {

SGTouchDispatcher* dispatcher() { return SGDirector::sharedDirector()->getTouchDispatcher(); }

// Searches both the targeted and the standard list, so a result of 1 proves a single registration
// in either touch mode. A re-registration that left the old handler behind would show up as 2.
int registrations(SGLayer* layer) {
    int n = 0;
    SGObject* obj = nullptr;
    SGARRAY_FOREACH(dispatcher()->getTargetedHandlers(), obj) {
        if (static_cast<SGTouchHandler*>(obj)->getDelegate() == layer) ++n;
    }
    SGARRAY_FOREACH(dispatcher()->getStandardHandlers(), obj) {
        if (static_cast<SGTouchHandler*>(obj)->getDelegate() == layer) ++n;
    }
    return n;
}

// The dispatcher lists handlers, not layers, so the match is made on the delegate that each
// handler points to.
bool keypadHas(SGLayer* layer) {
    SGObject* obj = nullptr;
    SGARRAY_FOREACH(SGDirector::sharedDirector()->getKeypadDispatcher()->getDelegates(), obj) {
        if (static_cast<SGKeypadHandler*>(obj)->getDelegate() == layer) return true;
    }
    return false;
}

// The dispatcher exposes one current delegate, so the tests compare this pointer instead of
// searching a list.
SGAccelerometerDelegate* accelerometerDelegate() {
    return AccelerometerDispatcher::sharedAccelerometerDispather()->delegate_();
}

class LayerTest : public ::testing::Test {
protected:
    // Colour layers take their program from the shader cache, which must be
    // built with a context current.
    void SetUp() override { ASSERT_TRUE(sg2dtest::ensureGLContext()); }
    // Tests do not release what create() returned; popping the pool lets those objects go between
    // tests.
    void TearDown() override { SGPoolManager::sharedPoolManager()->pop(); }
};

}  // namespace

// Enabling touch before onEnter() stores the wish without touching the dispatcher. onEnter() then
// registers the layer, by default in the standard list, and onExit() takes it out again.
TEST_F(LayerTest, TouchEnabledBeforeEnterRegistersOnceInOnEnter) {
    SGLayer* layer = SGLayer::create();
    layer->setTouchEnabled(true);
    EXPECT_EQ(registrations(layer), 0);
    layer->onEnter();
    EXPECT_EQ(registrations(layer), 1);
    ASSERT_NE(dispatcher()->findHandler(dispatcher()->getStandardHandlers(), layer), nullptr);
    layer->onExit();
    EXPECT_EQ(registrations(layer), 0);
}

// Once the layer is running, the setter itself has to add and remove the handler, because no
// further onEnter() will come to do it.
TEST_F(LayerTest, TogglingTouchOnARunningLayerRegistersAtOnce) {
    SGLayer* layer = SGLayer::create();
    layer->onEnter();
    layer->setTouchEnabled(true);
    EXPECT_EQ(registrations(layer), 1);
    layer->setTouchEnabled(false);
    EXPECT_EQ(registrations(layer), 0);
    layer->onExit();
}

TEST_F(LayerTest, PriorityChangeReRegistersOneByOneLayerButStandardStaysAtZero) {
    SGLayer* targeted = SGLayer::create();
    targeted->setTouchMode(kSGTouchesOneByOne);
    targeted->setTouchEnabled(true);
    targeted->onEnter();
    // The cast gives null for a standard handler, so it also proves which touch mode was
    // registered.
    auto* handler = dynamic_cast<SGTargetedTouchHandler*>(dispatcher()->findHandler(targeted));
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->getPriority(), 0);
    EXPECT_TRUE(handler->isSwallowsTouches());
    // A new priority on a running one-by-one layer must replace its registration, not add to it,
    // which is why the count is checked as well as the value.
    targeted->setTouchPriority(-5);
    EXPECT_EQ(registrations(targeted), 1);
    // Looked up afresh, since re-registering can replace the handler that the earlier pointer
    // refers to.
    EXPECT_EQ(dispatcher()->findHandler(targeted)->getPriority(), -5);

    SGLayer* standard = SGLayer::create();
    standard->setTouchEnabled(true);
    standard->onEnter();
    // In standard mode the layer registers with priority 0 whatever was asked for, so -7 has no
    // effect on the handler.
    standard->setTouchPriority(-7);
    SGTouchHandler* sh = dispatcher()->findHandler(standard);
    ASSERT_NE(sh, nullptr);
    EXPECT_EQ(sh->getPriority(), 0);
    EXPECT_EQ(dynamic_cast<SGTargetedTouchHandler*>(sh), nullptr);

    targeted->onExit();
    standard->onExit();
}

// The base layer returns true from sgTouchBegan(), so a one-by-one layer claims a touch unless a
// subclass overrides this.
TEST_F(LayerTest, TargetedLayerClaimsEveryTouchWithoutScriptEngine) {
    SGLayer* layer = SGLayer::create();
    auto* t = new SGTouch();
    EXPECT_TRUE(layer->sgTouchBegan(t, nullptr));
    t->release();
}

// Follows the same rule as touches: the flag waits for onEnter(), acts at once while the layer
// runs, and onExit() removes the delegate even though the flag is still set.
TEST_F(LayerTest, KeypadRegistrationFollowsRunningState) {
    SGLayer* layer = SGLayer::create();
    layer->setKeypadEnabled(true);
    EXPECT_FALSE(keypadHas(layer));
    layer->onEnter();
    EXPECT_TRUE(keypadHas(layer));
    layer->setKeypadEnabled(false);
    EXPECT_FALSE(keypadHas(layer));
    layer->setKeypadEnabled(true);
    EXPECT_TRUE(keypadHas(layer));
    layer->onExit();
    EXPECT_FALSE(keypadHas(layer));
}

TEST_F(LayerTest, AccelerometerDelegateOnlyWhileRunning) {
    SGLayer* layer = SGLayer::create();
    AccelerometerDispatcher* acc = AccelerometerDispatcher::sharedAccelerometerDispather();
    // The dispatcher is shared between tests, so its interval is read here instead of being
    // assumed.
    const float before = acc->getAccelerometerInterval();
    layer->setAccelerometerEnabled(true);
    // Compared with this layer rather than with null, so an earlier delegate would not upset the
    // check.
    EXPECT_NE(accelerometerDelegate(), static_cast<SGAccelerometerDelegate*>(layer));
    layer->setAccelerometerInterval(0.5);  // not running: no effect
    EXPECT_FLOAT_EQ(acc->getAccelerometerInterval(), before);

    layer->onEnter();
    // The cast selects the layer's delegate base, whose address can differ from that of the layer,
    // so that like is compared with like.
    EXPECT_EQ(accelerometerDelegate(), static_cast<SGAccelerometerDelegate*>(layer));
    layer->setAccelerometerInterval(0.25);
    EXPECT_FLOAT_EQ(acc->getAccelerometerInterval(), 0.25f);
    layer->onExit();
    EXPECT_EQ(accelerometerDelegate(), nullptr);

    // A layer that runs but never enabled the accelerometer must not change the shared interval,
    // which therefore keeps the 0.25 set above.
    SGLayer* disabled = SGLayer::create();
    disabled->onEnter();
    disabled->setAccelerometerInterval(0.75);  // disabled: no effect
    EXPECT_FLOAT_EQ(acc->getAccelerometerInterval(), 0.25f);
    disabled->onExit();
}

TEST_F(LayerTest, LayerAndSceneFillTheWindowAnchoredAtTheirCentre) {
    SGLayer* layer = SGLayer::create();
    SGScene* scene = SGScene::create();
    const SGSize win = SGDirector::sharedDirector()->getWinSize();
    EXPECT_TRUE(layer->getContentSize().equals(win));
    EXPECT_TRUE(scene->getContentSize().equals(win));
    // With the anchor ignored for positioning, setPosition() places a layer's lower-left corner
    // and not its centre. The drawing test below relies on this.
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(scene->getAnchorPoint().equals(SGPoint(0.5f, 0.5f)));
}

TEST_F(LayerTest, InitWithColorSetsVertexColoursAndBlend) {
    SGLayerColor* layer = SGLayerColor::create(sgc4(255, 0, 0, 128), 10, 20);
    // Colours are stored as four floats for each of four vertices, so vertex i starts at i * 4. A
    // byte channel is divided by 255, which turns the alpha of 128 into about 0.502.
    const float* c = layer->getSquareColors();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(c[i * 4 + 0], 1.f);
        EXPECT_FLOAT_EQ(c[i * 4 + 1], 0.f);
        EXPECT_FLOAT_EQ(c[i * 4 + 2], 0.f);
        EXPECT_FLOAT_EQ(c[i * 4 + 3], 128 / 255.f);
    }
    EXPECT_EQ(layer->getBlendFunc().src, static_cast<unsigned>(GL_SRC_ALPHA));
    EXPECT_EQ(layer->getBlendFunc().dst, static_cast<unsigned>(GL_ONE_MINUS_SRC_ALPHA));
    // Positions are two floats per vertex: vertex 1 is at indices 2 and 3, vertex 2 at 4 and 5,
    // and vertex 3, the far corner at (10, 20), at 6 and 7.
    const float* v = layer->getSquareVertices();
    EXPECT_FLOAT_EQ(v[2], 10);  // vertex 1 x
    EXPECT_FLOAT_EQ(v[5], 20);  // vertex 2 y
    EXPECT_FLOAT_EQ(v[6], 10);
    EXPECT_FLOAT_EQ(v[7], 20);
    EXPECT_EQ(layer->getOpacity(), 128);
}

// A colour layer created without arguments is invisible until its opacity is raised, although it
// already covers the window.
TEST_F(LayerTest, PlainInitIsTransparentBlackWindowSized) {
    SGLayerColor* layer = SGLayerColor::create();
    EXPECT_TRUE(layer->getContentSize().equals(SGDirector::sharedDirector()->getWinSize()));
    EXPECT_EQ(layer->getOpacity(), 0);
    EXPECT_EQ(layer->getColor(), sgBLACK);
}

TEST_F(LayerTest, OpacityCascadesAsParentTimesReal) {
    struct Case {
        uint8_t childReal;
        uint8_t expected;
    };
    // Displayed opacity is real * parent / 255, cut to a whole number: 255 * 128 / 255 is 128, and
    // 100 * 128 / 255 is 50.2, shown as 50.
    for (const Case& c : {Case{255, 128}, Case{100, 50}}) {
        SGLayerRGBA* parent = SGLayerRGBA::create();
        SGLayerRGBA* child = SGLayerRGBA::create();
        parent->addChild(child);
        parent->setCascadeOpacityEnabled(true);
        child->setOpacity(c.childReal);
        // Set last, because the parent's setter is what pushes the product down to the child. The
        // child's own opacity stays as it was given.
        parent->setOpacity(128);
        EXPECT_EQ(child->getDisplayedOpacity(), c.expected);
        EXPECT_EQ(child->getOpacity(), c.childReal);
    }
}

TEST_F(LayerTest, ColourCascadesPerChannelOnlyWhenEnabled) {
    SGLayerRGBA* parent = SGLayerRGBA::create();
    SGLayerRGBA* child = SGLayerRGBA::create();
    parent->addChild(child);
    // Without the cascade flag the parent's colour stops at the parent, so the child still shows
    // white.
    parent->setColor(sgc3(128, 255, 0));
    EXPECT_EQ(child->getDisplayedColor(), sgWHITE);
    parent->setCascadeColorEnabled(true);
    child->setColor(sgc3(255, 100, 255));
    // The same colour is set once more to push it down now that the flag is on. Per channel this
    // gives 255 * 128 / 255 = 128, 100 * 255 / 255 = 100 and 255 * 0 / 255 = 0.
    parent->setColor(sgc3(128, 255, 0));
    EXPECT_EQ(child->getDisplayedColor(), sgc3(128, 100, 0));
}

class LayerColorDrawTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        sg2dtest::GLTest::SetUp();
        // The fixture resets GL state behind the state cache's back.
        sgGLInvalidateStateCache();
    }
};

TEST_F(LayerColorDrawTest, DrawsItsRectangleInItsColour) {
    // Both matrix stacks are global, so the test pushes them before loading its own matrices. The
    // projection maps one unit to one pixel of the 64 by 64 area, which lets positions be checked
    // as pixel coordinates.
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPushMatrix();
    kmMat4 ortho;
    kmMat4OrthographicProjection(&ortho, 0, 64, 0, 64, -1024, 1024);
    kmGLLoadMatrix(&ortho);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLPushMatrix();
    kmGLLoadIdentity();

    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SGLayerColor* layer = SGLayerColor::create(sgc4(255, 0, 0, 255), 16, 8);
    layer->setPosition(SGPoint(10, 20));  // lower-left corner: the anchor is ignored
    layer->visit();

    // The rectangle covers x from 10 to 25 and y from 20 to 27. The first two probes lie inside,
    // the second of them on the far corner pixel; the next two lie just left of it and just above
    // it.
    EXPECT_EQ(sg2dtest::readPixel(12, 22), (sg2dtest::RGBA{255, 0, 0, 255}));
    EXPECT_EQ(sg2dtest::readPixel(25, 27), (sg2dtest::RGBA{255, 0, 0, 255}));
    EXPECT_EQ(sg2dtest::readPixel(8, 22), (sg2dtest::RGBA{0, 0, 0, 255}));
    EXPECT_EQ(sg2dtest::readPixel(12, 29), (sg2dtest::RGBA{0, 0, 0, 255}));
    // Counting red over the whole area catches stray pixels that the four probes would miss.
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 64, 64, sg2dtest::RGBA{255, 0, 0, 255}), 16 * 8);

    // Half-transparent blue over the red blends.
    SGLayerColor* glass = SGLayerColor::create(sgc4(0, 0, 255, 128), 4, 4);
    glass->setPosition(SGPoint(10, 20));
    glass->visit();
    // Source alpha is 128 / 255, about 0.502. Blue becomes 255 * 0.502 = 128, red keeps 255 *
    // 0.498 = 127, and alpha is 128 * 0.502 + 255 * 0.498, about 191. The tolerance of 3 allows
    // for rounding.
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(11, 21), sg2dtest::RGBA{127, 0, 128, 191}, 3))
        << sg2dtest::readPixel(11, 21);
    EXPECT_EQ(sg2dtest::takeGLError(), 0u);

    // Modelview is still the current mode, so it is popped first. The projection needs a mode
    // switch, and modelview is made current again for whatever runs next.
    kmGLPopMatrix();
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPopMatrix();
    kmGLMatrixMode(KM_GL_MODELVIEW);
}

namespace {

// A layer listed for capture that answers no hit test but claims touches as
// a one-by-one delegate.
class ClaimingLayer : public SGLayer {
public:
    // Returns an autoreleased layer; adding it to a scene is what keeps it past the next pool pop.
    static ClaimingLayer* make() {
        auto* l = new ClaimingLayer();
        l->init();
        l->autorelease();
        return l;
    }
    int moved = 0;
    bool sgTouchBegan(SGTouch*, SGEvent*) override { return true; }
    void sgTouchMoved(SGTouch*, SGEvent*) override { ++moved; }
};

class LayerCaptureTest : public sg2dtest::GLTest {
protected:
    // The capture and the director are shared. Listeners are dropped first, then an empty scene
    // replaces the running one so that its layer leaves the stage before the pool is popped.
    void TearDown() override {
        SGTouchCapture::sharedTouchCapture()->reset();
        sg2dtest::runScene(SGScene::create());
        SGPoolManager::sharedPoolManager()->pop();
        sg2dtest::GLTest::TearDown();
    }
};

}  // namespace

TEST_F(LayerCaptureTest, ListedDelegateLayerClaimsTouchThroughItsTargetedHandler) {
    SGTouchCapture* capture = SGTouchCapture::sharedTouchCapture();
    capture->reset();
    SGScene* scene = SGScene::create();
    ClaimingLayer* layer = ClaimingLayer::make();
    layer->setTouchMode(kSGTouchesOneByOne);
    // Enabled before the scene runs, so onEnter() creates the targeted handler that the capture
    // has to find.
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    sg2dtest::runScene(scene);
    ASSERT_TRUE(layer->isRunning());
    capture->addTouchListener(layer);

    auto* t = new SGTouch();
    t->setTouchInfo(0, 1, 1);
    SGSet set;
    set.addObject(t);
    EXPECT_TRUE(capture->handleTouches(&set, nullptr, 0));
    // The capture itself holds nothing afterwards. The claim is recorded in the layer's targeted
    // handler, which is how ordinary dispatch can deliver the move that follows.
    EXPECT_EQ(capture->getCaptureCount(), 0u);
    auto* handler = dynamic_cast<SGTargetedTouchHandler*>(dispatcher()->findHandler(layer));
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(handler->getClaimedTouches()->containsObject(t));

    dispatcher()->touches(&set, nullptr, 1);  // ordinary dispatch of the move
    EXPECT_EQ(layer->moved, 1);
    dispatcher()->touches(&set, nullptr, 3);
    t->release();
}

// Destruction alone has to clear the shared delegate; otherwise the dispatcher would keep a
// pointer to freed memory. The layer must not be used after release(), so the last check looks at
// the dispatcher.
TEST_F(LayerTest, DyingLayerStopsBeingTheAccelerometerDelegate) {
    auto* layer = new SGLayer();
    layer->init();
    layer->setAccelerometerEnabled(true);
    layer->onEnter();
    ASSERT_EQ(accelerometerDelegate(), static_cast<SGAccelerometerDelegate*>(layer));
    layer->release();  // destroyed without its onExit
    EXPECT_EQ(accelerometerDelegate(), nullptr);
}
