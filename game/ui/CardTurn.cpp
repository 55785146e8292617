/*
 * Runs each quarter turn as an orbit-camera action on its node; the halfway callback is the
 * caller's cue for turnIn.
 */
#include "game/ui/CardTurn.h"

#include "engine/actions/SGOrbitCamera.h"
#include "engine/actions/SGSequence.h"
#include "engine/nodes/SGNode.h"

namespace ui::cardturn {

namespace {

// Radius 1, no change of radius, no tilt: a turn about the upright axis.
sg2d::SGOrbitCamera* quarterFrom(float angle, float seconds) {
    // Sweeps 90 degrees from the given angle: 0 to 90 leaves the back edge-on, 270 to 360 brings
    // the face round to flat.
    return sg2d::SGOrbitCamera::create(seconds, 1, 0, angle, 90, 0, 0);
}

}  // namespace

void turnAway(sg2d::SGNode* back, float seconds, sg2d::SGObject* target, sg2d::SEL_CallFunc halfway) {
    // Without a back the callback runs before turnAway returns, so the face must be built
    // beforehand.
    if (back == nullptr) {
        (target->*halfway)();
        return;
    }
    back->runAction(sg2d::SGSequence::createWithTwoActions(quarterFrom(0, seconds),
                                                           sg2d::SGCallFunc::create(target, halfway)));
}

void turnIn(sg2d::SGNode* back, sg2d::SGNode* face, float seconds) {
    if (back != nullptr) back->removeFromParentAndCleanup(true);
    if (face == nullptr) return;
    face->runAction(quarterFrom(270, seconds));
    face->setVisible(true);
}

}  // namespace ui::cardturn
