/*
 * Checks the director's statistics display at two levels: the texts its three labels show from
 * call to call, and the pixels of the glyph texture behind them. The fixture gives a 128 x 128
 * target, cleared to opaque black, with one unit per pixel, so glyph cells can be counted
 * directly.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/labels/SGDirectorStatsLabels.h"
#include "engine/labels/SGLabelAtlas.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/textures/SGTexture2D.h"
#include "tests/engine/textures/SGTextureTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

using namespace sg2d;

namespace {

class DirectorStatsLabelsTest : public sg2dtest::GLTest {
protected:
    int targetWidth() const override { return 128; }
    int targetHeight() const override { return 128; }
    void SetUp() override {
        GLTest::SetUp();
        sg2dtest::setPixelProjection(128, 128);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void TearDown() override {
        // Autoreleased objects go while the GL fixture is still up, since they may own GL
        // resources.
        SGPoolManager::sharedPoolManager()->pop();
        sgGLInvalidateStateCache();
        GLTest::TearDown();
    }
};

TEST_F(DirectorStatsLabelsTest, StartWithZerosThenShowTheRefreshedFigures) {
    SGDirectorStatsLabels stats;
    stats.drawStats(0, 0.02f, 12);
    ASSERT_NE(stats.getFPSLabel(), nullptr);
    // The first call creates the labels and leaves their starting zeros, whatever figures it was
    // given.
    EXPECT_STREQ(stats.getFPSLabel()->getString(), "00.0");
    EXPECT_STREQ(stats.getSPFLabel()->getString(), "0.000");
    EXPECT_STREQ(stats.getDrawsLabel()->getString(), "000");
    stats.drawStats(59.94f, 0.0123f, 7);
    EXPECT_STREQ(stats.getFPSLabel()->getString(), "59.9");
    EXPECT_STREQ(stats.getSPFLabel()->getString(), "0.012");
    // The count is padded with spaces to four characters, while the starting text has three zeros.
    EXPECT_STREQ(stats.getDrawsLabel()->getString(), "   7");
    stats.drawStats(59.94f, 0.05f, 99);  // no refresh: figures stay
    EXPECT_STREQ(stats.getDrawsLabel()->getString(), "   7");
}

TEST_F(DirectorStatsLabelsTest, GlyphCellsHoldDigitsFromTheDot) {
    SGTexture2D* t = SGDirectorStatsLabels::glyphTexture();
    ASSERT_NE(t, nullptr);
    // A second call returns the same texture, so the glyphs are shared and not built again.
    EXPECT_EQ(t, SGDirectorStatsLabels::glyphTexture());
    SGLabelAtlas* l = new SGLabelAtlas();
    l->setIgnoreContentScaleFactor(true);
    // Cells are counted from '.', so '8' (56 - 46) is cell 10.
    ASSERT_TRUE(l->initWithString("8", t, 12, 32, '.'));
    l->visit();
    // '8' lights every segment: its middle bar crosses the cell's centre row.
    EXPECT_GT(sg2dtest::countPixels(0, 0, 12, 32, sg2dtest::RGBA{255, 255, 255, 255}, 8), 60);
    // Row 10 lies below the middle bar, in the hollow of the lower loop, so the background shows
    // through.
    EXPECT_EQ(sg2dtest::readPixel(6, 10), (sg2dtest::RGBA{0, 0, 0, 255}));
    l->release();
}

}  // namespace
