// What was the display link: calls its target once every `frameInterval`
// display refreshes (60 per second). At most one clock is live in the
// process's run loop at a time; adding a new one to the run loop replaces
// (invalidates) the previous one.
//
// In a window the run loop polls it with the real time (pollAt); headless,
// the shell and tests step it (fire). Time comes from SGTime, so a
// controlled clock drives pollAt as well.
#pragma once

namespace sg2d {

class SGFrameClock {
public:
    typedef void (*Callback)(void* target);

    static constexpr double kRefreshRate = 60.0;

    SGFrameClock(Callback callback, void* target);
    ~SGFrameClock();
    SGFrameClock(const SGFrameClock&) = delete;
    SGFrameClock& operator=(const SGFrameClock&) = delete;

    // Refreshes per call; values below 1 count as 1.
    void setFrameInterval(int refreshes);
    int getFrameInterval() const { return m_frameInterval; }
    double getPeriod() const { return m_frameInterval / kRefreshRate; }

    // Makes this the run loop's live clock; the first call is due one
    // period from now.
    void addToRunLoop();
    // Stops it for good and takes it out of the run loop.
    void invalidate();
    bool isValid() const { return m_valid; }
    bool isInRunLoop() const;

    // Calls the target when a period has passed since the last call (or the
    // start); a late clock does not try to catch up. True when it fired.
    bool pollAt(double now);
    // Seconds until the next call is due (0 when due), for sleeping.
    double secondsUntilDue(double now) const;
    // Calls the target at once.
    void fire();
    int getFireCount() const { return m_fires; }

    // The live clock of the run loop, or null.
    static SGFrameClock* current();

private:
    Callback m_callback;
    void* m_target;
    int m_frameInterval;
    bool m_valid;
    double m_nextDue;
    int m_fires;
};

}  // namespace sg2d
