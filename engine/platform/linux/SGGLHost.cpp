#include "engine/platform/linux/SGGLHost.h"

#include <malloc.h>

#include <cstdlib>
#include <mutex>

namespace sg2d {

namespace {
SGGLHost* s_currentHost = nullptr;

// Each frame the GL driver allocates and frees memory in proportion to what
// is drawn (a software rasteriser bins every triangle into fresh scene
// memory: about 10 MB for 20,000 sprites). glibc gives the freed top of the
// heap back to the kernel after every such frame, and the next frame faults
// it in again page by page: some 2,000 faults and most of the frame's time.
// Start where glibc's own adaptive limits end up at their ceiling (32 MiB
// before a block gets its own mapping, twice that kept free at the top).
constexpr int kMmapThreshold = 32 * 1024 * 1024;
constexpr int kTrimThreshold = 2 * kMmapThreshold;
}  // namespace

SGGLHost::SGGLHost() {
    keepFrameMemory();
}

void SGGLHost::keepFrameMemory() {
#ifdef __GLIBC__
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
        mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    });
#endif
}

SGGLHost::~SGGLHost() {
    if (s_currentHost == this) {
        s_currentHost = nullptr;
    }
}

SGGLHost* SGGLHost::getCurrent() {
    return s_currentHost;
}

void SGGLHost::setCurrent(SGGLHost* host) {
    s_currentHost = host;
}

bool SGGLHost::hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && x[0] != '\0') || (w != nullptr && w[0] != '\0');
}

}  // namespace sg2d
