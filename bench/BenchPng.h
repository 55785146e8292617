// A PNG of one grey level (every channel, alpha too, `value`) for the
// benchmarks' pictures and tiles.
//
//   std::string tile = benchbase::flatPng(8, 8, 255);
#pragma once

#include <png.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace benchbase {

inline std::string flatPng(int w, int h, uint8_t value) {
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4, value);
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = uint32_t(w);
    image.height = uint32_t(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::string out(size, '\0');
    png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr);
    out.resize(size);
    return out;
}

}  // namespace benchbase
