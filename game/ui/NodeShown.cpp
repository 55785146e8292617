/*
 * Climbs from the node to the root, so a single hidden ancestor already makes the answer false.
 */
#include "game/ui/NodeShown.h"

#include "engine/nodes/SGNode.h"

namespace ui {

bool isShownOnScreen(sg2d::SGNode* node) {
    if (node == nullptr || !node->isRunning()) return false;
    for (sg2d::SGNode* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

}  // namespace ui
