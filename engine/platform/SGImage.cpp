#include "engine/platform/SGImage.h"

#include <cstring>
#include <new>

#include "engine/platform/SGCommon.h"
#include "engine/platform/SGImageDecoder.h"
#include "engine/platform/SGTextRenderer.h"
#include "engine/support/SGWebp.h"

namespace sg2d {

namespace {
std::string& fontOverride() {
    static std::string s;
    return s;
}
}  // namespace

void setFontNameOverride(const std::string& name) { fontOverride() = name; }
const std::string& getFontNameOverride() { return fontOverride(); }

SGImage::SGImage()
    : m_nWidth(0), m_nHeight(0), m_nBitsPerComponent(0), m_pData(nullptr), m_bHasAlpha(false),
      m_bPreMulti(false) {}

SGImage::~SGImage() { delete[] m_pData; }

void SGImage::setPixels(unsigned char* data, uint16_t width, uint16_t height, int bitsPerComponent,
                        bool hasAlpha, bool premultiplied) {
    if (data != m_pData) delete[] m_pData;
    m_pData = data;
    m_nWidth = width;
    m_nHeight = height;
    m_nBitsPerComponent = bitsPerComponent;
    m_bHasAlpha = hasAlpha;
    m_bPreMulti = premultiplied;
}

bool SGImage::initWithImageData(const void* data, int length, int format, int width, int height,
                                int bitsPerComponent) {
    if (data == nullptr || length <= 0) return false;
    if (format == kFmtWebp) {
        return initWithWebpData(this, data, length);
    }
    if (format == kFmtRawData) {
        if (width <= 0 || height <= 0) return false;
        if (width > 65535 || height > 65535) {
            SGLog("SGImage: raw image %dx%d refused", width, height);
            return false;
        }
        size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
        // The caller's length bounds the copy: a short buffer is refused
        // rather than read past.
        if (static_cast<size_t>(length) < bytes) {
            SGLog("SGImage: raw image %dx%d needs %zu bytes, got %d", width, height, bytes, length);
            return false;
        }
        unsigned char* copy = new (std::nothrow) unsigned char[bytes];
        if (copy == nullptr) return false;
        std::memcpy(copy, data, bytes);
        setPixels(copy, static_cast<uint16_t>(width), static_cast<uint16_t>(height),
                  bitsPerComponent, true, false);
        return true;
    }
    SGImageDecoder::Result r;
    if (!SGImageDecoder::decode(static_cast<const unsigned char*>(data), static_cast<size_t>(length),
                                &r)) {
        return false;
    }
    size_t count = static_cast<size_t>(r.width) * r.height;
    if (r.hasAlpha) {
        // Drawn into a premultiplied-last context.
        for (size_t i = 0; i < count; ++i) {
            unsigned char* p = r.pixels + i * 4;
            unsigned int a = p[3];
            if (a == 255) continue;
            // Most of a part sheet is clear; (c * 0 + 127) / 255 is 0.
            if (a == 0) {
                p[0] = p[1] = p[2] = 0;
                continue;
            }
            p[0] = static_cast<unsigned char>((p[0] * a + 127) / 255);
            p[1] = static_cast<unsigned char>((p[1] * a + 127) / 255);
            p[2] = static_cast<unsigned char>((p[2] * a + 127) / 255);
        }
    } else {
        // An opaque picture is still handed on as "has alpha": its alpha
        // bytes must be opaque or it would draw invisible.
        for (size_t i = 0; i < count; ++i) r.pixels[i * 4 + 3] = 255;
    }
    setPixels(r.pixels, static_cast<uint16_t>(r.width), static_cast<uint16_t>(r.height), 8, true,
              r.hasAlpha);
    return true;
}

bool SGImage::initWithPlainString(const char* text, int width, int height, int align,
                                  const char* fontName, int fontSize) {
    return initWithStringEffects(text, width, height, align, fontName, fontSize, 0, 0, 0, false, 0,
                                 0, 0, 0, false, 0, 0, 0, 0);
}

bool SGImage::initWithStringEffects(const char* text, int width, int height, int align,
                                    const char* fontName, int fontSize, float fillR, float fillG,
                                    float fillB, bool shadow, float shadowX, float shadowY,
                                    float shadowOpacity, float shadowBlur, bool stroke,
                                    float strokeR, float strokeG, float strokeB,
                                    float strokeSize) {
    if (text == nullptr) return false;
    SGTextRenderInfo info;
    info.width = width > 0 ? static_cast<uint32_t>(width) : 0;
    info.height = height > 0 ? static_cast<uint32_t>(height) : 0;
    info.tintColorR = fillR;
    info.tintColorG = fillG;
    info.tintColorB = fillB;
    info.hasShadow = shadow;
    info.shadowOffsetX = shadowX;
    info.shadowOffsetY = shadowY;
    info.shadowOpacity = shadowOpacity;
    info.shadowBlur = shadowBlur;
    info.hasStroke = stroke;
    info.strokeColorR = strokeR;
    info.strokeColorG = strokeG;
    info.strokeColorB = strokeB;
    info.strokeSize = strokeSize;
    if (!SGTextRenderer::renderCore(text, align, fontName, fontSize, &info)) return false;
    setPixels(info.data, static_cast<uint16_t>(info.width), static_cast<uint16_t>(info.height),
              info.bitsPerComponent, info.hasAlpha, info.isPremultipliedAlpha);
    return true;
}

bool SGImage::initWithString(const char* text, int width, int height, int align,
                             const char* fontName, int fontSize, int outlineStyle,
                             uint32_t textColor, uint32_t outlineColor) {
    if (text == nullptr) return false;
    SGTextRenderInfo info;
    if (!SGTextRenderer::renderOutline(text, width > 0 ? width : 0, height > 0 ? height : 0, align,
                                       fontName, fontSize, outlineStyle, textColor, outlineColor,
                                       &info)) {
        return false;
    }
    setPixels(info.data, static_cast<uint16_t>(info.width), static_cast<uint16_t>(info.height), 8,
              true, true);
    return true;
}

bool SGImage::initWithTextDefinition(const char* text, int width, int height, int align,
                                     const char* fontName, int fontSize, uint32_t textColor,
                                     int effect, uint32_t effectColor) {
    if (text == nullptr) return false;
    auto channel = [](uint32_t argb, int shift) {
        return static_cast<float>((argb >> shift) & 0xffu) / 255.0f;
    };
    SGTextRenderInfo info;
    info.width = width > 0 ? static_cast<uint32_t>(width) : 0;
    info.height = height > 0 ? static_cast<uint32_t>(height) : 0;
    info.tintColorR = channel(textColor, 16);
    info.tintColorG = channel(textColor, 8);
    info.tintColorB = channel(textColor, 0);
    info.tintAlpha = channel(textColor, 24);
    if (effect == 1) {
        info.hasShadow = true;
        info.shadowOffsetX = 1;
        info.shadowOffsetY = -1;  // negative: below the text
        info.hasShadowColor = true;
        info.shadowColorR = channel(effectColor, 16);
        info.shadowColorG = channel(effectColor, 8);
        info.shadowColorB = channel(effectColor, 0);
        info.shadowColorA = channel(effectColor, 24);
    }
    if (!SGTextRenderer::renderCore(text, align, fontName, fontSize, &info)) return false;
    setPixels(info.data, static_cast<uint16_t>(info.width), static_cast<uint16_t>(info.height),
              info.bitsPerComponent, info.hasAlpha, info.isPremultipliedAlpha);
    return true;
}

void SGImage::setPixels(unsigned int colour, uint16_t x, uint16_t y, uint16_t w, uint16_t h) {
    // Sums in int: a 16-bit sum could wrap and pass the test.
    if (m_pData == nullptr || x >= m_nWidth || y >= m_nHeight) return;
    if (static_cast<int>(x) + w > m_nWidth || static_cast<int>(y) + h > m_nHeight) return;
    const unsigned char px[4] = {static_cast<unsigned char>(colour >> 24),
                                 static_cast<unsigned char>(colour >> 16),
                                 static_cast<unsigned char>(colour >> 8),
                                 static_cast<unsigned char>(colour)};
    for (int row = y; row < y + h; ++row) {
        unsigned char* p = m_pData + (static_cast<size_t>(row) * m_nWidth + x) * 4;
        for (int col = 0; col < w; ++col, p += 4) std::memcpy(p, px, 4);
    }
}

void SGImage::copyPixels(const SGImage* source, uint16_t sx, uint16_t sy, uint16_t w, uint16_t h,
                         uint16_t tx, uint16_t ty) {
    if (source == nullptr || source->m_pData == nullptr || m_pData == nullptr || h == 0) return;
    if (static_cast<int>(sx) + w > source->m_nWidth || static_cast<int>(sy) + h > source->m_nHeight)
        return;
    if (static_cast<int>(tx) + w > m_nWidth || static_cast<int>(ty) + h > m_nHeight) return;
    for (int row = 0; row < h; ++row) {
        const unsigned char* in =
            source->m_pData + (static_cast<size_t>(sy + row) * source->m_nWidth + sx) * 4;
        unsigned char* out = m_pData + (static_cast<size_t>(ty + row) * m_nWidth + tx) * 4;
        std::memmove(out, in, static_cast<size_t>(w) * 4);
    }
}

}  // namespace sg2d
