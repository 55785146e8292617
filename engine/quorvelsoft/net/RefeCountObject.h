// Thread-safe reference count for the packet buffers.
//
// Packet views are made on one thread and let go on another (the main thread
// queues a view, the send thread drops it once written), so the count is
// atomic. Starts at 1; the last release deletes the object.
#pragma once

#include <atomic>
#include <cstdint>

namespace qv {

class RefeCountObject {
public:
    RefeCountObject() = default;
    virtual ~RefeCountObject() = default;

    void retain() { m_count.fetch_add(1, std::memory_order_relaxed); }
    void release();
    int32_t getRefCount() const { return m_count.load(std::memory_order_relaxed); }

    RefeCountObject(const RefeCountObject&) = delete;
    RefeCountObject& operator=(const RefeCountObject&) = delete;

private:
    std::atomic<int32_t> m_count{1};
};

}  // namespace qv
