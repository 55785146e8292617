// The guide's reach into the blood-soul devour window, filled by the soul
// feature at start-up: the window's first card icon for the guide's
// "blood_soul_swallow" target (null: none, or no window). Kept apart from
// the guide's window hooks so that a feature's hook does not touch every
// user of the guide.
#pragma once

#include "game/ui/UiForward.h"

namespace quorvel::guide {

using SwallowCardHook = sg2d::SGNode* (*)();

// The hook itself, null until the soul feature sets it.
SwallowCardHook& swallowCardHook();

}  // namespace quorvel::guide
