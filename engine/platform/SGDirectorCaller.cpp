/*
 * Runs the director's main loop from a frame clock, which calls back through a plain function with
 * the caller object as its argument. Starting the loop and changing the interval both replace the
 * clock, so each of them leaves a clock running.
 */
#include "engine/platform/SGDirectorCaller.h"

#include "engine/base/SGDirector.h"
#include "engine/platform/SGFrameClock.h"

namespace sg2d {

namespace {
SGDirectorCaller* s_sharedDirectorCaller = nullptr;

void callDirector(void* target) {
    static_cast<SGDirectorCaller*>(target)->doCaller();
}
}  // namespace

SGDirectorCaller* SGDirectorCaller::sharedDirectorCaller() {
    if (s_sharedDirectorCaller == nullptr) {
        s_sharedDirectorCaller = new SGDirectorCaller();
    }
    return s_sharedDirectorCaller;
}

void SGDirectorCaller::destroy() {
    // Also clears the pointer, so the next request creates a new caller with interval 1.
    SG_SAFE_RELEASE_NULL(s_sharedDirectorCaller);
}

SGDirectorCaller::SGDirectorCaller() : m_displayLink(nullptr), m_interval(1) {}

SGDirectorCaller::~SGDirectorCaller() {
    delete m_displayLink;
    m_displayLink = nullptr;
}

void SGDirectorCaller::rebuildDisplayLink() {
    if (m_displayLink != nullptr) {
        m_displayLink->invalidate();
        delete m_displayLink;
        m_displayLink = nullptr;
    }
    m_displayLink = new SGFrameClock(&callDirector, this);
    m_displayLink->setFrameInterval(m_interval);
    m_displayLink->addToRunLoop();
}

void SGDirectorCaller::startMainLoop() {
    rebuildDisplayLink();
}

void SGDirectorCaller::setAnimationInterval(double seconds) {
    // 0.04 s is 2.4 refreshes and gives 2. NaN fails both comparisons and gives 1; the upper bound
    // keeps the cast within int.
    const double refreshes = seconds * 60.0;
    // Below one refresh (or nonsense) the clock runs every refresh.
    m_interval = refreshes >= 1.0 && refreshes < 1.0e6 ? static_cast<int>(refreshes) : 1;
    rebuildDisplayLink();
}

void SGDirectorCaller::doCaller() {
    SGDirector::sharedDirector()->mainLoop();
}

}  // namespace sg2d
