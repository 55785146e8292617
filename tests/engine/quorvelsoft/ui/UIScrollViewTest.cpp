// The scroll view: taps versus drags of the content's components, the drag
// limits, flick inertia and the spring, clamping without elasticity, paging,
// culling, the scroll bars' fade and programmatic scrolling, driven by
// touches injected through the director's view on a controlled clock.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/ui/PanelContainer.h"
#include "engine/quorvelsoft/ui/UIScrollMotion.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"

using uitest::Log;
using uitest::Probe;

namespace {

class StopCounter : public sg2d::SGObject {
public:
    void onStop(sg2d::SGNode*) { ++stops; }
    int stops = 0;
};

class UIScrollViewTest : public uitest::UIFixture {
protected:
    int targetWidth() const override { return 320; }
    int targetHeight() const override { return 240; }

    // A view of w x h at (vx, vy) holding `rows` probes of rowW x rowH laid
    // out along the axis (1 across, 2 down), each with a dark background.
    qv::UIScrollView* makeView(int w, int h, int axis, int rows, int rowW, int rowH) {
        view_ = qv::UIScrollView::create(static_cast<unsigned>(w), static_cast<unsigned>(h));
        view_->scrollX = axis == 1;
        view_->scrollY = axis == 2;
        place(view_, vx, vy);
        rowsOf.clear();
        for (int i = 0; i < rows; ++i) {
            Probe* row = Probe::make("row" + std::to_string(i), &log, rowW, rowH);
            row->setPosition(sg2d::SGPoint(axis == 1 ? static_cast<float>(i * rowW) : 0.0f,
                                           axis == 2 ? static_cast<float>(i * rowH) : 0.0f));
            row->setBackground(qv::UILayerRect::createColor(qv::QVColor4F{0.5f, 0, 0, 1}, qv::kColorWhite));
            view_->addContent(row);
            rowsOf.push_back(row);
        }
        view_->setScrollStopCallback(&stops, node_callback_selector(StopCounter::onStop));
        return view_;
    }
    // Touches in the view's own coordinates.
    void vdown(float x, float y) { down(vx + x, vy + y); }
    void vmove(float x, float y) { moveTo(vx + x, vy + y); }
    void vup(float x, float y) { up(vx + x, vy + y); }
    float offY() { return view_->getViewRect().y; }
    float offX() { return view_->getViewRect().x; }
    // Frames until the view is idle again (at most `limit`).
    int settle(int limit = 500) {
        int n = 0;
        while (view_->getState() != qv::UIScrollView::kIdle && n < limit) {
            frame();
            ++n;
        }
        return n;
    }

    float vx = 20, vy = 10;
    qv::UIScrollView* view_ = nullptr;
    std::vector<Probe*> rowsOf;
    StopCounter stops;
};

TEST_F(UIScrollViewTest, FourteenUnitsIsATapFifteenScrolls) {
    makeView(100, 100, 2, 10, 100, 40);
    vdown(50, 20);
    EXPECT_EQ(view_->getCapturedChild(), rowsOf[0]);
    EXPECT_TRUE(director->isCapturingTouch(view_)) << "the view holds the touch";
    vmove(50, 34);
    vup(50, 34);
    EXPECT_EQ(log, (Log{"row0.began", "row0.focused", "row0.moved", "row0.ended"}));
    EXPECT_FLOAT_EQ(offY(), 0);

    log.clear();
    vdown(50, 60);
    vmove(50, 45);  // 15: scrolling begins here, without a jump
    EXPECT_TRUE(view_->isScrolling());
    EXPECT_FLOAT_EQ(offY(), 0);
    EXPECT_EQ(view_->getCapturedChild(), nullptr);
    vmove(50, 40);
    EXPECT_FLOAT_EQ(offY(), 5);
    vup(50, 40);
    EXPECT_EQ(log, (Log{"row1.began", "row0.lost", "row1.focused", "row1.forceCancel"}));
}

TEST_F(UIScrollViewTest, OverscrollAtTheTopIsHalfTheView) {
    makeView(100, 100, 2, 10, 100, 40);
    vdown(50, 20);
    vmove(50, 40);
    vmove(50, 200);
    EXPECT_FLOAT_EQ(offY(), -50);
    frame();
    EXPECT_FLOAT_EQ(view_->getContainer()->getPositionY(), 50);
    // Past the end: at most half a view beyond the last window.
    vmove(50, 40);
    vmove(50, -900);
    EXPECT_FLOAT_EQ(offY(), 400 - 100 + 50);
    vup(50, -900);
    settle();
    EXPECT_FLOAT_EQ(offY(), 300) << "springs back to the last window";
}

TEST_F(UIScrollViewTest, FlickDeceleratesThenSpringsBackAQuarterAFrame) {
    makeView(100, 100, 2, 4, 100, 40);  // content 160: offsets 0..60
    vdown(50, 90);
    vmove(50, 70);
    vmove(50, 60);
    vmove(50, 40);  // last move: 20
    EXPECT_FLOAT_EQ(offY(), 30);
    vup(50, 40);
    EXPECT_EQ(view_->getState(), qv::UIScrollView::kInertia);
    frame();
    EXPECT_FLOAT_EQ(offY(), 50) << "the last move's distance";
    frame();
    EXPECT_FLOAT_EQ(offY(), 68) << "times 0.9";
    // Past the end (60): the spring takes a quarter of the rest each frame.
    EXPECT_EQ(view_->getState(), qv::UIScrollView::kSpringBack);
    float rest = offY() - 60;
    for (int i = 0; i < 5; ++i) {
        frame();
        EXPECT_NEAR(offY() - 60, rest * 0.75f, 1e-3) << i;
        rest = offY() - 60;
    }
    const int more = settle();
    // From about 1.9 units: within a hundredth after 18 frames, then the stop
    // (unsnapped, the offset would creep for some 45 frames, or forever one
    // unit in the last place away).
    EXPECT_LE(more, 25) << "the spring snaps once within a hundredth";
    EXPECT_FLOAT_EQ(offY(), 60);
    EXPECT_EQ(stops.stops, 1);
}

// A finger that lands on a list still in motion stops it and still taps:
// during the bounce the list first takes the place it was springing to, so
// the row chosen is the one under the finger where the list comes to rest;
// during a glide the list stops where it stands.
TEST_F(UIScrollViewTest, ATapOnAMovingListStopsItAndChoosesTheRowUnderTheFinger) {
    makeView(100, 100, 2, 4, 100, 40);  // content 160: offsets 0..60
    vdown(50, 90);
    vmove(50, 70);
    vmove(50, -20);
    vmove(50, -21);  // 91, past the end; a slow last move
    vup(50, -21);
    frame();
    ASSERT_EQ(view_->getState(), qv::UIScrollView::kSpringBack);
    frame();
    frame();
    ASSERT_GT(offY(), 70) << "still well past the end: row 2 under y 10";
    log.clear();
    vdown(50, 10);
    EXPECT_FLOAT_EQ(offY(), 60) << "the bounce's end at once";
    EXPECT_EQ(view_->getCapturedChild(), rowsOf[1]);
    vup(50, 10);
    EXPECT_EQ(log, (Log{"row1.began", "row2.lost", "row1.focused", "row1.ended"}));
    EXPECT_EQ(stops.stops, 1) << "the bounce ended once";
    frame();
    EXPECT_EQ(view_->getState(), qv::UIScrollView::kIdle);
    EXPECT_FLOAT_EQ(offY(), 60);

    // A glide from the top: the tap lands where the list then stands.
    view_->scrollTo(0, 0, false);
    vdown(50, 90);
    vmove(50, 70);
    vmove(50, 60);
    vup(50, 60);  // 10, gliding on by 10 a frame
    frame();
    ASSERT_EQ(view_->getState(), qv::UIScrollView::kInertia);
    const float glide = offY();
    ASSERT_GT(glide, 15);
    ASSERT_LT(glide, 25);
    log.clear();
    vdown(50, 30);  // content y 30 + glide: row 1
    EXPECT_FLOAT_EQ(offY(), glide) << "stopped where it stood";
    vup(50, 30);
    EXPECT_EQ(log, (Log{"row1.began", "row2.lost", "row1.focused", "row1.ended"}));
    frame();
    EXPECT_FLOAT_EQ(offY(), glide);
}

TEST_F(UIScrollViewTest, InertiaEndsOnceTheFlickIsSlowEnough) {
    makeView(100, 100, 2, 1000, 100, 40);
    vdown(50, 90);
    vmove(50, 70);
    vmove(50, 60);
    vup(50, 60);
    const int frames = settle(1000);
    EXPECT_LT(frames, 150) << "no invisible motion runs on";
    EXPECT_EQ(stops.stops, 1);
    EXPECT_FLOAT_EQ(view_->getVelocity().y, 0);
    EXPECT_NEAR(offY(), 10 + 10 * (1 - std::pow(0.9, 200)) / 0.1, 0.2);
}

TEST_F(UIScrollViewTest, WithoutElasticNothingShowsPastTheEdges) {
    makeView(100, 100, 2, 4, 100, 40);
    view_->elastic = false;
    const sg2dtest::RGBA rowColour{128, 0, 0, 255};
    vdown(50, 20);
    vmove(50, 40);
    vmove(50, 80);  // 40 down at the top
    frame();
    EXPECT_FLOAT_EQ(offY(), 0);
    // The view's top row of pixels still shows the first row: no gap.
    EXPECT_EQ(sg2dtest::countPixels(static_cast<int>(vx), targetHeight() - static_cast<int>(vy) - 1, 90, 1, rowColour), 90);
    vmove(50, -200);
    frame();
    EXPECT_FLOAT_EQ(offY(), 60);
    vmove(50, -100);
    vmove(50, -180);
    vup(50, -180);
    for (int i = 0; i < 40; ++i) {
        frame();
        EXPECT_GE(offY(), 0);
        EXPECT_LE(offY(), 60);
    }
    EXPECT_EQ(view_->getState(), qv::UIScrollView::kIdle);
}

TEST_F(UIScrollViewTest, PagedViewTurnsOnAFastReleaseAndSnapsOnASlowOne) {
    vx = 0;
    makeView(300, 100, 1, 10, 100, 100);
    view_->setPagingEnabled(true);
    EXPECT_EQ(view_->getPageCount(1), 4) << "1000 units over 300";
    EXPECT_EQ(view_->getPageCount(2), 1);
    vdown(200, 50);
    vmove(180, 50);
    vmove(120, 50);  // velocity 60, to the left
    vup(120, 50);
    EXPECT_EQ(view_->getState(), qv::UIScrollView::kAnimating);
    settle();
    EXPECT_FLOAT_EQ(offX(), 300);
    EXPECT_EQ(view_->getCurrentPage(1), 1);
    // Slow drags: snapped to the nearest page.
    struct Case {
        float to;  // finger end, from 250
        float page;
    } cases[] = {{120, 300}, {80, 600}, {390, 300}};
    for (const Case& c : cases) {
        const float from = offX();
        vdown(250, 50);
        vmove(230, 50);  // past the threshold
        for (float x = 230; std::fabs(x - c.to) > 0.5f; x += (c.to < x ? -5 : 5)) vmove(x, 50);
        vmove(c.to, 50);
        vup(c.to, 50);
        settle();
        EXPECT_FLOAT_EQ(offX(), c.page) << "from " << from << " to " << c.to;
    }
}

TEST_F(UIScrollViewTest, ImmediatePageTurnLetsGoOfTheTouch) {
    vx = 0;
    makeView(300, 100, 1, 10, 100, 100);
    view_->setPagingEnabled(true);
    view_->setPageTurnByDistance(true, true, 0);
    vdown(200, 50);
    EXPECT_TRUE(director->isCapturingTouch(view_));
    vmove(185, 50);
    EXPECT_FALSE(director->isCapturingTouch(view_));
    EXPECT_EQ(view_->getState(), qv::UIScrollView::kAnimating);
    EXPECT_EQ(log.back(), "row2.forceCancel");
    settle();
    EXPECT_FLOAT_EQ(offX(), 300);
}

// A held child's time counts from its own touch: what a touch held before
// the page turn let go of it is not added to the next one's.
TEST_F(UIScrollViewTest, AHoldCutShortByAPageTurnStartsAfreshOnTheNextTouch) {
    vx = 0;
    makeView(300, 100, 1, 10, 100, 100);
    view_->setPagingEnabled(true);
    view_->setPageTurnByDistance(true, true, 0);
    view_->setLongPressTime(1.0f);
    rowsOf[1]->setDragEnabled(true, 2, true);
    rowsOf[1]->setLongPressTime(1.0f);
    vdown(150, 50);
    frame(0.3);
    frame(0.3);
    vmove(130, 50);  // the page turns: the touch is let go of, never ended
    ASSERT_FALSE(director->isCapturingTouch(view_));
    vup(130, 50);
    settle();
    view_->scrollTo(0, 0, false);
    frame();
    vdown(150, 50);
    ASSERT_EQ(view_->getCapturedChild(), rowsOf[1]);
    frame(0.3);
    frame(0.3);
    EXPECT_FALSE(view_->isLongPressFired()) << "0.6 s of this touch";
    EXPECT_EQ(stage->getDragged(), nullptr);
    frame(0.5);
    EXPECT_TRUE(view_->isLongPressFired()) << "1.1 s of this touch";
    EXPECT_EQ(stage->getDragged(), rowsOf[1]);
    vup(150, 50);
}

TEST_F(UIScrollViewTest, RemovedChildLosesTheTouch) {
    makeView(100, 100, 2, 5, 100, 40);
    vdown(50, 20);
    ASSERT_EQ(view_->getCapturedChild(), rowsOf[0]);
    view_->removeContent(rowsOf[0], true);
    EXPECT_EQ(view_->getCapturedChild(), nullptr);
    EXPECT_EQ(view_->getContentCount(), 4u);
    vup(50, 20);
    for (const std::string& line : log) EXPECT_NE(line, "row0.ended");
    // Removed by any other road, it is still not reached.
    vdown(50, 60);
    ASSERT_EQ(view_->getCapturedChild(), rowsOf[1]);
    rowsOf[1]->removeFromParentAndCleanup(true);
    log.clear();
    vmove(50, 62);
    vup(50, 62);
    EXPECT_TRUE(log.empty());
}

TEST_F(UIScrollViewTest, OnlyRowsMeetingTheWindowAreDrawn) {
    makeView(100, 100, 2, 1000, 100, 40);
    EXPECT_FLOAT_EQ(view_->getContentBounds().height, 40000);
    frame();
    EXPECT_EQ(view_->getVisibleChildCount(), 3);
    view_->scrollTo(0, 20, false);
    frame();
    EXPECT_EQ(view_->getVisibleChildCount(), 4) << "a row touching the window counts";
    view_->cullChildren = false;
    frame();
    EXPECT_EQ(view_->getVisibleChildCount(), 1000);
}

TEST_F(UIScrollViewTest, BarsVanishThirtyDrawnFramesAfterTheContentStops) {
    makeView(100, 100, 2, 10, 100, 40);
    const sg2dtest::RGBA white{255, 255, 255, 255};
    // The vertical bar: 8 wide at the view's right edge.
    auto barShown = [&]() {
        return sg2dtest::countPixels(static_cast<int>(vx) + 92, targetHeight() - static_cast<int>(vy) - 100, 8, 100, white) > 0;
    };
    vdown(50, 90);
    vmove(50, 70);
    vmove(50, 60);
    frame();
    EXPECT_TRUE(barShown()) << "opaque while the finger scrolls";
    vup(50, 60);
    qv::takeScrollMotionSeen();
    int lastMoving = 0, frames = 0, shown = 0, seen = 0;
    for (; frames < 400; ++frames) {
        const float before = offY();
        frame();
        if (offY() != before || view_->getState() != qv::UIScrollView::kIdle) lastMoving = frames;
        if (barShown()) shown = frames;
        if (qv::takeScrollMotionSeen()) seen = frames;
    }
    EXPECT_EQ(shown - lastMoving, 29) << "drawn in 30 frames counting the last one that moved";
    // A tool that visits only now and then hears of the glide and the fade
    // until their last visit.
    EXPECT_EQ(seen, shown);
    EXPECT_FALSE(qv::takeScrollMotionSeen());
    EXPECT_FALSE(view_->isScrolling());
}

TEST_F(UIScrollViewTest, ProgrammaticScrolling) {
    vx = 0;
    makeView(300, 100, 1, 10, 100, 100);
    view_->scrollTo(900, 0, false);
    EXPECT_FLOAT_EQ(offX(), 700) << "clamped to the last window";
    EXPECT_FLOAT_EQ(view_->getRemainingRight(), 0);
    view_->scrollTo(500, 0, true);
    EXPECT_FLOAT_EQ(offX(), 350);
    EXPECT_FLOAT_EQ(view_->getScrolledLeft(), 350);
    frame();
    EXPECT_FLOAT_EQ(view_->getContainer()->getPositionX(), -350);
    view_->scrollToNode(rowsOf[1], 1);
    EXPECT_FLOAT_EQ(offX(), 0);
    frame();
    EXPECT_EQ(stops.stops, 1) << "the next frame stops the scroll";
    // Paging operations need paging.
    view_->scrollToPage(1, 2, false);
    EXPECT_FLOAT_EQ(offX(), 0);
    EXPECT_EQ(view_->getCurrentPage(1), 0);
    view_->setPagingEnabled(true);
    view_->scrollToPage(1, 2, false);
    EXPECT_FLOAT_EQ(offX(), 600);
    EXPECT_EQ(view_->getCurrentPage(1), 2);
    frame();
    EXPECT_EQ(view_->getCurrentPage(1), 2);
    view_->prevPage(1, true);
    EXPECT_EQ(view_->getState(), qv::UIScrollView::kAnimating);
    settle();
    EXPECT_FLOAT_EQ(offX(), 300);
    view_->nextPage(1, false);
    frame();
    EXPECT_FLOAT_EQ(offX(), 600);
    view_->nextPage(1, false);  // page 3 starts inside the children
    frame();
    EXPECT_FLOAT_EQ(offX(), 900);
    EXPECT_EQ(view_->getCurrentPage(1), 3);
    EXPECT_FALSE(view_->finishScroll(false, false)) << "only while a finger is down";
    EXPECT_TRUE(view_->finishScroll(true, false));
    // Both axes off: a plain component.
    view_->scrollX = false;
    log.clear();
    view_->setChildrenTouchEnabled(false);
    vdown(50, 50);
    vup(50, 50);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(stage->getFocused(), view_);
}

TEST_F(UIScrollViewTest, BearingPointsFromTheWindowCentreClockwiseFromUp) {
    makeView(100, 100, 2, 10, 100, 40);
    struct Case {
        float tx, ty, scrolled, degrees;
    } cases[] = {{50, 0, 0, 0}, {100, 50, 0, 90}, {50, 100, 0, 180}, {0, 50, 0, 270}, {50, 100, 50, 0}};
    for (const Case& c : cases) {
        view_->setBearingTarget(c.tx, c.ty);
        view_->scrollTo(0, c.scrolled, false);
        EXPECT_NEAR(view_->getBearing(), c.degrees, 1e-3) << c.tx << "," << c.ty << " scrolled " << c.scrolled;
    }
    view_->setBearingCentre(0, 0);
    view_->setBearingTarget(100, 50);
    view_->scrollTo(0, 50, false);
    EXPECT_NEAR(view_->getBearing(), 90, 1e-3);
}

TEST_F(UIScrollViewTest, OnlyItsContainerIsAChild) {
    makeView(100, 100, 2, 2, 100, 40);
    qv::UICompoment* stray = qv::UICompoment::create(10, 10);
    view_->addChild(stray);
    EXPECT_EQ(stray->getParent(), nullptr);
    EXPECT_EQ(view_->getChildrenCount(), 1u);
    EXPECT_EQ(view_->getBackground(), nullptr);
    EXPECT_TRUE(view_->isClipChildren());
    view_->getContainer()->setFixedContentRect(qv::Rectangle2D(0, 0, 1, 500));
    EXPECT_FLOAT_EQ(view_->getContentBounds().height, 500);
    EXPECT_FLOAT_EQ(view_->getChildrenBounds().height, 500);
    EXPECT_FLOAT_EQ(view_->getContentBounds().width, 100) << "never narrower than the view";
    view_->removeAllContent(true);
    EXPECT_EQ(view_->getContentCount(), 0u);
}

}  // namespace
