// JPEG encoding of a picture with libjpeg-turbo.
#pragma once

#include <cstdint>
#include <vector>

class QVBitmap;

class QVJpegWriter {
public:
    // quality 0..1 (clamped); alpha is dropped. False (out empty) on failure.
    static bool encode(const QVBitmap& picture, float quality, std::vector<uint8_t>& out);
};
