// The draw tests' reading of a screen by the boxes of its nodes, beside
// framePixels and countColour of the item windows' test bed: the screen
// shot when asked and read back, and a colour counted in a node's box.
//
//   px = itemstest::shotPixels("HEROES_SHOT", "heroes-ranking", "HEROES_PNG", 800, 480);
//   EXPECT_GT(itemstest::countColourIn(px, 800, row, 0x00ff00), 10);
#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/sg2d/SGTestGL.h"

namespace sg2d {
class SGNode;
}

namespace itemstest {

// countColour over a node's own box (in read-back pixels); -1 without the node.
int countColourIn(const std::vector<sg2dtest::RGBA>& px, int w, sg2d::SGNode* node, uint32_t rgb,
                  int tolerance = 24);

// The drawn w x h screen: written as <name>.png into the folder the
// variable `shotVariable` names (when it names one), then read back as
// framePixels does.
std::vector<sg2dtest::RGBA> shotPixels(const char* shotVariable, const char* name, const char* keepVariable, int w,
                                       int h);

}  // namespace itemstest
