// A column that only its owner's code scrolls: a vertical scroll view that
// takes no touch, shows no bars and stops dead at its ends, for the lists
// the game moves itself, such as the dungeon goals beside the map.
//
//   list = ui::codeScrolledView(width, height);
//   if (list != nullptr) addChild(list);
//
// Main thread only.
#pragma once

namespace ui {

class UIScrollViewExt;

// Autoreleased; null when the view cannot be made.
UIScrollViewExt* codeScrolledView(int width, int height);

}  // namespace ui
