/*
 * Makes the target visible in a single update, ignoring the progress value; it holds no state of
 * its own.
 */
#include "engine/actions/SGShow.h"

#include "engine/actions/SGHide.h"
#include "engine/nodes/SGNode.h"

namespace sg2d {

SGShow::SGShow() = default;

SGShow::~SGShow() = default;

SGShow* SGShow::create() {
    SGShow* action = new SGShow();
    action->autorelease();
    return action;
}

SGObject* SGShow::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGShow* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGShow*>(zone->m_pCopyObject);
    } else {
        copy = new SGShow();
        zone = newZone = new SGZone(copy);
    }
    // There are no fields to copy at this level, so the base class call does all the copying.
    SGActionInstant::copyWithZone(zone);
    delete newZone;
    return copy;
}

void SGShow::update(float) {
    if (m_pTarget) {
        m_pTarget->setVisible(true);
    }
}

// Gives a hide action regardless of whether the node was visible before.
SGFiniteTimeAction* SGShow::reverse() { return SGHide::create(); }

}  // namespace sg2d
