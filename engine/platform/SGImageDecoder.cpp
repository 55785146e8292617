/*
 * Picks a decoder by the first bytes of the data and turns PNG, JPEG or WebP into one new RGBA
 * buffer. decode() hands over to one of three format functions, which check the size claimed in
 * the header before they allocate, and free the buffer again on failure. The caller's Result is
 * written only after the last step that can fail, so a refused image leaves it untouched; on
 * success the caller owns the pixels. PNGs with 16 bits per sample branch off to decodePng16().
 * That function and decodeJpeg() leave library errors by longjmp and therefore keep their buffers
 * in volatile pointers.
 */
#include "engine/platform/SGImageDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include <jpeglib.h>
#include <png.h>
#include <webp/decode.h>

#include "engine/platform/SGCommon.h"

namespace sg2d {

namespace {

// Each limit catches what the other lets through: 65535 x 65535 passes the side check but has
// about 4.29 billion pixels against a kMaxPixels of 67,108,864, while 70000 x 1 is small in area
// but too wide.
bool sizeAcceptable(uint32_t w, uint32_t h, const char* kind) {
    if (w == 0 || h == 0 || w > SGImageDecoder::kMaxSide || h > SGImageDecoder::kMaxSide ||
        uint64_t{w} * h > SGImageDecoder::kMaxPixels) {
        SGLog("SGImageDecoder: %s image size %ux%u refused", kind, w, h);
        return false;
    }
    return true;
}

// Returns null instead of throwing when memory runs out, so callers can release their library
// structures by hand. At the largest accepted area this is 67,108,864 * 4 bytes, or 256 MiB.
// Release with delete[].
unsigned char* allocPixels(uint32_t w, uint32_t h) {
    size_t bytes = static_cast<size_t>(w) * h * 4;
    return new (std::nothrow) unsigned char[bytes];
}

bool isPng(const unsigned char* d, size_t n) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return n >= 8 && std::memcmp(d, sig, 8) == 0;
}
bool isJpeg(const unsigned char* d, size_t n) { return n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF; }
// Bytes 4 to 7 hold the RIFF chunk size, which differs from file to file, so only the tags on
// either side are compared.
bool isWebp(const unsigned char* d, size_t n) {
    return n >= 12 && std::memcmp(d, "RIFF", 4) == 0 && std::memcmp(d + 8, "WEBP", 4) == 0;
}

// libjpeg reports fatal errors through error_exit, which must not return;
// warnings (premature end of data, corrupt entropy) arrive through
// emit_message with level -1 and would otherwise give a half-grey picture.
struct JpegError {
    // Must stay the first member: cinfo->err points at it, and the callbacks cast that pointer
    // back to JpegError to reach jump and warned.
    jpeg_error_mgr mgr;
    jmp_buf jump;
    bool warned;
};

// Jumps back to the setjmp in decodeJpeg(), which destroys the decompressor and frees the pixels.
void jpegErrorExit(j_common_ptr cinfo) {
    JpegError* err = reinterpret_cast<JpegError*>(cinfo->err);
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    SGLog("SGImageDecoder: jpeg error: %s", text);
    longjmp(err->jump, 1);
}

// Only records the damage; decodeJpeg() looks at warned between rows and gives up there. The first
// warning is logged and later ones are dropped, since one damaged file can raise many. Levels of 0
// and up are trace messages and are ignored.
void jpegEmitMessage(j_common_ptr cinfo, int level) {
    JpegError* err = reinterpret_cast<JpegError*>(cinfo->err);
    if (level < 0 && !err->warned) {
        err->warned = true;
        char text[JMSG_LENGTH_MAX];
        (*cinfo->err->format_message)(cinfo, text);
        SGLog("SGImageDecoder: jpeg data damaged: %s", text);
    }
}

}  // namespace

bool SGImageDecoder::decode(const unsigned char* data, size_t length, Result* out) {
    if (data == nullptr || length == 0 || out == nullptr) return false;
    if (isPng(data, length)) return decodePng(data, length, out);
    if (isJpeg(data, length)) return decodeJpeg(data, length, out);
    if (isWebp(data, length)) return decodeWebp(data, length, out);
    SGLog("SGImageDecoder: unrecognised image data (%zu bytes)", length);
    return false;
}

namespace {

// Read cursor over the caller's bytes. position never exceeds length, which keeps the subtraction
// in pngRead() from wrapping.
struct PngSource {
    const unsigned char* data;
    size_t length;
    size_t position;
};

void pngRead(png_structp png, png_bytep out, png_size_t count) {
    PngSource* src = static_cast<PngSource*>(png_get_io_ptr(png));
    // png_error() does not return: it ends in pngError() and the setjmp of decodePng16(), so the
    // copy below runs only when count bytes remain.
    if (count > src->length - src->position) png_error(png, "data ends early");
    std::memcpy(out, src->data + src->position, count);
    src->position += count;
}

void pngError(png_structp png, png_const_charp message) {
    SGLog("SGImageDecoder: png data refused: %s", message);
    png_longjmp(png, 1);
}

// libpng goes on after a warning, so a 16-bit PNG that raises only warnings is still decoded,
// unlike a JPEG.
void pngWarning(png_structp, png_const_charp) {}

// 16-bit PNGs through libpng's plain reader: its simplified reader takes
// 16-bit samples as linear light and gamma-encodes them on the way to 8 bits.
// Here every sample is scaled to 8 bits as it stands.
bool decodePng16(const unsigned char* data, size_t length, SGImageDecoder::Result* out) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    PngSource src{data, length, 0};
    // Assigned after setjmp through volatile pointers, so the error path
    // frees what was made; nothing with a destructor lives across it.
    unsigned char* volatile pixels = nullptr;
    png_bytep* volatile rows = nullptr;
    // Every libpng error raised below lands in this branch, with pixels and rows either null or
    // owned; delete[] accepts null.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        delete[] pixels;
        delete[] rows;
        return false;
    }
    png_set_read_fn(png, &src, pngRead);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info);
    const png_uint_32 h = png_get_image_height(png, info);
    const int colour = png_get_color_type(png, info);
    if (!sizeAcceptable(w, h, "png")) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Taken before the transforms below, which give every image an alpha channel. A tRNS chunk
    // counts as alpha because png_set_expand() turns it into one.
    const bool hasAlpha = (colour & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
    // Together these bring the file's colour type to four 8-bit channels: samples are scaled, tRNS
    // is expanded, grey is spread to RGB, and an opaque alpha is added where the file has none.
    // png_read_update_info() then makes the row size reflect them.
    png_set_scale_16(png);
    png_set_expand(png);
    if (!(colour & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    if (!(colour & PNG_COLOR_MASK_ALPHA)) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Each row pointer below has w * 4 bytes to itself, so a longer row would make
    // png_read_image() write past it.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) {
        SGLog("SGImageDecoder: png row layout not understood");
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    pixels = allocPixels(w, h);
    if (pixels == nullptr) {
        SGLog("SGImageDecoder: out of memory for png %ux%u", w, h);
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    rows = new (std::nothrow) png_bytep[h];
    // Raised as a libpng error so that the setjmp branch frees pixels and the read struct.
    if (rows == nullptr) png_error(png, "out of memory");
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = pixels + static_cast<size_t>(y) * w * 4;
    png_read_image(png, rows);
    // Reads the chunks after the pixels, so an error there also refuses the image and goes through
    // the same cleanup.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    delete[] rows;
    out->pixels = pixels;
    out->width = w;
    out->height = h;
    out->hasAlpha = hasAlpha;
    return true;
}

}  // namespace

bool SGImageDecoder::decodePng(const unsigned char* data, size_t length, Result* out) {
    // IHDR follows the signature; its bit depth is byte 24 of the file.
    if (length > 24 && data[24] == 16) return decodePng16(data, length, out);
    png_image image;
    // The simplified reader expects a zeroed struct with version set before the first call.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, length)) {
        SGLog("SGImageDecoder: png header refused: %s", image.message);
        return false;
    }
    // Must be read before format is overwritten with the requested RGBA, which has the alpha flag
    // for every file.
    bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    if (!sizeAcceptable(image.width, image.height, "png")) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    unsigned char* pixels = allocPixels(image.width, image.height);
    if (pixels == nullptr) {
        SGLog("SGImageDecoder: out of memory for png %ux%u", image.width, image.height);
        png_image_free(&image);
        return false;
    }
    // A null background is allowed because the output keeps its alpha, and a stride of 0 means
    // tightly packed rows.
    if (!png_image_finish_read(&image, nullptr, pixels, 0, nullptr)) {
        SGLog("SGImageDecoder: png data refused: %s", image.message);
        png_image_free(&image);
        delete[] pixels;
        return false;
    }
    out->pixels = pixels;
    out->width = image.width;
    out->height = image.height;
    out->hasAlpha = hasAlpha;
    return true;
}

bool SGImageDecoder::decodeJpeg(const unsigned char* data, size_t length, Result* out) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    err.warned = false;
    // jpeg_std_error() fills the whole table, so the two overrides have to come after it.
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.emit_message = jpegEmitMessage;
    // Declared before setjmp and only assigned afterwards through a volatile
    // pointer so the longjmp path frees the right buffer.
    unsigned char* volatile pixels = nullptr;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        delete[] pixels;
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(length));
    jpeg_read_header(&cinfo, TRUE);
    // The decoder sizes its buffers (a whole frame of coefficients for a
    // progressive file) from the header, so the size is checked first.
    if (!sizeAcceptable(cinfo.image_width, cinfo.image_height, "jpeg")) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    uint32_t w = cinfo.output_width;
    uint32_t h = cinfo.output_height;
    if (!sizeAcceptable(w, h, "jpeg") || cinfo.output_components != 4) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    pixels = allocPixels(w, h);
    if (pixels == nullptr) {
        SGLog("SGImageDecoder: out of memory for jpeg %ux%u", w, h);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // A warning ends the loop after the row that raised it; one raised earlier, while the header
    // was read, keeps the loop from starting.
    while (cinfo.output_scanline < cinfo.output_height && !err.warned) {
        JSAMPROW row = pixels + static_cast<size_t>(cinfo.output_scanline) * w * 4;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    // jpeg_finish_decompress() raises an error when rows are still unread, so it is skipped after
    // an early stop. It can itself meet damaged data, hence the second look at warned below.
    if (!err.warned) {
        jpeg_finish_decompress(&cinfo);
    }
    jpeg_destroy_decompress(&cinfo);
    if (err.warned) {
        delete[] pixels;
        return false;
    }
    out->pixels = pixels;
    out->width = w;
    out->height = h;
    out->hasAlpha = false;
    return true;
}

bool SGImageDecoder::decodeWebp(const unsigned char* data, size_t length, Result* out) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) {
        SGLog("SGImageDecoder: webp decoder version mismatch");
        return false;
    }
    if (WebPGetFeatures(data, length, &config.input) != VP8_STATUS_OK) {
        SGLog("SGImageDecoder: webp header refused");
        return false;
    }
    uint32_t w = static_cast<uint32_t>(config.input.width);
    uint32_t h = static_cast<uint32_t>(config.input.height);
    if (config.input.width <= 0 || config.input.height <= 0 || !sizeAcceptable(w, h, "webp")) {
        return false;
    }
    unsigned char* pixels = allocPixels(w, h);
    if (pixels == nullptr) return false;
    config.output.colorspace = MODE_RGBA;
    // libwebp writes straight into pixels but does not own it: WebPFreeDecBuffer() leaves external
    // memory alone, so the failure branch below must delete it.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = pixels;
    // At most 65535 * 4 = 262140, so the cast cannot overflow.
    config.output.u.RGBA.stride = static_cast<int>(w * 4);
    config.output.u.RGBA.size = static_cast<size_t>(w) * h * 4;
    VP8StatusCode status = WebPDecode(data, length, &config);
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK) {
        SGLog("SGImageDecoder: webp data refused (status %d)", static_cast<int>(status));
        delete[] pixels;
        return false;
    }
    out->pixels = pixels;
    out->width = w;
    out->height = h;
    out->hasAlpha = config.input.has_alpha != 0;
    return true;
}

}  // namespace sg2d
