// Colour and opacity cascading of RGBA nodes, and the atlas node's
// premultiplied colour and drawing.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/misc_nodes/SGAtlasNode.h"
#include "engine/misc_nodes/SGNodeRGBA.h"
#include "engine/textures/SGTextureAtlas.h"
#include "tests/engine/sprites/SpriteTestSupport.h"

using namespace sg2d;
using sg2dtest::RGBA;

namespace {

class NodeRGBATest : public sg2dtest::SpriteGLTest {};

// The node is autoreleased, so the caller must not release it.
SGNodeRGBA* makeRGBA() {
    SGNodeRGBA* n = new SGNodeRGBA();
    n->init();
    n->autorelease();
    return n;
}

}  // namespace

TEST_F(NodeRGBATest, CascadedOpacityReachesChildrenOnlyWhenEnabled) {
    SGNodeRGBA* parent = makeRGBA();
    SGNodeRGBA* full = makeRGBA();
    SGNodeRGBA* half = makeRGBA();
    half->setOpacity(128);
    parent->addChild(full);
    parent->addChild(half);

    // The cascade flag is still off, so the value stays with the parent.
    parent->setOpacity(128);
    EXPECT_EQ(full->getDisplayedOpacity(), 255);

    parent->setCascadeOpacityEnabled(true);
    // The same value is set again because the setter is what pushes opacity down. The children
    // show 255 * 128 / 255 = 128 and 128 * 128 / 255 = 64, while their own opacity is unchanged.
    parent->setOpacity(128);
    EXPECT_EQ(parent->getDisplayedOpacity(), 128);
    EXPECT_EQ(full->getDisplayedOpacity(), 128);
    EXPECT_EQ(half->getDisplayedOpacity(), 64);
    EXPECT_EQ(full->getOpacity(), 255);
}

TEST_F(NodeRGBATest, LateChildPicksUpOpacityOnlyOnTheNextSet) {
    SGNodeRGBA* parent = makeRGBA();
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(100);
    SGNodeRGBA* child = makeRGBA();
    child->setCascadeOpacityEnabled(true);
    parent->addChild(child);
    // Adding a child does not push the parent's opacity to it. The child's next setOpacity() takes
    // the parent into account: 255 * 100 / 255 = 100.
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    child->setOpacity(255);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
}

TEST_F(NodeRGBATest, CascadedColourMultipliesPerChannel) {
    SGNodeRGBA* parent = makeRGBA();
    SGNodeRGBA* child = makeRGBA();
    child->setColor(sgc3(255, 128, 0));
    parent->addChild(child);
    parent->setCascadeColorEnabled(true);
    // Red is 255 * 128 / 255 = 128, green 128 * 255 / 255 = 128, and blue stays 0. The child's own
    // colour is kept apart from the displayed one.
    parent->setColor(sgc3(128, 255, 255));
    const sgColor3B c = child->getDisplayedColor();
    EXPECT_EQ(c.r, 128);
    EXPECT_EQ(c.g, 128);
    EXPECT_EQ(c.b, 0);
    EXPECT_TRUE(child->getColor() == sgc3(255, 128, 0));
    EXPECT_FALSE(child->isOpacityModifyRGB());
}

TEST_F(NodeRGBATest, AtlasNodeOnPremultipliedTexturePremultipliesItsColour) {
    SGTexture2D* tex = sg2dtest::quadrantsTexture();
    ASSERT_TRUE(tex->hasPremultipliedAlpha());
    SGAtlasNode* n = SGAtlasNode::create(tex, 8, 8, 4);
    ASSERT_NE(n, nullptr);
    // Tiles of 8 by 8 fit twice in each direction, so the texture yields four items.
    EXPECT_EQ(n->getItemsPerRow(), 2u);
    EXPECT_EQ(n->getItemsPerColumn(), 2u);
    EXPECT_EQ(n->getCharacterAdvance(), 8u);
    EXPECT_EQ(n->getQuadsToDraw(), 4u);
    EXPECT_EQ(n->getBlendFunc().src, static_cast<unsigned int>(GL_ONE));
    n->setOpacity(128);
    // With premultiplied alpha the displayed colour is scaled by the opacity, 255 * 128 / 255 =
    // 128, and blending uses GL_ONE for the source. getColor() still reports the colour as it was
    // set.
    EXPECT_TRUE(n->getDisplayedColor() == sgc3(128, 128, 128));
    EXPECT_TRUE(n->getColor() == sgWHITE);
}

TEST_F(NodeRGBATest, AtlasNodeOnStraightTextureKeepsItsColour) {
    SGTexture2D* tex = sg2dtest::solidTexture(16, 16);
    SGAtlasNode* n = SGAtlasNode::create(tex, 4, 4, 1);
    ASSERT_NE(n, nullptr);
    EXPECT_FALSE(n->isOpacityModifyRGB());
    // A straight texture leaves the alpha multiplication to blending, so opacity must not darken
    // the colour as well.
    EXPECT_EQ(n->getBlendFunc().src, static_cast<unsigned int>(GL_SRC_ALPHA));
    n->setOpacity(128);
    EXPECT_TRUE(n->getDisplayedColor() == sgWHITE);
    tex->release();
}

TEST_F(NodeRGBATest, AtlasNodeDrawsItsQuadsTintedByItsColour) {
    SGTexture2D* tex = sg2dtest::solidTexture(16, 16);
    SGAtlasNode* n = SGAtlasNode::create(tex, 8, 8, 2);
    ASSERT_NE(n, nullptr);
    sgV3F_C4B_T2F_Quad q;
    q.bl.vertices = {4, 4, 0};
    q.br.vertices = {12, 4, 0};
    q.tl.vertices = {4, 12, 0};
    q.tr.vertices = {12, 12, 0};
    // White vertices leave the tint to the node's own colour.
    for (sgV3F_C4B_T2F* v : {&q.tl, &q.bl, &q.tr, &q.br}) v->colors = {255, 255, 255, 255};
    n->getTextureAtlas()->updateQuad(&q, 0);
    // The atlas has room for two quads but one is filled, so drawing is limited to that one.
    n->setQuadsToDraw(1);
    n->setColor(sgc3(255, 0, 0));
    // The counter is global, so the test compares it with its value before the visit.
    const uint32_t before = g_drawCallCounter;
    n->visit();
    EXPECT_EQ(g_drawCallCounter, before + 1);
    EXPECT_EQ(sg2dtest::readPixel(8, 8), (RGBA{255, 0, 0, 255}));
    // The quad spans 4 to 12 on both axes, so x = 14 lies outside and keeps the cleared,
    // transparent background.
    EXPECT_EQ(sg2dtest::readPixel(14, 8), (RGBA{0, 0, 0, 0}));
    tex->release();
}
