/*
 * Brings the target's X and Y scale to absolute end factors, whatever they were before. The end
 * factors are fixed at init, while the start factors and differences are worked out in
 * startWithTarget, which must therefore run before update. Running it again on a node already at
 * the end scale changes nothing.
 */
#include "engine/actions/SGScaleTo.h"

#include "engine/nodes/SGNode.h"

namespace sg2d {

SGScaleTo::SGScaleTo()
    : m_fStartScaleX(0.0f),
      m_fStartScaleY(0.0f),
      m_fEndScaleX(0.0f),
      m_fEndScaleY(0.0f),
      m_fDeltaX(0.0f),
      m_fDeltaY(0.0f) {}

SGScaleTo::~SGScaleTo() = default;

SGScaleTo* SGScaleTo::create(float duration, float s) { return create(duration, s, s); }

SGScaleTo* SGScaleTo::create(float duration, float sx, float sy) {
    SGScaleTo* action = new SGScaleTo();
    action->initWithDuration(duration, sx, sy);
    action->autorelease();
    return action;
}

bool SGScaleTo::initWithDuration(float duration, float sx, float sy) {
    SGActionInterval::initWithDuration(duration);
    m_fEndScaleX = sx;
    m_fEndScaleY = sy;
    return true;
}

SGObject* SGScaleTo::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGScaleTo* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGScaleTo*>(zone->m_pCopyObject);
    } else {
        copy = new SGScaleTo();
        zone = newZone = new SGZone(copy);
    }
    SGActionInterval::copyWithZone(zone);
    // Start and delta values are left out because startWithTarget recomputes them for the copy's
    // own node.
    copy->initWithDuration(m_fDuration, m_fEndScaleX, m_fEndScaleY);
    delete newZone;
    return copy;
}

void SGScaleTo::startWithTarget(SGNode* target) {
    SGActionInterval::startWithTarget(target);
    if (target) {
        m_fStartScaleX = target->getScaleX();
        m_fStartScaleY = target->getScaleY();
    }
    // The difference depends on the node's scale at this moment, so it cannot be computed at init.
    m_fDeltaX = m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fEndScaleY - m_fStartScaleY;
}

void SGScaleTo::update(float t) {
    if (m_pTarget) {
        // Going from 1 to 3 the delta is 2, so t = 0.25 sets a scale of 1.5.
        m_pTarget->setScaleX(m_fStartScaleX + m_fDeltaX * t);
        m_pTarget->setScaleY(m_fStartScaleY + m_fDeltaY * t);
    }
}

}  // namespace sg2d
