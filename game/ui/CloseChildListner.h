// Told the value when a deferred close (CloseChild::closeLater) runs. Held
// weakly: a listener that died is not told.
#pragma once

#include "game/ui/WeakTarget.h"

namespace quorvel {

class CloseChildListner : public ui::WeakTarget {
public:
    virtual ~CloseChildListner() = default;
    virtual void onCloseChild(int value) = 0;
};

}  // namespace quorvel
