/*
 * Builds a layer as three grids of one shape and writes a cell's clip, transform and flag
 * together.
 */
#include "engine/quorvelsoft/cellmap/CMapLayer.h"

namespace qv {

CMapLayer::CMapLayer(uint16_t columns, uint16_t rows)
    : xCount(columns),
      yCount(rows),
      tiles(rows, std::vector<int32_t>(columns, -1)),
      flips(rows, std::vector<int32_t>(columns, 0)),
      flags(rows, std::vector<int32_t>(columns, 0)) {}

CMapLayer::~CMapLayer() = default;

bool CMapLayer::setCell(int column, int row, int tile, int flip, int flag) {
    // This one check covers all three grids, since the constructor sizes them alike.
    if (!contains(column, row)) return false;
    tiles[row][column] = tile;
    flips[row][column] = flip;
    flags[row][column] = flag;
    return true;
}

}  // namespace qv
