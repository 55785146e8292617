/*
 * Looks up the child's parent and hands it the value when it is a CloseChildListner; a null child,
 * one without a parent or a parent of another type ends the call quietly.
 */
#include "game/ui/CloseChildListner.h"

#include "engine/nodes/SGNode.h"

namespace quorvel {

void CloseChildListner::tellParent(sg2d::SGNode* child, int value) {
    sg2d::SGNode* parent = child != nullptr ? child->getParent() : nullptr;
    if (auto* holder = dynamic_cast<CloseChildListner*>(parent)) holder->onCloseChild(value);
}

}  // namespace quorvel
