// The UI component: hit tests, capture, hooks and listeners, focus, drags,
// long presses, clipping ancestors and the alpha cascade, driven by touches
// injected through the director's view.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/sprites/SGSprite.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/ui/UILayerRectManager.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"

using uitest::Listener;
using uitest::Log;
using uitest::Probe;

namespace {

class UICompomentTest : public uitest::UIFixture {
protected:
    bool capturing(sg2d::SGNode* n) { return director->isCapturingTouch(n); }
};

// The probe is 50 x 30 at (10, 10), so it spans x 10 to 60 and y 10 to 40 with both ends included.
// A touch at (60, 40) is taken and reads as (50, 30) in the probe's own coordinates.
TEST_F(UICompomentTest, EdgesAreInsideAndOneBeyondIsNot) {
    Probe* p = place(Probe::make("p", &log, 50, 30), 10, 10);
    struct Case {
        float x, y;
        bool taken;
    } cases[] = {
        {10, 10, true}, {60, 40, true}, {60, 10, true}, {10, 40, true},
        {61, 20, false}, {30, 41, false}, {9, 20, false}, {30, 9, false},
    };
    for (const Case& c : cases) {
        // The check looks at the first log entry, so hooks left from the previous case have to go
        // first.
        log.clear();
        tap(c.x, c.y);
        EXPECT_EQ(!log.empty() && log[0] == "p.began", c.taken) << c.x << "," << c.y;
        if (c.taken) {
            EXPECT_FLOAT_EQ(p->getTouchX(), c.x - 10);
            EXPECT_FLOAT_EQ(p->getTouchY(), c.y - 10);
        }
    }
    // containsPoint works in local coordinates: the far corner (50, 30) is inside, half a unit
    // past the right edge is not.
    EXPECT_TRUE(p->containsPoint(50, 30));
    EXPECT_FALSE(p->containsPoint(50.5f, 0));
}

// The 120-wide child starts at x 10 and reaches x 130, past the parent's right edge at 100. A
// touch at x 115 therefore hits the child but not the parent, and one at x 90 hits both, which
// separates clipping from plain overlap.
TEST_F(UICompomentTest, WhoCapturesATouch) {
    // parent 100 x 80 at (0, 0) with a child 40 x 20 at (10, 10) inside it.
    struct Case {
        const char* what;
        bool parentTouchable, childrenOpen, hidden, parentClips;
        int childW;
        float x, y;
        const char* first;  // first hook logged, "" for none
    } cases[] = {
        {"child over parent", true, true, false, false, 40, 20, 15, "child.began"},
        {"parent outside the child", true, true, false, false, 40, 80, 60, "parent.began"},
        {"children closed", true, false, false, false, 40, 20, 15, "parent.began"},
        {"children closed, parent not touchable", false, false, false, false, 40, 20, 15, ""},
        {"hidden child", true, true, true, false, 40, 20, 15, "parent.began"},
        {"child beyond a clipping parent", false, true, false, true, 120, 115, 15, ""},
        {"child inside a clipping parent", false, true, false, true, 120, 90, 15, "child.began"},
        {"child beyond a plain parent", false, true, false, false, 120, 115, 15, "child.began"},
    };
    for (const Case& c : cases) {
        // Each case builds a new pair of probes; those of the case before must leave the layer or
        // they could still take the touch.
        layer->removeAllChildrenWithCleanup(true);
        log.clear();
        Probe* parent = place(Probe::make("parent", &log, 100, 80, c.parentTouchable), 0, 0);
        Probe* child = place(Probe::make("child", &log, c.childW, 20), 10, 10, parent);
        parent->setChildrenTouchEnabled(c.childrenOpen);
        parent->setClipChildren(c.parentClips);
        child->setVisible(!c.hidden);
        tap(c.x, c.y);
        EXPECT_EQ(log.empty() ? std::string() : log[0], std::string(c.first)) << c.what;
        if (std::string(c.first) == "child.began") {
            // rfind with start 0 gives 0 just when the line begins with "parent.", so this demands
            // that a touch taken by the child runs no parent hook at all.
            for (const std::string& line : log) EXPECT_NE(line.rfind("parent.", 0), 0u) << c.what << ": " << line;
        }
    }
}

TEST_F(UICompomentTest, HooksAndListenersFollowTheTouch) {
    Probe* p = place(Probe::make("p", &log, 50, 50), 0, 0);
    Listener a, b;
    p->addTouchListener(&a);
    // Adding the same listener again must not register it twice. The count stays at 2, and the sum
    // for a below is 1 began + 2 moved + 1 ended = 4; a double entry would give 8.
    p->addTouchListener(&a);
    p->addTouchListener(&b);
    EXPECT_EQ(p->getTouchListenerCount(), 2u);
    down(10, 10);
    EXPECT_TRUE(capturing(p));
    moveTo(20, 12);
    moveTo(70, 12);  // moves outside still belong to the holder
    up(70, 12);
    EXPECT_EQ(log, (Log{"p.began", "p.focused", "p.moved", "p.moved", "p.ended"}));
    EXPECT_EQ(a.began + a.moved + a.ended, 4);
    EXPECT_EQ(b.ended, 1);
    // The began point stays where the finger went down, while getTouchX follows it to 70, outside
    // the 50-wide probe.
    EXPECT_FLOAT_EQ(p->getTouchBeganPoint().x, 10);
    EXPECT_FLOAT_EQ(p->getTouchX(), 70);
    // After the removal a keeps its count of 1 from the first touch, while b hears the second one
    // too.
    p->removeTouchListener(&a);
    tap(5, 5);
    EXPECT_EQ(a.began, 1);
    EXPECT_EQ(b.began, 2);
}

TEST_F(UICompomentTest, FocusMovesOnTouchBeganOnly) {
    Probe* a = place(Probe::make("a", &log, 40, 40), 0, 0);
    Probe* b = place(Probe::make("b", &log, 40, 40), 60, 0);
    tap(10, 10);
    EXPECT_EQ(stage->getFocused(), a);
    log.clear();
    tap(10, 10);
    // Touching the component that already has the focus still takes it away and gives it back, so
    // code in those hooks must cope with a lost and focused pair on the same object. The began
    // hook runs before either.
    EXPECT_EQ(log, (Log{"a.began", "a.lost", "a.focused", "a.ended"}));
    log.clear();
    tap(70, 10);
    EXPECT_EQ(log, (Log{"b.began", "a.lost", "b.focused", "b.ended"}));
    EXPECT_EQ(stage->getFocused(), b);
    // b holds the focus at this point, so the stage would be left with a pointer to a removed node
    // if leaving the scene did not reset it.
    b->removeFromParentAndCleanup(true);
    EXPECT_EQ(stage->getFocused(), nullptr) << "leaving the scene clears the focus";
}

TEST_F(UICompomentTest, MovementDragStartsAtTheStageThreshold) {
    Probe* p = place(Probe::make("p", &log, 100, 100), 0, 0);
    p->setDragEnabled(true, 3);
    EXPECT_EQ(p->getDragType(), 3);
    down(10, 10);
    // Distance is measured from the point of the touch down, not from the last move: 25 - 10 = 15
    // is still a move, and one more unit, 26 - 10 = 16, starts the drag although that step is just
    // 1 long.
    moveTo(25, 10);  // 15 away
    EXPECT_EQ(stage->getDragged(), nullptr);
    EXPECT_EQ(log.back(), "p.moved");
    // Cleared so that the exact comparison below sees what this single move logged.
    log.clear();
    moveTo(26, 10);  // 16 away
    EXPECT_EQ(stage->getDragged(), p);
    EXPECT_EQ(log, (Log{"p.dragStart"})) << "a starting drag is not a move";
    up(40, 40);
    EXPECT_EQ(log.back(), "p.dragStop:none");
    EXPECT_EQ(stage->getDragged(), nullptr);
}

TEST_F(UICompomentTest, LongPressDragStartsAtTheLastTouchOnTheClock) {
    Probe* p = place(Probe::make("p", &log, 100, 100), 0, 0);
    p->setDragEnabled(true, 1, true);
    down(30, 20);
    frame(0.5);
    frame(0.5);
    EXPECT_EQ(stage->getDragged(), nullptr);
    EXPECT_FALSE(p->isLongPressFired());
    frame(0.5);
    EXPECT_TRUE(p->isLongPressFired());
    // An assertion that stops the test, since the drag location read next means nothing without a
    // drag.
    ASSERT_EQ(stage->getDragged(), p);
    // No active touch: the director's last touch, in design coordinates.
    EXPECT_FLOAT_EQ(stage->getDragLocation().x, 30);
    // Touches count y from the top and design coordinates from the bottom, so a touch at y 20
    // becomes kH - 20.
    EXPECT_FLOAT_EQ(stage->getDragLocation().y, kH - 20);
    frame(3.0);
    EXPECT_TRUE(p->isLongPressFired()) << "fires once per touch";
    // From y 20 to y 36 is 16 units, the same distance at which a movement drag starts.
    moveTo(30, 36);
    EXPECT_FLOAT_EQ(stage->getDragLocation().y, kH - 36) << "the first far move updates the drag";
    up(30, 36);
    EXPECT_EQ(stage->getDragged(), nullptr);
}

TEST_F(UICompomentTest, NoLongPressWithTimeZero) {
    Probe* p = place(Probe::make("p", &log, 100, 100), 0, 0);
    p->setDragEnabled(true, 1, true);
    // A time of 0 turns the long press off instead of firing it at once: five frames of 1.0 go
    // well past the 1.5 that was enough in the test above, and nothing starts.
    p->setLongPressTime(0);
    down(30, 20);
    for (int i = 0; i < 5; ++i) frame(1.0);
    EXPECT_FALSE(p->isLongPressFired());
    EXPECT_EQ(stage->getDragged(), nullptr);
    up(30, 20);
}

TEST_F(UICompomentTest, RefusedEndCancelsWithoutListeners) {
    Probe* p = place(Probe::make("p", &log, 50, 50), 0, 0);
    // The probe refuses the end of the touch. Its cancelled hook then runs last, the listener that
    // heard began gets no ended, and the capture is released all the same.
    p->acceptEnd = false;
    Listener l;
    p->addTouchListener(&l);
    down(10, 10);
    up(10, 10);
    EXPECT_EQ(log.back(), "p.cancelled");
    EXPECT_EQ(l.ended, 0);
    EXPECT_EQ(l.began, 1);
    EXPECT_FALSE(capturing(p));
}

// A plain sprite that remembers the opacity it was drawn with.
class OpacitySprite : public sg2d::SGSprite {
public:
    // The sprite is autoreleased, so the caller holds no reference of its own and has to add it to
    // a parent to keep it alive.
    static OpacitySprite* make() {
        auto* s = new OpacitySprite();
        s->init();
        s->autorelease();
        return s;
    }
    // Nothing is painted; the opacity in force at draw time is stored, because it can differ from
    // the value left after the frame. The initial -1 tells a sprite that was not drawn from one
    // drawn at 0.
    void draw() override { drawnWith = getOpacity(); }
    int drawnWith = -1;
};

TEST_F(UICompomentTest, CascadeAlphaGivesPlainChildrenTheirOpacity) {
    qv::UICompoment* outer = place(qv::UICompoment::create(50, 50), 0, 0);
    qv::UICompoment* c = place(qv::UICompoment::create(50, 50), 0, 0, outer);
    OpacitySprite* plain = OpacitySprite::make();
    qv::UICompoment* inner = qv::UICompoment::create(10, 10);
    c->addChild(plain);
    c->addChild(inner);
    outer->setAlpha(0.5f);
    c->setCascadeAlpha(true);
    frame();
    // The outer alpha 0.5 times the component's own 1 gives 0.5, and 0.5 * 255 = 127.5 is cut to
    // 127.
    EXPECT_EQ(plain->drawnWith, 127);
    // After the children the component's own alpha (1) is passed on again.
    EXPECT_EQ(plain->getOpacity(), 255);
    EXPECT_FLOAT_EQ(qv::Graphics2D::getInstance()->getAlpha(), 1.0f) << "alpha restored after the visit";
    // Without the cascade nothing is passed on.
    c->setCascadeAlpha(false);
    frame();
    // The sprite was left at 255 by the earlier frame, and with the cascade off that value stands
    // even though the outer alpha is still 0.5.
    EXPECT_EQ(plain->drawnWith, 255);
    // Its own alpha counts alike.
    outer->setAlpha(1.0f);
    c->setAlpha(0.5f);
    c->setCascadeAlpha(true);
    frame();
    EXPECT_EQ(plain->drawnWith, 127);
    // The opacity left behind is the component's own alpha, now 0.5, so it stays at 127 here where
    // the first part ended at 255.
    EXPECT_EQ(plain->getOpacity(), 127);
}

TEST_F(UICompomentTest, ClippingWithoutAStageUsesTheScissorDirectly) {
    sg2d::SGNode* bare = sg2d::SGNode::create();  // a flipped layer outside the stage
    bare->setScaleY(-1);
    bare->setPosition(sg2d::SGPoint(0, kH));
    scene->addChild(bare);
    qv::UICompoment* clip = place(qv::UICompoment::create(40, 30), 10, 20, bare);
    clip->setClipChildren(true);
    // The child covers -20 to 80 both ways in the clip's coordinates, more than the whole 40 x 30
    // area, so any unclipped pixel would raise the red count above 1200.
    qv::UICompoment* big = place(qv::UICompoment::create(100, 100), -20, -20, clip);
    big->setBackground(qv::UILayerRect::createColor(qv::kColorRed, qv::kColorWhite));
    EXPECT_EQ(clip->getStage(), nullptr);
    frame();
    const sg2dtest::RGBA red{255, 0, 0, 255};
    EXPECT_EQ(sg2dtest::countPixels(0, 0, kW, kH, red), 40 * 30);
    // Read back from the bottom: the clip runs from 20 to 50 below the top, so its lowest row is
    // at kH - 50.
    EXPECT_EQ(sg2dtest::countPixels(10, kH - 50, 40, 30, red), 40 * 30);
    // The scissor is global GL state; left on, it would cut whatever is drawn next.
    EXPECT_EQ(GL_FALSE, glIsEnabled(GL_SCISSOR_TEST));
}

TEST_F(UICompomentTest, ListenerThatDiesLeavesEveryComponent) {
    Probe* a = place(Probe::make("a", &log, 40, 40), 0, 0);
    Probe* b = place(Probe::make("b", &log, 40, 40), 60, 0);
    {
        // The inner scope ends the listener's life while both components still hold it, and its
        // destruction has to unregister it from each of them.
        Listener l;
        a->addTouchListener(&l);
        b->addTouchListener(&l);
        tap(10, 10);
        EXPECT_EQ(l.began, 1);
    }
    EXPECT_EQ(a->getTouchListenerCount(), 0u);
    EXPECT_EQ(b->getTouchListenerCount(), 0u);
    tap(10, 10);  // would call the dead listener
    tap(70, 10);
    // A component that dies first leaves its listeners' records too.
    auto l = std::make_unique<Listener>();
    a->addTouchListener(l.get());
    a->removeFromParentAndCleanup(true);
    // Popping the pool drops references still waiting there, so the component can go before the
    // listener. Resetting the listener afterwards then must not reach back into it.
    sg2d::SGPoolManager::sharedPoolManager()->pop();
    l.reset();
}

// A listener that detaches another listener while being told.
class Detacher : public qv::ITouchListener {
public:
    // The victim is deleted in the middle of the dispatch. Clearing the pointer keeps a second
    // touch harmless, as deleting null does nothing.
    void onTouchBegan(qv::UICompoment* c, const qv::TouchEvent*) override { delete victim; victim = nullptr; (void)c; }
    void onTouchMoved(qv::UICompoment*, const qv::TouchEvent*) override {}
    void onTouchEnded(qv::UICompoment*, const qv::TouchEvent*) override {}
    Listener* victim = nullptr;
};

TEST_F(UICompomentTest, ListenerDyingDuringDispatchIsSkipped) {
    Probe* p = place(Probe::make("p", &log, 40, 40), 0, 0);
    Detacher d;
    // Allocated with new because the Detacher deletes it; an object on the stack would be
    // destroyed twice.
    d.victim = new Listener();
    p->addTouchListener(&d);
    p->addTouchListener(d.victim);
    tap(10, 10);  // whichever order, the dead one is never called
    EXPECT_EQ(d.victim, nullptr);
    EXPECT_EQ(p->getTouchListenerCount(), 1u);
}

TEST_F(UICompomentTest, BackgroundIsOwnedAndCopied) {
    EXPECT_EQ(qv::UILayerRectManager::shared()->getDefaultLayer(nullptr), nullptr);
    qv::UICompoment* c = qv::UICompoment::create(20, 10);
    EXPECT_EQ(c->getBackground(), nullptr) << "nothing registered as \"default\"";
    c->setBackground(qv::UILayerRect::createColor(qv::kColorRed, qv::kColorWhite));
    c->setBackground(qv::UILayerRect::createColor(qv::kColorGreen, qv::kColorWhite));  // the first is deleted
    c->setClipChildren(true);
    c->setDragEnabled(true, 4);
    c->setAlpha(0.3f);
    // Made 1 x 1 with its own default values, so the 20, the drag type and the position found
    // later can come from the copy alone.
    qv::UICompoment* copy = qv::UICompoment::create(1, 1);
    c->setPosition(sg2d::SGPoint(5, 6));
    c->copyPropertiesTo(copy);
    EXPECT_EQ(copy->getWidth(), 20);
    EXPECT_TRUE(copy->isClipChildren());
    EXPECT_EQ(copy->getDragType(), 4);
    EXPECT_FLOAT_EQ(copy->getAlpha(), 1.0f) << "alpha is not copied";
    EXPECT_FLOAT_EQ(copy->getPositionX(), 5);
    ASSERT_NE(copy->getBackground(), nullptr);
    EXPECT_NE(copy->getBackground(), c->getBackground());
    // Green shows that the second background was copied, and the different pointer shows that the
    // two components do not share it.
    EXPECT_FLOAT_EQ(copy->getBackground()->getFillColor().g, 1.0f);

    // A registered "default" is copied into each new component.
    qv::UILayerRectManager::shared()->put("default", qv::UILayerRect::createColor(qv::kColorBlue, qv::kColorWhite));
    qv::UICompoment* d = qv::UICompoment::create(5, 5);
    ASSERT_NE(d->getBackground(), nullptr);
    EXPECT_NE(d->getBackground(), qv::UILayerRectManager::shared()->get("default"));
    // The shared registry outlives this test, and a "default" left in it would give a background
    // to components made by later ones. The second call returns false since the key is gone.
    EXPECT_TRUE(qv::UILayerRectManager::shared()->remove("default"));
    EXPECT_FALSE(qv::UILayerRectManager::shared()->remove("default"));
}

}  // namespace
