/*
 * Takes up time without touching its node, so its duration is its whole effect.
 */
#include "engine/actions/SGDelayTime.h"

namespace sg2d {

SGDelayTime::SGDelayTime() = default;

SGDelayTime::~SGDelayTime() = default;

SGDelayTime* SGDelayTime::create(float seconds) {
    SGDelayTime* action = new SGDelayTime();
    action->initWithDuration(seconds);
    action->autorelease();
    return action;
}

SGObject* SGDelayTime::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGDelayTime* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGDelayTime*>(zone->m_pCopyObject);
    } else {
        copy = new SGDelayTime();
        zone = newZone = new SGZone(copy);
    }
    // This class adds no fields, so nothing is left to copy after the base call.
    SGActionInterval::copyWithZone(zone);
    delete newZone;
    return copy;
}

void SGDelayTime::update(float) {}

// A new pause of equal length, so timing is kept when the actions around it are reversed.
SGFiniteTimeAction* SGDelayTime::reverse() { return SGDelayTime::create(m_fDuration); }

}  // namespace sg2d
