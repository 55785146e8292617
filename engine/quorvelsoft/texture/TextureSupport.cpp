#include "engine/quorvelsoft/texture/TextureSupport.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/base/SGConfiguration.h"
#include "engine/platform/SGCommon.h"

namespace qv {

namespace {

bool g_pvr = true;
bool g_atc = false;
bool g_s3tc = false;
bool g_etc = false;
bool g_done = false;
std::vector<GLint> g_formats;

}  // namespace

void initCompressedTextureSupport() {
    if (g_done) return;
    g_pvr = true;
    g_atc = g_s3tc = g_etc = false;
    const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (ext) {
        std::string list(ext);
        for (char& c : list)
            if (c == ' ') c = '\n';
        sg2d::SGLogDebug("GL_EXTENSIONS:");
        sg2d::SGLogDebug("%s", list.c_str());
        g_pvr = std::strstr(ext, "GL_IMG_texture_compression_pvrtc") != nullptr;
        g_atc = std::strstr(ext, "GL_ATI_texture_compression_atitc") != nullptr ||
                std::strstr(ext, "GL_AMD_compressed_ATC_texture") != nullptr;
        g_s3tc = std::strstr(ext, "GL_EXT_texture_compression_s3tc") != nullptr;
        g_etc = std::strstr(ext, "GL_OES_compressed_ETC1_RGB8_texture") != nullptr;
        GLint n = 0;
        glGetIntegerv(GL_NUM_COMPRESSED_TEXTURE_FORMATS, &n);
        g_formats.assign(n > 0 ? static_cast<size_t>(n) : 0, 0);
        if (n > 0) glGetIntegerv(GL_COMPRESSED_TEXTURE_FORMATS, g_formats.data());
        g_done = true;
    }
    sg2d::SGLogDebug("GL_COMPRESSED_TEXTURE_FORMATS:");
    sg2d::SGLogDebug("\tisSupportPVR  : %s", g_pvr ? "YES" : "NO");
    sg2d::SGLogDebug("\tisSupportATC  : %s", g_atc ? "YES" : "NO");
    sg2d::SGLogDebug("\tisSupportS3TC : %s", g_s3tc ? "YES" : "NO");
    sg2d::SGLogDebug("\tisSupportETC  : %s", g_etc ? "YES" : "NO");
}

bool isSupportPVR() { return g_pvr; }
bool isSupportATC() { return g_atc; }
bool isSupportS3TC() { return g_s3tc; }
bool isSupportETC() { return g_etc; }

void resetCompressedTextureSupport() {
    g_done = false;
    g_formats.clear();
    g_pvr = true;
    g_atc = g_s3tc = g_etc = false;
}

uint64_t compressedLevelBytes(unsigned int internalFormat, uint32_t w, uint32_t h) {
    const uint64_t bw = (static_cast<uint64_t>(w) + 3) / 4;
    const uint64_t bh = (static_cast<uint64_t>(h) + 3) / 4;
    switch (internalFormat) {
        case 0x8D64:  // ETC1
        case 0x83F0:  // S3TC DXT1 RGB
        case 0x83F1:  // S3TC DXT1 RGBA
        case 0x8C92:  // ATC RGB
            return bw * bh * 8;
        case 0x83F2:  // S3TC DXT3
        case 0x83F3:  // S3TC DXT5
        case 0x8C93:  // ATC interpolated alpha
        case 0x87EE:  // ATC explicit alpha
            return bw * bh * 16;
        case 0x8C00:  // PVRTC RGB 4 bpp
        case 0x8C02: {  // PVRTC RGBA 4 bpp
            const uint64_t x = w > 8 ? w : 8, y = h > 8 ? h : 8;
            return x * y / 2;
        }
        case 0x8C01:  // PVRTC RGB 2 bpp
        case 0x8C03: {  // PVRTC RGBA 2 bpp
            const uint64_t x = w > 16 ? w : 16, y = h > 8 ? h : 8;
            return x * y / 4;
        }
        default:
            return 0;
    }
}

uint64_t plainLevelBytes(unsigned int format, unsigned int type, uint32_t w, uint32_t h, unsigned int alignment) {
    unsigned int components = 0;
    switch (format) {
        case GL_ALPHA: case GL_LUMINANCE: components = 1; break;
        case GL_LUMINANCE_ALPHA: components = 2; break;
        case GL_RGB: components = 3; break;
        case GL_RGBA: components = 4; break;
        default: return 0;
    }
    uint64_t pixel = 0;
    if (type == GL_UNSIGNED_BYTE)
        pixel = components;
    else if (type == GL_UNSIGNED_SHORT_5_6_5 && format == GL_RGB)
        pixel = 2;
    else if ((type == GL_UNSIGNED_SHORT_4_4_4_4 || type == GL_UNSIGNED_SHORT_5_5_5_1) && format == GL_RGBA)
        pixel = 2;
    else
        return 0;
    if (w == 0 || h == 0) return 0;
    if (alignment == 0) alignment = 1;
    const uint64_t row = pixel * w;
    const uint64_t stride = (row + alignment - 1) / alignment * alignment;
    // The last row is read without its padding.
    return stride * (h - 1) + row;
}

bool checkTextureSize(const char* who, uint32_t w, uint32_t h) {
    int maxSize = sg2d::SGConfiguration::sharedConfiguration()->getMaxTextureSize();
    if (maxSize <= 0) {
        GLint v = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &v);
        maxSize = v > 0 ? v : 2048;
    }
    if (w == 0 || h == 0 || w > static_cast<uint32_t>(maxSize) || h > static_cast<uint32_t>(maxSize)) {
        sg2d::SGLog("%s: %ux%u is outside the driver's texture size (max %d)", who, w, h, maxSize);
        return false;
    }
    return true;
}

}  // namespace qv
