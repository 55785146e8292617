/*
 * Adds a row of parabolic hops to a straight move. The start records the node's position; each
 * update corrects that origin for outside movement, computes the offset for t and remembers where
 * it put the node for the next correction.
 */
#include "engine/actions/SGJumpBy.h"

#include <cmath>

#include "engine/nodes/SGNode.h"

namespace sg2d {

SGJumpBy::SGJumpBy() : m_height(0.0f), m_nJumps(0) {}

SGJumpBy::~SGJumpBy() = default;

SGJumpBy* SGJumpBy::create(float duration, const SGPoint& delta, float height, unsigned int jumps) {
    SGJumpBy* action = new SGJumpBy();
    action->initWithDuration(duration, delta, height, jumps);
    action->autorelease();
    return action;
}

bool SGJumpBy::initWithDuration(float duration, const SGPoint& delta, float height, unsigned int jumps) {
    SGActionInterval::initWithDuration(duration);
    m_delta = delta;
    m_height = height;
    m_nJumps = jumps;
    return true;
}

SGObject* SGJumpBy::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGJumpBy* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGJumpBy*>(zone->m_pCopyObject);
    } else {
        copy = new SGJumpBy();
        zone = newZone = new SGZone(copy);
    }
    SGActionInterval::copyWithZone(zone);
    copy->initWithDuration(m_fDuration, m_delta, m_height, m_nJumps);
    delete newZone;
    return copy;
}

void SGJumpBy::startWithTarget(SGNode* target) {
    SGActionInterval::startWithTarget(target);
    if (target) {
        m_previousPos = m_startPosition = target->getPosition();
    }
}

void SGJumpBy::update(float t) {
    if (!m_pTarget) {
        return;
    }
    // The fraction is progress within the current hop. With 2 jumps, t = 0.25 gives 0.5, the top
    // of the first hop, where 4 * 0.5 * 0.5 = 1 yields the full height. At t = 1 it wraps to 0, so
    // the node ends exactly on the delta.
    float frac = fmodf(t * static_cast<float>(m_nJumps), 1.0f);
    float y = m_height * 4.0f * frac * (1.0f - frac) + m_delta.y * t;
    float x = m_delta.x * t;
    SGPoint current = m_pTarget->getPosition();
    // If the node was left at x = 10 and is now at 13, the origin moves by 3.
    m_startPosition = m_startPosition + (current - m_previousPos);
    SGPoint next = m_startPosition + SGPoint(x, y);
    m_pTarget->setPosition(next);
    m_previousPos = next;
}

SGFiniteTimeAction* SGJumpBy::reverse() { return SGJumpBy::create(m_fDuration, -m_delta, m_height, m_nJumps); }

}  // namespace sg2d
