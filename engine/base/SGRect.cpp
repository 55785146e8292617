/*
 * Assignment, tolerant comparison and point containment for rectangles, built on the origin and
 * size members.
 */
#include "engine/base/SGRect.h"

namespace sg2d {

void SGRect::setRect(float x, float y, float w, float h) {
    origin.x = x;
    origin.y = y;
    size.width = w;
    size.height = h;
}

bool SGRect::equals(const SGRect& r) const { return origin.equals(r.origin) && size.equals(r.size); }

// With a negative width or height the minimum exceeds the maximum, so no point is inside.
bool SGRect::containsPoint(const SGPoint& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

}  // namespace sg2d
