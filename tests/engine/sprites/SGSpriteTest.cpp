// Sprites drawn headless: placement of the texture rectangle, rotated
// frames, premultiplied opacity, tint, the shared white texture and the quad
// placed before the draw.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/SGDirector.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/math/kmMat4.h"
#include "engine/shaders/SGGLProgram.h"
#include "engine/shaders/SGShaderCache.h"
#include "engine/shaders/SGShaders.h"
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

// Adds nothing to the shared fixture but the suite name under which these tests are listed.
class SpriteTest : public sg2dtest::SpriteGLTest {};

const RGBA kRed{255, 0, 0, 255};
const RGBA kGreen{0, 255, 0, 255};
const RGBA kBlue{0, 0, 255, 255};
const RGBA kWhite{255, 255, 255, 255};
// Equals the clear colour set in SetUp, so a pixel that still compares equal to it was not visibly
// drawn on.
const RGBA kClear{0, 0, 0, 0};

}  // namespace

TEST_F(SpriteTest, DrawsItsTextureRectangleCentredOnItsPosition) {
    SGSprite* s = SGSprite::create(sg2dtest::quadrantsPath());
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->getContentSize().equals(SGSize(16, 16)));
    s->setPosition(SGPoint(32, 32));  // anchor (0.5, 0.5): covers 24..40
    // The counter runs on across draws, so the test compares the difference and not the value
    // itself.
    const uint32_t before = g_drawCallCounter;
    s->visit();
    EXPECT_EQ(g_drawCallCounter, before + 1);
    // Pixels are read with y growing upwards, so the picture's top row is found at high y. The
    // quad's centre is (32, 32), which puts (26, 37) in the upper left quarter, red in the
    // fixture.
    EXPECT_EQ(sg2dtest::readPixel(26, 37), kRed);
    EXPECT_EQ(sg2dtest::readPixel(37, 37), kGreen);
    EXPECT_EQ(sg2dtest::readPixel(26, 26), kBlue);
    EXPECT_EQ(sg2dtest::readPixel(37, 26), kWhite);
    EXPECT_EQ(sg2dtest::readPixel(22, 32), kClear);
    EXPECT_EQ(sg2dtest::readPixel(42, 32), kClear);
    // 4096 pixels less the 256 of the quad leaves 3840 clear ones. The exact count catches a quad
    // that is one row or column too large or too small, which the single samples above could miss.
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 64, 64, kClear, 0), 64 * 64 - 16 * 16);
}

TEST_F(SpriteTest, SubRectangleShowsOnlyThatPart) {
    // The texture's top-right quadrant (texture y grows downwards).
    SGSprite* s = SGSprite::create(sg2dtest::quadrantsPath(), SGRect(8, 0, 8, 8));
    ASSERT_NE(s, nullptr);
    // With the anchor at the corner the 8 x 8 quad covers 10..18 on both axes, so the pixel at x =
    // 19 must stay clear.
    s->setAnchorPoint(SGPointZero);
    s->setPosition(SGPoint(10, 10));
    s->visit();
    EXPECT_EQ(sg2dtest::countPixels(10, 10, 8, 8, kGreen, 0), 64);
    EXPECT_EQ(sg2dtest::readPixel(19, 12), kClear);
}

TEST_F(SpriteTest, RotatedRectMapsWidthOntoTheTextureVerticalAxis) {
    // A side of 100 pixels makes each texture coordinate the pixel position divided by 100, so the
    // expected values can be read off the rectangle.
    SGTexture2D* t = sg2dtest::solidTexture(100, 100);
    SGSprite* s = SGSprite::createWithTexture(t, SGRect(0, 0, 1, 1));
    ASSERT_NE(s, nullptr);
    // A rotated rectangle keeps its origin, but its width of 30 runs along v and its height of 40
    // along u. So u goes from 10/100 to (10 + 40)/100 = 0.5, and v from 20/100 to (20 + 30)/100 =
    // 0.5.
    s->setTextureRect(SGRect(10, 20, 30, 40), true, SGSize(30, 40));
    const sgV3F_C4B_T2F_Quad& q = s->getQuad();
    EXPECT_FLOAT_EQ(q.bl.texCoords.u, 0.1f);
    EXPECT_FLOAT_EQ(q.bl.texCoords.v, 0.2f);
    EXPECT_FLOAT_EQ(q.tr.texCoords.u, 0.5f);
    EXPECT_FLOAT_EQ(q.tr.texCoords.v, 0.5f);
    // Going from bl to br changes only v: moving right on the screen moves down the texture.
    EXPECT_FLOAT_EQ(q.br.texCoords.u, 0.1f);
    EXPECT_FLOAT_EQ(q.br.texCoords.v, 0.5f);
    EXPECT_FLOAT_EQ(q.tl.texCoords.u, 0.5f);
    EXPECT_FLOAT_EQ(q.tl.texCoords.v, 0.2f);
    // solidTexture() leaves its reference with the caller, unlike the autoreleased sprite, so the
    // test has to give it back.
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
    // The shown frame is 16 wide and 8 high. These two samples lie just above and just right of
    // it, and would be covered if width and height were not swapped in the texture lookup.
    EXPECT_EQ(sg2dtest::readPixel(1, 9), kClear);
    EXPECT_EQ(sg2dtest::readPixel(17, 1), kClear);
}

TEST_F(SpriteTest, OpacityIsPremultipliedIntoTheColour) {
    SGSprite* s = SGSprite::create(sg2dtest::quadrantsPath());
    ASSERT_NE(s, nullptr);
    // The rest of the test depends on this flag: a premultiplied texture makes the sprite scale
    // its colour by the opacity as well.
    ASSERT_TRUE(s->getTexture()->hasPremultipliedAlpha());
    EXPECT_TRUE(s->isOpacityModifyRGB());
    s->setOpacity(128);
    // The tint is white, so each channel becomes 255 * 128 / 255 = 128, the same as alpha.
    const sgColor4B c = s->getQuad().tl.colors;
    EXPECT_EQ(c.r, 128);
    EXPECT_EQ(c.g, 128);
    EXPECT_EQ(c.b, 128);
    EXPECT_EQ(c.a, 128);
    s->setPosition(SGPoint(32, 32));
    s->visit();
    // The target was cleared to zero, so blending adds nothing from behind and the white quadrant
    // shows the vertex colour itself. The comparison allows for rounding in the shader and the
    // blend.
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(37, 26), RGBA{128, 128, 128, 128}))
        << sg2dtest::readPixel(37, 26);
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(26, 37), RGBA{128, 0, 0, 128}));
}

TEST_F(SpriteTest, StraightAlphaTextureKeepsItsColourUnderOpacity) {
    SGTexture2D* t = sg2dtest::solidTexture(4, 4);
    SGSprite* s = SGSprite::createWithTexture(t);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->isOpacityModifyRGB());
    // Here the blend function multiplies by alpha at draw time. The vertex colour must therefore
    // stay at 255 while only its alpha drops to 128, or the opacity would count twice.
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
    // Blue (0, 0, 255) times the tint (255, 128, 0) is zero in every colour channel. Nothing needs
    // rounding, so the match can be exact.
    EXPECT_EQ(sg2dtest::readPixel(26, 26), (RGBA{0, 0, 0, 255}));  // blue tinted without blue
    // Green keeps 255 * 128 / 255 = 128 of its channel.
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(37, 37), RGBA{0, 128, 0, 255}));
}

TEST_F(SpriteTest, NoTextureDrawsTheSharedWhite) {
    SGSprite* a = SGSprite::create();
    SGSprite* b = SGSprite::createWithTexture(nullptr, SGRect(0, 0, 4, 4));
    ASSERT_NE(a, nullptr);
    // Both ways of making a sprite without a texture must end at this one cached object, so the
    // pointers are compared and not the contents.
    SGTexture2D* white = SGTextureCache::sharedTextureCache()->textureForKey(kSGWhiteTextureKey);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(a->getTexture(), white);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getTexture(), white);
    EXPECT_EQ(white->getPixelsWide(), 2u);
    // The rectangle is far larger than the 2 x 2 texture, yet all 100 pixels of 15..25 must come
    // out in the tint. A plain coloured box can thus be drawn from a sprite with no picture.
    a->setTextureRect(SGRect(0, 0, 10, 10));
    a->setColor(sgc3(0, 255, 0));
    a->setPosition(SGPoint(20, 20));
    a->visit();
    EXPECT_EQ(sg2dtest::countPixels(15, 15, 10, 10, kGreen, 0), 100);
    // Taking the texture away later falls back to the same shared white, so getTexture() does not
    // become null.
    a->setTexture(nullptr);
    EXPECT_EQ(a->getTexture(), white);
}

TEST_F(SpriteTest, UnloadablePictureGivesAnEmptySpriteThatDrawsNothing) {
    SGSprite* s = SGSprite::create(::qvtest::places::at(QV_FIXTURES, "/sprites/does-not-exist.png"));
    ASSERT_NE(s, nullptr);
    // A failed load still returns a sprite, but with a rectangle of zero size. Its quad has no
    // area, which is why the visit below leaves all 4096 pixels clear.
    EXPECT_TRUE(s->getTextureRect().size.equals(SGSizeZero));
    s->setPosition(SGPoint(32, 32));
    s->visit();
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 64, 64, kClear, 0), 64 * 64);
}

TEST_F(SpriteTest, FramesRoundTripAndUnknownNamesFail) {
    SGSprite* s = SGSprite::create(sg2dtest::quadrantsPath(), SGRect(8, 8, 8, 8));
    ASSERT_NE(s, nullptr);
    // The frame is built from what the sprite shows now, so it must carry the same rectangle and
    // be recognised as displayed.
    SGSpriteFrame* f = s->displayFrame();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->getRect().equals(SGRect(8, 8, 8, 8)));
    EXPECT_TRUE(s->isFrameDisplayed(f));
    SGSpriteFrame* other = SGSpriteFrame::createWithTexture(s->getTexture(), SGRect(0, 0, 8, 8), false, SGPointZero,
                                                            SGSize(8, 8));
    // Both frames use the same texture and differ only in the rectangle, so the comparison has to
    // look at the rectangle too.
    EXPECT_FALSE(s->isFrameDisplayed(other));
    s->setDisplayFrame(other);
    EXPECT_TRUE(s->isFrameDisplayed(other));

    // A missing frame gives null and no empty sprite, unlike a missing picture file.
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
    // The offset is measured between centres and turned into a corner position: 4 + (16 - 8) / 2 =
    // 8 across and 0 + (16 - 8) / 2 = 4 up.
    EXPECT_TRUE(s->getOffsetPosition().equals(SGPoint(8, 4)));
}

namespace {

// The built-in sprite program built again, without the shader cache's word
// that it takes placed vertices: it gets each sprite's own matrix.
SGGLProgram* unplacedSpriteProgram() {
    SGGLProgram* p = new SGGLProgram();
    if (p->initWithVertexShaderByteArray(sgPositionTextureColor_vert, sgPositionTextureColor_frag)) {
        // GL fixes attribute indices when a program is linked, so the names are bound before
        // link(). Uniform locations exist only after it, so updateUniforms() comes last.
        p->addAttribute(kSGAttributeNamePosition, kSGVertexAttrib_Position);
        p->addAttribute(kSGAttributeNameColor, kSGVertexAttrib_Color);
        p->addAttribute(kSGAttributeNameTexCoord, kSGVertexAttrib_TexCoords);
        p->link();
        p->updateUniforms();
    }
    // The caller does not own the program. It lives until the fixture pops the pool, long enough
    // for the drawing in the test.
    p->autorelease();
    return p;
}

// Turned, scaled and moved parents over small sprites turned and scaled
// again, drawn with `program` (each sprite's own when null); the whole
// target read back. Their edges fall between pixel centres at many odd
// places, where a vertex placed a rounding apart changes a pixel.
std::vector<RGBA> drawTurnedTrees(SGGLProgram* program) {
    // 48 x 60 units over the 64 x 64 pixels: scales no power of two, as a
    // 768-pixel-high window has.
    sg2dtest::setPixelProjection(48, 60);
    // The function runs twice on one target, so the pixels of the earlier run must go first.
    glClear(GL_COLOR_BUFFER_BIT);
    SGNode* root = SGNode::create();
    // The seed starts afresh on each call. Both runs therefore get the same numbers and build the
    // same trees, and only the program differs.
    uint32_t seed = 12345;
    auto next = [&seed](float from, float to) {
        // Unsigned overflow wraps by definition, so the sequence is repeatable. Sixteen of the
        // bits are then scaled to the range from..to, both ends included.
        seed = seed * 1103515245u + 12345u;
        return from + (to - from) * static_cast<float>((seed >> 8) & 0xFFFF) / 65535.0f;
    };
    // Steps of a quarter pixel and of 90 degrees put many edges exactly on
    // pixel centres, where the fill rule's tie is decided by the last bit.
    auto quarter = [&next](float from, float to) { return std::floor(next(from, to) * 4.0f) / 4.0f; };
    for (int i = 0; i < 400; ++i) {
        SGNode* parent = SGNode::create();
        parent->setPosition(SGPoint(quarter(0, 48), quarter(0, 60)));
        parent->setRotation(90.0f * std::floor(next(0, 4)));
        parent->setScale(quarter(0.25f, 1.5f));
        SGSprite* s = SGSprite::create(sg2dtest::quadrantsPath());
        s->setPosition(SGPoint(quarter(-5, 5), quarter(-5, 5)));
        // Every third sprite gets any angle at all and the others a quarter turn. Both branches
        // take one number, so the sequence stays in step.
        s->setRotation(i % 3 == 0 ? next(0, 360) : 90.0f * std::floor(next(0, 4)));
        s->setScaleX(quarter(0.5f, 1.5f));
        // An opacity under 255 lets lower sprites show through, so a pixel gained or lost at an
        // edge can still be noticed after others are drawn over it.
        s->setOpacity(static_cast<GLubyte>(next(100, 255)));
        if (program) s->setShaderProgram(program);
        parent->addChild(s);
        root->addChild(parent);
    }
    root->visit();
    // The pixels are copied out here, before a second call clears the target.
    return sg2dtest::readPixels(0, 0, 64, 64);
}

}  // namespace

TEST_F(SpriteTest, AQuadPlacedBeforeTheDrawGivesTheSamePixelsAsTheSpritesOwnMatrix) {
    SGGLProgram* builtIn = SGShaderCache::sharedShaderCache()->programForKey(kSGShader_PositionTextureColor);
    // The comparison means something only if the two programs really take the two different paths,
    // so both flags are checked before drawing.
    ASSERT_TRUE(builtIn->takesPlacedVertices());
    SGGLProgram* unplaced = unplacedSpriteProgram();
    ASSERT_FALSE(unplaced->takesPlacedVertices());
    const std::vector<RGBA> placed = drawTurnedTrees(nullptr);
    const std::vector<RGBA> byMatrix = drawTurnedTrees(unplaced);
    ASSERT_EQ(placed.size(), byMatrix.size());
    int drawn = 0, differing = 0;
    for (size_t i = 0; i < placed.size(); ++i) {
        // Counts pixels that were touched at all. Without the lower bound below, two blank targets
        // would agree and the test would pass for nothing.
        if (!(byMatrix[i] == kClear)) ++drawn;
        if (!(placed[i] == byMatrix[i])) ++differing;
    }
    EXPECT_GT(drawn, 1000);
    // No tolerance is allowed: both paths must round every vertex alike, or edges on pixel centres
    // would fall differently.
    EXPECT_EQ(differing, 0);
}

TEST_F(SpriteTest, SpritesPlacedBeforeTheDrawLeaveTheProgramsMatrixAtTheIdentity) {
    SGGLProgram* program = SGShaderCache::sharedShaderCache()->programForKey(kSGShader_PositionTextureColor);
    SGNode* root = SGNode::create();
    SGSprite* a = SGSprite::create(sg2dtest::quadrantsPath());
    SGSprite* b = SGSprite::create(sg2dtest::quadrantsPath());
    a->setPosition(SGPoint(12, 12));
    b->setPosition(SGPoint(44, 40));
    b->setScale(0.5f);
    root->addChild(a);
    root->addChild(b);
    root->visit();
    // Sprite a covers 4..20 on both axes, so (9, 9) is in its lower left, blue. Sprite b at half
    // scale covers 40..48 by 36..44, so (46, 42) is in its upper right, green.
    EXPECT_EQ(sg2dtest::readPixel(9, 9), kBlue);
    EXPECT_EQ(sg2dtest::readPixel(46, 42), kGreen);
    // The matrix last sent is the identity, so the next sprite sends none.
    kmMat4 identity;
    kmMat4Identity(&identity);
    const int mvp = program->getUniformLocation(kSGUniformMVPMatrix);
    // GL reports -1 for a uniform the linked program does not use, and the next check would then
    // prove nothing.
    ASSERT_GE(mvp, 0);
    // The call returns false when the given values equal those last sent, which shows the matrix
    // is already the identity.
    EXPECT_FALSE(program->updateUniformLocation(mvp, identity.mat, sizeof(identity.mat)));
}
