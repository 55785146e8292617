/*
 * Narrows the pixel checks of the item tests to one node's area, and reads a frame back after
 * optionally saving it as a screenshot.
 */
#include "tests/game/features/items/ItemsPixels.h"

#include <algorithm>

#include "engine/nodes/SGNode.h"
#include "tests/game/features/items/ItemsTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace itemstest {

int countColourIn(const std::vector<sg2dtest::RGBA>& px, int w, sg2d::SGNode* node, uint32_t rgb, int tolerance) {
    // -1 keeps a missing node apart from one without matching pixels.
    if (node == nullptr) return -1;
    const sg2d::SGPoint a = node->convertToWorldSpace(sg2d::SGPoint(0, 0));
    const sg2d::SGPoint b =
        node->convertToWorldSpace(sg2d::SGPoint(node->getContentSize().width, node->getContentSize().height));
    // A flipped node swaps its corners, so they are sorted first.
    return countColour(px, w, rgb, tolerance, int(std::min(a.x, b.x)), int(std::min(a.y, b.y)),
                       int(std::max(a.x, b.x)), int(std::max(a.y, b.y)));
}

std::vector<sg2dtest::RGBA> shotPixels(const char* shotVariable, const char* name, const char* keepVariable, int w,
                                       int h) {
    // A failed write is reported, yet the pixels are still returned.
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked(shotVariable, name, w, h)) << name;
    return framePixels(w, h, keepVariable);
}

}  // namespace itemstest
