/*
 * Draws tiles from a large picture cut into a grid of square textures. Tile positions refer to the
 * whole picture; locateTile turns one into a grid cell and an offset inside it. buildBuffer uses
 * the offset for texture coordinates, and drawTile repeats the search to find the texture that
 * goes with them. A tile has to fit inside one square, since each is drawn as a single quad from a
 * single texture. The squares are owned and may be null.
 */
#include "engine/quorvelsoft/graphics/TilesSplitGroup.h"

#include <cstdio>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"

namespace qv {

TilesSplitGroup::TilesSplitGroup(const std::string& n, unsigned int c, int cols, int rws, int size)
    : ITiles(n, c),
      columns(cols > 0 && cols <= 255 ? cols : 0),
      rows(rws > 0 && rws <= 255 ? rws : 0),
      squareSize(size > 0 ? size : 1) {
    squares.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), nullptr);
}

TilesSplitGroup::~TilesSplitGroup() {
    for (QVTexture2D* t : squares) delete t;
}

bool TilesSplitGroup::setSquare(int column, int row, QVTexture2D* texture) {
    if (column < 0 || row < 0 || column >= columns || row >= rows) {
        sg2d::SGLog("TilesSplitGroup %s: square [%d][%d] outside the %dx%d grid", name.c_str(), column, row,
                    columns, rows);
        // Ownership passes even on failure, so the caller must not use the texture after a false
        // result.
        delete texture;
        return false;
    }
    // Squares are stored column by column: with 3 rows, column 2, row 1 is at 2 * 3 + 1 = 7.
    // getSquare must use the same formula.
    QVTexture2D*& slot = squares[static_cast<size_t>(column) * rows + row];
    if (slot != texture) delete slot;
    slot = texture;
    return true;
}

QVTexture2D* TilesSplitGroup::getSquare(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns || row >= rows) return nullptr;
    return squares[static_cast<size_t>(column) * rows + row];
}

// Results are written only on success, and each pointer may be null. The index must be below
// count.
bool TilesSplitGroup::locateTile(unsigned int index, int* column, int* row, float* localX,
                                 float* localY) const {
    const Tile& t = tiles[index];
    // Checked before dividing, because integer division rounds towards zero and would put -10 in
    // column 0.
    if (t.x < 0 || t.y < 0) return false;
    const int x = static_cast<int>(t.x);
    const int y = static_cast<int>(t.y);
    const int c = x / squareSize;
    const int r = y / squareSize;
    if (c >= columns || r >= rows) return false;
    // With squares of 256, x 300 gives column 1 and offset 44, so the tile may be at most 212
    // wide. Fractions of the position are dropped.
    const float lx = static_cast<float>(x % squareSize);
    const float ly = static_cast<float>(y % squareSize);
    if (lx + t.width > static_cast<float>(squareSize) || ly + t.height > static_cast<float>(squareSize))
        return false;
    if (column) *column = c;
    if (row) *row = r;
    if (localX) *localX = lx;
    if (localY) *localY = ly;
    return true;
}

QVTexture2D* TilesSplitGroup::textureForTile(unsigned int index) const {
    int c = 0, r = 0;
    if (!locateTile(index, &c, &r, nullptr, nullptr)) return nullptr;
    return getSquare(c, r);
}

void TilesSplitGroup::beginDraw(Graphics2D& /*g*/) {}

void TilesSplitGroup::drawTile(Graphics2D& g, unsigned int index, float x, float y, int transform) {
    QVTexture2D* t = textureForTile(index);
    // Covers both a tile that fits no square and a square that has not been set.
    if (!t) return;
    t->getName();
    drawFromBuffer(g, t, index, x, y, transform);
}

void TilesSplitGroup::drawTileScaled(Graphics2D& /*g*/, unsigned int /*index*/, float /*x*/, float /*y*/,
                                     float /*w*/, float /*h*/, int /*transform*/) {}

void TilesSplitGroup::endDraw(Graphics2D& /*g*/) {}

uint64_t TilesSplitGroup::getMemorySize() {
    uint64_t sum = 0;
    for (QVTexture2D* t : squares)
        if (t) sum += static_cast<uint64_t>(t->getMemorySize());
    return sum;
}

void TilesSplitGroup::unload() {
    for (QVTexture2D* t : squares)
        if (t) t->unload();
}

void TilesSplitGroup::restore() {
    for (QVTexture2D* t : squares)
        if (t) t->restore();
}

void TilesSplitGroup::buildBuffer() {
    // Starting from zeros lets a skipped tile keep its 16 floats, so the offsets of the others
    // still match their indices.
    std::vector<float> data(static_cast<size_t>(count) * 16, 0.0f);
    for (unsigned int i = 0; i < count; ++i) {
        const Tile& t = tiles[i];
        // locateTile would refuse this tile too; testing it first gives it a message box instead
        // of a log line.
        if (t.x < 0 || t.y < 0) {
            char text[260];
            std::snprintf(text, sizeof text, "%s\n index: %d , clipX: %f, clipY: %f\n", name.c_str(),
                          static_cast<int>(i), static_cast<double>(t.x), static_cast<double>(t.y));
            sg2d::SGMessageBox(text, name.c_str());
            continue;
        }
        int c = 0, r = 0;
        float lx = 0, ly = 0;
        if (!locateTile(i, &c, &r, &lx, &ly)) {
            sg2d::SGLog("TilesSplitGroup %s: tile %u at (%f, %f) lies outside its %d-pixel square grid",
                        name.c_str(), i, static_cast<double>(t.x), static_cast<double>(t.y), squareSize);
            continue;
        }
        // The offset inside the square is passed, not the tile's own x and y, because the
        // coordinates are relative to that square's texture. A square that is still null leaves
        // zeros, so buildBuffer has to follow setSquare.
        if (QVTexture2D* tex = getSquare(c, r)) fillTileVertices(&data[static_cast<size_t>(i) * 16], t, lx, ly, tex);
    }
    uploadBuffer(data.data());
}

}  // namespace qv
