/*
 * Tolerant comparison and rotation about a pivot for points, both computed from the coordinates
 * without changing either operand.
 */
#include "engine/base/SGPoint.h"

#include <cfloat>
#include <cmath>

namespace sg2d {

// The test is strict and per coordinate; a NaN coordinate never compares equal.
bool SGPoint::equals(const SGPoint& t) const {
    return std::fabs(x - t.x) < FLT_EPSILON && std::fabs(y - t.y) < FLT_EPSILON;
}

SGPoint SGPoint::rotateByAngle(const SGPoint& pivot, float angle) const {
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    const float dx = x - pivot.x;
    const float dy = y - pivot.y;
    return SGPoint(pivot.x + c * dx - s * dy, pivot.y + s * dx + c * dy);
}

}  // namespace sg2d
