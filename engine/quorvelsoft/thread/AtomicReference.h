// Reference whose get, set, retain and release run under a recursive lock, for
// holders shared between the main thread and the task thread.
#pragma once

#include "engine/quorvelsoft/thread/Reference.h"
#include "engine/quorvelsoft/thread/ReentrantLock.h"

namespace qv {

template <typename T>
class AtomicReference : public Reference<T> {
public:
    ~AtomicReference() override {
        // A release that deletes the holder does so while holding the lock.
        while (lock_.getHoldCount() > 0) lock_.unlock();
    }

    T get() override {
        lock_.lock();
        T v = this->value_;
        lock_.unlock();
        return v;
    }
    void set(T value) override {
        lock_.lock();
        this->value_ = value;
        lock_.unlock();
    }
    void retain() override {
        lock_.lock();
        ++this->count_;
        lock_.unlock();
    }
    void release() override {
        lock_.lock();
        if (this->count_-- == 1) {
            delete this;  // the destructor lets go of the lock
            return;
        }
        lock_.unlock();
    }

private:
    ReentrantLock lock_;
};

}  // namespace qv
