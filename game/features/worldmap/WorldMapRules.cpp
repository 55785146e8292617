/*
 * Converts between map pixels, cells and picture points, and reads an NPC's functions and icon out
 * of a bit mask. Both conversions flip the y axis, because map pixels count down from the top
 * while the picture counts up from the bottom. On the function side bitOf() feeds functionList(),
 * and npcIcon() hands that list's first entry to functionIcon().
 */
#include "game/features/worldmap/WorldMapRules.h"

#include <cmath>

#include "engine/quorvelsoft/text/Format.h"

namespace quorvel::worldmap {

namespace {

constexpr int kFunctionCount = 25;
// Indexes 0 ... 21 read bits 28 down to 7; the last three are bits 0, 4, 5.
constexpr int kHighBit = 28;
constexpr int kLastHighIndex = 21;
constexpr int kLowBits[] = {0, 4, 5};

struct FunctionIcon {
    int index;
    Icon icon;
};
constexpr FunctionIcon kIcons[] = {
    {2, {Icon::kFrame, 26}},  {3, {Icon::kFrame, 25}},  {4, {Icon::kFrame, 21}},   {7, {Icon::kFrame, 20}},
    {9, {Icon::kFrame, 23}},  {11, {Icon::kFrame, 72}}, {15, {Icon::kFrame, 24}},  {17, {Icon::kFrame, 20}},
    {23, {Icon::kTeleport, 0}}, {24, {Icon::kTeleport, 0}},
};

// Index 2 reads bit 28 - 2 = 26, and index 24 reads kLowBits[24 - 21 - 1], which is bit 5. The
// index must stay within 0 ... 24, or kLowBits is read out of bounds.
int bitOf(int index) { return index <= kLastHighIndex ? kHighBit - index : kLowBits[index - kLastHighIndex - 1]; }

// Guards the divisions in both conversions against a zero size.
bool sized(const sg2d::SGSize& picture, const sg2d::SGSize& mapCells) {
    return picture.width > 0 && picture.height > 0 && mapCells.width > 0 && mapCells.height > 0;
}

}  // namespace

// With a 400 x 300 picture of 100 x 75 cells the map is 3200 x 2400 pixels, so pixel (1600, 600)
// lands on (200, 225).
sg2d::SGPoint toPicture(const sg2d::SGSize& picture, const sg2d::SGSize& mapCells, int px, int py) {
    if (!sized(picture, mapCells)) return sg2d::SGPoint(0, 0);
    const float w = mapCells.width * kCellPixels;
    const float h = mapCells.height * kCellPixels;
    return sg2d::SGPoint(picture.width * float(px) / w, picture.height * (h - float(py)) / h);
}

// Undoes toPicture() down to whole cells: in the same 400 x 300 picture, (200, 225) gives 50 and
// 18.75, cut to cell (50, 18).
bool tapToCell(const sg2d::SGSize& picture, const sg2d::SGSize& mapCells, float x, float y, int* cellX, int* cellY) {
    if (!sized(picture, mapCells)) return false;
    const float w = mapCells.width * kCellPixels;
    const float h = mapCells.height * kCellPixels;
    *cellX = int(std::trunc(w * x / picture.width / kCellPixels));
    *cellY = int(std::trunc(h * (picture.height - y) / picture.height / kCellPixels));
    return true;
}

std::vector<int> functionList(uint32_t functionBits) {
    std::vector<int> out;
    for (int i = 0; i < kFunctionCount; ++i) {
        if ((functionBits >> bitOf(i)) & 1u) out.push_back(i);
    }
    return out;
}

Icon functionIcon(int functionIndex) {
    for (const FunctionIcon& f : kIcons) {
        if (f.index == functionIndex) return f.icon;
    }
    return {};
}

// For 0x04000010, bits 26 and 4 give the list {2, 23}, and index 2 decides: frame 26. A first
// function without an entry in kIcons gives no icon, even when a later one has an entry.
Icon npcIcon(uint32_t functionBits) {
    const std::vector<int> functions = functionList(functionBits);
    return functions.empty() ? Icon{} : functionIcon(functions.front());
}

std::string mapPicturePath(int mapId) { return qv::Format<char, 64>("%s%06d.png", "scenemap/", mapId).c_str(); }

std::string titlePicturePath(const std::string& pictureId) {
    return "ui_edit/res/big_picture/map/dt" + pictureId + ".png";
}

}  // namespace quorvel::worldmap
