#include "engine/base/SGTimer.h"

#include "engine/base/SGScheduler.h"

namespace sg2d {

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
    m_fElapsed = -1.0f;
    m_fInterval = seconds;
    m_fDelay = delay;
    m_bUseDelay = delay > 0.0f;
    m_uRepeat = repeat;
    m_bRunForever = repeat == kSGRepeatForever;
    m_uTimesExecuted = 0;
    return true;
}

void SGTimer::updateCounted(float dt) {
    if (m_fElapsed == -1.0f) {
        // The frame that starts the timer is not counted. A tick of no time
        // (a held clock, the frame after a pause) is no such frame: were it
        // to use up the start, the timer's phase would hang on how many of
        // them came first.
        if (!(dt > 0.0f)) return;
        m_fElapsed = 0.0f;
        m_uTimesExecuted = 0;
        return;
    }
    m_fElapsed += dt;
    if (m_bRunForever && !m_bUseDelay) {
        if (m_fElapsed >= m_fInterval) {
            if (m_pTarget && m_pfnSelector) (m_pTarget->*m_pfnSelector)(m_fElapsed);
            m_fElapsed = 0.0f;
        }
        return;
    }
    if (m_bUseDelay) {
        if (m_fElapsed >= m_fDelay) {
            if (m_pTarget && m_pfnSelector) (m_pTarget->*m_pfnSelector)(m_fElapsed);
            m_fElapsed -= m_fDelay;
            ++m_uTimesExecuted;
            m_bUseDelay = false;
        }
    } else if (m_fElapsed >= m_fInterval) {
        if (m_pTarget && m_pfnSelector) (m_pTarget->*m_pfnSelector)(m_fElapsed);
        m_fElapsed = 0.0f;
        ++m_uTimesExecuted;
    }
    if (!m_bRunForever && m_uTimesExecuted > m_uRepeat && m_pScheduler) {
        m_pScheduler->unscheduleSelector(m_pfnSelector, m_pTarget);
    }
}

}  // namespace sg2d
