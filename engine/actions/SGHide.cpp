/*
 * Makes its node invisible in a single update and keeps no state of its own.
 */
#include "engine/actions/SGHide.h"

#include "engine/actions/SGShow.h"
#include "engine/nodes/SGNode.h"

namespace sg2d {

SGHide::SGHide() = default;

SGHide::~SGHide() = default;

SGHide* SGHide::create() {
    SGHide* action = new SGHide();
    action->autorelease();
    return action;
}

SGObject* SGHide::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGHide* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGHide*>(zone->m_pCopyObject);
    } else {
        copy = new SGHide();
        zone = newZone = new SGZone(copy);
    }
    SGActionInstant::copyWithZone(zone);
    delete newZone;
    return copy;
}

void SGHide::update(float) {
    // Without a target the update does nothing.
    if (m_pTarget) {
        m_pTarget->setVisible(false);
    }
}

// The earlier visibility is not recorded, so the reverse cannot restore it; it is a plain show
// action.
SGFiniteTimeAction* SGHide::reverse() { return SGShow::create(); }

}  // namespace sg2d
