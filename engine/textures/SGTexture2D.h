// One OpenGL ES 2.0 texture and what the engine needs to draw it: pixel
// format, size in pixels, the part that holds content, premultiplied alpha,
// and the shader program it draws itself with. A texture may carry a mask
// texture (the alpha of a compressed colour texture), bound on unit 1.
//
// Textures are made from decoded images, picture files, compressed
// containers, raw pixels and rendered text. Most are owned by the texture
// cache; holders keep them by reference count. GL thread only.
//
//   SGTexture2D* t = new SGTexture2D();
//   if (!t->initWithImageFile("ui/button.png")) { ... }
//   t->drawAtPoint(SGPoint(10, 10), 1.0f);
#pragma once

#include <string>

#include "engine/base/SGObject.h"
#include "engine/base/SGPoint.h"
#include "engine/base/SGSize.h"
#include "engine/textures/SGCompressedTextureSource.h"

namespace sg2d {

class SGGLProgram;
class SGImage;
struct _ccFontDefinition;

enum SGTexture2DPixelFormat {
    kSGTexture2DPixelFormat_RGBA8888 = 0,
    kSGTexture2DPixelFormat_RGB888 = 1,
    kSGTexture2DPixelFormat_RGB565 = 2,
    kSGTexture2DPixelFormat_A8 = 3,
    kSGTexture2DPixelFormat_I8 = 4,
    kSGTexture2DPixelFormat_AI88 = 5,
    kSGTexture2DPixelFormat_RGBA4444 = 6,
    kSGTexture2DPixelFormat_RGB5A1 = 7,
    kSGTexture2DPixelFormat_PVRTC4 = 8,
    kSGTexture2DPixelFormat_PVRTC2 = 9,
    kSGTexture2DPixelFormat_ATC = 10,
    kSGTexture2DPixelFormat_ETC = 11,
    kSGTexture2DPixelFormat_Compressed12 = 12,
    kSGTexture2DPixelFormat_Compressed13 = 13,
    kSGTexture2DPixelFormat_Default = kSGTexture2DPixelFormat_RGBA8888,
};

class SGTexture2D : public SGObject {
public:
    // Maps a picture path before it is loaded (the maker's layer substitutes
    // compressed variants); the identity when none is installed.
    using PathResolver = std::string (*)(const std::string& path);

    SGTexture2D();
    ~SGTexture2D() override;

    virtual SGTexture2DPixelFormat getPixelFormat() { return m_ePixelFormat; }
    virtual unsigned int getPixelsWide() { return m_uPixelsWide; }
    virtual unsigned int getPixelsHigh() { return m_uPixelsHigh; }
    virtual unsigned int getName() { return m_uName; }
    virtual float getMaxS() { return m_fMaxS; }
    virtual void setMaxS(float maxS) { m_fMaxS = maxS; }
    virtual float getMaxT() { return m_fMaxT; }
    virtual void setMaxT(float maxT) { m_fMaxT = maxT; }
    // In points: the pixel size divided by the director's content scale.
    virtual SGSize getContentSize();
    virtual SGGLProgram* getShaderProgram() { return m_pShaderProgram; }
    virtual void setShaderProgram(SGGLProgram* program);
    virtual unsigned int getMaskName() { return m_uMaskName; }

    // Uploads raw pixels of a format 0-7. False (nothing created) when the
    // size exceeds the GL maximum texture size.
    bool initWithData(const void* data, SGTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                      unsigned int pixelsHigh, const SGSize& contentSize);
    bool initWithImage(SGImage* image);
    bool initWithImageFile(const char* path);
    bool initWithString(const char* text, const char* fontName, float fontSize);
    bool initWithString(const char* text, const char* fontName, float fontSize,
                        const SGSize& dimensions, int hAlignment, int vAlignment);
    bool initWithString(const char* text, const _ccFontDefinition& textDefinition);
    // The system-font label's form: outline style 0 none, 1-7 four copies,
    // 8+ eight; colours are 0xRRGGBB words.
    bool initWithString(const char* text, const SGSize& dimensions, int hAlignment, int vAlignment,
                        const char* fontName, float fontSize, int outlineStyle,
                        unsigned int textColor, unsigned int outlineColor);
    // From a compressed container reader (not deleted here).
    bool initWithCompressedSource(SGCompressedTextureSource* source);

    bool hasPremultipliedAlpha() { return m_bHasPremultipliedAlpha; }
    const SGSize& getContentSizeInPixels() { return m_tContentSize; }

    void drawAtPoint(const SGPoint& point, float opacity);
    void bindTextures();
    void setAliasTexParameters();
    void setAntiAliasTexParameters();

    // Bits per pixel of the format table (RGB888 counts 32 here).
    static unsigned int bitsPerPixelForFormat(SGTexture2DPixelFormat format);
    // "RGBA8888", "RGB888", ...; "" for the unnamed compressed formats.
    static const char* stringForFormat(SGTexture2DPixelFormat format);
    // GL_UNPACK_ALIGNMENT for rows of that many bytes.
    static int unpackAlignmentForRowBytes(unsigned int bytesPerRow);
    // The GL limit in force: the configuration's, or the driver's when the
    // configuration has not been gathered yet.
    static int maxTextureSize();

    static void setDefaultAlphaPixelFormat(SGTexture2DPixelFormat format);
    static SGTexture2DPixelFormat defaultAlphaPixelFormat();
    static void PVRImagesHavePremultipliedAlpha(bool haveAlphaPremultiplied);
    static bool getPVRImagesHavePremultipliedAlpha();

    static void setPathResolver(PathResolver resolver);
    static void setCompressedTextureFactory(SGCompressedTextureFactory factory);

protected:
    bool initPremultipliedATextureWithImage(SGImage* image, unsigned int pixelsWide,
                                            unsigned int pixelsHigh);
    void setTexParameters(unsigned int name);

    SGTexture2DPixelFormat m_ePixelFormat;
    unsigned int m_uPixelsWide;
    unsigned int m_uPixelsHigh;
    unsigned int m_uName;
    float m_fMaxS;
    float m_fMaxT;
    SGSize m_tContentSize;
    bool m_bHasPremultipliedAlpha;
    SGGLProgram* m_pShaderProgram;
    unsigned int m_uMaskName;
};

}  // namespace sg2d
