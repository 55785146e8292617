// The sprite batch node: one draw call for a tree of sprites, atlas order
// equal to drawing order, growth, removal and hidden sprites.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/nodes/SGNode.h"
#include "engine/sprites/SGSprite.h"
#include "engine/sprites/SGSpriteBatchNode.h"
#include "engine/textures/SGTexture2D.h"
#include "engine/textures/SGTextureAtlas.h"
#include "tests/engine/sprites/SpriteTestSupport.h"

using namespace sg2d;
using sg2dtest::RGBA;

namespace {

// Gives each test a fresh 4x4 texture for its batch and sprites. The fixture holds a reference to
// it and drops that before the base class tears down.
class SpriteBatchNodeTest : public sg2dtest::SpriteGLTest {
protected:
    void SetUp() override {
        SpriteGLTest::SetUp();
        m_texture = sg2dtest::solidTexture(4, 4);
    }
    void TearDown() override {
        SG_SAFE_RELEASE_NULL(m_texture);
        SpriteGLTest::TearDown();
    }
    // The zero anchor makes x and y the lower-left corner, so a square at 10 with size 4 covers
    // pixels 10 to 13 and the tests can work out their sample points directly. Sizes above 4 reach
    // past the texture, which is harmless because every texel has the same colour.
    SGSprite* square(float x, float y, float size, sgColor3B color) {
        SGSprite* s = SGSprite::createWithTexture(m_texture, SGRect(0, 0, size, size));
        s->setAnchorPoint(SGPointZero);
        s->setPosition(SGPoint(x, y));
        s->setColor(color);
        return s;
    }
    // Reads the batch's flat list of descendants, which follows atlas order and includes nested
    // sprites. The cast relies on the batch accepting nothing but sprites.
    SGSprite* at(SGSpriteBatchNode* b, uint32_t i) {
        return static_cast<SGSprite*>(b->getDescendants()->objectAtIndex(i));
    }
    SGTexture2D* m_texture = nullptr;
};

}  // namespace

// Twelve sprites exceed the 8 asked for, so the atlas also has to grow while they are added.
// Sprites 4 wide stand 5 apart: the first covers pixels 0 to 3, pixel 4 stays clear, and the
// second starts at 5. The samples at i * 5 + 2 fall inside each one.
TEST_F(SpriteBatchNodeTest, ManySpritesDrawInOneCall) {
    SGSpriteBatchNode* batch = SGSpriteBatchNode::createWithTexture(m_texture, 8);
    ASSERT_NE(batch, nullptr);
    for (int i = 0; i < 12; ++i) {
        batch->addChild(square(static_cast<float>(i * 5), 10, 4, i % 2 ? sgc3(255, 0, 0) : sgc3(0, 0, 255)));
    }
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 12u);
    const uint32_t before = g_drawCallCounter;
    batch->visit();
    EXPECT_EQ(g_drawCallCounter, before + 1);
    for (int i = 0; i < 12; ++i) {
        const RGBA want = i % 2 ? RGBA{255, 0, 0, 255} : RGBA{0, 0, 255, 255};
        EXPECT_EQ(sg2dtest::readPixel(i * 5 + 2, 12), want) << i;
    }
    EXPECT_EQ(sg2dtest::readPixel(4, 12), (RGBA{0, 0, 0, 0}));
}

TEST_F(SpriteBatchNodeTest, AtlasOrderIsNegativeChildrenThenSpriteThenPositive) {
    SGSpriteBatchNode* batch = SGSpriteBatchNode::createWithTexture(m_texture, 0);
    SGSprite* parent = square(20, 20, 20, sgc3(0, 255, 0));
    batch->addChild(parent);
    // Children are placed in the parent's space; each overlaps the parent.
    SGSprite* below = square(-5, -5, 20, sgc3(255, 0, 0));
    SGSprite* above = square(10, 10, 20, sgc3(0, 0, 255));
    // The upper child is added first, so the expected order can only come from the z values, not
    // from the order of insertion.
    parent->addChild(above, 1);
    parent->addChild(below, -1);
    batch->visit();
    ASSERT_EQ(batch->getDescendants()->count(), 3u);
    EXPECT_EQ(at(batch, 0), below);
    EXPECT_EQ(at(batch, 1), parent);
    EXPECT_EQ(at(batch, 2), above);
    EXPECT_EQ(below->getAtlasIndex(), 0u);
    EXPECT_EQ(parent->getAtlasIndex(), 1u);
    EXPECT_EQ(above->getAtlasIndex(), 2u);
    // Overlaps: the parent covers the red child, the blue child covers both.
    EXPECT_EQ(sg2dtest::readPixel(17, 17), (RGBA{255, 0, 0, 255}));
    EXPECT_EQ(sg2dtest::readPixel(25, 25), (RGBA{0, 255, 0, 255}));
    EXPECT_EQ(sg2dtest::readPixel(33, 33), (RGBA{0, 0, 255, 255}));
}

// Red covers 10 to 30 and green 20 to 40, so pixel 25 shows whichever is drawn last. With equal z
// that is green, added later; raising red to 5 must move its quad behind green's in the atlas, to
// index 1.
TEST_F(SpriteBatchNodeTest, ReorderingMovesQuadsWithTheirSprites) {
    SGSpriteBatchNode* batch = SGSpriteBatchNode::createWithTexture(m_texture, 0);
    SGSprite* red = square(10, 10, 20, sgc3(255, 0, 0));
    SGSprite* green = square(20, 20, 20, sgc3(0, 255, 0));
    batch->addChild(red, 0);
    batch->addChild(green, 0);
    batch->visit();
    EXPECT_EQ(sg2dtest::readPixel(25, 25), (RGBA{0, 255, 0, 255}));
    batch->reorderChild(red, 5);
    // Clears the first frame, so the next reading can only come from the second visit.
    glClear(GL_COLOR_BUFFER_BIT);
    batch->visit();
    EXPECT_EQ(at(batch, 1), red);
    EXPECT_EQ(sg2dtest::readPixel(25, 25), (RGBA{255, 0, 0, 255}));
}

// Asking for 0 gives a default capacity of 29. The 29th sprite just fits; the 30th triggers the
// growth to 40, which equals (29 + 1) * 4 / 3.
TEST_F(SpriteBatchNodeTest, AtlasGrowsByAThirdWhenFull) {
    SGSpriteBatchNode* batch = SGSpriteBatchNode::createWithTexture(m_texture, 0);
    EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 29u);
    for (int i = 0; i < 29; ++i) batch->addChild(square(0, 0, 1, sgWHITE));
    EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 29u);
    batch->addChild(square(0, 0, 1, sgWHITE));
    EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 40u);
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 30u);
}

// The atlas is drawn as one run of quads, so a removal must close the gap. Taking out index 1
// moves the sprites at 2 and 3 down to 1 and 2, while their places on screen stay the same.
TEST_F(SpriteBatchNodeTest, RemovingFromTheMiddleKeepsQuadsContiguous) {
    SGSpriteBatchNode* batch = SGSpriteBatchNode::createWithTexture(m_texture, 0);
    SGSprite* s[4];
    for (int i = 0; i < 4; ++i) {
        s[i] = square(static_cast<float>(i * 10), 0, 4, sgWHITE);
        batch->addChild(s[i]);
    }
    batch->visit();
    // Keeps the sprite valid after the batch lets go of it, so its batch pointer and index can be
    // checked.
    s[1]->retain();
    batch->removeChild(s[1], true);
    EXPECT_EQ(s[1]->getBatchNode(), nullptr);
    EXPECT_EQ(s[1]->getAtlasIndex(), kSGSpriteIndexNotInitialized);
    s[1]->release();
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 3u);
    EXPECT_EQ(s[0]->getAtlasIndex(), 0u);
    EXPECT_EQ(s[2]->getAtlasIndex(), 1u);
    EXPECT_EQ(s[3]->getAtlasIndex(), 2u);
    glClear(GL_COLOR_BUFFER_BIT);
    batch->visit();
    EXPECT_EQ(sg2dtest::readPixel(12, 2), (RGBA{0, 0, 0, 0}));
    EXPECT_EQ(sg2dtest::readPixel(22, 2), (RGBA{255, 255, 255, 255}));
    EXPECT_EQ(sg2dtest::readPixel(32, 2), (RGBA{255, 255, 255, 255}));
}

// Covers a batch that has had no children and one that was emptied again. Both visits are compared
// with the same starting count, so a draw call in either would fail.
TEST_F(SpriteBatchNodeTest, EmptyBatchIssuesNoDrawCall) {
    SGSpriteBatchNode* batch = SGSpriteBatchNode::createWithTexture(m_texture, 0);
    const uint32_t before = g_drawCallCounter;
    batch->visit();
    EXPECT_EQ(g_drawCallCounter, before);
    batch->addChild(square(0, 0, 4, sgWHITE));
    batch->removeAllChildrenWithCleanup(true);
    batch->visit();
    EXPECT_EQ(g_drawCallCounter, before);
}

// Every descendant of a batch needs its own quad in the shared atlas, and a plain node has none.
// The sprite joins the batch before it gets its child, so the second half covers a nested addition
// under a batched sprite.
TEST_F(SpriteBatchNodeTest, ChildrenThatAreNotSpritesAreRefused) {
    SGSpriteBatchNode* batch = SGSpriteBatchNode::createWithTexture(m_texture, 0);
    batch->addChild(SGNode::create());
    EXPECT_EQ(batch->getChildrenCount(), 0u);
    SGSprite* s = square(0, 0, 4, sgWHITE);
    batch->addChild(s);
    s->addChild(SGNode::create());
    EXPECT_EQ(s->getChildrenCount(), 0u);
}

// A hidden sprite keeps its quad, so the total stays 2 and no other index has to shift. The quad's
// corners collapse to zero, which gives it no area and therefore no pixels. The child's own
// visible flag is not touched; it is hidden through its parent.
TEST_F(SpriteBatchNodeTest, InvisibleSpriteKeepsItsSlotAndHidesItsChildren) {
    SGSpriteBatchNode* batch = SGSpriteBatchNode::createWithTexture(m_texture, 0);
    SGSprite* parent = square(10, 10, 10, sgWHITE);
    SGSprite* child = square(12, 0, 10, sgWHITE);
    // The child is attached before the parent joins the batch, so adding the parent has to bring
    // in the whole subtree.
    parent->addChild(child);
    batch->addChild(parent);
    batch->visit();
    EXPECT_EQ(sg2dtest::readPixel(15, 15), (RGBA{255, 255, 255, 255}));
    parent->setVisible(false);
    glClear(GL_COLOR_BUFFER_BIT);
    batch->visit();
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 2u);
    EXPECT_TRUE(parent->shouldBeHidden());
    EXPECT_TRUE(child->shouldBeHidden());
    const sgV3F_C4B_T2F_Quad& q = parent->getQuad();
    EXPECT_EQ(q.tr.vertices.x, 0.f);
    EXPECT_EQ(q.tr.vertices.y, 0.f);
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 64, 64, RGBA{0, 0, 0, 0}, 0), 64 * 64);
}

// The holder's 20 plus the sprite's 10 puts the square at 30 to 34, which pixel 32 hits. If the
// holder's offset were applied both in the quad and in the matrix, the square would land at 50 to
// 54, so pixel 52 must stay clear.
TEST_F(SpriteBatchNodeTest, BatchInsideAMovedParentIsMovedOnce) {
    SGNode* holder = SGNode::create();
    holder->setPosition(SGPoint(20, 0));
    SGSpriteBatchNode* batch = SGSpriteBatchNode::createWithTexture(m_texture, 0);
    holder->addChild(batch);
    batch->addChild(square(10, 10, 4, sgWHITE));
    holder->visit();
    EXPECT_EQ(sg2dtest::readPixel(32, 12), (RGBA{255, 255, 255, 255}));
    EXPECT_EQ(sg2dtest::readPixel(52, 12), (RGBA{0, 0, 0, 0}));
}

// Setting a position only marks the sprite dirty; the quad is rewritten during the next visit,
// which clears the mark. After the move the square covers 30 to 34, and its old place around pixel
// 2 must be empty.
TEST_F(SpriteBatchNodeTest, MovingABatchedSpriteUpdatesOnlyItsQuad) {
    SGSpriteBatchNode* batch = SGSpriteBatchNode::createWithTexture(m_texture, 0);
    SGSprite* s = square(0, 0, 4, sgWHITE);
    batch->addChild(s);
    batch->visit();
    EXPECT_FALSE(s->isDirty());
    s->setPosition(SGPoint(30, 30));
    EXPECT_TRUE(s->isDirty());
    glClear(GL_COLOR_BUFFER_BIT);
    batch->visit();
    EXPECT_FALSE(s->isDirty());
    EXPECT_EQ(sg2dtest::readPixel(32, 32), (RGBA{255, 255, 255, 255}));
    EXPECT_EQ(sg2dtest::readPixel(2, 2), (RGBA{0, 0, 0, 0}));
}
