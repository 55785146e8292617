// Description of a DDS-structured ATC file (128-byte header, one level) and
// its parse and upload.
#pragma once

#include <cstddef>

namespace qv {

struct ATCTextureInfo {
    static constexpr int kHeaderSize = 128;

    const unsigned char* bytes = nullptr;
    bool alpha = false;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int internalFormat = 0;
    const unsigned char* data = nullptr;
    unsigned int dataLength = 0;

    // The bytes are not owned.
    [[nodiscard]] bool parse(const unsigned char* file, size_t size);
    // Uploads level 0 into the texture of that name; needs the device's ATC
    // support.
    [[nodiscard]] bool upload(unsigned int textureName) const;
};

}  // namespace qv
