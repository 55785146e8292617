#include "engine/platform/SGFrameClock.h"

#include "engine/platform/SGTime.h"

namespace sg2d {

namespace {
SGFrameClock* s_runLoopClock = nullptr;
}

SGFrameClock::SGFrameClock(Callback callback, void* target)
    : m_callback(callback), m_target(target), m_frameInterval(1), m_valid(true), m_nextDue(0.0),
      m_fires(0) {}

SGFrameClock::~SGFrameClock() {
    invalidate();
}

void SGFrameClock::setFrameInterval(int refreshes) {
    m_frameInterval = refreshes < 1 ? 1 : refreshes;
}

void SGFrameClock::addToRunLoop() {
    if (!m_valid) {
        return;
    }
    if (s_runLoopClock != nullptr && s_runLoopClock != this) {
        s_runLoopClock->invalidate();
    }
    s_runLoopClock = this;
    m_nextDue = SGTime::nowSeconds() + getPeriod();
}

void SGFrameClock::invalidate() {
    m_valid = false;
    if (s_runLoopClock == this) {
        s_runLoopClock = nullptr;
    }
}

bool SGFrameClock::isInRunLoop() const {
    return s_runLoopClock == this;
}

bool SGFrameClock::pollAt(double now) {
    if (!m_valid || now < m_nextDue) {
        return false;
    }
    // Schedule from now, not from the missed slot: a stall gives one call.
    m_nextDue = now + getPeriod();
    fire();
    return true;
}

double SGFrameClock::secondsUntilDue(double now) const {
    const double d = m_nextDue - now;
    return d > 0.0 ? d : 0.0;
}

void SGFrameClock::fire() {
    if (!m_valid) {
        return;
    }
    ++m_fires;
    if (m_callback != nullptr) {
        m_callback(m_target);
    }
}

SGFrameClock* SGFrameClock::current() {
    return s_runLoopClock;
}

}  // namespace sg2d
