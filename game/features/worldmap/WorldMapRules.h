// The world map's arithmetic and tables, apart from its windows: map pixels
// to picture coordinates and taps back to cells, the NPC functions of a
// point's function bits and their icons, the arrows' threshold and the
// file names of the pictures.
//
//   sg2d::SGPoint p = worldmap::toPicture(picture, cells, 32 * cellX, 32 * cellY);
//   worldmap::Icon icon = worldmap::npcIcon(point.number);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/SGGeometry.h"

namespace quorvel::worldmap {

constexpr int kCellPixels = 32;
// An arrow shows while the content reaches this far beyond its side.
constexpr float kArrowDistance = 5.0f;

// Picture coordinates (y up from the bottom of the map) of a position in
// map pixels; (0, 0) unless the picture and the map's size in cells are
// all above 0.
sg2d::SGPoint toPicture(const sg2d::SGSize& picture, const sg2d::SGSize& mapCells, int px, int py);

// The cell under a point of the picture (its own coordinates, y up); false,
// with no cell, unless the picture and the map's size in cells are above 0.
bool tapToCell(const sg2d::SGSize& picture, const sg2d::SGSize& mapCells, float x, float y, int* cellX, int* cellY);

// The NPC function indexes (0 ... 24) whose bits are set, in index order.
std::vector<int> functionList(uint32_t functionBits);

struct Icon {
    enum Kind { kNone, kFrame, kTeleport };
    Kind kind = kNone;
    int frame = 0;
};
Icon functionIcon(int functionIndex);
// The icon of the first function only; none for an empty list.
Icon npcIcon(uint32_t functionBits);

inline bool arrowShown(float overflow) { return overflow >= kArrowDistance; }

// "scenemap/000007.png" for map 7.
std::string mapPicturePath(int mapId);
// The title pictures of maps and regions by their picture id.
std::string titlePicturePath(const std::string& pictureId);

}  // namespace quorvel::worldmap
