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
    void release() {
        if (dropReference()) {
            delete this;
        }
    }
    int32_t getRefCount() const { return m_count.load(std::memory_order_relaxed); }

    // For a holder that knows every reference is its own: the count read
    // with acquire (so what other threads wrote before letting go is seen),
    // and a plain store of a new count, with no atomic read-modify-write.
    // Nobody else can take a reference to an object no one else holds.
    int32_t getOwnedCount() const { return m_count.load(std::memory_order_acquire); }
    void setOwnedCount(int32_t count) { m_count.store(count, std::memory_order_relaxed); }

    RefeCountObject(const RefeCountObject&) = delete;
    RefeCountObject& operator=(const RefeCountObject&) = delete;

protected:
    // Lets go of one reference: true when it was the last. acq_rel so the
    // deleting thread sees every write made before the other threads let
    // go. A count of one read with acquire means no other thread holds (or
    // can take) a reference, so the last release skips the
    // read-modify-write.
    bool dropReference() {
        return m_count.load(std::memory_order_acquire) == 1 || m_count.fetch_sub(1, std::memory_order_acq_rel) == 1;
    }

private:
    std::atomic<int32_t> m_count{1};
};

}  // namespace qv
