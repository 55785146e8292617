#include "engine/base/SGTimer.h"

#include "engine/base/SGScheduler.h"

namespace sg2d {

void SGTimerClock::start(float seconds, uint32_t repeatCount, float firstDelay) {
    elapsed = -1.0f;
    interval = seconds;
    delay = firstDelay;
    useDelay = firstDelay > 0.0f;
    repeat = repeatCount;
    runForever = repeatCount == kSGRepeatForever;
    steady = false;
    timesExecuted = 0;
}

bool SGTimerClock::advanceCounted(float dt) {
    if (elapsed == -1.0f) {
        // The frame that starts the timer is not counted. A tick of no time
        // (a held clock, the frame after a pause) is no such frame: were it
        // to use up the start, the timer's phase would hang on how many of
        // them came first.
        if (!(dt > 0.0f)) return false;
        elapsed = 0.0f;
        timesExecuted = 0;
        steady = runForever && !useDelay;
        return false;
    }
    elapsed += dt;
    return elapsed >= (useDelay ? delay : interval);
}

SGTimer::SGTimer() = default;

SGTimer* SGTimer::timerWithTarget(SGObject* target, SEL_SCHEDULE selector) {
    auto* t = new SGTimer();
    t->initWithTarget(target, selector, 0.0f, kSGRepeatForever, 0.0f);
    t->autorelease();
    return t;
}

SGTimer* SGTimer::timerWithTarget(SGObject* target, SEL_SCHEDULE selector, float seconds) {
    auto* t = new SGTimer();
    t->initWithTarget(target, selector, seconds, kSGRepeatForever, 0.0f);
    t->autorelease();
    return t;
}

bool SGTimer::initWithTarget(SGObject* target, SEL_SCHEDULE selector) {
    return initWithTarget(target, selector, 0.0f, kSGRepeatForever, 0.0f);
}

bool SGTimer::initWithTarget(SGObject* target, SEL_SCHEDULE selector, float seconds, uint32_t repeat,
                             float delay) {
    m_pTarget = target;
    m_pfnSelector = selector;
    m_clock.start(seconds, repeat, delay);
    return true;
}

void SGTimer::update(float dt) {
    if (!m_clock.advance(dt)) return;
    if (m_pTarget && m_pfnSelector) (m_pTarget->*m_pfnSelector)(m_clock.elapsed);
    if (m_clock.fired() && m_pScheduler) m_pScheduler->unscheduleSelector(m_pfnSelector, m_pTarget);
}

}  // namespace sg2d
