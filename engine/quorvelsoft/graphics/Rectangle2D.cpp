/*
 * Intersects two rectangles by taking the larger of their near edges and the smaller of their far
 * edges.
 */
#include "engine/quorvelsoft/graphics/Rectangle2D.h"

#include <algorithm>

namespace qv {

Rectangle2D::Rectangle2D(const Rectangle2D& a, const Rectangle2D& b)
    : Shape(),
      x(std::max(a.x, b.x)),
      y(std::max(a.y, b.y)),
      width(std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x)),
      height(std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y)) {
    // Spans 0 to 10 and 15 to 20 give 10 - 15 = -5, stored as 0, while x stays 15.
    if (width < 0) width = 0;
    if (height < 0) height = 0;
}

}  // namespace qv
