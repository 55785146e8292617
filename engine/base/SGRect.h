// An axis-aligned rectangle: origin is the lower-left corner (y up).
//
// Plain value. Negative sizes are kept as given, never normalised.
#pragma once

#include "engine/base/SGPoint.h"
#include "engine/base/SGSize.h"

namespace sg2d {

class SGRect {
public:
    SGPoint origin;
    SGSize size;

    constexpr SGRect() = default;
    constexpr SGRect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr SGRect(const SGRect&) = default;
    constexpr SGRect& operator=(const SGRect&) = default;

    void setRect(float x, float y, float w, float h);
    bool equals(const SGRect& rect) const;

    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside.
    bool containsPoint(const SGPoint& point) const;
};

inline constexpr SGRect SGRectZero{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace sg2d
