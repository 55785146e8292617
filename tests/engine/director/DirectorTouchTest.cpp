/*
 * Checks the path from window touches to delegates: a view turns frame pixels into touches, the
 * director's dispatcher hands them on, and getLocation() answers in design points with y up. Two
 * tests send touches through a view and record what arrives, while the first converts a bare
 * touch. The touch table is static and outlives a test, so the tests that inject touches reset it
 * before and after.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/SGEGLViewProtocol.h"
#include "engine/touch/SGTouch.h"
#include "engine/touch/SGTouchDelegate.h"
#include "engine/touch/SGTouchDispatcher.h"
#include "tests/engine/director/DirectorTestSupport.h"

namespace {

using sg2dtest::DirectorTest;

// Claims the touch by returning true from sgTouchBegan, and keeps the converted points and ids so
// that a test can inspect them after the calls.
class DesignPointRecorder : public sg2d::SGObject, public sg2d::SGTargetedTouchDelegate {
public:
    bool sgTouchBegan(sg2d::SGTouch* t, sg2d::SGEvent*) override {
        began.push_back(t->getLocation());
        ids.push_back(t->getID());
        return true;
    }
    void sgTouchEnded(sg2d::SGTouch* t, sg2d::SGEvent*) override { ended.push_back(t->getLocation()); }
    std::vector<sg2d::SGPoint> began;
    std::vector<sg2d::SGPoint> ended;
    std::vector<int> ids;
};

TEST_F(DirectorTest, TouchLocationsAreDesignPointsWithYUp) {
    attachView(1024, 768);
    director->setDesignResolution(800, 480, 5, 1.2f);
    sg2d::SGTouch t;
    // At 1.2 the design covers 960 x 576 pixels, centred with margins of 32 and 96. Touch y runs
    // down from the top, so (32, 672) is the design's bottom-left corner.
    t.setTouchInfo(0, 32, 768 - 96);
    EXPECT_NEAR(t.getLocation().x, 0, 1e-3);
    EXPECT_NEAR(t.getLocation().y, 0, 1e-3);
    t.setTouchInfo(0, 0, 0);  // the view's top-left pixel is above the design area
    // (672 - 0) / 1.2 = 560, which is above the design's 480: points outside the design area are
    // not clamped.
    EXPECT_NEAR(t.getLocation().y, 480.0f / 576.0f * (768 - 96), 1e-2);
}

TEST_F(DirectorTest, InjectedTouchesReachTheDirectorsDelegates) {
    sg2dtest::FrameView* view = attachView(1024, 768);
    director->setDesignResolution(800, 480, 5, 1.2f);
    sg2d::SGEGLViewProtocol::resetTouchTable();
    DesignPointRecorder* r = new DesignPointRecorder();
    director->getTouchDispatcher()->addTargetedDelegate(r, 0, true);
    // The window's own id is 77, but after the reset the delegate sees the first touch as 0.
    int ids[] = {77};
    float xs[] = {512};  // the frame's centre
    float ys[] = {384};
    view->handleTouchesBegin(1, ids, xs, ys);
    view->handleTouchesEnd(1, ids, xs, ys);
    ASSERT_EQ(r->began.size(), 1u);
    EXPECT_EQ(r->ids[0], 0);
    // (512 - 32) / 1.2 = 400 and (384 - 96) / 1.2 = 240, the middle of the design.
    EXPECT_NEAR(r->began[0].x, 400, 1e-2);
    EXPECT_NEAR(r->began[0].y, 240, 1e-2);
    ASSERT_EQ(r->ended.size(), 1u);
    director->getTouchDispatcher()->removeDelegate(r);
    r->release();
    sg2d::SGEGLViewProtocol::resetTouchTable();
}

TEST_F(DirectorTest, SwitchedOffDispatchDeliversNothing) {
    sg2dtest::FrameView* view = attachView(320, 200);
    sg2d::SGEGLViewProtocol::resetTouchTable();
    DesignPointRecorder* r = new DesignPointRecorder();
    director->getTouchDispatcher()->addTargetedDelegate(r, 0, true);
    director->getTouchDispatcher()->setDispatchEvents(false);
    int ids[] = {1};
    float xs[] = {10};
    float ys[] = {10};
    view->handleTouchesBegin(1, ids, xs, ys);
    EXPECT_TRUE(r->began.empty());
    director->getTouchDispatcher()->removeDelegate(r);
    r->release();
    sg2d::SGEGLViewProtocol::resetTouchTable();
}

}  // namespace
