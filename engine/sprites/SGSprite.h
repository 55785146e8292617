// The node that shows a rectangle of a texture: one textured, coloured quad.
//
// A sprite draws itself with one draw call; while it belongs to a sprite
// batch node it only keeps its quad current inside the batch node's atlas
// and the batch node draws every quad at once.
//
//   SGSprite* s = SGSprite::create("ui/star.png");     // null on failure
//   s->setPosition(SGPoint(100, 80));
//   s->setTextureRect(SGRect(0, 0, 16, 16));
//   layer->addChild(s);
//
// A null texture stands for the shared 2 x 2 white texture, so a sprite
// without a picture draws a plain tinted rectangle.
#pragma once

#include <cstdint>

#include "engine/base/SGAffineTransform.h"
#include "engine/base/SGGeometry.h"
#include "engine/misc_nodes/SGNodeRGBA.h"
#include "engine/misc_nodes/SGTextureProtocol.h"
#include "engine/textures/SGVertexTypes.h"

namespace sg2d {

class SGSpriteBatchNode;
class SGSpriteFrame;
class SGTextureAtlas;

// Key of the shared white texture in the texture cache.
inline constexpr const char* kSGWhiteTextureKey = "sg_2x2_white_image";
// Atlas index of a sprite that has no slot.
inline constexpr uint32_t kSGSpriteIndexNotInitialized = 0xFFFFFFFFu;

class SGSprite : public SGNodeRGBA, public SGTextureProtocol {
public:
    SGSprite();
    ~SGSprite() override;

    static SGSprite* create();
    static SGSprite* create(const char* path);
    static SGSprite* create(const char* path, const SGRect& rect);
    static SGSprite* createWithTexture(SGTexture2D* texture);
    static SGSprite* createWithTexture(SGTexture2D* texture, const SGRect& rect);
    static SGSprite* createWithSpriteFrame(SGSpriteFrame* frame);
    static SGSprite* createWithSpriteFrameName(const char* name);

    // The shared white texture (made and cached on first need).
    static SGTexture2D* whiteTexture();

    bool init() override;
    void setVertexZ(float z) override;
    void setScaleX(float s) override;
    void setScaleY(float s) override;
    void setScale(float s) override;
    void setScale(float sx, float sy) override;
    using SGNode::setPosition;
    void setPosition(const SGPoint& p) override;
    void setSkewX(float s) override;
    void setSkewY(float s) override;
    void setAnchorPoint(const SGPoint& p) override;
    void setVisible(bool v) override;
    void setRotation(float r) override;
    void setRotationX(float r) override;
    void setRotationY(float r) override;
    void ignoreAnchorPointForPosition(bool ignore) override;
    void addChild(SGNode* child) override;
    void addChild(SGNode* child, int z) override;
    void addChild(SGNode* child, int z, int tag) override;
    using SGNode::removeChild;
    void removeChild(SGNode* child, bool cleanup) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void reorderChild(SGNode* child, int z) override;
    void sortAllChildren() override;
    void draw() override;
    void updateTransform() override;
    void setOpacity(uint8_t opacity) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void setColor(const sgColor3B& color) override;
    void updateDisplayedColor(const sgColor3B& parentColor) override;
    void setOpacityModifyRGB(bool value) override;
    bool isOpacityModifyRGB() override;

    virtual bool initWithTexture(SGTexture2D* texture);
    virtual bool initWithTexture(SGTexture2D* texture, const SGRect& rect);
    virtual bool initWithTexture(SGTexture2D* texture, const SGRect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SGSpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const char* name);
    virtual bool initWithFile(const char* path);
    virtual bool initWithFile(const char* path, const SGRect& rect);
    void setTexture(SGTexture2D* texture) override;
    SGTexture2D* getTexture() override;
    void setBlendFunc(const sgBlendFunc& blendFunc) override;
    sgBlendFunc getBlendFunc() override;
    virtual SGSpriteBatchNode* getBatchNode();
    virtual void setBatchNode(SGSpriteBatchNode* batchNode);
    virtual void setTextureRect(const SGRect& rect);
    virtual void setTextureRect(const SGRect& rect, bool rotated, const SGSize& untrimmedSize);
    virtual void setVertexRect(const SGRect& rect);
    virtual void setDisplayFrame(SGSpriteFrame* frame);
    virtual bool isFrameDisplayed(SGSpriteFrame* frame);
    virtual SGSpriteFrame* displayFrame();
    virtual void setDisplayFrameWithAnimationName(const char* animationName, int frameIndex);
    virtual bool isDirty();
    virtual void setDirty(bool dirty);
    virtual void setTextureCoords(const SGRect& rect);
    virtual void updateBlendFunc();
    virtual void setReorderChildDirtyRecursively();
    virtual void setDirtyRecursively(bool value);

    const SGRect& getTextureRect() const { return m_obRect; }
    bool isTextureRectRotated() const { return m_bRectRotated; }
    const SGPoint& getOffsetPosition() const { return m_obOffsetPosition; }
    const sgV3F_C4B_T2F_Quad& getQuad() const { return m_sQuad; }
    uint32_t getAtlasIndex() const { return m_uAtlasIndex; }
    void setAtlasIndex(uint32_t index) { m_uAtlasIndex = index; }
    SGTextureAtlas* getTextureAtlas() const { return m_pobTextureAtlas; }
    void setTextureAtlas(SGTextureAtlas* atlas) { m_pobTextureAtlas = atlas; }
    bool shouldBeHidden() const { return m_bShouldBeHidden; }
    const SGAffineTransform& getTransformToBatch() const { return m_transformToBatch; }

protected:
    void updateColor();
    void markTransformDirty();
    void setUnbatchedQuadPositions();

    SGTextureAtlas* m_pobTextureAtlas;
    uint32_t m_uAtlasIndex;
    SGSpriteBatchNode* m_pobBatchNode;
    bool m_bDirty;
    bool m_bRecursiveDirty;
    bool m_bHasChildren;
    bool m_bShouldBeHidden;
    SGAffineTransform m_transformToBatch;
    sgBlendFunc m_sBlendFunc;
    SGTexture2D* m_pobTexture;
    SGRect m_obRect;
    bool m_bRectRotated;
    SGPoint m_obOffsetPosition;
    SGPoint m_obUnflippedOffsetPositionFromCenter;
    sgV3F_C4B_T2F_Quad m_sQuad;
    bool m_bOpacityModifyRGB;
};

}  // namespace sg2d
