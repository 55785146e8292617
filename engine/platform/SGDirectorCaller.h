// Owns the frame clock (the display link) that calls the director's
// mainLoop once per engine frame: one engine frame every `interval` display
// refreshes. Rebuilding the clock (startMainLoop, setAnimationInterval)
// invalidates the previous one, so there is never more than one live.
//
//   SGDirectorCaller::sharedDirectorCaller()->setAnimationInterval(1.0 / 30);  // interval 2
//   SGDirectorCaller::sharedDirectorCaller()->startMainLoop();
#pragma once

#include "engine/base/SGObject.h"

namespace sg2d {

class SGFrameClock;

class SGDirectorCaller : public SGObject {
public:
    static SGDirectorCaller* sharedDirectorCaller();
    static void destroy();

    ~SGDirectorCaller() override;

    void startMainLoop();
    // interval = seconds x 60, truncated (1/30 s gives 2).
    void setAnimationInterval(double seconds);
    void doCaller();

    int getInterval() const { return m_interval; }
    void setInterval(int interval) { m_interval = interval; }
    // The live clock, or null before the first start.
    SGFrameClock* getDisplayLink() const { return m_displayLink; }

private:
    SGDirectorCaller();
    void rebuildDisplayLink();

    SGFrameClock* m_displayLink;
    int m_interval;
};

}  // namespace sg2d
