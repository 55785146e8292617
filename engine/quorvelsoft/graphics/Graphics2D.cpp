/*
 * Keeps the drawing state, meaning colour, alpha, blend factors and current image, and turns draw
 * calls into GL primitives and textured quads. Primitives use color, while images use imageColor;
 * setAlpha updates both paths. The image methods end in the eight-argument drawRegion, which needs
 * setImage first, because it scales texture coordinates by the size stored there. Matrix calls act
 * on the shared kmGL stack, so each push needs its pop.
 */
#include "engine/quorvelsoft/graphics/Graphics2D.h"

#include <GLES2/gl2.h>

#include "engine/base/SGPoint.h"
#include "engine/draw/SGDrawingPrimitives.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/nodes/SGTypes.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/shaders/SGGLStateCache.h"

namespace qv {

Graphics2D::Graphics2D() {
    GLint src = GL_ONE, dst = GL_ZERO;
    // The factors are read from GL, so a pushBlend before any setBlendFunc saves what was really
    // in force. This needs a current GL context.
    glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    glGetIntegerv(GL_BLEND_DST_RGB, &dst);
    blendSrc = static_cast<unsigned int>(src);
    blendDst = static_cast<unsigned int>(dst);
    sg2d::sgDrawColor4F(1, 1, 1, alpha);
}

Graphics2D::~Graphics2D() = default;

Graphics2D* Graphics2D::getInstance() {
    // Created on the first call and never deleted, so the pointer stays good until the program
    // ends.
    static Graphics2D* shared = new Graphics2D();
    return shared;
}

// The colour's own alpha and the running alpha multiply: 0.8 and 0.5 send 0.4.
void Graphics2D::sendColor() { sg2d::sgDrawColor4F(color.r, color.g, color.b, color.a * alpha); }

void Graphics2D::setColor(float r, float g, float b, float a) {
    color = QVColor4F{r, g, b, a};
    sendColor();
}

void Graphics2D::setColor(const sg2d::sgColor4F& c) { setColor(c.r, c.g, c.b, c.a); }

// Hands back the former value so that a caller can restore it after drawing.
float Graphics2D::setAlpha(float a) {
    float old = alpha;
    alpha = a;
    imageColor.a = a;
    sendColor();
    return old;
}

float Graphics2D::multiplyAlpha(float a) { return setAlpha(alpha * a); }

// Replaces the running alpha as well, so a later multiplyAlpha builds on a.
void Graphics2D::setImageColor(float r, float g, float b, float a) {
    imageColor = QVColor4F{r, g, b, a};
    alpha = a;
}

void Graphics2D::pushColor() { colorStack.push_back(color); }

// The stack holds colours without the running alpha, so the restored colour is sent with whatever
// alpha applies now. An unmatched pop is ignored.
void Graphics2D::popColor() {
    if (colorStack.empty()) return;
    color = colorStack.back();
    colorStack.pop_back();
    sendColor();
}

void Graphics2D::setBlendFunc(unsigned int src, unsigned int dst) {
    blendSrc = src;
    blendDst = dst;
    sg2d::sgGLBlendFunc(src, dst);
}

void Graphics2D::pushBlend() { blendStack.push_back(QVBlendFunc{blendSrc, blendDst}); }

void Graphics2D::popBlend() {
    if (blendStack.empty()) return;
    QVBlendFunc b = blendStack.back();
    blendStack.pop_back();
    // Going through setBlendFunc keeps the stored factors and the GL state in step.
    setBlendFunc(b.src, b.dst);
}

void Graphics2D::fillRect(float x, float y, float w, float h) {
    sg2d::sgDrawSolidRect(sg2d::SGPoint(x, y), sg2d::SGPoint(x + w, y + h),
                          sg2d::sgColor4F{color.r, color.g, color.b, color.a});
}

void Graphics2D::drawLine(float x1, float y1, float x2, float y2) {
    sg2d::sgDrawLine(sg2d::SGPoint(x1, y1), sg2d::SGPoint(x2, y2));
}

void Graphics2D::translate(float x, float y) { kmGLTranslatef(x, y, 0); }

void Graphics2D::rotate(float degrees) { kmGLRotatef(degrees, 0, 0, 1); }

void Graphics2D::scale(float sx, float sy) { kmGLScalef(sx, sy, 1); }

void Graphics2D::pushMatrix() { kmGLPushMatrix(); }

void Graphics2D::popMatrix() { kmGLPopMatrix(); }

void Graphics2D::enable(unsigned int cap) { glEnable(cap); }

void Graphics2D::disable(unsigned int cap) { glDisable(cap); }

// Keeps a plain pointer, so the texture must outlive its use here. The size never drops below 1,
// even for a null or nameless texture, because drawRegion divides by it.
void Graphics2D::setImage(QVTexture2D* texture) {
    image = texture;
    if (texture && texture->getName() != 0) {
        imageWidth = static_cast<float>(static_cast<int>(texture->getContentSize().width));
        imageHeight = static_cast<float>(static_cast<int>(texture->getContentSize().height));
        if (imageWidth <= 0) imageWidth = 1;
        if (imageHeight <= 0) imageHeight = 1;
    } else {
        imageWidth = 1;
        imageHeight = 1;
    }
}

void Graphics2D::drawImage(float x, float y, float w, float h) {
    drawRegion(0, 0, imageWidth, imageHeight, x, y, w, h);
}

void Graphics2D::drawRegion(float sx, float sy, float sw, float sh, float dx, float dy, float dw, float dh) {
    if (!image) return;
    const float maxS = image->getMaxS();
    const float maxT = image->getMaxT();
    // Pixels become texture coordinates within the used part of the texture: with maxS 0.5 and an
    // image width of 64, sx 32 gives 0.25.
    const float s0 = maxS * sx / imageWidth;
    const float t0 = maxT * sy / imageHeight;
    const float s1 = maxS * (sx + sw) / imageWidth;
    const float t1 = maxT * (sy + sh) / imageHeight;
    // The corners run in a Z pattern, two along dy and then two along dy + dh; texCoords must
    // follow the same order or the picture twists.
    vertices[0] = dx;
    vertices[1] = dy;
    vertices[2] = dx + dw;
    vertices[3] = dy;
    vertices[4] = dx;
    vertices[5] = dy + dh;
    vertices[6] = dx + dw;
    vertices[7] = dy + dh;
    texCoords[0] = s0;
    texCoords[1] = t0;
    texCoords[2] = s1;
    texCoords[3] = t0;
    texCoords[4] = s0;
    texCoords[5] = t1;
    texCoords[6] = s1;
    texCoords[7] = t1;
    image->drawQuad(vertices, texCoords, &imageColor.r);
}

void Graphics2D::drawRegion(float sx, float sy, float sw, float sh, float dx, float dy) {
    drawRegion(sx, sy, sw, sh, dx, dy, sw, sh);
}

void Graphics2D::drawRegion(QVTexture2D* texture, float sx, float sy, float sw, float sh, float dx, float dy) {
    // The texture stays current afterwards, so a following drawImage uses it too.
    setImage(texture);
    drawRegion(sx, sy, sw, sh, dx, dy, sw, sh);
}

void Graphics2D::drawRegionTiled(float sx, float sy, float sw, float sh, float dx, float dy, float dw,
                                 float dh, int repeat) {
    // Only a repeat of 1 tiles; other values stretch the region over the target once.
    if (repeat != 1) {
        drawRegion(sx, sy, sw, sh, dx, dy, dw, dh);
        return;
    }
    if (sw <= 0 || sh <= 0) return;  // a zero step would never end
    for (float ox = 0; ox < dw; ox += sw) {
        // The last column is cut in source and target alike, so it is cropped and not squeezed: sw
        // 32 over dw 80 draws 32, 32 and 16.
        const float cw = ox + sw > dw ? dw - ox : sw;
        for (float oy = 0; oy < dh; oy += sh) {
            const float ch = oy + sh > dh ? dh - oy : sh;
            drawRegion(sx, sy, cw, ch, dx + ox, dy + oy, cw, ch);
        }
    }
}

void Graphics2D::drawRegionTiledX(float sx, float sy, float sw, float sh, float dx, float dy, float dw,
                                  float dh, int repeat) {
    if (repeat != 1) {
        drawRegion(sx, sy, sw, sh, dx, dy, dw, dh);
        return;
    }
    if (sw <= 0) return;
    for (float ox = 0; ox < dw; ox += sw) {
        const float cw = ox + sw > dw ? dw - ox : sw;
        // Only the width is tiled; each strip still stretches from sh to dh.
        drawRegion(sx, sy, cw, sh, dx + ox, dy, cw, dh);
    }
}

void Graphics2D::drawRegionTiledY(float sx, float sy, float sw, float sh, float dx, float dy, float dw,
                                  float dh, int repeat) {
    if (repeat != 1) {
        drawRegion(sx, sy, sw, sh, dx, dy, dw, dh);
        return;
    }
    if (sh <= 0) return;
    for (float oy = 0; oy < dh; oy += sh) {
        // Rows are cropped like the columns above: sh 20 over dh 50 draws 20, 20 and 10.
        const float ch = oy + sh > dh ? dh - oy : sh;
        drawRegion(sx, sy, sw, ch, dx, dy + oy, dw, ch);
    }
}

void Graphics2D::drawRegionAnchored(QVTexture2D* texture, float sx, float sy, float sw, float sh, float bx,
                                    float by, float bw, float bh, int anchor) {
    setImage(texture);
    float ox = 0, oy = 0;
    // Anchors 0 to 8 number a 3 by 3 grid row by row. Anchor 5 is column 2, row 1: a 40 by 20
    // region in a 100 by 50 box moves by 60 and 15. Other values keep the box's origin, like
    // anchor 0.
    if (anchor >= 0 && anchor <= 8) {
        const int col = anchor % 3;
        const int row = anchor / 3;
        ox = col == 0 ? 0 : col == 1 ? (bw - sw) / 2 : bw - sw;
        oy = row == 0 ? 0 : row == 1 ? (bh - sh) / 2 : bh - sh;
    }
    drawRegion(sx, sy, sw, sh, bx + ox, by + oy, sw, sh);
}

}  // namespace qv
