// A tile map definition: layers of equal cells (each naming a clip of one
// tile group, a transform code and a flag), the map's size in pixels and up
// to eight collision shapes kept for the game. Built once from an editor map
// set when its resource loads; drawn by map nodes through `render`.
//
//   qv::CMapMeta* meta = qv::CMapMeta::createFromMapSet(*mapSet, tiles);  // caller owns it
//   int drawn = meta->render(&g, 0, 0, 480, 320);   // cells that meet the rectangle
//
// The tile group is borrowed (its resource owns it) and may be null: then
// nothing is drawn. Cells whose clip the tile group does not have draw
// nothing and are not counted.
#pragma once

#include <vector>

#include "engine/quorvelsoft/graphics/CCD.h"

namespace qv {

class CMapLayer;
class Graphics2D;
class ITiles;
class MapSet;

class CMapMeta {
public:
    static constexpr int kCollisionParts = 8;
    static constexpr int kMaxCells = 65535;  // per axis: the layers count in 16 bits

    // Negative counts are taken as 0, counts per axis above kMaxCells as kMaxCells.
    CMapMeta(ITiles* tiles, int cellW, int cellH, int layerCount, int xCount, int yCount);
    virtual ~CMapMeta();
    CMapMeta(const CMapMeta&) = delete;
    CMapMeta& operator=(const CMapMeta&) = delete;

    // The definition of a map set over its tile group (null allowed). The
    // set's counts are checked against its matrices: layers, rows and
    // columns the matrices do not hold are left out (logged), cells missing
    // from any matrix stay empty, collision parts beyond the eight shapes or
    // beyond the shortest collision list are ignored. The caller owns it.
    static CMapMeta* createFromMapSet(const MapSet& set, ITiles* tiles);

    // Ignored (false) for a layer, column or row outside the map.
    bool setTile(int layer, int column, int row, int tile, int flip, int flag);
    // Shape `index` (0 .. 7): a rectangle with ordered corners for type 1,
    // else a line through the two points. Ignored (false) for other indices.
    bool setCD(int index, int type, int mask, int x1, int y1, int x2, int y2);

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    // Columns and rows of the cells that meet the rectangle (x, y, w, h),
    // clamped to the map; an empty range (column2 < column1) when the map
    // has no cells or no cell size.
    void getCellRange(float x, float y, float w, float h, int& column1, int& row1, int& column2,
                      int& row2) const;
    // Draws every layer's cells that meet (x, y, w, h) at (column x cellW,
    // row x cellH), each scaled to one cell; returns the cells drawn.
    int render(Graphics2D* g, int x, int y, int w, int h);

    int getLayerCount() const { return static_cast<int>(layers.size()); }
    CMapLayer* getLayer(int layer) const;

    int cellW;
    int cellH;
    int xCount;
    int yCount;
    int width;
    int height;
    ITiles* tiles;
    std::vector<CMapLayer*> layers;
    std::vector<CCD> cdParts;
};

}  // namespace qv
