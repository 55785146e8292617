/*
 * Draws through Graphics2D into a 128 x 64 target and checks the result by pixel counts, by the
 * modelview matrix or by the context's getters. Each fixture test starts from a transparent black
 * target, a blend function that copies the source, and a fresh context. The matrix stack and the
 * blend function live outside the context object, so tests that change the matrix pop it or reset
 * it. The last two tests, for name tables and rectangle intersection, need no target.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/math/kmGLMatrixStack.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/graphics/Rectangle2D.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/shaders/SGGLStateCache.h"
#include "tests/engine/quorvelsoft/graphics/GraphicsTestSupport.h"
#include "tests/engine/quorvelsoft/texture/QVTexTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

using qvtex::Colour;
using sg2dtest::RGBA;

namespace {

using namespace qvtex::palette;

class Graphics2DTest : public sg2dtest::GLTest {
protected:
    int targetWidth() const override { return 128; }
    int targetHeight() const override { return 64; }
    void SetUp() override {
        GLTest::SetUp();
        qvtex::setPixelProjection(targetWidth(), targetHeight());
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        // With ONE and ZERO the source replaces the target, alpha included, so pixels read back
        // equal the texture's own. This comes before the context is made, since a new context
        // takes its blend function from the GL state.
        sg2d::sgGLBlendFunc(GL_ONE, GL_ZERO);
        g = std::make_unique<qv::Graphics2D>();
    }
    void TearDown() override {
        // The context goes first, while the base fixture is still set up.
        g.reset();
        GLTest::TearDown();
    }
    int count(int x, int y, int w, int h, RGBA c) { return sg2dtest::countPixels(x, y, w, h, c, 3); }
    std::unique_ptr<qv::Graphics2D> g;
};

TEST_F(Graphics2DTest, RegionIsScaledIntoTheDestination) {
    std::unique_ptr<qv::QVTexture2D> t(qvtex::quadTexture(8, 8, kRed, kGreen, kBlue, kWhite));
    g->setImage(t.get());
    // The top-right quadrant, doubled.
    g->drawRegion(4, 0, 4, 4, 10, 10, 8, 8);
    EXPECT_EQ(count(10, 10, 8, 8, kG), 64);
    // Everything but the 64 drawn pixels must still be clear, which catches drawing outside the
    // destination.
    EXPECT_EQ(count(0, 0, 128, 64, kClear), 128 * 64 - 64);
    // Unscaled, with the texture given.
    g->drawRegion(t.get(), 0, 4, 4, 4, 40, 0);
    EXPECT_EQ(count(40, 0, 4, 4, kB), 16);
    // The whole 8 x 8 image fills 16 x 16 from (60, 20). Red covers x 60 to 67 and y 20 to 27,
    // white starts at (68, 28), so the two probes lie well inside their quadrants.
    g->drawImage(60, 20, 16, 16);
    EXPECT_EQ(sg2dtest::readPixel(62, 22), kR) << "first row at the smaller y";
    EXPECT_EQ(sg2dtest::readPixel(73, 33), (RGBA{255, 255, 255, 255}));
}

TEST_F(Graphics2DTest, TiledRegionCutsTheLastColumnAndRow) {
    // First 8 rows green, the rest blue: cut copies show the source's top.
    std::unique_ptr<qv::QVTexture2D> t(qvtex::bandTexture(32, 32, 8, kGreen, kBlue));
    g->setImage(t.get());
    // The counter is global and keeps running, so the test compares a difference.
    const uint32_t before = sg2d::g_drawCallCounter;
    // 100 across is three full copies of 32 plus 4; 40 down is one full copy plus 8. The bottom
    // row therefore shows source rows 0 to 7, which are the green band.
    g->drawRegionTiled(0, 0, 32, 32, 0, 0, 100, 40, 1);
    EXPECT_EQ(sg2d::g_drawCallCounter - before, 8u) << "4 x 2 copies";
    EXPECT_EQ(count(0, 0, 100, 40, kClear), 0);
    EXPECT_EQ(count(100, 0, 28, 64, kClear), 28 * 64);
    EXPECT_EQ(count(0, 40, 128, 24, kClear), 128 * 24);
    EXPECT_EQ(count(0, 32, 100, 8, kG), 800) << "bottom row: 8 high, top of the source";
    EXPECT_EQ(count(96, 0, 4, 40, kB) + count(96, 0, 4, 40, kG), 160) << "right column: 4 wide";
}

TEST_F(Graphics2DTest, TiledAlongOneAxisStretchesTheOther) {
    std::unique_ptr<qv::QVTexture2D> t(qvtex::bandTexture(8, 8, 4, kGreen, kBlue));
    g->setImage(t.get());
    // Across, 20 is 8 + 8 + 4. Down, 8 rows stretch to 16, so the 4-row green band becomes 8 rows:
    // 20 x 8 = 160.
    g->drawRegionTiledX(0, 0, 8, 8, 0, 0, 20, 16, 1);
    EXPECT_EQ(count(0, 0, 20, 8, kG), 160);
    EXPECT_EQ(count(0, 8, 20, 8, kB), 160);
    g->drawRegionTiledY(0, 0, 8, 8, 40, 0, 16, 20, 1);
    // Copies at y 0 and 8 full, the one at 16 cut to its top 4 rows.
    EXPECT_EQ(count(40, 0, 16, 4, kG) + count(40, 8, 16, 4, kG) + count(40, 16, 16, 4, kG), 192);
    EXPECT_EQ(count(40, 20, 16, 10, kClear), 160);
    // Repeat other than 1 is one plain scaled region.
    g->drawRegionTiled(0, 0, 8, 8, 80, 0, 32, 32, 0);
    // One copy stretched to 32 x 32 has a single green band of 16 rows, 32 x 16 = 512; repeated
    // copies would show several bands.
    EXPECT_EQ(count(80, 0, 32, 16, kG), 512);
}

TEST_F(Graphics2DTest, AnchoredRegionIsPlacedInsideTheBox) {
    std::unique_ptr<qv::QVTexture2D> t(qvtex::solidTexture(20, 10, kRed));
    // Anchors run row by row, three to a row. The free space is 100 - 20 = 80 across and 50 - 10 =
    // 40 down, so 5 (right, middle row) lands at (80, 20). A number outside the table, 42, acts as
    // top left.
    struct Case {
        int anchor;
        int x, y;
    } cases[] = {{8, 80, 40}, {0, 0, 0}, {4, 40, 20}, {1, 40, 0}, {5, 80, 20}, {6, 0, 40}, {42, 0, 0}};
    for (const Case& c : cases) {
        glClear(GL_COLOR_BUFFER_BIT);
        g->drawRegionAnchored(t.get(), 0, 0, 20, 10, 0, 0, 100, 50, c.anchor);
        EXPECT_EQ(count(c.x, c.y, 20, 10, kR), 200) << c.anchor;
        // The same total over the whole target shows that the image was drawn once and nowhere
        // else.
        EXPECT_EQ(count(0, 0, 128, 64, kR), 200) << c.anchor;
    }
}

TEST_F(Graphics2DTest, TransformsKeepTheImageInItsBox) {
    // Unequal sides make a missing swap of width and height visible. Code 1 maps (x, y) to (h - y,
    // x), so (1, 2) goes to (8, 1) and (30, 0) to (10, 30). Code 99 leaves points alone, like 0.
    const float w = 30, h = 10;
    struct Case {
        int code;
        // Where (x, y) goes, for the image corner (w, 0) and the point (1, 2).
        float cx, cy, px, py;
    } cases[] = {
        {0, w, 0, 1, 2},      {1, h, w, h - 2, 1},  {2, 0, h, w - 1, h - 2}, {3, 0, 0, 2, w - 1},
        {4, 0, 0, w - 1, 2},  {5, 0, w, 2, 1},      {6, w, h, 1, h - 2},     {7, h, 0, h - 2, w - 1},
        {99, w, 0, 1, 2},
    };
    for (const Case& c : cases) {
        kmGLMatrixMode(KM_GL_MODELVIEW);
        // qvTransform builds on the current matrix, so without this reset each case would include
        // the ones before it.
        kmGLLoadIdentity();
        qv::qvTransform(g.get(), w, h, c.code);
        kmMat4 m;
        kmGLGetMatrix(KM_GL_MODELVIEW, &m);
        // The matrix is stored by columns, so the translation sits at 12 and 13. The z column is
        // left out because the points are flat.
        auto apply = [&](float x, float y, float& ox, float& oy) {
            ox = m.mat[0] * x + m.mat[4] * y + m.mat[12];
            oy = m.mat[1] * x + m.mat[5] * y + m.mat[13];
        };
        float ox, oy;
        apply(w, 0, ox, oy);
        EXPECT_NEAR(ox, c.cx, 1e-4) << c.code;
        EXPECT_NEAR(oy, c.cy, 1e-4) << c.code;
        apply(1, 2, ox, oy);
        EXPECT_NEAR(ox, c.px, 1e-4) << c.code;
        EXPECT_NEAR(oy, c.py, 1e-4) << c.code;
    }
    kmGLLoadIdentity();
}

TEST_F(Graphics2DTest, TransformedDrawIsMirroredOnScreen) {
    // Left half red, right half green.
    std::unique_ptr<qv::QVTexture2D> t(qvtex::quadTexture(20, 10, kRed, kGreen, kRed, kGreen));
    g->setImage(t.get());
    g->pushMatrix();
    // Translating first places the box; the transform then turns the image within that box, so the
    // mirrored picture still covers x 10 to 30.
    g->translate(10, 10);
    qv::qvTransform(g.get(), 20, 10, qv::TRANS_MIRROR);
    g->drawImage(0, 0, 20, 10);
    g->popMatrix();
    EXPECT_EQ(count(10, 10, 10, 10, kG), 100);
    EXPECT_EQ(count(20, 10, 10, 10, kR), 100);
    // R_90 turns it into a 10 x 20 box: red (x < 10) ends up in the top rows.
    g->pushMatrix();
    g->translate(60, 10);
    qv::qvTransform(g.get(), 20, 10, qv::TRANS_R_90);
    g->drawImage(0, 0, 20, 10);
    g->popMatrix();
    EXPECT_EQ(count(60, 10, 10, 10, kR), 100);
    EXPECT_EQ(count(60, 20, 10, 10, kG), 100);
    // A depth of 1 shows that both pushes were matched by a pop.
    EXPECT_EQ(kmGLGetStackDepth(KM_GL_MODELVIEW), 1);
}

TEST_F(Graphics2DTest, GlobalAlphaAppliesToImagesAndLinesNotToFilledRects) {
    // An opaque black background makes the blended colour and alpha below predictable.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    g->setBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    std::unique_ptr<qv::QVTexture2D> t(qvtex::solidTexture(8, 8, kWhite));
    // The setter returns the previous alpha, so a caller can restore it later.
    EXPECT_FLOAT_EQ(g->setAlpha(0.5f), 1.0f);
    g->setColor(1, 0, 0, 1);
    g->fillRect(0, 0, 10, 10);
    // Full red, although the alpha is 0.5: a filled rectangle uses its colour as given.
    EXPECT_EQ(sg2dtest::readPixel(5, 5), (RGBA{255, 0, 0, 255}));
    g->setImage(t.get());
    g->drawImage(20, 0, 10, 10);
    // White at half alpha gives 128 per colour channel and (0.5 x 0.5 + 1 x 0.5) x 255 = 191 for
    // alpha.
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(25, 5), RGBA{128, 128, 128, 191}, 2))
        << sg2dtest::readPixel(25, 5);
    g->setColor(0, 1, 0, 1);
    // 30.5 is the middle of pixel row 30. The check takes three rows and asks for more than 100
    // matches, leaving room for differences in how lines are rasterised.
    g->drawLine(0, 30.5f, 128, 30.5f);
    EXPECT_GT(count(0, 29, 128, 3, RGBA{0, 128, 0, 191}), 100);
    // Multiplying halves again; the previous alpha comes back.
    EXPECT_FLOAT_EQ(g->multiplyAlpha(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(g->getAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(g->getImageColor().a, 0.25f);
    // The alpha of the image colour and the global alpha are one value, so setting the colour also
    // resets the alpha to 1.
    g->setImageColor(1, 1, 1, 1);
    EXPECT_FLOAT_EQ(g->getAlpha(), 1.0f);
}

TEST_F(Graphics2DTest, ColourAndBlendStacks) {
    g->setColor(0.1f, 0.2f, 0.3f, 1);
    g->pushColor();
    g->setColor(0, 0, 1, 1);
    g->popColor();
    EXPECT_FLOAT_EQ(g->getColor().r, 0.1f);
    g->popColor();  // empty: nothing
    EXPECT_FLOAT_EQ(g->getColor().b, 0.3f);
    g->setColor(0, 0, 1, 1);
    g->pushColor();
    g->setColor(1, 0, 0, 1);
    g->popColor();
    // Drawing after the pop proves that the restored colour is really used, beyond what the getter
    // reports.
    g->fillRect(0, 0, 4, 4);
    EXPECT_EQ(sg2dtest::readPixel(1, 1), kB);

    g->setBlendFunc(qv::kBlendNormal.src, qv::kBlendNormal.dst);
    g->pushBlend();
    g->setBlendFunc(qv::kBlendAdditive.src, qv::kBlendAdditive.dst);
    GLint dst = 0;
    // Reads the factor from GL itself, so a context that merely remembered the new value would
    // fail.
    glGetIntegerv(GL_BLEND_DST_RGB, &dst);
    EXPECT_EQ(dst, GL_ONE);
    g->popBlend();
    glGetIntegerv(GL_BLEND_DST_RGB, &dst);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(g->getBlendFunc().dst, static_cast<unsigned int>(GL_ONE_MINUS_SRC_ALPHA));
    g->popBlend();  // empty: nothing
    EXPECT_EQ(g->getBlendFunc().src, static_cast<unsigned int>(GL_SRC_ALPHA));
    // The context starts from the GL state.
    qv::Graphics2D fresh;
    EXPECT_EQ(fresh.getBlendFunc().dst, static_cast<unsigned int>(GL_ONE_MINUS_SRC_ALPHA));
    EXPECT_EQ(qv::Graphics2D::getInstance(), qv::Graphics2D::getInstance());
}

TEST_F(Graphics2DTest, ImageWithoutGLTextureCountsAsOnePixel) {
    qv::QVTexture2D empty(0, true, GL_CLAMP_TO_EDGE);
    g->setImage(&empty);
    g->drawImage(0, 0, 10, 10);  // draws nothing visible, must not fail
    EXPECT_EQ(count(0, 0, 128, 64, kClear), 128 * 64);
    g->setImage(nullptr);
    // With no image set the call has to return without failing; no pixels are checked afterwards.
    g->drawRegion(0, 0, 1, 1, 0, 0, 1, 1);
}

TEST(GraphicsNames, AnchorAndTransformTables) {
    const char* longNames[] = {"TOP_LEFT", "TOP_HCENTER", "TOP_RIGHT", "VCENTER_LEFT", "CENTER",
                               "VCENTER_RIGHT", "BOTTOM_LEFT", "BOTTOM_HCENTER", "BOTTOM_RIGHT"};
    const char* shortNames[] = {"L_T", "C_T", "R_T", "L_C", "C_C", "R_C", "L_B", "C_B", "R_B"};
    for (int i = 0; i < 9; ++i) {
        // Both tables list the anchors in numeric order, so the array index is the expected value.
        EXPECT_EQ(qv::anchorFromName(longNames[i]), i);
        EXPECT_EQ(qv::anchorFromShortName(shortNames[i]), i);
    }
    // The fallbacks differ: an unknown long name means 4, the centre, while an unknown short name
    // means 0, top left. Matching is exact, so lower case or a trailing space counts as unknown.
    EXPECT_EQ(qv::anchorFromName("nowhere"), 4);
    EXPECT_EQ(qv::anchorFromName("top_left"), 4);
    EXPECT_EQ(qv::anchorFromShortName("nowhere"), 0);
    EXPECT_EQ(qv::anchorFromShortName("R_B "), 0);
    EXPECT_EQ(qv::transformFromName("R_90"), 1);
    EXPECT_EQ(qv::transformFromName("MR_270"), 7);
    EXPECT_EQ(qv::transformFromName("r_90"), 0);
}

TEST(GraphicsShapes, RectangleIntersection) {
    // Plain subtraction would give 10 - 20 = -10; rectangles that do not meet must yield a size of
    // 0 instead.
    qv::Rectangle2D none(qv::Rectangle2D(0, 0, 10, 10), qv::Rectangle2D(20, 20, 5, 5));
    EXPECT_FLOAT_EQ(none.width, 0);
    EXPECT_FLOAT_EQ(none.height, 0);
    // The left edge is max(0, 5) = 5 and the right min(10, 15) = 10, so the width is 5. Down, 2 to
    // min(10, 5) = 5 gives 3.
    qv::Rectangle2D some(qv::Rectangle2D(0, 0, 10, 10), qv::Rectangle2D(5, 2, 10, 3));
    EXPECT_FLOAT_EQ(some.x, 5);
    EXPECT_FLOAT_EQ(some.y, 2);
    EXPECT_FLOAT_EQ(some.width, 5);
    EXPECT_FLOAT_EQ(some.height, 3);
    qv::Rectangle2D d;
    EXPECT_FLOAT_EQ(d.width, 1);
}

}  // namespace
