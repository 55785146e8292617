// One block of packet memory, shared by the views that read or write it.
//
// The block is zero-filled at creation and when it grows; its size is capped
// (kMaxCapacity) so a length taken from outside can never ask for an
// unbounded allocation.
#pragma once

#include <cstdint>

#include "engine/quorvelsoft/net/RefeCountObject.h"

namespace qv {

class NetMemNodeBytes : public RefeCountObject {
public:
    static constexpr uint32_t kMaxCapacity = 64u * 1024u * 1024u;

    // Null when size is above kMaxCapacity or the memory cannot be had.
    static NetMemNodeBytes* create(uint32_t size);

    ~NetMemNodeBytes() override;

    uint32_t getCapacity() const { return m_capacity; }
    uint8_t* getData() const { return m_data; }

    // Grows the block to newCapacity bytes (new bytes zeroed); false, and the
    // block unchanged, when that is above the cap or memory runs out.
    [[nodiscard]] bool grow(uint32_t newCapacity);

private:
    NetMemNodeBytes() = default;

    uint32_t m_capacity = 0;
    uint8_t* m_data = nullptr;
};

}  // namespace qv
