/*
 * Checks a DDS-structured ATC file against its real length and hands its one image to GL. parse
 * fills the struct with pointers into the caller's buffer, which must therefore stay alive until
 * upload has run. upload needs a current GL context and reports failure through its result and the
 * log.
 */
#include "engine/quorvelsoft/texture/ATCTextureInfo.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <cstring>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/texture/TextureSupport.h"
#include "engine/shaders/SGGLStateCache.h"

namespace qv {

namespace {

// Assembles a little-endian value byte by byte, so neither alignment nor host byte order matters:
// 00 01 00 00 gives 256.
uint32_t u32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

bool ATCTextureInfo::parse(const unsigned char* file, size_t size) {
    // A file of exactly 128 bytes is refused too, since it has no image data; past this check,
    // size - kHeaderSize cannot wrap.
    if (!file || size <= static_cast<size_t>(kHeaderSize)) {
        sg2d::SGLog("qv ATC: file shorter than its header (%zu bytes)", size);
        return false;
    }
    unsigned int fmt = 0;
    if (std::memcmp(file + 84, "ATC ", 4) == 0)
        fmt = 0x8C92;
    else if (std::memcmp(file + 84, "ATCA", 4) == 0)
        fmt = 0x87EE;
    else if (std::memcmp(file + 84, "ATCI", 4) == 0)
        fmt = 0x8C93;
    else {
        sg2d::SGLog("qv ATC: unknown FourCC");
        return false;
    }
    const uint32_t h = u32(file + 12);
    const uint32_t w = u32(file + 16);
    if (w == 0 || h == 0 || w > 65536 || h > 65536) {
        sg2d::SGLog("qv ATC: bad size %ux%u", w, h);
        return false;
    }
    // GL reads every block of the picture, so the body must hold them all.
    const uint64_t need = compressedLevelBytes(fmt, w, h);
    if (size - kHeaderSize < need) {
        sg2d::SGLog("qv ATC: %zu data bytes, %ux%u needs %llu", size - kHeaderSize, w, h,
                    static_cast<unsigned long long>(need));
        return false;
    }
    // Fields are set only after every check has passed, so a refused file leaves the struct as it
    // was.
    bytes = file;
    height = h;
    width = w;
    alpha = (u32(file + 80) & 1) != 0;
    internalFormat = fmt;
    data = file + kHeaderSize;
    // The computed size, not the rest of the file: GL rejects an imageSize that does not match the
    // format and dimensions, so trailing bytes are left out.
    dataLength = static_cast<unsigned int>(need);
    return true;
}

bool ATCTextureInfo::upload(unsigned int textureName) const {
    if (!data) return false;
    initCompressedTextureSupport();  // probes once, with the uploading context current
    if (!isSupportATC()) {
        sg2d::SGLog("qv ATC: the device has no ATC support");
        return false;
    }
    if (!checkTextureSize("qv ATC", width, height)) return false;
    sg2d::sgGLBindTexture2D(textureName);
    // Drains errors left by earlier GL calls, so that the check after the upload reports this call
    // alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, internalFormat, static_cast<GLsizei>(width),
                           static_cast<GLsizei>(height), 0, static_cast<GLsizei>(dataLength), data);
    GLenum err = glGetError();
    if (err != GL_NO_ERROR) {
        sg2d::SGLog("qv ATC: upload failed, GL error 0x%x", err);
        return false;
    }
    return true;
}

}  // namespace qv
