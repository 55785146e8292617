/*
 * Draws small tile maps through a map node into an off-screen style GL target and checks the
 * pixels, the counts of drawn cells and which clip textures hold GL names. The fixture sets a
 * one-unit-per-pixel projection and a transparent background, so map coordinates can be read back
 * as pixels. Tests of texture loading first build a one-row strip with a picture per clip, then
 * make the node over it, visit it a set number of times and compare a string of ones and zeros.
 * The number of visits matters, because loading and unloading start only at the twelfth.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/celltiles/DirTilesClips.h"
#include "engine/quorvelsoft/celltiles/DirTilesGroup.h"
#include "engine/quorvelsoft/cellmap/CCellMapDynamic.h"
#include "engine/quorvelsoft/cellmap/CMapMeta.h"
#include "engine/quorvelsoft/graphics/TilesGroup.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/shaders/SGGLStateCache.h"
#include "support/qv/QVTestRoots.h"
#include "tests/engine/quorvelsoft/celltiles/CellTilesTestSupport.h"
#include "tests/engine/quorvelsoft/graphics/GraphicsTestSupport.h"
#include "tests/engine/quorvelsoft/texture/QVTexTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

using sg2dtest::RGBA;

namespace {

const RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kClear{0, 0, 0, 0};

// Nodes are made and released by hand here: nothing is autoreleased.
struct NodeDeleter {
    // The node is reference counted, so the smart pointer gives up its one reference with
    // release() and does not delete the object.
    void operator()(qv::CCellMapDynamic* n) const { n->release(); }
};
using Node = std::unique_ptr<qv::CCellMapDynamic, NodeDeleter>;

// The returned pointer owns the reference that new created, and init() has already run on it. The
// node works on the caller's meta, so callers here keep the meta alive for as long as the node.
Node makeNode(qv::CMapMeta* meta, float w, float h) {
    auto* n = new qv::CCellMapDynamic(meta, w, h);
    n->init();
    return Node(n);
}

class CCellMapDynamicTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        ASSERT_TRUE(celltilestest::copyFixtures(roots));
        qvtex::setPixelProjection(targetWidth(), targetHeight());
        // A transparent background makes pixels that no cell covered compare equal to kClear,
        // which an opaque black would not.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The cell at GL pixel (x, y) shows `c` (a 2 x 2 box there).
    bool shows(int x, int y, RGBA c) { return sg2dtest::countPixels(x, y, 2, 2, c, 3) == 4; }
    // A strip of one row of `columns` 8-pixel cells over a clip group whose
    // clip i is a picture of its own; cell c shows clip cells[c].
    void makeStrip(const std::vector<int>& cells, int clipCount) {
        // Clip i is coloured (255 - 20i, 20i, 0), so a drawn cell tells which clip it came from:
        // clip 0 is pure red and clip 5 is (155, 100, 0). The formula stays within a byte up to i
        // = 12. The pictures must be on disk before load() is called on the group.
        std::vector<std::array<int, 4>> clips;
        for (int i = 0; i < clipCount; ++i) {
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(
                roots.res("strip/strip/" + std::to_string(i) + ".png"),
                qvtex::solidPNG(8, 8, static_cast<uint8_t>(255 - 20 * i), static_cast<uint8_t>(20 * i), 0, 255)));
            clips.push_back({0, 0, 8, 8});
        }
        qv::ImagesSet set = celltilestest::makeSet("strip", clips);
        stripTiles = std::make_unique<qv::DirTilesClips>(&set, "res://strip", "strip");
        stripTiles->load();
        stripMeta = std::make_unique<qv::CMapMeta>(stripTiles.get(), 8, 8, 1, static_cast<int>(cells.size()), 1);
        // The clip index is stored as given, so a test can pass -1 for an empty cell or an index
        // past clipCount.
        for (size_t c = 0; c < cells.size(); ++c) stripMeta->setTile(0, static_cast<int>(c), 0, cells[c], 0, 0);
    }
    // False covers two cases: the cell has no texture object at all, or it has one whose GL name
    // is 0 because it is unloaded.
    bool hasGL(int column) {
        qv::QVTexture2D* t = node->getTileTexture(0, column, 0);
        return t && t->getName() != 0;
    }
    // Which of the strip's cells have their clip's texture, as "1100...".
    std::string states(int columns) {
        std::string s;
        for (int c = 0; c < columns; ++c) s += hasGL(c) ? '1' : '0';
        return s;
    }
    void drawTimes(int n) {
        for (int i = 0; i < n; ++i) node->visit();
    }

    qvtest::QVTestRoots roots;
    // Members are destroyed in reverse order, so the node goes first, then the meta it draws, then
    // the tile group the meta points to. Keep this order when adding members.
    std::unique_ptr<qv::DirTilesClips> stripTiles;
    std::unique_ptr<qv::CMapMeta> stripMeta;
    Node node;
};

TEST_F(CCellMapDynamicTest, ViewIsLimitedToTheMapAndClamped) {
    qv::CMapMeta meta(nullptr, 32, 32, 1, 100, 100);  // 3200 x 3200
    Node n = makeNode(&meta, 480, 320);
    EXPECT_FLOAT_EQ(n->getView().x, 0);
    EXPECT_FLOAT_EQ(n->getView().width, 480);
    EXPECT_FLOAT_EQ(n->getView().height, 320);
    // Each axis is clamped on its own to between 0 and map size minus view size: -50 becomes 0,
    // and 99999 becomes 3200 - 320 = 2880.
    n->setViewPosition(-50, 99999);
    EXPECT_FLOAT_EQ(n->getView().x, 0);
    EXPECT_FLOAT_EQ(n->getView().y, 2880);
    // Moves start from the clamped position, not the requested one: 2880 - 100 = 2780. The huge
    // move that follows stops at 3200 - 480 = 2720.
    n->moveView(100, -100);
    EXPECT_FLOAT_EQ(n->getView().x, 100);
    EXPECT_FLOAT_EQ(n->getView().y, 2780);
    n->moveView(1e9f, 0);
    EXPECT_FLOAT_EQ(n->getView().x, 2720);

    Node whole = makeNode(&meta, 5000, 4000);
    EXPECT_FLOAT_EQ(whole->getView().width, 3200);
    EXPECT_FLOAT_EQ(whole->getView().height, 3200);
    // A view as large as the map leaves no room to scroll, so the upper limit is 0 on both axes.
    whole->setViewPosition(10, 10);
    EXPECT_FLOAT_EQ(whole->getView().x, 0);
    EXPECT_FLOAT_EQ(whole->getView().y, 0);
    // A negative size is raised to 0 and does not disturb the other axis.
    whole->setViewSize(-5, 100);
    EXPECT_FLOAT_EQ(whole->getView().width, 0);
    EXPECT_FLOAT_EQ(whole->getView().height, 100);

    // A node without a meta must accept positioning and drawing and count no cells.
    Node nothing = makeNode(nullptr, 100, 100);
    nothing->setViewPosition(5, 5);
    nothing->visit();
    EXPECT_EQ(nothing->countVisibleNodes(), 0);
}

TEST_F(CCellMapDynamicTest, DrawsTheCellsOfItsViewWithLayersInOrder) {
    qv::ImagesSet set = celltilestest::makeSet("grp", {{0, 0, 8, 8}, {8, 0, 8, 8}, {0, 8, 8, 8}, {8, 8, 8, 8}});
    qv::DirTilesGroup tiles(&set, celltilestest::kDir, "grp");
    tiles.load();
    // 4 x 3 cells of 8 pixels; layer 0 shows clip (column + 2 row) % 4, layer 1 only covers (1, 1).
    qv::CMapMeta meta(&tiles, 8, 8, 2, 4, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) meta.setTile(0, c, r, (c + 2 * r) % 4, 0, 0);
    // Layer 0 has clip (1 + 2) % 4 = 3, white, in this cell. Layer 1 puts green there, so the
    // colour seen shows which layer was drawn last.
    meta.setTile(1, 1, 1, 1, 0, 0);
    Node n = makeNode(&meta, 16, 16);
    // The offset is exactly one cell, so the first visible cell is (1, 1). The view ends at map
    // pixel 24, which is where column 3 begins, and that column is drawn too; a row 3 would also
    // be touched but the map has none.
    n->setViewPosition(8, 8);
    sg2d::sgGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    n->visit();
    // GL pixel (x, y) shows map pixel (x + 8, y + 8).
    EXPECT_TRUE(shows(3, 3, kGreen)) << "cell (1, 1): layer 1 over layer 0's white";
    EXPECT_TRUE(shows(11, 3, kRed)) << "cell (2, 1)";
    EXPECT_TRUE(shows(3, 11, kGreen)) << "cell (1, 2)";
    EXPECT_TRUE(shows(11, 11, kBlue)) << "cell (2, 2)";
    EXPECT_TRUE(shows(19, 11, kWhite)) << "cell (3, 2), the column the view's edge touches";
    EXPECT_TRUE(sg2dtest::countPixels(0, 16, 40, 8, kClear) == 40 * 8) << "nothing beyond the last row";
    // Columns 1-3 and rows 1-2 of layer 0, and layer 1's one cell.
    EXPECT_EQ(n->countVisibleNodes(), 7);
    EXPECT_TRUE(glIsEnabled(GL_BLEND)) << "blending is back on after the map";

    n->setViewPosition(0, 0);
    // Without this clear, pixels left from the first view could pass for cells of the second.
    glClear(GL_COLOR_BUFFER_BIT);
    n->visit();
    EXPECT_TRUE(shows(3, 3, kRed)) << "cell (0, 0)";
    EXPECT_TRUE(shows(19, 3, kBlue)) << "cell (2, 0), just past the view's edge";
    EXPECT_TRUE(shows(27, 3, kClear)) << "cell (3, 0) lies beyond";
    EXPECT_TRUE(shows(11, 11, kGreen)) << "cell (1, 1) again";
}

TEST_F(CCellMapDynamicTest, FlippedUnderAnUpwardProjectionTheMapStandsUpright) {
    // The map draws y downwards; a scene whose y grows upwards turns the node over.
    qv::ImagesSet set = celltilestest::makeSet("grp", {{0, 0, 16, 16}, {8, 8, 8, 8}});
    qv::DirTilesGroup tiles(&set, celltilestest::kDir, "grp");
    tiles.load();
    qv::CMapMeta meta(&tiles, 16, 16, 1, 2, 2);
    meta.setTile(0, 0, 0, 0, 0, 0);  // the whole quadrant picture at the top left
    meta.setTile(0, 1, 1, 1, 0, 0);  // its white quarter, scaled to a cell, at the bottom right
    Node n = makeNode(&meta, 32, 32);
    // With the y scale at -1 and the node at y = 64, map row y lands at GL height 64 - y. The box
    // at GL y 60 therefore reads map rows 2 to 4, inside the red quarter, and the one at 35 reads
    // rows 27 to 29, inside the second row of cells.
    n->setScaleY(-1);
    n->setPosition(0, 64);  // the top of the 64-pixel target
    n->visit();
    EXPECT_TRUE(shows(3, 60, kRed)) << "the picture's top-left quarter at the top left";
    EXPECT_TRUE(shows(11, 60, kGreen));
    EXPECT_TRUE(shows(3, 50, kBlue));
    EXPECT_TRUE(shows(19, 35, kWhite)) << "cell (1, 1) below and right of it";
    EXPECT_TRUE(shows(3, 35, kClear));
}

TEST_F(CCellMapDynamicTest, TheExampleMapDrawsOnlyItsWindow) {
    qv::TilesGroup tiles("cells", 1);
    tiles.setTexture(qvtex::solidTexture(8, 8, qvtex::Colour{255, 0, 0, 255}));
    tiles.setTile(0, 0, 0, 8, 8);
    tiles.buildBuffer();
    qv::CMapMeta meta(&tiles, 32, 32, 3, 100, 100);
    for (int l = 0; l < 3; ++l)
        for (int r = 0; r < 100; ++r)
            for (int c = 0; c < 100; ++c) meta.setTile(l, c, r, 0, 0, 0);
    Node n = makeNode(&meta, 480, 320);
    // The counter keeps running between tests, so only the difference across the visit is
    // meaningful.
    const uint32_t before = sg2d::g_drawCallCounter;
    n->visit();
    // A 480 x 320 view at the origin touches columns 0-15 and rows 0-10, which is 16 * 11 = 176
    // cells in each of the three layers.
    EXPECT_EQ(n->getDrawnCount(), 176 * 3);
    EXPECT_EQ(sg2d::g_drawCallCounter - before, 176u * 3u);
    // The position is clamped to (2720, 2880). Columns 85-99 and rows 90-99 remain, 15 * 10 = 150
    // cells a layer, since there is no further column or row for the view's edge to touch.
    n->setViewPosition(5000, 5000);
    n->visit();
    EXPECT_EQ(n->countVisibleNodes(), 150 * 3);
}

TEST_F(CCellMapDynamicTest, MissingTileGroupDrawsNothing) {
    qv::CMapMeta meta(nullptr, 8, 8, 2, 10, 10);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) meta.setTile(0, c, r, 0, 0, 0);
    node = makeNode(&meta, 32, 32);
    drawTimes(15);  // through the texture passes too
    EXPECT_EQ(node->countVisibleNodes(), 0);
    EXPECT_EQ(node->getTileTexture(0, 0, 0), nullptr);
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 64, 64, kClear), 64 * 64);
    // The meta is local to this test while the node is a fixture member, so the node has to be
    // released before the meta goes out of scope.
    node.reset();
}

TEST_F(CCellMapDynamicTest, TileTexturesOnlyForClipGroupsAndCellsInTheMap) {
    // Column 3 is empty and column 4 names clip 7 of a three-clip group, so both lie in the map
    // yet have no texture. The lookups after them leave the map by column, row and layer.
    makeStrip({0, 1, 2, -1, 7}, 3);
    node = makeNode(stripMeta.get(), 16, 8);
    EXPECT_EQ(node->getTileTexture(0, 1, 0), stripTiles->getTexture(1));
    EXPECT_EQ(node->getTileTexture(0, 3, 0), nullptr) << "an empty cell";
    EXPECT_EQ(node->getTileTexture(0, 4, 0), nullptr) << "a clip the group does not have";
    EXPECT_EQ(node->getTileTexture(0, 5, 0), nullptr);
    EXPECT_EQ(node->getTileTexture(0, 0, 1), nullptr);
    EXPECT_EQ(node->getTileTexture(0, -1, 0), nullptr);
    EXPECT_EQ(node->getTileTexture(1, 0, 0), nullptr) << "no such layer";

    qv::TilesGroup group("one", 1);
    qv::CMapMeta meta(&group, 8, 8, 1, 2, 2);
    meta.setTile(0, 0, 0, 0, 0, 0);
    Node other = makeNode(&meta, 8, 8);
    EXPECT_EQ(other->getTileTexture(0, 0, 0), nullptr) << "not a clip group";
}

TEST_F(CCellMapDynamicTest, LoadsAndUnloadsAroundTheViewFromThe12thDraw) {
    makeStrip({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10);
    node = makeNode(stripMeta.get(), 16, 8);
    EXPECT_EQ(states(10), "1111111111");
    drawTimes(11);
    EXPECT_EQ(states(10), "1111111111") << "the first 11 draws leave the textures alone";
    EXPECT_EQ(node->getFrameCounter(), 11u);
    // This is the twelfth draw. The view touches columns 0-2; loading reaches one column further
    // and unloading spares two, so a column between the two limits does not flip back and forth as
    // the view moves.
    drawTimes(1);
    // Load range: columns 0-3; unload range: columns 0-4; column 4 keeps its state.
    EXPECT_EQ(states(10), "1111100000");
    node->setViewPosition(40, 0);  // columns 5-6 in view
    drawTimes(1);
    // Load range 4-8, unload range 3-9: 0-2 go, 3 and 9 keep their state.
    EXPECT_EQ(states(10), "0001111110");
    // Pixel (3, 3) held cell 0's red until now and clip 5 had been unloaded, so this one draw both
    // brought the clip back and showed it.
    EXPECT_TRUE(shows(3, 3, RGBA{155, 100, 0, 255})) << "cell 5 drawn with its reloaded clip";

    node->setUnloadRange(0);
    node->setLoadRange(0);
    drawTimes(1);
    // Load range 5-7 (the view's columns with the one the edge touches), unload range the same.
    EXPECT_EQ(states(10), "0000011100");
}

TEST_F(CCellMapDynamicTest, WithoutAutoLoadTexturesAreLeftAlone) {
    makeStrip({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10);
    node = makeNode(stripMeta.get(), 16, 8);
    node->setAutoLoad(false);
    // Well past the twelfth draw, so it is the switch and not the draw count that keeps the
    // textures.
    drawTimes(20);
    EXPECT_EQ(states(10), "1111111111");
    stripTiles->unload();
    // Drawing cells whose textures are unloaded does not bring them back while auto-load is off.
    drawTimes(2);
    EXPECT_EQ(states(10), "0000000000");
    // The draws made while it was off count towards the twelve, so the very next one loads columns
    // 0-3. Column 4 lies only within the unload range, so it stays unloaded here, whereas in the
    // test above it stayed loaded.
    node->setAutoLoad(true);
    drawTimes(1);
    EXPECT_EQ(states(10), "1111000000");
}

TEST_F(CCellMapDynamicTest, AClipStillShownNearTheViewIsNotUnloaded) {
    // Clip 0 is shown in view (column 0) and far away (column 9).
    makeStrip({0, 1, 2, 3, 4, 5, 6, 7, 8, 0}, 9);
    node = makeNode(stripMeta.get(), 16, 8);
    // Column 9 is outside the unload range but shares clip 0 with column 0. Unloading by cell
    // alone would take the texture from the visible cell; column 8, whose clip is used nowhere
    // else, does lose its own.
    drawTimes(12);
    EXPECT_TRUE(hasGL(0));
    EXPECT_TRUE(hasGL(9)) << "the same texture";
    EXPECT_FALSE(hasGL(8));
    glClear(GL_COLOR_BUFFER_BIT);
    drawTimes(1);
    EXPECT_TRUE(shows(3, 3, kRed)) << "the near cell still draws its clip";
}

}  // namespace
