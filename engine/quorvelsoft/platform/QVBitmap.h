// A plain RGBA picture (8 bits per channel, rows top to bottom) for the
// photo editor: loading from an image file, stretching, quarter turns and
// cropping, all our own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QVBitmap {
public:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // PNG, JPEG or WebP; false (logged) when the file is not a picture.
    static bool loadFromFile(const std::string& path, QVBitmap& out);
    // Bilinear stretch to exactly w x h (each at least 1).
    QVBitmap scaled(int w, int h) const;
    // Quarter turns clockwise (negative: anticlockwise).
    QVBitmap rotated(int quarterTurns) const;
    // The part inside the picture of the rectangle (clipped to it).
    QVBitmap cropped(int x, int y, int w, int h) const;
    // The largest pictures the editor takes: 16384 pixels a side.
    static constexpr int kMaxSide = 16384;
};
