/*
 * Draws tiles from three kinds of container, one texture for the whole group, a grid of square
 * textures and a texture per tile, then checks image wrappers that own or borrow a texture. Tiles
 * and textures are set first, buildBuffer follows, and drawing runs between beginDraw and endDraw.
 * Results are checked by counting pixels in a 128 x 64 target. Bad tiles may be reported through a
 * shared message queue, which the fixture empties before and after each test.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/SGMessageBoxQueue.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/IImage.h"
#include "engine/quorvelsoft/graphics/BufferedGraphis2D.h"
#include "engine/quorvelsoft/graphics/TilesClips.h"
#include "engine/quorvelsoft/graphics/TilesGroup.h"
#include "engine/quorvelsoft/graphics/TilesSplitGroup.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/shaders/SGGLStateCache.h"
#include "support/qv/QVTestRoots.h"
#include "tests/engine/quorvelsoft/graphics/GraphicsTestSupport.h"
#include "tests/engine/quorvelsoft/texture/QVTexTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

using qvtex::Colour;
using sg2dtest::RGBA;

namespace {

using namespace qvtex::palette;

class TilesTest : public sg2dtest::GLTest {
protected:
    int targetWidth() const override { return 128; }
    int targetHeight() const override { return 64; }
    void SetUp() override {
        GLTest::SetUp();
        qvtex::setPixelProjection(targetWidth(), targetHeight());
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        sg2d::sgGLBlendFunc(GL_ONE, GL_ZERO);
        // The queue is shared by the process, so messages left by earlier code would upset the
        // tests that check its contents.
        sg2d::SGMessageBoxQueue::sharedQueue()->takeAll();
    }
    void TearDown() override {
        sg2d::SGMessageBoxQueue::sharedQueue()->takeAll();
        GLTest::TearDown();
    }
    int count(int x, int y, int w, int h, RGBA c) { return sg2dtest::countPixels(x, y, w, h, c, 3); }
    qv::Graphics2D g;
};

TEST_F(TilesTest, GroupDrawsTilesFromItsBuffer) {
    qv::TilesGroup tiles("group", 4);
    tiles.setTexture(qvtex::quadTexture(16, 16, kRed, kGreen, kBlue, kWhite));
    tiles.setTile(0, 0, 0, 8, 8);
    tiles.setTile(1, 8, 0, 8, 8);
    // Spans the red and green quadrants, so a flip or half turn shows as swapped halves.
    tiles.setTile(2, 0, 0, 16, 8);
    // A zero width makes the tile invalid, yet it may still be passed to drawTile below.
    tiles.setTile(3, 0, 0, 0, 8);
    tiles.buildBuffer();
    EXPECT_NE(tiles.getBufferName(), 0u);
    EXPECT_FALSE(tiles.isValid(3));
    EXPECT_TRUE(tiles.isValid(2));
    EXPECT_FLOAT_EQ(tiles.getTileRect(1).x, 8);
    tiles.beginDraw(g);
    const uint32_t before = sg2d::g_drawCallCounter;
    tiles.drawTile(g, 1, 10, 10, qv::TRANS_NONE);
    tiles.drawTile(g, 0, 30, 10, qv::TRANS_NONE);
    EXPECT_EQ(sg2d::g_drawCallCounter - before, 2u);
    EXPECT_EQ(count(10, 10, 8, 8, kG), 64);
    EXPECT_EQ(count(30, 10, 8, 8, kR), 64);
    // R_180 of a 16 x 8 tile covers the same box, halves swapped.
    tiles.drawTile(g, 2, 50, 10, qv::TRANS_R_180);
    EXPECT_EQ(count(50, 10, 8, 8, kG), 64);
    EXPECT_EQ(count(58, 10, 8, 8, kR), 64);
    // The strips of 20 x 2 just above and below the box stay clear, 80 pixels in all, so the
    // turned tile has not shifted.
    EXPECT_EQ(count(48, 8, 20, 2, kClear) + count(48, 18, 20, 2, kClear), 80);
    // A zero-width tile draws nothing visible.
    tiles.drawTile(g, 3, 80, 10, qv::TRANS_NONE);
    EXPECT_EQ(count(78, 8, 12, 12, kClear), 144);
    tiles.drawTileScaled(g, 1, 0, 30, 16, 16, qv::TRANS_NONE);
    EXPECT_EQ(count(0, 30, 16, 16, kG), 256);
    // The 16 x 8 tile is stretched to 32 x 16 and mirrored, which puts green in the left 16
    // columns.
    tiles.drawTileScaled(g, 2, 40, 30, 32, 16, qv::TRANS_MIRROR);
    EXPECT_EQ(count(40, 30, 16, 16, kG), 256);
    EXPECT_EQ(count(56, 30, 16, 16, kR), 256);
    tiles.endDraw(g);
    EXPECT_EQ(tiles.getMemorySize(), 16u * 16u * 4u);
    tiles.unload();
    EXPECT_EQ(tiles.getMemorySize(), 0u);
}

TEST_F(TilesTest, SplitGroupDrawsFromTheTilesSquare) {
    // Five tiles over a grid of 2 x 2 squares, each 8 pixels wide and high. Tile positions are
    // given in the coordinates of the whole grid.
    qv::TilesSplitGroup tiles("split", 5, 2, 2, 8);
    EXPECT_TRUE(tiles.setSquare(0, 0, qvtex::solidTexture(8, 8, kRed)));
    EXPECT_TRUE(tiles.setSquare(1, 0, qvtex::solidTexture(8, 8, kGreen)));
    EXPECT_TRUE(tiles.setSquare(1, 1, qvtex::solidTexture(8, 8, kBlue)));
    EXPECT_FALSE(tiles.setSquare(2, 0, qvtex::solidTexture(8, 8, kWhite))) << "outside the grid";
    tiles.setTile(0, 9, 0, 4, 4);    // square [1][0]
    // 12 = 8 + 4 and 9 = 8 + 1, so the tile is in column 1, row 1, at (4, 1) within that square.
    tiles.setTile(1, 12, 9, 4, 4);   // square [1][1]
    tiles.setTile(2, 16, 0, 4, 4);   // column 2 does not exist
    // It would run from 6 to 10 and cross the edge at 8. A tile is drawn from one square's
    // texture, so it cannot be located.
    tiles.setTile(3, 6, 0, 4, 4);    // crosses its square's edge
    tiles.setTile(4, 0, 8, 4, 4);    // square [0][1] is missing
    tiles.buildBuffer();
    int c = -1, r = -1;
    float lx = 0, ly = 0;
    ASSERT_TRUE(tiles.locateTile(1, &c, &r, &lx, &ly));
    EXPECT_EQ(c, 1);
    EXPECT_EQ(r, 1);
    EXPECT_FLOAT_EQ(lx, 4);
    EXPECT_FLOAT_EQ(ly, 1);
    // The output pointers may be null when just the answer is wanted.
    EXPECT_FALSE(tiles.locateTile(2, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(tiles.locateTile(3, nullptr, nullptr, nullptr, nullptr));
    tiles.beginDraw(g);
    tiles.drawTile(g, 0, 0, 0, qv::TRANS_NONE);
    tiles.drawTile(g, 1, 10, 0, qv::TRANS_NONE);
    // These land at x 40, 50 and 60, inside the area checked below to be clear from 38 on.
    for (unsigned int i = 2; i < 5; ++i) tiles.drawTile(g, i, 20 + 10 * i, 0, qv::TRANS_NONE);
    tiles.drawTileScaled(g, 0, 0, 20, 20, 20, 0);  // the split kind draws no scaled tiles
    tiles.endDraw(g);
    EXPECT_EQ(count(0, 0, 4, 4, kG), 16);
    EXPECT_EQ(count(10, 0, 4, 4, kB), 16);
    EXPECT_EQ(count(38, 0, 90, 64, kClear), 90 * 64);
    EXPECT_EQ(count(0, 20, 30, 30, kClear), 900);
    // Three squares were accepted; the missing one and the rejected one add nothing.
    EXPECT_EQ(tiles.getMemorySize(), 3u * 8u * 8u * 4u);
    // Tiles that cannot be located, or whose square is missing, are skipped without a message.
    EXPECT_TRUE(sg2d::SGMessageBoxQueue::sharedQueue()->takeAll().empty());
}

TEST_F(TilesTest, SplitGroupLocatesLargeSquaresAndReportsNegativeSources) {
    qv::TilesSplitGroup big("big", 2, 2, 1, 256);
    big.setTile(0, 300, 40, 20, 20);
    big.setTile(1, -3, 5, 4, 4);
    int c = -1, r = -1;
    float lx = 0, ly = 0;
    // No texture has been set: locating needs the grid alone. 300 - 256 = 44 gives column 1 and
    // local x 44.
    ASSERT_TRUE(big.locateTile(0, &c, &r, &lx, &ly));
    EXPECT_EQ(c, 1);
    EXPECT_EQ(r, 0);
    EXPECT_FLOAT_EQ(lx, 44);
    EXPECT_FLOAT_EQ(ly, 40);
    big.buildBuffer();
    auto boxes = sg2d::SGMessageBoxQueue::sharedQueue()->takeAll();
    // The negative tile yields exactly one message, titled with the group's name and giving the
    // tile index and the offending value; the good tile adds none.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "big");
    EXPECT_NE(boxes[0].message.find("index: 1 , clipX: -3.000000"), std::string::npos) << boxes[0].message;
    // Bad grid sizes give an empty grid, not a crash.
    qv::TilesSplitGroup none("none", 1, 0, -1, 0);
    none.setTile(0, 0, 0, 1, 1);
    none.buildBuffer();
    // Building and drawing on the empty grid must simply return.
    none.drawTile(g, 0, 0, 0, 0);
    EXPECT_EQ(none.getMemorySize(), 0u);
}

TEST_F(TilesTest, ClipsDrawEachTileFromItsOwnTexture) {
    qv::TilesClips tiles("clips", 3);
    EXPECT_EQ(tiles.getMemorySize(), 0u) << "nothing loaded";
    tiles.setTile(0, 0, 0, 6, 6);
    // This tile never gets a texture, so both of its draws below must leave the target clear.
    tiles.setTile(1, 0, 0, 6, 6);
    tiles.setTile(2, 0, 0, 8, 4);
    EXPECT_TRUE(tiles.setTexture(0, qvtex::solidTexture(6, 6, kRed)));
    EXPECT_TRUE(tiles.setTexture(2, qvtex::quadTexture(8, 4, kGreen, kBlue, kGreen, kBlue)));
    // Index 3 equals the tile count and is refused.
    EXPECT_FALSE(tiles.setTexture(3, qvtex::solidTexture(1, 1, kRed)));
    EXPECT_EQ(tiles.getTexture(1), nullptr);
    tiles.buildBuffer();
    tiles.beginDraw(g);
    tiles.drawTile(g, 0, 0, 0, 0);
    tiles.drawTile(g, 1, 10, 0, 0);
    tiles.drawTile(g, 2, 20, 0, qv::TRANS_R_90);
    // The 6 x 6 tile doubles to 12 x 12, hence 144 pixels.
    tiles.drawTileScaled(g, 0, 40, 0, 12, 12, 0);
    tiles.drawTileScaled(g, 1, 60, 0, 12, 12, 0);
    tiles.endDraw(g);
    EXPECT_EQ(count(0, 0, 6, 6, kR), 36);
    EXPECT_EQ(count(8, 0, 10, 10, kClear), 100);
    // R_90 of 8 x 4: a 4 x 8 box, the picture's left (green) on top rows.
    EXPECT_EQ(count(20, 0, 4, 4, kG), 16);
    EXPECT_EQ(count(20, 4, 4, 4, kB), 16);
    EXPECT_EQ(count(40, 0, 12, 12, kR), 144);
    EXPECT_EQ(count(58, 0, 16, 16, kClear), 256);
    EXPECT_GT(tiles.getMemorySize(), 0u);
}

TEST_F(TilesTest, ImagesOwnOrBorrowTheirTexture) {
    qvtest::QVTestRoots roots;
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("i.png"), qvtex::solidPNG(4, 4, 0, 0, 255, 255)));
    // The live count is global, so the test compares against its starting value instead of zero.
    const int live = qv::IImage::getLiveCount();
    qv::IImage* img = qv::IImage::createFromFile("res://i.png");
    ASSERT_NE(img, nullptr);
    EXPECT_TRUE(img->isOwned());
    EXPECT_EQ(qv::IImage::getLiveCount(), live + 1);
    std::unique_ptr<qv::BufferedGraphis2D> bg(img->createGraphics());
    EXPECT_EQ(bg->getTargetImage(), img);
    bg->setImage(img->getTexture());
    bg->drawImage(0, 0, 8, 8);
    EXPECT_EQ(count(0, 0, 8, 8, kB), 64);
    // Unloading gives up the GL texture but keeps the texture object, so the pointer stays usable
    // and restore can give it a GL name again.
    img->unload();
    EXPECT_EQ(img->getTexture()->getName(), 0u);
    img->restore();
    EXPECT_NE(img->getTexture()->getName(), 0u);
    delete img;
    EXPECT_EQ(qv::IImage::getLiveCount(), live);
    // A missing file gives null, as does wrapping a null texture.
    EXPECT_EQ(qv::IImage::createFromFile("res://none.png"), nullptr);
    EXPECT_EQ(qv::IImage::createWithTexture(nullptr), nullptr);
    std::unique_ptr<qv::QVTexture2D> t(qvtex::solidTexture(2, 2, kWhite));
    qv::IImage* borrowed = qv::IImage::createWithTexture(t.get());
    EXPECT_FALSE(borrowed->isOwned());
    // Deleting a borrowing image must leave the texture alone; t still owns it and frees it at the
    // end of the test.
    delete borrowed;
    EXPECT_NE(t->getName(), 0u);
}

}  // namespace
