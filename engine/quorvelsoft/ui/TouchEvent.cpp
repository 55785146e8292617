/*
 * Captures a touch's current and previous view points and converts both through the director's
 * design space into a component's own space.
 */
#include "engine/quorvelsoft/ui/TouchEvent.h"

#include "engine/base/SGDirector.h"
#include "engine/nodes/SGNode.h"
#include "engine/touch/SGTouch.h"

namespace qv {

Point2D convertViewToLocal(sg2d::SGNode* node, const sg2d::SGPoint& viewPoint) {
    sg2d::SGPoint design = sg2d::SGDirector::sharedDirector()->convertViewToDesign(viewPoint);
    // Without a node the result stays in design coordinates.
    sg2d::SGPoint local = node ? node->convertToNodeSpace(design) : design;
    return Point2D(local.x, local.y);
}

TouchEvent::TouchEvent(sg2d::SGNode* component, sg2d::SGTouch* touch) {
    // A null touch leaves the four points at their defaults.
    if (!touch) return;
    locationInView = touch->getLocationInView();
    previousLocationInView = touch->getPreviousLocationInView();
    localPoint = convertViewToLocal(component, locationInView);
    previousLocalPoint = convertViewToLocal(component, previousLocationInView);
}

}  // namespace qv
