// Told when a server wait runs out without the reply. Held weakly by the
// notice line: a screen that dies is never called.
#pragma once

#include "game/ui/WeakTarget.h"

namespace quorvel {

class WaitingListener : public ui::WeakTarget {
public:
    virtual ~WaitingListener() = default;
    virtual void onWaitTimeout() = 0;
};

}  // namespace quorvel
