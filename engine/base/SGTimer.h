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

class SGTimer : public SGObject {
public:
    SGTimer();

    // Interval 0, forever, no delay.
    static SGTimer* timerWithTarget(SGObject* target, SEL_SCHEDULE selector);
    static SGTimer* timerWithTarget(SGObject* target, SEL_SCHEDULE selector, float seconds);

    bool initWithTarget(SGObject* target, SEL_SCHEDULE selector);
    bool initWithTarget(SGObject* target, SEL_SCHEDULE selector, float seconds, uint32_t repeat, float delay);

    float getInterval() const { return m_fInterval; }
    void setInterval(float interval) { m_fInterval = interval; }
    SEL_SCHEDULE getSelector() const { return m_pfnSelector; }
    SGObject* getTarget() const { return m_pTarget; }
    uint32_t getTimesExecuted() const { return m_uTimesExecuted; }

    // The scheduler a used-up timer removes itself from.
    void setScheduler(SGScheduler* scheduler) { m_pScheduler = scheduler; }

    // Inline for the common timer (no delay, no count): the scheduler calls
    // it for every timer in every frame.
    void update(float dt) override {
        if (m_fElapsed != -1.0f && m_bRunForever && !m_bUseDelay) {
            m_fElapsed += dt;
            if (m_fElapsed >= m_fInterval) {
                if (m_pTarget && m_pfnSelector) (m_pTarget->*m_pfnSelector)(m_fElapsed);
                m_fElapsed = 0.0f;
            }
            return;
        }
        updateCounted(dt);
    }

private:
    // The first frame, a delay or a repeat count.
    void updateCounted(float dt);

    SGObject* m_pTarget = nullptr;  // not retained: the timer entry retains it
    float m_fElapsed = -1.0f;
    bool m_bRunForever = false;
    bool m_bUseDelay = false;
    uint32_t m_uTimesExecuted = 0;
    uint32_t m_uRepeat = 0;
    float m_fDelay = 0.0f;
    float m_fInterval = 0.0f;
    SEL_SCHEDULE m_pfnSelector = nullptr;
    SGScheduler* m_pScheduler = nullptr;
};

}  // namespace sg2d
