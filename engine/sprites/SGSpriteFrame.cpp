/*
 * Keeps a texture rectangle with its trimming data in two units, pixels and points, and converts
 * between them by the director's content scale factor. The two init methods start from pixel
 * values and derive the points, while the rect and offset setters write both units together. The
 * texture is either a retained pointer or is found through a file name, and the pointer wins when
 * both exist. The scale is read at each conversion, so values stored earlier don't follow a later
 * change of scale.
 */
#include "engine/sprites/SGSpriteFrame.h"

#include "engine/base/SGDirector.h"
#include "engine/textures/SGTexture2D.h"
#include "engine/textures/SGTextureCache.h"

namespace sg2d {

namespace {

float contentScale() { return SGDirector::sharedDirector()->getContentScaleFactor(); }

// At a scale of 2, a 64 x 32 pixel rect at (10, 20) becomes 32 x 16 points at (5, 10).
SGRect rectToPoints(const SGRect& r) {
    const float s = contentScale();
    return SGRect(r.origin.x / s, r.origin.y / s, r.size.width / s, r.size.height / s);
}

}  // namespace

SGSpriteFrame::SGSpriteFrame() : m_bRotated(false), m_pobTexture(nullptr) {}

SGSpriteFrame::~SGSpriteFrame() { SG_SAFE_RELEASE_NULL(m_pobTexture); }

SGSpriteFrame* SGSpriteFrame::createWithTexture(SGTexture2D* texture, const SGRect& rectInPixels, bool rotated,
                                                const SGPoint& offsetInPixels, const SGSize& originalSizeInPixels) {
    SGSpriteFrame* frame = new SGSpriteFrame();
    frame->initWithTexture(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
    // Hands the creation reference to the autorelease pool, so a caller who keeps the frame must
    // retain it.
    frame->autorelease();
    return frame;
}

bool SGSpriteFrame::initWithTexture(SGTexture2D* texture, const SGRect& rectInPixels, bool rotated,
                                    const SGPoint& offsetInPixels, const SGSize& originalSizeInPixels) {
    setTexture(texture);
    const float s = contentScale();
    m_obRectInPixels = rectInPixels;
    m_obRect = rectToPoints(rectInPixels);
    m_obOffsetInPixels = offsetInPixels;
    m_obOffset = offsetInPixels / s;
    m_obOriginalSizeInPixels = originalSizeInPixels;
    m_obOriginalSize = SGSize(originalSizeInPixels.width / s, originalSizeInPixels.height / s);
    m_bRotated = rotated;
    return true;
}

bool SGSpriteFrame::initWithTextureFilename(const char* filename, const SGRect& rectInPixels, bool rotated,
                                            const SGPoint& offsetInPixels, const SGSize& originalSizeInPixels) {
    // Without this, a texture from an earlier init would still win over the new file name in
    // getTexture().
    SG_SAFE_RELEASE_NULL(m_pobTexture);
    m_strTextureFilename = filename ? filename : "";
    const float s = contentScale();
    m_obRectInPixels = rectInPixels;
    m_obRect = rectToPoints(rectInPixels);
    m_obOffsetInPixels = offsetInPixels;
    m_obOffset = offsetInPixels / s;
    m_obOriginalSizeInPixels = originalSizeInPixels;
    m_obOriginalSize = SGSize(originalSizeInPixels.width / s, originalSizeInPixels.height / s);
    m_bRotated = rotated;
    return true;
}

SGObject* SGSpriteFrame::copyWithZone(SGZone*) {
    SGSpriteFrame* copy = new SGSpriteFrame();
    copy->initWithTextureFilename(m_strTextureFilename.c_str(), m_obRectInPixels, m_bRotated, m_obOffsetInPixels,
                                  m_obOriginalSizeInPixels);
    // Must follow the init call, which clears the texture. The copy takes its own reference to the
    // shared texture, and the caller owns the copy, since it is not autoreleased.
    copy->setTexture(m_pobTexture);
    return copy;
}

SGTexture2D* SGSpriteFrame::getTexture() {
    if (m_pobTexture) return m_pobTexture;
    if (!m_strTextureFilename.empty()) {
        return SGTextureCache::sharedTextureCache()->addImage(m_strTextureFilename.c_str());
    }
    return nullptr;
}

void SGSpriteFrame::setTexture(SGTexture2D* texture) {
    if (texture == m_pobTexture) return;
    // Retain comes first, in case releasing the old texture would drop the last other reference to
    // the new one.
    SG_SAFE_RETAIN(texture);
    SG_SAFE_RELEASE(m_pobTexture);
    m_pobTexture = texture;
}

void SGSpriteFrame::setRect(const SGRect& rect) {
    m_obRect = rect;
    const float s = contentScale();
    m_obRectInPixels = SGRect(rect.origin.x * s, rect.origin.y * s, rect.size.width * s, rect.size.height * s);
}

void SGSpriteFrame::setRectInPixels(const SGRect& rectInPixels) {
    m_obRectInPixels = rectInPixels;
    m_obRect = rectToPoints(rectInPixels);
}

void SGSpriteFrame::setOffset(const SGPoint& offset) {
    m_obOffset = offset;
    m_obOffsetInPixels = offset * contentScale();
}

void SGSpriteFrame::setOffsetInPixels(const SGPoint& offsetInPixels) {
    m_obOffsetInPixels = offsetInPixels;
    m_obOffset = offsetInPixels / contentScale();
}

}  // namespace sg2d
