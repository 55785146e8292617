// Jpeg decoding into RGBA pixels.
#include <cstddef>
#include <cstdint>

#include "engine/platform/SGImageDecoder.h"
#include "tests/fuzz/support/FuzzSupport.h"

// Decodes the raw input as a jpeg; on success the pixel array belongs to this function, which
// frees it with delete[].
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    sg2d::SGImageDecoder::Result r;
    if (sg2d::SGImageDecoder::decodeJpeg(data, size, &r)) delete[] r.pixels;
    return 0;
}
