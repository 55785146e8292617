/*
 * Sets its node's opacity straight from progress, 0 at t = 0 and 255 at t = 1. The opacity before
 * the start is not read, so a half-opaque node drops to transparent first.
 */
#include "engine/actions/SGFadeIn.h"

#include <cstdint>

#include "engine/actions/SGFadeOut.h"
#include "engine/nodes/SGNode.h"
#include "engine/nodes/SGRGBAProtocol.h"

namespace sg2d {

SGFadeIn::SGFadeIn() = default;

SGFadeIn::~SGFadeIn() = default;

SGFadeIn* SGFadeIn::create(float duration) {
    SGFadeIn* action = new SGFadeIn();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

SGObject* SGFadeIn::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGFadeIn* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGFadeIn*>(zone->m_pCopyObject);
    } else {
        copy = new SGFadeIn();
        zone = newZone = new SGZone(copy);
    }
    SGActionInterval::copyWithZone(zone);
    delete newZone;
    return copy;
}

void SGFadeIn::update(float t) {
    if (SGRGBAProtocol* rgba = dynamic_cast<SGRGBAProtocol*>(m_pTarget)) {
        // The cast cuts off the fraction: t = 0.5 gives 127.5, stored as 127. Progress is expected
        // within 0 to 1 so that the product fits the byte.
        rgba->setOpacity(static_cast<uint8_t>(t * 255.0f));
    }
}

SGFiniteTimeAction* SGFadeIn::reverse() { return SGFadeOut::create(m_fDuration); }

}  // namespace sg2d
