/*
 * Keeps the absolute points apart from the relative ones that the inherited update reads, and
 * derives the second set from the first at each start. The same action can therefore start from
 * different positions and still reach the same end.
 */
#include "engine/actions/SGBezierTo.h"

#include "engine/nodes/SGNode.h"

namespace sg2d {

SGBezierTo::SGBezierTo() : m_sToConfig() {}

SGBezierTo::~SGBezierTo() = default;

SGBezierTo* SGBezierTo::create(float duration, const sgBezierConfig& config) {
    SGBezierTo* action = new SGBezierTo();
    action->initWithDuration(duration, config);
    action->autorelease();
    return action;
}

bool SGBezierTo::initWithDuration(float duration, const sgBezierConfig& config) {
    SGActionInterval::initWithDuration(duration);
    m_sToConfig = config;
    return true;
}

SGObject* SGBezierTo::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGBezierTo* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGBezierTo*>(zone->m_pCopyObject);
    } else {
        copy = new SGBezierTo();
        zone = newZone = new SGZone(copy);
    }
    SGBezierBy::copyWithZone(zone);
    copy->initWithDuration(m_fDuration, m_sToConfig);
    delete newZone;
    return copy;
}

void SGBezierTo::startWithTarget(SGNode* target) {
    // Must run first, because it records the start position subtracted below. From (100, 50), an
    // absolute end of (130, 50) becomes the offset (30, 0).
    SGBezierBy::startWithTarget(target);
    m_sConfig.controlPoint_1 = m_sToConfig.controlPoint_1 - m_startPosition;
    m_sConfig.controlPoint_2 = m_sToConfig.controlPoint_2 - m_startPosition;
    m_sConfig.endPosition = m_sToConfig.endPosition - m_startPosition;
}

}  // namespace sg2d
