// A named rectangle of a texture with the trimming a sprite needs to place
// it: the rect, whether it is stored rotated 90 degrees, the offset of the
// trimmed rect from the untrimmed centre and the untrimmed size. Kept both
// in pixels and in points (pixels / the director's content scale factor).
//
//   SGSpriteFrame* f = SGSpriteFrame::createWithTexture(tex, SGRect(0, 0, 32, 32),
//                                                       false, SGPointZero, SGSize(32, 32));
//   sprite->setDisplayFrame(f);
#pragma once

#include <string>

#include "engine/base/SGGeometry.h"
#include "engine/base/SGObject.h"

namespace sg2d {

class SGTexture2D;

class SGSpriteFrame : public SGObject {
public:
    SGSpriteFrame();
    ~SGSpriteFrame() override;

    static SGSpriteFrame* createWithTexture(SGTexture2D* texture, const SGRect& rectInPixels, bool rotated,
                                            const SGPoint& offsetInPixels, const SGSize& originalSizeInPixels);

    bool initWithTexture(SGTexture2D* texture, const SGRect& rectInPixels, bool rotated,
                         const SGPoint& offsetInPixels, const SGSize& originalSizeInPixels);
    bool initWithTextureFilename(const char* filename, const SGRect& rectInPixels, bool rotated,
                                 const SGPoint& offsetInPixels, const SGSize& originalSizeInPixels);

    SGObject* copyWithZone(SGZone* zone) override;

    // The texture set, else the texture cache's picture of the file name
    // (not stored here), else null.
    SGTexture2D* getTexture();
    void setTexture(SGTexture2D* texture);

    const SGRect& getRect() const { return m_obRect; }
    void setRect(const SGRect& rect);
    const SGRect& getRectInPixels() const { return m_obRectInPixels; }
    void setRectInPixels(const SGRect& rectInPixels);
    bool isRotated() const { return m_bRotated; }
    void setRotated(bool rotated) { m_bRotated = rotated; }
    const SGPoint& getOffset() const { return m_obOffset; }
    void setOffset(const SGPoint& offset);
    const SGPoint& getOffsetInPixels() const { return m_obOffsetInPixels; }
    void setOffsetInPixels(const SGPoint& offsetInPixels);
    const SGSize& getOriginalSize() const { return m_obOriginalSize; }
    void setOriginalSize(const SGSize& size) { m_obOriginalSize = size; }
    const SGSize& getOriginalSizeInPixels() const { return m_obOriginalSizeInPixels; }
    void setOriginalSizeInPixels(const SGSize& size) { m_obOriginalSizeInPixels = size; }
    const std::string& getTextureFilename() const { return m_strTextureFilename; }

private:
    SGPoint m_obOffset;
    SGSize m_obOriginalSize;
    SGRect m_obRectInPixels;
    bool m_bRotated;
    SGRect m_obRect;
    SGPoint m_obOffsetInPixels;
    SGSize m_obOriginalSizeInPixels;
    SGTexture2D* m_pobTexture;
    std::string m_strTextureFilename;
};

}  // namespace sg2d
