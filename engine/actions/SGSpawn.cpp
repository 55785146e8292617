/*
 * Runs two finite actions side by side by passing the same progress value to both. This works
 * because initWithTwoActions first makes their durations equal, wrapping the shorter one in a
 * sequence that ends with a delay. Start, stop and update then go to both halves, the first one
 * before the second. Where both change the same property of the node, the second half's value is
 * the one that stays.
 */
#include "engine/actions/SGSpawn.h"

#include "engine/actions/SGActionChain.h"

#include <algorithm>

#include "engine/actions/ExtraAction.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGSequence.h"
#include "engine/platform/SGCommon.h"

namespace sg2d {

SGSpawn::SGSpawn() : m_pOne(nullptr), m_pTwo(nullptr) {}

SGSpawn::~SGSpawn() {
    SG_SAFE_RELEASE(m_pOne);
    SG_SAFE_RELEASE(m_pTwo);
}

SGSpawn* SGSpawn::createWithTwoActions(SGFiniteTimeAction* one, SGFiniteTimeAction* two) {
    if (!one || !two) {
        SGLog("SGSpawn: refusing a pair with a null action");
        return nullptr;
    }
    SGSpawn* spawn = new SGSpawn();
    spawn->initWithTwoActions(one, two);
    spawn->autorelease();
    return spawn;
}

SGSpawn* SGSpawn::create(SGFiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    SGSpawn* spawn = createWithVariableList(first, args);
    va_end(args);
    return spawn;
}

SGSpawn* SGSpawn::createWithVariableList(SGFiniteTimeAction* first, va_list args) {
    return sgChainActionPairs<SGSpawn>(first, args);
}

bool SGSpawn::initWithTwoActions(SGFiniteTimeAction* one, SGFiniteTimeAction* two) {
    if (!one || !two) {
        return false;
    }
    float d1 = one->getDuration();
    float d2 = two->getDuration();
    initWithDuration(std::max(d1, d2));
    // Pad the shorter half so both finish at the end of the spawn.
    if (d1 > d2) {
        // With durations of 3 and 1 seconds, the second becomes a sequence of itself and a 2
        // second delay. Without it, shared progress would stretch the short action over all 3
        // seconds.
        two = SGSequence::createWithTwoActions(two, SGDelayTime::create(d1 - d2));
    } else if (d1 < d2) {
        one = SGSequence::createWithTwoActions(one, SGDelayTime::create(d2 - d1));
    }
    // A padding sequence is autoreleased, so this retain is what keeps it for the life of the
    // spawn. Retaining before the releases also covers an action that is already held.
    one->retain();
    two->retain();
    SG_SAFE_RELEASE(m_pOne);
    SG_SAFE_RELEASE(m_pTwo);
    m_pOne = one;
    m_pTwo = two;
    return true;
}

SGObject* SGSpawn::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGSpawn* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGSpawn*>(zone->m_pCopyObject);
    } else {
        copy = new SGSpawn();
        zone = newZone = new SGZone(copy);
    }
    SGActionInterval::copyWithZone(zone);
    // The held halves already include any padding, so getOne and getTwo may return a wrapping
    // sequence, and its copy is taken whole.
    SGFiniteTimeAction* one = static_cast<SGFiniteTimeAction*>(m_pOne->copy());
    SGFiniteTimeAction* two = static_cast<SGFiniteTimeAction*>(m_pTwo->copy());
    copy->initWithTwoActions(one, two);
    one->release();
    two->release();
    delete newZone;
    return copy;
}

void SGSpawn::startWithTarget(SGNode* target) {
    SGActionInterval::startWithTarget(target);
    m_pOne->startWithTarget(target);
    m_pTwo->startWithTarget(target);
}

void SGSpawn::stop() {
    m_pOne->stop();
    m_pTwo->stop();
    SGActionInterval::stop();
}

void SGSpawn::update(float t) {
    if (m_pOne) {
        m_pOne->update(t);
    }
    if (m_pTwo) {
        m_pTwo->update(t);
    }
}

SGFiniteTimeAction* SGSpawn::reverse() {
    // A padded half reverses with its delay first, so a 1 second action in a 3 second spawn waits
    // 2 seconds and then plays. A half without a reverse makes the result null.
    return createWithTwoActions(m_pOne->reverse(), m_pTwo->reverse());
}

}  // namespace sg2d
