// The particle system stepped by hand: emission rate and total, lives,
// duration, auto-removal, the galaxy preset, and drawing.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/nodes/SGNode.h"
#include "engine/particles/SGParticleGalaxy.h"
#include "engine/particles/SGParticleSystemQuad.h"
#include "engine/textures/SGTexture2D.h"
#include "engine/textures/SGTextureCache.h"
#include "tests/engine/sprites/SpriteTestSupport.h"

using namespace sg2d;
using sg2dtest::RGBA;

namespace {

class ParticleSystemTest : public sg2dtest::SpriteGLTest {
protected:
    void SetUp() override {
        SpriteGLTest::SetUp();
        // A fixed seed makes the random spread of the particles the same on every run.
        std::srand(7);
    }
    // A system of still, white, opaque particles.
    SGParticleSystemQuad* still(unsigned int total, float rate, float life) {
        SGParticleSystemQuad* p = SGParticleSystemQuad::create(total);
        p->setEmissionRate(rate);
        p->setLife(life);
        // Emission never runs out by itself; tests about duration set their own.
        p->setDuration(kSGParticleDurationInfinity);
        p->setStartSize(8);
        p->setEndSize(kSGParticleStartSizeEqualToEndSize);
        p->setStartColor({1, 1, 1, 1});
        p->setEndColor({1, 1, 1, 1});
        return p;
    }
};

}  // namespace

TEST_F(ParticleSystemTest, GalaxyPresetValues) {
    SGParticleGalaxy* g = SGParticleGalaxy::create();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getTotalParticles(), 200u);
    EXPECT_FLOAT_EQ(g->getEmissionRate(), 50.f);
    // Compared exactly because the infinite duration is a marker value, not a measured time.
    EXPECT_EQ(g->getDuration(), kSGParticleDurationInfinity);
    EXPECT_EQ(g->getEmitterMode(), kSGParticleModeGravity);
    EXPECT_FLOAT_EQ(g->getLife(), 4.f);
    EXPECT_FLOAT_EQ(g->getSpeed(), 60.f);
    EXPECT_FLOAT_EQ(g->getRadialAccel(), -80.f);
    EXPECT_FLOAT_EQ(g->getTangentialAccel(), 80.f);
    EXPECT_TRUE(g->isBlendAdditive());
    ASSERT_NE(g->getTexture(), nullptr);
    EXPECT_EQ(g->getTexture()->getPixelsWide(), 32u);
    // The same object as in the cache, not just an equal one: the preset shares its texture under
    // a fixed key.
    EXPECT_EQ(g->getTexture(), SGTextureCache::sharedTextureCache()->textureForKey(kSGFireTextureKey));
}

TEST_F(ParticleSystemTest, GalaxyEmitsAtItsRateUpToItsTotal) {
    SGParticleGalaxy* g = SGParticleGalaxy::create();
    g->setLife(1000);  // nobody dies while we count
    g->setLifeVar(0);
    unsigned int last = 0;
    for (int frame = 0; frame < 10; ++frame) {
        g->update(0.1f);
        const unsigned int added = g->getParticleCount() - last;
        // Five a frame on average; the counter carries the rounding over.
        EXPECT_TRUE(added >= 4 && added <= 6) << "frame " << frame << " added " << added;
        last = g->getParticleCount();
    }
    // Ten steps of 0.1 s at 50 a second make 50 births. Rounding may hold the last ones back to
    // the next step, hence the small margin below.
    EXPECT_GE(last, 48u);
    EXPECT_LE(last, 50u);
    // Ten more seconds would ask for 500 births, so the total of 200 has to stop them, and no step
    // may go past it.
    for (int frame = 0; frame < 100; ++frame) {
        g->update(0.1f);
        ASSERT_LE(g->getParticleCount(), 200u);
    }
    EXPECT_EQ(g->getParticleCount(), 200u);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheirLife) {
    SGParticleSystemQuad* p = still(1, 10, 1);
    p->update(0.2f);  // born, 0.8 s left after this step
    ASSERT_EQ(p->getParticleCount(), 1u);
    p->update(0.7f);
    EXPECT_EQ(p->getParticleCount(), 1u);
    // About 0.1 s of life was left, so this step retires the particle. Emission comes first and
    // finds the only slot still taken, so no new birth hides the death.
    p->update(0.2f);
    EXPECT_EQ(p->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, ZeroLifeIsClampedAndRetiredWithoutInfinities) {
    SGParticleSystemQuad* p = still(4, 100, 0);
    // End values that differ from the start ones make each per-second change a difference divided
    // by the life, which a life of zero would turn into infinity.
    p->setEndSize(20);
    p->setEndColor({0, 0, 0, 0});
    p->setEndSpin(90);
    ASSERT_TRUE(p->addParticle());
    const sgParticle& q = p->getParticles()[0];
    EXPECT_TRUE(std::isfinite(q.deltaSize));
    EXPECT_TRUE(std::isfinite(q.deltaRotation));
    EXPECT_TRUE(std::isfinite(q.deltaColor.r));
    EXPECT_TRUE(std::isfinite(q.deltaColor.a));
    // No births from here on, or a new particle could hide that the old one was retired.
    p->setEmissionRate(0);
    p->update(0.016f);
    EXPECT_EQ(p->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, ZeroRateNeverEmitsNorAgesTheSystem) {
    SGParticleSystemQuad* p = still(10, 0, 1);
    p->setDuration(1);
    // Two seconds pass against a duration of one, yet the elapsed time stays 0 and the system
    // remains active.
    for (int i = 0; i < 20; ++i) p->update(0.1f);
    EXPECT_EQ(p->getParticleCount(), 0u);
    EXPECT_EQ(p->getElapsed(), 0.f);
    EXPECT_TRUE(p->isActive());
}

TEST_F(ParticleSystemTest, DurationStopsEmissionButParticlesLiveOn) {
    SGParticleSystemQuad* p = still(1000, 50, 5);
    p->setDuration(2);
    // 0.25 has an exact binary form, so eight steps add up to exactly 2 with no rounding to blur
    // the limit.
    for (int i = 0; i < 8; ++i) p->update(0.25f);  // elapsed exactly 2: not yet past
    EXPECT_TRUE(p->isActive());
    p->update(0.25f);
    EXPECT_FALSE(p->isActive());
    const unsigned int count = p->getParticleCount();
    // Some 2.25 s at 50 a second give about 112 particles. None has reached its life of 5 s, and
    // the total of 1000 is far off, so only the duration can have stopped emission.
    EXPECT_GT(count, 100u);
    EXPECT_LT(count, 1000u);
    p->update(0.25f);
    EXPECT_EQ(p->getParticleCount(), count);
}

TEST_F(ParticleSystemTest, InvisibleSystemEmitsButNeitherMovesNorRetires) {
    SGParticleSystemQuad* p = still(10, 10, 0.5f);
    p->setSpeed(100);
    p->setVisible(false);
    p->update(0.15f);
    ASSERT_EQ(p->getParticleCount(), 1u);
    const float x = p->getParticles()[0].posX;
    // 1.5 s pass for a particle with a life of 0.5 s. Were it aged while hidden, it would be gone.
    for (int i = 0; i < 3; ++i) p->update(0.5f);
    EXPECT_EQ(p->getParticles()[0].posX, x);
    EXPECT_GE(p->getParticleCount(), 1u);
}

TEST_F(ParticleSystemTest, EndSizeMinusOneKeepsTheStartSize) {
    SGParticleSystemQuad* p = still(10, 10, 5);
    p->update(0.15f);
    p->update(1.0f);
    ASSERT_GE(p->getParticleCount(), 1u);
    // More than a second of a five second life has passed; a real end size of -1 would have shrunk
    // the particle visibly by now.
    EXPECT_FLOAT_EQ(p->getParticles()[0].size, 8.f);
}

TEST_F(ParticleSystemTest, AutoRemoveEmitterLeavesTheTreeWhenDone) {
    SGNode* parent = SGNode::create();
    SGParticleSystemQuad* p = still(5, 20, 0.2f);
    p->setDuration(0.1f);
    p->setAutoRemoveOnFinish(true);
    parent->addChild(p);
    // Removal drops the parent's reference, and the checks below still read the system.
    p->retain();
    // Emission ends after 0.1 s and the last particle 0.2 s later, well inside 20 steps of 0.06 s.
    // The bound keeps a system that never leaves from hanging the test.
    for (int i = 0; i < 20 && p->getParent(); ++i) p->update(0.06f);
    EXPECT_EQ(p->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(p->getParticleCount(), 0u);
    p->release();
}

TEST_F(ParticleSystemTest, EmitterWithoutTextureDrawsWhiteSquares) {
    SGParticleSystemQuad* p = still(1, 10, 10);
    ASSERT_EQ(p->getTexture(), nullptr);
    p->setPositionType(kSGPositionTypeGrouped);
    p->setPosition(SGPoint(32, 32));
    p->update(0.15f);
    const uint32_t before = g_drawCallCounter;
    p->visit();
    EXPECT_EQ(g_drawCallCounter, before + 1);
    EXPECT_EQ(sg2dtest::readPixel(32, 32), (RGBA{255, 255, 255, 255}));
    // One particle of size 8 covers 8 x 8 = 64 pixels, so the count catches a wrong size as well
    // as stray drawing.
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 64, 64, RGBA{255, 255, 255, 255}, 0), 64);
}

TEST_F(ParticleSystemTest, TexturedParticlesSampleTheirTexture) {
    SGTexture2D* tex = sg2dtest::solidTexture(4, 4, 0, 255, 0, 255);
    SGParticleSystemQuad* p = still(1, 10, 10);
    p->setTexture(tex);
    // Source over nothing: the pixel read back is the texture's own colour, whatever was there
    // before.
    p->setBlendFunc({GL_ONE, GL_ZERO});
    p->setPosition(SGPoint(20, 20));
    p->update(0.15f);
    p->visit();
    EXPECT_EQ(sg2dtest::readPixel(20, 20), (RGBA{0, 255, 0, 255}));
    tex->release();
}

TEST_F(ParticleSystemTest, GrowingTheTotalKeepsTheTextureMapping) {
    SGTexture2D* tex = sg2dtest::solidTexture(4, 4, 0, 0, 255, 255);
    SGParticleSystemQuad* p = still(2, 10, 10);
    p->setTexture(tex);
    p->setTotalParticles(8);
    EXPECT_EQ(p->getTotalParticles(), 8u);
    // Quad 7 did not exist while the total was 2, so its coordinates prove that growing sets up
    // the new quads too. v is 1 at the bottom because the image's first row is at the top.
    const sgV3F_C4B_T2F_Quad& q = p->getQuads()[7];
    EXPECT_FLOAT_EQ(q.tr.texCoords.u, 1.f);
    EXPECT_FLOAT_EQ(q.bl.texCoords.v, 1.f);
    // One second at 10 a second asks for about ten particles; the new total holds them at 8.
    for (int i = 0; i < 10; ++i) p->update(0.1f);
    EXPECT_EQ(p->getParticleCount(), 8u);
    tex->release();
}

TEST_F(ParticleSystemTest, TotalsBeyondSixteenBitIndicesAreRefused) {
    EXPECT_EQ(SGParticleSystemQuad::create(SGParticleSystem::kMaxParticles + 1), nullptr);
    SGParticleSystemQuad* p = still(2, 10, 10);
    // Each quad has four vertices, and 16-bit indices reach 65536 of them, 16384 quads at most. A
    // refused total leaves the old one in force.
    p->setTotalParticles(SGParticleSystem::kMaxParticles + 1);
    EXPECT_EQ(p->getTotalParticles(), 2u);
}
