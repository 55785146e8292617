/*
 * Shows a texture rectangle as one coloured quad, kept in m_sQuad and drawn in one of two ways.
 * Unbatched, the corners are in the sprite's own space and draw submits them under the current
 * matrices. Batched, the transform setters mark the sprite dirty, and updateTransform later works
 * the transform into the corners and passes the quad to the atlas slot m_uAtlasIndex. setBatchNode
 * switches between the two modes. A display frame is applied as offset, texture, then rectangle,
 * because the later steps read what the earlier ones stored.
 */
#include "engine/sprites/SGSprite.h"

#include <GLES2/gl2.h>

#include <cstring>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/math/kmMat4.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGImage.h"
#include "engine/shaders/SGGLProgram.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/shaders/SGShaderCache.h"
#include "engine/sprites/SGAnimation.h"
#include "engine/sprites/SGAnimationCache.h"
#include "engine/sprites/SGSpriteBatchNode.h"
#include "engine/sprites/SGSpriteFrame.h"
#include "engine/sprites/SGSpriteFrameCache.h"
#include "engine/textures/SGTexture2D.h"
#include "engine/textures/SGTextureAtlas.h"
#include "engine/textures/SGTextureCache.h"

namespace sg2d {

namespace {

float contentScale() { return SGDirector::sharedDirector()->getContentScaleFactor(); }

// Sprites keep their rectangles in points, while texture coordinates are worked out in pixels. At
// a scale factor of 2 the rectangle (10, 5, 16, 16) becomes (20, 10, 32, 32).
SGRect rectInPixels(const SGRect& r) {
    const float s = contentScale();
    return SGRect(r.origin.x * s, r.origin.y * s, r.size.width * s, r.size.height * s);
}

// Shared by the create methods: runs the given initialiser on a new sprite and yields null when it
// refuses. autorelease comes only after success, because a sprite that is already in the pool must
// not be deleted by hand.
template <typename Init>
SGSprite* makeSprite(Init init) {
    SGSprite* sprite = new SGSprite();
    if (!init(sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

}  // namespace

SGSprite::SGSprite()
    : m_pobTextureAtlas(nullptr),
      m_uAtlasIndex(kSGSpriteIndexNotInitialized),
      m_pobBatchNode(nullptr),
      m_bDirty(false),
      m_bRecursiveDirty(false),
      m_bHasChildren(false),
      m_bShouldBeHidden(false),
      m_transformToBatch(SGAffineTransformIdentity),
      m_sBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
      m_pobTexture(nullptr),
      m_bRectRotated(false),
      m_bOpacityModifyRGB(true) {
    // Zeroed so that positions and texture coordinates are defined even before an init method has
    // run.
    m_sQuad = sgV3F_C4B_T2F_Quad{};
    const sgColor4B white{255, 255, 255, 255};
    m_sQuad.tl.colors = m_sQuad.bl.colors = m_sQuad.tr.colors = m_sQuad.br.colors = white;
}

// Gives back the reference taken in setTexture. The batch node and the atlas are held as plain
// pointers without a reference, which is why the batch node's destructor resets them in its
// sprites.
SGSprite::~SGSprite() { SG_SAFE_RELEASE_NULL(m_pobTexture); }

SGSprite* SGSprite::create() {
    return makeSprite([](SGSprite* s) { return s->init(); });
}
SGSprite* SGSprite::create(const char* path) {
    return makeSprite([path](SGSprite* s) { return s->initWithFile(path); });
}
SGSprite* SGSprite::create(const char* path, const SGRect& rect) {
    return makeSprite([path, &rect](SGSprite* s) { return s->initWithFile(path, rect); });
}
SGSprite* SGSprite::createWithTexture(SGTexture2D* texture) {
    return makeSprite([texture](SGSprite* s) { return s->initWithTexture(texture); });
}
SGSprite* SGSprite::createWithTexture(SGTexture2D* texture, const SGRect& rect) {
    return makeSprite([texture, &rect](SGSprite* s) { return s->initWithTexture(texture, rect); });
}
SGSprite* SGSprite::createWithSpriteFrame(SGSpriteFrame* frame) {
    if (!frame) return nullptr;
    return makeSprite([frame](SGSprite* s) { return s->initWithSpriteFrame(frame); });
}
SGSprite* SGSprite::createWithSpriteFrameName(const char* name) {
    return makeSprite([name](SGSprite* s) { return s->initWithSpriteFrameName(name); });
}

// The 16 bytes are 2 x 2 pixels of four 8-bit components, all at 0xFF. Later calls find the
// texture under its key and skip the work. On failure the result is null, so callers have to cope
// with having no texture at all.
SGTexture2D* SGSprite::whiteTexture() {
    SGTextureCache* cache = SGTextureCache::sharedTextureCache();
    if (SGTexture2D* t = cache->textureForKey(kSGWhiteTextureKey)) return t;
    unsigned char pixels[16];
    std::memset(pixels, 0xFF, sizeof(pixels));
    SGImage* image = new SGImage();
    SGTexture2D* texture = nullptr;
    if (image->initWithImageData(pixels, sizeof(pixels), SGImage::kFmtRawData, 2, 2, 8)) {
        texture = cache->addUIImage(image, kSGWhiteTextureKey);
    } else {
        SGLog("SGSprite: cannot make the white texture");
    }
    image->release();
    return texture;
}

// --- initialisation ---------------------------------------------------------

bool SGSprite::init() { return initWithTexture(nullptr, SGRectZero); }

bool SGSprite::initWithTexture(SGTexture2D* texture) {
    // A null texture is refused here because the rectangle comes from its size. The overloads that
    // take a rectangle accept null and end up with the white texture.
    if (!texture) {
        SGLog("SGSprite: initWithTexture without a texture");
        return false;
    }
    const SGSize size = texture->getContentSize();
    return initWithTexture(texture, SGRect(0, 0, size.width, size.height));
}

bool SGSprite::initWithTexture(SGTexture2D* texture, const SGRect& rect) {
    return initWithTexture(texture, rect, false);
}

// The other init methods end here. The batch node pointer is cleared first, since setTexture does
// nothing while one is set. The texture then has to precede the rectangle, because setTextureRect
// divides by the texture's pixel size to get the texture coordinates.
bool SGSprite::initWithTexture(SGTexture2D* texture, const SGRect& rect, bool rotated) {
    if (!SGNodeRGBA::init()) return false;
    m_pobBatchNode = nullptr;
    m_bRecursiveDirty = false;
    setDirty(false);
    m_bOpacityModifyRGB = true;
    m_sBlendFunc = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    setAnchorPoint(SGPoint(0.5f, 0.5f));
    m_obOffsetPosition = SGPointZero;
    m_bHasChildren = false;

    m_sQuad = sgV3F_C4B_T2F_Quad{};
    const sgColor4B white{255, 255, 255, 255};
    m_sQuad.tl.colors = m_sQuad.bl.colors = m_sQuad.tr.colors = m_sQuad.br.colors = white;

    // A texture that has a mask and a program of its own is drawn with that program; otherwise the
    // stock position, texture and colour program is used.
    if (texture && texture->getMaskName() != 0 && texture->getShaderProgram()) {
        setShaderProgram(texture->getShaderProgram());
    } else {
        setShaderProgram(SGShaderCache::sharedShaderCache()->programForKey(kSGShader_PositionTextureColor));
    }

    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    setBatchNode(nullptr);
    return true;
}

bool SGSprite::initWithFile(const char* path) {
    if (!path || !*path) {
        SGLog("SGSprite: initWithFile without a path");
        return false;
    }
    SGTexture2D* texture = SGTextureCache::sharedTextureCache()->addImage(path);
    if (!texture) return false;
    const SGSize size = texture->getContentSize();
    return initWithTexture(texture, SGRect(0, 0, size.width, size.height));
}

bool SGSprite::initWithFile(const char* path, const SGRect& rect) {
    if (!path || !*path) {
        SGLog("SGSprite: initWithFile without a path");
        return false;
    }
    SGTexture2D* texture = SGTextureCache::sharedTextureCache()->addImage(path);
    if (!texture) return false;
    return initWithTexture(texture, rect);
}

bool SGSprite::initWithSpriteFrame(SGSpriteFrame* frame) {
    if (!frame) {
        SGLog("SGSprite: initWithSpriteFrame without a frame");
        return false;
    }
    // The first call resets the sprite and gives it the plain rectangle. setDisplayFrame then adds
    // what that call does not know: the offset, the rotation and the untrimmed size.
    const bool ok = initWithTexture(frame->getTexture(), frame->getRect());
    setDisplayFrame(frame);
    return ok;
}

bool SGSprite::initWithSpriteFrameName(const char* name) {
    SGSpriteFrame* frame = SGSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    if (!frame) {
        SGLog("SGSprite: no sprite frame named %s", name ? name : "(null)");
        return false;
    }
    return initWithSpriteFrame(frame);
}

// --- texture and frame ------------------------------------------------------

void SGSprite::setTexture(SGTexture2D* texture) {
    // A batched sprite is drawn from the atlas's texture, so a texture of its own is not taken
    // while it belongs to a batch node.
    if (m_pobBatchNode) return;
    if (!texture) texture = whiteTexture();
    // Setting the same texture again changes nothing, so a blend function chosen through
    // setBlendFunc survives it. A different texture replaces that choice through updateBlendFunc.
    if (texture != m_pobTexture) {
        SG_SAFE_RETAIN(texture);
        SG_SAFE_RELEASE(m_pobTexture);
        m_pobTexture = texture;
        updateBlendFunc();
    }
}

SGTexture2D* SGSprite::getTexture() { return m_pobTexture; }

// Keeps the blend pair and the vertex colours in agreement. With premultiplied alpha the source
// factor is GL_ONE, so blending does not scale RGB by opacity and updateColor has to do it.
// Otherwise GL_SRC_ALPHA does the scaling, and doing it in the colours as well would darken the
// sprite twice.
void SGSprite::updateBlendFunc() {
    if (m_pobTexture && m_pobTexture->hasPremultipliedAlpha()) {
        m_sBlendFunc = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
        setOpacityModifyRGB(true);
    } else {
        m_sBlendFunc = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
        setOpacityModifyRGB(false);
    }
}

void SGSprite::setBlendFunc(const sgBlendFunc& blendFunc) { m_sBlendFunc = blendFunc; }
sgBlendFunc SGSprite::getBlendFunc() { return m_sBlendFunc; }

void SGSprite::setTextureRect(const SGRect& rect) { setTextureRect(rect, false, rect.size); }

// The content size is that of the untrimmed picture, while the quad covers just the trimmed
// rectangle. The offset runs from centre to centre, and half the size difference turns it into the
// quad's lower left corner. With an untrimmed size of 40 x 40, a rectangle of 30 x 20 and an
// offset of (2, -3), the corner is (2 + 5, -3 + 10) = (7, 7), and the quad reaches to (37, 27).
void SGSprite::setTextureRect(const SGRect& rect, bool rotated, const SGSize& untrimmedSize) {
    // Stored before setTextureCoords runs, which picks its corner mapping by this flag.
    m_bRectRotated = rotated;
    setContentSize(untrimmedSize);
    setVertexRect(rect);
    setTextureCoords(rect);

    const SGPoint relativeOffset = m_obUnflippedOffsetPositionFromCenter;
    m_obOffsetPosition.x = relativeOffset.x + (m_obContentSize.width - m_obRect.size.width) / 2;
    m_obOffsetPosition.y = relativeOffset.y + (m_obContentSize.height - m_obRect.size.height) / 2;

    // In a batch the corners depend on the transform too, so they are left to updateTransform,
    // which starts from the same offset and rectangle.
    if (m_pobBatchNode) {
        setDirty(true);
    } else {
        setUnbatchedQuadPositions();
    }
}

// Corners in the sprite's own space, without position, scale or rotation: the model-view matrix
// supplies those in draw.
void SGSprite::setUnbatchedQuadPositions() {
    const float x1 = m_obOffsetPosition.x;
    const float y1 = m_obOffsetPosition.y;
    const float x2 = x1 + m_obRect.size.width;
    const float y2 = y1 + m_obRect.size.height;
    m_sQuad.bl.vertices = {x1, y1, 0};
    m_sQuad.br.vertices = {x2, y1, 0};
    m_sQuad.tl.vertices = {x1, y2, 0};
    m_sQuad.tr.vertices = {x2, y2, 0};
}

void SGSprite::setVertexRect(const SGRect& rect) { m_obRect = rect; }

void SGSprite::setTextureCoords(const SGRect& pointRect) {
    const SGRect rect = rectInPixels(pointRect);
    // Coordinates are fractions of the texture that is really drawn from, which for a batched
    // sprite is the atlas's. When there is no texture the old coordinates stay as they are.
    SGTexture2D* tex = m_pobBatchNode ? m_pobTextureAtlas->getTexture() : m_pobTexture;
    if (!tex) return;
    const float atlasWidth = static_cast<float>(tex->getPixelsWide());
    const float atlasHeight = static_cast<float>(tex->getPixelsHigh());
    // An empty texture has no pixels to map onto.
    if (atlasWidth <= 0 || atlasHeight <= 0) return;

    float left, right, top, bottom;
    // A rotated frame lies on its side in the texture, so its width runs down the texture and its
    // height across. The rectangle (0, 0, 20, 10) in a 100 x 100 texture at scale 1 gives right =
    // 0.1 and bottom = 0.2; the sprite's bottom edge then runs from (0, 0) to (0, 0.2), down the
    // texture's left side.
    if (m_bRectRotated) {
        left = rect.origin.x / atlasWidth;
        right = (rect.origin.x + rect.size.height) / atlasWidth;
        top = rect.origin.y / atlasHeight;
        bottom = (rect.origin.y + rect.size.width) / atlasHeight;
        m_sQuad.bl.texCoords = {left, top};
        m_sQuad.br.texCoords = {left, bottom};
        m_sQuad.tl.texCoords = {right, top};
        m_sQuad.tr.texCoords = {right, bottom};
    } else {
        left = rect.origin.x / atlasWidth;
        right = (rect.origin.x + rect.size.width) / atlasWidth;
        top = rect.origin.y / atlasHeight;
        bottom = (rect.origin.y + rect.size.height) / atlasHeight;
        m_sQuad.bl.texCoords = {left, bottom};
        m_sQuad.br.texCoords = {right, bottom};
        m_sQuad.tl.texCoords = {left, top};
        m_sQuad.tr.texCoords = {right, top};
    }
}

void SGSprite::setDisplayFrame(SGSpriteFrame* frame) {
    if (!frame) return;
    // Stored first because setTextureRect reads it to place the quad. The texture comes next,
    // since the rectangle's texture coordinates are computed against its size.
    m_obUnflippedOffsetPositionFromCenter = frame->getOffset();
    SGTexture2D* newTexture = frame->getTexture();
    if (newTexture != m_pobTexture) setTexture(newTexture);
    m_bRectRotated = frame->isRotated();
    setTextureRect(frame->getRect(), m_bRectRotated, frame->getOriginalSize());
}

bool SGSprite::isFrameDisplayed(SGSpriteFrame* frame) {
    if (!frame) return false;
    SGTexture2D* frameTexture = frame->getTexture();
    // Textures are compared by GL name, with 0 standing for none, so two texture objects with the
    // same name count as equal. The rectangle and the offset have to match as well.
    const unsigned int frameName = frameTexture ? frameTexture->getName() : 0;
    const unsigned int ownName = m_pobTexture ? m_pobTexture->getName() : 0;
    return frame->getRect().equals(m_obRect) && frameName == ownName &&
           frame->getOffset().equals(m_obUnflippedOffsetPositionFromCenter);
}

// Builds a new frame from the current state. The sprite's values are in points and are scaled to
// pixels for it: at a scale factor of 2 a 16 x 16 rectangle goes out as 32 x 32.
SGSpriteFrame* SGSprite::displayFrame() {
    const float s = contentScale();
    return SGSpriteFrame::createWithTexture(m_pobTexture, rectInPixels(m_obRect), m_bRectRotated,
                                            m_obUnflippedOffsetPositionFromCenter * s,
                                            SGSize(m_obContentSize.width * s, m_obContentSize.height * s));
}

void SGSprite::setDisplayFrameWithAnimationName(const char* animationName, int frameIndex) {
    SGAnimation* animation = SGAnimationCache::sharedAnimationCache()->animationByName(animationName);
    // A negative index is turned away before the cast, which would make a huge unsigned number of
    // it. An unknown name or an index past the end leaves the current frame in place without a
    // message.
    if (!animation || frameIndex < 0) return;
    if (SGSpriteFrame* frame = animation->getFrameAtIndex(static_cast<unsigned int>(frameIndex))) {
        setDisplayFrame(frame);
    }
}

SGSpriteBatchNode* SGSprite::getBatchNode() { return m_pobBatchNode; }

void SGSprite::setBatchNode(SGSpriteBatchNode* batchNode) {
    m_pobBatchNode = batchNode;
    // Leaving a batch gives up the slot and the atlas. The corners are rebuilt because
    // updateTransform may have left them in the batch node's space, and draw would then apply the
    // transform a second time.
    if (!batchNode) {
        m_uAtlasIndex = kSGSpriteIndexNotInitialized;
        m_pobTextureAtlas = nullptr;
        m_bRecursiveDirty = false;
        setDirty(false);
        setUnbatchedQuadPositions();
    } else {
        // The slot index is not set here; appendChild in the batch node assigns it right after
        // this call.
        m_transformToBatch = SGAffineTransformIdentity;
        m_pobTextureAtlas = batchNode->getTextureAtlas();
    }
}

bool SGSprite::isDirty() { return m_bDirty; }
void SGSprite::setDirty(bool dirty) { m_bDirty = dirty; }

// --- transform --------------------------------------------------------------

void SGSprite::updateTransform() {
    // Runs from the batch node's draw. A clean sprite skips the arithmetic and the atlas update,
    // but the base call at the end is made either way.
    if (isDirty()) {
        SGSprite* parentSprite = nullptr;
        // A direct child of the batch node has no parent sprite, so its own transform is already
        // relative to the batch.
        if (m_pParent && m_pParent != static_cast<SGNode*>(m_pobBatchNode)) {
            parentSprite = dynamic_cast<SGSprite*>(m_pParent);
        }
        // A hidden sprite keeps its slot, so that no other index has to move. Its four corners
        // collapse into one point, which covers no pixels. m_bShouldBeHidden passes the state on
        // to child sprites, whose own visible flag may still be set.
        if (!m_bVisible || (parentSprite && parentSprite->m_bShouldBeHidden)) {
            m_sQuad.br.vertices = m_sQuad.tl.vertices = m_sQuad.tr.vertices = m_sQuad.bl.vertices = {0, 0, 0};
            m_bShouldBeHidden = true;
        } else {
            m_bShouldBeHidden = false;
            if (!parentSprite) {
                m_transformToBatch = nodeToParentTransform();
            } else {
                // Uses the parent's finished transform instead of climbing to the batch node, so a
                // parent has to be updated before its children.
                m_transformToBatch = SGAffineTransformConcat(nodeToParentTransform(), parentSprite->m_transformToBatch);
            }
            const SGAffineTransform& t = m_transformToBatch;
            const float x1 = m_obOffsetPosition.x;
            const float y1 = m_obOffsetPosition.y;
            const float x2 = x1 + m_obRect.size.width;
            const float y2 = y1 + m_obRect.size.height;
            const float z = m_fVertexZ;
            // Applies the affine transform to one corner. With a scale of 2 and a translation of
            // (10, 20), the corner (3, 4) lands on (16, 28). Depth is not transformed.
            auto map = [&t, z](float x, float y) {
                return sgVertex3F{x * t.a + y * t.c + t.tx, x * t.b + y * t.d + t.ty, z};
            };
            m_sQuad.bl.vertices = map(x1, y1);
            m_sQuad.br.vertices = map(x2, y1);
            m_sQuad.tr.vertices = map(x2, y2);
            m_sQuad.tl.vertices = map(x1, y2);
        }
        if (m_pobTextureAtlas) m_pobTextureAtlas->updateQuad(&m_sQuad, m_uAtlasIndex);
        m_bRecursiveDirty = false;
        setDirty(false);
    }
    SGNode::updateTransform();
}

void SGSprite::markTransformDirty() {
    // m_bRecursiveDirty stops repeated work: after setPosition has marked the subtree, a
    // setRotation before the next updateTransform returns at once. Unbatched sprites need no mark,
    // because their quad does not contain the transform.
    if (m_pobBatchNode && !m_bRecursiveDirty) {
        m_bRecursiveDirty = true;
        setDirty(true);
        if (m_bHasChildren) setDirtyRecursively(true);
    }
}

void SGSprite::setDirtyRecursively(bool value) {
    m_bRecursiveDirty = value;
    setDirty(value);
    // Descendant sprites build on this sprite's transform, so when it moves their quads are out of
    // date too, even though their own properties have not changed.
    if (m_bHasChildren && m_pChildren) {
        SGObject* obj = nullptr;
        SGARRAY_FOREACH(m_pChildren, obj) {
            if (SGSprite* child = dynamic_cast<SGSprite*>(obj)) child->setDirtyRecursively(true);
        }
    }
}

// This and the setters down to setVisible follow one pattern: the base class stores the value,
// then a batched sprite is marked so that its quad is recomputed before the batch is drawn.
void SGSprite::setPosition(const SGPoint& p) {
    SGNodeRGBA::setPosition(p);
    markTransformDirty();
}
void SGSprite::setRotation(float r) {
    SGNodeRGBA::setRotation(r);
    markTransformDirty();
}
void SGSprite::setRotationX(float r) {
    SGNodeRGBA::setRotationX(r);
    markTransformDirty();
}
void SGSprite::setRotationY(float r) {
    SGNodeRGBA::setRotationY(r);
    markTransformDirty();
}
void SGSprite::setSkewX(float s) {
    SGNodeRGBA::setSkewX(s);
    markTransformDirty();
}
void SGSprite::setSkewY(float s) {
    SGNodeRGBA::setSkewY(s);
    markTransformDirty();
}
void SGSprite::setScaleX(float s) {
    SGNodeRGBA::setScaleX(s);
    markTransformDirty();
}
void SGSprite::setScaleY(float s) {
    SGNodeRGBA::setScaleY(s);
    markTransformDirty();
}
void SGSprite::setScale(float s) {
    SGNodeRGBA::setScale(s);
    markTransformDirty();
}
void SGSprite::setScale(float sx, float sy) {
    SGNodeRGBA::setScale(sx, sy);
    markTransformDirty();
}
void SGSprite::setVertexZ(float z) {
    SGNodeRGBA::setVertexZ(z);
    markTransformDirty();
}
void SGSprite::setAnchorPoint(const SGPoint& p) {
    SGNodeRGBA::setAnchorPoint(p);
    markTransformDirty();
}
// Visibility counts as a transform change because updateTransform hides a batched sprite by
// collapsing its quad.
void SGSprite::setVisible(bool v) {
    SGNodeRGBA::setVisible(v);
    markTransformDirty();
}
void SGSprite::ignoreAnchorPointForPosition(bool ignore) { SGNodeRGBA::ignoreAnchorPointForPosition(ignore); }

// --- children ---------------------------------------------------------------

void SGSprite::addChild(SGNode* child) {
    if (!child) {
        SGLog("SGSprite: addChild with a null child ignored");
        return;
    }
    addChild(child, child->getZOrder(), child->getTag());
}

void SGSprite::addChild(SGNode* child, int z) {
    if (!child) {
        SGLog("SGSprite: addChild with a null child ignored");
        return;
    }
    addChild(child, z, child->getTag());
}

void SGSprite::addChild(SGNode* child, int z, int tag) {
    // These cases go straight to the base class, before the batch node could give a slot to a
    // child that is not going to be added.
    if (!child || child == this || child->getParent()) {
        SGNodeRGBA::addChild(child, z, tag);  // refuses and logs
        return;
    }
    if (m_pobBatchNode) {
        SGSprite* childSprite = dynamic_cast<SGSprite*>(child);
        if (!childSprite) {
            SGLog("SGSprite: a batched sprite takes only sprites as children");
            return;
        }
        // The slot is obtained before the child joins the tree, so a refusal by the atlas leaves
        // the child without a parent.
        if (!m_pobBatchNode->appendChild(childSprite)) return;
        // appendChild puts the new quad at the end of the atlas and flags the batch node for
        // sorting. Flagging this sprite and the sprites above it as well lets that sort reach down
        // to the new child.
        if (!m_bReorderChildDirty) setReorderChildDirtyRecursively();
    }
    SGNodeRGBA::addChild(child, z, tag);
    m_bHasChildren = true;
}

void SGSprite::reorderChild(SGNode* child, int z) {
    if (!child || z == child->getZOrder()) return;
    // The draw order of a batch is the order of its slots, so a new z has to lead to a new sort of
    // the atlas. The step is skipped when this sprite is already flagged.
    if (m_pobBatchNode && !m_bReorderChildDirty) {
        setReorderChildDirtyRecursively();
        m_pobBatchNode->reorderBatch(true);
    }
    SGNodeRGBA::reorderChild(child, z);
}

void SGSprite::removeChild(SGNode* child, bool cleanup) {
    if (!child || !m_pChildren || !m_pChildren->containsObject(child)) return;
    // The slot is given up while the child is still held by the tree, since the base call may drop
    // the last reference to it.
    if (m_pobBatchNode) {
        if (SGSprite* s = dynamic_cast<SGSprite*>(child)) m_pobBatchNode->removeSpriteFromAtlas(s);
    }
    SGNodeRGBA::removeChild(child, cleanup);
}

void SGSprite::removeAllChildrenWithCleanup(bool cleanup) {
    if (m_pobBatchNode && m_pChildren) {
        SGObject* obj = nullptr;
        // Walking m_pChildren is sound here because removeSpriteFromAtlas changes the batch node's
        // own list of descendants, not this array.
        SGARRAY_FOREACH(m_pChildren, obj) {
            if (SGSprite* s = dynamic_cast<SGSprite*>(obj)) m_pobBatchNode->removeSpriteFromAtlas(s);
        }
    }
    SGNodeRGBA::removeAllChildrenWithCleanup(cleanup);
    m_bHasChildren = false;
}

void SGSprite::setReorderChildDirtyRecursively() {
    // Marks upwards, from this sprite through its parent sprites to the batch node. The early
    // return also ends the climb at a sprite that was marked before.
    if (m_bReorderChildDirty) return;
    m_bReorderChildDirty = true;
    SGNode* node = m_pParent;
    while (node && node != static_cast<SGNode*>(m_pobBatchNode)) {
        SGSprite* s = dynamic_cast<SGSprite*>(node);
        if (!s) break;
        s->setReorderChildDirtyRecursively();
        node = node->getParent();
    }
}

void SGSprite::sortAllChildren() {
    // Without the flag the whole subtree is passed over, which is why
    // setReorderChildDirtyRecursively has to mark the ancestors of a changed sprite.
    if (!m_bReorderChildDirty) return;
    SGNodeRGBA::sortAllChildren();
    // In a batch the lower levels must be in order as well before the batch node numbers the
    // slots, so the sort goes on downwards at once.
    if (m_pobBatchNode && m_pChildren) {
        SGObject* obj = nullptr;
        SGARRAY_FOREACH(m_pChildren, obj) { static_cast<SGNode*>(obj)->sortAllChildren(); }
    }
    m_bReorderChildDirty = false;
}

// --- colour -----------------------------------------------------------------

void SGSprite::updateColor() {
    sgColor4B color{m_tDisplayedColor.r, m_tDisplayedColor.g, m_tDisplayedColor.b, m_cDisplayedOpacity};
    // With premultiplied alpha each channel is scaled by opacity and the fraction is cut off: a
    // red of 200 at opacity 128 becomes 100. The unscaled colour stays in m_tDisplayedColor, so
    // repeated calls do not darken the result further.
    if (m_bOpacityModifyRGB) {
        const float f = m_cDisplayedOpacity / 255.0f;
        color.r = static_cast<uint8_t>(f * color.r);
        color.g = static_cast<uint8_t>(f * color.g);
        color.b = static_cast<uint8_t>(f * color.b);
    }
    m_sQuad.bl.colors = m_sQuad.br.colors = m_sQuad.tl.colors = m_sQuad.tr.colors = color;
    // A colour change does not touch the corners, so a sprite with a slot updates its quad right
    // away. One without a slot is marked dirty and leaves the update to updateTransform.
    if (m_pobBatchNode) {
        if (m_uAtlasIndex != kSGSpriteIndexNotInitialized && m_pobTextureAtlas) {
            m_pobTextureAtlas->updateQuad(&m_sQuad, m_uAtlasIndex);
        } else {
            setDirty(true);
        }
    }
}

void SGSprite::setOpacity(uint8_t opacity) {
    SGNodeRGBA::setOpacity(opacity);
    updateColor();
}
// The displayed values combine the sprite's own with its parent's, so the vertex colours have to
// follow a change that comes from above too.
void SGSprite::updateDisplayedOpacity(uint8_t parentOpacity) {
    SGNodeRGBA::updateDisplayedOpacity(parentOpacity);
    updateColor();
}
void SGSprite::setColor(const sgColor3B& color) {
    SGNodeRGBA::setColor(color);
    updateColor();
}
void SGSprite::updateDisplayedColor(const sgColor3B& parentColor) {
    SGNodeRGBA::updateDisplayedColor(parentColor);
    updateColor();
}
void SGSprite::setOpacityModifyRGB(bool value) {
    // An unchanged flag needs no work; a changed one alters how updateColor treats RGB, so the
    // vertex colours are rebuilt.
    if (m_bOpacityModifyRGB == value) return;
    m_bOpacityModifyRGB = value;
    updateColor();
}
bool SGSprite::isOpacityModifyRGB() { return m_bOpacityModifyRGB; }

// --- drawing ----------------------------------------------------------------

void SGSprite::draw() {
    if (!m_pShaderProgram) return;
    // The state cache's blend pair and the server-state bit share GL_BLEND:
    // ask for blending here unless the pair is the opaque one.
    const bool opaque = m_sBlendFunc.src == GL_ONE && m_sBlendFunc.dst == GL_ZERO;
    sgGLEnable(static_cast<sgGLServerState>(m_eGLServerState | (opaque ? 0 : SG_GL_BLEND)));
    m_pShaderProgram->use();
    // Each sprite has a model-view of its own, and a new matrix uniform per
    // draw costs the driver more than the draw. Where the program allows and
    // the matrix keeps w at 1 (any 2D projection), the quad goes out in clip
    // space, worked out as the vertex stage would, under an identity that
    // stays the same from sprite to sprite.
    kmMat4 projection, modelView, mvp;
    kmGLGetMatrix(KM_GL_PROJECTION, &projection);
    kmGLGetMatrix(KM_GL_MODELVIEW, &modelView);
    kmMat4Multiply(&mvp, &projection, &modelView);
    // The matrix is stored by columns, so elements 3, 7, 11 and 15 form its bottom row. With (0,
    // 0, 0, 1) there, w comes out as 1 for any corner, and three components per vertex are enough.
    const float* m = mvp.mat;
    const bool placed =
        m_pShaderProgram->takesPlacedVertices() && m[3] == 0.0f && m[7] == 0.0f && m[11] == 0.0f && m[15] == 1.0f;
    sgV3F_C4B_T2F_Quad placedQuad;
    const sgV3F_C4B_T2F_Quad* quad = &m_sQuad;
    if (placed) {
        // Works on a copy, because m_sQuad has to stay in the sprite's own space: writing the
        // result back would apply the matrix again at the next draw.
        placedQuad = m_sQuad;
        for (sgV3F_C4B_T2F* v : {&placedQuad.tl, &placedQuad.bl, &placedQuad.tr, &placedQuad.br}) {
            const float x = v->vertices.x, y = v->vertices.y, z = v->vertices.z;
            v->vertices.x = m[0] * x + m[4] * y + m[8] * z + m[12];
            v->vertices.y = m[1] * x + m[5] * y + m[9] * z + m[13];
            v->vertices.z = m[2] * x + m[6] * y + m[10] * z + m[14];
        }
        quad = &placedQuad;
        m_pShaderProgram->setUniformsForBuiltinsPlaced();
    } else {
        m_pShaderProgram->setUniformsForBuiltins();
    }
    sgGLBlendFunc(m_sBlendFunc.src, m_sBlendFunc.dst);
    if (m_pobTexture) {
        m_pobTexture->bindTextures();
    } else {
        // Reached when even the white texture could not be made.
        sgGLBindTexture2D(0);
    }
    sgGLEnableVertexAttribs(kSGVertexAttribFlag_PosColorTex);
    // The quad lives in client memory: no buffer object may shadow it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const GLsizei stride = sizeof(sgV3F_C4B_T2F);
    // Client arrays are read by the draw call itself: a quad on the stack
    // serves.
    const char* base = reinterpret_cast<const char*>(&quad->tl);
    glVertexAttribPointer(kSGVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(sgV3F_C4B_T2F, vertices));
    glVertexAttribPointer(kSGVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(sgV3F_C4B_T2F, texCoords));
    // GL_TRUE maps the colour bytes from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(kSGVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          base + offsetof(sgV3F_C4B_T2F, colors));
    // Reads four vertices in a row starting at tl, so tl has to come first in the quad. The strip
    // forms two triangles that share the edge between the second and the third vertex.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++g_drawCallCounter;
}

}  // namespace sg2d
