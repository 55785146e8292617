/*
 * Turns an editor map set into a map definition and draws the part of it that lies under a pixel
 * rectangle. createFromMapSet trims the set's counts to what its matrices hold, has the
 * constructor allocate empty layers of that size, then fills them through setTile and setCD, which
 * refuse indices out of range. Afterwards render and getCellRange divide pixel edges by the cell
 * size to get column and row ranges. Both test the cell size before dividing, since the
 * constructor accepts zero and negative sizes.
 */
#include "engine/quorvelsoft/cellmap/CMapMeta.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/cell/MapSet.h"
#include "engine/quorvelsoft/cellmap/CMapLayer.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/ITiles.h"
#include "engine/quorvelsoft/util/MathUtils.h"

namespace qv {

namespace {

// Keeps the later casts to uint16_t lossless: 70000 cells become 65535 instead of wrapping to
// 4464.
int clampCount(int v, int most) { return std::clamp(v, 0, most); }

// Multiplies in 64 bits because the product can exceed an int: 65535 cells of 40000 pixels make
// 2621400000, which is held at 2147483647.
int pixelSize(int cell, int count) {
    const long long v = static_cast<long long>(cell) * count;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

}  // namespace

// The sizes are computed from the clamped member counts, not the raw arguments. This relies on
// xCount and yCount being declared before width and height in the class, because members are
// initialized in declaration order.
CMapMeta::CMapMeta(ITiles* t, int cw, int ch, int layerCount, int xc, int yc)
    : cellW(cw),
      cellH(ch),
      xCount(clampCount(xc, kMaxCells)),
      yCount(clampCount(yc, kMaxCells)),
      width(pixelSize(cw, xCount)),
      height(pixelSize(ch, yCount)),
      tiles(t),
      cdParts(kCollisionParts, CCD()) {
    const int n = std::max(0, layerCount);
    layers.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        layers.push_back(new CMapLayer(static_cast<uint16_t>(xCount), static_cast<uint16_t>(yCount)));
    if (cellW <= 0 || cellH <= 0)
        sg2d::SGLog("CMapMeta: cell size %d x %d; the map draws nothing", cellW, cellH);
}

// The layers are owned and deleted here; the tile group is borrowed and left alone.
CMapMeta::~CMapMeta() {
    for (size_t i = layers.size(); i-- > 0;) delete layers[i];
    layers.clear();
    cdParts.clear();
}

CMapMeta* CMapMeta::createFromMapSet(const MapSet& set, ITiles* tiles) {
    // A cell needs an entry in all three matrices, so the shortest sets the limit: with 3, 3 and 2
    // layers, 2 are built.
    const size_t matrixLayers =
        std::min({set.tileMatrix.size(), set.flipMatrix.size(), set.flagMatrix.size()});
    int layerCount = std::max(0, set.layerCount);
    if (static_cast<size_t>(layerCount) > matrixLayers) {
        sg2d::SGLog("CMapMeta: map set \"%s\" names %d layers, its matrices hold %d", set.name.c_str(),
                    set.layerCount, static_cast<int>(matrixLayers));
        layerCount = static_cast<int>(matrixLayers);
    }
    int xCount = clampCount(set.xCount, kMaxCells);
    int yCount = clampCount(set.yCount, kMaxCells);
    // Without layers there is nothing to measure, so the clamped counts stand and the map still
    // has a pixel size.
    if (layerCount > 0) {
        // Only cells the matrices hold are allocated, whatever the counts say.
        size_t rows = 0, columns = 0;
        for (int l = 0; l < layerCount; ++l) {
            // The tallest layer and the longest row decide: tile matrices of 10 x 8 and 12 x 6
            // cells give a 12 x 8 map. Flip and flag matrices are not measured here; the fill
            // below copes with shorter ones.
            rows = std::max(rows, set.tileMatrix[l].size());
            for (const auto& row : set.tileMatrix[l]) columns = std::max(columns, row.size());
        }
        if (static_cast<size_t>(yCount) > rows || static_cast<size_t>(xCount) > columns) {
            sg2d::SGLog("CMapMeta: map set \"%s\" names %d x %d cells, its matrices hold %d x %d",
                        set.name.c_str(), set.xCount, set.yCount, static_cast<int>(columns),
                        static_cast<int>(rows));
            yCount = std::min(yCount, static_cast<int>(rows));
            xCount = std::min(xCount, static_cast<int>(columns));
        }
    }
    CMapMeta* meta = new CMapMeta(tiles, set.cellW, set.cellH, layerCount, xCount, yCount);
    for (int l = 0; l < layerCount; ++l) {
        const auto& tl = set.tileMatrix[l];
        const auto& fl = set.flipMatrix[l];
        const auto& gl = set.flagMatrix[l];
        // Bounds are taken again for each layer and each row, as the matrices may be ragged. Cells
        // beyond the shortest of the three keep the -1 set at construction.
        const int rows = std::min<int>(yCount, static_cast<int>(std::min({tl.size(), fl.size(), gl.size()})));
        for (int r = 0; r < rows; ++r) {
            const int columns =
                std::min<int>(xCount, static_cast<int>(std::min({tl[r].size(), fl[r].size(), gl[r].size()})));
            for (int c = 0; c < columns; ++c) meta->setTile(l, c, r, tl[r][c], fl[r][c], gl[r][c]);
        }
    }
    const size_t parts = std::min({set.cdType.size(), set.cdMask.size(), set.cdX1.size(), set.cdY1.size(),
                                   set.cdX2.size(), set.cdY2.size()});
    if (parts > static_cast<size_t>(kCollisionParts))
        sg2d::SGLog("CMapMeta: map set \"%s\" has %d collision parts; the first %d are kept", set.name.c_str(),
                    static_cast<int>(parts), kCollisionParts);
    // The test lowers i before the body uses it, so the unsigned index never wraps there: 10 parts
    // run from 7 down to 0.
    for (size_t i = std::min(parts, static_cast<size_t>(kCollisionParts)); i-- > 0;)
        meta->setCD(static_cast<int>(i), set.cdType[i], set.cdMask[i], set.cdX1[i], set.cdY1[i], set.cdX2[i],
                    set.cdY2[i]);
    return meta;
}

CMapLayer* CMapMeta::getLayer(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= layers.size()) return nullptr;
    return layers[static_cast<size_t>(layer)];
}

bool CMapMeta::setTile(int layer, int column, int row, int tile, int flip, int flag) {
    CMapLayer* l = getLayer(layer);
    return l && l->setCell(column, row, tile, flip, flag);
}

bool CMapMeta::setCD(int index, int type, int mask, int x1, int y1, int x2, int y2) {
    if (index < 0 || index >= kCollisionParts) return false;
    const float fx1 = static_cast<float>(x1), fy1 = static_cast<float>(y1);
    const float fx2 = static_cast<float>(x2), fy2 = static_cast<float>(y2);
    cdParts[static_cast<size_t>(index)] =
        type == CCD::kRect ? CCD(mask, fx1, fy1, fx2, fy2) : CCD::createLine(mask, fx1, fy1, fx2, fy2);
    return true;
}

void CMapMeta::getCellRange(float x, float y, float w, float h, int& column1, int& row1, int& column2,
                            int& row2) const {
    if (cellW <= 0 || cellH <= 0) {
        column1 = row1 = 0;
        // With 0 and -1 a loop from first to last runs zero times, so callers need no separate
        // test.
        column2 = row2 = -1;
        return;
    }
    const long long cx = ceilToInt(x), cy = ceilToInt(y), cw = ceilToInt(w), ch = ceilToInt(h);
    // The first column is not capped at the map's end, so a rectangle beyond it yields an empty
    // range: with 10 columns of 32 pixels and x = 400, column1 is 12 and column2 is 9.
    column1 = static_cast<int>(std::max<long long>(0, cx / cellW));
    row1 = static_cast<int>(std::max<long long>(0, cy / cellH));
    column2 = static_cast<int>(std::min<long long>(xCount - 1, (cx + cw) / cellW));
    row2 = static_cast<int>(std::min<long long>(yCount - 1, (cy + ch) / cellH));
}

int CMapMeta::render(Graphics2D* g, int x, int y, int w, int h) {
    if (!g || !tiles || cellW <= 0 || cellH <= 0 || xCount <= 0 || yCount <= 0) return 0;
    // Held in 64 bits so that adding position and size below cannot overflow.
    const long long px = std::max(0, x), py = std::max(0, y), pw = std::max(0, w), ph = std::max(0, h);
    const int column1 = static_cast<int>(std::min<long long>(px / cellW, INT_MAX));
    // The column under the right edge is included: with 32-pixel cells, x = 40 and w = 480 give
    // columns 1 (40 / 32) to 16 (520 / 32).
    const int column2 = static_cast<int>(std::min<long long>(xCount - 1, (px + pw) / cellW));
    const int row1 = static_cast<int>(std::min<long long>(py / cellH, INT_MAX));
    const int row2 = static_cast<int>(std::min<long long>(yCount - 1, (py + ph) / cellH));
    const unsigned int clips = tiles->getCount();
    const float fw = static_cast<float>(cellW), fh = static_cast<float>(cellH);
    int drawn = 0;
    // Layers are drawn in index order, so a later layer lands over an earlier one.
    for (CMapLayer* layer : layers) {
        if (!layer) continue;
        // The layers are public: never trust them to have the map's shape.
        const int lastColumn = std::min<int>(column2, layer->xCount - 1);
        const int lastRow = std::min<int>(row2, layer->yCount - 1);
        for (int c = column1; c <= lastColumn; ++c) {
            for (int r = row1; r <= lastRow; ++r) {
                const int clip = layer->tiles[r][c];
                // Skips empty cells (-1) as well as clips the tile group does not have.
                if (clip < 0 || static_cast<unsigned int>(clip) >= clips) continue;
                tiles->drawTileScaled(*g, static_cast<unsigned int>(clip), static_cast<float>(c) * fw,
                                      static_cast<float>(r) * fh, fw, fh, layer->flips[r][c]);
                // Counts per layer: a position filled in two layers adds 2.
                ++drawn;
            }
        }
    }
    return drawn;
}

}  // namespace qv
