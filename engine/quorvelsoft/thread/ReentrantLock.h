// A recursive lock with a hold count: the holding thread may take it again;
// `lock` and `unlock` return the new hold count. It also works with
// std::lock_guard / std::unique_lock.
#pragma once

#include <atomic>
#include <mutex>

namespace qv {

class ReentrantLock {
public:
    ReentrantLock() = default;
    virtual ~ReentrantLock() = default;
    ReentrantLock(const ReentrantLock&) = delete;
    ReentrantLock& operator=(const ReentrantLock&) = delete;

    virtual int lock();
    virtual int unlock();
    virtual int getHoldCount();

private:
    std::recursive_mutex mutex_;
    std::atomic<int> holdCount_{0};
};

}  // namespace qv
