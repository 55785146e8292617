// The engine layer's immediate-mode 2D drawing context: a current colour, a
// global alpha that containers multiply down the UI tree, a blend pair, stacks
// to save and restore colour and blend, transforms on the GL matrix stack,
// rectangles and lines, and images drawn from a QVTexture2D with source
// regions, scaling, tiling and anchoring. Image operations treat y as growing
// downwards: a texture's first row is drawn at the smaller y.
//
//   qv::Graphics2D& g = *qv::Graphics2D::getInstance();
//   float old = g.multiplyAlpha(0.5f);
//   g.drawRegion(texture, 0, 0, 32, 32, 10, 10);
//   g.setAlpha(old);
//
// Main thread only.
#pragma once

#include <deque>

#include "engine/quorvelsoft/graphics/GraphicsDefs.h"

namespace sg2d {
struct sgColor4F;
}

namespace qv {

class QVTexture2D;

class Graphics2D {
public:
    Graphics2D();
    virtual ~Graphics2D();

    static Graphics2D* getInstance();

    void setColor(float r, float g, float b, float a);
    void setColor(const sg2d::sgColor4F& c);
    const QVColor4F& getColor() const { return color; }
    float getAlpha() const { return alpha; }
    float setAlpha(float a);
    float multiplyAlpha(float a);
    void setImageColor(float r, float g, float b, float a);
    const QVColor4F& getImageColor() const { return imageColor; }
    void pushColor();
    void popColor();

    void setBlendFunc(unsigned int src, unsigned int dst);
    QVBlendFunc getBlendFunc() const { return QVBlendFunc{blendSrc, blendDst}; }
    void pushBlend();
    void popBlend();

    void fillRect(float x, float y, float w, float h);
    void drawLine(float x1, float y1, float x2, float y2);

    void translate(float x, float y);
    void rotate(float degrees);
    void scale(float sx, float sy);
    void pushMatrix();
    void popMatrix();
    void enable(unsigned int cap);
    void disable(unsigned int cap);

    void setImage(QVTexture2D* texture);
    QVTexture2D* getImage() const { return image; }
    void drawImage(float x, float y, float w, float h);
    void drawRegion(float sx, float sy, float sw, float sh, float dx, float dy, float dw, float dh);
    void drawRegion(float sx, float sy, float sw, float sh, float dx, float dy);
    void drawRegion(QVTexture2D* texture, float sx, float sy, float sw, float sh, float dx, float dy);
    void drawRegionTiled(float sx, float sy, float sw, float sh, float dx, float dy, float dw, float dh,
                         int repeat);
    void drawRegionTiledX(float sx, float sy, float sw, float sh, float dx, float dy, float dw, float dh,
                          int repeat);
    void drawRegionTiledY(float sx, float sy, float sw, float sh, float dx, float dy, float dw, float dh,
                          int repeat);
    void drawRegionAnchored(QVTexture2D* texture, float sx, float sy, float sw, float sh, float bx,
                            float by, float bw, float bh, int anchor);

private:
    void sendColor();

    float alpha = 1.0f;
    QVColor4F color{1, 1, 1, 1};
    unsigned int blendSrc = 0;
    unsigned int blendDst = 0;
    std::deque<QVBlendFunc> blendStack;
    std::deque<QVColor4F> colorStack;
    QVTexture2D* image = nullptr;
    float imageWidth = 1.0f;
    float imageHeight = 1.0f;
    float vertices[8] = {};
    float texCoords[8] = {};
    QVColor4F imageColor{1, 1, 1, 1};
};

}  // namespace qv
