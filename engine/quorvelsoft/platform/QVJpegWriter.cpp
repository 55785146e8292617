/*
 * Converts an RGBA picture to an RGB JPEG in memory, one row at a time. libjpeg must not get
 * control back after a fatal error, so onError jumps into encode, which logs and returns false.
 * The heap-held EncodeState carries what both the normal and the failure path use.
 */
#include "engine/quorvelsoft/platform/QVJpegWriter.h"

#include <cstdio>
#include <csetjmp>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/platform/QVBitmap.h"

namespace {
struct ErrorManager {
    // Must stay the first member: libjpeg keeps only a pointer to pub, and onError casts it back
    // to the whole ErrorManager.
    jpeg_error_mgr pub;
    jmp_buf jump;
};

// Everything the encoder changes after setjmp lives here, on the heap, so a
// longjmp leaves none of it indeterminate.
struct EncodeState {
    jpeg_compress_struct cinfo;
    ErrorManager err;
    unsigned char* mem = nullptr;
    unsigned long memSize = 0;
    std::vector<uint8_t> row;
};

void onError(j_common_ptr cinfo) {
    ErrorManager* e = reinterpret_cast<ErrorManager*>(cinfo->err);
    longjmp(e->jump, 1);
}
}  // namespace

bool QVJpegWriter::encode(const QVBitmap& picture, float quality, std::vector<uint8_t>& out) {
    out.clear();
    // A buffer shorter than width x height x 4 is refused, so the row loop can index it unchecked.
    if (picture.empty() || picture.rgba.size() < static_cast<size_t>(picture.width) * picture.height * 4) return false;
    // The negated comparison also turns NaN into 0.
    const float q = !(quality >= 0.0f) ? 0.0f : (quality > 1.0f ? 1.0f : quality);
    // Maps 0..1 to 1..100 with rounding: 0.8 gives 79.7, cut to 79, so 80.
    const int jpegQuality = 1 + static_cast<int>(q * 99.0f + 0.5f);
    std::unique_ptr<EncodeState> st(new EncodeState());
    st->row.resize(static_cast<size_t>(picture.width) * 3);
    jpeg_compress_struct& cinfo = st->cinfo;
    cinfo.err = jpeg_std_error(&st->err.pub);
    // Set after jpeg_std_error, which fills in default handlers; the default error_exit ends the
    // process.
    st->err.pub.error_exit = onError;
    // Armed before jpeg_create_compress, because that call can already fail and jump here.
    if (setjmp(st->err.jump)) {
        jpeg_destroy_compress(&st->cinfo);
        std::free(st->mem);
        sg2d::SGLog("QVJpegWriter: encoding failed");
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &st->mem, &st->memSize);
    cinfo.image_width = static_cast<JDIMENSION>(picture.width);
    cinfo.image_height = static_cast<JDIMENSION>(picture.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, jpegQuality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        const uint8_t* src = &picture.rgba[static_cast<size_t>(cinfo.next_scanline) * picture.width * 4];
        for (int x = 0; x < picture.width; ++x) {
            st->row[static_cast<size_t>(x) * 3] = src[x * 4];
            st->row[static_cast<size_t>(x) * 3 + 1] = src[x * 4 + 1];
            st->row[static_cast<size_t>(x) * 3 + 2] = src[x * 4 + 2];
        }
        JSAMPROW r = st->row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    // Gives mem and memSize their final values, so the copy into out must come after it.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    out.assign(st->mem, st->mem + st->memSize);
    std::free(st->mem);
    return !out.empty();
}
