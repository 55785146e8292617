// Labels whose characters are separate glyphs: layout, the colour the
// holder reports, colouring plain and outlined glyphs (drawn and read back),
// and the travelling wave.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGTime.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/SGLabelDynamic.h"
#include "game/ui/SGLabelDynamicSin.h"
#include "game/ui/SGLabelTTFPacked.h"
#include "game/ui/SGNodeRGB.h"
#include "tests/engine/textures/SGTextureTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

using namespace quorvel;
using sg2d::sgColor3B;

namespace {

class DynamicLabelsTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        sg2dtest::setPixelProjection(64, 64);
    }
    void TearDown() override {
        sg2d::SGTime::setClockSource(nullptr);
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::sgGLInvalidateStateCache();
        GLTest::TearDown();
    }

    static SGLabelDynamic* plainLabel(const std::string& text, float spacing, bool packed) {
        auto* l = new SGLabelDynamic();
        l->init();
        l->initWithText(text, spacing, "Arial", 24, packed);
        l->autorelease();
        return l;
    }
    static sg2d::SGSprite* box(float w, float h) {
        sg2d::SGSprite* s = sg2d::SGSprite::create();
        s->setContentSize(sg2d::SGSize(w, h));
        return s;
    }
};

struct FixedClock : sg2d::SGClockSource {
    double t = 0;
    double now() override { return t; }
};

TEST_F(DynamicLabelsTest, GlyphsLieSideBySideAfterTheirWidthAndTheSpacing) {
    SGLabelDynamic* l = plainLabel("", 2, false);
    EXPECT_EQ(l->getChildrenCount(), 0u);
    EXPECT_EQ(l->getContentSize().width, 0);
    for (int i = 0; i < 3; ++i) l->addChild(box(10, 8));
    l->relayout();
    sg2d::SGArray* c = l->getChildren();
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(static_cast<sg2d::SGNode*>(c->objectAtIndex(i))->getPosition().x, 12.0f * i);
    }
    EXPECT_FLOAT_EQ(l->getContentSize().width, 34);
    EXPECT_FLOAT_EQ(l->getContentSize().height, 8);
}

TEST_F(DynamicLabelsTest, OneGlyphPerCharacterOfTheText) {
    // Three characters, one of them two bytes and one outside the 16-bit plane.
    SGLabelDynamic* l = plainLabel("a\xc3\xa9\xf0\x9f\x98\x80", 1, true);
    ASSERT_EQ(l->getGlyphs()->count(), 3u);
    EXPECT_EQ(l->getChildrenCount(), 3u);
    auto* second = static_cast<sg2d::SGLabelTTF*>(l->getGlyphs()->objectAtIndex(1));
    EXPECT_STREQ(second->getString(), "\xc3\xa9");
    auto* third = static_cast<sg2d::SGLabelTTF*>(l->getGlyphs()->objectAtIndex(2));
    EXPECT_STREQ(third->getString(), "\xf0\x9f\x98\x80");
    EXPECT_NE(dynamic_cast<SGLabelTTFPacked*>(second), nullptr);
    // Malformed bytes still make a glyph each.
    EXPECT_EQ(plainLabel("x\xff", 0, false)->getGlyphs()->count(), 2u);
}

TEST_F(DynamicLabelsTest, TheHolderAnswersTheMeanOfItsChildrensColours) {
    SGNodeRGB* n = SGNodeRGB::create();
    EXPECT_TRUE((n->getColor() == sgColor3B{255, 255, 255}));
    EXPECT_EQ(n->getOpacity(), 255);
    EXPECT_FALSE(n->isOpacityModifyRGB());
    sg2d::SGSprite* red = box(1, 1);
    red->setColor(sgColor3B{255, 0, 0});
    sg2d::SGSprite* blue = box(1, 1);
    blue->setColor(sgColor3B{0, 0, 255});
    blue->setOpacity(100);
    n->addChild(red);
    n->addChild(blue);
    EXPECT_TRUE((n->getColor() == sgColor3B{127, 0, 127}));
    EXPECT_EQ(n->getOpacity(), 177);
    // A child that takes no colour still counts in the divisor.
    n->addChild(sg2d::SGNode::create());
    EXPECT_TRUE((n->getColor() == sgColor3B{85, 0, 85}));
    n->setOpacity(40);
    EXPECT_EQ(red->getOpacity(), 40);
    EXPECT_EQ(blue->getOpacity(), 40);
    EXPECT_TRUE((n->getDisplayedColor() == sgColor3B{255, 255, 255}));
}

TEST_F(DynamicLabelsTest, TextColoursTintPlainGlyphsAndRenderOutlinedOnesAgain) {
    for (bool packed : {false, true}) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        SGLabelDynamic* l = plainLabel("WW", 1, packed);
        l->setTextColors(0x00FF00, 0xFF000000);
        if (packed) {
            auto* g = static_cast<SGLabelTTFPacked*>(l->getGlyphs()->objectAtIndex(0));
            EXPECT_EQ(g->getTextColor() & 0xFFFFFFu, 0x00FF00u);
            EXPECT_EQ(g->getOutlineColor(), 0xFF000000u);
            // A tint cannot change an outlined glyph.
            g->setColor(sgColor3B{255, 0, 0});
            EXPECT_EQ(g->getTextColor() & 0xFFFFFFu, 0x00FF00u);
        }
        l->visit();
        EXPECT_GT(sg2dtest::countPixels(0, 0, 64, 64, sg2dtest::RGBA{0, 255, 0, 255}, 10), 20) << packed;
        EXPECT_EQ(sg2dtest::countPixels(0, 0, 64, 64, sg2dtest::RGBA{255, 255, 255, 255}, 10), 0) << packed;
        if (packed) {
            // The outline: opaque black around the strokes.
            EXPECT_GT(sg2dtest::countPixels(0, 0, 64, 64, sg2dtest::RGBA{0, 0, 0, 255}, 10), 5);
        }
    }
}

TEST_F(DynamicLabelsTest, TheWaveMovesCharactersUpAndDownOnly) {
    FixedClock clock;
    clock.t = 1000.25;
    sg2d::SGTime::setClockSource(&clock);
    SGLabelDynamicSin* l = SGLabelDynamicSin::create("abc", 2, 6, 7, "Arial", 20, true);
    ASSERT_NE(l, nullptr);
    sg2d::SGArray* c = l->getChildren();
    const float x1 = static_cast<sg2d::SGNode*>(c->objectAtIndex(1))->getPosition().x;
    l->update(0);
    auto y = [&](uint32_t i) { return static_cast<sg2d::SGNode*>(c->objectAtIndex(i))->getPosition().y; };
    const double phase = std::fmod(clock.t * 7, 2 * M_PI);
    EXPECT_NEAR(y(0), 6 * std::sin(phase), 1e-3);
    // Three characters: half a turn apart.
    EXPECT_NEAR(y(1), -y(0), 1e-3);
    EXPECT_NEAR(y(2), y(0), 1e-3);
    EXPECT_FLOAT_EQ(static_cast<sg2d::SGNode*>(c->objectAtIndex(1))->getPosition().x, x1);

    SGLabelDynamicSin* one = SGLabelDynamicSin::create("a", 2, 6, 7, "Arial", 20, false);
    one->update(0);
    const float y0 = static_cast<sg2d::SGNode*>(one->getChildren()->objectAtIndex(0))->getPosition().y;
    EXPECT_TRUE(std::isfinite(y0));
    EXPECT_LE(std::fabs(y0), 6.0f);
}

}  // namespace
