// An integer under its own lock, for counters shared between threads (the task
// ids of the task manager).
#pragma once

#include "engine/quorvelsoft/thread/ReentrantLock.h"

namespace qv {

class AtomicInteger {
public:
    explicit AtomicInteger(int value = 0) : value_(value) {}

    int getAndIncrement();
    int incrementAndGet();
    int decrementAndGet();
    int get();

private:
    ReentrantLock lock_;
    int value_;
};

}  // namespace qv
