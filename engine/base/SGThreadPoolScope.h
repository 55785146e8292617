// The pool holder that a worker thread keeps for its whole life.
//
// Engine objects are main-thread only here, so a worker has no engine pool
// to drain; the scope only marks the thread as one that opened its holder,
// and closes it when destroyed (also when the thread leaves by an exception).
#pragma once

namespace sg2d {

class ThreadPoolScope {
public:
    ThreadPoolScope() = default;
    ~ThreadPoolScope();
    ThreadPoolScope(const ThreadPoolScope&) = delete;
    ThreadPoolScope& operator=(const ThreadPoolScope&) = delete;

    void open();
    bool isOpen() const { return m_bOpen; }
    // Whether the calling thread has an open holder.
    static bool isOpenOnThisThread();

private:
    bool m_bOpen = false;
};

}  // namespace sg2d
