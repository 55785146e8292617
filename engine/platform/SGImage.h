// The engine's decoded bitmap: 8-bit RGBA pixels, rows top to bottom, with
// the size and alpha flags that textures are made from.
//
// An image is filled either by decoding bytes (PNG, JPEG and WebP through
// libpng, libjpeg-turbo and libwebp; raw RGBA by copying) or by rendering
// text with FreeType and fontconfig. Every entry point reports failure by
// returning false and leaves a failed image as it was.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/SGObject.h"

namespace sg2d {

// Replaces every font name the text renderers are given while non-empty.
void setFontNameOverride(const std::string& name);
const std::string& getFontNameOverride();

class SGImage : public SGObject {
public:
    // Format codes of `initWithImageData`.
    enum EImageFormat {
        kFmtJpg = 0,
        kFmtPng = 1,
        kFmtTiff = 2,
        kFmtWebp = 3,
        kFmtRawData = 4,
        kFmtUnKnown = 5,
    };

    // Alignment codes: low nibble horizontal (1 left, 2 right, 3 centre),
    // high nibble vertical (1 top, 2 bottom, 3 centre).
    enum ETextAlign {
        kAlignCenter = 0x33,
        kAlignTop = 0x13,
        kAlignTopRight = 0x12,
        kAlignRight = 0x32,
        kAlignBottomRight = 0x22,
        kAlignBottom = 0x23,
        kAlignBottomLeft = 0x21,
        kAlignLeft = 0x31,
        kAlignTopLeft = 0x11,
    };

    SGImage();
    ~SGImage() override;

    virtual uint16_t getWidth() { return m_nWidth; }
    virtual uint16_t getHeight() { return m_nHeight; }
    virtual int getBitsPerComponent() { return m_nBitsPerComponent; }

    [[nodiscard]] bool initWithImageData(const void* data, int length, int format = kFmtUnKnown,
                                         int width = 0, int height = 0, int bitsPerComponent = 8);

    [[nodiscard]] bool initWithPlainString(const char* text, int width, int height, int align,
                                           const char* fontName, int fontSize);

    [[nodiscard]] bool initWithStringEffects(const char* text, int width, int height, int align,
                                             const char* fontName, int fontSize, float fillR,
                                             float fillG, float fillB, bool shadow, float shadowX,
                                             float shadowY, float shadowOpacity, float shadowBlur,
                                             bool stroke, float strokeR, float strokeG,
                                             float strokeB, float strokeSize);

    // Outline style 0 or less: none; 1 to 7: four one-pixel copies; 8 and more:
    // eight. Colours are 0xRRGGBB words, drawn opaque.
    [[nodiscard]] bool initWithString(const char* text, int width, int height, int align,
                                      const char* fontName, int fontSize, int outlineStyle,
                                      uint32_t textColor, uint32_t outlineColor);

    // The text-definition form: colours are 0xAARRGGBB; effect 1 draws a
    // one-pixel shadow down and right in the effect colour, other effects
    // draw none.
    [[nodiscard]] bool initWithTextDefinition(const char* text, int width, int height, int align,
                                              const char* fontName, int fontSize,
                                              uint32_t textColor, int effect,
                                              uint32_t effectColor);

    unsigned char* getData() { return m_pData; }
    bool hasAlpha() const { return m_bHasAlpha; }
    bool isPremultipliedAlpha() const { return m_bPreMulti; }

    // Replaces the pixels (taking ownership of data, delete[]).
    void setPixels(unsigned char* data, uint16_t width, uint16_t height, int bitsPerComponent,
                   bool hasAlpha, bool premultiplied);

    // Fills the rectangle with 0xRRGGBBAA; nothing unless it lies inside
    // the image.
    void setPixels(unsigned int colour, uint16_t x, uint16_t y, uint16_t w, uint16_t h);
    // Copies a rectangle of an RGBA8 source to (tx, ty); nothing unless it
    // lies inside both images and h is not 0.
    void copyPixels(const SGImage* source, uint16_t sx, uint16_t sy, uint16_t w, uint16_t h,
                    uint16_t tx, uint16_t ty);

    uint16_t m_nWidth;
    uint16_t m_nHeight;
    int m_nBitsPerComponent;
    unsigned char* m_pData;
    bool m_bHasAlpha;
    bool m_bPreMulti;
};

}  // namespace sg2d
