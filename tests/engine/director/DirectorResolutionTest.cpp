/*
 * Checks how the director maps design coordinates onto the frame: viewport placement under several
 * policies, point conversion, the scissor box and the projection matrices. Most tests attach a
 * view first, because placement is worked out from the frame size, and then set a design or
 * projection. Results are read from the director's getters, from GL state and from the matrix
 * stacks.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/math/kmGLMatrixStack.h"
#include "tests/engine/director/DirectorTestSupport.h"

namespace {

using sg2dtest::DirectorTest;

// One row of the table: frame, design, requested policy and scale, then the expected viewport size
// (vw, vh) and origin (ox, oy). storedPolicy is separate from policy because a request may be
// replaced by a fallback.
struct PolicyCase {
    const char* name;
    float frameW, frameH;
    float designW, designH;
    int policy;
    float scale;
    float vw, vh, ox, oy;
    int storedPolicy;
};

class DesignResolutionTest : public DirectorTest,
                             public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(DesignResolutionTest, PlacesTheViewport) {
    const PolicyCase& c = GetParam();
    attachView(c.frameW, c.frameH);
    director->setDesignResolution(c.designW, c.designH, c.policy, c.scale);
    EXPECT_FLOAT_EQ(director->getViewportSize().width, c.vw);
    EXPECT_FLOAT_EQ(director->getViewportSize().height, c.vh);
    EXPECT_FLOAT_EQ(director->getViewportOrigin().x, c.ox);
    EXPECT_FLOAT_EQ(director->getViewportOrigin().y, c.oy);
    EXPECT_EQ(director->getResolutionPolicy(), c.storedPolicy);
    // The window size stays the design size whatever policy was chosen, even when it falls back or
    // gives no viewport.
    EXPECT_FLOAT_EQ(director->getWinSize().width, c.designW);
    EXPECT_FLOAT_EQ(director->getWinSize().height, c.designH);
}

// Fixed scale on the tablet: 800 x 1.2 = 960 and (1024 - 960) / 2 = 32. On 900 x 600 the scaled
// design no longer fits, so the scale is ignored. On 700 x 400 even the plain design doesn't fit,
// so show-all takes over: 400 / 480 is the smaller ratio, and the width 666.7 becomes 667. Fit
// height would need 1280 and is cut to 1024. An unknown policy leaves size 0, and centring puts
// the origin at half the frame.
INSTANTIATE_TEST_SUITE_P(
    Policies, DesignResolutionTest,
    ::testing::Values(
        PolicyCase{"FixedScaleOnTablet", 1024, 768, 800, 480, 5, 1.2f, 960, 576, 32, 96, 5},
        PolicyCase{"FixedScaleExactWidth", 960, 640, 800, 480, 5, 1.2f, 960, 576, 0, 32, 5},
        PolicyCase{"FixedScaleTooBigStaysUnscaled", 900, 600, 800, 480, 5, 1.2f, 800, 480, 50,
                   60, 5},
        PolicyCase{"FixedScaleOnSmallFrameFallsBackToShowAll", 700, 400, 800, 480, 5, 1.2f, 667,
                   400, 16, 0, 2},
        PolicyCase{"ShowAll", 1024, 768, 800, 480, 2, 1.0f, 1024, 614, 0, 77, 2},
        PolicyCase{"FitWidth", 1024, 768, 800, 480, 3, 1.0f, 1024, 614, 0, 77, 3},
        PolicyCase{"FitHeightClampsToTheFrame", 1024, 768, 800, 480, 4, 1.0f, 1024, 768, 0, 0,
                   4},
        PolicyCase{"DesignIsFrameKeepsTheViewport", 1024, 768, 800, 480, 1, 1.0f, 1024, 768, 0,
                   0, 1},
        PolicyCase{"UnknownPolicyGivesNoViewport", 1024, 768, 800, 480, 9, 1.0f, 0, 0, 512, 384,
                   9}),
    [](const ::testing::TestParamInfo<PolicyCase>& info) { return std::string(info.param.name); });

TEST_F(DirectorTest, ViewSetsFrameAndDefaultDesign) {
    attachView(320, 200);
    EXPECT_FLOAT_EQ(director->getFrameSize().width, 320);
    EXPECT_FLOAT_EQ(director->getWinSize().height, 200);
    EXPECT_EQ(director->getResolutionPolicy(), 1);
    EXPECT_FLOAT_EQ(director->getViewportSize().width, 320);
    // Blending set for premultiplied alpha, depth test off, clear colour black.
    GLint src = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    EXPECT_EQ(src, GL_ONE);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    GLint vp[4] = {0};
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[2], 320);
    EXPECT_EQ(vp[3], 200);
}

TEST_F(DirectorTest, SettingTheSameViewDoesNothingAndANewOneReplacesTheOld) {
    bool firstDestroyed = false;
    sg2dtest::FrameView* first = attachView(100, 100, &firstDestroyed);
    // Replacing a view destroys the old one, so if the same pointer were not recognised this call
    // would destroy the view still in use.
    director->setOpenGLView(first);
    EXPECT_FALSE(firstDestroyed);
    attachView(200, 100);
    EXPECT_TRUE(firstDestroyed);
    EXPECT_FLOAT_EQ(director->getFrameSize().width, 200);
}

TEST_F(DirectorTest, ViewPointsConvertToDesignPointsWithYUp) {
    attachView(1024, 768);
    director->setDesignResolution(800, 480, 5, 1.2f);
    // Viewport 960 x 576 at (32, 96); view y points down from the top.
    const sg2d::SGPoint bottomLeft = director->convertViewToDesign(sg2d::SGPoint(32, 768 - 96));
    EXPECT_NEAR(bottomLeft.x, 0, 1e-3);
    EXPECT_NEAR(bottomLeft.y, 0, 1e-3);
    // 992 is 32 + 960. View y 96 is 672 up from the bottom; less the origin's 96 that leaves 576,
    // and 576 / 1.2 = 480.
    const sg2d::SGPoint topRight = director->convertViewToDesign(sg2d::SGPoint(992, 96));
    EXPECT_NEAR(topRight.x, 800, 1e-3);
    EXPECT_NEAR(topRight.y, 480, 1e-3);
}

TEST_F(DirectorTest, ScissorInDesignUnitsLandsOnTheViewport) {
    attachView(1024, 768);
    director->setDesignResolution(800, 480, 5, 1.2f);
    director->setScissorInDesign(0, 0, 800, 480);
    GLint box[4] = {0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(box[0], 32);
    EXPECT_EQ(box[1], 96);
    EXPECT_EQ(box[2], 960);
    EXPECT_EQ(box[3], 576);
}

void expectMatrix(kmGLEnum mode, const kmMat4& expected) {
    kmMat4 m;
    kmGLGetMatrix(mode, &m);
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(m.mat[i], expected.mat[i], 1e-4) << "element " << i;
    }
}

TEST_F(DirectorTest, TwoDimensionalProjectionIsAPixelOrtho) {
    attachView(480, 320);
    director->setProjection(sg2d::kSGDirectorProjection2D);
    kmMat4 ortho;
    kmMat4OrthographicProjection(&ortho, 0, 480, 0, 320, -1024, 1024);
    expectMatrix(KM_GL_PROJECTION, ortho);
    kmMat4 id;
    kmMat4Identity(&id);
    expectMatrix(KM_GL_MODELVIEW, id);
    EXPECT_EQ(director->getProjection(), sg2d::kSGDirectorProjection2D);
}

TEST_F(DirectorTest, ThreeDimensionalProjectionLooksAtTheFrameCentre) {
    attachView(480, 320);
    director->setProjection(sg2d::kSGDirectorProjection3D);
    // With z about 276.7 the far plane is at about 553.3, so the plane z = 0 lies halfway to it.
    const float z = 320 / 1.1566f;
    kmMat4 persp;
    kmMat4PerspectiveProjection(&persp, 60, 480.0f / 320.0f, 0.1f, 2 * z);
    expectMatrix(KM_GL_PROJECTION, persp);
    kmVec3 eye{240, 160, z}, center{240, 160, 0}, up{0, 1, 0};
    kmMat4 look;
    kmMat4LookAt(&look, &eye, &center, &up);
    expectMatrix(KM_GL_MODELVIEW, look);
}

TEST_F(DirectorTest, CustomProjectionLeavesTheMatrices) {
    attachView(480, 320);
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLLoadIdentity();
    // A scale of 3 matches neither built-in projection, so a director that reloaded the matrix
    // would be caught.
    kmGLScalef(3, 3, 3);
    kmMat4 mine;
    kmGLGetMatrix(KM_GL_PROJECTION, &mine);
    director->setProjection(sg2d::kSGDirectorProjectionCustom);
    expectMatrix(KM_GL_PROJECTION, mine);
    // The matrix mode is global, so modelview is selected again for code that runs later.
    kmGLMatrixMode(KM_GL_MODELVIEW);
}

TEST_F(DirectorTest, DefaultsBeforeAnyView) {
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(director->getProjection(), sg2d::kSGDirectorProjection3D);
    EXPECT_TRUE(director->isDisplayStats());
    EXPECT_EQ(director->getOpenGLView(), nullptr);
    EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 1.0f);
    // The hashed string is the Itanium ABI mangled name of sg2d::SGDirector, so it depends on the
    // class name and its namespace.
    EXPECT_EQ(director->getClassTypeInfo(), sg2d::sgTypeNameHash("N4sg2d10SGDirectorE"));
    EXPECT_NE(director->getScheduler(), nullptr);
    EXPECT_NE(director->getActionManager(), nullptr);
    EXPECT_NE(director->getTouchDispatcher(), nullptr);
    EXPECT_NE(director->getKeypadDispatcher(), nullptr);
    EXPECT_NE(director->getAccelerometer(), nullptr);
}

}  // namespace
