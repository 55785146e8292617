// Whether a node can be seen: it is on a running scene and neither it nor
// any parent is hidden. The keyboard's forms and the guide's lit rows ask it.
#pragma once

namespace sg2d {
class SGNode;
}

namespace ui {

bool isShownOnScreen(sg2d::SGNode* node);

}  // namespace ui
