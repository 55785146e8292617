/*
 * Turns frame times into a clamped progress value that subclasses receive through update. Starting
 * rewinds the clock, so one action object can be run again.
 */
#include "engine/actions/SGActionInterval.h"

#include <algorithm>
#include <cfloat>

namespace sg2d {

SGActionInterval::SGActionInterval() : m_elapsed(0.0f), m_bFirstTick(true) {}

SGActionInterval::~SGActionInterval() = default;

bool SGActionInterval::initWithDuration(float d) {
    m_fDuration = d;
    // A zero duration would make the progress a division by zero.
    if (m_fDuration == 0.0f) {
        m_fDuration = FLT_EPSILON;
    }
    m_elapsed = 0.0f;
    m_bFirstTick = true;
    return true;
}

SGObject* SGActionInterval::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGActionInterval* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGActionInterval*>(zone->m_pCopyObject);
    } else {
        copy = new SGActionInterval();
        zone = newZone = new SGZone(copy);
    }
    SGFiniteTimeAction::copyWithZone(zone);
    // Sets the duration and also rewinds the copy, so copying a half-run action gives one that
    // starts from the beginning.
    copy->initWithDuration(m_fDuration);
    delete newZone;
    return copy;
}

bool SGActionInterval::isDone() { return m_elapsed >= m_fDuration; }

void SGActionInterval::startWithTarget(SGNode* target) {
    SGFiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0f;
    m_bFirstTick = true;
}

void SGActionInterval::step(float dt) {
    if (m_bFirstTick) {
        m_bFirstTick = false;
        m_elapsed = 0.0f;
    } else {
        m_elapsed += dt;
    }
    // With duration 1 and steps of 0.5, t runs 0, 0.5, 1. A zero duration still takes two steps: 0
    // first, then a value clamped to 1.
    float t = m_elapsed / std::max(m_fDuration, FLT_EPSILON);
    update(std::max(0.0f, std::min(1.0f, t)));
}

// Null means no reverse at this level; subclasses that can run backwards override it.
SGFiniteTimeAction* SGActionInterval::reverse() { return nullptr; }

}  // namespace sg2d
