// A close one action step later, for nodes that must not be removed inside
// their own touch or action callback: the target shrinks to nothing at
// once, then the listener hears the value and the target is removed (or,
// without remove, shown again at scale 1).
//
//   quorvel::CloseChild::closeLater(loginPanel, 2, this, true);
//
// Main thread only.
#pragma once

#include <cstdint>

#include "engine/nodes/SGNode.h"
#include "game/ui/WeakRef.h"

namespace quorvel {

class CloseChildListner;

class CloseChild : public sg2d::SGNode {
public:
    ~CloseChild() override;

    static void closeLater(sg2d::SGNode* target, int value, CloseChildListner* listener, bool remove);

private:
    CloseChild() = default;
    void onClose(sg2d::SGNode* node);

    ui::WeakRef<CloseChildListner> listener;
    sg2d::SGNode* target = nullptr;
    int32_t value = 0;
    bool remove = false;
};

}  // namespace quorvel
