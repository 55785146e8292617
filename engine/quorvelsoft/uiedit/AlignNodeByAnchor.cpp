/*
 * Sets a node's anchor point and position together, so that its chosen corner, edge or centre
 * lands on the same spot of the component.
 */
#include "engine/quorvelsoft/uiedit/AlignNodeByAnchor.h"

#include "engine/nodes/SGNode.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"

namespace qv_uiedit {

void alignNodeByAnchor(int anchor, sg2d::SGNode* node, UEComponent* component) {
    if (!node || !component || anchor < 0 || anchor > 8) return;
    const float w = static_cast<float>(component->getWidth());
    const float h = static_cast<float>(component->getHeight());
    // Code 5 gives column 2 and row 1: anchor point (1, 0.5) at (w, h / 2), the middle of the
    // right edge.
    const int col = anchor % 3, row = anchor / 3;
    const float ax = col == 0 ? 0.0f : (col == 1 ? 0.5f : 1.0f);
    const float x = col == 0 ? 0.0f : (col == 1 ? w / 2 : w);
    // A negative scale mirrors the node about its anchor point, which swaps the edges that 0 and 1
    // stand for.
    const bool flipped = node->getScaleY() < 0;
    float ay = 0.5f, y = h / 2;
    if (row == 0) {
        ay = flipped ? 1.0f : 0.0f;
        y = 0;
    } else if (row == 2) {
        ay = flipped ? 0.0f : 1.0f;
        y = h;
    }
    node->setAnchorPoint(sg2d::SGPoint(ax, ay));
    node->setPosition(sg2d::SGPoint(x, y));
}

}  // namespace qv_uiedit
