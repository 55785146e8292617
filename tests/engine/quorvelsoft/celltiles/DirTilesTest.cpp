/*
 * Loads tile groups from picture files and checks their textures, sizes and drawn pixels. Three
 * kinds are covered: DirTilesGroup reads one picture, DirTilesSplitGroup a grid of pieces, and
 * DirTilesClips one picture per clip. A test builds an ImagesSet, makes a group on it, calls load
 * and usually draws clips through showsClip, which compares a corner of the drawn clip with the
 * expected colour. The tests also follow groups through unload and reload, and through missing
 * files, short lists and null sets.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/SGMessageBoxQueue.h"
#include "engine/quorvelsoft/celltiles/DirTilesClips.h"
#include "engine/quorvelsoft/celltiles/DirTilesGroup.h"
#include "engine/quorvelsoft/celltiles/DirTilesSplitGroup.h"
#include "engine/quorvelsoft/celltiles/DirTilesSupport.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/textures/SGTexture2D.h"
#include "support/qv/QVTestRoots.h"
#include "tests/engine/quorvelsoft/celltiles/CellTilesTestSupport.h"
#include "tests/engine/quorvelsoft/texture/QVTexTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

using celltilestest::kDir;
using celltilestest::makeSet;
using sg2dtest::RGBA;

namespace {

const RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kMagenta{255, 0, 255, 255}, kYellow{255, 255, 0, 255}, kClear{0, 0, 0, 0};

class DirTilesTest : public sg2dtest::GLTest {
protected:
    int targetWidth() const override { return 64; }
    int targetHeight() const override { return 32; }
    void SetUp() override {
        GLTest::SetUp();
        ASSERT_TRUE(celltilestest::copyFixtures(roots));
        qvtex::setPixelProjection(targetWidth(), targetHeight());
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        // Drawing replaces what is in the target, so a pixel read back has the picture's own
        // colour and alpha.
        sg2d::sgGLBlendFunc(GL_ONE, GL_ZERO);
        // The queue is shared, so messages left by earlier code are dropped before a test looks at
        // it.
        sg2d::SGMessageBoxQueue::sharedQueue()->takeAll();
    }
    void TearDown() override {
        sg2d::SGMessageBoxQueue::sharedQueue()->takeAll();
        GLTest::TearDown();
    }
    // Pixels of the w x h box at (x, y) in `c`.
    int count(int x, int y, int w, int h, RGBA c) { return sg2dtest::countPixels(x, y, w, h, c, 3); }
    void clear() { glClear(GL_COLOR_BUFFER_BIT); }
    // Draws clip `index` at (x, y) and reports whether its 4 x 4 corner shows `c`.
    bool showsClip(qv::ITiles& tiles, unsigned int index, RGBA c, int x = 2, int y = 2) {
        tiles.beginDraw(g);
        tiles.drawTile(g, index, static_cast<float>(x), static_cast<float>(y), qv::TRANS_NONE);
        tiles.endDraw(g);
        // All 16 pixels have to match. Earlier draws stay in the target, so callers pick a fresh x
        // or call clear() before they look at the same place again.
        return count(x, y, 4, 4, c) == 16;
    }
    qvtest::QVTestRoots roots;
    qv::Graphics2D g;
};

struct FormatCase {
    const char* imageInfo;
    int defaultFormat;
    int expected;
};

TEST_F(DirTilesTest, PixelFormatFollowsTheImageInfo) {
    const auto saved = sg2d::SGTexture2D::defaultAlphaPixelFormat();
    // A name that begins with png24 or png8 fixes the format; the others, "PNG24" in capitals
    // included, take the engine's default. The png rows use a default that differs from the fixed
    // result, so a fallback to it would show.
    const FormatCase cases[] = {
        {"png24", 6, 0}, {"png24a", 6, 0}, {"png8", 0, 6}, {"png8xyz", 0, 6},
        {"jpg", 0, 0},   {"jpg", 6, 6},    {"", 6, 6},     {"PNG24", 6, 6},
    };
    for (const FormatCase& c : cases) {
        sg2d::SGTexture2D::setDefaultAlphaPixelFormat(static_cast<sg2d::SGTexture2DPixelFormat>(c.defaultFormat));
        EXPECT_EQ(qv::celltiles::pixelFormatFor(c.imageInfo), c.expected) << c.imageInfo;
        // The format is chosen at each load, from the engine's default of the moment.
        qv::ImagesSet set = makeSet("grp", {{0, 0, 8, 8}}, c.imageInfo);
        qv::DirTilesGroup tiles(&set, kDir, "grp");
        tiles.load();
        ASSERT_NE(tiles.getTexture(), nullptr);
        EXPECT_EQ(tiles.getTexture()->getPixelFormat(), c.expected) << c.imageInfo;
    }
    // The default is a static setting that later tests would inherit.
    sg2d::SGTexture2D::setDefaultAlphaPixelFormat(saved);
}

TEST_F(DirTilesTest, GroupLoadsOnePictureUnloadsAndReloads) {
    qv::ImagesSet set = makeSet("grp", {{0, 0, 8, 8}, {8, 0, 8, 8}, {0, 8, 8, 8}, {8, 8, 8, 8}});
    qv::DirTilesGroup tiles(&set, kDir, "res://celltiles/grp");
    EXPECT_EQ(tiles.getFilePath(), "res://celltiles/grp.png");
    EXPECT_TRUE(tiles.isFileBacked());
    EXPECT_EQ(tiles.getCount(), 4u);
    EXPECT_FLOAT_EQ(tiles.getTileRect(3).x, 8) << "clips are set at construction";
    // Before the first load there is nothing to unload.
    tiles.unload();
    EXPECT_FALSE(tiles.isLoaded());
    EXPECT_EQ(tiles.getTexture(), nullptr);

    tiles.load();
    ASSERT_TRUE(tiles.isLoaded());
    ASSERT_NE(tiles.getTexture(), nullptr);
    EXPECT_EQ(tiles.getPictureWidth(), 16u);
    EXPECT_EQ(tiles.getPictureHeight(), 16u);
    EXPECT_NE(tiles.getBufferName(), 0u);
    EXPECT_EQ(tiles.getMemorySize(), 16u * 16u * 4u);
    EXPECT_TRUE(showsClip(tiles, 1, kGreen));
    EXPECT_TRUE(showsClip(tiles, 2, kBlue, 10));
    EXPECT_TRUE(showsClip(tiles, 3, kWhite, 20));

    tiles.unload();
    EXPECT_EQ(tiles.getMemorySize(), 0u);
    // Unload drops the picture but not the texture object, which stays attached with GL name 0.
    // The group still counts as loaded, which is why the load() below has no effect and reload()
    // is needed.
    EXPECT_EQ(tiles.getTexture()->getName(), 0u);
    tiles.load();  // does nothing once loaded
    EXPECT_EQ(tiles.getTexture()->getName(), 0u);
    tiles.reload();
    EXPECT_NE(tiles.getTexture()->getName(), 0u);
    // Green from clip 1 is still at (2, 2), where clip 0 is drawn next.
    clear();
    EXPECT_TRUE(showsClip(tiles, 0, kRed));
}

TEST_F(DirTilesTest, ReloadBeforeAnyLoadLoads) {
    qv::ImagesSet set = makeSet("grp", {{8, 0, 8, 8}});
    qv::DirTilesGroup group(&set, kDir, "grp");
    // On a group that was never loaded, restore() here and reload() further down do the first load
    // themselves.
    group.restore();
    EXPECT_TRUE(group.isLoaded());
    EXPECT_TRUE(showsClip(group, 0, kGreen));

    qv::ImagesSet clipSet = makeSet("clp", {{0, 0, 8, 8}});
    qv::DirTilesClips clips(&clipSet, kDir, "clp.png");
    clips.reload();
    ASSERT_NE(clips.getTexture(0), nullptr);
    EXPECT_NE(clips.getTexture(0)->getName(), 0u);
}

TEST_F(DirTilesTest, MissingPictureLeavesTheGroupWithoutPicture) {
    qv::ImagesSet set = makeSet("nothere", {{0, 0, 8, 8}});
    qv::DirTilesGroup tiles(&set, kDir, "nothere");
    tiles.load();
    // Loaded means that a load was carried out, not that a picture was found.
    EXPECT_TRUE(tiles.isLoaded());
    ASSERT_NE(tiles.getTexture(), nullptr) << "the texture stays attached";
    EXPECT_EQ(tiles.getTexture()->getName(), 0u);
    EXPECT_EQ(tiles.getBufferName(), 0u) << "no vertex buffer without a picture";
    EXPECT_FALSE(showsClip(tiles, 0, kRed));
    tiles.unload();
    tiles.restore();
    EXPECT_EQ(tiles.getMemorySize(), 0u);
}

struct GridCase {
    int allWidth, allHeight, totalSplit;
    unsigned int width, height;
    int columns, rows;
};

TEST_F(DirTilesTest, SplitGroupSizesItsGridFromTheWholePicture) {
    // Each side is rounded up to a power of two, then divided by the piece edge, giving at least
    // one piece and at most 255. For 1000 x 600 at 512 both sides become 1024, hence 2 x 2; a
    // height of 100 becomes 128, which holds no whole 512 and still counts as one row. A side of 0
    // stays 0.
    const GridCase cases[] = {
        {1000, 600, 512, 1024, 1024, 2, 2},   // the pieces _0_0, _0_1, _1_0, _1_1
        {1000, 600, 0, 1024, 1024, 1, 1},     // no piece edge: one piece
        {300, 100, 512, 512, 128, 1, 1},      // a piece larger than the picture
        {1024, 512, 256, 1024, 512, 4, 2},    // powers of two stay
        {0, 0, 64, 0, 0, 1, 1},
        {1 << 20, 1, 1, 1u << 20, 1, 255, 1}, // beyond what a byte counts: capped
        {100, 100, -5, 128, 128, 1, 1},
    };
    for (const GridCase& c : cases) {
        qv::ImagesSet set = makeSet("big", {});
        set.allWidth = c.allWidth;
        set.allHeight = c.allHeight;
        set.totalSplit = c.totalSplit;
        qv::DirTilesSplitGroup tiles(&set, kDir, "big");
        SCOPED_TRACE(testing::Message() << c.allWidth << "x" << c.allHeight << "/" << c.totalSplit);
        EXPECT_EQ(tiles.getPictureWidth(), c.width);
        EXPECT_EQ(tiles.getPictureHeight(), c.height);
        EXPECT_EQ(tiles.getColumns(), c.columns);
        EXPECT_EQ(tiles.getRows(), c.rows);
    }
}

TEST_F(DirTilesTest, SplitGroupReadsEveryPieceColumnFirst) {
    // Each clip starts in a different piece. Clip 3 begins one pixel into column 1, row 1; as it
    // is only 3 x 3 it is drawn by hand below, since showsClip looks at 4 x 4 pixels.
    qv::ImagesSet set = makeSet("big", {{0, 0, 4, 4}, {512, 0, 4, 4}, {0, 512, 4, 4}, {513, 512, 3, 3}});
    set.allWidth = 1000;
    set.allHeight = 600;
    set.totalSplit = 512;
    qv::DirTilesSplitGroup tiles(&set, kDir, "res://celltiles/big");
    EXPECT_EQ(tiles.getSquare(0, 0), nullptr) << "no textures before the load";
    tiles.load();
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r) EXPECT_NE(tiles.getSquare(c, r), nullptr) << c << "," << r;
    EXPECT_TRUE(showsClip(tiles, 0, kRed));
    EXPECT_TRUE(showsClip(tiles, 1, kGreen, 10)) << "big_1_0: column 1, row 0";
    EXPECT_TRUE(showsClip(tiles, 2, kBlue, 20)) << "big_0_1: column 0, row 1";
    tiles.beginDraw(g);
    tiles.drawTile(g, 3, 30, 2, qv::TRANS_NONE);
    tiles.endDraw(g);
    EXPECT_EQ(count(30, 2, 3, 3, kMagenta), 9);
    // Four pieces of 4 x 4 pixels at 4 bytes make 256: the size follows the files, which are far
    // smaller here than the piece edge of 512.
    EXPECT_EQ(tiles.getMemorySize(), 4u * 4u * 4u * 4u);

    tiles.unload();
    EXPECT_EQ(tiles.getMemorySize(), 0u);
    tiles.reload();
    EXPECT_EQ(tiles.getMemorySize(), 4u * 4u * 4u * 4u);
    clear();
    EXPECT_TRUE(showsClip(tiles, 1, kGreen));
}

TEST_F(DirTilesTest, SplitGroupLeavesHolesForMissingPieces) {
    qv::ImagesSet set = makeSet("big", {{0, 0, 4, 4}, {0, 1024, 4, 4}});
    set.allWidth = 600;
    // The height is rounded up to 2048 before it is divided by 512, hence four rows where 1500
    // alone would need three.
    set.allHeight = 1500;  // 2 x 4 pieces, rows 2 and 3 have no file
    set.totalSplit = 512;
    qv::DirTilesSplitGroup tiles(&set, kDir, "big");
    tiles.load();
    EXPECT_NE(tiles.getSquare(0, 1), nullptr);
    EXPECT_EQ(tiles.getSquare(0, 2), nullptr);
    EXPECT_EQ(tiles.getSquare(1, 3), nullptr);
    EXPECT_TRUE(showsClip(tiles, 0, kRed));
    // Clip 1 starts at y 1024, and 1024 / 512 = 2 puts it in a row without textures, so its place
    // in the target stays untouched.
    EXPECT_FALSE(showsClip(tiles, 1, kRed, 10));
    EXPECT_EQ(count(10, 2, 4, 4, kClear), 16);
    // Missing pieces are passed over without queuing a message.
    EXPECT_TRUE(sg2d::SGMessageBoxQueue::sharedQueue()->takeAll().empty());
}

TEST_F(DirTilesTest, SplitGroupWithoutPieceEdgeDrawsFromItsOnePiece) {
    qv::ImagesSet set = makeSet("one", {{2, 2, 4, 4}});
    set.allWidth = 8;
    set.allHeight = 8;
    set.totalSplit = 0;
    qv::DirTilesSplitGroup tiles(&set, kDir, "one");
    // Without an edge the whole picture is the single piece, and the clip at (2, 2) is read from
    // it directly.
    EXPECT_EQ(tiles.getPieceSize(), 0);
    tiles.load();
    EXPECT_NE(tiles.getSquare(0, 0), nullptr);
    EXPECT_TRUE(showsClip(tiles, 0, kYellow));
}

TEST_F(DirTilesTest, ClipsGroupReadsOnePicturePerClip) {
    // Clip 3 has no width and gets no texture; clip 4's file is missing.
    qv::ImagesSet set = makeSet("clp", {{0, 0, 8, 8}, {8, 0, 8, 8}, {0, 8, 8, 8}, {40, 0, 0, 8}, {16, 16, 8, 8}});
    qv::DirTilesClips tiles(&set, kDir, "res://celltiles/clp.png");
    EXPECT_EQ(tiles.getTexture(0), nullptr);
    tiles.load();
    for (unsigned int i = 0; i < 3; ++i) {
        ASSERT_NE(tiles.getTexture(i), nullptr) << i;
        EXPECT_NE(tiles.getTexture(i)->getName(), 0u) << i;
    }
    EXPECT_EQ(tiles.getTexture(3), nullptr);
    ASSERT_NE(tiles.getTexture(4), nullptr) << "a failed picture keeps its texture";
    EXPECT_EQ(tiles.getTexture(4)->getName(), 0u);
    // The extent of every clip with a size, loaded or not.
    EXPECT_EQ(tiles.getPictureWidth(), 24u);
    // Clip 4 ends at 16 + 8 = 24 on both axes and counts although its file is missing; clip 3,
    // having no width, does not stretch the extent to 40.
    EXPECT_EQ(tiles.getPictureHeight(), 24u);
    EXPECT_TRUE(showsClip(tiles, 0, kRed));
    EXPECT_TRUE(showsClip(tiles, 1, kGreen, 12));
    EXPECT_TRUE(showsClip(tiles, 2, kBlue, 22));
    // Clips 0 to 2 take 8 x 8 x 4 = 256 bytes each, 768 in all; the picture that failed adds
    // nothing.
    EXPECT_EQ(tiles.getMemorySize(), 3u * 8u * 8u * 4u);

    tiles.unload();
    EXPECT_EQ(tiles.getMemorySize(), 0u);
    EXPECT_EQ(tiles.getTexture(1)->getName(), 0u);
    tiles.reload();
    EXPECT_EQ(tiles.getMemorySize(), 3u * 8u * 8u * 4u);
    clear();
    EXPECT_TRUE(showsClip(tiles, 1, kGreen));
}

TEST_F(DirTilesTest, CountsTheSetCannotBackAreCut) {
    qv::ImagesSet set = makeSet("clp", {{0, 0, 8, 8}, {8, 0, 8, 8}, {0, 8, 8, 8}});
    // The set now claims five clips but holds three x values and only two heights; the shortest
    // list decides, so the count is 2.
    set.clipCount = 5;
    set.clipHeight.pop_back();
    qv::DirTilesClips clips(&set, kDir, "clp");
    EXPECT_EQ(clips.getCount(), 2u);
    clips.load();
    EXPECT_EQ(clips.getTexture(2), nullptr);

    set.clipCount = -3;
    qv::DirTilesGroup negative(&set, kDir, "clp");
    EXPECT_EQ(negative.getCount(), 0u);

    // A null set acts like one without clips, and load() may still be called on the group.
    qv::DirTilesSplitGroup none(nullptr, kDir, "none");
    EXPECT_EQ(none.getCount(), 0u);
    none.load();
    qv::DirTilesGroup noneGroup(nullptr, kDir, "none");
    noneGroup.load();
    EXPECT_EQ(noneGroup.getMemorySize(), 0u);
}

TEST_F(DirTilesTest, NamesThatWouldLeaveTheDirectoryAreRefused) {
    // A picture that a ".." name would reach if it were joined as it stands.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("escape.png"), qvtex::solidPNG(8, 8, 255, 0, 0, 255)));
    // The picture just written lies directly under the resource root, one level above kDir, where
    // "../escape" joined to kDir would find it.
    qv::ImagesSet set = makeSet("../escape", {{0, 0, 8, 8}});
    qv::DirTilesGroup group(&set, kDir, "escape");
    group.load();
    ASSERT_NE(group.getTexture(), nullptr);
    EXPECT_EQ(group.getTexture()->getName(), 0u);

    qv::ImagesSet clipSet = makeSet("..", {{0, 0, 8, 8}});
    clipSet.outputFile = "png";
    qv::DirTilesClips clips(&clipSet, kDir, "clips");
    clips.load();
    // A refused clip name leaves no texture at all, unlike a missing file, which keeps one with GL
    // name 0.
    EXPECT_EQ(clips.getTexture(0), nullptr);
}

}  // namespace
