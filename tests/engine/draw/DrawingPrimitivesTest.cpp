/*
 * Draws lines, rectangles and polygons into a small target and reads the pixels back, so coverage
 * is checked exactly. The drawing functions share global state: a current colour, a draw call
 * counter, a fetched shader, the matrix stacks and the GL state cache. The fixture sets up what
 * the tests rely on before each one, and afterwards gives the shader back and invalidates the
 * cache. A separate test at the end compares the engine's version text and needs no GL fixture.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/draw/SGDrawingPrimitives.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/shaders/SGGLProgram.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/shaders/SGShaderCache.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using sg2d::SGPoint;
using sg2d::sgColor4F;
using sg2dtest::RGBA;

const RGBA kRed{255, 0, 0, 255};
const RGBA kBlue{0, 0, 255, 255};
const RGBA kClear{0, 0, 0, 0};

// A 64 x 64 target with a pixel-exact 2D projection: one unit per pixel.
class DrawingPrimitivesTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // Must come before the blend call: a stale cache entry could make the cache skip a GL call
        // that is really needed.
        sg2d::sgGLInvalidateStateCache();
        // The source replaces the target, so the pixels read back are the drawn colour itself,
        // with no mixing.
        sg2d::sgGLBlendFunc(GL_ONE, GL_ZERO);
        kmGLMatrixMode(KM_GL_PROJECTION);
        kmGLLoadIdentity();
        kmMat4 ortho;
        kmMat4OrthographicProjection(&ortho, 0, 64, 0, 64, -1024, 1024);
        kmGLMultMatrix(&ortho);
        // Leaves the model-view stack current, so matrix calls in a test move the drawing and not
        // the projection.
        kmGLMatrixMode(KM_GL_MODELVIEW);
        kmGLLoadIdentity();
        sg2d::g_drawCallCounter = 0;
        sg2d::sgDrawColor4F(1, 1, 1, 1);
    }
    void TearDown() override {
        // Drops the drawing code's shader reference before the base fixture is torn down, so the
        // next test fetches it anew.
        sg2d::sgDrawReleaseShader();
        sg2d::sgGLInvalidateStateCache();
        GLTest::TearDown();
    }
};

TEST_F(DrawingPrimitivesTest, SolidRectFillsExactlyItsPixels) {
    sg2d::sgDrawSolidRect(SGPoint(8, 4), SGPoint(24, 12), sgColor4F{1, 0, 0, 1});
    // A pixel is filled when its centre lies inside the rectangle: columns 8 to 23 and rows 4 to
    // 11. Column 24 and row 12 stay clear, which gives 16 * 8 = 128 pixels.
    EXPECT_EQ(sg2dtest::readPixel(8, 4), kRed);
    EXPECT_EQ(sg2dtest::readPixel(23, 11), kRed);
    EXPECT_EQ(sg2dtest::readPixel(7, 4), kClear);
    EXPECT_EQ(sg2dtest::readPixel(24, 11), kClear);
    EXPECT_EQ(sg2dtest::readPixel(8, 12), kClear);
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 64, 64, kRed, 0), 16 * 8);
    EXPECT_EQ(sg2d::g_drawCallCounter, 1u);
}

struct RectCorners {
    const char* name;
    SGPoint origin;
    SGPoint destination;
};

// Runs one check for four ways of naming the same rectangle by two opposite corners.
class SolidRectOrientationTest : public DrawingPrimitivesTest,
                                 public ::testing::WithParamInterface<RectCorners> {};

TEST_P(SolidRectOrientationTest, AnyCornerOrderCoversTheSameRect) {
    const RectCorners& c = GetParam();
    sg2d::sgDrawSolidRect(c.origin, c.destination, sgColor4F{0, 0, 1, 1});
    // The rectangle is 30 x 10 = 300 pixels. The first count shows that it is full, the second
    // that nothing was drawn outside it.
    EXPECT_EQ(sg2dtest::countPixels(10, 20, 30, 10, kBlue, 0), 300);
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 64, 64, kBlue, 0), 300);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, SolidRectOrientationTest,
    ::testing::Values(RectCorners{"BottomLeftFirst", SGPoint(10, 20), SGPoint(40, 30)},
                      RectCorners{"TopRightFirst", SGPoint(40, 30), SGPoint(10, 20)},
                      RectCorners{"TopLeftFirst", SGPoint(10, 30), SGPoint(40, 20)},
                      RectCorners{"BottomRightFirst", SGPoint(40, 20), SGPoint(10, 30)}),
    [](const ::testing::TestParamInfo<RectCorners>& info) { return std::string(info.param.name); });

TEST_F(DrawingPrimitivesTest, LinesUseTheCurrentColourAndHitTheirRow) {
    sg2d::sgDrawColor4B(0, 0, 255, 255);
    // y = 10.5 is the centre line of pixel row 10. On a whole number the line would lie between
    // two rows and rounding would pick one.
    sg2d::sgDrawLine(SGPoint(4, 10.5f), SGPoint(60, 10.5f));
    EXPECT_EQ(sg2dtest::readPixel(10, 10), kBlue);
    EXPECT_EQ(sg2dtest::readPixel(50, 10), kBlue);
    EXPECT_EQ(sg2dtest::readPixel(10, 12), kClear);
    EXPECT_EQ(sg2dtest::readPixel(2, 10), kClear);
    // The line spans 60 - 4 = 56 columns; one less is accepted because GL's line rules may leave
    // out an end pixel.
    EXPECT_GE(sg2dtest::countPixels(0, 10, 64, 1, kBlue, 0), 55);
    // Equal counts mean that no blue pixel lies outside row 10.
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 64, 64, kBlue, 0),
              sg2dtest::countPixels(0, 10, 64, 1, kBlue, 0));
}

TEST_F(DrawingPrimitivesTest, SolidRectLeavesTheLineColourAlone) {
    sg2d::sgDrawColor4F(0, 0, 1, 1);
    // The rectangle takes its colour as an argument, so the blue set before it must still be
    // current for the line that follows.
    sg2d::sgDrawSolidRect(SGPoint(0, 0), SGPoint(4, 4), sgColor4F{1, 0, 0, 1});
    sg2d::sgDrawLine(SGPoint(0, 30.5f), SGPoint(64, 30.5f));
    EXPECT_EQ(sg2dtest::readPixel(20, 30), kBlue);
    EXPECT_EQ(sg2dtest::readPixel(1, 1), kRed);
}

TEST_F(DrawingPrimitivesTest, EveryPrimitiveCountsOneDrawCall) {
    sg2d::sgDrawLine(SGPoint(0, 0), SGPoint(10, 10));
    sg2d::sgDrawSolidRect(SGPoint(0, 0), SGPoint(4, 4), sgColor4F{1, 0, 0, 1});
    const SGPoint tri[] = {SGPoint(0, 0), SGPoint(10, 0), SGPoint(0, 10)};
    sg2d::sgDrawSolidPoly(tri, 3, sgColor4F{0, 1, 0, 1});
    EXPECT_EQ(sg2d::g_drawCallCounter, 3u);
    // Degenerate input draws nothing and counts nothing.
    sg2d::sgDrawSolidPoly(tri, 2, sgColor4F{0, 1, 0, 1});
    // The count is valid here, so this exercises the null pointer check apart from the count check
    // above.
    sg2d::sgDrawSolidPoly(nullptr, 3, sgColor4F{0, 1, 0, 1});
    EXPECT_EQ(sg2d::g_drawCallCounter, 3u);
}

TEST_F(DrawingPrimitivesTest, ShaderIsFetchedOnceAndAgainAfterRelease) {
    sg2d::SGGLProgram* p =
        sg2d::SGShaderCache::sharedShaderCache()->programForKey("ShaderPosition_uColor");
    ASSERT_NE(p, nullptr);
    // Taken before the first draw, as the baseline without the drawing code's own reference.
    const uint32_t base = p->retainCount();
    sg2d::sgDrawLine(SGPoint(0, 0), SGPoint(1, 1));
    sg2d::sgDrawLine(SGPoint(0, 0), SGPoint(1, 1));
    // Two draws add a single reference: the second reuses the program that the first one fetched.
    EXPECT_EQ(p->retainCount(), base + 1);
    sg2d::sgDrawReleaseShader();
    EXPECT_EQ(p->retainCount(), base);
    sg2d::sgDrawLine(SGPoint(0, 0), SGPoint(1, 1));
    EXPECT_EQ(p->retainCount(), base + 1);
}

TEST_F(DrawingPrimitivesTest, DrawsInTheCurrentModelViewSpace) {
    kmGLPushMatrix();
    // The move comes before the scale, so it is not scaled itself: corner 4 lands at 32 + 4 * 2 =
    // 40 and the square covers 8 x 8 = 64 pixels.
    kmGLTranslatef(32, 32, 0);
    kmGLScalef(2, 2, 1);
    sg2d::sgDrawSolidRect(SGPoint(0, 0), SGPoint(4, 4), sgColor4F{1, 0, 0, 1});
    kmGLPopMatrix();
    EXPECT_EQ(sg2dtest::countPixels(32, 32, 8, 8, kRed, 0), 64);
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 64, 64, kRed, 0), 64);
}

TEST(EngineVersionTest, IsTheEngineVersionText) {
    EXPECT_STREQ(sg2d::engineVersion(), "2.2.3");
}

}  // namespace
