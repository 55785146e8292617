// One block of packet memory, shared by the views that read or write it.
//
// The bytes sit in the same allocation as the block object until the block
// first grows. The block is zero-filled at creation (unless made as a copy of
// given bytes, or left unfilled for an owner that zeroes it itself) and when
// it grows; its size is capped
// (kMaxCapacity) so a length taken from outside can never ask for an
// unbounded allocation.
//
// Blocks of a little under kSmallBlock bytes (a message of the default 256
// bytes with its view and package) are made kSmallBlock bytes large, and
// each thread keeps a few of those it let go (kCachedBlocks at most) to make
// its next ones from instead of malloc and free. Smaller blocks keep their
// own size: rounding them all up would double the memory of a queue of
// small messages. A block let go on another thread than it was
// made on stays with that thread; a thread's blocks are freed when it ends.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/quorvelsoft/net/RefeCountObject.h"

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
#define QV_POISON_BLOCK(block) ASAN_POISON_MEMORY_REGION(block, ::qv::NetMemNodeBytes::kSmallBlock)
#define QV_UNPOISON_BLOCK(block) ASAN_UNPOISON_MEMORY_REGION(block, ::qv::NetMemNodeBytes::kSmallBlock)
#else
#define QV_POISON_BLOCK(block) ((void)(block))
#define QV_UNPOISON_BLOCK(block) ((void)(block))
#endif

namespace qv {

class NetMemNodeBytes final : public RefeCountObject {
public:
    static constexpr uint32_t kMaxCapacity = 64u * 1024u * 1024u;
    static constexpr size_t kSmallBlock = 512;
    static constexpr int kCachedBlocks = 8;

    // Null when size is above kMaxCapacity or the memory cannot be had.
    static NetMemNodeBytes* create(uint32_t size);
    // A block of exactly size bytes holding a copy of bytes (no zero fill);
    // null as for create.
    static NetMemNodeBytes* createCopy(const void* bytes, uint32_t size);
    // As create (zeroed) or createCopy (bytes not null), with room bytes of
    // raw space inside the same allocation, 16-byte aligned, at *roomAt: the
    // view made together with its block lives there.
    // Inline: a packet is made this way thousands of times a second.
    // With fill false and bytes null, the bytes are left as the memory had
    // them: for an owner that writes or zeroes each of them before anything
    // else can see them.
    static NetMemNodeBytes* createWithRoom(uint32_t size, const void* bytes, size_t room, void** roomAt,
                                           bool fill = true) {
        NetMemNodeBytes* block = allocate(size, room, roomAt);
        if (block != nullptr && size > 0 && (fill || bytes != nullptr)) {
            if (bytes != nullptr) {
                std::memcpy(block->m_data, bytes, size);
            } else {
                std::memset(block->m_data, 0, size);
            }
        }
        return block;
    }

    ~NetMemNodeBytes() override {
        if (!m_inline) {
            std::free(m_data);
        }
    }

    // RefeCountObject::release for a block: nothing derives from a block, so
    // the last release destroys it without a virtual call.
    void release() {
        if (dropReference()) {
            delete this;
        }
    }

    uint32_t getCapacity() const { return m_capacity; }
    uint8_t* getData() const { return m_data; }
    // True while the bytes are still the ones inside the block's own
    // allocation: memory that stays readable (and unmoved) until the block's
    // last release, whatever another view does to the block later.
    bool bytesStayPut() const { return m_inline; }

    // Grows the block to newCapacity bytes (new bytes zeroed); false, and the
    // block unchanged, when that is above the cap or memory runs out.
    [[nodiscard]] bool grow(uint32_t newCapacity);

    // The object and its first bytes are one block, taken from the thread's
    // cache or malloc (no operator new and its nothrow wrapper in front of
    // it, per packet), and given back the same way.
    static void operator delete(NetMemNodeBytes* block, std::destroying_delete_t) {
        const bool small = block->m_small;
        block->NetMemNodeBytes::~NetMemNodeBytes();
        if (small) {
            giveSmallBlock(block);
        } else {
            std::free(block);
        }
    }

private:
    NetMemNodeBytes() = default;
    // Inline: once per packet.
    static NetMemNodeBytes* allocate(uint32_t size, size_t room, void** roomAt) {
        if (size > kMaxCapacity) {
            return refuse(size);
        }
        // One allocation for the object, the room asked for and the bytes:
        // a packet is made and let go thousands of times a second.
        constexpr size_t kHead = (sizeof(NetMemNodeBytes) + 15) & ~size_t(15);
        const size_t roomSize = (room + 15) & ~size_t(15);
        const size_t total = kHead + roomSize + size;
        const bool small = total > kSmallBlock - 64 && total <= kSmallBlock;
        void* raw = small ? takeSmallBlock() : std::malloc(total);
        if (raw == nullptr) {
            return outOfMemory(size);
        }
        auto* bytes = new (raw) NetMemNodeBytes();
        if (roomAt != nullptr) {
            *roomAt = static_cast<uint8_t*>(raw) + kHead;
        }
        bytes->m_data = static_cast<uint8_t*>(raw) + kHead + roomSize;
        bytes->m_capacity = size;
        bytes->m_inline = true;
        bytes->m_small = small;
        return bytes;
    }
    // A block of kSmallBlock bytes: the thread's last one let go, else a new
    // one (null when memory runs out). Inline, with giveSmallBlock: once per
    // packet each.
    static void* takeSmallBlock() {
#if defined(QV_NET_NO_BLOCK_CACHE)  // the fuzzing and sanitizer tree
        return std::malloc(kSmallBlock);
#endif
        SmallBlockCache& cache = t_smallBlocks;
        void* block = cache.first;
        if (block == nullptr) {
            return std::malloc(kSmallBlock);
        }
        QV_UNPOISON_BLOCK(block);
        cache.first = *static_cast<void**>(block);
        --cache.count;
        return block;
    }
    // Kept for the thread's next takeSmallBlock while it has room, else freed.
    static void giveSmallBlock(void* block) {
#if defined(QV_NET_NO_BLOCK_CACHE)
        std::free(block);
        return;
#endif
        SmallBlockCache& cache = t_smallBlocks;
        if (cache.count < kCachedBlocks && cache.cleanupRegistered && !cache.closed) {
            *static_cast<void**>(block) = cache.first;
            cache.first = block;
            ++cache.count;
            QV_POISON_BLOCK(block);
            return;
        }
        firstOrLastSmallBlock(block);
    }
    // giveSmallBlock's first block of a thread (which registers the clean-up
    // that frees the kept blocks at thread exit), and those it cannot keep.
    static void firstOrLastSmallBlock(void* block);

    // Trivial and constant-initialised, so reaching it costs no
    // initialisation check. The kept blocks are a list through their first
    // word: taking one is a single load of the thread's cache, where an
    // array and its count would be two that depend on each other.
    struct SmallBlockCache {
        void* first;
        int count;
        bool cleanupRegistered;
        bool closed;  // emptied at thread exit: later blocks go back to malloc
    };
    static inline thread_local SmallBlockCache t_smallBlocks{};
    // Frees the thread's kept blocks when it ends.
    struct SmallBlockCleanup {
        ~SmallBlockCleanup();
    };

    // Log and return null.
    static NetMemNodeBytes* refuse(uint32_t size);
    static NetMemNodeBytes* outOfMemory(uint32_t size);

    uint32_t m_capacity = 0;
    uint8_t* m_data = nullptr;
    bool m_inline = false;  // m_data points just behind the object
    bool m_small = false;   // the block is kSmallBlock bytes
};

}  // namespace qv
