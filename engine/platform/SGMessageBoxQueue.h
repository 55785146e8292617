// Message boxes shown by the engine, queued for whoever presents them.
//
// A desktop build has no native alert: each box is logged and kept here
// until the shell (or a test) takes it. The queue is bounded; the oldest box
// is dropped first when it is full. Safe to use from any thread.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace sg2d {

struct SGMessageBoxRecord {
    std::string title;
    std::string message;
    std::string button;  // always "OK"
};

class SGMessageBoxQueue {
public:
    static constexpr size_t kMaxQueued = 64;

    static SGMessageBoxQueue* sharedQueue();

    // Logs the box and queues it; never blocks on the user.
    void show(const char* message, const char* title);
    // The boxes shown since the last take, oldest first.
    std::vector<SGMessageBoxRecord> takeAll();
    size_t pendingCount();
    size_t droppedCount();

private:
    SGMessageBoxQueue() = default;

    std::mutex m_mutex;
    std::vector<SGMessageBoxRecord> m_pending;
    size_t m_dropped = 0;
};

}  // namespace sg2d
