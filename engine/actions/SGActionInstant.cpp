/*
 * Finishes in one step by turning any time step into a single update at progress 1, so a subclass
 * puts its effect in update alone.
 */
#include "engine/actions/SGActionInstant.h"

namespace sg2d {

SGActionInstant::SGActionInstant() = default;

SGActionInstant::~SGActionInstant() = default;

SGObject* SGActionInstant::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGActionInstant* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGActionInstant*>(zone->m_pCopyObject);
    } else {
        copy = new SGActionInstant();
        zone = newZone = new SGZone(copy);
    }
    SGFiniteTimeAction::copyWithZone(zone);
    delete newZone;
    return copy;
}

bool SGActionInstant::isDone() { return true; }

void SGActionInstant::step(float) { update(1.0f); }

void SGActionInstant::update(float) {}

SGFiniteTimeAction* SGActionInstant::reverse() {
    // The virtual copy keeps the subclass's type and returns an owned reference, which autorelease
    // hands to the pool.
    SGFiniteTimeAction* copy = static_cast<SGFiniteTimeAction*>(this->copy());
    copy->autorelease();
    return copy;
}

}  // namespace sg2d
