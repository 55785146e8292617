// Progress timers: percentage clamping, the radial fan's vertices and
// pixels, and bars growing in their direction.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/sprites/SGSprite.h"
#include "tests/engine/sprites/SpriteTestSupport.h"

using namespace sg2d;
using sg2dtest::RGBA;

namespace {

const RGBA kWhite{255, 255, 255, 255};
const RGBA kClear{0, 0, 0, 0};

class ProgressTimerTest : public sg2dtest::SpriteGLTest {
protected:
    void SetUp() override {
        SpriteGLTest::SetUp();
        m_texture = sg2dtest::solidTexture(32, 32);
        m_timer = SGProgressTimer::create(SGSprite::createWithTexture(m_texture));
        ASSERT_NE(m_timer, nullptr);
        m_timer->setPosition(SGPoint(32, 32));  // covers 16..48 both ways
    }
    void TearDown() override {
        SG_SAFE_RELEASE_NULL(m_texture);
        SpriteGLTest::TearDown();
    }
    // Unit coordinates of vertex i within the sprite.
    SGPoint unitVertex(int i) {
        const sgV2F_C4B_T2F& v = m_timer->getVertexData()[i];
        return SGPoint(v.x / 32.f, v.y / 32.f);
    }
    bool filled(int x, int y) { return sg2dtest::readPixel(x, y) == kWhite; }

    SGTexture2D* m_texture = nullptr;
    SGProgressTimer* m_timer = nullptr;
};

}  // namespace

TEST_F(ProgressTimerTest, PercentageIsClampedAndRepeatsAreIgnored) {
    m_timer->setPercentage(150);
    EXPECT_EQ(m_timer->getPercentage(), 100.f);
    m_timer->setPercentage(-5);
    EXPECT_EQ(m_timer->getPercentage(), 0.f);
    m_timer->setPercentage(40);
    const sgV2F_C4B_T2F* data = m_timer->getVertexData();
    m_timer->setPercentage(40);
    EXPECT_EQ(m_timer->getVertexData(), data);
    EXPECT_TRUE(m_timer->getContentSize().equals(SGSize(32, 32)));
}

TEST_F(ProgressTimerTest, RadialQuarterIsAFanOfFourVertices) {
    m_timer->setPercentage(25);
    ASSERT_EQ(m_timer->getVertexCount(), 4);
    const SGPoint want[4] = {SGPoint(0.5f, 0.5f), SGPoint(0.5f, 1), SGPoint(1, 1), SGPoint(1, 0.5f)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(unitVertex(i).x, want[i].x, 1e-4) << i;
        EXPECT_NEAR(unitVertex(i).y, want[i].y, 1e-4) << i;
    }
    const uint32_t before = g_drawCallCounter;
    m_timer->visit();
    EXPECT_EQ(g_drawCallCounter, before + 1);
    // The top-right quadrant of the sprite and nothing else.
    EXPECT_TRUE(filled(40, 40));
    EXPECT_TRUE(filled(33, 47));
    EXPECT_TRUE(filled(47, 33));
    EXPECT_FALSE(filled(24, 40));
    EXPECT_FALSE(filled(40, 24));
    EXPECT_FALSE(filled(24, 24));
    EXPECT_EQ(sg2dtest::countPixels(16, 16, 32, 32, kWhite, 0), 16 * 16);
}

TEST_F(ProgressTimerTest, RadialEndsAreDegenerateOrFull) {
    m_timer->setPercentage(1);
    m_timer->setPercentage(0);
    EXPECT_EQ(m_timer->getVertexCount(), 3);
    EXPECT_TRUE(unitVertex(1).equals(unitVertex(2)));
    m_timer->setPercentage(100);
    EXPECT_EQ(m_timer->getVertexCount(), 7);
    m_timer->visit();
    EXPECT_EQ(sg2dtest::countPixels(16, 16, 32, 32, kWhite, 0), 32 * 32);
}

TEST_F(ProgressTimerTest, RadialThreeQuartersLeavesTheTopLeftQuadrant) {
    m_timer->setPercentage(75);
    EXPECT_EQ(m_timer->getVertexCount(), 6);
    m_timer->visit();
    EXPECT_TRUE(filled(40, 40));
    EXPECT_TRUE(filled(40, 24));
    EXPECT_TRUE(filled(24, 24));
    EXPECT_FALSE(filled(24, 40));
}

TEST_F(ProgressTimerTest, BarFromLeftShowsTheLeftPart) {
    m_timer->setType(kSGProgressTimerTypeBarFromLeft);
    m_timer->setPercentage(50);
    ASSERT_EQ(m_timer->getVertexCount(), 4);
    m_timer->visit();
    EXPECT_TRUE(filled(18, 46));
    EXPECT_TRUE(filled(30, 18));
    EXPECT_FALSE(filled(34, 32));
    EXPECT_EQ(sg2dtest::countPixels(16, 16, 32, 32, kWhite, 0), 16 * 32);
}

TEST_F(ProgressTimerTest, BarFromRightShowsTheRightPart) {
    m_timer->setType(kSGProgressTimerTypeBarFromRight);
    m_timer->setPercentage(25);
    m_timer->visit();
    EXPECT_TRUE(filled(46, 32));
    EXPECT_FALSE(filled(38, 32));
    EXPECT_EQ(sg2dtest::countPixels(16, 16, 32, 32, kWhite, 0), 8 * 32);
}

TEST_F(ProgressTimerTest, PlainBarGrowsFromTheCentreBothWays) {
    m_timer->setType(kSGProgressTimerTypeBar);
    m_timer->setPercentage(50);
    m_timer->visit();
    EXPECT_TRUE(filled(32, 32));
    EXPECT_FALSE(filled(18, 18));
    EXPECT_EQ(sg2dtest::countPixels(16, 16, 32, 32, kWhite, 0), 16 * 16);
    glClear(GL_COLOR_BUFFER_BIT);
    m_timer->setPercentage(100);
    m_timer->visit();
    EXPECT_EQ(sg2dtest::countPixels(16, 16, 32, 32, kWhite, 0), 32 * 32);
}

TEST_F(ProgressTimerTest, VerticalBarGrowsUpFromTheBottom) {
    m_timer->setType(kSGProgressTimerTypeBar);
    m_timer->setMidpoint(SGPoint(0.5f, 0.f));
    m_timer->setBarChangeRate(SGPoint(0, 1));
    m_timer->setPercentage(25);
    m_timer->visit();
    EXPECT_TRUE(filled(20, 18));
    EXPECT_TRUE(filled(46, 22));
    EXPECT_FALSE(filled(32, 26));
    EXPECT_EQ(sg2dtest::countPixels(16, 16, 32, 32, kWhite, 0), 32 * 8);
}

TEST_F(ProgressTimerTest, ChangingTheTypeClearsTheDrawingUntilTheNextPercentage) {
    m_timer->setPercentage(50);
    EXPECT_GT(m_timer->getVertexCount(), 0);
    m_timer->setType(kSGProgressTimerTypeBar);
    EXPECT_EQ(m_timer->getVertexData(), nullptr);
    const uint32_t before = g_drawCallCounter;
    m_timer->visit();
    EXPECT_EQ(g_drawCallCounter, before);
}

TEST_F(ProgressTimerTest, ColourGoesToTheSpriteAndTheVertices) {
    m_timer->setPercentage(100);
    m_timer->setColor(sgc3(255, 0, 0));
    EXPECT_TRUE(m_timer->getColor() == sgc3(255, 0, 0));
    EXPECT_EQ(m_timer->getVertexData()[0].colors.g, 0);
    m_timer->visit();
    EXPECT_EQ(sg2dtest::readPixel(32, 32), (RGBA{255, 0, 0, 255}));
}
