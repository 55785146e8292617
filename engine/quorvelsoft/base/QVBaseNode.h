// The engine layer's node base: an engine node whose removal (of itself or
// of its children) can be requested from inside its own callbacks and is
// carried out on the next scheduler tick.
//
//   node->removeFromParentLater(true);   // safe inside a touch handler
#pragma once

#include "engine/nodes/SGNode.h"

namespace qv {

class QVBaseNode : public sg2d::SGNode {
public:
    // What the next tick removes.
    enum {
        kRemoveNone = 0,
        kRemoveChildren = 1,
        kRemoveSelf = 2,
        kRemoveChildrenCleanup = 3,
        kRemoveSelfCleanup = 4,
    };

    QVBaseNode();
    ~QVBaseNode() override;

    virtual void removeFromParentLater(bool cleanup);
    virtual void removeAllChildrenLater(bool cleanup);
    virtual void onDeferredRemoval(float dt);

    int getPendingRemoval() const { return pendingRemoval; }

protected:
    int pendingRemoval;
};

}  // namespace qv
