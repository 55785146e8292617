/*
 * Builds both record kinds: the rectangle constructor sorts its corners, turning (5, 9), (1, 2)
 * into (1, 2)-(5, 9), while createLine preserves direction.
 */
#include "engine/quorvelsoft/graphics/CCD.h"

#include <algorithm>

namespace qv {

CCD::CCD(int m, float xa, float ya, float xb, float yb)
    : type(kRect), mask(m), x1(std::min(xa, xb)), y1(std::min(ya, yb)), x2(std::max(xa, xb)), y2(std::max(ya, yb)) {}

CCD CCD::createLine(int m, float ax, float ay, float bx, float by) {
    CCD c;
    c.type = kLine;
    c.mask = m;
    c.x1 = ax;
    c.y1 = ay;
    c.x2 = bx;
    c.y2 = by;
    return c;
}

}  // namespace qv
