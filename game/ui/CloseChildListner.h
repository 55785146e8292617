// Told the value when a deferred close (CloseChild::closeLater) runs. Held
// weakly: a listener that died is not told.
//
// A page added as a child of the window that holds it (a list inside the
// NPC dialog) tells that window it closed with tellParent(this): the
// parent hears the value when it listens, and nothing happens otherwise.
#pragma once

#include "game/ui/UiForward.h"
#include "game/ui/WeakTarget.h"

namespace quorvel {

class CloseChildListner : public ui::WeakTarget {
public:
    virtual ~CloseChildListner() = default;
    virtual void onCloseChild(int value) = 0;

    static void tellParent(sg2d::SGNode* child, int value = 0);
};

}  // namespace quorvel
