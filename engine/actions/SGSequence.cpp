/*
 * Plays two finite actions back to back by mapping the sequence's single progress value onto one
 * of them at a time. startWithTarget computes the split point, and update picks the half, rescales
 * the progress and starts or stops halves as the split is crossed. m_last remembers which half is
 * active, so update and stop know what has to be finished. The halves get only update calls, never
 * step, and they are started lazily, not when the sequence starts.
 */
#include "engine/actions/SGSequence.h"

#include "engine/actions/SGActionChain.h"

#include "engine/actions/ExtraAction.h"
#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"

namespace sg2d {

SGSequence::SGSequence() : m_pActions{nullptr, nullptr}, m_split(0.0f), m_last(-1) {}

SGSequence::~SGSequence() {
    SG_SAFE_RELEASE(m_pActions[0]);
    SG_SAFE_RELEASE(m_pActions[1]);
}

SGSequence* SGSequence::createWithTwoActions(SGFiniteTimeAction* one, SGFiniteTimeAction* two) {
    if (!one || !two) {
        SGLog("SGSequence: refusing a pair with a null action");
        return nullptr;
    }
    SGSequence* sequence = new SGSequence();
    sequence->initWithTwoActions(one, two);
    sequence->autorelease();
    return sequence;
}

SGSequence* SGSequence::create(SGFiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    SGSequence* sequence = createWithVariableList(first, args);
    va_end(args);
    return sequence;
}

SGSequence* SGSequence::createWithVariableList(SGFiniteTimeAction* first, va_list args) {
    return sgChainActionPairs<SGSequence>(first, args);
}

SGSequence* SGSequence::create(SGArray* actions) {
    if (!actions || actions->count() == 0) {
        return nullptr;
    }
    uint32_t count = actions->count();
    // Every element is checked before any pair is built, which makes the static casts below valid.
    for (uint32_t i = 0; i < count; ++i) {
        if (!dynamic_cast<SGFiniteTimeAction*>(actions->objectAtIndex(i))) {
            SGLog("SGSequence: element %u of the array is not a finite action", i);
            return nullptr;
        }
    }
    SGFiniteTimeAction* previous = static_cast<SGFiniteTimeAction*>(actions->objectAtIndex(0));
    if (count == 1) {
        return createWithTwoActions(previous, ExtraAction::create());
    }
    for (uint32_t i = 1; i < count; ++i) {
        // Three actions A, B, C become ((A, B), C), each pass wrapping the previous result as the
        // first half.
        previous = createWithTwoActions(previous, static_cast<SGFiniteTimeAction*>(actions->objectAtIndex(i)));
    }
    return static_cast<SGSequence*>(previous);
}

bool SGSequence::initWithTwoActions(SGFiniteTimeAction* one, SGFiniteTimeAction* two) {
    if (!one || !two) {
        return false;
    }
    initWithDuration(one->getDuration() + two->getDuration());
    // Both new actions are retained before the old ones are released, so passing in an action
    // already held does not destroy it.
    one->retain();
    two->retain();
    SG_SAFE_RELEASE(m_pActions[0]);
    SG_SAFE_RELEASE(m_pActions[1]);
    m_pActions[0] = one;
    m_pActions[1] = two;
    return true;
}

SGObject* SGSequence::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGSequence* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGSequence*>(zone->m_pCopyObject);
    } else {
        copy = new SGSequence();
        zone = newZone = new SGZone(copy);
    }
    SGActionInterval::copyWithZone(zone);
    SGFiniteTimeAction* one = static_cast<SGFiniteTimeAction*>(m_pActions[0]->copy());
    SGFiniteTimeAction* two = static_cast<SGFiniteTimeAction*>(m_pActions[1]->copy());
    copy->initWithTwoActions(one, two);
    one->release();
    two->release();
    delete newZone;
    return copy;
}

void SGSequence::startWithTarget(SGNode* target) {
    SGActionInterval::startWithTarget(target);
    // With durations of 1 and 3 seconds the split is 0.25.
    m_split = m_pActions[0]->getDuration() / m_fDuration;
    // Neither half has run yet in this round; a leftover index would make update skip a start.
    m_last = -1;
}

void SGSequence::stop() {
    // Only the half that ran last can still be active, and before the first update there is none.
    if (m_last != -1) {
        m_pActions[m_last]->stop();
    }
    SGActionInterval::stop();
}

void SGSequence::update(float t) {
    int found = 0;
    float newT = 0.0f;
    if (t < m_split) {
        found = 0;
        // Rescales the first share to 0..1: with a split of 0.25, t = 0.125 gives 0.5.
        newT = m_split != 0.0f ? t / m_split : 1.0f;
        if (m_last == 1) {
            // Running backwards (a reversed time): undo the second action.
            m_pActions[1]->update(0.0f);
            m_pActions[1]->stop();
        }
    } else {
        found = 1;
        // Rescales the rest: with a split of 0.25, t = 0.625 gives 0.375 / 0.75 = 0.5. A split of
        // 1 means the second action has no length, so it goes straight to its end and the division
        // by zero is avoided.
        newT = m_split == 1.0f ? 1.0f : (t - m_split) / (1.0f - m_split);
        if (m_last == -1) {
            // The whole first action fell inside one step: still run it.
            m_pActions[0]->startWithTarget(m_pTarget);
            m_pActions[0]->update(1.0f);
            m_pActions[0]->stop();
        } else if (m_last == 0) {
            // The last update of the first half usually falls short of 1, so it is completed
            // before the second starts.
            m_pActions[0]->update(1.0f);
            m_pActions[0]->stop();
        }
    }
    // A half that is already current and reports itself done gets no further updates.
    if (found == m_last && m_pActions[found]->isDone()) {
        return;
    }
    if (found != m_last) {
        m_pActions[found]->startWithTarget(m_pTarget);
    }
    m_pActions[found]->update(newT);
    m_last = found;
}

SGFiniteTimeAction* SGSequence::reverse() {
    // Playing backwards swaps the order as well as reversing each half. If either half has no
    // reverse, createWithTwoActions returns null.
    SGFiniteTimeAction* second = m_pActions[1]->reverse();
    SGFiniteTimeAction* first = m_pActions[0]->reverse();
    return createWithTwoActions(second, first);
}

}  // namespace sg2d
