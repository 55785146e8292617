/*
 * Toggles a node's visibility by cutting the progress into equal slices, one per blink. Starting
 * saves the visibility, and stopping puts it back.
 */
#include "engine/actions/SGBlink.h"

#include <cmath>

#include "engine/nodes/SGNode.h"
#include "engine/platform/SGCommon.h"

namespace sg2d {

SGBlink::SGBlink() : m_nTimes(0), m_bOriginalState(true) {}

SGBlink::~SGBlink() = default;

SGBlink* SGBlink::create(float duration, unsigned int blinks) {
    SGBlink* action = new SGBlink();
    action->initWithDuration(duration, blinks);
    action->autorelease();
    return action;
}

bool SGBlink::initWithDuration(float duration, unsigned int blinks) {
    SGActionInterval::initWithDuration(duration);
    m_nTimes = blinks;
    return true;
}

SGObject* SGBlink::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGBlink* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGBlink*>(zone->m_pCopyObject);
    } else {
        copy = new SGBlink();
        zone = newZone = new SGZone(copy);
    }
    SGActionInterval::copyWithZone(zone);
    copy->initWithDuration(m_fDuration, m_nTimes);
    delete newZone;
    return copy;
}

void SGBlink::startWithTarget(SGNode* target) {
    SGActionInterval::startWithTarget(target);
    if (target) {
        m_bOriginalState = target->isVisible();
    }
    if (m_nTimes == 0) {
        SGLog("SGBlink: 0 blinks, the node keeps its visibility");
    }
}

void SGBlink::stop() {
    if (m_pTarget) {
        // Restored before the base stop, which clears the target pointer.
        m_pTarget->setVisible(m_bOriginalState);
    }
    SGActionInterval::stop();
}

void SGBlink::update(float t) {
    // Zero blinks would make the slice infinite: leave the node as it is.
    if (m_pTarget && !isDone() && m_nTimes > 0) {
        float slice = 1.0f / static_cast<float>(m_nTimes);
        float m = fmodf(t, slice);
        // Each slice is hidden in its first half and visible in its second. With 2 blinks a slice
        // is 0.5, so t = 0.1 hides the node and t = 0.3 shows it.
        m_pTarget->setVisible(m > slice / 2.0f);
    }
}

SGFiniteTimeAction* SGBlink::reverse() { return SGBlink::create(m_fDuration, m_nTimes); }

}  // namespace sg2d
