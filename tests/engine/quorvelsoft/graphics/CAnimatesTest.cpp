/*
 * Checks collision shapes and frames of drawn parts, first by plain numbers and then by counting
 * pixels in a 128 x 64 target. The shape and frame-list tests run without the GL fixture. The
 * drawing tests share a fixture that sets the projection, clears to opaque black and builds the
 * tile buffer before a test uses it. A test defines parts from tiles, lists part indices as
 * frames, then asks for sizes and bounds or renders a frame.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/quorvelsoft/graphics/CAnimates.h"
#include "engine/quorvelsoft/graphics/CCD.h"
#include "engine/quorvelsoft/graphics/CCollides.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/TilesGroup.h"
#include "engine/shaders/SGGLStateCache.h"
#include "tests/engine/quorvelsoft/graphics/GraphicsTestSupport.h"
#include "tests/engine/quorvelsoft/texture/QVTexTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

using qvtex::Colour;
using sg2dtest::RGBA;

namespace {

TEST(CCD, RectangleOrdersItsCornersLineKeepsThem) {
    // The mask comes first, then two corners in either order: x 10 and 0 become 0 and 10, y 20 and
    // 5 become 5 and 20. Width and height are plain differences, 10 and 15, with no extra pixel
    // added.
    qv::CCD r(3, 10, 20, 0, 5);
    EXPECT_EQ(r.type, qv::CCD::kRect);
    EXPECT_EQ(r.mask, 3);
    EXPECT_FLOAT_EQ(r.x1, 0);
    EXPECT_FLOAT_EQ(r.y1, 5);
    EXPECT_FLOAT_EQ(r.x2, 10);
    EXPECT_FLOAT_EQ(r.y2, 20);
    EXPECT_FLOAT_EQ(r.getWidth(), 10);
    EXPECT_FLOAT_EQ(r.getHeight(), 15);
    qv::CCD l = qv::CCD::createLine(1, 10, 20, 0, 5);
    EXPECT_EQ(l.type, qv::CCD::kLine);
    EXPECT_FLOAT_EQ(l.x1, 10);
    EXPECT_FLOAT_EQ(l.y2, 5);
    qv::CCD d;
    EXPECT_EQ(d.type, 1);
    // Type, mask and four coordinates at four bytes each make 24.
    EXPECT_EQ(sizeof(qv::CCD), 24u);
}

TEST(CCollides, RectsAreInclusiveAndExtendTheBounds) {
    qv::CCollides c(2);
    // A 5-wide rectangle at 10 ends at 10 + 5 - 1 = 14, because the far edge is stored as the last
    // coordinate that belongs to it.
    c.setRect(0, 1, 10, 10, 5, 5);
    EXPECT_FLOAT_EQ(c.getCD(0).x1, 10);
    EXPECT_FLOAT_EQ(c.getCD(0).x2, 14);
    EXPECT_FLOAT_EQ(c.getCD(0).y2, 14);
    qv::CCD b(7, 0, 0, 0, 0);
    c.getBounds(b);
    EXPECT_FLOAT_EQ(b.x1, 0);
    EXPECT_FLOAT_EQ(b.y1, 0);
    EXPECT_FLOAT_EQ(b.x2, 14);
    EXPECT_FLOAT_EQ(b.y2, 14);
    EXPECT_EQ(b.mask, 7) << "type and mask are left";
    EXPECT_EQ(c.width, 14);
    c.setCD(2, qv::CCD(0, -50, -50, 100, 100));  // out of range: ignored
    c.setCD(-1, qv::CCD(0, -50, -50, 100, 100));
    c.getBounds(b);
    EXPECT_FLOAT_EQ(b.x1, 0);
    EXPECT_FLOAT_EQ(b.x2, 14);
    // A line keeps its ends as given, but the bounds still grow to hold it: -3 from its first x
    // and 30 from its second y.
    c.setCD(1, qv::CCD::createLine(0, -3, 2, 1, 30));
    c.getBounds(b);
    EXPECT_FLOAT_EQ(b.x1, -3);
    EXPECT_FLOAT_EQ(b.y2, 30);
}

TEST(CGroup, FramesAreCopied) {
    qv::CCollides c(1);
    std::vector<std::vector<int>> frames = {{0}, {}, {0, 0, 0}};
    c.setFrames(frames);
    // Growing the caller's vector after setFrames must not show in the group, so frame 0 still has
    // one entry below.
    frames[0].push_back(5);
    EXPECT_EQ(c.getFrameCount(), 3);
    EXPECT_EQ(c.getFrameSize(0), 1);
    EXPECT_EQ(c.getFrameSize(2), 3);
    // Index 3 is one past the last of three frames and reads as size 0.
    EXPECT_EQ(c.getFrameSize(3), 0);
    // A second call replaces the earlier frames instead of adding to them.
    c.setFrames({{0}});
    EXPECT_EQ(c.getFrameCount(), 1);
}

class CAnimatesTest : public sg2dtest::GLTest {
protected:
    int targetWidth() const override { return 128; }
    int targetHeight() const override { return 64; }
    void SetUp() override {
        GLTest::SetUp();
        qvtex::setPixelProjection(targetWidth(), targetHeight());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // The colours repeat top and bottom, so the texture is a red left half and a green right
        // half, each 20 x 20.
        tiles.setTexture(qvtex::quadTexture(40, 20, Colour{255, 0, 0, 255}, Colour{0, 255, 0, 255},
                                            Colour{255, 0, 0, 255}, Colour{0, 255, 0, 255}));
        tiles.setTile(0, 0, 0, 20, 10);   // red
        tiles.setTile(1, 20, 0, 20, 10);  // green
        tiles.buildBuffer();
    }
    int count(int x, int y, int w, int h, RGBA c) { return sg2dtest::countPixels(x, y, w, h, c, 3); }
    // Constructed with the fixture, before SetUp runs; the texture and the buffer therefore wait
    // for SetUp, after the base class has done its own.
    qv::TilesGroup tiles{"parts", 2};
};

TEST_F(CAnimatesTest, PartsTakeTheirTilesSizeSwappedForQuarterTurns) {
    qv::CAnimates a(3, &tiles);
    // After the index come x, y, tile, transform code, alpha, angle and the two scales. Code 1 is
    // a quarter turn, so the 20 x 10 tile reports 10 x 20.
    a.setPart(0, 5, 6, 0, 1, 1, 0, 1, 1);
    a.setPart(1, 0, 0, 1, 2, 1, 0, 1, 1);
    a.setPart(2, 0, 0, 1, 9, 1, 0, 1, 1);
    a.setFrames({{0, 1, 2}});
    EXPECT_FLOAT_EQ(a.getPartWidth(0, 0), 10);
    EXPECT_FLOAT_EQ(a.getPartHeight(0, 0), 20);
    EXPECT_FLOAT_EQ(a.getPartX(0, 0), 5);
    EXPECT_FLOAT_EQ(a.getPartY(0, 0), 6);
    EXPECT_FLOAT_EQ(a.getPartWidth(0, 1), 20);
    EXPECT_FLOAT_EQ(a.getPartWidth(0, 2), 20) << "codes above 7 do not swap";
    qv::CCD b;
    a.getBounds(b);
    // The widest part is the unturned one, 0 + 20 = 20; the lowest is part 0, 6 + 20 = 26. Unlike
    // CCollides, no 1 is subtracted.
    EXPECT_FLOAT_EQ(b.x2, 20);
    EXPECT_FLOAT_EQ(b.y2, 26);
    a.setPart(3, 100, 100, 0, 0, 1, 0, 1, 1);  // index equal to the count: nothing
    a.getBounds(b);
    EXPECT_FLOAT_EQ(b.x2, 20);
}

TEST_F(CAnimatesTest, RenderDrawsFirstPartOnTopWithFrameRelativeAlpha) {
    qv::Graphics2D g;
    g.setBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    qv::CAnimates a(4, &tiles);
    a.setPart(0, 0, 0, 0, 0, 1, 0, 1, 1);    // red at (0, 0)
    a.setPart(1, 10, 0, 1, 0, 1, 0, 1, 1);   // green overlapping its right half
    a.setPart(2, 0, 30, 0, 0, 0.5f, 0, 1, 1);
    a.setPart(3, 40, 30, 0, 0, 0.5f, 0, 1, 1);
    a.setFrames({{0, 1}, {2, 3}});
    // Red spans x 0 to 20 and green 10 to 30. With the first part on top, green shows just in its
    // last 10 columns, 10 x 10 = 100 pixels.
    a.render(g, 0);
    EXPECT_EQ(count(0, 0, 20, 10, RGBA{255, 0, 0, 255}), 200) << "the first part ends on top";
    EXPECT_EQ(count(20, 0, 10, 10, RGBA{0, 255, 0, 255}), 100);
    a.render(g, 1);
    // Half-transparent red over opaque black gives 255 x 0.5 = 128, and alpha (0.5 x 0.5 + 1 x
    // 0.5) x 255 = 191.
    EXPECT_EQ(count(0, 30, 20, 10, RGBA{128, 0, 0, 191}), 200);
    EXPECT_EQ(count(40, 30, 20, 10, RGBA{128, 0, 0, 191}), 200) << "not a quarter for the second";
    // Rendering must put the context's alpha back, or later drawing would be dimmed by the last
    // part.
    EXPECT_FLOAT_EQ(g.getAlpha(), 1.0f);
}

TEST_F(CAnimatesTest, ComplexPartsRotateAndScaleAboutTheirCentre) {
    qv::Graphics2D g;
    sg2d::sgGLBlendFunc(GL_ONE, GL_ZERO);
    qv::CAnimates a(1, &tiles);
    // Doubling about the centre moves the box's corner from (40, 20) to (30, 15). The half turn
    // leaves the box where it is.
    a.setPart(0, 40, 20, 0, 0, 1, 180, 2, 2);
    a.setComplex(true);
    a.setFrames({{0}});
    a.render(g, 0);
    // Centre (50, 25); doubled to 40 x 20.
    EXPECT_EQ(count(30, 15, 40, 20, RGBA{255, 0, 0, 255}), 800);
    EXPECT_EQ(count(0, 0, 30, 64, RGBA{0, 0, 0, 255}), 30 * 64);
}

}  // namespace
