/*
 * Draws coloured quads through a texture atlas into a 64 x 64 target and reads pixels back, then
 * checks the atlas's counting, resizing and index limits without drawing. The fixture sets the
 * extension switch, a pixel projection and a 1 x 1 white texture. A drawing test fills an atlas,
 * calls prepareDraw once, then clears and draws again after each change. Colour comes from the
 * vertices, so a readback tells which quad was drawn where. Atlases are released by hand, and the
 * texture's retain count shows whether they let go of it.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/shaders/SGGLExtensions.h"
#include "engine/shaders/SGGLProgram.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/shaders/SGShaderCache.h"
#include "engine/textures/SGTexture2D.h"
#include "engine/textures/SGTextureAtlas.h"
#include "tests/support/sg2d/SGTestGL.h"
#include "tests/engine/textures/SGTextureTestSupport.h"

using namespace sg2d;
using sg2dtest::RGBA;

namespace {

// Builds an axis-aligned square with its bottom-left corner at (x, y). Under the pixel projection
// quadAt(16, 0, 8, c) covers x 16 to 24 and y 0 to 8, so (20, 4) lies well inside. The four
// corners share the texture's midpoint as coordinate, so the texture adds no variation across the
// quad.
sgV3F_C4B_T2F_Quad quadAt(float x, float y, float size, sgColor4B c) {
    sgV3F_C4B_T2F_Quad q;
    q.tl.vertices = {x, y + size, 0};
    q.bl.vertices = {x, y, 0};
    q.tr.vertices = {x + size, y + size, 0};
    q.br.vertices = {x + size, y, 0};
    for (sgV3F_C4B_T2F* v : {&q.tl, &q.bl, &q.tr, &q.br}) {
        v->colors = c;
        v->texCoords = {0.5f, 0.5f};
    }
    return q;
}

class TextureAtlasTest : public sg2dtest::GLTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // The parameter turns the vertex-array-object and buffer-mapping
        // extensions off, so the plain ES 2.0 path draws too.
        SGGLExtensions::setForcedOff(GetParam());
        SGGLExtensions::reset();
        GLTest::SetUp();
        sg2dtest::setPixelProjection(64, 64);
        std::vector<uint8_t> white(4, 255);
        m_texture = new SGTexture2D();
        // White leaves the vertex colour unchanged, so the tests can compare a pixel directly with
        // the colour given to quadAt.
        ASSERT_TRUE(m_texture->initWithData(white.data(), kSGTexture2DPixelFormat_RGBA8888, 1, 1, SGSize(1, 1)));
    }
    void TearDown() override {
        SG_SAFE_RELEASE_NULL(m_texture);
        sgGLInvalidateStateCache();
        // The switch is static and outlives the fixture; without this line a PlainES2 run would
        // leave the extensions off for whatever runs next.
        SGGLExtensions::setForcedOff(false);
        SGGLExtensions::reset();
        GLTest::TearDown();
    }
    void prepareDraw() {
        SGGLProgram* p = SGShaderCache::sharedShaderCache()->programForKey(kSGShader_PositionTextureColor);
        // The program has to be in use before its uniforms are set, since GL writes uniforms to
        // the current program.
        p->use();
        p->setUniformsForBuiltins();
        // Source replaces destination, so a pixel holds the quad's own colour and not a mix with
        // what was there before.
        sgGLBlendFunc(GL_ONE, GL_ZERO);
    }
    SGTexture2D* m_texture = nullptr;
};

const sgColor4B kRed{255, 0, 0, 255};
const sgColor4B kGreen{0, 255, 0, 255};
const sgColor4B kBlue{0, 0, 255, 255};

TEST_P(TextureAtlasTest, DrawsARangeOfQuadsInOneCall) {
    SGTextureAtlas* atlas = new SGTextureAtlas();
    ASSERT_TRUE(atlas->initWithTexture(m_texture, 4));
    // The cast gives the temporary an address; it lives until the end of this statement, yet the
    // quad must still be there at the draw below.
    atlas->updateQuad(&(const sgV3F_C4B_T2F_Quad&)quadAt(0, 0, 8, kRed), 0);
    sgV3F_C4B_T2F_Quad g = quadAt(16, 0, 8, kGreen), b = quadAt(32, 0, 8, kBlue);
    atlas->updateQuad(&g, 1);
    atlas->updateQuad(&b, 2);
    EXPECT_EQ(atlas->getTotalQuads(), 3u);
    prepareDraw();
    // The counter is global and keeps running, so the check is on the difference, not on an
    // absolute value.
    uint32_t before = g_drawCallCounter;
    atlas->drawQuads();
    EXPECT_EQ(g_drawCallCounter, before + 1);
    // The quads span x 0 to 8, 16 to 24 and 32 to 40; the first three samples fall inside them and
    // x = 50 falls past the last edge.
    EXPECT_EQ(sg2dtest::readPixel(4, 4), (RGBA{255, 0, 0, 255}));
    EXPECT_EQ(sg2dtest::readPixel(20, 4), (RGBA{0, 255, 0, 255}));
    EXPECT_EQ(sg2dtest::readPixel(36, 4), (RGBA{0, 0, 255, 255}));
    EXPECT_EQ(sg2dtest::readPixel(50, 4), (RGBA{0, 0, 0, 0}));
    // One 8 x 8 quad is 64 pixels, so this also catches blue drawn at a wrong size or in a second
    // place.
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 64, 64, RGBA{0, 0, 255, 255}), 64);

    // Only the leading run is drawn.
    glClear(GL_COLOR_BUFFER_BIT);
    atlas->drawNumberOfQuads(2);
    EXPECT_EQ(sg2dtest::readPixel(20, 4), (RGBA{0, 255, 0, 255}));
    EXPECT_EQ(sg2dtest::readPixel(36, 4), (RGBA{0, 0, 0, 0}));

    // Writing through getQuads is seen by the next draw.
    atlas->getQuads()[0] = quadAt(0, 32, 8, kBlue);
    glClear(GL_COLOR_BUFFER_BIT);
    atlas->drawQuads();
    EXPECT_EQ(sg2dtest::readPixel(4, 36), (RGBA{0, 0, 255, 255}));
    EXPECT_EQ(sg2dtest::readPixel(4, 4), (RGBA{0, 0, 0, 0}));

    // After a small draw shrank the buffer, a larger one still sees every quad.
    atlas->drawNumberOfQuads(1);
    glClear(GL_COLOR_BUFFER_BIT);
    atlas->drawNumberOfQuads(3);
    EXPECT_EQ(sg2dtest::readPixel(36, 4), (RGBA{0, 0, 255, 255}));
    EXPECT_EQ(sg2dtest::takeGLError(), 0u);
    atlas->release();
}

// Between draws only some quads change; every draw must still show them all
// where they are now, however the writes moved them in the array.
TEST_P(TextureAtlasTest, EachDrawShowsTheQuadsAsTheyAreNow) {
    SGTextureAtlas* atlas = new SGTextureAtlas();
    // Six slots for four quads leave room for the insert further down.
    ASSERT_TRUE(atlas->initWithTexture(m_texture, 6));
    for (uint32_t i = 0; i < 4; ++i) {
        sgV3F_C4B_T2F_Quad q = quadAt(static_cast<float>(i * 16), 0, 8, kRed);
        atlas->updateQuad(&q, i);
    }
    prepareDraw();
    atlas->drawQuads();
    // Streams x into the failure message, since one call checks several columns.
    auto redAt = [](std::initializer_list<int> xs) {
        for (int x : xs) EXPECT_EQ(sg2dtest::readPixel(x, 4), (RGBA{255, 0, 0, 255})) << x;
    };
    redAt({4, 20, 36, 52});

    // One quad in the middle moves.
    sgV3F_C4B_T2F_Quad moved = quadAt(32, 32, 8, kBlue);
    atlas->updateQuad(&moved, 2);
    glClear(GL_COLOR_BUFFER_BIT);
    atlas->drawQuads();
    EXPECT_EQ(sg2dtest::readPixel(36, 36), (RGBA{0, 0, 255, 255}));
    EXPECT_EQ(sg2dtest::readPixel(36, 4), (RGBA{0, 0, 0, 0}));
    redAt({4, 20, 52});

    // An insert at the front shifts every quad by one slot.
    sgV3F_C4B_T2F_Quad first = quadAt(0, 48, 8, kGreen);
    // The array is now green, red at 0, red at 16, blue, red at 48. Slots 1 to 4 hold new data
    // although just one quad was added, so uploading slot 0 alone would draw stale quads.
    ASSERT_TRUE(atlas->insertQuad(&first, 0));
    glClear(GL_COLOR_BUFFER_BIT);
    atlas->drawQuads();
    EXPECT_EQ(sg2dtest::readPixel(4, 52), (RGBA{0, 255, 0, 255}));
    EXPECT_EQ(sg2dtest::readPixel(36, 36), (RGBA{0, 0, 255, 255}));
    redAt({4, 20, 52});

    // A removal shifts the rest back.
    ASSERT_TRUE(atlas->removeQuadAtIndex(1));
    glClear(GL_COLOR_BUFFER_BIT);
    atlas->drawQuads();
    EXPECT_EQ(sg2dtest::readPixel(4, 4), (RGBA{0, 0, 0, 0}));
    EXPECT_EQ(sg2dtest::readPixel(4, 52), (RGBA{0, 255, 0, 255}));
    EXPECT_EQ(sg2dtest::readPixel(36, 36), (RGBA{0, 0, 255, 255}));
    redAt({20, 52});
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 64, 64, RGBA{255, 0, 0, 255}), 2 * 64);
    EXPECT_EQ(sg2dtest::takeGLError(), 0u);
    atlas->release();
}

// prepareDraw is not called, since with no quads nothing should reach GL or the draw counter.
TEST_P(TextureAtlasTest, EmptyAtlasIssuesNoDraw) {
    SGTextureAtlas* atlas = new SGTextureAtlas();
    ASSERT_TRUE(atlas->initWithTexture(m_texture, 2));
    uint32_t before = g_drawCallCounter;
    atlas->drawQuads();
    EXPECT_EQ(g_drawCallCounter, before);
    atlas->release();
}

TEST_P(TextureAtlasTest, QuadBookkeeping) {
    SGTextureAtlas* atlas = new SGTextureAtlas();
    ASSERT_TRUE(atlas->initWithTexture(m_texture, 4));
    // One reference belongs to the fixture and one to the atlas.
    EXPECT_EQ(m_texture->retainCount(), 2u);
    sgV3F_C4B_T2F_Quad a = quadAt(1, 0, 1, kRed), b = quadAt(2, 0, 1, kRed), c = quadAt(3, 0, 1, kRed);
    EXPECT_TRUE(atlas->updateQuad(&a, 2));
    EXPECT_EQ(atlas->getTotalQuads(), 3u);  // raised to index + 1
    atlas->removeAllQuads();
    // Quad x doubles as a label: the array grows as 1, then 1 3, then 1 2 3, because inserting b
    // at index 1 pushes c up.
    EXPECT_TRUE(atlas->insertQuad(&a, 0));
    EXPECT_TRUE(atlas->insertQuad(&c, 1));  // at the total: appends
    EXPECT_TRUE(atlas->insertQuad(&b, 1));
    ASSERT_EQ(atlas->getTotalQuads(), 3u);
    EXPECT_EQ(atlas->getQuads()[0].bl.vertices.x, 1);
    EXPECT_EQ(atlas->getQuads()[1].bl.vertices.x, 2);
    EXPECT_EQ(atlas->getQuads()[2].bl.vertices.x, 3);
    EXPECT_TRUE(atlas->removeQuadAtIndex(0));
    EXPECT_EQ(atlas->getQuads()[0].bl.vertices.x, 2);
    EXPECT_EQ(atlas->getTotalQuads(), 2u);

    // Beyond the room: refused, nothing changes.
    EXPECT_TRUE(atlas->insertQuad(&a, 2));
    EXPECT_TRUE(atlas->insertQuad(&a, 3));
    EXPECT_FALSE(atlas->insertQuad(&a, 0));  // full
    EXPECT_FALSE(atlas->updateQuad(&a, 4));
    EXPECT_FALSE(atlas->removeQuadAtIndex(4));
    EXPECT_EQ(atlas->getTotalQuads(), 4u);
    atlas->removeAllQuads();
    EXPECT_FALSE(atlas->insertQuad(&a, 1));  // past the total
    // The total is clamped to the capacity: 0 + 10 becomes 4.
    atlas->increaseTotalQuadsWith(10);
    EXPECT_EQ(atlas->getTotalQuads(), 4u);

    // Shrinking below the total drops the quads at the end, so the total goes from 4 to 2.
    EXPECT_TRUE(atlas->resizeCapacity(2));
    EXPECT_EQ(atlas->getCapacity(), 2u);
    EXPECT_EQ(atlas->getTotalQuads(), 2u);
    EXPECT_TRUE(atlas->resizeCapacity(6));
    // Six indices and four vertices per quad: quad 5 starts at index 30 and vertex 20, so its last
    // index, at 35, is 21.
    EXPECT_EQ(atlas->getIndices()[5 * 6 + 5], 5 * 4 + 1);
    EXPECT_EQ(atlas->getQuads()[5].bl.vertices.x, 0);  // new slots are zeroed
    atlas->release();
    EXPECT_EQ(m_texture->retainCount(), 1u);
}

TEST_P(TextureAtlasTest, SixteenBitIndicesNeverOverflow) {
    SGTextureAtlas* full = new SGTextureAtlas();
    ASSERT_TRUE(full->initWithTexture(m_texture, SGTextureAtlas::kMaxQuads));
    // 65535 is the largest 16-bit value. With four vertices per quad it is vertex 3 of quad 16383,
    // so one more quad would wrap round to vertex 0.
    EXPECT_EQ(full->getIndices()[(SGTextureAtlas::kMaxQuads - 1) * 6 + 3], 65535);
    EXPECT_FALSE(full->resizeCapacity(SGTextureAtlas::kMaxQuads + 1));
    EXPECT_EQ(full->getCapacity(), SGTextureAtlas::kMaxQuads);
    full->release();
    SGTextureAtlas* tooBig = new SGTextureAtlas();
    // A failed init still leaves the object with its creator, hence the release; createWithTexture
    // returns null instead.
    EXPECT_FALSE(tooBig->initWithTexture(m_texture, SGTextureAtlas::kMaxQuads + 1));
    tooBig->release();
    EXPECT_EQ(SGTextureAtlas::createWithTexture(m_texture, SGTextureAtlas::kMaxQuads + 1), nullptr);
    EXPECT_EQ(m_texture->retainCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Paths, TextureAtlasTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "PlainES2" : "Extensions"; });

}  // namespace
