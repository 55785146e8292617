// The editor's binary cell resource reader.
#include <cstddef>
#include <cstdint>

#include "engine/quorvelsoft/cell/BINOutputLoader.h"
#include "engine/quorvelsoft/io/ByteArrayInputStream.h"
#include "tests/fuzz/support/FuzzSupport.h"

// Feeds the raw input through a memory stream to the loader and drops the validity answer, since a
// refused input is an ordinary result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    // At most 16777216 bytes pass, so the narrowing to int below cannot overflow.
    if (size > (1u << 24)) return 0;
    qv::ByteArrayInputStream in(data, static_cast<int>(size));
    qv::BINOutputLoader loader(&in, "res://fuzz/in.bin");
    (void)loader.isValid();
    return 0;
}
