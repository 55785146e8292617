// Places a node inside a component by an anchor code 0..8 (column left,
// centre, right; row top, centre, bottom; y grows downwards). A node flipped
// upright (negative vertical scale) gets its vertical anchor point swapped.
#pragma once

namespace sg2d {
class SGNode;
}

namespace qv_uiedit {

class UEComponent;

void alignNodeByAnchor(int anchor, sg2d::SGNode* node, UEComponent* component);

}  // namespace qv_uiedit
