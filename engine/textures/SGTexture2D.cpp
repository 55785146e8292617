/*
 * Turns raw pixels, decoded images, picture files, compressed containers and rendered text into a
 * GL texture and draws it. File and text loading both end in initWithImage, which converts the
 * pixels to the chosen format and passes them to initWithData for upload; compressed containers
 * upload themselves through initWithCompressedSource. The size is checked against the GL limit
 * before a GL name is made. Colour lives on texture unit 0 and the optional mask on unit 1, and
 * code that touches unit 1 switches back to unit 0 before it returns. The default alpha format,
 * path resolver and compressed factory are file-wide settings that affect later loads.
 */
#include "engine/textures/SGTexture2D.h"

#include <GLES2/gl2.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "engine/base/SGConfiguration.h"
#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGImage.h"
#include "engine/shaders/SGGLProgram.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/shaders/SGShaderCache.h"
#include "engine/support/SGResourceLoader.h"
#include "engine/textures/SGFontDefinition.h"

namespace sg2d {

namespace {

// Format for images with alpha; opaque images ignore it. It is read at load time, so a change does
// not affect textures already made.
SGTexture2DPixelFormat g_defaultAlphaPixelFormat = kSGTexture2DPixelFormat_Default;
bool g_PVRHaveAlphaPremultiplied = false;
// Null means that paths are used as given.
SGTexture2D::PathResolver g_pathResolver = nullptr;
// Null means that picture files go straight to the image decoder.
SGCompressedTextureFactory g_compressedFactory = nullptr;

// Only the letters of s are folded to lower case, so the suffix must be passed in lower case:
// "A.PNG" matches ".png", but nothing with letters would match ".PNG".
bool endsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        char a = s[s.size() - n + i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (a != suffix[i]) return false;
    }
    return true;
}

// Alignment code of the text renderer: high nibble vertical, low horizontal.
int alignmentCode(int hAlignment, int vAlignment) {
    // Centre and top give 0x3 | 0x10 = 0x13. Values outside the enums fall into the last branch of
    // each choice, so they act as bottom (0x20) and right (0x2).
    int v = vAlignment == kSGVerticalTextAlignmentTop      ? 0x10
            : vAlignment == kSGVerticalTextAlignmentCenter ? 0x30
                                                           : 0x20;
    int h = hAlignment == kSGTextAlignmentLeft     ? 0x1
            : hAlignment == kSGTextAlignmentCenter ? 0x3
                                                   : 0x2;
    return v | h;
}

// A side equal to the limit still passes: with a limit of 2048, 2048x2048 is accepted and 2049x1
// is refused. The what text just names the source in the log.
bool tooLarge(unsigned int w, unsigned int h, const char* what) {
    int max = SGTexture2D::maxTextureSize();
    // A limit of 0 or less means that it is unknown; the check is then skipped instead of refusing
    // everything.
    if (max > 0 && (w > static_cast<unsigned int>(max) || h > static_cast<unsigned int>(max))) {
        SGLog("SGTexture2D: %s %ux%u exceeds the maximum texture size %d", what, w, h, max);
        return true;
    }
    return false;
}

}  // namespace

// Name 0 stands for "no GL texture yet", as GL never hands out 0. The init methods generate a name
// only while it is 0, and the destructor skips it.
SGTexture2D::SGTexture2D()
    : m_ePixelFormat(kSGTexture2DPixelFormat_Default), m_uPixelsWide(0), m_uPixelsHigh(0),
      m_uName(0), m_fMaxS(0), m_fMaxT(0), m_bHasPremultipliedAlpha(false),
      m_pShaderProgram(nullptr), m_uMaskName(0) {}

SGTexture2D::~SGTexture2D() {
    SG_SAFE_RELEASE(m_pShaderProgram);
    if (m_uName != 0) sgGLDeleteTexture(m_uName);
    if (m_uMaskName != 0) {
        // The mask was bound on unit 1, so it is deleted with that unit active. Unit 0 is restored
        // because the colour texture is bound elsewhere without selecting a unit first.
        sgGLActiveTexture(GL_TEXTURE1);
        sgGLDeleteTexture(m_uMaskName);
        sgGLActiveTexture(GL_TEXTURE0);
    }
}

// A texture with 100 pixels of content at scale 2 reports 50 points. getContentSizeInPixels
// returns the unscaled value.
SGSize SGTexture2D::getContentSize() {
    float scale = SGDirector::sharedDirector()->getContentScaleFactor();
    // Guards the divisions below against a zero or negative scale.
    if (scale <= 0) scale = 1.0f;
    return SGSize(m_tContentSize.width / scale, m_tContentSize.height / scale);
}

void SGTexture2D::setShaderProgram(SGGLProgram* program) {
    // The new program is retained before the old one is released; in the other order, setting the
    // same program again could destroy it while it is still in use.
    SG_SAFE_RETAIN(program);
    SG_SAFE_RELEASE(m_pShaderProgram);
    m_pShaderProgram = program;
}

// RGB888 reports 32 here although its upload takes 3 bytes per pixel, so don't use this for row
// sizes without the correction initWithData makes. An unknown format gives 0.
unsigned int SGTexture2D::bitsPerPixelForFormat(SGTexture2DPixelFormat format) {
    switch (format) {
        case kSGTexture2DPixelFormat_RGBA8888:
        case kSGTexture2DPixelFormat_RGB888:
            return 32;
        case kSGTexture2DPixelFormat_RGB565:
        case kSGTexture2DPixelFormat_AI88:
        case kSGTexture2DPixelFormat_RGBA4444:
        case kSGTexture2DPixelFormat_RGB5A1:
            return 16;
        case kSGTexture2DPixelFormat_A8:
        case kSGTexture2DPixelFormat_I8:
        case kSGTexture2DPixelFormat_Compressed12:
        case kSGTexture2DPixelFormat_Compressed13:
            return 8;
        case kSGTexture2DPixelFormat_PVRTC4:
        case kSGTexture2DPixelFormat_ATC:
        case kSGTexture2DPixelFormat_ETC:
            return 4;
        case kSGTexture2DPixelFormat_PVRTC2:
            return 2;
    }
    return 0;
}

const char* SGTexture2D::stringForFormat(SGTexture2DPixelFormat format) {
    // Indexed by the enum value, so the order must follow SGTexture2DPixelFormat from 0 to 11.
    // Compressed12 and Compressed13 lie past the end and take the fallback.
    static const char* const names[] = {"RGBA8888", "RGB888",   "RGB565", "A8",     "I8",
                                        "AI88",     "RGBA4444", "RGB5A1", "PVRTC4", "PVRTC2",
                                        "ATC",      "ETC"};
    int f = static_cast<int>(format);
    return (f >= 0 && f < 12) ? names[f] : "";
}

// Picks the largest alignment GL accepts that divides the row, so that GL expects no padding
// between tightly packed rows. Five RGB888 pixels make 15 bytes and give 1, six make 18 and give
// 2, eight make 24 and give 8.
int SGTexture2D::unpackAlignmentForRowBytes(unsigned int bytesPerRow) {
    if (bytesPerRow % 8 == 0) return 8;
    if (bytesPerRow % 4 == 0) return 4;
    if (bytesPerRow % 2 == 0) return 2;
    return 1;
}

int SGTexture2D::maxTextureSize() {
    int max = SGConfiguration::sharedConfiguration()->getMaxTextureSize();
    // The driver query needs a current GL context. If it yields nothing, value stays 0 and
    // tooLarge treats the limit as unknown.
    if (max <= 0) {
        GLint value = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &value);
        max = value;
    }
    return max;
}

// Acts on whatever texture is bound to the active unit, not on the name passed in, so bind the
// texture first.
void SGTexture2D::setTexParameters(unsigned int name) {
    (void)name;
    // No mipmaps are uploaded here, and GL's default minifying filter needs them; without a plain
    // filter the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping is what OpenGL ES 2.0 requires of textures whose sides are not powers of two, and
    // it keeps edge pixels from blending with the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

bool SGTexture2D::initWithData(const void* data, SGTexture2DPixelFormat pixelFormat,
                               unsigned int pixelsWide, unsigned int pixelsHigh,
                               const SGSize& contentSize) {
    // Runs before any GL call or field change, so a refused size leaves an existing texture as it
    // was.
    if (tooLarge(pixelsWide, pixelsHigh, "pixel data")) return false;
    // RGB888 rows are packed at 3 bytes per pixel, unlike the 32 bits the format table reports.
    unsigned int bitsPerPixel =
        pixelFormat == kSGTexture2DPixelFormat_RGB888 ? 24 : bitsPerPixelForFormat(pixelFormat);
    // Ten RGB565 pixels give 10 * 16 / 8 = 20 bytes, hence an alignment of 4.
    unsigned int bytesPerRow = pixelsWide * bitsPerPixel / 8;
    glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignmentForRowBytes(bytesPerRow));

    // A second init on the same object reuses its name and replaces the contents, so the old
    // texture does not leak.
    if (m_uName == 0) glGenTextures(1, &m_uName);
    sgGLBindTexture2D(m_uName);
    setTexParameters(m_uName);

    GLsizei w = static_cast<GLsizei>(pixelsWide);
    GLsizei h = static_cast<GLsizei>(pixelsHigh);
    // OpenGL ES 2.0 demands that the internal format equal the pixel format, so a 16-bit layout is
    // selected by the type argument alone. GL copies the pixels during the call; the caller may
    // free data afterwards.
    switch (pixelFormat) {
        case kSGTexture2DPixelFormat_RGBA8888:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
            break;
        case kSGTexture2DPixelFormat_RGB888:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, data);
            break;
        case kSGTexture2DPixelFormat_RGB565:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, data);
            break;
        case kSGTexture2DPixelFormat_A8:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, w, h, 0, GL_ALPHA, GL_UNSIGNED_BYTE, data);
            break;
        case kSGTexture2DPixelFormat_I8:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, w, h, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, data);
            break;
        case kSGTexture2DPixelFormat_AI88:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, w, h, 0, GL_LUMINANCE_ALPHA,
                         GL_UNSIGNED_BYTE, data);
            break;
        case kSGTexture2DPixelFormat_RGBA4444:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, data);
            break;
        case kSGTexture2DPixelFormat_RGB5A1:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, data);
            break;
        default:
            break;  // compressed formats are uploaded by their container reader
    }

    m_tContentSize = contentSize;
    m_uPixelsWide = pixelsWide;
    m_uPixelsHigh = pixelsHigh;
    m_ePixelFormat = pixelFormat;
    // The share of the texture that holds content: 100 pixels of content in a 128 pixel wide
    // texture give 0.78125. A zero side yields 0 instead of a division by zero.
    m_fMaxS = pixelsWide > 0 ? contentSize.width / static_cast<float>(pixelsWide) : 0;
    m_fMaxT = pixelsHigh > 0 ? contentSize.height / static_cast<float>(pixelsHigh) : 0;
    // Raw pixels carry no word on premultiplication, so the flag is reset here. A caller that
    // knows better must set it after this method returns.
    m_bHasPremultipliedAlpha = false;
    setShaderProgram(SGShaderCache::sharedShaderCache()->programForKey(kSGShader_PositionTextureColor));
    return true;
}

// The image is only read and stays the caller's; the loaders below release theirs right after this
// call.
bool SGTexture2D::initWithImage(SGImage* image) {
    if (image == nullptr) {
        SGLog("SGTexture2D: no image to make a texture from");
        return false;
    }
    unsigned int w = image->getWidth();
    unsigned int h = image->getHeight();
    if (tooLarge(w, h, "image")) return false;
    return initPremultipliedATextureWithImage(image, w, h);
}

// Picks a texture format, converts the image's four-byte pixels to it in a temporary buffer where
// needed, and uploads the result. A failure before initWithData leaves this texture untouched.
bool SGTexture2D::initPremultipliedATextureWithImage(SGImage* image, unsigned int width,
                                                     unsigned int height) {
    if (image->getData() == nullptr || width == 0 || height == 0) {
        SGLog("SGTexture2D: image without pixels");
        return false;
    }
    bool hasAlpha = image->hasAlpha();
    SGTexture2DPixelFormat format;
    if (hasAlpha) {
        // The default applies even when it has no alpha channel: with RGB565 set, the image's
        // alpha is dropped.
        format = g_defaultAlphaPixelFormat;
    } else {
        // Opaque images choose by depth: 8 or more bits per component keep full colour, fewer go
        // to 16 bits.
        format = image->getBitsPerComponent() >= 8 ? kSGTexture2DPixelFormat_RGB888
                                                   : kSGTexture2DPixelFormat_RGB565;
    }
    // Formats above RGB5A1 are compressed and cannot be built from plain pixels. Only the default
    // alpha format can lead here, since setDefaultAlphaPixelFormat does not check its argument.
    if (static_cast<int>(format) > kSGTexture2DPixelFormat_RGB5A1) {
        SGLog("SGTexture2D: default alpha pixel format %d cannot take image pixels", static_cast<int>(format));
        return false;
    }

    // An image always keeps 4 bytes per pixel (R, G, B, A in memory).
    const unsigned char* src = image->getData();
    // One side is widened first so that the product is computed in size_t, not in unsigned int.
    size_t count = static_cast<size_t>(width) * height;
    // Owns the converted pixels until the function returns, which must be after the upload; each
    // early return frees them too.
    std::unique_ptr<unsigned char[]> converted;
    // RGBA8888 already matches the image's layout and is uploaded from the image without a copy.
    const void* upload = src;
    // Building the word with shifts puts R in bits 0-7, G in 8-15, B in 16-23 and A in 24-31
    // whatever the byte order of the CPU. The masks in the packers below rely on that.
    auto word = [src](size_t i) {
        const unsigned char* p = src + i * 4;
        return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
               (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    };
    // The three 16-bit formats differ only in how one pixel word is packed.
    auto pack16 = [&](auto pack) {
        // nothrow turns a failed allocation into a false result, which the callers pass on,
        // instead of an exception.
        converted.reset(new (std::nothrow) unsigned char[count * 2]);
        if (!converted) return false;
        // GL reads the packed 16-bit types as native shorts, so whole values are stored rather
        // than single bytes.
        uint16_t* out = reinterpret_cast<uint16_t*>(converted.get());
        for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint16_t>(pack(word(i)));
        return true;
    };
    switch (format) {
        case kSGTexture2DPixelFormat_RGB565:
            // Keeps the top 5, 6 and 5 bits of R, G and B, with R highest. R 255, G 128, B 0
            // becomes 0xF800 | 0x0400 = 0xFC00.
            if (!pack16([](uint32_t w) { return ((w << 8) & 0xF800) | ((w >> 5) & 0x07E0) | ((w >> 19) & 0x001F); }))
                return false;
            break;
        case kSGTexture2DPixelFormat_A8: {
            converted.reset(new (std::nothrow) unsigned char[count]);
            if (!converted) return false;
            // Alpha is the fourth byte of each pixel; the colour is dropped.
            for (size_t i = 0; i < count; ++i) converted[i] = src[i * 4 + 3];
            break;
        }
        case kSGTexture2DPixelFormat_RGBA4444:
            if (!pack16([](uint32_t w) {
                    // Keeps the top four bits of each channel in the order R, G, B, A. R 255, G
                    // 128, B 0, A 255 becomes 0xF80F.
                    return ((w << 8) & 0xF000) | ((w >> 4) & 0x0F00) | ((w >> 16) & 0x00F0) | (w >> 28);
                }))
                return false;
            break;
        case kSGTexture2DPixelFormat_RGB5A1:
            if (!pack16([](uint32_t w) {
                    // Five bits per colour, and the top bit of alpha as bit 0, so alpha 127
                    // becomes 0 and 128 becomes 1. R 255, G 128, B 0, A 255 packs to 0xFC01.
                    return ((w << 8) & 0xF800) | ((w >> 5) & 0x07C0) | ((w >> 18) & 0x003E) | (w >> 31);
                }))
                return false;
            break;
        case kSGTexture2DPixelFormat_RGB888: {
            // The image's rows hold 4 bytes per pixel; GL_RGB wants 3.
            converted.reset(new (std::nothrow) unsigned char[count * 3]);
            if (!converted) return false;
            for (size_t i = 0; i < count; ++i) {
                converted[i * 3] = src[i * 4];
                converted[i * 3 + 1] = src[i * 4 + 1];
                converted[i * 3 + 2] = src[i * 4 + 2];
            }
            break;
        }
        case kSGTexture2DPixelFormat_I8:
        case kSGTexture2DPixelFormat_AI88: {
            // Luminance formats take one grey value (plus alpha) per pixel,
            // not the image's four bytes.
            bool withAlpha = format == kSGTexture2DPixelFormat_AI88;
            converted.reset(new (std::nothrow) unsigned char[count * (withAlpha ? 2 : 1)]);
            if (!converted) return false;
            for (size_t i = 0; i < count; ++i) {
                const unsigned char* p = src + i * 4;
                // The weights add up to 1000, so white stays 255 and the result cannot overflow a
                // byte. Pure red gives 255 * 299 / 1000 = 76.
                unsigned char grey = static_cast<unsigned char>((p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000);
                if (withAlpha) {
                    converted[i * 2] = grey;
                    converted[i * 2 + 1] = p[3];
                } else {
                    converted[i] = grey;
                }
            }
            break;
        }
        // RGBA8888 ends up here, with converted left empty.
        default:
            break;
    }
    if (converted) upload = converted.get();
    if (!initWithData(upload, format, width, height,
                      SGSize(static_cast<float>(width), static_cast<float>(height)))) {
        return false;
    }
    // Must follow initWithData, which clears the flag.
    m_bHasPremultipliedAlpha = image->isPremultipliedAlpha();
    return true;
}

bool SGTexture2D::initWithImageFile(const char* path) {
    if (path == nullptr || *path == 0) return false;
    // From here on the mapped path is used, for the factory, the type hint, the load and the log
    // alike.
    std::string mapped = g_pathResolver != nullptr ? g_pathResolver(path) : std::string(path);

    // The factory gets the first look at the path. A null source means "not compressed" and falls
    // through to the image decoder, whereas a source that fails to load ends the call without
    // trying the decoder.
    if (g_compressedFactory != nullptr) {
        SGCompressedTextureSource* source = g_compressedFactory(mapped.c_str());
        if (source != nullptr) {
            bool ok = initWithCompressedSource(source);
            // The source belongs to this function; initWithCompressedSource leaves it alive on
            // success and failure.
            delete source;
            return ok;
        }
    }

    // The hint rests on the extension of the mapped path, in either letter case. Other extensions
    // go to the decoder as kFmtUnKnown.
    int hint = SGImage::kFmtUnKnown;
    if (endsWith(mapped, ".png")) hint = SGImage::kFmtPng;
    else if (endsWith(mapped, ".jpg") || endsWith(mapped, ".jpeg")) hint = SGImage::kFmtJpg;
    else if (endsWith(mapped, ".tif") || endsWith(mapped, ".tiff")) hint = SGImage::kFmtTiff;

    int size = 0;
    unsigned char* data = SGResourceLoader::loadFileData(mapped.c_str(), &size);
    if (data == nullptr) {
        if (SGFirstMention(("SGTexture2D " + mapped).c_str()))
            SGLogWarning("SGTexture2D: cannot read picture file %s", mapped.c_str());
        else
            SGLogDebug("SGTexture2D: cannot read picture file %s", mapped.c_str());
        return false;
    }
    SGImage* image = new SGImage();
    bool decoded = image->initWithImageData(data, size, hint, 0, 0, 8);
    // The file bytes are done with once decoding ends, so they are freed before the result is
    // looked at and both outcomes are covered.
    std::free(data);
    bool ok = false;
    if (!decoded) {
        SGLogWarning("SGTexture2D: cannot decode picture file %s", mapped.c_str());
    } else {
        ok = initWithImage(image);
    }
    // The pixels have been copied into GL by now, so the image is dropped whether or not the
    // texture was made.
    image->release();
    return ok;
}

bool SGTexture2D::initWithCompressedSource(SGCompressedTextureSource* source) {
    if (source == nullptr) return false;
    // The sizes are signed and must be tested before the casts: -1 would turn into 4294967295. The
    // test also keeps zero out of the divisions further down.
    if (source->getPixelsWide() <= 0 || source->getPixelsHigh() <= 0 ||
        tooLarge(static_cast<unsigned int>(source->getPixelsWide()),
                 static_cast<unsigned int>(source->getPixelsHigh()), "compressed texture")) {
        return false;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (m_uName == 0) glGenTextures(1, &m_uName);
    sgGLBindTexture2D(m_uName);
    setTexParameters(m_uName);
    // The source uploads into the texture bound just above. On failure the size and format fields
    // keep their former values, and the GL name stays with this object for the destructor or a
    // later init.
    if (!source->upload(m_uName)) {
        SGLog("SGTexture2D: compressed texture upload failed");
        return false;
    }
    if (source->hasMask()) {
        // The mask goes through the same steps on unit 1. The filters set by setTexParameters
        // apply to the active unit, so the switch must come before the bind.
        sgGLActiveTexture(GL_TEXTURE1);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        if (m_uMaskName == 0) glGenTextures(1, &m_uMaskName);
        sgGLBindTexture2D(m_uMaskName);
        setTexParameters(m_uMaskName);
        source->initMaskGLData(m_uMaskName);
        sgGLActiveTexture(GL_TEXTURE0);
        // A masked texture needs the program that also samples the mask; the plain one is for
        // sources without a mask.
        setShaderProgram(
            SGShaderCache::sharedShaderCache()->programForKey(kSGShader_PositionTextureColorAlphaMask));
    } else {
        setShaderProgram(SGShaderCache::sharedShaderCache()->programForKey(kSGShader_PositionTextureColor));
    }
    // getWidth and getHeight give the content, getPixelsWide and getPixelsHigh the full texture.
    // Content of 100x60 in 128x64 gives m_fMaxS 0.78125 and m_fMaxT 0.9375.
    m_tContentSize = SGSize(static_cast<float>(source->getWidth()), static_cast<float>(source->getHeight()));
    m_uPixelsWide = static_cast<unsigned int>(source->getPixelsWide());
    m_uPixelsHigh = static_cast<unsigned int>(source->getPixelsHigh());
    // A plain cast, so the source must number its formats as SGTexture2DPixelFormat does.
    m_ePixelFormat = static_cast<SGTexture2DPixelFormat>(source->getPixelFormat());
    m_fMaxS = m_tContentSize.width / static_cast<float>(m_uPixelsWide);
    m_fMaxT = m_tContentSize.height / static_cast<float>(m_uPixelsHigh);
    m_bHasPremultipliedAlpha = false;
    return true;
}

bool SGTexture2D::initWithString(const char* text, const char* fontName, float fontSize) {
    return initWithString(text, fontName, fontSize, SGSize(0, 0), kSGTextAlignmentCenter,
                          kSGVerticalTextAlignmentTop);
}

bool SGTexture2D::initWithString(const char* text, const char* fontName, float fontSize,
                                 const SGSize& dimensions, int hAlignment, int vAlignment) {
    _ccFontDefinition def;
    // A std::string must not be built from a null pointer, hence the substitute.
    def.m_fontName = fontName ? fontName : "";
    // The fraction is cut off, not rounded: 17.9 becomes 17.
    def.m_fontSize = static_cast<int>(fontSize);
    def.m_dimensions = dimensions;
    def.m_alignment = hAlignment;
    def.m_vertAlignment = vAlignment;
    def.m_fontFillColor = sgWHITE;
    return initWithString(text, def);
}

// The other font-definition style overload funnels into this one. It renders the text into a
// temporary image and uploads that like a decoded picture.
bool SGTexture2D::initWithString(const char* text, const _ccFontDefinition& def) {
    // Only the vertical alignment is checked; a horizontal value outside the enum is drawn as
    // right-aligned by alignmentCode.
    if (def.m_vertAlignment < kSGVerticalTextAlignmentTop ||
        def.m_vertAlignment > kSGVerticalTextAlignmentBottom) {
        SGLog("SGTexture2D: vertical alignment %d refused", def.m_vertAlignment);
        return false;
    }
    int code = alignmentCode(def.m_alignment, def.m_vertAlignment);
    bool shadow = def.m_shadow.m_shadowEnabled;
    bool stroke = def.m_stroke.m_strokeEnabled;
    SGImage* image = new SGImage();
    bool rendered = image->initWithStringEffects(
        text, static_cast<int>(def.m_dimensions.width), static_cast<int>(def.m_dimensions.height), code,
        def.m_fontName.c_str(), def.m_fontSize, def.m_fontFillColor.r / 255.0f,
        def.m_fontFillColor.g / 255.0f, def.m_fontFillColor.b / 255.0f, shadow,
        shadow ? def.m_shadow.m_shadowOffset.width : 0, shadow ? def.m_shadow.m_shadowOffset.height : 0,
        shadow ? def.m_shadow.m_shadowOpacity : 0, shadow ? def.m_shadow.m_shadowBlur : 0, stroke,
        stroke ? def.m_stroke.m_strokeColor.r / 255.0f : 0, stroke ? def.m_stroke.m_strokeColor.g / 255.0f : 0,
        stroke ? def.m_stroke.m_strokeColor.b / 255.0f : 0, stroke ? def.m_stroke.m_strokeSize : 0);
    // A failed rendering skips the upload, so this texture keeps its previous state.
    bool ok = rendered && initWithImage(image);
    image->release();
    return ok;
}

bool SGTexture2D::initWithString(const char* text, const SGSize& dimensions, int hAlignment,
                                 int vAlignment, const char* fontName, float fontSize,
                                 int outlineStyle, unsigned int textColor, unsigned int outlineColor) {
    // Unlike the overload above, a vertical value outside 0-2 is not refused but taken as a
    // finished alignment code, and hAlignment is then ignored: 0x13 passes unchanged, while 1 with
    // centre becomes 0x33.
    int code = (vAlignment >= kSGVerticalTextAlignmentTop && vAlignment <= kSGVerticalTextAlignmentBottom)
                   ? alignmentCode(hAlignment, vAlignment)
                   : vAlignment;
    SGImage* image = new SGImage();
    bool rendered = image->initWithString(text, static_cast<int>(dimensions.width),
                                          static_cast<int>(dimensions.height), code, fontName,
                                          static_cast<int>(fontSize), outlineStyle, textColor, outlineColor);
    bool ok = rendered && initWithImage(image);
    image->release();
    return ok;
}

// Draws the whole texture at its pixel size, not just the content part: 64x32 pixels at (10, 10)
// reach to (74, 42).
void SGTexture2D::drawAtPoint(const SGPoint& point, float opacity) {
    float width = static_cast<float>(m_uPixelsWide);
    float height = static_cast<float>(m_uPixelsHigh);
    GLfloat vertices[] = {point.x, point.y, point.x + width, point.y,
                          point.x, point.y + height, point.x + width, point.y + height};
    // The corners at point.y take t = 1, the last uploaded row, and those at point.y + height take
    // t = 0, the first row. The order must match the vertices above, as both arrays feed one
    // triangle strip.
    GLfloat coordinates[] = {0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f};
    GLfloat colors[16];
    for (int i = 0; i < 4; ++i) {
        colors[i * 4] = 1.0f;
        colors[i * 4 + 1] = 1.0f;
        colors[i * 4 + 2] = 1.0f;
        colors[i * 4 + 3] = opacity;
    }
    sgGLEnableVertexAttribs(kSGVertexAttribFlag_PosColorTex);
    if (m_pShaderProgram != nullptr) {
        m_pShaderProgram->use();
        m_pShaderProgram->setUniformsForBuiltins();
    }
    bindTextures();
    // Client-side arrays: no buffer may be bound.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // With no buffer bound, GL reads these local arrays directly during glDrawArrays, so the draw
    // has to happen before this function returns.
    glVertexAttribPointer(kSGVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, vertices);
    glVertexAttribPointer(kSGVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, coordinates);
    glVertexAttribPointer(kSGVertexAttrib_Color, 4, GL_FLOAT, GL_FALSE, 0, colors);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++g_drawCallCounter;
}

// Unit 0 is bound last and left active, which is the state the rest of the engine code here relies
// on.
void SGTexture2D::bindTextures() {
    if (m_uMaskName != 0) {
        sgGLActiveTexture(GL_TEXTURE1);
        sgGLBindTexture2D(m_uMaskName);
        sgGLActiveTexture(GL_TEXTURE0);
    }
    sgGLBindTexture2D(m_uName);
}

// Nearest filtering gives hard pixel edges. The texture must exist already, since a later init
// sets linear filtering again through setTexParameters.
void SGTexture2D::setAliasTexParameters() {
    sgGLBindTexture2D(m_uName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The mask is sampled along with the colour, so its filter must match or the edges of the two
    // would differ.
    if (m_uMaskName != 0) {
        sgGLActiveTexture(GL_TEXTURE1);
        sgGLBindTexture2D(m_uMaskName);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        sgGLActiveTexture(GL_TEXTURE0);
    }
}

// Undoes setAliasTexParameters, for the mask as well; the colour texture is left bound.
void SGTexture2D::setAntiAliasTexParameters() {
    sgGLBindTexture2D(m_uName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (m_uMaskName != 0) {
        sgGLActiveTexture(GL_TEXTURE1);
        sgGLBindTexture2D(m_uMaskName);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        sgGLActiveTexture(GL_TEXTURE0);
    }
}

// The value is stored unchecked; a compressed format makes later loads of images with alpha fail.
void SGTexture2D::setDefaultAlphaPixelFormat(SGTexture2DPixelFormat format) { g_defaultAlphaPixelFormat = format; }
SGTexture2DPixelFormat SGTexture2D::defaultAlphaPixelFormat() { return g_defaultAlphaPixelFormat; }
void SGTexture2D::PVRImagesHavePremultipliedAlpha(bool v) { g_PVRHaveAlphaPremultiplied = v; }
bool SGTexture2D::getPVRImagesHavePremultipliedAlpha() { return g_PVRHaveAlphaPremultiplied; }
// Passing null brings back the unmapped paths.
void SGTexture2D::setPathResolver(PathResolver resolver) { g_pathResolver = resolver; }
void SGTexture2D::setCompressedTextureFactory(SGCompressedTextureFactory factory) {
    g_compressedFactory = factory;
}

}  // namespace sg2d
