// Told the number typed on the keypad (with the tag of the field being
// edited), or that the keypad was closed. Held weakly.
#pragma once

#include "game/ui/WeakTarget.h"

namespace quorvel {

class UINumInputListener : public ui::WeakTarget {
public:
    virtual ~UINumInputListener() = default;
    virtual void onNumInput(int value, int enterTag) = 0;
    virtual void onNumInputCancel() = 0;
};

}  // namespace quorvel
