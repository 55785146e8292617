// Writes RGBA8 pixels to a PNG file through libpng, and reads the frame
// buffer that is bound for reading into such pixels (screenshots).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sg2d {

class SGPngWriter {
public:
    // `rgba` holds width x height pixels, top row first. False (after a log
    // line) when the file cannot be written; a partial file is removed.
    [[nodiscard]] static bool writeRGBA(const std::string& path, int width, int height,
                                        const uint8_t* rgba);
    // Reads width x height pixels from (0, 0) of the bound frame buffer,
    // turned so that the top row comes first.
    static std::vector<uint8_t> readFramebuffer(int width, int height);
    // Both at once.
    [[nodiscard]] static bool writeFramebuffer(const std::string& path, int width, int height);
};

}  // namespace sg2d
