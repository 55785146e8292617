// Counts every heap allocation of the process, so a benchmark can report
// allocations per frame or per tick. Include it in exactly one source of a
// benchmark program: it replaces the global allocation functions.
//
// Each thread counts into a slot of its own with a plain load and store. A
// locked add would be exact too, but on this kind of CPU it drains the store
// buffer of the code being timed: a few nanoseconds per allocation that the
// measured code does not spend. A slot keeps its count when its thread ends
// and the next thread to take it goes on from there, so the sum only grows;
// threads beyond the slots share one locked count.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

class AllocationCounter {
public:
    void add() {
        if (Slot* slot = t_slot) {
            // Only this thread writes its slot: no read-modify-write needed.
            slot->count.store(slot->count.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
            return;
        }
        addWithoutSlot();
    }

    // Every allocation so far, of all threads.
    unsigned long load() const {
        unsigned long total = m_shared.load(std::memory_order_relaxed);
        for (const Slot& slot : m_slots) {
            total += slot.count.load(std::memory_order_relaxed);
        }
        return total;
    }

private:
    struct alignas(64) Slot {
        std::atomic<unsigned long> count{0};
        std::atomic<bool> taken{false};
    };
    // Gives the thread's slot back when the thread ends; its later
    // allocations (other threads' exit work) go to the shared count.
    struct SlotReturn {
        ~SlotReturn() {
            if (Slot* slot = t_slot) {
                t_slot = nullptr;
                t_slotGone = true;
                slot->taken.store(false, std::memory_order_release);
            }
        }
    };
    static constexpr int kSlots = 64;

    [[gnu::noinline]] void addWithoutSlot() {
        if (!t_slotGone) {
            for (Slot& slot : m_slots) {
                bool expected = false;
                if (!slot.taken.load(std::memory_order_relaxed) &&
                    slot.taken.compare_exchange_strong(expected, true, std::memory_order_acquire)) {
                    t_slot = &slot;
                    // Registering the exit hook may allocate: counted in the
                    // slot just taken.
                    static thread_local SlotReturn giveBack;
                    (void)&giveBack;
                    add();
                    return;
                }
            }
        }
        m_shared.fetch_add(1, std::memory_order_relaxed);
    }

    Slot m_slots[kSlots];
    std::atomic<unsigned long> m_shared{0};
    static thread_local Slot* t_slot;
    static thread_local bool t_slotGone;
};

thread_local AllocationCounter::Slot* AllocationCounter::t_slot = nullptr;
thread_local bool AllocationCounter::t_slotGone = false;

AllocationCounter g_allocations;

}  // namespace

// A program whose figure is its C++ allocations alone (one that draws through
// a GL driver, which mallocs on its own every frame) defines
// BENCH_COUNT_OPERATOR_NEW before including this; under ASan, whose malloc
// cannot be wrapped, every program counts that way.
#if defined(__SANITIZE_ADDRESS__) || defined(BENCH_COUNT_OPERATOR_NEW)
// The replaced new and delete pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.add();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    g_allocations.add();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The nothrow forms too: left to the sanitizer's, they would hand out blocks
// it records as new[] that the replaced delete[] then frees as malloc's.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.add();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.add();
    return std::malloc(size ? size : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#else
// glibc's own entry points, wrapped so every allocation is counted.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t n, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void __libc_free(void* p);
void* malloc(std::size_t size) {
    g_allocations.add();
    return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
    g_allocations.add();
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
    g_allocations.add();
    return __libc_realloc(p, size);
}
void free(void* p) { __libc_free(p); }
}
#endif
