/*
 * Keeps an inner interval action running on the target by starting it again each time it reports
 * done. The step override drives the inner directly and bypasses the base step, so progress is
 * tracked in the inner's elapsed time. An inner action has to be set before the repeat is started,
 * stepped, copied or reversed.
 */
#include "engine/actions/SGRepeatForever.h"

#include "engine/platform/SGCommon.h"

namespace sg2d {

SGRepeatForever::SGRepeatForever() : m_pInnerAction(nullptr) {}

SGRepeatForever::~SGRepeatForever() { SG_SAFE_RELEASE(m_pInnerAction); }

SGRepeatForever* SGRepeatForever::create(SGActionInterval* inner) {
    if (!inner) {
        SGLog("SGRepeatForever: refusing a null inner action");
        return nullptr;
    }
    SGRepeatForever* repeat = new SGRepeatForever();
    repeat->initWithAction(inner);
    repeat->autorelease();
    return repeat;
}

bool SGRepeatForever::initWithAction(SGActionInterval* inner) {
    if (!inner) {
        return false;
    }
    setInnerAction(inner);
    return true;
}

void SGRepeatForever::setInnerAction(SGActionInterval* inner) {
    if (m_pInnerAction == inner) {
        return;
    }
    // Retaining before releasing keeps the new inner alive even if the old one held the last other
    // reference to it.
    SG_SAFE_RETAIN(inner);
    SG_SAFE_RELEASE(m_pInnerAction);
    m_pInnerAction = inner;
}

SGObject* SGRepeatForever::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGRepeatForever* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGRepeatForever*>(zone->m_pCopyObject);
    } else {
        copy = new SGRepeatForever();
        zone = newZone = new SGZone(copy);
    }
    SGActionInterval::copyWithZone(zone);
    // The repeat itself keeps the duration it was created with (0).
    copy->setDuration(m_fDuration);
    SGActionInterval* inner = static_cast<SGActionInterval*>(m_pInnerAction->copy());
    copy->initWithAction(inner);
    // The copy now holds its own reference, so the one returned by copy() is given up.
    inner->release();
    delete newZone;
    return copy;
}

void SGRepeatForever::startWithTarget(SGNode* target) {
    SGActionInterval::startWithTarget(target);
    m_pInnerAction->startWithTarget(target);
}

void SGRepeatForever::step(float dt) {
    m_pInnerAction->step(dt);
    if (m_pInnerAction->isDone()) {
        // With a duration of 1.0 and an elapsed time of 1.25, diff is 0.25 and the new round
        // begins a quarter second in. At most one restart happens per call.
        float diff = m_pInnerAction->getElapsed() - m_pInnerAction->getDuration();
        m_pInnerAction->startWithTarget(m_pTarget);
        // The first tick of the new round resets elapsed; then the overshoot.
        m_pInnerAction->step(0.0f);
        m_pInnerAction->step(diff);
    }
}

bool SGRepeatForever::isDone() { return false; }

SGFiniteTimeAction* SGRepeatForever::reverse() {
    // A null reverse, or one that is not an interval action, fails the cast and makes the whole
    // reverse null.
    SGActionInterval* innerReverse = dynamic_cast<SGActionInterval*>(m_pInnerAction->reverse());
    if (!innerReverse) {
        return nullptr;
    }
    return SGRepeatForever::create(innerReverse);
}

}  // namespace sg2d
