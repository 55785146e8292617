/*
 * Pairs a mutex with a hold count changed only while the mutex is held, so unlock decrements
 * before releasing.
 */
#include "engine/quorvelsoft/thread/ReentrantLock.h"

namespace qv {

int ReentrantLock::lock() {
    mutex_.lock();
    return ++holdCount_;
}

int ReentrantLock::unlock() {
    int n = --holdCount_;
    mutex_.unlock();
    return n;
}

int ReentrantLock::getHoldCount() { return holdCount_.load(); }

}  // namespace qv
