/*
 * Carries two opposite corners through world space and spans a rectangle between them.
 */
#include "game/ui/NodeBox.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/SGNode.h"

namespace ui {

sg2d::SGRect boxIn(sg2d::SGNode* space, sg2d::SGNode* node) {
    const sg2d::SGSize s = node->getContentSize();
    const sg2d::SGPoint a = space->convertToNodeSpace(node->convertToWorldSpace(sg2d::SGPoint(0, 0)));
    const sg2d::SGPoint b = space->convertToNodeSpace(node->convertToWorldSpace(sg2d::SGPoint(s.width, s.height)));
    // Corners landing at x 30 and x 10 give origin 10 and width 20.
    return sg2d::SGRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

}  // namespace ui
