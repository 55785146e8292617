/*
 * Keeps a stack of notices by shifting and hiding the existing children before each new one is
 * added.
 */
#include "game/ui/ShowItemLayer.h"

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "game/ui/SetUpMaker.h"

namespace quorvel {

ShowItemLayer* ShowItemLayer::create() {
    ShowItemLayer* l = ui::inited(new ShowItemLayer());
    if (!l) sg2d::SGLog("ShowItemLayer: init failed");
    return l;
}

void ShowItemLayer::pushItemNode(sg2d::SGNode* node) {
    if (!node) return;
    sg2d::SGArray* children = getChildren();
    const unsigned n = children ? children->count() : 0;
    for (unsigned i = 0; i < n; ++i) {
        auto* child = static_cast<sg2d::SGNode*>(children->objectAtIndex(i));
        child->setPositionY(child->getPositionY() - kStep);
        // n leaves out the newcomer: with five earlier children, indexes 0 and 1 are hidden and 2
        // to 4 are left as they are.
        if (n - i >= 4) child->setVisible(false);
    }
    addChild(node);
}

}  // namespace quorvel
