#include "engine/quorvelsoft/ui/UILayerRect.h"

#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/graphics/CCD.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/IImage.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/quorvelsoft/ui/UIImageShare.h"
#include "engine/quorvelsoft/ui/UILayerImage.h"

namespace qv {

UILayerRect::UILayerRect(int s) : blendSrc(kBlendNormal.src), blendDst(kBlendNormal.dst), style(s) {}

UILayerRect::~UILayerRect() {
    if (share) share->releaseShare();
    share = nullptr;
}

UILayerRect* UILayerRect::createColor(const QVColor4F& fill, const QVColor4F& border) {
    UILayerRect* l = new UILayerRect(STYLE_COLOR);
    l->fillColor = fill;
    l->borderColor = border;
    l->borderWidth = 0;
    return l;
}

UILayerRect* UILayerRect::createWithImage(IImage* img, int s, int t) {
    UILayerRect* l = new UILayerRect(STYLE_COLOR);
    if (img) {
        l->cornerSize = static_cast<uint16_t>(t);
        l->changeImage(img);
        l->regionFromImage();
        l->style = s;
    }
    return l;
}

UILayerRect* UILayerRect::clone() {
    UILayerRect* c = new UILayerRect(style);
    c->ownsImage = ownsImage;
    c->region = region;
    c->fillColor = fillColor;
    c->borderColor = borderColor;
    c->borderWidth = borderWidth;
    c->image = image;
    c->path = path;
    c->cornerSize = cornerSize;
    c->repeat = repeat;
    if (share) c->share = share->acquire();
    return c;
}

void UILayerRect::adoptImage(UILayerImage* temp, int cornerSize) {
    const bool owned = temp->isOwnsImage();
    IImage* picture = temp->getImage();
    temp->setOwnsImage(false);
    setOwnsImage(false);
    setImage(temp->getPath(), picture, cornerSize, temp->getRegion());
    if (owned) setOwnsImage(true);
    delete temp;
}

void UILayerRect::setOwnsImage(bool owns) {
    if (owns == ownsImage) return;
    ownsImage = owns;
    if (owns) {
        share = UIImageShare::adopt(image);
    } else if (share) {
        share->detach();
        share = nullptr;
    }
}

void UILayerRect::changeImage(IImage* next) {
    if (next == image) return;
    if (share) {
        share->releaseShare();
        share = nullptr;
    }
    image = next;
    if (ownsImage) share = UIImageShare::adopt(image);
}

void UILayerRect::regionFromImage() {
    if (!image || !image->getTexture()) return;
    QVTexture2D* t = image->getTexture();
    region = Rectangle2D(0, 0, static_cast<float>(t->getContentWidth()), static_cast<float>(t->getContentHeight()));
}

void UILayerRect::setSprite(CSpriteMeta* s, int anim) {
    sprite = s;
    animation = static_cast<int16_t>(anim);
    frame = 0;
    if (!s) return;
    style = STYLE_SPRITE;
    CCD bounds;
    if (s->getAnimateBounds(anim, bounds)) {
        region.width = bounds.getWidth();
        region.height = bounds.getHeight();
    }
}

void UILayerRect::setImage(const std::string& p, IImage* img, int t, const Rectangle2D& rect) {
    path = p;
    changeImage(img);
    cornerSize = static_cast<uint16_t>(t);
    region = rect;
}

void UILayerRect::setImage(const std::string& p, IImage* img, int t) {
    path = p;
    changeImage(img);
    cornerSize = static_cast<uint16_t>(t);
    regionFromImage();
}

void UILayerRect::setImage(IImage* img) {
    changeImage(img);
    regionFromImage();
}

void UILayerRect::drawPiece(Graphics2D* g, float sx, float sy, float sw, float sh, float dx, float dy, float dw,
                            float dh) {
    if (repeat) {
        g->drawRegionTiled(sx, sy, sw, sh, dx, dy, dw, dh, 1);
    } else {
        g->drawRegion(sx, sy, sw, sh, dx, dy, dw, dh);
    }
}

void UILayerRect::render(Graphics2D* g, float x, float y, float w, float h) {
    if (style == STYLE_NULL || !g) return;
    g->translate(x, y);
    if (style == STYLE_SPRITE) {
        g->setBlendFunc(blendSrc, blendDst);
        if (sprite) {
            g->translate(w / 2, h / 2);
            sprite->render(g, animation, frame);
            g->translate(-(w / 2), -(h / 2));
            const int count = sprite->getFrameCount(animation);
            frame = static_cast<int16_t>(count > 0 ? (frame + 1) % count : 0);
        }
    } else if (style == STYLE_COLOR) {
        const float b = borderWidth;
        if (borderWidth != 0) {
            g->setColor(borderColor.r, borderColor.g, borderColor.b, borderColor.a);
            g->fillRect(0, 0, w, h);
            g->setColor(fillColor.r, fillColor.g, fillColor.b, fillColor.a);
            g->fillRect(b, b, w - 2 * b, h - 2 * b);
        } else {
            g->setColor(fillColor.r, fillColor.g, fillColor.b, fillColor.a);
            g->fillRect(0, 0, w, h);
        }
    } else if (image) {
        renderImage(g, w, h);
    }
    g->translate(-x, -y);
}

void UILayerRect::renderImage(Graphics2D* g, float w, float h) {
    const float rx = region.x, ry = region.y, rw = region.width, rh = region.height;
    const float t = cornerSize;
    g->setBlendFunc(blendSrc, blendDst);
    g->setColor(1, 1, 1, 1);
    g->setImage(image->getTexture());
    auto frameOf9 = [&]() {
        drawPiece(g, rx + t, ry, rw - 2 * t, t, t, 0, w - 2 * t, t);
        drawPiece(g, rx + t, ry + rh - t, rw - 2 * t, t, t, h - t, w - 2 * t, t);
        drawPiece(g, rx, ry + t, t, rh - 2 * t, 0, t, t, h - 2 * t);
        drawPiece(g, rx + rw - t, ry + t, t, rh - 2 * t, w - t, t, t, h - 2 * t);
        g->drawRegion(rx, ry, t, t, 0, 0);
        g->drawRegion(rx + rw - t, ry, t, t, w - t, 0);
        g->drawRegion(rx, ry + rh - t, t, t, 0, h - t);
        g->drawRegion(rx + rw - t, ry + rh - t, t, t, w - t, h - t);
    };
    switch (style) {
        case IMAGE_STYLE_ALL_9:
            drawPiece(g, rx + t, ry + t, rw - 2 * t, rh - 2 * t, t, t, w - 2 * t, h - 2 * t);
            frameOf9();
            break;
        case IMAGE_STYLE_ALL_8:
            g->setColor(fillColor.r, fillColor.g, fillColor.b, fillColor.a);
            g->fillRect(t, t, w - 2 * t, h - 2 * t);
            frameOf9();
            break;
        case IMAGE_STYLE_H_012: {
            const float c = w < 2 * t ? w / 2 : t;
            const float m = w < 2 * t ? w : 2 * t;
            if (w - m > 0) {
                if (repeat) {
                    g->drawRegionTiledX(rx + c, ry, rw - m, rh, c, 0, w - m, h, 1);
                } else {
                    g->drawRegion(rx + c, ry, rw - m, rh, c, 0, w - m, h);
                }
            }
            if (w > 0) {
                g->drawRegion(rx, ry, c, rh, 0, 0, c, h);
                g->drawRegion(rx + rw - c, ry, c, rh, w - c, 0, c, h);
            }
            break;
        }
        case IMAGE_STYLE_V_036:
            if (repeat) {
                g->drawRegionTiledY(rx, ry + t, rw, rh - 2 * t, 0, t, w, h - 2 * t, 1);
            } else {
                g->drawRegion(rx, ry + t, rw, rh - 2 * t, 0, t, w, h - 2 * t);
            }
            g->drawRegion(rx, ry, rw, t, 0, 0, w, t);
            g->drawRegion(rx, ry + rh - t, rw, t, 0, h - t, w, t);
            break;
        case IMAGE_STYLE_HLM:
            drawPiece(g, rx + t, ry + t, rw - t, rh - 2 * t, t, t, w - 2 * t, h - 2 * t);
            drawPiece(g, rx + t, ry, rw - t, t, t, 0, w - 2 * t, t);
            drawPiece(g, rx + t, ry + rh - t, rw - t, t, t, h - t, w - 2 * t, t);
            drawPiece(g, rx, ry + t, t, rh - 2 * t, 0, t, t, h - 2 * t);
            g->pushMatrix();
            g->translate(w, 0);
            g->scale(-1, 1);
            drawPiece(g, rx, ry + t, t, rh - 2 * t, 0, t, t, h - 2 * t);
            g->drawRegion(rx, ry, t, t, 0, 0);
            g->drawRegion(rx, ry + rh - t, t, t, 0, h - t);
            g->popMatrix();
            g->drawRegion(rx, ry, t, t, 0, 0);
            g->drawRegion(rx, ry + rh - t, t, t, 0, h - t);
            break;
        case IMAGE_STYLE_VTM:
            drawPiece(g, rx + t, ry + t, rw - 2 * t, rh - t, t, t, w - 2 * t, h - 2 * t);
            drawPiece(g, rx + t, ry, rw - 2 * t, t, t, 0, w - 2 * t, t);
            drawPiece(g, rx, ry + t, t, rh - t, 0, t, t, h - 2 * t);
            drawPiece(g, rx + rw - t, ry + t, t, rh - t, w - t, t, t, h - 2 * t);
            g->pushMatrix();
            g->translate(0, h);
            g->scale(1, -1);
            drawPiece(g, rx + t, ry, rw - 2 * t, t, t, 0, w - 2 * t, t);
            g->drawRegion(rx, ry, t, t, 0, 0);
            g->drawRegion(rx + rw - t, ry, t, t, w - t, 0);
            g->popMatrix();
            g->drawRegion(rx, ry, t, t, 0, 0);
            g->drawRegion(rx + rw - t, ry, t, t, w - t, 0);
            break;
        case IMAGE_STYLE_BACK_4:
            g->drawRegion(rx, ry, rw, rh, 0, 0, w, h);
            break;
        case IMAGE_STYLE_BACK_4_CENTER:
            g->drawRegion(rx, ry, rw, rh, (w - rw) / 2, (h - rh) / 2);
            break;
        default:
            break;
    }
}

}  // namespace qv
