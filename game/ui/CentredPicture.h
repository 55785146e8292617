// A picture placed in the middle of a box of the layout: the sprite of the
// file, upright in the layout's y-down space, anchored and standing at the
// box's centre. The caller adds it where it belongs.
//
//   if (sg2d::SGSprite* back = ui::centredPicture(kBack, getContentSize(), "UnderCityCard")) addChild(back);
//
// Main thread only.
#pragma once

#include "engine/base/SGSize.h"
#include "game/ui/UiForward.h"

namespace ui {

// Null (logged under `who`) when the picture cannot be made.
sg2d::SGSprite* centredPicture(const char* path, const sg2d::SGSize& size, const char* who);

}  // namespace ui
