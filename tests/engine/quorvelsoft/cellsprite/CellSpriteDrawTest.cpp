/*
 * Draws cell sprites, world sprites and world images into a 128 x 64 GL target and counts pixels
 * of known colours to check where and how they land. The fixture builds a 16 x 16 texture of four
 * plain quadrants with three clips on it, and meta() wraps them in a definition with four
 * animations; a test makes a node from these, visits it and reads the target back. The last test
 * draws nothing and checks the bounds of a world image alone. A definition is declared ahead of
 * the nodes that use it, so the nodes are released first.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/quorvelsoft/cell/WorldObjects.h"
#include "engine/quorvelsoft/cellsprite/CCellSprite.h"
#include "engine/quorvelsoft/cellsprite/CCellWorldImage.h"
#include "engine/quorvelsoft/cellsprite/CCellWorldSprite.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/graphics/TilesGroup.h"
#include "engine/shaders/SGGLStateCache.h"
#include "tests/engine/quorvelsoft/cellsprite/CellSpriteTestSupport.h"
#include "tests/engine/quorvelsoft/graphics/GraphicsTestSupport.h"
#include "tests/engine/quorvelsoft/texture/QVTexTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

using cellspritetest::Animation;
using cellspritetest::makeSet;
using cellspritetest::Part;
using cellspritetest::Step;
using qvtex::Colour;
using sg2dtest::RGBA;

namespace {

const RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};

using cellspritetest::NodePtr;

// Clip 0: 16 x 8, red left half, green right half. Clip 1: 8 x 8 blue.
// Clip 2: 8 x 8 white. Pictures' first rows land at the smaller y.
class CellSpriteDrawTest : public sg2dtest::GLTest {
protected:
    int targetWidth() const override { return 128; }
    int targetHeight() const override { return 64; }
    void SetUp() override {
        // The base class goes first: the GL calls and the texture below need a current context.
        GLTest::SetUp();
        qvtex::setPixelProjection(targetWidth(), targetHeight());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        tiles.setTexture(qvtex::quadTexture(16, 16, Colour{255, 0, 0, 255}, Colour{0, 255, 0, 255},
                                            Colour{0, 0, 255, 255}, Colour{255, 255, 255, 255}));
        tiles.setTile(0, 0, 0, 16, 8);
        tiles.setTile(1, 0, 8, 8, 8);
        tiles.setTile(2, 8, 8, 8, 8);
        tiles.buildBuffer();
    }
    void clear() { glClear(GL_COLOR_BUFFER_BIT); }
    int count(int x, int y, int w, int h, RGBA c) { return sg2dtest::countPixels(x, y, w, h, c, 3); }
    int all(RGBA c) { return count(0, 0, targetWidth(), targetHeight(), c); }
    // Animations: 0 "clip" shows clip 0 with `trans` at (2, 3); 1 "blue"; 2
    // "white"; 3 "faint": white at step opacity 0.5.
    std::unique_ptr<qv::CSpriteMeta> meta(int trans = 0) {
        qv::SpriteSet set = makeSet({Part{2, 3, 0, trans}, Part{0, 0, 1, 0}, Part{0, 0, 2, 0}}, {{0}, {1}, {2}},
                                    {Animation{"clip", {Step{0}}}, Animation{"blue", {Step{1}}},
                                     Animation{"white", {Step{2}}}, Animation{"faint", {Step{2, 0.5f}}}});
        return std::make_unique<qv::CSpriteMeta>(set, &tiles);
    }
    qv::TilesGroup tiles{"images", 3};
};

TEST_F(CellSpriteDrawTest, FrameIsDrawnAtTheNodeWithThePartsTransform) {
    struct Case {
        int trans;
        int w, h;
        // Where the clip's red (left) half lands inside the box.
        int redX, redY, greenX, greenY;
    };
    // Each half of the clip is one plain colour, so a half turn and a mirror expect the same
    // picture, as do no transform and the mirrored half turn. With TRANS_R_90 the box becomes 8 x
    // 16: red lands at (22, 13) and green eight rows on, at (22, 21).
    const Case cases[] = {
        {qv::TRANS_NONE, 16, 8, 0, 0, 8, 0},  {qv::TRANS_R_90, 8, 16, 0, 0, 0, 8},
        {qv::TRANS_R_180, 16, 8, 8, 0, 0, 0}, {qv::TRANS_R_270, 8, 16, 0, 8, 0, 0},
        {qv::TRANS_MIRROR, 16, 8, 8, 0, 0, 0}, {qv::TRANS_MR_180, 16, 8, 0, 0, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trans);
        clear();
        auto m = meta(c.trans);
        NodePtr<qv::CCellSprite> s(new qv::CCellSprite(m.get()));
        s->setPosition(20, 10);
        s->visit();
        // Part at (2, 3) inside a node at (20, 10).
        const int x = 22, y = 13;
        EXPECT_EQ(count(x + c.redX, y + c.redY, 8, 8, kRed), 64);
        EXPECT_EQ(count(x + c.greenX, y + c.greenY, 8, 8, kGreen), 64);
        EXPECT_EQ(all(kBlack), 128 * 64 - c.w * c.h) << "nothing outside the clip's box";
    }
}

TEST_F(CellSpriteDrawTest, TheCurrentAnimationIsTheOneDrawn) {
    auto m = meta();
    NodePtr<qv::CCellSprite> s(new qv::CCellSprite(m.get()));
    s->setAnimate(std::string("blue"));
    s->visit();
    EXPECT_EQ(count(0, 0, 8, 8, kBlue), 64);
    EXPECT_EQ(all(kBlack), 128 * 64 - 64);
    clear();
    // There are four animations, so 7 becomes 7 - 4 = 3, and -2 counts back from the end to 4 - 2
    // = 2. The second call decides what is drawn; full white tells "white" from the half opaque
    // "faint".
    s->setAnimate(7);  // wraps to 3 "faint"
    s->setAnimate(-2);  // wraps to 2 "white"
    s->visit();
    EXPECT_EQ(count(0, 0, 8, 8, kWhite), 64);
}

TEST_F(CellSpriteDrawTest, ScaleAppliesToTheFrameAndTheChildren) {
    auto m = meta();
    NodePtr<qv::CCellSprite> parent(new qv::CCellSprite(m.get()));
    parent->setAnimate(1);
    parent->scale = 2;
    auto* child = new qv::CCellSprite(m.get());
    child->setAnimate(2);
    child->setPosition(10, 0);
    parent->addChild(child);
    // This gives up the reference that came with new; the parent keeps the child alive from here.
    child->release();
    parent->visit();
    // At scale 2 each 8 x 8 clip fills 16 x 16 = 256 pixels. The child's position is scaled as
    // well, so its x of 10 lands at 20.
    EXPECT_EQ(count(0, 0, 16, 16, kBlue), 256);
    EXPECT_EQ(count(20, 0, 16, 16, kWhite), 256);
    EXPECT_EQ(all(kBlack), 128 * 64 - 512);
}

TEST_F(CellSpriteDrawTest, NodeOpacityAndStepOpacityMultiply) {
    auto m = meta();
    NodePtr<qv::CCellSprite> s(new qv::CCellSprite(m.get()));
    s->setAnimate(std::string("faint"));
    s->alpha = 0.5f;
    qv::Graphics2D* g = qv::Graphics2D::getInstance();
    // This pair differs from the one the node draws with, so the checks below can tell a restored
    // pair from one left behind.
    g->setBlendFunc(GL_ONE, GL_ZERO);
    const float before = g->getAlpha();
    // The node's 0.5 times the step's 0.5 is 0.25, which gives a colour of 255 x 0.25 = 64. Alpha
    // is blended with the same factors: 64 x 0.25 + 255 x 0.75 = 207.
    s->visit();
    // White at 0.25 over opaque black.
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(3, 3), RGBA{64, 64, 64, 207}, 3))
        << sg2dtest::readPixel(3, 3);
    EXPECT_FLOAT_EQ(g->getAlpha(), before) << "the context's alpha is put back";
    EXPECT_EQ(g->getBlendFunc().src, static_cast<unsigned int>(GL_ONE)) << "and its blend pair";
    EXPECT_EQ(g->getBlendFunc().dst, static_cast<unsigned int>(GL_ZERO));
}

TEST_F(CellSpriteDrawTest, TheNodesBlendPairIsUsed) {
    // The blue background shows which blend pair was used: the default one lets opaque red replace
    // it, while GL_ONE, GL_ONE adds the two to (255, 0, 128). The second draw sits 40 to the right
    // so that it starts from untouched background.
    glClearColor(0, 0, 0.5f, 1);
    clear();
    auto m = meta();
    NodePtr<qv::CCellSprite> s(new qv::CCellSprite(m.get()));
    s->setPosition(0, 0);
    s->visit();
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(3, 4), kRed, 3)) << sg2dtest::readPixel(3, 4);
    s->blendSrc = GL_ONE;
    s->blendDst = GL_ONE;
    s->setPosition(40, 0);
    s->visit();
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(43, 4), RGBA{255, 0, 128, 255}, 3))
        << sg2dtest::readPixel(43, 4);
}

TEST_F(CellSpriteDrawTest, StepsOutOfRangeDrawNothing) {
    qv::SpriteSet set = makeSet({Part{0, 0, 1, 0}, Part{0, 0, 9, 0}}, {{0, 1, 4}, {1}},
                                {Animation{"a", {Step{0}, Step{1}, Step{5}, Step{-1}}}});
    set.animateCount = 3;
    qv::CSpriteMeta m(set, &tiles);
    qv::Graphics2D* g = qv::Graphics2D::getInstance();
    struct Index {
        int a, s;
    };
    // Step 1 shows a frame that lost its only part, steps 2 and 3 name frames 5 and -1, steps 4
    // and -1 do not exist, and animation 1 is counted by the set but has no lists.
    for (Index i : {Index{0, 1}, Index{0, 2}, Index{0, 3}, Index{0, 4}, Index{0, -1}, Index{1, 0}, Index{-1, 0}})
        m.render(g, i.a, i.s);
    EXPECT_EQ(all(kBlack), 128 * 64);
    m.render(g, 0, 0);
    EXPECT_EQ(count(0, 0, 8, 8, kBlue), 64) << "only the part that exists";
    EXPECT_EQ(sg2dtest::takeGLError(), 0u);
}

TEST_F(CellSpriteDrawTest, WorldSpriteDrawsAtItsUnit) {
    auto m = meta();
    qv::WorldObjectSprite unit;
    unit.x = 50;
    unit.y = 20;
    unit.animateId = 1;
    // Position and animation come from the unit; nothing is set on the node itself.
    NodePtr<qv::CCellWorldSprite> s(new qv::CCellWorldSprite(m.get(), unit));
    s->visit();
    EXPECT_EQ(count(50, 20, 8, 8, kBlue), 64);
    EXPECT_EQ(all(kBlack), 128 * 64 - 64);
}

TEST_F(CellSpriteDrawTest, WorldImageDrawsItsClipAroundTheAnchor) {
    qv::WorldObjectImage unit;
    unit.tileId = 0;
    unit.anchor = qv::CENTER;
    unit.trans = qv::TRANS_R_90;
    unit.x = 40;
    unit.y = 30;
    NodePtr<qv::CCellWorldImage> img(new qv::CCellWorldImage(&tiles, unit));
    img->visit();
    // 8 x 16 after the quarter turn, centred on (40, 30).
    EXPECT_EQ(count(36, 22, 8, 8, kRed), 64);
    // The box starts at (40 - 4, 30 - 8) = (36, 22), so red takes rows 22 to 29 and green rows 30
    // to 37.
    EXPECT_EQ(count(36, 30, 8, 8, kGreen), 64);
    EXPECT_EQ(all(kBlack), 128 * 64 - 128);

    clear();
    unit.tileId = 3;  // the group has clips 0 to 2
    NodePtr<qv::CCellWorldImage> missing(new qv::CCellWorldImage(&tiles, unit));
    EXPECT_FALSE(missing->hasClip());
    missing->visit();
    NodePtr<qv::CCellWorldImage> noTiles(new qv::CCellWorldImage(nullptr, unit));
    noTiles->visit();
    EXPECT_EQ(all(kBlack), 128 * 64);
}

// The bounds are ready once the node is constructed, so this test does without the GL fixture.
TEST(CellWorldImage, BoundsFollowAnchorAndQuarterTurns) {
    qv::TilesGroup tiles("images", 1);
    tiles.setTile(0, 0, 0, 20, 10);
    struct Case {
        int anchor, trans;
        float x, y, w, h;
    };
    // Anchors 0 to 8 form three rows of three: x is minus (anchor % 3) half widths and y minus
    // (anchor / 3) half heights. Transforms 1, 3, 5 and 7 swap the sides first. Anchor 7 with
    // transform 5 has a 10 x 20 box, so x = -1 x 5 and y = -2 x 10. Anchors 9 and -1 act as 0, and
    // transform 8 leaves the sides as they are.
    const Case cases[] = {
        {0, 0, 0, 0, 20, 10},     {4, 1, -5, -10, 10, 20}, {8, 0, -20, -10, 20, 10},
        {2, 3, -10, 0, 10, 20},   {7, 5, -5, -20, 10, 20}, {5, 6, -20, -5, 20, 10},
        {3, 7, 0, -10, 10, 20},   {1, 4, -10, 0, 20, 10},  {6, 2, 0, -10, 20, 10},
        {9, 2, 0, 0, 20, 10},     {-1, 1, 0, 0, 10, 20},   {4, 8, -10, -5, 20, 10},
    };
    for (const Case& c : cases) {
        qv::WorldObjectImage unit;
        unit.anchor = c.anchor;
        unit.trans = c.trans;
        unit.x = 7;
        unit.y = -3;
        unit.imgName = "rock";
        auto* img = new qv::CCellWorldImage(&tiles, unit);
        SCOPED_TRACE(testing::Message() << "anchor " << c.anchor << " trans " << c.trans);
        EXPECT_FLOAT_EQ(img->bounds.x, c.x);
        EXPECT_FLOAT_EQ(img->bounds.y, c.y);
        EXPECT_FLOAT_EQ(img->bounds.width, c.w);
        EXPECT_FLOAT_EQ(img->bounds.height, c.h);
        // The unit's position goes to the node and the bounds stay relative to it, so 7 and -3 do
        // not enter the expected boxes.
        EXPECT_FLOAT_EQ(img->getPositionX(), 7);
        EXPECT_FLOAT_EQ(img->getPositionY(), -3);
        EXPECT_EQ(img->unit.imgName, "rock");
        img->release();
    }
}

}  // namespace
