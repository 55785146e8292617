/*
 * Changes and reads the counter under one lock, so each returned value belongs to its own step:
 * from 5, getAndIncrement answers 5 and incrementAndGet 6.
 */
#include "engine/quorvelsoft/thread/AtomicInteger.h"

#include <mutex>

namespace qv {

int AtomicInteger::getAndIncrement() {
    std::lock_guard<ReentrantLock> g(lock_);
    return value_++;
}

int AtomicInteger::incrementAndGet() {
    std::lock_guard<ReentrantLock> g(lock_);
    return ++value_;
}

int AtomicInteger::decrementAndGet() {
    std::lock_guard<ReentrantLock> g(lock_);
    return --value_;
}

int AtomicInteger::get() {
    std::lock_guard<ReentrantLock> g(lock_);
    return value_;
}

}  // namespace qv
