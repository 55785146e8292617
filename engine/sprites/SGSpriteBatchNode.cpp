/*
 * Draws a tree of sprites that share one texture with a single atlas call. m_pobDescendants lists
 * the sprites at all depths, and a sprite's position there, its atlas index and its quad's slot
 * are meant to be the same number, so code that moves one has to move the others. New sprites are
 * appended at the end; sortAllChildren later puts the slots into paint order. visit sorts first
 * and then calls draw, which lets the sprites refresh their quads before the atlas is drawn.
 */
#include "engine/sprites/SGSpriteBatchNode.h"

#include <GLES2/gl2.h>

#include <utility>

#include "engine/base/SGArray.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/platform/SGCommon.h"
#include "engine/shaders/SGGLProgram.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/shaders/SGShaderCache.h"
#include "engine/sprites/SGSprite.h"
#include "engine/textures/SGTexture2D.h"
#include "engine/textures/SGTextureAtlas.h"
#include "engine/textures/SGTextureCache.h"

namespace sg2d {

SGSpriteBatchNode::SGSpriteBatchNode()
    : m_pobTextureAtlas(nullptr), m_blendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}, m_pobDescendants(nullptr) {}

SGSpriteBatchNode::~SGSpriteBatchNode() {
    // Sprites that outlive the batch node must not keep pointing into it.
    if (m_pobDescendants) {
        SGObject* obj = nullptr;
        SGARRAY_FOREACH(m_pobDescendants, obj) { static_cast<SGSprite*>(obj)->setBatchNode(nullptr); }
    }
    SG_SAFE_RELEASE_NULL(m_pobTextureAtlas);
    SG_SAFE_RELEASE_NULL(m_pobDescendants);
}

SGSpriteBatchNode* SGSpriteBatchNode::create() {
    SGSpriteBatchNode* batch = new SGSpriteBatchNode();
    if (!batch->init()) {
        delete batch;
        return nullptr;
    }
    batch->autorelease();
    return batch;
}

// A capacity of 0 selects the default one in initWithTexture. As with sprites, autorelease comes
// only after success, so that a failed batch node can be deleted directly.
SGSpriteBatchNode* SGSpriteBatchNode::createWithTexture(SGTexture2D* texture, unsigned int capacity) {
    SGSpriteBatchNode* batch = new SGSpriteBatchNode();
    if (!batch->initWithTexture(texture, capacity)) {
        delete batch;
        return nullptr;
    }
    batch->autorelease();
    return batch;
}

SGSpriteBatchNode* SGSpriteBatchNode::create(const char* path, unsigned int capacity) {
    if (!path || !*path) {
        SGLog("SGSpriteBatchNode: create without a path");
        return nullptr;
    }
    return createWithTexture(SGTextureCache::sharedTextureCache()->addImage(path), capacity);
}

bool SGSpriteBatchNode::init() {
    // Starts with an empty texture, so that the atlas has one from the beginning; setTexture can
    // replace it later.
    SGTexture2D* texture = new SGTexture2D();
    texture->autorelease();
    return initWithTexture(texture, 0);
}

bool SGSpriteBatchNode::initWithTexture(SGTexture2D* texture, unsigned int capacity) {
    m_blendFunc = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    if (capacity == 0) capacity = kSGDefaultSpriteBatchCapacity;
    // The new atlas is complete before the old one is released, so a failure leaves an existing
    // atlas in place.
    SGTextureAtlas* atlas = new SGTextureAtlas();
    if (!atlas->initWithTexture(texture, capacity)) {
        SGLog("SGSpriteBatchNode: cannot make an atlas of %u quads", capacity);
        atlas->release();
        return false;
    }
    SG_SAFE_RELEASE(m_pobTextureAtlas);
    m_pobTextureAtlas = atlas;
    // Has to follow the assignment above, because getTexture reads the texture through the atlas.
    updateBlendFunc();
    if (!m_pChildren) m_pChildren = new SGArray(capacity);
    if (!m_pobDescendants) m_pobDescendants = new SGArray(capacity);
    setShaderProgram(SGShaderCache::sharedShaderCache()->programForKey(kSGShader_PositionTextureColor));
    return true;
}

// --- texture and blending ---------------------------------------------------

void SGSpriteBatchNode::updateBlendFunc() {
    SGTexture2D* texture = getTexture();
    if (texture && !texture->hasPremultipliedAlpha()) m_blendFunc = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
}

SGTexture2D* SGSpriteBatchNode::getTexture() { return m_pobTextureAtlas ? m_pobTextureAtlas->getTexture() : nullptr; }

void SGSpriteBatchNode::setTexture(SGTexture2D* texture) {
    if (!m_pobTextureAtlas) return;
    m_pobTextureAtlas->setTexture(texture);
    updateBlendFunc();
}

void SGSpriteBatchNode::setBlendFunc(const sgBlendFunc& blendFunc) { m_blendFunc = blendFunc; }
sgBlendFunc SGSpriteBatchNode::getBlendFunc() { return m_blendFunc; }

// --- children ---------------------------------------------------------------

void SGSpriteBatchNode::addChild(SGNode* child) {
    if (!child) {
        SGLog("SGSpriteBatchNode: addChild with a null child ignored");
        return;
    }
    addChild(child, child->getZOrder(), child->getTag());
}

void SGSpriteBatchNode::addChild(SGNode* child, int z) {
    if (!child) {
        SGLog("SGSpriteBatchNode: addChild with a null child ignored");
        return;
    }
    addChild(child, z, child->getTag());
}

void SGSpriteBatchNode::addChild(SGNode* child, int z, int tag) {
    if (!child || child == this || child->getParent()) {
        SGNode::addChild(child, z, tag);  // refuses and logs
        return;
    }
    SGSprite* sprite = dynamic_cast<SGSprite*>(child);
    if (!sprite) {
        SGLog("SGSpriteBatchNode: only sprites can be added");
        return;
    }
    // The child joins the tree before it gets a slot, the reverse of SGSprite::addChild, which is
    // why a refusal has to be undone below.
    SGNode::addChild(child, z, tag);
    if (!appendChild(sprite)) {
        // Keep the tree and the atlas in step: a sprite without a slot leaves.
        SGNode::removeChild(child, true);
    }
}

// Gives a sprite and the sprites below it a slot each at the end of the atlas. The order may be
// wrong at this point, so the flag asks for a sort before the next draw.
bool SGSpriteBatchNode::appendChild(SGSprite* sprite) {
    m_bReorderChildDirty = true;
    if (m_pobTextureAtlas->getTotalQuads() == m_pobTextureAtlas->getCapacity()) {
        const uint32_t capacity = m_pobTextureAtlas->getCapacity();
        // Grows by about a third: 29 quads become (29 + 1) * 4 / 3 = 40. Adding 1 first makes even
        // a small capacity grow, as 1 becomes 2.
        const uint32_t grown = (capacity + 1) * 4 / 3;
        if (!m_pobTextureAtlas->resizeCapacity(grown)) {
            SGLog("SGSpriteBatchNode: atlas cannot grow to %u quads; sprite refused", grown);
            return false;
        }
    }
    sprite->setBatchNode(this);
    sprite->setDirty(true);
    m_pobDescendants->addObject(sprite);
    const uint32_t index = m_pobDescendants->count() - 1;
    sprite->setAtlasIndex(index);
    sgV3F_C4B_T2F_Quad quad = sprite->getQuad();
    m_pobTextureAtlas->insertQuad(&quad, index);

    bool ok = true;
    if (SGArray* children = sprite->getChildren()) {
        SGObject* obj = nullptr;
        SGARRAY_FOREACH(children, obj) {
            // The call stands to the left of ok, so the remaining children are still tried after
            // one of them has failed.
            if (SGSprite* child = dynamic_cast<SGSprite*>(obj)) ok = appendChild(child) && ok;
        }
    }
    return ok;
}

void SGSpriteBatchNode::removeSpriteFromAtlas(SGSprite* sprite) {
    if (!sprite) return;
    // The index is used before setBatchNode(nullptr), which resets it.
    if (sprite->getAtlasIndex() != kSGSpriteIndexNotInitialized) {
        m_pobTextureAtlas->removeQuadAtIndex(sprite->getAtlasIndex());
    }
    sprite->setBatchNode(nullptr);
    const uint32_t index = m_pobDescendants->indexOfObject(sprite);
    if (index != kSGSpriteIndexNotInitialized && index < m_pobDescendants->count()) {
        // Held across the removal: the array may hold the last reference.
        sprite->retain();
        m_pobDescendants->removeObjectAtIndex(index);
        const uint32_t count = m_pobDescendants->count();
        // Closes the gap in the numbering. When slot 2 of five is removed, the sprites with
        // indices 3 and 4 become 2 and 3.
        for (uint32_t i = index; i < count; ++i) {
            SGSprite* s = static_cast<SGSprite*>(m_pobDescendants->objectAtIndex(i));
            s->setAtlasIndex(s->getAtlasIndex() - 1);
        }
        sprite->release();
    }
    if (SGArray* children = sprite->getChildren()) {
        SGObject* obj = nullptr;
        SGARRAY_FOREACH(children, obj) {
            if (SGSprite* child = dynamic_cast<SGSprite*>(obj)) removeSpriteFromAtlas(child);
        }
    }
}

void SGSpriteBatchNode::removeChild(SGNode* child, bool cleanup) {
    if (!child || !m_pChildren || !m_pChildren->containsObject(child)) return;
    // The cast holds because addChild lets nothing but sprites in.
    removeSpriteFromAtlas(static_cast<SGSprite*>(child));
    SGNode::removeChild(child, cleanup);
}

void SGSpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
    SGObject* obj = nullptr;
    // Detaches the sprites at all depths while they are still held, then empties the list and the
    // atlas in one go instead of closing a gap for each sprite.
    SGARRAY_FOREACH(m_pobDescendants, obj) { static_cast<SGSprite*>(obj)->setBatchNode(nullptr); }
    SGNode::removeAllChildrenWithCleanup(cleanup);
    m_pobDescendants->removeAllObjects();
    m_pobTextureAtlas->removeAllQuads();
}

void SGSpriteBatchNode::reorderChild(SGNode* child, int z) {
    if (!child || z == child->getZOrder()) return;
    SGNode::reorderChild(child, z);
}

// --- atlas order ------------------------------------------------------------

void SGSpriteBatchNode::sortAllChildren() {
    if (!m_bReorderChildDirty) return;
    SGNode::sortAllChildren();
    if (m_pChildren && m_pChildren->count() > 0) {
        SGObject* obj = nullptr;
        // Two passes: the first sorts the lower levels, the second walks the sorted tree and hands
        // out slots. The index runs on across the whole walk, so a sprite's subtree occupies
        // consecutive slots.
        SGARRAY_FOREACH(m_pChildren, obj) { static_cast<SGNode*>(obj)->sortAllChildren(); }
        uint32_t index = 0;
        SGARRAY_FOREACH(m_pChildren, obj) { updateAtlasIndex(static_cast<SGSprite*>(obj), &index); }
    }
    m_bReorderChildDirty = false;
}

// Trades two places in the list and the same two quads in the atlas. The moving sprite got its new
// index in placeSprite, so just the displaced one is told its place here. If a sprite moves from 3
// to 1, the one that was at 1 gets index 3.
void SGSpriteBatchNode::swapSlots(uint32_t oldIndex, uint32_t newIndex) {
    const uint32_t count = m_pobDescendants->count();
    if (oldIndex >= count || newIndex >= count) return;
    SGObject** arr = m_pobDescendants->data->arr;
    std::swap(arr[oldIndex], arr[newIndex]);
    static_cast<SGSprite*>(arr[oldIndex])->setAtlasIndex(oldIndex);
    sgV3F_C4B_T2F_Quad* quads = m_pobTextureAtlas->getQuads();
    if (oldIndex < m_pobTextureAtlas->getCapacity() && newIndex < m_pobTextureAtlas->getCapacity()) {
        std::swap(quads[oldIndex], quads[newIndex]);
    }
}

// Puts the sprite into the next free place of the walk and advances the counter, even when the
// sprite is already there.
void SGSpriteBatchNode::placeSprite(SGSprite* sprite, uint32_t* curIndex) {
    const uint32_t oldIndex = sprite->getAtlasIndex();
    sprite->setAtlasIndex(*curIndex);
    sprite->setOrderOfArrival(0);
    if (oldIndex != *curIndex) swapSlots(oldIndex, *curIndex);
    ++*curIndex;
}

// Numbers a subtree in paint order: children with a negative z, then the sprite itself, then the
// rest. With children at z -1, 0 and 2 and a counter of 0, the first child gets slot 0, the sprite
// 1 and the others 2 and 3. The children must be sorted by z beforehand.
void SGSpriteBatchNode::updateAtlasIndex(SGSprite* sprite, uint32_t* curIndex) {
    SGArray* children = sprite->getChildren();
    if (!children || children->count() == 0) {
        placeSprite(sprite, curIndex);
        return;
    }
    bool needsPlace = true;
    if (static_cast<SGNode*>(children->objectAtIndex(0))->getZOrder() >= 0) {
        placeSprite(sprite, curIndex);
        needsPlace = false;
    }
    SGObject* obj = nullptr;
    SGARRAY_FOREACH(children, obj) {
        SGSprite* child = static_cast<SGSprite*>(obj);
        if (needsPlace && child->getZOrder() >= 0) {
            placeSprite(sprite, curIndex);
            needsPlace = false;
        }
        updateAtlasIndex(child, curIndex);
    }
    // Reached when all children have a negative z, so the sprite is painted after them.
    if (needsPlace) placeSprite(sprite, curIndex);
}

// --- drawing ----------------------------------------------------------------

void SGSpriteBatchNode::visit() {
    if (!m_bVisible) return;
    kmGLPushMatrix();
    const bool gridActive = m_pGrid && m_pGrid->isActive();
    if (gridActive) m_pGrid->beforeDraw();
    // The ancestors' transforms are already on the stack when the batch node
    // is visited from its parent; applying them again would move it twice.
    sortAllChildren();
    // The children are not visited one by one. Sorting comes before draw because the order of the
    // slots decides which sprite covers which.
    transform();
    draw();
    if (gridActive) m_pGrid->afterDraw(this);
    kmGLPopMatrix();
    setOrderOfArrival(0);
}

void SGSpriteBatchNode::draw() {
    if (!m_pobTextureAtlas || m_pobTextureAtlas->getTotalQuads() == 0 || !m_pShaderProgram) return;
    const bool opaque = m_blendFunc.src == GL_ONE && m_blendFunc.dst == GL_ZERO;
    sgGLEnable(static_cast<sgGLServerState>(m_eGLServerState | (opaque ? 0 : SG_GL_BLEND)));
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    if (m_pChildren) {
        SGObject* obj = nullptr;
        // Dirty sprites rewrite their quads here, so this has to happen before drawQuads.
        SGARRAY_FOREACH(m_pChildren, obj) { static_cast<SGNode*>(obj)->updateTransform(); }
    }
    sgGLBlendFunc(m_blendFunc.src, m_blendFunc.dst);
    m_pobTextureAtlas->drawQuads();
}

}  // namespace sg2d
