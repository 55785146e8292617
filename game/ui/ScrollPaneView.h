// The scroll view inside a layout's scroll pane, found by the pane's name:
// null when the surface is null, the layout has no such pane, or the pane
// holds no view. The lists, grids and trees that windows fill go through it.
//
//   qv::UIScrollView* list = ui::scrollViewOf(surface, "nrk");
//   if (list == nullptr) return;
#pragma once

#include <string>

#include "game/ui/UiForward.h"

namespace ui {

qv::UIScrollView* scrollViewOf(UESurfaceNode* surface, const std::string& pane);

}  // namespace ui
