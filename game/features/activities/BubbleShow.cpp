#include "game/features/activities/BubbleShow.h"

#include "engine/nodes/SGNode.h"
#include "engine/quorvelsoft/text/StringUtils.h"

namespace quorvel {

BubbleShow::BubbleShow(sg2d::SGNode* card) : node(card) {
    height = float(qv::randomInt(0, kStartHeights));
    if (node != nullptr) {
        baseX = node->getPosition().x;
        baseY = node->getPosition().y;
    }
}

void BubbleShow::step() {
    // Landed: a new hop, or none, at random.
    if (height <= 0) velocity = float(qv::randomInt(0, 2));
    velocity -= gravity;
    height += velocity;
    // Interface space is y-down: the card rises by its height.
    if (node != nullptr) node->setPosition(sg2d::SGPoint(baseX, baseY - height));
}

}  // namespace quorvel
