/*
 * Draws small effects into the test's GL target and counts pixels by colour to check where image
 * particles land, which layer covers which, and what unbound layers draw. A test describes its
 * layers with at(), play() reads them into an effect, binds tile sets and makes the particle
 * system, and visit() then draws it. The fixture keeps the tile sets, the effect and the system
 * alive between those steps.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/quorvelsoft/graphics/TilesGroup.h"
#include "engine/quorvelsoft/particle/ParticleAppearanceImage.h"
#include "engine/quorvelsoft/particle/ParticleLayer.h"
#include "engine/quorvelsoft/particle/ParticleSystem.h"
#include "engine/quorvelsoft/particle/TEffect.h"
#include "tests/engine/quorvelsoft/graphics/GraphicsTestSupport.h"
#include "tests/engine/quorvelsoft/particle/ParticleTestSupport.h"
#include "tests/engine/quorvelsoft/texture/QVTexTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

using sg2dtest::RGBA;

namespace {

const RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};

class ParticleDrawTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        qvtex::setPixelProjection(targetWidth(), targetHeight());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // Solid textures make the colour independent of the part of the texture a tile shows. The
        // tile sizes differ, 4 against 6, so one can be seen around the other.
        red.setTexture(qvtex::solidTexture(8, 8, qvtex::Colour{255, 0, 0, 255}));
        red.setTile(0, 0, 0, 4, 4);
        red.buildBuffer();
        green.setTexture(qvtex::solidTexture(8, 8, qvtex::Colour{0, 255, 0, 255}));
        green.setTile(0, 0, 0, 6, 6);
        green.buildBuffer();
    }
    // Gives back the reference play() took, then empties the pool, both before the base class
    // tears down. The system is still null if play() stopped early.
    void TearDown() override {
        if (system) system->release();
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        GLTest::TearDown();
    }
    // An image layer born exactly at (x, y), at rest.
    static effecttest::Layer at(float x, float y) {
        effecttest::Layer l;
        l.appearance = effecttest::imageAppearance("fx", "images", 0);
        // An empty rectangle leaves the random spawn point no room, so every particle starts at
        // the layer's origin.
        l.originShape = effecttest::rectangle(0, 0, 0, 0);
        l.originX = x;
        l.originY = y;
        // Equal ages remove the random spread, and 100 outlasts the few visits made here.
        l.minAge = l.maxAge = 100;
        return l;
    }
    // Tile sets go to layers by index, so a shorter list leaves the later layers unbound; a longer
    // one would run past the layers. A failed assertion returns from play() only, not from the
    // test that called it.
    void play(const std::vector<effecttest::Layer>& layers, const std::vector<qv::TilesGroup*>& tiles) {
        effect = particletest::readEffect(layers);
        ASSERT_TRUE(effect);
        for (size_t i = 0; i < tiles.size(); ++i) effect->layers[i]->appearance->setResource(tiles[i], nullptr);
        system = qv::ParticleSystem::node(effect.get());
        system->retain();
    }
    int count(int x, int y, int w, int h, RGBA c) { return sg2dtest::countPixels(x, y, w, h, c, 3); }
    int all(RGBA c) { return count(0, 0, targetWidth(), targetHeight(), c); }

    qv::TilesGroup red{"red", 1};
    qv::TilesGroup green{"green", 1};
    std::unique_ptr<qv_z2u::TEffect> effect;
    qv::ParticleSystem* system = nullptr;
};

TEST_F(ParticleDrawTest, ImageParticlesDrawWhereTheyAre) {
    play({at(20, 30)}, {&red});
    system->visit();
    // A 4 x 4 image centred on (20, 30).
    EXPECT_EQ(count(18, 28, 4, 4, kRed), 16);
    EXPECT_EQ(all(kBlack), 64 * 64 - 16) << "nothing else is drawn";

    // The node's position carries its local particles.
    glClear(GL_COLOR_BUFFER_BIT);
    // (20, 30) moved by (10, 5) is (30, 35), so the 4 x 4 square starts at (28, 33).
    system->setPosition(10, 5);
    system->visit();
    EXPECT_EQ(count(28, 33, 4, 4, kRed), 16);
    EXPECT_EQ(all(kRed), 16) << "two particles, drawn at the same place";
    EXPECT_EQ(system->getParticleCount(), 2);
}

TEST_F(ParticleDrawTest, TheFirstLayerIsDrawnOnTop) {
    // Both squares share a centre: red covers 30 to 33 on each axis, green 29 to 34. Drawn the
    // other way round, green would hide red completely.
    play({at(32, 32), at(32, 32)}, {&red, &green});
    system->visit();
    EXPECT_EQ(count(30, 30, 4, 4, kRed), 16);
    // The green 6 x 6 below shows only around the red.
    EXPECT_EQ(all(kGreen), 36 - 16);
}

TEST_F(ParticleDrawTest, UnboundLayersDrawNothing) {
    // With no tile sets passed, the layer has an appearance but nothing bound to it.
    play({at(20, 30)}, {});
    system->visit();
    system->visit();
    EXPECT_EQ(all(kBlack), 64 * 64);
    EXPECT_EQ(sg2dtest::takeGLError(), 0u);
}

}  // namespace
