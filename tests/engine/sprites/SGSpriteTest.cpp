// Sprites drawn headless: placement of the texture rectangle, rotated
// frames, premultiplied opacity, tint and the shared white texture.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/base/SGDirector.h"
#include "engine/sprites/SGAnimationCache.h"
#include "engine/sprites/SGSprite.h"
#include "engine/sprites/SGSpriteFrame.h"
#include "engine/sprites/SGSpriteFrameCache.h"
#include "engine/textures/SGTexture2D.h"
#include "engine/textures/SGTextureCache.h"
#include "tests/engine/sprites/SpriteTestSupport.h"

using namespace sg2d;
using sg2dtest::RGBA;

namespace {

class SpriteTest : public sg2dtest::SpriteGLTest {};

const RGBA kRed{255, 0, 0, 255};
const RGBA kGreen{0, 255, 0, 255};
const RGBA kBlue{0, 0, 255, 255};
const RGBA kWhite{255, 255, 255, 255};
const RGBA kClear{0, 0, 0, 0};

}  // namespace

TEST_F(SpriteTest, DrawsItsTextureRectangleCentredOnItsPosition) {
    SGSprite* s = SGSprite::create(sg2dtest::quadrantsPath());
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->getContentSize().equals(SGSize(16, 16)));
    s->setPosition(SGPoint(32, 32));  // anchor (0.5, 0.5): covers 24..40
    const uint32_t before = g_drawCallCounter;
    s->visit();
    EXPECT_EQ(g_drawCallCounter, before + 1);
    EXPECT_EQ(sg2dtest::readPixel(26, 37), kRed);
    EXPECT_EQ(sg2dtest::readPixel(37, 37), kGreen);
    EXPECT_EQ(sg2dtest::readPixel(26, 26), kBlue);
    EXPECT_EQ(sg2dtest::readPixel(37, 26), kWhite);
    EXPECT_EQ(sg2dtest::readPixel(22, 32), kClear);
    EXPECT_EQ(sg2dtest::readPixel(42, 32), kClear);
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 64, 64, kClear, 0), 64 * 64 - 16 * 16);
}

TEST_F(SpriteTest, SubRectangleShowsOnlyThatPart) {
    // The texture's top-right quadrant (texture y grows downwards).
    SGSprite* s = SGSprite::create(sg2dtest::quadrantsPath(), SGRect(8, 0, 8, 8));
    ASSERT_NE(s, nullptr);
    s->setAnchorPoint(SGPointZero);
    s->setPosition(SGPoint(10, 10));
    s->visit();
    EXPECT_EQ(sg2dtest::countPixels(10, 10, 8, 8, kGreen, 0), 64);
    EXPECT_EQ(sg2dtest::readPixel(19, 12), kClear);
}

TEST_F(SpriteTest, RotatedRectMapsWidthOntoTheTextureVerticalAxis) {
    SGTexture2D* t = sg2dtest::solidTexture(100, 100);
    SGSprite* s = SGSprite::createWithTexture(t, SGRect(0, 0, 1, 1));
    ASSERT_NE(s, nullptr);
    s->setTextureRect(SGRect(10, 20, 30, 40), true, SGSize(30, 40));
    const sgV3F_C4B_T2F_Quad& q = s->getQuad();
    EXPECT_FLOAT_EQ(q.bl.texCoords.u, 0.1f);
    EXPECT_FLOAT_EQ(q.bl.texCoords.v, 0.2f);
    EXPECT_FLOAT_EQ(q.tr.texCoords.u, 0.5f);
    EXPECT_FLOAT_EQ(q.tr.texCoords.v, 0.5f);
    EXPECT_FLOAT_EQ(q.br.texCoords.u, 0.1f);
    EXPECT_FLOAT_EQ(q.br.texCoords.v, 0.5f);
    EXPECT_FLOAT_EQ(q.tl.texCoords.u, 0.5f);
    EXPECT_FLOAT_EQ(q.tl.texCoords.v, 0.2f);
    t->release();
}

TEST_F(SpriteTest, RotatedFrameDrawsTheTextureTurned) {
    SGTexture2D* tex = sg2dtest::quadrantsTexture();
    // The texture's left half (8 x 16) stored turned: shown 16 wide, 8 high.
    SGSpriteFrame* f = SGSpriteFrame::createWithTexture(tex, SGRect(0, 0, 16, 8), true, SGPointZero, SGSize(16, 8));
    SGSprite* s = SGSprite::createWithSpriteFrame(f);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isTextureRectRotated());
    s->setAnchorPoint(SGPointZero);
    s->setPosition(SGPoint(0, 0));
    s->visit();
    // Along the shown bottom edge runs the texture's left column: red at
    // the top of the picture, blue at its bottom.
    EXPECT_EQ(sg2dtest::readPixel(1, 1), kRed);
    EXPECT_EQ(sg2dtest::readPixel(14, 1), kBlue);
    EXPECT_EQ(sg2dtest::readPixel(1, 9), kClear);
    EXPECT_EQ(sg2dtest::readPixel(17, 1), kClear);
}

TEST_F(SpriteTest, OpacityIsPremultipliedIntoTheColour) {
    SGSprite* s = SGSprite::create(sg2dtest::quadrantsPath());
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->getTexture()->hasPremultipliedAlpha());
    EXPECT_TRUE(s->isOpacityModifyRGB());
    s->setOpacity(128);
    const sgColor4B c = s->getQuad().tl.colors;
    EXPECT_EQ(c.r, 128);
    EXPECT_EQ(c.g, 128);
    EXPECT_EQ(c.b, 128);
    EXPECT_EQ(c.a, 128);
    s->setPosition(SGPoint(32, 32));
    s->visit();
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(37, 26), RGBA{128, 128, 128, 128}))
        << sg2dtest::readPixel(37, 26);
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(26, 37), RGBA{128, 0, 0, 128}));
}

TEST_F(SpriteTest, StraightAlphaTextureKeepsItsColourUnderOpacity) {
    SGTexture2D* t = sg2dtest::solidTexture(4, 4);
    SGSprite* s = SGSprite::createWithTexture(t);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->isOpacityModifyRGB());
    EXPECT_EQ(s->getBlendFunc().src, static_cast<unsigned int>(GL_SRC_ALPHA));
    s->setOpacity(128);
    EXPECT_EQ(s->getQuad().bl.colors.r, 255);
    EXPECT_EQ(s->getQuad().bl.colors.a, 128);
    t->release();
}

TEST_F(SpriteTest, ColourTintsTheTexture) {
    SGSprite* s = SGSprite::create(sg2dtest::quadrantsPath());
    ASSERT_NE(s, nullptr);
    s->setColor(sgc3(255, 128, 0));
    s->setPosition(SGPoint(32, 32));
    s->visit();
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(37, 26), RGBA{255, 128, 0, 255}));
    EXPECT_EQ(sg2dtest::readPixel(26, 26), (RGBA{0, 0, 0, 255}));  // blue tinted without blue
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(37, 37), RGBA{0, 128, 0, 255}));
}

TEST_F(SpriteTest, NoTextureDrawsTheSharedWhite) {
    SGSprite* a = SGSprite::create();
    SGSprite* b = SGSprite::createWithTexture(nullptr, SGRect(0, 0, 4, 4));
    ASSERT_NE(a, nullptr);
    SGTexture2D* white = SGTextureCache::sharedTextureCache()->textureForKey(kSGWhiteTextureKey);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(a->getTexture(), white);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getTexture(), white);
    EXPECT_EQ(white->getPixelsWide(), 2u);
    a->setTextureRect(SGRect(0, 0, 10, 10));
    a->setColor(sgc3(0, 255, 0));
    a->setPosition(SGPoint(20, 20));
    a->visit();
    EXPECT_EQ(sg2dtest::countPixels(15, 15, 10, 10, kGreen, 0), 100);
    a->setTexture(nullptr);
    EXPECT_EQ(a->getTexture(), white);
}

TEST_F(SpriteTest, UnloadablePictureGivesAnEmptySpriteThatDrawsNothing) {
    SGSprite* s = SGSprite::create(::qvtest::places::at(QV_FIXTURES, "/sprites/does-not-exist.png"));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->getTextureRect().size.equals(SGSizeZero));
    s->setPosition(SGPoint(32, 32));
    s->visit();
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 64, 64, kClear, 0), 64 * 64);
}

TEST_F(SpriteTest, FramesRoundTripAndUnknownNamesFail) {
    SGSprite* s = SGSprite::create(sg2dtest::quadrantsPath(), SGRect(8, 8, 8, 8));
    ASSERT_NE(s, nullptr);
    SGSpriteFrame* f = s->displayFrame();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->getRect().equals(SGRect(8, 8, 8, 8)));
    EXPECT_TRUE(s->isFrameDisplayed(f));
    SGSpriteFrame* other = SGSpriteFrame::createWithTexture(s->getTexture(), SGRect(0, 0, 8, 8), false, SGPointZero,
                                                            SGSize(8, 8));
    EXPECT_FALSE(s->isFrameDisplayed(other));
    s->setDisplayFrame(other);
    EXPECT_TRUE(s->isFrameDisplayed(other));

    EXPECT_EQ(SGSprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(SGSprite::createWithSpriteFrameName("no-such-frame"), nullptr);
    // An animation that does not exist changes nothing.
    s->setDisplayFrameWithAnimationName("no-such-animation", 0);
    EXPECT_TRUE(s->isFrameDisplayed(other));
}

TEST_F(SpriteTest, TrimmedFrameIsPlacedByItsOffset) {
    SGTexture2D* tex = sg2dtest::quadrantsTexture();
    // An 8 x 8 rect inside a 16 x 16 untrimmed image, pushed 4 right of centre.
    SGSpriteFrame* f = SGSpriteFrame::createWithTexture(tex, SGRect(0, 0, 8, 8), false, SGPoint(4, 0), SGSize(16, 16));
    SGSprite* s = SGSprite::createWithSpriteFrame(f);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->getContentSize().equals(SGSize(16, 16)));
    EXPECT_TRUE(s->getOffsetPosition().equals(SGPoint(8, 4)));
}
