#include "engine/platform/SGCommon.h"

#include <cstdarg>
#include <cstdio>

#include "engine/platform/SGMessageBoxQueue.h"

namespace sg2d {

void SGLog(const char* format, ...) {
    char buf[kMaxLogLength] = {0};
    va_list ap;
    va_start(ap, format);
    vsnprintf(buf, kMaxLogLength, format, ap);  // keeps the first 16 383 characters
    va_end(ap);
    // Held across the three writes so lines from worker threads stay whole.
    flockfile(stdout);
    std::fputs("sg2d: ", stdout);
    std::fputs(buf, stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
    funlockfile(stdout);
}

void SGMessageBox(const char* message, const char* title) {
    SGMessageBoxQueue::sharedQueue()->show(message, title);
}

}  // namespace sg2d
