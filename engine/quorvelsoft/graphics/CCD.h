// A collision/bounds record of the sprite editor: a rectangle (type 1,
// corners ordered) or a line (type 2, end points as given), with the editor's
// category mask. A plain 24-byte value.
#pragma once

#include <cstdint>

namespace qv {

class CCD {
public:
    enum { kRect = 1, kLine = 2 };

    CCD() = default;
    // Rectangle from two corners in any order.
    CCD(int mask, float xa, float ya, float xb, float yb);
    static CCD createLine(int mask, float x1, float y1, float x2, float y2);

    float getWidth() const { return x2 - x1; }
    float getHeight() const { return y2 - y1; }

    uint8_t type = kRect;
    int mask = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

}  // namespace qv
