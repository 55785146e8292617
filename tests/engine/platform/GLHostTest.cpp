#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/platform/linux/SGHeadlessGLHost.h"

namespace {

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// One frame's worth of driver memory: taken, written, given back.
void frameSizedChurn(size_t bytes) {
    char* block = static_cast<char*>(std::malloc(bytes));
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, bytes);
    asm volatile("" : : "r"(block) : "memory");  // the writes must happen
    std::free(block);
}

// Without the host's allocator setting glibc maps a block this large on its
// own and unmaps it on free, so every frame faults all its pages in again.
TEST(GLHostTest, MemoryAFrameFreesIsKeptForTheNextFrame) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer brings an allocator of its own";
#else
    std::unique_ptr<sg2d::SGHeadlessGLHost> host(sg2d::SGHeadlessGLHost::create(8, 8));
    if (!host) GTEST_SKIP() << "no headless GL";
    constexpr size_t kFrameBytes = 16u << 20;  // 4,096 pages
    frameSizedChurn(kFrameBytes);
    const long before = minorFaults();
    frameSizedChurn(kFrameBytes);
    EXPECT_LT(minorFaults() - before, 256);
#endif
}

}  // namespace
