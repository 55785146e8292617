// One character rendered by a native-font renderer: its measured size, its
// advance and bearings, and its pixels as 2-byte intensity/coverage pairs
// (rows from the top, intensity always 255), ready for an AI88 texture.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/SGObject.h"

namespace sg2d {

class SGGlyph : public SGObject {
public:
    SGGlyph() = default;
    ~SGGlyph() override = default;

    static SGGlyph* create();

    float width = 0;
    float height = 0;
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
    // 2 bytes per pixel; the row length is the width cut to an integer.
    std::vector<uint8_t> pixels;
};

}  // namespace sg2d
