/*
 * Turns a move to a fixed destination into a move by a delta, leaving the stepping to SGMoveBy.
 * The delta is not usable until startWithTarget has run.
 */
#include "engine/actions/SGMoveTo.h"

#include "engine/nodes/SGNode.h"

namespace sg2d {

SGMoveTo::SGMoveTo() = default;

SGMoveTo::~SGMoveTo() = default;

SGMoveTo* SGMoveTo::create(float duration, const SGPoint& position) {
    SGMoveTo* action = new SGMoveTo();
    action->initWithDuration(duration, position);
    action->autorelease();
    return action;
}

bool SGMoveTo::initWithDuration(float duration, const SGPoint& position) {
    SGActionInterval::initWithDuration(duration);
    m_endPosition = position;
    return true;
}

SGObject* SGMoveTo::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGMoveTo* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGMoveTo*>(zone->m_pCopyObject);
    } else {
        copy = new SGMoveTo();
        zone = newZone = new SGZone(copy);
    }
    SGMoveBy::copyWithZone(zone);
    // Sets the destination, which the base copy does not know about; the delta it copied is
    // replaced when the copy starts on a node.
    copy->initWithDuration(m_fDuration, m_endPosition);
    delete newZone;
    return copy;
}

void SGMoveTo::startWithTarget(SGNode* target) {
    SGMoveBy::startWithTarget(target);
    if (target) {
        // From x = 40 to a destination of 100 the delta is 60; a node moved by other code during
        // the run ends up off the destination by that amount.
        m_positionDelta = m_endPosition - target->getPosition();
    }
}

}  // namespace sg2d
