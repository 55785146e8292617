#include "engine/quorvelsoft/net/NetMemNodeBytes.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/platform/SGCommon.h"

// gcc says it builds with AddressSanitizer by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define QV_NET_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_NET_ASAN 1
#endif
#endif
#if defined(QV_NET_ASAN)
#include <sanitizer/asan_interface.h>
#define QV_POISON_BLOCK(block) ASAN_POISON_MEMORY_REGION(block, NetMemNodeBytes::kSmallBlock)
#define QV_UNPOISON_BLOCK(block) ASAN_UNPOISON_MEMORY_REGION(block, NetMemNodeBytes::kSmallBlock)
#else
#define QV_POISON_BLOCK(block) ((void)(block))
#define QV_UNPOISON_BLOCK(block) ((void)(block))
#endif

namespace qv {

namespace {

// Trivial, so reaching it costs no initialisation check; the first block
// kept registers the clean-up that frees the kept blocks at thread exit.
struct SmallBlockCache {
    void* blocks[NetMemNodeBytes::kCachedBlocks];
    int count;
    bool cleanupRegistered;
    bool closed;  // emptied at thread exit: later blocks go back to malloc
};
thread_local SmallBlockCache t_smallBlocks;

struct SmallBlockCleanup {
    ~SmallBlockCleanup() {
        SmallBlockCache& cache = t_smallBlocks;
        cache.closed = true;
        while (cache.count > 0) {
            void* block = cache.blocks[--cache.count];
            // Kept blocks are poisoned under ASan: nothing may touch them.
            QV_UNPOISON_BLOCK(block);
            std::free(block);
        }
    }
};

}  // namespace

void* NetMemNodeBytes::takeSmallBlock() {
    SmallBlockCache& cache = t_smallBlocks;
    if (cache.count > 0) {
        void* block = cache.blocks[--cache.count];
        QV_UNPOISON_BLOCK(block);
        return block;
    }
    return std::malloc(kSmallBlock);
}

void NetMemNodeBytes::giveSmallBlock(void* block) {
    SmallBlockCache& cache = t_smallBlocks;
    if (cache.count < kCachedBlocks && !cache.closed) {
        if (!cache.cleanupRegistered) {
            cache.cleanupRegistered = true;
            static thread_local SmallBlockCleanup cleanup;
            (void)&cleanup;
        }
        QV_POISON_BLOCK(block);
        cache.blocks[cache.count++] = block;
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
