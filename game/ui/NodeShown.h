// Whether a node can be seen: it is on a running scene and neither it nor
// any parent is hidden. The keyboard's forms and the guide's lit rows ask it.
#pragma once

#include "game/ui/UiForward.h"

namespace ui {

bool isShownOnScreen(sg2d::SGNode* node);

}  // namespace ui
