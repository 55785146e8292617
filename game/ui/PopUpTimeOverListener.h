// Told when a pop-up's countdown runs out, with the pop-up's id. Held
// weakly: a listener that dies is not told, and its pop-ups close.
#pragma once

#include "game/ui/WeakTarget.h"

namespace quorvel {

class PopUpTimeOverListener : public ui::WeakTarget {
public:
    virtual ~PopUpTimeOverListener() = default;
    virtual void onPopUpTimeOver(int popUpId) = 0;
};

}  // namespace quorvel
