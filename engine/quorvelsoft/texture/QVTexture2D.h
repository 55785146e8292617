// The engine layer's texture. It remembers where its pixels came from (a
// file, a rendered text or a listener that fills it) so that it can give its
// GPU memory back (`unload`) and rebuild it later (`restore`) unnoticed by its
// owner; it loads the compressed containers of CompressedTextureData as well
// as PNG and JPEG pictures, may carry a second alpha-only mask texture, and
// draws with a shader that multiplies by the colour uniform "u_color".
// Pictures are stored at power-of-two sizes; maxS / maxT bound the used part.
//
//   auto* t = new qv::QVTexture2D(0, true, GL_CLAMP_TO_EDGE);
//   if (t->initWithImageFile("res://ui/bg.png")) t->drawAtPoint(SGPoint(0, 0));
//   delete t;   // owned by whoever created it
//
// Every live texture is registered with QVTexture2DManager.
#pragma once

#include <string>

#include "engine/base/SGGeometry.h"
#include "engine/quorvelsoft/thread/Runnable.h"

namespace sg2d {
class SGGLProgram;
class SGImage;
}  // namespace sg2d

namespace qv {

class CompressedTextureData;
class QVTexture2DListener;

class QVTexture2D : public Runnable {
public:
    enum SourceKind { kSourceNone = 0, kSourceFile = 1, kSourceString = 3 };

    QVTexture2D(int pixelFormat, bool linear, int wrap);
    ~QVTexture2D() override;
    QVTexture2D(const QVTexture2D&) = delete;
    QVTexture2D& operator=(const QVTexture2D&) = delete;

    // Loads the resolved path into the task thread's context; the argument
    // and flag are ignored.
    void run(const std::string& argument, int flag) override;

    [[nodiscard]] bool initWithImageFile(const std::string& path);
    // For the loading thread; answers whether a picture was really loaded.
    [[nodiscard]] bool initWithImageFileAsync(const std::string& path);
    [[nodiscard]] bool initWithImage(sg2d::SGImage* image);
    // Takes ownership of the data; answers whether its upload succeeded (or
    // is pending while the texture is unloaded).
    bool initWithCompressed(CompressedTextureData* data);
    // Alignment 0 left, 1 centre, anything else right.
    [[nodiscard]] bool initWithString(const std::string& text, const sg2d::SGSize& box, int alignment,
                                      const std::string& fontName, float fontSize);
    [[nodiscard]] bool initWithStringCBG(const std::string& text, const sg2d::SGSize& box, int alignment,
                                         const std::string& fontName, float fontSize, int borderSize,
                                         int textColor, int borderColor);
    [[nodiscard]] bool initWithLoader(QVTexture2DListener* listener);

    void unload();
    void restore();
    void reload();

    // Uploads what is pending when there is no GL texture yet.
    unsigned int getName();
    unsigned int getMaskName() const { return maskName; }

    void drawAtPoint(const sg2d::SGPoint& point);
    // Four positions and four texture coordinates (x, y pairs), one colour.
    void drawQuad(const float* vertices, const float* texCoords, const float* color);
    // Interleaved (x, y, u, v) vertices of a GL array buffer.
    void drawBuffer(unsigned int buffer, int byteOffset, int quadCount, const float* color);

    void setTexParameters(int minFilter, int magFilter, int wrapS, int wrapT);
    void setTexParameters(const int* params);
    void setAntiAliasTexParameters();
    void setShaderProgram(sg2d::SGGLProgram* program);
    sg2d::SGGLProgram* getShaderProgram() const { return shaderProgram; }

    int getMemorySize() const;
    std::string getDescription() const;
    static sg2d::SGImage* loadImage(const std::string& path);

    const sg2d::SGSize& getContentSize() const { return contentSize; }
    unsigned int getPixelsWide() const { return pixelsWide; }
    unsigned int getPixelsHigh() const { return pixelsHigh; }
    unsigned int getContentWidth() const { return contentWidth; }
    unsigned int getContentHeight() const { return contentHeight; }
    float getMaxS() const { return maxS; }
    float getMaxT() const { return maxT; }
    int getPixelFormat() const { return pixelFormat; }
    int getRequestedPixelFormat() const { return requestedPixelFormat; }
    int getSourceKind() const { return sourceKind; }
    const std::string& getPath() const { return path; }
    bool isLoaded() const { return loaded; }
    bool hasPendingData() const { return pendingPixels != nullptr || pendingCompressed != nullptr; }

    static int getLiveCount();
    // Bits per pixel of a pixel format in the memory estimate (0 above 13).
    static int bitsPerPixel(int pixelFormat);
    static void initCompressedTextureSupport();

private:
    bool uploadPixels(const void* pixels, int format, unsigned int pw, unsigned int ph,
                      const sg2d::SGSize& size);
    bool uploadCompressed(CompressedTextureData* data);
    void uploadPending();
    void takeSizesFrom(const CompressedTextureData* data);
    void useDefaultShader(bool withMask);
    void prepareDraw(const float* color);
    void releaseGLData();

    int requestedPixelFormat;
    int pixelFormat;
    unsigned int pixelsWide = 0;
    unsigned int pixelsHigh = 0;
    unsigned int contentWidth = 0;
    unsigned int contentHeight = 0;
    unsigned int name = 0;
    unsigned int maskName = 0;
    int colorLocation = -1;
    sg2d::SGSize contentSize;
    float maxS = 0.0f;
    float maxT = 0.0f;
    int sourceKind = kSourceNone;
    std::string path;
    std::string text;
    sg2d::SGSize box;
    int alignment = 0;
    std::string fontName;
    float fontSize = 0.0f;
    int borderSize = 0;
    int textColor = 0;
    int borderColor = 0;
    sg2d::SGGLProgram* shaderProgram = nullptr;
    int minFilter;
    int magFilter;
    int wrapS;
    int wrapT;
    unsigned char* pendingPixels = nullptr;
    CompressedTextureData* pendingCompressed = nullptr;
    QVTexture2DListener* listener = nullptr;
    bool linear;
    bool loaded = true;
    bool lastRunOk = false;
};

}  // namespace qv
