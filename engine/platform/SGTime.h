// The engine's time of day, in seconds and microseconds, behind one
// replaceable clock so that the frame loop can run on a controlled clock in
// tests (and a stepped clock headless).
//
//   sg_timeval now;
//   SGTime::gettimeofdaySG(&now);
//
//   struct FakeClock : SGClockSource { double t = 0; double now() override { return t; } };
//   FakeClock clock; SGTime::setClockSource(&clock);  ...  SGTime::setClockSource(nullptr);
#pragma once

namespace sg2d {

struct sg_timeval {
    long tv_sec;
    long tv_usec;
};

class SGClockSource {
public:
    virtual ~SGClockSource() = default;
    // Seconds since any fixed origin.
    virtual double now() = 0;
};

class SGTime {
public:
    // Always succeeds (returns 0), like the wrapper it replaces.
    static int gettimeofdaySG(sg_timeval* tp);
    // Null restores the system clock. The source is not owned.
    static void setClockSource(SGClockSource* source);
    static SGClockSource* getClockSource();
    // Seconds as a double, from the same clock.
    static double nowSeconds();
    // (end - start) in seconds.
    static double timersubSG(const sg_timeval* start, const sg_timeval* end);
};

}  // namespace sg2d
