// One interval callback of the scheduler: a selector on a target, called
// after an optional first delay, then every interval, forever or a counted
// number of times.
#pragma once

#include <cstdint>

#include "engine/base/SGObject.h"

namespace sg2d {

class SGScheduler;

// repeat value meaning "never ends by itself" (-2 as a signed 32-bit int).
inline constexpr uint32_t kSGRepeatForever = 0xFFFFFFFEu;

// A timer's clock without its callback: the scheduler keeps these by value
// in its own entries, and SGTimer wraps one, so both count time alike.
struct SGTimerClock {
    float elapsed = -1.0f;  // -1: not started
    float interval = 0.0f;
    float delay = 0.0f;
    uint32_t repeat = 0;
    uint32_t timesExecuted = 0;
    bool runForever = false;
    bool useDelay = false;
    bool steady = false;  // started, forever and past any delay: the common case

    void start(float seconds, uint32_t repeatCount, float firstDelay);

    // Counts dt in; true when the callback is due now (it is passed elapsed).
    // Inline for the common timer (started, no delay, no count).
    bool advance(float dt) {
        if (steady) {
            elapsed += dt;
            return elapsed >= interval;
        }
        return advanceCounted(dt);
    }

    // After the due callback returned; true once the timer is used up.
    bool fired() {
        if (useDelay) {
            elapsed -= delay;
            ++timesExecuted;
            useDelay = false;
            steady = runForever;
        } else {
            elapsed = 0.0f;
            if (!runForever) ++timesExecuted;
        }
        return !runForever && timesExecuted > repeat;
    }

private:
    // The first frame, a delay or a repeat count.
    bool advanceCounted(float dt);
};

class SGTimer : public SGObject {
public:
    SGTimer();

    // Interval 0, forever, no delay.
    static SGTimer* timerWithTarget(SGObject* target, SEL_SCHEDULE selector);
    static SGTimer* timerWithTarget(SGObject* target, SEL_SCHEDULE selector, float seconds);

    bool initWithTarget(SGObject* target, SEL_SCHEDULE selector);
    bool initWithTarget(SGObject* target, SEL_SCHEDULE selector, float seconds, uint32_t repeat, float delay);

    float getInterval() const { return m_clock.interval; }
    void setInterval(float interval) { m_clock.interval = interval; }
    SEL_SCHEDULE getSelector() const { return m_pfnSelector; }
    SGObject* getTarget() const { return m_pTarget; }
    uint32_t getTimesExecuted() const { return m_clock.timesExecuted; }

    // The scheduler a used-up timer removes itself from.
    void setScheduler(SGScheduler* scheduler) { m_pScheduler = scheduler; }

    void update(float dt) override;

private:
    SGObject* m_pTarget = nullptr;  // not retained
    SEL_SCHEDULE m_pfnSelector = nullptr;
    SGTimerClock m_clock;
    SGScheduler* m_pScheduler = nullptr;
};

}  // namespace sg2d
