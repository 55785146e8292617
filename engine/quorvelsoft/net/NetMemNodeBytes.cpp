#include "engine/quorvelsoft/net/NetMemNodeBytes.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/platform/SGCommon.h"

namespace qv {

NetMemNodeBytes* NetMemNodeBytes::allocate(uint32_t size, size_t room, void** roomAt) {
    if (size > kMaxCapacity) {
        sg2d::SGLog("NetMemNodeBytes: refused a block of %u bytes", size);
        return nullptr;
    }
    // One allocation for the object, the room asked for and the bytes: a
    // packet is made and let go thousands of times a second.
    constexpr size_t kHead = (sizeof(NetMemNodeBytes) + 15) & ~size_t(15);
    const size_t roomSize = (room + 15) & ~size_t(15);
    void* raw = std::malloc(kHead + roomSize + size);
    if (raw == nullptr) {
        sg2d::SGLog("NetMemNodeBytes: out of memory for %u bytes", size);
        return nullptr;
    }
    auto* bytes = new (raw) NetMemNodeBytes();
    if (roomAt != nullptr) {
        *roomAt = static_cast<uint8_t*>(raw) + kHead;
    }
    bytes->m_data = static_cast<uint8_t*>(raw) + kHead + roomSize;
    bytes->m_capacity = size;
    bytes->m_inline = true;
    return bytes;
}

NetMemNodeBytes* NetMemNodeBytes::create(uint32_t size) {
    return createWithRoom(size, nullptr, 0, nullptr);
}

NetMemNodeBytes* NetMemNodeBytes::createCopy(const void* source, uint32_t size) {
    return createWithRoom(size, source, 0, nullptr);
}

NetMemNodeBytes::~NetMemNodeBytes() {
    if (!m_inline) {
        std::free(m_data);
    }
}

bool NetMemNodeBytes::grow(uint32_t newCapacity) {
    if (newCapacity <= m_capacity) {
        return true;
    }
    if (newCapacity > kMaxCapacity) {
        sg2d::SGLog("NetMemNodeBytes: refused to grow to %u bytes", newCapacity);
        return false;
    }
    uint8_t* grown;
    if (m_inline) {
        // The first growth moves the bytes out of the object's allocation.
        grown = static_cast<uint8_t*>(std::malloc(newCapacity));
        if (grown != nullptr) {
            std::memcpy(grown, m_data, m_capacity);
        }
    } else {
        grown = static_cast<uint8_t*>(std::realloc(m_data, newCapacity));
    }
    if (grown == nullptr) {
        sg2d::SGLog("NetMemNodeBytes: out of memory growing to %u bytes", newCapacity);
        return false;
    }
    std::memset(grown + m_capacity, 0, newCapacity - m_capacity);
    m_data = grown;
    m_inline = false;
    m_capacity = newCapacity;
    return true;
}

}  // namespace qv
