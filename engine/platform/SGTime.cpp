/*
 * Serves the time of day from the installed clock source, or from the system's gettimeofday when
 * none is set. gettimeofdaySG alone makes that choice and nowSeconds reads through it, so both
 * change clocks together; timersubSG reads no clock.
 */
#include "engine/platform/SGTime.h"

#include <sys/time.h>

#include <cmath>

namespace sg2d {

namespace {
SGClockSource* s_clock = nullptr;
}

int SGTime::gettimeofdaySG(sg_timeval* tp) {
    if (tp == nullptr) {
        return 0;
    }
    if (s_clock != nullptr) {
        const double t = s_clock->now();
        double whole = std::floor(t);
        long usec = static_cast<long>(std::llround((t - whole) * 1000000.0));
        // Rounding to the nearest microsecond can reach a full second: 1.9999998 leaves 999999.8,
        // which rounds to 1000000 and is carried, giving 2 s and 0 us.
        if (usec >= 1000000) {
            whole += 1.0;
            usec -= 1000000;
        }
        tp->tv_sec = static_cast<long>(whole);
        tp->tv_usec = usec;
        return 0;
    }
    timeval tv;
    gettimeofday(&tv, nullptr);
    tp->tv_sec = tv.tv_sec;
    tp->tv_usec = tv.tv_usec;
    return 0;
}

void SGTime::setClockSource(SGClockSource* source) {
    s_clock = source;
}

SGClockSource* SGTime::getClockSource() {
    return s_clock;
}

double SGTime::nowSeconds() {
    sg_timeval tv;
    gettimeofdaySG(&tv);
    return static_cast<double>(tv.tv_sec) + static_cast<double>(tv.tv_usec) / 1000000.0;
}

double SGTime::timersubSG(const sg_timeval* start, const sg_timeval* end) {
    if (start == nullptr || end == nullptr) {
        return 0.0;
    }
    return static_cast<double>(end->tv_sec - start->tv_sec) +
           static_cast<double>(end->tv_usec - start->tv_usec) / 1000000.0;
}

}  // namespace sg2d
