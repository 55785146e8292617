/*
 * Moves its node along a straight line by setting an absolute position computed from a tracked
 * origin. The start records that origin, and each update relies on the position stored by the one
 * before it, so updates must follow a start on the same node.
 */
#include "engine/actions/SGMoveBy.h"

#include "engine/nodes/SGNode.h"

namespace sg2d {

SGMoveBy::SGMoveBy() = default;

SGMoveBy::~SGMoveBy() = default;

SGMoveBy* SGMoveBy::create(float duration, const SGPoint& delta) {
    SGMoveBy* action = new SGMoveBy();
    action->initWithDuration(duration, delta);
    action->autorelease();
    return action;
}

bool SGMoveBy::initWithDuration(float duration, const SGPoint& delta) {
    SGActionInterval::initWithDuration(duration);
    m_positionDelta = delta;
    return true;
}

SGObject* SGMoveBy::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGMoveBy* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGMoveBy*>(zone->m_pCopyObject);
    } else {
        copy = new SGMoveBy();
        zone = newZone = new SGZone(copy);
    }
    SGActionInterval::copyWithZone(zone);
    copy->initWithDuration(m_fDuration, m_positionDelta);
    delete newZone;
    return copy;
}

void SGMoveBy::startWithTarget(SGNode* target) {
    SGActionInterval::startWithTarget(target);
    if (target) {
        // Both are set alike so that the first update sees no outside movement.
        m_previousPosition = m_startPosition = target->getPosition();
    }
}

void SGMoveBy::update(float t) {
    if (!m_pTarget) {
        return;
    }
    SGPoint current = m_pTarget->getPosition();
    // If the last update left x at 10 and other code moved it to 15, the origin moves by 5 and the
    // rest of the move keeps that shift.
    m_startPosition = m_startPosition + (current - m_previousPosition);
    SGPoint next = m_startPosition + m_positionDelta * t;
    m_pTarget->setPosition(next);
    m_previousPosition = next;
}

SGFiniteTimeAction* SGMoveBy::reverse() { return SGMoveBy::create(m_fDuration, -m_positionDelta); }

}  // namespace sg2d
