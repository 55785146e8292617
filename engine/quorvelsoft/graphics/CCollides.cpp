/*
 * Stores collision records by index and keeps a running box around them. setRect converts to a CCD
 * and goes through setCD, so the range check and the widening happen in one place.
 */
#include "engine/quorvelsoft/graphics/CCollides.h"

#include <algorithm>

namespace qv {

CCollides::CCollides(int c) : count(c > 0 ? c : 0), entries(static_cast<size_t>(c > 0 ? c : 0)) {}

CCollides::~CCollides() = default;

void CCollides::setRect(int index, int mask, int x, int y, int w, int h) {
    // The far edge is inclusive: x 10 with w 4 ends at 13.
    setCD(index, CCD(mask, static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w - 1),
                     static_cast<float>(y + h - 1)));
}

void CCollides::setCD(int index, const CCD& cd) {
    if (index < 0 || index >= count) return;
    entries[static_cast<size_t>(index)] = cd;
    // The box never shrinks, even when an entry is replaced.
    extend(static_cast<int>(cd.x1), static_cast<int>(cd.y1), static_cast<int>(cd.x2), static_cast<int>(cd.y2));
}

void CCollides::extend(int a, int b, int c, int d) {
    left = std::min(left, a);
    top = std::min(top, b);
    right = std::max(right, c);
    bottom = std::max(bottom, d);
    width = right - left;
    height = bottom - top;
}

void CCollides::getBounds(CCD& out) const {
    out.x1 = static_cast<float>(left);
    out.y1 = static_cast<float>(top);
    out.x2 = static_cast<float>(right);
    out.y2 = static_cast<float>(bottom);
}

}  // namespace qv
