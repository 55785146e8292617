// Decoding of encoded picture bytes (PNG, JPEG, WebP by content) into
// 8-bit RGBA rows, top to bottom. Used by `SGImage` for every format that is
// neither raw pixels nor explicitly WebP.
//
// Truncated or corrupt input is refused with a log line; nothing reads past
// the given bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sg2d {

class SGImageDecoder {
public:
    struct Result {
        unsigned char* pixels = nullptr;  // width * height * 4, delete[] by the owner
        uint32_t width = 0;
        uint32_t height = 0;
        bool hasAlpha = false;  // the source carries alpha information
    };

    // Largest side an image may have (the image keeps 16-bit sizes).
    static constexpr uint32_t kMaxSide = 65535;
    // Largest picture decoded (8192 x 8192): a header alone may claim far
    // more, and the pixels would be allocated before one is read.
    static constexpr uint64_t kMaxPixels = uint64_t{1} << 26;

    // Decodes PNG, JPEG or WebP, recognised by their signatures. Pixels are
    // straight (not premultiplied); opaque sources get alpha 255.
    static bool decode(const unsigned char* data, size_t length, Result* out);

    static bool decodePng(const unsigned char* data, size_t length, Result* out);
    static bool decodeJpeg(const unsigned char* data, size_t length, Result* out);
    static bool decodeWebp(const unsigned char* data, size_t length, Result* out);
};

}  // namespace sg2d
