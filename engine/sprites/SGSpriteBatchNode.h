// Draws a whole tree of sprites that share one texture with a single draw
// call. Every descendant sprite writes its quad into this node's texture
// atlas; the atlas order follows the drawing order of the tree (children
// with negative z, then their parent, then the rest).
//
//   SGSpriteBatchNode* batch = SGSpriteBatchNode::createWithTexture(tex, 100);
//   batch->addChild(SGSprite::createWithTexture(tex));   // sprites only
//
// The atlas grows by a third whenever it is full.
#pragma once

#include <cstdint>

#include "engine/nodes/SGNode.h"
#include "engine/misc_nodes/SGTextureProtocol.h"
#include "engine/nodes/SGTypes.h"

namespace sg2d {

class SGArray;
class SGSprite;
class SGTextureAtlas;

inline constexpr unsigned int kSGDefaultSpriteBatchCapacity = 29;

class SGSpriteBatchNode : public SGNode, public SGTextureProtocol {
public:
    SGSpriteBatchNode();
    ~SGSpriteBatchNode() override;

    static SGSpriteBatchNode* create();
    static SGSpriteBatchNode* createWithTexture(SGTexture2D* texture,
                                                unsigned int capacity = kSGDefaultSpriteBatchCapacity);
    static SGSpriteBatchNode* create(const char* path, unsigned int capacity = kSGDefaultSpriteBatchCapacity);

    bool init() override;
    bool initWithTexture(SGTexture2D* texture, unsigned int capacity);

    void addChild(SGNode* child) override;
    void addChild(SGNode* child, int z) override;
    void addChild(SGNode* child, int z, int tag) override;
    using SGNode::removeChild;
    void removeChild(SGNode* child, bool cleanup) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void reorderChild(SGNode* child, int z) override;
    void sortAllChildren() override;
    void draw() override;
    void visit() override;

    SGTexture2D* getTexture() override;
    void setTexture(SGTexture2D* texture) override;
    void setBlendFunc(const sgBlendFunc& blendFunc) override;
    sgBlendFunc getBlendFunc() override;

    void reorderBatch(bool reorder) { m_bReorderChildDirty = reorder; }
    // False (the sprite stays out of the batch) when the atlas cannot grow.
    bool appendChild(SGSprite* sprite);
    void removeSpriteFromAtlas(SGSprite* sprite);

    SGTextureAtlas* getTextureAtlas() { return m_pobTextureAtlas; }
    SGArray* getDescendants() { return m_pobDescendants; }

protected:
    void updateBlendFunc();
    void updateAtlasIndex(SGSprite* sprite, uint32_t* curIndex);
    void placeSprite(SGSprite* sprite, uint32_t* curIndex);
    void swapSlots(uint32_t oldIndex, uint32_t newIndex);

    SGTextureAtlas* m_pobTextureAtlas;
    sgBlendFunc m_blendFunc;
    SGArray* m_pobDescendants;
};

}  // namespace sg2d
