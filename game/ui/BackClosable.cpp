#include "game/ui/BackClosable.h"

#include "engine/base/SGArray.h"
#include "engine/nodes/SGNode.h"

namespace quorvel {

bool BackClosable::closeTopmost(std::initializer_list<sg2d::SGNode*> parents) {
    // Topmost first: a parent drawn later covers an earlier one, and within
    // a parent the higher order (then the later child) is drawn on top.
    BackClosable* top = nullptr;
    int topParent = -1, topZ = 0;
    int p = 0;
    for (sg2d::SGNode* parent : parents) {
        sg2d::SGArray* children = parent != nullptr && parent->isVisible() ? parent->getChildren() : nullptr;
        for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
            auto* node = static_cast<sg2d::SGNode*>(children->objectAtIndex(i));
            auto* closable = dynamic_cast<BackClosable*>(node);
            if (closable == nullptr || !node->isVisible()) continue;
            if (top == nullptr || p > topParent || node->getZOrder() >= topZ) {
                top = closable;
                topParent = p;
                topZ = node->getZOrder();
            }
        }
        ++p;
    }
    return top != nullptr && top->closeOnBack();
}

}  // namespace quorvel
