/*
 * Counts running work under one mutex and wakes waiters through s_idle when the count reaches
 * zero.
 */
#include "engine/platform/SGPendingWork.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace sg2d {

namespace {

std::mutex s_lock;
std::condition_variable s_idle;
int s_count = 0;

}  // namespace

void SGPendingWork::begin() {
    std::lock_guard<std::mutex> lock(s_lock);
    ++s_count;
}

void SGPendingWork::end() {
    std::lock_guard<std::mutex> lock(s_lock);
    // An end() without a matching begin() leaves the count at zero.
    if (s_count > 0) --s_count;
    if (s_count == 0) s_idle.notify_all();
}

int SGPendingWork::count() {
    std::lock_guard<std::mutex> lock(s_lock);
    return s_count;
}

bool SGPendingWork::waitUntilIdle(double maxSeconds) {
    std::unique_lock<std::mutex> lock(s_lock);
    // The predicate is tested before any waiting, so an idle state returns at once.
    return s_idle.wait_for(lock, std::chrono::duration<double>(maxSeconds), [] { return s_count == 0; });
}

}  // namespace sg2d
