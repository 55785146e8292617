// One layer of a tile map definition: per cell the clip index it shows, the
// transform code of that clip and a flag kept for the game, each indexed
// [row][column]. A new layer's cells are empty (clip -1, transform 0, flag 0).
#pragma once

#include <cstdint>
#include <vector>

namespace qv {

class CMapLayer {
public:
    CMapLayer(uint16_t columns, uint16_t rows);
    virtual ~CMapLayer();

    // False (nothing changed) outside the layer.
    bool setCell(int column, int row, int tile, int flip, int flag);
    bool contains(int column, int row) const { return column >= 0 && row >= 0 && column < xCount && row < yCount; }

    uint16_t xCount;
    uint16_t yCount;
    std::vector<std::vector<int32_t>> tiles;
    std::vector<std::vector<int32_t>> flips;
    std::vector<std::vector<int32_t>> flags;
};

}  // namespace qv
