/*
 * Wraps a finite action and feeds it mirrored progress, so it runs from its end state to its start
 * state. The wrapper takes its duration from the wrapped action and passes start and stop on to
 * it. Only update is forwarded; the wrapped action is never stepped from here.
 */
#include "engine/actions/SGReverseTime.h"

#include "engine/platform/SGCommon.h"

namespace sg2d {

SGReverseTime::SGReverseTime() : m_pOther(nullptr) {}

SGReverseTime::~SGReverseTime() { SG_SAFE_RELEASE(m_pOther); }

SGReverseTime* SGReverseTime::create(SGFiniteTimeAction* action) {
    if (!action) {
        SGLog("SGReverseTime: refusing a null action");
        return nullptr;
    }
    SGReverseTime* reverse = new SGReverseTime();
    reverse->initWithAction(action);
    reverse->autorelease();
    return reverse;
}

bool SGReverseTime::initWithAction(SGFiniteTimeAction* action) {
    // Setting the action already held succeeds without touching the duration or the reference
    // count; null fails and keeps the current one.
    if (!action || action == m_pOther) {
        return action != nullptr;
    }
    initWithDuration(action->getDuration());
    action->retain();
    SG_SAFE_RELEASE(m_pOther);
    m_pOther = action;
    return true;
}

SGObject* SGReverseTime::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGReverseTime* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGReverseTime*>(zone->m_pCopyObject);
    } else {
        copy = new SGReverseTime();
        zone = newZone = new SGZone(copy);
    }
    SGActionInterval::copyWithZone(zone);
    SGFiniteTimeAction* other = static_cast<SGFiniteTimeAction*>(m_pOther->copy());
    copy->initWithAction(other);
    other->release();
    delete newZone;
    return copy;
}

void SGReverseTime::startWithTarget(SGNode* target) {
    SGActionInterval::startWithTarget(target);
    m_pOther->startWithTarget(target);
}

void SGReverseTime::stop() {
    // The wrapped action stops first, before the base class ends the wrapper's own run.
    m_pOther->stop();
    SGActionInterval::stop();
}

void SGReverseTime::update(float t) {
    if (m_pOther) {
        // At t = 0.25 the other action is shown at 0.75.
        m_pOther->update(1.0f - t);
    }
}

SGFiniteTimeAction* SGReverseTime::reverse() {
    // Reversing twice gives the forward action again, so a copy of it is enough and no second
    // wrapper is needed.
    SGFiniteTimeAction* copy = static_cast<SGFiniteTimeAction*>(m_pOther->copy());
    copy->autorelease();
    return copy;
}

}  // namespace sg2d
