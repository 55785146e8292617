#include "engine/quorvelsoft/net/NetMemNodeBytes.h"

#include <cstdlib>
#include <cstring>

#include "engine/platform/SGCommon.h"

namespace qv {

NetMemNodeBytes* NetMemNodeBytes::create(uint32_t size) {
    if (size > kMaxCapacity) {
        sg2d::SGLog("NetMemNodeBytes: refused a block of %u bytes", size);
        return nullptr;
    }
    auto* bytes = new NetMemNodeBytes();
    // calloc(0) may return null; keep at least one byte so data is never null.
    bytes->m_data = static_cast<uint8_t*>(std::calloc(size == 0 ? 1 : size, 1));
    if (bytes->m_data == nullptr) {
        sg2d::SGLog("NetMemNodeBytes: out of memory for %u bytes", size);
        bytes->release();
        return nullptr;
    }
    bytes->m_capacity = size;
    return bytes;
}

NetMemNodeBytes::~NetMemNodeBytes() {
    std::free(m_data);
}

bool NetMemNodeBytes::grow(uint32_t newCapacity) {
    if (newCapacity <= m_capacity) {
        return true;
    }
    if (newCapacity > kMaxCapacity) {
        sg2d::SGLog("NetMemNodeBytes: refused to grow to %u bytes", newCapacity);
        return false;
    }
    auto* grown = static_cast<uint8_t*>(std::realloc(m_data, newCapacity));
    if (grown == nullptr) {
        sg2d::SGLog("NetMemNodeBytes: out of memory growing to %u bytes", newCapacity);
        return false;
    }
    std::memset(grown + m_capacity, 0, newCapacity - m_capacity);
    m_data = grown;
    m_capacity = newCapacity;
    return true;
}

}  // namespace qv
