// A tile map of the editor: `layerCount` layers of `yCount` rows of `xCount`
// cells, each naming a clip of the image set `imagesName` with a transform
// code and a flag, plus collision parts. Matrices are indexed
// [layer][row][column] and all three have the same shape; the eight
// collision lists share one length.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/quorvelsoft/cell/SetObject.h"

namespace qv {

class MapSet : public SetObject {
public:
    MapSet();
    MapSet(int index, const std::string& name);
    ~MapSet() override;

    // Layers cost three lists each even when the map has no rows, so both
    // readers refuse more than this many.
    static constexpr int32_t kMaxLayers = 1024;

    std::string imagesName;
    int32_t xCount = 0;
    int32_t yCount = 0;
    int32_t cellW = 0;
    int32_t cellH = 0;
    int32_t layerCount = 0;
    std::vector<int32_t> cdType;
    std::vector<int32_t> cdMask;
    std::vector<int32_t> cdX1;
    std::vector<int32_t> cdY1;
    std::vector<int32_t> cdX2;
    std::vector<int32_t> cdY2;
    std::vector<int32_t> cdWidth;
    std::vector<int32_t> cdHeight;
    std::vector<std::vector<std::vector<int32_t>>> tileMatrix;
    std::vector<std::vector<std::vector<int32_t>>> flipMatrix;
    std::vector<std::vector<std::vector<int32_t>>> flagMatrix;
    std::vector<std::string> extraLines;
};

}  // namespace qv
