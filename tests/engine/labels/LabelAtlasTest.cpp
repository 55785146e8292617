/*
 * Checks how a label turns text into textured quads: character to cell, cell to texture
 * coordinates, and position in the text to vertex position. The labels share a plain white map, so
 * the drawing test measures coverage and not glyph shapes. Labels from make() are autoreleased and
 * stay valid until TearDown drains the pool.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/labels/SGLabelAtlas.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/textures/SGTexture2D.h"
#include "engine/textures/SGTextureAtlas.h"
#include "tests/engine/textures/SGTextureTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

using namespace sg2d;

namespace {

class LabelAtlasTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        sg2dtest::setPixelProjection(64, 64);
        // A white 128 x 64 map; the labels cut 10 x 32 cells: 12 per row.
        std::vector<uint8_t> px(128 * 64 * 4, 255);
        // Assigned before the assertion, so TearDown has an object to release even when the
        // initialisation fails and the test body is skipped.
        m_texture = new SGTexture2D();
        ASSERT_TRUE(m_texture->initWithData(px.data(), kSGTexture2DPixelFormat_RGBA8888, 128, 64,
                                            SGSize(128, 64)));
    }
    void TearDown() override {
        m_texture->release();
        SGPoolManager::sharedPoolManager()->pop();
        sgGLInvalidateStateCache();
        GLTest::TearDown();
    }
    // Builds a label whose first cell stands for '0'. The caller gets no reference of its own and
    // must not release it.
    SGLabelAtlas* make(const char* text) {
        SGLabelAtlas* l = new SGLabelAtlas();
        EXPECT_TRUE(l->initWithString(text, m_texture, 10, 32, '0'));
        l->setIgnoreContentScaleFactor(true);
        l->autorelease();
        return l;
    }
    SGTexture2D* m_texture = nullptr;
};

TEST_F(LabelAtlasTest, CharactersSelectCellsByRowAndColumn) {
    SGLabelAtlas* l = make("9:/");
    // 128 / 10 gives 12 whole cells; the last 8 columns of the map are not used.
    ASSERT_EQ(l->getItemsPerRow(), 12u);
    const sgV3F_C4B_T2F_Quad* q = l->getTextureAtlas()->getQuads();
    // '9' is cell 9 of row 0.
    EXPECT_FLOAT_EQ(q[0].tl.texCoords.u, 90.0f / 128);
    EXPECT_FLOAT_EQ(q[0].tl.texCoords.v, 0);
    // ':' is cell 10, still row 0 with 12 per row; '/' wraps to cell 255.
    EXPECT_FLOAT_EQ(q[1].tl.texCoords.u, 100.0f / 128);
    // '/' is one below '0', and -1 as an unsigned byte is 255. That gives column 255 % 12 = 3, so
    // u = 30 / 128, and row 255 / 12 = 21, so v = 672 / 64 = 10.5, far outside the map. The
    // divisions are whole-number ones.
    EXPECT_FLOAT_EQ(q[2].tl.texCoords.u, 10.0f * (255 % 12) / 128);
    EXPECT_FLOAT_EQ(q[2].tl.texCoords.v, 32.0f * (255 / 12) / 64);
    // The second character starts one cell width in, and its top is one cell height up.
    EXPECT_FLOAT_EQ(q[1].bl.vertices.x, 10);
    EXPECT_FLOAT_EQ(q[1].tl.vertices.y, 32);
    EXPECT_EQ(l->getContentSize().width, 30);
    EXPECT_EQ(l->getQuadsToDraw(), 3u);
}

TEST_F(LabelAtlasTest, EmptyTextIsZeroWideAndLongerTextGrowsTheAtlas) {
    SGLabelAtlas* l = make("");
    EXPECT_EQ(l->getContentSize().width, 0);
    EXPECT_EQ(l->getQuadsToDraw(), 0u);
    // Starting from no quads, the label has to enlarge its atlas before it can hold ten.
    l->setString("0123456789");
    EXPECT_GE(l->getTextureAtlas()->getCapacity(), 10u);
    EXPECT_EQ(l->getTextureAtlas()->getTotalQuads(), 10u);
    EXPECT_EQ(l->getContentSize().width, 100);
    EXPECT_STREQ(l->getString(), "0123456789");
}

TEST_F(LabelAtlasTest, DrawsItsCells) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SGLabelAtlas* l = make("00");
    l->visit();
    // Two cells side by side cover 20 x 32 pixels without a gap; x = 25 is past the end of the
    // text and stays black.
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 20, 32, sg2dtest::RGBA{255, 255, 255, 255}), 20 * 32);
    EXPECT_EQ(sg2dtest::readPixel(25, 5), (sg2dtest::RGBA{0, 0, 0, 255}));
}

}  // namespace
