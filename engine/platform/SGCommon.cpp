#include "engine/platform/SGCommon.h"

#include <cstdarg>
#include <cstdio>

namespace sg2d {

void SGLog(const char* format, ...) {
    char buf[kMaxLogLength] = {0};
    va_list ap;
    va_start(ap, format);
    vsnprintf(buf, kMaxLogLength, format, ap);  // keeps the first 16 383 characters
    va_end(ap);
    std::fputs("sg2d: ", stdout);
    std::fputs(buf, stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

}  // namespace sg2d
