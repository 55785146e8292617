// The .pvr container reader and its GL upload in the headless context.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::fuzzTextureContainer(".pvr", data, size);
}
