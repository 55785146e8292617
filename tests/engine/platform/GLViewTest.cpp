/*
 * Exercises a view that draws into an off-screen GL surface: how its frame size becomes pixels,
 * which buffers its renderer attaches, and how touches and points are scaled. The fixture makes a
 * 64x32 host current before a test, and make() builds views on that host and keeps a reference for
 * the teardown. Tests that look at the renderer or the surface first call layoutSubviews(), which
 * sizes the surface and draws a frame. The director, the current host and the touch table are
 * shared between tests, so whatever a test changes in them has to be put back.
 */
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/SGDirector.h"
#include "engine/base/SGSet.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/SGES2Renderer.h"
#include "engine/platform/linux/SGGLHost.h"
#include "engine/platform/linux/SGHeadlessGLHost.h"
#include "engine/touch/EGLTouchDelegate.h"
#include "engine/touch/SGTouch.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using sg2d::EAGLView;
using sg2d::SGRect;

// Records where touches begin and ignores the other phases, so a test can compare the delivered
// position with the one it sent.
class PointSink : public sg2d::EGLTouchDelegate {
public:
    std::vector<sg2d::SGPoint> began;
    void touchesBegan(sg2d::SGSet* s, sg2d::SGEvent*) override {
        // The set yields plain SGObject pointers, so the unchecked cast relies on it holding only
        // SGTouch objects. The point is stored by value and outlives the touch.
        for (sg2d::SGObject* o : *s) began.push_back(static_cast<sg2d::SGTouch*>(o)->getLocationInView());
    }
    void touchesMoved(sg2d::SGSet*, sg2d::SGEvent*) override {}
    void touchesEnded(sg2d::SGSet*, sg2d::SGEvent*) override {}
    void touchesCancelled(sg2d::SGSet*, sg2d::SGEvent*) override {}
};

// A headless host made current for each test, and the view's objects
// released afterwards.
class GLViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = sg2d::SGHeadlessGLHost::create(64, 32);
        // A fatal failure here skips the test body, but TearDown still runs with a null host.
        ASSERT_NE(host, nullptr);
        sg2d::SGGLHost::setCurrent(host);
    }
    void TearDown() override {
        // Views are released while their host still exists, so any GL object freed with them goes
        // while its context is alive.
        for (EAGLView* v : views) v->release();
        // The peek can give null, and then there is nothing to purge.
        if (sg2d::SGDirector* d = sg2d::SGDirector::peekSharedDirector()) d->purgeDirector();
        // Cleared before the delete, so the current host never points at a destroyed object.
        sg2d::SGGLHost::setCurrent(nullptr);
        delete host;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // Builds a w by h view on the fixture's host. The extra retain keeps it alive until TearDown
    // releases it, so a test must not release it itself. A null result is passed on for the test
    // to assert on.
    EAGLView* make(float w, float h, unsigned int depth) {
        EAGLView* v = EAGLView::viewWithFrame(SGRect(0, 0, w, h), sg2d::kEAGLColorFormatRGBA8,
                                              depth, false, host, false, 0);
        if (v) {
            v->retain();
            views.push_back(v);
        }
        return v;
    }

    sg2d::SGHeadlessGLHost* host = nullptr;
    std::vector<EAGLView*> views;
};

// A 50x30 frame at scale 2 gives 100x60 pixels. The view's width and height follow the scale at
// once, before any layout.
TEST_F(GLViewTest, LayoutAllocatesTheSurfaceInPixelsAndDrawsAFrame) {
    EAGLView* v = make(50, 30, GL_DEPTH24_STENCIL8_OES);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(EAGLView::sharedEGLView(), v);
    v->setContentScaleFactor(2.0f);
    EXPECT_EQ(v->getWidth(), 100);
    EXPECT_EQ(v->getHeight(), 60);
    // Only the increase matters, one frame for each layout, so the count is compared with this
    // starting value.
    const uint32_t frames = sg2d::SGDirector::sharedDirector()->getTotalFrames();
    v->layoutSubviews();
    EXPECT_FLOAT_EQ(v->surfaceSize().width, 100);
    EXPECT_FLOAT_EQ(v->surfaceSize().height, 60);
    EXPECT_EQ(sg2d::SGDirector::sharedDirector()->getTotalFrames(), frames + 1);
    // An unchanged size still lays out and draws again.
    v->layoutSubviews();
    EXPECT_EQ(sg2d::SGDirector::sharedDirector()->getTotalFrames(), frames + 2);
}

TEST_F(GLViewTest, PackedDepthFormatIsBothDepthAndStencil) {
    EAGLView* v = make(32, 16, GL_DEPTH24_STENCIL8_OES);
    ASSERT_NE(v, nullptr);
    v->layoutSubviews();
    sg2d::SGES2Renderer* r = v->renderer();
    ASSERT_NE(r->depthBuffer(), 0u);
    // The attachment queries, the clear and the readback all act on the bound framebuffer, so the
    // renderer's own is bound first.
    glBindFramebuffer(GL_FRAMEBUFFER, r->defaultFramebuffer());
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    GLint depthName = 0;
    GLint stencilName = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &depthName);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &stencilName);
    EXPECT_EQ(static_cast<GLuint>(depthName), r->depthBuffer());
    // One packed renderbuffer serves both attachment points, so both queries must return the same
    // name.
    EXPECT_EQ(stencilName, depthName);
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    EXPECT_EQ(bits, 8);
    // And the frame lands in it: clear and read back through the view's buffer.
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // In a 32x16 surface (31, 15) is the corner farthest from the origin, so the clear reached the
    // full size.
    EXPECT_EQ(sg2dtest::readPixel(31, 15), (sg2dtest::RGBA{0, 255, 0, 255}));
}

TEST_F(GLViewTest, NoDepthFormatMeansNoDepthBuffer) {
    EAGLView* v = make(32, 16, 0);
    ASSERT_NE(v, nullptr);
    v->layoutSubviews();
    // Name 0 is never a real renderbuffer in GL, so it stands for no depth buffer; the colour
    // buffer must still exist.
    EXPECT_EQ(v->renderer()->depthBuffer(), 0u);
    EXPECT_NE(v->renderer()->colorRenderbuffer(), 0u);
    EXPECT_EQ(sg2d::EAGLView::convertPixelFormat("EAGLColorFormat565"), static_cast<unsigned>(GL_RGB565));
    EXPECT_EQ(sg2d::EAGLView::convertPixelFormat(sg2d::kEAGLColorFormatRGBA8),
              static_cast<unsigned>(GL_RGBA8_OES));
}

TEST_F(GLViewTest, WithoutAHostTheViewIsNotCreated) {
    // With no current host and a null host argument, creation returns null instead of a view.
    sg2d::SGGLHost::setCurrent(nullptr);
    EXPECT_EQ(EAGLView::viewWithFrame(SGRect(0, 0, 10, 10), sg2d::kEAGLColorFormatRGBA8, 0,
                                      false, nullptr, false, 0),
              nullptr);
    EXPECT_EQ(EAGLView::viewWithFrame(SGRect(0, 0, 0, 10)), nullptr);
}

TEST_F(GLViewTest, TouchesArriveInPixels) {
    EAGLView* v = make(200, 100, 0);
    ASSERT_NE(v, nullptr);
    v->setContentScaleFactor(2.0f);
    // The table is static, so ids left by an earlier test are dropped here, and this test's id is
    // dropped at the end.
    sg2d::SGEGLViewProtocol::resetTouchTable();
    sg2d::SGEGLView& engineView = sg2d::SGEGLView::sharedOpenGLView();
    sg2d::EGLTouchDelegate* previous = engineView.getTouchDelegate();
    PointSink sink;
    engineView.setTouchDelegate(&sink);
    const intptr_t ids[] = {0x1234};
    const float xs[] = {100};
    const float ys[] = {50};
    v->touchesBegan(1, ids, xs, ys);
    v->touchesEnded(1, ids, xs, ys);
    // The sink lives on this stack frame and the engine view is shared. The old delegate goes back
    // before the ASSERT below, which would return early and leave a dangling pointer.
    engineView.setTouchDelegate(previous);
    ASSERT_EQ(sink.began.size(), 1u);
    // The touch went in at (100, 50), and scale 2 makes it (200, 100).
    EXPECT_FLOAT_EQ(sink.began[0].x, 200);
    EXPECT_FLOAT_EQ(sink.began[0].y, 100);
    sg2d::SGEGLViewProtocol::resetTouchTable();
}

TEST_F(GLViewTest, ViewToSurfaceConversionScalesByTheBackingSize) {
    EAGLView* v = make(100, 50, 0);
    ASSERT_NE(v, nullptr);
    v->setContentScaleFactor(2.0f);
    // The conversion uses the surface size, so the layout comes first: a 200x100 surface over a
    // 100x50 view gives a factor of 2 on each axis.
    v->layoutSubviews();
    const sg2d::SGPoint p = v->convertPointFromViewToSurface(sg2d::SGPoint(25, 10));
    EXPECT_FLOAT_EQ(p.x, 50);
    EXPECT_FLOAT_EQ(p.y, 20);
    const sg2d::SGRect r = v->convertRectFromViewToSurface(SGRect(10, 10, 20, 5));
    EXPECT_FLOAT_EQ(r.size.width, 40);
    EXPECT_FLOAT_EQ(r.size.height, 10);
}

TEST_F(GLViewTest, RendererDescribesItself) {
    EAGLView* v = make(16, 8, 0);
    ASSERT_NE(v, nullptr);
    v->layoutSubviews();
    const std::string d = v->renderer()->description();
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(d.rfind("<SGES2Renderer = ", 0), 0u) << d;
    EXPECT_NE(d.find("| size = 16x8>"), std::string::npos) << d;
}

}  // namespace
