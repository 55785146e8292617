// The stack of item-gain notices under the HUD root: each new notice pushes
// the earlier ones 70 units up and hides all but the three latest of them.
// The notices remove themselves.
#pragma once

#include "engine/nodes/SGNode.h"

namespace quorvel {

class ShowItemLayer : public sg2d::SGNode {
public:
    static constexpr float kStep = 70;

    static ShowItemLayer* create();
    void pushItemNode(sg2d::SGNode* node);
};

}  // namespace quorvel
