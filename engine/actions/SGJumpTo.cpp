/*
 * Turns a jump to a fixed destination into a jump by a delta, worked out at the start. The hops
 * themselves, including the per-update correction, come from SGJumpBy.
 */
#include "engine/actions/SGJumpTo.h"

#include "engine/nodes/SGNode.h"

namespace sg2d {

SGJumpTo::SGJumpTo() = default;

SGJumpTo::~SGJumpTo() = default;

SGJumpTo* SGJumpTo::create(float duration, const SGPoint& position, float height, unsigned int jumps) {
    SGJumpTo* action = new SGJumpTo();
    action->initWithDuration(duration, position, height, jumps);
    action->autorelease();
    return action;
}

bool SGJumpTo::initWithDuration(float duration, const SGPoint& position, float height, unsigned int jumps) {
    // Until a start the delta field holds the destination too.
    SGJumpBy::initWithDuration(duration, position, height, jumps);
    m_endPosition = position;
    return true;
}

SGObject* SGJumpTo::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGJumpTo* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGJumpTo*>(zone->m_pCopyObject);
    } else {
        copy = new SGJumpTo();
        zone = newZone = new SGZone(copy);
    }
    SGJumpBy::copyWithZone(zone);
    // Takes the destination from m_endPosition because m_delta holds a computed distance once this
    // action has started.
    copy->initWithDuration(m_fDuration, m_endPosition, m_height, m_nJumps);
    delete newZone;
    return copy;
}

void SGJumpTo::startWithTarget(SGNode* target) {
    SGJumpBy::startWithTarget(target);
    // Needs the base start first, as that records m_startPosition: from x = 10 to a destination of
    // 30 the delta is 20.
    m_delta = m_endPosition - m_startPosition;
}

}  // namespace sg2d
