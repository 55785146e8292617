/*
 * Holds the less frequent paths of packet blocks: growth, logged failures, and the start and end
 * of each thread's cache of small blocks. The inline code in the header calls in here when its
 * fast path does not apply.
 */
#include "engine/quorvelsoft/net/NetMemNodeBytes.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/platform/SGCommon.h"

namespace qv {

NetMemNodeBytes::SmallBlockCleanup::~SmallBlockCleanup() {
    SmallBlockCache& cache = t_smallBlocks;
    // Closed before emptying, so a block let go later in the thread's exit is freed, not kept with
    // nobody left to free it.
    cache.closed = true;
    while (cache.first != nullptr) {
        void* block = cache.first;
        // Kept blocks are poisoned under ASan: nothing may touch them.
        QV_UNPOISON_BLOCK(block);
        // The link to the next block sits in this block's first word, so it is read before the
        // free.
        cache.first = *static_cast<void**>(block);
        std::free(block);
    }
    cache.count = 0;
}

void NetMemNodeBytes::firstOrLastSmallBlock(void* block) {
    SmallBlockCache& cache = t_smallBlocks;
    if (!cache.cleanupRegistered && !cache.closed) {
        // Set before giveSmallBlock, which would otherwise call straight back here without end.
        cache.cleanupRegistered = true;
        static thread_local SmallBlockCleanup cleanup;
        (void)&cleanup;
        giveSmallBlock(block);
        return;
    }
    std::free(block);
}

NetMemNodeBytes* NetMemNodeBytes::refuse(uint32_t size) {
    sg2d::SGLog("NetMemNodeBytes: refused a block of %u bytes", size);
    return nullptr;
}

NetMemNodeBytes* NetMemNodeBytes::outOfMemory(uint32_t size) {
    sg2d::SGLog("NetMemNodeBytes: out of memory for %u bytes", size);
    return nullptr;
}

NetMemNodeBytes* NetMemNodeBytes::create(uint32_t size) {
    return createWithRoom(size, nullptr, 0, nullptr);
}

NetMemNodeBytes* NetMemNodeBytes::createCopy(const void* source, uint32_t size) {
    return createWithRoom(size, source, 0, nullptr);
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
        // The old bytes stay inside the object's allocation until the last release.
        if (grown != nullptr) {
            std::memcpy(grown, m_data, m_capacity);
        }
    } else {
        // Kept apart from m_data, because a failed realloc leaves the old bytes allocated and
        // still in use.
        grown = static_cast<uint8_t*>(std::realloc(m_data, newCapacity));
    }
    if (grown == nullptr) {
        sg2d::SGLog("NetMemNodeBytes: out of memory growing to %u bytes", newCapacity);
        return false;
    }
    // Only the new tail is cleared: growing from 256 to 394 zeroes 138 bytes.
    std::memset(grown + m_capacity, 0, newCapacity - m_capacity);
    m_data = grown;
    // From here on the destructor frees m_data separately.
    m_inline = false;
    m_capacity = newCapacity;
    return true;
}

}  // namespace qv
