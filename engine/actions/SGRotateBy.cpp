/*
 * Turns the target by fixed X and Y amounts relative to the rotation it has when the action
 * starts. startWithTarget records that rotation, and update computes each angle from it. Because
 * the start is read again on every run, a repeated action keeps turning further.
 */
#include "engine/actions/SGRotateBy.h"

#include "engine/nodes/SGNode.h"

namespace sg2d {

SGRotateBy::SGRotateBy() : m_fAngleX(0.0f), m_fStartAngleX(0.0f), m_fAngleY(0.0f), m_fStartAngleY(0.0f) {}

SGRotateBy::~SGRotateBy() = default;

SGRotateBy* SGRotateBy::create(float duration, float deltaAngle) {
    return create(duration, deltaAngle, deltaAngle);
}

SGRotateBy* SGRotateBy::create(float duration, float deltaAngleX, float deltaAngleY) {
    SGRotateBy* action = new SGRotateBy();
    action->initWithDuration(duration, deltaAngleX, deltaAngleY);
    action->autorelease();
    return action;
}

bool SGRotateBy::initWithDuration(float duration, float deltaAngleX, float deltaAngleY) {
    SGActionInterval::initWithDuration(duration);
    m_fAngleX = deltaAngleX;
    m_fAngleY = deltaAngleY;
    return true;
}

SGObject* SGRotateBy::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGRotateBy* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGRotateBy*>(zone->m_pCopyObject);
    } else {
        copy = new SGRotateBy();
        zone = newZone = new SGZone(copy);
    }
    SGActionInterval::copyWithZone(zone);
    // Only the duration and deltas are carried over; the start angles are read when the copy
    // itself is started.
    copy->initWithDuration(m_fDuration, m_fAngleX, m_fAngleY);
    delete newZone;
    return copy;
}

void SGRotateBy::startWithTarget(SGNode* target) {
    SGActionInterval::startWithTarget(target);
    if (target) {
        m_fStartAngleX = target->getRotationX();
        m_fStartAngleY = target->getRotationY();
    }
}

void SGRotateBy::update(float t) {
    if (m_pTarget) {
        // The angle is set from the start value, not added to the current one, so rounding does
        // not build up. From 30 with a delta of 90, t = 0.5 gives 75. Rotation set elsewhere
        // during the run is overwritten.
        m_pTarget->setRotationX(m_fStartAngleX + m_fAngleX * t);
        m_pTarget->setRotationY(m_fStartAngleY + m_fAngleY * t);
    }
}

SGFiniteTimeAction* SGRotateBy::reverse() { return create(m_fDuration, -m_fAngleX, -m_fAngleY); }

}  // namespace sg2d
