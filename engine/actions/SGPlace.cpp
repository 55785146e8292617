/*
 * Moves the target to a stored point in a single update, whatever progress value is passed in.
 */
#include "engine/actions/SGPlace.h"

#include "engine/nodes/SGNode.h"

namespace sg2d {

SGPlace::SGPlace() = default;

SGPlace::~SGPlace() = default;

SGPlace* SGPlace::create(const SGPoint& position) {
    SGPlace* action = new SGPlace();
    action->initWithPosition(position);
    action->autorelease();
    return action;
}

bool SGPlace::initWithPosition(const SGPoint& position) {
    m_tPosition = position;
    return true;
}

SGObject* SGPlace::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGPlace* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGPlace*>(zone->m_pCopyObject);
    } else {
        copy = new SGPlace();
        zone = newZone = new SGZone(copy);
    }
    // The zone already carries the new object here, so the base class fills it in instead of
    // allocating another.
    SGActionInstant::copyWithZone(zone);
    copy->initWithPosition(m_tPosition);
    delete newZone;
    return copy;
}

void SGPlace::update(float) {
    if (m_pTarget) {
        m_pTarget->setPosition(m_tPosition);
    }
}

// The node's earlier position is not recorded, so this class has no move of its own to undo.
SGFiniteTimeAction* SGPlace::reverse() { return SGActionInstant::reverse(); }

}  // namespace sg2d
