/*
 * Blends its node's opacity between a value read at the start and a fixed destination. Starting
 * must come before updating, since startWithTarget records the opacity that update works from.
 */
#include "engine/actions/SGFadeTo.h"

#include "engine/nodes/SGNode.h"
#include "engine/nodes/SGRGBAProtocol.h"

namespace sg2d {

SGFadeTo::SGFadeTo() : m_toOpacity(0), m_fromOpacity(0) {}

SGFadeTo::~SGFadeTo() = default;

SGFadeTo* SGFadeTo::create(float duration, uint8_t opacity) {
    SGFadeTo* action = new SGFadeTo();
    action->initWithDuration(duration, opacity);
    action->autorelease();
    return action;
}

bool SGFadeTo::initWithDuration(float duration, uint8_t opacity) {
    SGActionInterval::initWithDuration(duration);
    m_toOpacity = opacity;
    return true;
}

SGObject* SGFadeTo::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGFadeTo* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGFadeTo*>(zone->m_pCopyObject);
    } else {
        copy = new SGFadeTo();
        zone = newZone = new SGZone(copy);
    }
    SGActionInterval::copyWithZone(zone);
    // The starting opacity is left out because the copy reads it from its own node when it starts.
    copy->initWithDuration(m_fDuration, m_toOpacity);
    delete newZone;
    return copy;
}

void SGFadeTo::startWithTarget(SGNode* target) {
    SGActionInterval::startWithTarget(target);
    if (SGRGBAProtocol* rgba = dynamic_cast<SGRGBAProtocol*>(target)) {
        m_fromOpacity = rgba->getOpacity();
    }
}

void SGFadeTo::update(float t) {
    if (SGRGBAProtocol* rgba = dynamic_cast<SGRGBAProtocol*>(m_pTarget)) {
        // The difference may be negative, so one formula fades both ways: from 200 to 100 at t =
        // 0.25 it gives 200 - 25 = 175.
        float value = m_fromOpacity + (static_cast<float>(m_toOpacity) - m_fromOpacity) * t;
        rgba->setOpacity(static_cast<uint8_t>(value));
    }
}

}  // namespace sg2d
