/*
 * Checks how map data is built from a map set, how a rectangle becomes a range of cells, and how
 * many cells a render call draws for a window. The build tests fill a set with values computed
 * from layer, row and column, damage its counts or lists, and compare what the resulting meta
 * keeps. The range tests need no GL, while the render tests run on a GL fixture and match the
 * returned count against the draw call counter or the pixels. A render call is preceded by
 * buildBuffer() once and beginDraw() on the tile group.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/quorvelsoft/cell/MapSet.h"
#include "engine/quorvelsoft/cellmap/CMapLayer.h"
#include "engine/quorvelsoft/cellmap/CMapMeta.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/TilesGroup.h"
#include "engine/shaders/SGGLStateCache.h"
#include "tests/engine/quorvelsoft/graphics/GraphicsTestSupport.h"
#include "tests/engine/quorvelsoft/texture/QVTexTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using Matrix = std::vector<std::vector<std::vector<int32_t>>>;

// layers x rows x columns, cell value f(layer, row, column).
template <typename F>
Matrix matrix(int layers, int rows, int columns, F f) {
    // Indexing is [layer][row][column], the order in which the set's matrices are read. Zero or
    // negative-free sizes are expected here, as they go straight into vector lengths; a size of 0
    // gives an empty level.
    Matrix m(layers, std::vector<std::vector<int32_t>>(rows, std::vector<int32_t>(columns)));
    for (int l = 0; l < layers; ++l)
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) m[l][r][c] = f(l, r, c);
    return m;
}

// Tile values spell their own place: layer 1, row 2, column 3 gives 123, so swapped indices show
// up at once as long as rows and columns stay below ten. Flips are (row + column) % 8 and flags
// are layer + 7. Tests change the counts afterwards to make them disagree with the matrices.
qv::MapSet mapSet(int layers, int rows, int columns, int cell = 32) {
    qv::MapSet set(0, "map");
    set.imagesName = "tiles";
    set.layerCount = layers;
    set.yCount = rows;
    set.xCount = columns;
    set.cellW = cell;
    set.cellH = cell;
    set.tileMatrix = matrix(layers, rows, columns, [](int l, int r, int c) { return l * 100 + r * 10 + c; });
    set.flipMatrix = matrix(layers, rows, columns, [](int, int r, int c) { return (r + c) % 8; });
    set.flagMatrix = matrix(layers, rows, columns, [](int l, int, int) { return l + 7; });
    return set;
}

// Each part is spread over parallel lists, and one push to each keeps them the same length. Width
// and height may come out negative, because the corners are stored in the order given.
void addPart(qv::MapSet& set, int type, int mask, int x1, int y1, int x2, int y2) {
    set.cdType.push_back(type);
    set.cdMask.push_back(mask);
    set.cdX1.push_back(x1);
    set.cdY1.push_back(y1);
    set.cdX2.push_back(x2);
    set.cdY2.push_back(y2);
    set.cdWidth.push_back(x2 - x1);
    set.cdHeight.push_back(y2 - y1);
}

TEST(CMapMetaBuild, TakesEveryCellAndCollisionPartOfTheSet) {
    qv::MapSet set = mapSet(2, 3, 4, 16);
    // Cells are made 16 wide and 8 high so that a mix-up of the two sizes would show: 4 * 16 = 64
    // across and 3 * 8 = 24 down.
    set.cellH = 8;
    addPart(set, 1, 5, 10, 20, 0, 5);
    addPart(set, 2, 6, 10, 20, 0, 5);
    std::unique_ptr<qv::CMapMeta> meta(qv::CMapMeta::createFromMapSet(set, nullptr));
    EXPECT_EQ(meta->getWidth(), 64);
    EXPECT_EQ(meta->getHeight(), 24);
    ASSERT_EQ(meta->getLayerCount(), 2);
    qv::CMapLayer* l1 = meta->getLayer(1);
    EXPECT_EQ(l1->xCount, 4);
    EXPECT_EQ(l1->yCount, 3);
    EXPECT_EQ(l1->tiles[2][3], 123) << "[row][column]";
    EXPECT_EQ(l1->flips[2][3], 5);
    EXPECT_EQ(l1->flags[0][0], 8);
    // The meta has eight part slots however many the set fills; here two are taken from the set.
    ASSERT_EQ(meta->cdParts.size(), 8u);
    const qv::CCD& rect = meta->cdParts[0];
    EXPECT_EQ(rect.type, qv::CCD::kRect);
    EXPECT_EQ(rect.mask, 5);
    // A rectangle's corners are put in order, so (10, 20)-(0, 5) becomes (0, 5)-(10, 20).
    EXPECT_FLOAT_EQ(rect.x1, 0);
    EXPECT_FLOAT_EQ(rect.y1, 5);
    EXPECT_FLOAT_EQ(rect.x2, 10);
    EXPECT_FLOAT_EQ(rect.y2, 20);
    const qv::CCD& line = meta->cdParts[1];
    EXPECT_EQ(line.type, qv::CCD::kLine);
    // A line keeps its end points as given, since sorting x and y separately could turn it into
    // the other diagonal.
    EXPECT_FLOAT_EQ(line.x1, 10);
    EXPECT_FLOAT_EQ(line.y2, 5);
    // Slots the set does not fill are rectangles with zero coordinates.
    for (size_t i = 2; i < 8; ++i) {
        EXPECT_EQ(meta->cdParts[i].type, qv::CCD::kRect);
        EXPECT_FLOAT_EQ(meta->cdParts[i].x2, 0);
    }
}

TEST(CMapMetaBuild, CountsAreCheckedAgainstTheMatrices) {
    qv::MapSet set = mapSet(2, 2, 3);
    set.layerCount = 3;             // only two layers exist
    set.yCount = 5;                 // only two rows exist
    set.tileMatrix[0][1].pop_back();  // row 1 of layer 0 is short
    set.flipMatrix[1].pop_back();     // layer 1 has a row less in one matrix
    std::unique_ptr<qv::CMapMeta> meta(qv::CMapMeta::createFromMapSet(set, nullptr));
    ASSERT_EQ(meta->getLayerCount(), 2);
    EXPECT_EQ(meta->yCount, 2);
    EXPECT_EQ(meta->xCount, 3);
    EXPECT_EQ(meta->getHeight(), 64);
    EXPECT_EQ(meta->getLayer(0)->tiles[1][2], -1) << "a cell missing from a matrix stays empty";
    EXPECT_EQ(meta->getLayer(0)->tiles[1][1], 11);
    // The tile matrix does hold 110 for this cell, but the flip matrix has no such row. A cell is
    // taken only when the matrices all have it, otherwise it stays at -1.
    EXPECT_EQ(meta->getLayer(1)->tiles[1][0], -1);
    EXPECT_EQ(meta->getLayer(1)->tiles[0][2], 102);

    qv::MapSet negative = mapSet(1, 1, 1);
    // Negative counts are treated as 0, so no layers or columns result.
    negative.layerCount = -1;
    negative.xCount = -4;
    std::unique_ptr<qv::CMapMeta> none(qv::CMapMeta::createFromMapSet(negative, nullptr));
    EXPECT_EQ(none->getLayerCount(), 0);
    EXPECT_EQ(none->xCount, 0);

    // No layers: the declared size stands (nothing is allocated for it), capped to 16 bits.
    qv::MapSet empty = mapSet(0, 0, 0);
    empty.xCount = 1000000;
    empty.yCount = 10;
    std::unique_ptr<qv::CMapMeta> wide(qv::CMapMeta::createFromMapSet(empty, nullptr));
    EXPECT_EQ(wide->xCount, qv::CMapMeta::kMaxCells);
    EXPECT_EQ(wide->getHeight(), 320);

    // A layer claiming a huge grid the matrices do not hold allocates only what they hold.
    qv::MapSet huge = mapSet(1, 2, 2);
    huge.xCount = 60000;
    huge.yCount = 60000;
    std::unique_ptr<qv::CMapMeta> cut(qv::CMapMeta::createFromMapSet(huge, nullptr));
    EXPECT_EQ(cut->xCount, 2);
    EXPECT_EQ(cut->yCount, 2);
}

TEST(CMapMetaBuild, CollisionPartsBeyondTheEightShapesOrTheShortestListAreIgnored) {
    qv::MapSet set = mapSet(1, 1, 1);
    // Ten parts are offered and each carries its index as mask. The first eight are kept in order,
    // so the last slot has mask 7.
    for (int i = 0; i < 10; ++i) addPart(set, 1, i, i, i, i + 1, i + 1);
    std::unique_ptr<qv::CMapMeta> meta(qv::CMapMeta::createFromMapSet(set, nullptr));
    ASSERT_EQ(meta->cdParts.size(), 8u);
    EXPECT_EQ(meta->cdParts[7].mask, 7);

    qv::MapSet uneven = mapSet(1, 1, 1);
    for (int i = 0; i < 3; ++i) addPart(uneven, 1, 9, 1, 1, 2, 2);
    // With one y2 value left, only part 0 is described by every list. Part 1 keeps the mask 0 of
    // an unused slot and not the 9 it was given.
    uneven.cdY2.resize(1);
    std::unique_ptr<qv::CMapMeta> cut(qv::CMapMeta::createFromMapSet(uneven, nullptr));
    EXPECT_EQ(cut->cdParts[0].mask, 9);
    EXPECT_EQ(cut->cdParts[1].mask, 0) << "parts the lists do not all describe are left out";

    // The meta has one layer of one cell and eight part slots, so each of these calls misses a
    // valid index by one. Setters report that with false, and the layer lookup with null.
    EXPECT_FALSE(meta->setCD(8, 1, 0, 0, 0, 1, 1));
    EXPECT_FALSE(meta->setCD(-1, 1, 0, 0, 0, 1, 1));
    EXPECT_FALSE(meta->setTile(1, 0, 0, 1, 0, 0));
    EXPECT_FALSE(meta->setTile(0, 1, 0, 1, 0, 0));
    EXPECT_FALSE(meta->setTile(0, 0, -1, 1, 0, 0));
    EXPECT_EQ(meta->getLayer(5), nullptr);
}

// A rectangle in map pixels and the first and last cell expected for it. Both ends are inclusive,
// so an empty range has its last cell before its first.
struct RangeCase {
    float x, y, w, h;
    int c1, r1, c2, r2;
};

TEST(CMapMetaRange, CellRangeOfARectangle) {
    qv::CMapMeta meta(nullptr, 32, 32, 1, 100, 100);
    // Both ends are divided by the cell size and cut to the map. For 1000 with width 480, 1000 /
    // 32 gives 31 and 1480 / 32 gives 46. An end that falls exactly on a border counts the next
    // cell: 480 / 32 = 15.
    const RangeCase cases[] = {
        {0, 0, 480, 320, 0, 0, 15, 10},
        {-50, -50, 10, 10, 0, 0, -1, -1},   // wholly before the map
        {-32, -32, 96, 64, 0, 0, 2, 1},
        {31.2f, 0, 0, 0, 1, 0, 1, 0},       // coordinates are rounded up
        {3190, 3190, 100, 100, 99, 99, 99, 99},
        {1000, 1000, 480, 320, 31, 31, 46, 41},
    };
    for (const RangeCase& c : cases) {
        // The starting value -9 is expected in no case, so an output the call failed to write
        // would be noticed.
        int c1 = -9, r1 = -9, c2 = -9, r2 = -9;
        meta.getCellRange(c.x, c.y, c.w, c.h, c1, r1, c2, r2);
        EXPECT_EQ(c1, c.c1) << c.x << "," << c.y;
        EXPECT_EQ(r1, c.r1) << c.x << "," << c.y;
        EXPECT_EQ(c2, c.c2) << c.x << "," << c.y;
        EXPECT_EQ(r2, c.r2) << c.x << "," << c.y;
    }
    qv::CMapMeta flat(nullptr, 0, 32, 1, 10, 10);
    int c1, r1, c2, r2;
    flat.getCellRange(0, 0, 100, 100, c1, r1, c2, r2);
    EXPECT_LT(c2, c1) << "no cell size: no cells";
}

class CMapMetaRender : public sg2dtest::GLTest {
protected:
    // Only the projection is set here. A test that reads pixels clears the target itself.
    void SetUp() override {
        GLTest::SetUp();
        qvtex::setPixelProjection(targetWidth(), targetHeight());
    }
};

// A window in map pixels and the number of cells it should draw in one layer.
struct WindowCase {
    int x, y, w, h;
    int perLayer;
};

TEST_F(CMapMetaRender, DrawsOnlyTheCellsThatMeetTheWindow) {
    qv::TilesGroup tiles("cells", 4);
    tiles.setTexture(qvtex::solidTexture(8, 8, qvtex::Colour{255, 0, 0, 255}));
    for (unsigned int i = 0; i < 4; ++i) tiles.setTile(i, 0, 0, 8, 8);
    tiles.buildBuffer();
    qv::CMapMeta meta(&tiles, 32, 32, 2, 100, 100);
    for (int l = 0; l < 2; ++l)
        for (int r = 0; r < 100; ++r)
            for (int c = 0; c < 100; ++c) meta.setTile(l, c, r, (r + c) % 4, 0, 0);
    // A window of no size still meets the cell its corner lies in, so it draws one. At x = 5000
    // the first column would be 156, past the last one, 99, and nothing is drawn.
    const WindowCase cases[] = {
        {0, 0, 480, 320, 16 * 11},  // columns 0-15, rows 0-10: the last of each partly outside
        {1000, 1000, 480, 320, 16 * 11},
        {2720, 2880, 480, 320, 15 * 10},  // the far corner: cut at the map's edge
        {0, 0, 0, 0, 1},
        {5000, 0, 10, 10, 0},
    };
    qv::Graphics2D g;
    for (const WindowCase& c : cases) {
        tiles.beginDraw(g);
        const uint32_t before = sg2d::g_drawCallCounter;
        const int drawn = meta.render(&g, c.x, c.y, c.w, c.h);
        // Both layers are full, so the count is twice the cells of one layer.
        EXPECT_EQ(drawn, 2 * c.perLayer) << c.x << "," << c.y;
        EXPECT_EQ(static_cast<int>(sg2d::g_drawCallCounter - before), drawn) << "one quad per counted cell";
    }
}

TEST_F(CMapMetaRender, CellsWithoutADrawableClipDrawNothing) {
    qv::TilesGroup tiles("cells", 2);
    tiles.setTexture(qvtex::solidTexture(8, 8, qvtex::Colour{0, 255, 0, 255}));
    tiles.setTile(0, 0, 0, 8, 8);
    tiles.setTile(1, 0, 0, 8, 8);
    tiles.buildBuffer();
    qv::CMapMeta meta(&tiles, 8, 8, 1, 4, 1);
    meta.setTile(0, 0, 0, 1, 0, 0);
    // Clip indices run from 0 to 1 here, so 2 is the first one out of range; 1 << 30 below tries
    // one far beyond it. Such cells are skipped and not counted, which leaves only column 0.
    meta.setTile(0, 1, 0, 2, 0, 0);    // the group has no clip 2
    meta.setTile(0, 2, 0, -1, 0, 0);   // an empty cell
    meta.setTile(0, 3, 0, 1 << 30, 0, 0);
    qv::Graphics2D g;
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    tiles.beginDraw(g);
    EXPECT_EQ(meta.render(&g, 0, 0, 32, 8), 1);
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 8, 8, sg2dtest::RGBA{0, 255, 0, 255}), 64);
    EXPECT_EQ(sg2dtest::countPixels(8, 0, 24, 8, sg2dtest::RGBA{0, 0, 0, 0}), 24 * 8);

    qv::CMapMeta orphan(nullptr, 8, 8, 1, 4, 1);
    orphan.setTile(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(orphan.render(&g, 0, 0, 32, 8), 0) << "no tile group: nothing drawn";
    // With a cell size of 0 no range of cells can be worked out, so the call draws nothing even
    // though the tile group is usable.
    qv::CMapMeta flat(&tiles, 0, 0, 1, 4, 1);
    EXPECT_EQ(flat.render(&g, 0, 0, 32, 8), 0);
}

}  // namespace
