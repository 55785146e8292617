/*
 * Checks when a TTF label renders its text again, what state a new label holds, and that plain and
 * outlined text reaches the framebuffer. The render tests read getRenderCount() once as a baseline
 * and state later checks as increments, so moving a step shifts the checks after it. The fixture
 * sets a 64 by 64 projection and pops the autorelease pool before the base teardown.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/textures/SGTexture2D.h"
#include "tests/engine/textures/SGTextureTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

using namespace sg2d;

namespace {

class LabelTTFTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        sg2dtest::setPixelProjection(64, 64);
    }
    void TearDown() override {
        SGPoolManager::sharedPoolManager()->pop();
        sgGLInvalidateStateCache();
        GLTest::TearDown();
    }
};

TEST_F(LabelTTFTest, RendersAgainOnlyWhenTextOrStyleChanges) {
    SGLabelTTF* l = SGLabelTTF::create("abc", "Arial", 16);
    ASSERT_NE(l, nullptr);
    const unsigned int n = l->getRenderCount();
    l->setString("abc");
    EXPECT_EQ(l->getRenderCount(), n);
    l->setString("abd");
    EXPECT_EQ(l->getRenderCount(), n + 1);
    l->setFontSize(16);
    EXPECT_EQ(l->getRenderCount(), n + 1);
    l->setFontSize(20);
    EXPECT_EQ(l->getRenderCount(), n + 2);
    // Setting the alignment to 1 costs no render here, so the count stays at n + 2 until the style
    // colours change.
    l->setHorizontalAlignment(1);
    EXPECT_EQ(l->getRenderCount(), n + 2);
    l->setStyleColors(1, 2);
    EXPECT_EQ(l->getRenderCount(), n + 3);
    EXPECT_GT(l->getContentSize().width, 0);
}

TEST_F(LabelTTFTest, EmptyTextAlwaysRendersAndSizeWaitsForText) {
    SGLabelTTF* l = SGLabelTTF::create("", "Arial", 16);
    const unsigned int n = l->getRenderCount();
    // Repeating an empty string renders again, unlike repeating "abc". A size change on empty text
    // is stored at once but waits for the next string to be rendered.
    l->setString("");
    EXPECT_EQ(l->getRenderCount(), n + 1);
    l->setFontSize(30);
    EXPECT_EQ(l->getRenderCount(), n + 1);
    EXPECT_EQ(l->getFontSize(), 30);
    l->setString("x");
    EXPECT_EQ(l->getRenderCount(), n + 2);
}

TEST_F(LabelTTFTest, InitGivesAnEmptyHelvetica12Label) {
    // Made with new, so the test owns the reference and releases it at the end.
    SGLabelTTF* l = new SGLabelTTF();
    ASSERT_TRUE(l->init());
    EXPECT_STREQ(l->getString(), "");
    EXPECT_STREQ(l->getFontName(), "Helvetica");
    EXPECT_EQ(l->getFontSize(), 12);
    l->release();
}

TEST_F(LabelTTFTest, OutlinedSetColorMakesTheTextColourWord) {
    SGLabelTTF* l = SGLabelTTF::createWithStringFontStyle("Hi", "Arial", 16, 8, 0xFFFFFFFF, 0xFF000000);
    ASSERT_NE(l, nullptr);
    l->setColor(sgColor3B{255, 0, 0});
    // The word is laid out as alpha, red, green, blue: 255, 0, 0 with full alpha gives 0xFFFF0000.
    EXPECT_EQ(l->getTextColor(), 0xFFFF0000u);
}

TEST_F(LabelTTFTest, PlainAndOutlinedLabelsDraw) {
    for (int style : {0, 8}) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SGLabelTTF* l = style == 0 ? SGLabelTTF::create("WW", "Arial", 24)
                                   : SGLabelTTF::createWithStringFontStyle("WW", "Arial", 24, style,
                                                                           0xFFFFFFFF, 0xFF0000FF);
        ASSERT_NE(l, nullptr);
        // Puts the label's lower-left corner at the origin so that its text falls inside the
        // counted area.
        l->setAnchorPoint(SGPoint(0, 0));
        l->visit();
        EXPECT_GT(sg2dtest::countPixels(0, 0, 64, 64, sg2dtest::RGBA{255, 255, 255, 255}, 10), 20)
            << "style " << style;
        if (style == 8) {
            EXPECT_GT(sg2dtest::countPixels(0, 0, 64, 64, sg2dtest::RGBA{0, 0, 255, 255}, 40), 5);
        }
    }
}

}  // namespace
