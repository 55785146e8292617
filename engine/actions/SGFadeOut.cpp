/*
 * Sets its node's opacity straight from progress, 255 at t = 0 and 0 at t = 1. The opacity before
 * the start is not read, so a half-opaque node becomes opaque first.
 */
#include "engine/actions/SGFadeOut.h"

#include <cstdint>

#include "engine/actions/SGFadeIn.h"
#include "engine/nodes/SGNode.h"
#include "engine/nodes/SGRGBAProtocol.h"

namespace sg2d {

SGFadeOut::SGFadeOut() = default;

SGFadeOut::~SGFadeOut() = default;

SGFadeOut* SGFadeOut::create(float duration) {
    SGFadeOut* action = new SGFadeOut();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

SGObject* SGFadeOut::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGFadeOut* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGFadeOut*>(zone->m_pCopyObject);
    } else {
        copy = new SGFadeOut();
        zone = newZone = new SGZone(copy);
    }
    SGActionInterval::copyWithZone(zone);
    delete newZone;
    return copy;
}

void SGFadeOut::update(float t) {
    if (SGRGBAProtocol* rgba = dynamic_cast<SGRGBAProtocol*>(m_pTarget)) {
        // The cast cuts off the fraction: t = 0.25 gives 191.25, stored as 191. Progress is
        // expected within 0 to 1 so that the product fits the byte.
        rgba->setOpacity(static_cast<uint8_t>((1.0f - t) * 255.0f));
    }
}

SGFiniteTimeAction* SGFadeOut::reverse() { return SGFadeIn::create(m_fDuration); }

}  // namespace sg2d
