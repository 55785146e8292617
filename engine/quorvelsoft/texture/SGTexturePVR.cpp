/*
 * Splits a PVR file into a table of levels in initWithData, then hands that table to GL in
 * createGLTexture. The entries point into the caller's buffer, so the buffer has to live until the
 * upload is over. kFormats ties the file's pixel type to the GL arguments, the bits per pixel and
 * the format number getFormat reports, and tableIndex carries the chosen row from one call to the
 * other. Both calls derive level sizes by halving each side down to 1 and have to stay in step.
 */
#include "engine/quorvelsoft/texture/SGTexturePVR.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstring>

#include "engine/base/SGConfiguration.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/texture/TextureSupport.h"
#include "engine/shaders/SGGLStateCache.h"

namespace qv {

namespace {

// One accepted pixel type per row. bpp counts bits, not bytes, and format and type are 0 in
// compressed rows because glCompressedTexImage2D takes neither.
struct PVRFormat {
    unsigned int pvrType;
    unsigned int internalFormat;
    unsigned int format;
    unsigned int type;
    unsigned int bpp;
    bool compressed;
    int pixelFormat;
};

const PVRFormat kFormats[] = {
    {0x10, GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 16, false, 6},
    {0x11, GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 16, false, 7},
    {0x12, GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE, 32, false, 0},
    {0x13, GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 16, false, 2},
    {0x1B, GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE, 8, false, 3},
    {0x16, GL_LUMINANCE, GL_LUMINANCE, GL_UNSIGNED_BYTE, 8, false, 4},
    {0x17, GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 16, false, 5},
    {0x18, GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG, 0, 0, 2, true, 9},
    {0x19, GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG, 0, 0, 4, true, 8},
};

uint32_t u32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// A power of two has a single bit set: 8 & 7 is 0, but 12 & 11 is 8. Zero would pass the bit test,
// so it is excluded first.
bool isPOT(unsigned int v) { return v != 0 && (v & (v - 1)) == 0; }

}  // namespace

SGTexturePVR::SGTexturePVR() = default;

SGTexturePVR::~SGTexturePVR() = default;

bool SGTexturePVR::isCompressed() const { return tableIndex >= 0 && kFormats[tableIndex].compressed; }

bool SGTexturePVR::initWithData(const unsigned char* data, size_t size) {
    // Cleared before any check, because the loop below overwrites the level table even when it
    // ends up refusing the file.
    numberOfLevels = 0;
    if (!data || size < static_cast<size_t>(kHeaderSize)) {
        sg2d::SGLog("qv PVR: file shorter than its header (%zu bytes)", size);
        return false;
    }
    if (std::memcmp(data + 44, "PVR!", 4) != 0) {
        sg2d::SGLog("qv PVR: no PVR! tag");
        return false;
    }
    const uint32_t h = u32(data + 4);
    const uint32_t w = u32(data + 8);
    const uint32_t type = u32(data + 16) & 0xFF;
    const uint32_t dataLength = u32(data + 20);
    if (!isPOT(w) || !isPOT(h)) {
        sg2d::SGLog("qv PVR: %ux%u is not a power of two", w, h);
        return false;
    }
    int index = -1;
    for (size_t i = 0; i < sizeof(kFormats) / sizeof(kFormats[0]); ++i)
        if (kFormats[i].pvrType == type) index = static_cast<int>(i);
    if (index < 0) {
        sg2d::SGLog("qv PVR: unknown pixel type 0x%x", type);
        return false;
    }
    // size is at least kHeaderSize here, so the subtraction cannot wrap. This bound keeps every
    // level address computed below inside the file.
    if (dataLength > size - kHeaderSize) {
        sg2d::SGLog("qv PVR: data length %u runs past the end of the file", dataLength);
        return false;
    }
    const PVRFormat& f = kFormats[index];
    unsigned int lw = w, lh = h;
    uint64_t offset = 0;
    int count = 0;
    // Levels are cut off the data until its length is used up; no level count is read from the
    // header.
    while (offset < dataLength) {
        if (count >= kMaxLevels) {
            sg2d::SGLog("qv PVR: more than %d levels", kMaxLevels);
            return false;
        }
        uint64_t bw, bh, blockPixels;
        if (f.pvrType == 0x18) {
            bw = lw / 8; bh = lh / 4; blockPixels = 32;
        } else if (f.pvrType == 0x19) {
            bw = lw / 4; bh = lh / 4; blockPixels = 16;
        } else {
            bw = lw; bh = lh; blockPixels = 1;
        }
        // PVRTC stores at least 2 by 2 blocks: a 4x4 level at 4 bits per pixel has one block of
        // pixels but takes 2 * 2 * 8 = 32 bytes.
        if (bw < 2) bw = 2;
        if (bh < 2) bh = 2;
        uint64_t levelSize = bw * bh * (blockPixels * f.bpp / 8);
        // The minimum of two applies to plain pixels too, so a closing 1x1 level of 32-bit pixels
        // is computed as 16 bytes. Cutting it to the 4 bytes left still meets the full size tested
        // below.
        if (levelSize > dataLength - offset) levelSize = dataLength - offset;
        // GL reads a whole level, so a cut level would be read past the
        // file's end.
        const uint64_t full = f.compressed ? bw * bh * (blockPixels * f.bpp / 8)
                                           : static_cast<uint64_t>(lw) * lh * f.bpp / 8;
        if (levelSize < full) {
            sg2d::SGLog("qv PVR: level %d is shorter than its %ux%u pixels", count, lw, lh);
            return false;
        }
        levels[count].address = data + kHeaderSize + offset;
        levels[count].length = static_cast<unsigned int>(levelSize);
        ++count;
        offset += levelSize;
        lw = lw > 1 ? lw / 2 : 1;
        lh = lh > 1 ? lh / 2 : 1;
    }
    width = w;
    height = h;
    tableIndex = index;
    pixelFormat = f.pixelFormat;
    alpha = u32(data + 40) != 0;
    bytes = data;
    numberOfLevels = count;
    return true;
}

bool SGTexturePVR::createGLTexture(unsigned int textureName) {
    // tableIndex stays -1 until some file has been accepted.
    if (tableIndex < 0) return false;
    if (numberOfLevels == 0) return true;
    const PVRFormat& f = kFormats[tableIndex];
    if (!checkTextureSize("qv PVR", width, height)) return false;
    sg2d::sgGLBindTexture2D(textureName);
    // The level table holds no dimensions, so they are halved again here exactly as initWithData
    // did; a different rounding would no longer match the stored lengths.
    unsigned int w = width, h = height;
    // Old GL errors are drained first, or they would be blamed on level 0.
    while (glGetError() != GL_NO_ERROR) {
    }
    for (int i = 0; i < numberOfLevels; ++i) {
        if (f.compressed) {
            if (!sg2d::SGConfiguration::sharedConfiguration()->supportsPVRTC()) {
                sg2d::SGLog("qv PVR: the device has no PVRTC support");
                return false;
            }
            // GL copies the data during the call, so the texture does not depend on the file bytes
            // afterwards.
            glCompressedTexImage2D(GL_TEXTURE_2D, i, f.internalFormat, static_cast<GLsizei>(w),
                                   static_cast<GLsizei>(h), 0, static_cast<GLsizei>(levels[i].length),
                                   levels[i].address);
        } else {
            // Rows of odd-sized low levels are tightly packed.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, i, static_cast<GLint>(f.internalFormat), static_cast<GLsizei>(w),
                         static_cast<GLsizei>(h), 0, f.format, f.type, levels[i].address);
        }
        GLenum err = glGetError();
        if (err != GL_NO_ERROR) {
            sg2d::SGLog("qv PVR: level %d upload failed, GL error 0x%x", i, err);
            return false;
        }
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
    }
    return true;
}

}  // namespace qv
