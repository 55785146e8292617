/*
 * Validates a KTX file in initWithData and uploads its mip levels in loadTexture. The first call
 * walks every level's size field and stores its results only after all checks pass, which lets
 * loadTexture walk the same bytes again without bounds checks. Both walks start past the header
 * and key/value data and step over a 4-byte size plus the padded image. The file bytes are
 * borrowed and have to stay valid between the calls. Cube maps and arrays can pass the parsing,
 * but only a plain 2D texture passes the upload.
 */
#include "engine/quorvelsoft/texture/SGTextureETC.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstring>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/texture/TextureSupport.h"
#include "engine/shaders/SGGLStateCache.h"

namespace qv {

namespace {

const uint8_t kIdentifier[12] = {0xAB, 0x4B, 0x54, 0x58, 0x20, 0x31, 0x31, 0xBB, 0x0D, 0x0A, 0x1A, 0x0A};

// Assembles the value low byte first whatever the host's byte order, and needs no alignment: bytes
// 01 02 03 04 give 0x04030201.
uint32_t u32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

constexpr unsigned int kTexture1D = 0x0DE0;
constexpr unsigned int kTexture3D = 0x806F;
constexpr unsigned int kTexture1DArray = 0x8C18;
constexpr unsigned int kTexture2DArray = 0x8C1A;
constexpr unsigned int kETC1 = 0x8D64;

}  // namespace

SGTextureETC::SGTextureETC() = default;

SGTextureETC::~SGTextureETC() = default;

bool SGTextureETC::initWithData(const unsigned char* data, size_t fileSize) {
    if (!data || fileSize < static_cast<size_t>(kHeaderSize)) {
        sg2d::SGLog("qv KTX: file shorter than its header (%zu bytes)", fileSize);
        return false;
    }
    Header h{};
    std::memcpy(h.identifier, data, 12);
    // The 32-bit fields are filled through a pointer to the first one, so Header must keep the
    // file's field order without padding. i = 0 reads offset 12 and i = 12 reads offset 60, the
    // last four bytes of the header.
    uint32_t* fields = &h.endianness;
    for (int i = 0; i < 13; ++i) fields[i] = u32(data + 12 + 4 * i);
    if (std::memcmp(h.identifier, kIdentifier, 12) != 0) {
        sg2d::SGLog("qv KTX: bad identifier");
        return false;
    }
    // A big-endian file would read as 0x01020304 here and is refused, because nothing below swaps
    // bytes.
    if (h.endianness != 0x04030201) {
        sg2d::SGLog("qv KTX: endianness 0x%08x refused", h.endianness);
        return false;
    }
    // Both zero means compressed data and both nonzero means plain pixels; a mix fits neither
    // upload call.
    if ((h.glType == 0) != (h.glFormat == 0)) {
        sg2d::SGLog("qv KTX: only one of glType and glFormat is 0");
        return false;
    }
    const bool isCompressed = h.glType == 0 && h.glFormat == 0;
    if (h.pixelWidth == 0 || (h.pixelDepth > 0 && h.pixelHeight == 0)) {
        sg2d::SGLog("qv KTX: bad dimensions");
        return false;
    }
    int dims = 1;
    unsigned int tgt = kTexture1D;
    if (h.pixelHeight > 0) {
        dims = 2;
        tgt = GL_TEXTURE_2D;
    }
    if (h.pixelDepth > 0) {
        dims = 3;
        tgt = kTexture3D;
    }
    if (h.numberOfFaces != 1) {
        if (h.numberOfFaces == 6 && dims == 2) {
            tgt = GL_TEXTURE_CUBE_MAP;
        } else {
            sg2d::SGLog("qv KTX: %u faces refused", h.numberOfFaces);
            return false;
        }
    }
    if (h.numberOfArrayElements > 0) {
        if (dims == 1) {
            tgt = kTexture1DArray;
        } else if (dims == 2) {
            tgt = kTexture2DArray;
        } else {
            sg2d::SGLog("qv KTX: 3D texture arrays are not supported");
            return false;
        }
        ++dims;
    }
    unsigned int levels = h.numberOfMipmapLevels;
    // In KTX a level count of 0 asks the loader to build the mipmaps itself. One level is still
    // stored, so the walk uses 1 and the request is kept apart in generateMipmaps.
    const bool genMipmaps = levels == 0;
    if (levels == 0) levels = 1;
    if (levels > 32) {
        sg2d::SGLog("qv KTX: %u levels refused", levels);
        return false;
    }
    uint32_t maxDim = h.pixelWidth;
    if (h.pixelHeight > maxDim) maxDim = h.pixelHeight;
    if (h.pixelDepth > maxDim) maxDim = h.pixelDepth;
    // A chain of n levels needs a longest side of at least 2^(n-1). With 256 pixels, 9 levels pass
    // because 1 << 8 is 256, while 10 would need 512.
    if (static_cast<uint64_t>(maxDim) < (uint64_t{1} << (levels - 1))) {
        sg2d::SGLog("qv KTX: %u levels for a %u-pixel side", levels, maxDim);
        return false;
    }
    if (h.bytesOfKeyValueData > fileSize - kHeaderSize) {
        sg2d::SGLog("qv KTX: key/value data runs past the end of the file");
        return false;
    }
    // Every level and face must lie inside the file before anything is read.
    const size_t start = kHeaderSize + static_cast<size_t>(h.bytesOfKeyValueData);
    // pos never exceeds fileSize: the key/value check bounds the start, and each later step is
    // compared with the remaining bytes first. The unsigned subtractions fileSize - pos rely on
    // this and would otherwise wrap to a huge number.
    size_t pos = start;
    for (unsigned int level = 0; level < levels; ++level) {
        if (fileSize - pos < 4) {
            sg2d::SGLog("qv KTX: level %u has no size field", level);
            return false;
        }
        uint64_t imageSize = u32(data + pos);
        pos += 4;
        // GL reads what the level's size and format say, whatever the file
        // states: a level shorter than that would be read past its end.
        if (dims == 2) {
            // Each side halves per level and stops at 1, so 8x2 goes on as 4x1, 2x1 and 1x1.
            const uint32_t lw = h.pixelWidth >> level ? h.pixelWidth >> level : 1;
            const uint32_t lh = h.pixelHeight >> level ? h.pixelHeight >> level : 1;
            const uint64_t expected = isCompressed
                                          ? compressedLevelBytes(h.glInternalFormat, lw, lh)
                                          : plainLevelBytes(h.glFormat, h.glType, lw, lh, 4);
            if (expected == 0) {
                sg2d::SGLog("qv KTX: pixel format 0x%x (type 0x%x) is not known",
                            isCompressed ? h.glInternalFormat : h.glFormat, h.glType);
                return false;
            }
            if (imageSize < expected) {
                sg2d::SGLog("qv KTX: level %u holds %llu bytes, %ux%u needs %llu", level,
                            static_cast<unsigned long long>(imageSize), lw, lh,
                            static_cast<unsigned long long>(expected));
                return false;
            }
        }
        // Images are padded to four bytes, so 10 bytes advance by 12, or by 72 with six faces. The
        // 64-bit arithmetic keeps a stated size near 2^32 from wrapping to a small one that would
        // pass the check.
        uint64_t rounded = (imageSize + 3) & ~uint64_t{3};
        uint64_t need = rounded * h.numberOfFaces;
        if (need > fileSize - pos) {
            sg2d::SGLog("qv KTX: level %u (%llu bytes) runs past the end of the file", level,
                        static_cast<unsigned long long>(imageSize));
            return false;
        }
        pos += static_cast<size_t>(need);
    }
    // Members change only from here on, so a refused file leaves the state of an earlier accepted
    // one as it was.
    bytes = data;
    size = fileSize;
    position = start;
    header = h;
    dimensions = dims;
    target = tgt;
    compressed = isCompressed;
    generateMipmaps = genMipmaps;
    levelCount = levels;
    // The picture is level 0: that is the size the upload gives the texture.
    width = h.pixelWidth;
    height = h.pixelHeight > 0 ? h.pixelHeight : 1;
    return true;
}

bool SGTextureETC::loadTexture(unsigned int textureName) {
    if (!bytes) return false;
    initCompressedTextureSupport();  // probes once, with the uploading context current
    // A 1D array also counts two dimensions after the array step, so the target has to be tested
    // as well.
    if (header.numberOfFaces != 1 || dimensions != 2 || target != GL_TEXTURE_2D) {
        sg2d::SGLog("qv KTX: only plain 2D textures can be uploaded");
        return false;
    }
    // Compressed data are named by their specific format, while OpenGL ES 2 wants the base format
    // for plain pixels, since glTexImage2D requires the internal format to match the pixel format.
    const unsigned int internalFormat =
        compressed ? header.glInternalFormat : header.glBaseInternalFormat;
    // Only ETC1 is asked about beforehand; another compressed format goes to the driver, and a GL
    // error ends the upload.
    if (compressed && internalFormat == kETC1 && !isSupportETC()) {
        sg2d::SGLog("qv KTX: the device has no ETC1 support");
        return false;
    }
    if (!checkTextureSize("qv KTX", header.pixelWidth, header.pixelHeight)) return false;
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // Row sizes were checked for an alignment of 4, so GL must read with the same one. The PVR
    // reader leaves it at 1, so the current value cannot be assumed.
    if (alignment != 4) glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    sg2d::sgGLBindTexture2D(textureName);
    // Drains errors left by earlier GL calls, so that the check after each level reports that
    // level's upload alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    std::vector<unsigned char> buffer;
    size_t pos = position;
    bool ok = true;
    for (unsigned int level = 0; level < levelCount; ++level) {
        const uint32_t imageSize = u32(bytes + pos);
        pos += 4;
        const size_t rounded = (static_cast<size_t>(imageSize) + 3) & ~size_t{3};
        if (level == 0) {
            // Level 0 sizes the one buffer that the whole chain reuses. A later level whose padded
            // size is larger ends the upload as a failure, even if the file holds its bytes.
            buffer.resize(rounded > 0 ? rounded : 4);
        } else if (rounded > buffer.size()) {
            ok = false;
            break;
        }
        std::memcpy(buffer.data(), bytes + pos, rounded);
        pos += rounded;
        const GLsizei w = static_cast<GLsizei>(header.pixelWidth >> level ? header.pixelWidth >> level : 1);
        const GLsizei hgt = static_cast<GLsizei>(header.pixelHeight >> level ? header.pixelHeight >> level : 1);
        if (compressed)
            glCompressedTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), internalFormat, w, hgt, 0,
                                   static_cast<GLsizei>(imageSize), buffer.data());
        else
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), static_cast<GLint>(internalFormat), w,
                         hgt, 0, header.glFormat, header.glType, buffer.data());
        GLenum err = glGetError();
        if (err != GL_NO_ERROR) {
            sg2d::SGLog("qv KTX: level %u upload failed, GL error 0x%x", level, err);
            ok = false;
            break;
        }
    }
    // After a failure the levels already uploaded stay in the texture, and it stays bound.
    return ok;
}

}  // namespace qv
