// The record every UI touch hook and touch listener receives: the touch's
// current and previous points as the platform reports them (view pixels,
// y down) and the same two points in the receiving component's own
// coordinates (origin top-left, y down).
//
//   void MyButton::onTouchEnded(const qv::TouchEvent* e) {
//       if (containsPoint(e->localPoint.x, e->localPoint.y)) click();
//   }
#pragma once

#include "engine/base/SGPoint.h"
#include "engine/quorvelsoft/graphics/Point2D.h"

namespace sg2d {
class SGNode;
class SGTouch;
}  // namespace sg2d

namespace qv {

class TouchEvent {
public:
    TouchEvent() = default;
    // Fills all four points from the touch, converted for `component`.
    TouchEvent(sg2d::SGNode* component, sg2d::SGTouch* touch);

    sg2d::SGPoint locationInView;
    sg2d::SGPoint previousLocationInView;
    Point2D localPoint;
    Point2D previousLocalPoint;
};

// A view point through the director's design conversion into the node's space.
Point2D convertViewToLocal(sg2d::SGNode* node, const sg2d::SGPoint& viewPoint);

}  // namespace qv
