// The map's compass, shared by the units that walk: headings in degrees
// counter-clockwise from east with y growing downwards on the map, the four
// facing directions they fall into, and distances between map points.
#pragma once

#include <cmath>

#include "engine/base/SGPoint.h"

namespace quorvel {
namespace mapheading {

constexpr float kPi = 3.14159265358979323846f;

// 0 to 360 degrees from `from` towards `to`.
inline float headingTo(const sg2d::SGPoint& from, const sg2d::SGPoint& to) {
    float h = std::atan2(-(to.y - from.y), to.x - from.x) * 180.0f / kPi;
    if (h < 0) h += 360.0f;
    return h;
}

// The facing whose quarter holds the heading: 0 up (45 to 135 degrees),
// 1 left, 2 down, 3 right.
inline int directionOfHeading(float heading) {
    int h = int(heading) - 45;
    if (h < 0) h += 360;
    return (h / 90) & 3;
}

// The heading each facing points along: up 90, left 180, down 270, right 0.
inline int headingOfDirection(int direction) {
    switch (direction) {
        case 0: return 90;
        case 1: return 180;
        case 2: return 270;
        default: return 0;
    }
}

inline float distance(const sg2d::SGPoint& a, const sg2d::SGPoint& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace mapheading
}  // namespace quorvel
