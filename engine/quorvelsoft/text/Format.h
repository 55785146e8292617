// A fixed-buffer printf result used as a temporary C string, for example
// `SGLog("%s", qv::Format<char, 1024>("%d/%d", a, b))`. Output that does not
// fit is cut; the format is checked by the compiler like printf's.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "engine/platform/SGCommon.h"

namespace qv {

template <typename C, int N>
class Format {
    static_assert(std::is_same_v<C, char> && N > 0, "Format holds char text");

public:
    explicit Format(const char* format, ...) SG_FORMAT_PRINTF(2, 3) {
        std::memset(buffer_, 0, sizeof buffer_);
        va_list ap;
        va_start(ap, format);
        std::vsnprintf(buffer_, sizeof buffer_, format, ap);
        va_end(ap);
    }
    operator const char*() const { return buffer_; }
    const char* c_str() const { return buffer_; }

private:
    char buffer_[N];
};

}  // namespace qv
