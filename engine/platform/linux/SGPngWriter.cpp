/*
 * Encodes RGBA pixels as an 8-bit PNG and captures the bound frame buffer into such pixels.
 * writeFramebuffer chains the two: readFramebuffer delivers the rows, then writeRGBA checks the
 * size, opens the file and leaves the libpng work to writeRows. Reading needs a current GL
 * context; writing alone does not.
 */
#include "engine/platform/linux/SGPngWriter.h"

#include <GLES2/gl2.h>
#include <png.h>

#include <algorithm>
#include <cstdio>

#include "engine/platform/SGCommon.h"

namespace sg2d {

namespace {

struct FileCloser {
    FILE* f;
    ~FileCloser() {
        if (f) std::fclose(f);
    }
};

// libpng reports errors by longjmp; keep everything that needs unwinding
// outside the function that calls setjmp.
bool writeRows(FILE* fp, int width, int height, const uint8_t* rgba) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // A libpng call below that fails jumps back to this point with a non-zero value, so one branch
    // frees both structs for all of them. The file stays open here, as the caller closes it.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, fp);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows are packed without padding: at width 100 a row takes 400 bytes and row 3 starts at byte
    // 1200.
    const size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        png_write_row(png, const_cast<png_bytep>(rgba + stride * static_cast<size_t>(y)));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool SGPngWriter::writeRGBA(const std::string& path, int width, int height, const uint8_t* rgba) {
    if (rgba == nullptr || width <= 0 || height <= 0 || width > 32768 || height > 32768) {
        SGLog("png: refusing an image of %dx%d", width, height);
        return false;
    }
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (fp == nullptr) {
        SGLog("png: cannot open %s for writing", path.c_str());
        return false;
    }
    bool ok = writeRows(fp, width, height, rgba);
    // Closing flushes what stdio still buffers, so a full disk may show up only here and has to
    // count as a failed write.
    if (std::fclose(fp) != 0) {
        ok = false;
    }
    if (!ok) {
        SGLog("png: writing %s failed", path.c_str());
        std::remove(path.c_str());
    }
    return ok;
}

std::vector<uint8_t> SGPngWriter::readFramebuffer(int width, int height) {
    std::vector<uint8_t> pixels;
    if (width <= 0 || height <= 0) {
        return pixels;
    }
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> raw(stride * static_cast<size_t>(height));
    // This is context state and stays at 1 after the call.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    pixels.resize(raw.size());
    for (int y = 0; y < height; ++y) {
        // GL's first row is the bottom one. With height 3, output rows 0, 1, 2 come from raw rows
        // 2, 1, 0.
        const uint8_t* src = raw.data() + stride * static_cast<size_t>(height - 1 - y);
        std::copy(src, src + stride, pixels.data() + stride * static_cast<size_t>(y));
    }
    return pixels;
}

bool SGPngWriter::writeFramebuffer(const std::string& path, int width, int height) {
    const std::vector<uint8_t> pixels = readFramebuffer(width, height);
    // Empty means that the width or height was not positive.
    if (pixels.empty()) {
        SGLog("png: nothing to capture at %dx%d", width, height);
        return false;
    }
    return writeRGBA(path, width, height, pixels.data());
}

}  // namespace sg2d
