/*
 * Plays small effects through qv::ParticleSystem frame by frame and checks births, ageing,
 * reclaiming, motion and drawing. A test fills effecttest::Layer values, play() turns them into an
 * effect and a system that uses it, and frame() visits that system once. Results are read from the
 * spawn layers' particle arrays, or from the seen list that a recording affect fills as particles
 * are stepped. Two tests skip the system and call initParticle directly. The second fixture hangs
 * the system under an emitter in a world node, where particles get nodes of their own, and ticks
 * the scheduler before drawing.
 */
#include "engine/quorvelsoft/particle/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGScheduler.h"
#include "engine/quorvelsoft/base/QVNode.h"
#include "engine/quorvelsoft/particle/ParticleAppearanceSprite.h"
#include "engine/quorvelsoft/particle/ParticleDisplay.h"
#include "engine/quorvelsoft/particle/ParticleDisplayNode.h"
#include "engine/quorvelsoft/particle/ParticleLayer.h"
#include "engine/quorvelsoft/particle/ParticleOriginRing.h"
#include "engine/quorvelsoft/particle/ParticleSpawnLayer.h"
#include "tests/engine/quorvelsoft/particle/ParticleTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

using effecttest::Layer;
using effecttest::TimeNode;
using particletest::Seen;

namespace {

// Holds the effect and the system of the test in progress. The system works on this effect and not
// on a copy, since affects added by record() after play() are still applied, so the effect has to
// stay in place while the system is visited.
class ParticleRuntimeTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        std::srand(1);
    }
    void TearDown() override {
        // Pairs with the retain in play(). A test that releases the system for good must also set
        // the pointer to null, or it would be released twice here.
        if (system) system->release();
        drain();
        GLTest::TearDown();
    }
    // A system playing `layers`, sprites bound, retained by the test.
    qv::ParticleSystem* play(const std::vector<Layer>& layers) {
        effect = particletest::readEffect(layers);
        EXPECT_TRUE(effect);
        particletest::bindSprites(*effect, sprites.meta());
        system = qv::ParticleSystem::node(effect.get());
        // This hold keeps the pointer usable after drain() has popped the pool. A test that calls
        // play() again releases the earlier system first.
        system->retain();
        return system;
    }
    // Records every step of layer i's particles.
    void record(int layer) { effect->layers[layer]->affects.push_back(new particletest::RecordingAffect(&seen)); }
    void frame() { system->visit(); }
    static void drain() { sg2d::SGPoolManager::sharedPoolManager()->pop(); }
    int alive(int layer = 0) {
        qv::ParticleSpawnLayer* l = system->getSpawnLayer(layer);
        int n = 0;
        for (int i = 0; i < l->count; ++i) n += l->particles[i]->alive ? 1 : 0;
        return n;
    }

    // Four frames, so animation indices wrap at 4. Declared before the effect, so it is destroyed
    // after the appearances bound to it.
    particletest::SpriteSource sprites{4};
    std::unique_ptr<qv_z2u::TEffect> effect;
    qv::ParticleSystem* system = nullptr;
    std::vector<Seen> seen;
};

TEST_F(ParticleRuntimeTest, CapacityZeroNeverSpawns) {
    Layer l = particletest::restingLayer();
    l.capacity = 0;
    l.perFrame = 3;
    play({l});
    for (int i = 0; i < 5; ++i) frame();
    system->spawnAll(nullptr);
    EXPECT_EQ(system->getParticleCount(), 0);
}

// A layer spawns when the number of frames already run is a multiple of its delay: 3 gives steps
// 0, 3 and 6 of the eight. Delays of 1, 0 and -1 spawn on every step, so a zero delay must not end
// up as a divisor.
TEST_F(ParticleRuntimeTest, PeriodPicksTheSpawnSteps) {
    struct Case {
        int delay;
        std::vector<int> born;  // step indices that spawn, among 0..7
    };
    for (const Case& c : {Case{3, {0, 3, 6}}, Case{0, {0, 1, 2, 3, 4, 5, 6, 7}}, Case{1, {0, 1, 2, 3, 4, 5, 6, 7}},
                          Case{-1, {0, 1, 2, 3, 4, 5, 6, 7}}}) {
        SCOPED_TRACE(c.delay);
        Layer l = particletest::restingLayer();
        l.delay = c.delay;
        l.minAge = l.maxAge = 100;
        l.capacity = 50;
        if (system) system->release();
        play({l});
        std::vector<int> born;
        for (int step = 0; step < 8; ++step) {
            const int before = system->getParticleCount();
            frame();
            if (system->getParticleCount() > before) born.push_back(step);
        }
        EXPECT_EQ(born, c.born);
        EXPECT_EQ(system->getFrameCounter(), 8);
    }
}

// perFrame is a wish that the remaining room cuts down: the first frame takes 5 of the 8 places,
// the second gets 3 of its 5, the third none.
TEST_F(ParticleRuntimeTest, CapacityLimitsEachSpawn) {
    Layer l = particletest::restingLayer();
    l.perFrame = 5;
    l.capacity = 8;
    l.minAge = l.maxAge = 100;
    play({l});
    frame();
    EXPECT_EQ(alive(), 5);
    frame();
    EXPECT_EQ(alive(), 8);
    frame();
    EXPECT_EQ(alive(), 8);
    EXPECT_EQ(system->getParticleCount(), 8);
}

// With continued off, frames create nothing and spawnAll creates one batch of perFrame particles.
// Other tests use this to follow a single particle whose birth they control.
TEST_F(ParticleRuntimeTest, LayersThatDoNotContinueSpawnOnlyWhenAsked) {
    Layer l = particletest::restingLayer();
    l.continued = "false";
    l.perFrame = 2;
    play({l});
    frame();
    EXPECT_EQ(system->getParticleCount(), 0);
    system->spawnAll(nullptr);
    EXPECT_EQ(alive(), 2);
}

TEST_F(ParticleRuntimeTest, ParticleOfLifeTenIsDrawnOnElevenFrames) {
    Layer l = particletest::restingLayer();
    l.continued = "false";
    l.capacity = 1;
    play({l});
    record(0);
    system->spawnAll(nullptr);
    // Ages 0 to 10 are stepped with both ends included, so life 10 gives eleven steps. The last
    // one takes the age past the life, and the visit after it reclaims the particle.
    for (int i = 0; i < 11; ++i) frame();
    ASSERT_EQ(seen.size(), 11u);
    for (int i = 0; i <= 10; ++i) EXPECT_NEAR(seen[i].ratio, i / 10.0f, 1e-6f) << i;
    EXPECT_EQ(alive(), 1) << "not reclaimed yet";
    frame();
    EXPECT_EQ(seen.size(), 11u) << "not stepped on the 12th";
    EXPECT_EQ(alive(), 0);
    EXPECT_EQ(system->getSpawnLayer(0)->getFreeCount(), 1);
    // The reclaimed particle is the one reused: nothing new is allocated.
    system->spawnAll(nullptr);
    EXPECT_EQ(alive(), 1);
    EXPECT_EQ(system->getParticleCount(), 1);
    EXPECT_EQ(system->getSpawnLayer(0)->getFreeCount(), 0);
}

// Age 0 divided by life 0 would be NaN and spread into the alpha track, so the ratio has to be set
// to 1, the end of life.
TEST_F(ParticleRuntimeTest, LifeOfZeroHasRatioOne) {
    Layer l = particletest::restingLayer();
    l.continued = "false";
    l.capacity = 1;
    l.minAge = l.maxAge = 0;
    TimeNode a, b;
    a.enableAlpha = b.enableAlpha = true;
    b.position = 1;
    b.alpha = 0;
    l.nodes = {a, b};
    play({l});
    record(0);
    system->spawnAll(nullptr);
    frame();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0].ratio, 1.0f);
    EXPECT_FALSE(std::isnan(seen[0].alpha));
}

// Up to its first node a track holds that node's value, then it runs linearly to the next. With
// 0.8 at position 0.5 and 0.2 at 1, ratio 0.7 gives 0.8 + 0.2 / 0.5 * (0.2 - 0.8) = 0.56. The
// affect sees the alpha of its own step's ratio, so tracks must be applied before affects.
TEST_F(ParticleRuntimeTest, AlphaTrackBetweenNodes) {
    struct Case {
        float firstPos, firstAlpha, lastAlpha;
    };
    for (Case c : {Case{0, 1, 0}, Case{0.5f, 0.8f, 0.2f}}) {
        SCOPED_TRACE(c.firstPos);
        Layer l = particletest::restingLayer();
        l.continued = "false";
        l.capacity = 1;
        TimeNode a, b;
        a.position = c.firstPos;
        a.alpha = c.firstAlpha;
        b.position = 1;
        b.alpha = c.lastAlpha;
        a.enableAlpha = b.enableAlpha = true;
        l.nodes = {a, b};
        seen.clear();
        if (system) system->release();
        play({l});
        record(0);
        system->spawnAll(nullptr);
        for (int i = 0; i < 10; ++i) frame();
        ASSERT_EQ(seen.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            const float t = i / 10.0f;
            float expected = c.firstAlpha;
            if (t > c.firstPos) expected = c.firstAlpha + (t - c.firstPos) / (1 - c.firstPos) * (c.lastAlpha - c.firstAlpha);
            EXPECT_NEAR(seen[i].alpha, expected, 1e-5f) << "ratio " << t;
        }
    }
}

TEST_F(ParticleRuntimeTest, OneNodeTrackAndEmptyTracks) {
    Layer l = particletest::restingLayer();
    l.continued = "false";
    l.capacity = 1;
    TimeNode only, plain;
    only.enableSize = true;
    only.scaleX = 2;
    only.scaleY = 3;
    plain.position = 1;  // in no track
    l.nodes = {only, plain};
    play({l});
    system->spawnAll(nullptr);
    frame();
    const qv::ParticleDisplay* p = system->getSpawnLayer(0)->particles[0];
    EXPECT_FLOAT_EQ(p->scale[0], 2);
    EXPECT_FLOAT_EQ(p->scale[1], 3);
    EXPECT_FLOAT_EQ(p->alpha, 1) << "an empty track keeps the spawn value";
    EXPECT_FLOAT_EQ(p->spin, 0);
    EXPECT_FLOAT_EQ(p->endScale[0], 1);
}

// The acceleration vector goes from zero towards the velocity by at most acc and does not
// overshoot it. Speed 3 with acc 5 therefore gives length 3, not 5. Speed hypot(3, 7), about 7.62,
// is more than 5, so the result has length 5 along the velocity, about (1.97, 4.60).
TEST_F(ParticleRuntimeTest, AccelerationMovesTowardsTheVelocity) {
    struct Case {
        float speed, angle, acc;
        float ax, ay;
    };
    const float a37 = std::atan2(7.0f, 3.0f);
    for (Case c : {Case{3, 0, 0, 0, 0}, Case{3, 0, 5, 3, 0},
                   Case{std::hypot(3.0f, 7.0f), a37, 5, 5 * std::cos(a37), 5 * std::sin(a37)}}) {
        SCOPED_TRACE(c.acc);
        qv_z2u::ParticleLayer layer;
        layer.originShape = new qv_z2u::ParticleOriginRing();
        layer.originScaleX = layer.originScaleY = 1;
        layer.spawnVelocity = c.speed;
        layer.spawnAngle = c.angle;
        layer.spawnAcc = c.acc;
        qv::ParticleDisplay p;
        layer.initParticle(p, nullptr);
        EXPECT_NEAR(p.acceleration[0], c.ax, 1e-4f);
        EXPECT_NEAR(p.acceleration[1], c.ay, 1e-4f);
    }
}

// Radius 10 is scaled by 2 and then moved to (100, 50), so births lie 20 from that centre. The
// launch angle is taken from (0, 0) instead: a birth at (120, 50) flies along atan2(50, 120),
// about 22.6 degrees. Since x stays between 80 and 120, the compared angles never reach the jump
// of atan2 at 180 degrees.
TEST_F(ParticleRuntimeTest, BirthPlacesScalesRotatesAndLaunches) {
    qv_z2u::ParticleLayer layer;
    auto* ring = new qv_z2u::ParticleOriginRing();
    ring->innerRadius = ring->outerRadius = 10;
    layer.originShape = ring;
    layer.originScaleX = layer.originScaleY = 2;
    layer.originX = 100;
    layer.originY = 50;
    layer.spawnVelocity = 1;
    layer.spawnOrginAngle = true;
    layer.particleMinAge = 4;
    layer.particleMaxAge = 8;
    for (int i = 0; i < 50; ++i) {
        qv::ParticleDisplay p;
        layer.initParticle(p, nullptr);
        const float dx = p.position[0] - 100, dy = p.position[1] - 50;
        EXPECT_NEAR(std::hypot(dx, dy), 20, 1e-3f);
        // Launched from the origin of the spawn space through the birth point.
        EXPECT_NEAR(std::atan2(p.velocity[1], p.velocity[0]), std::atan2(p.position[1], p.position[0]), 1e-4f);
        EXPECT_GE(p.life, 4);
        EXPECT_LE(p.life, 8);
        EXPECT_FLOAT_EQ(p.alpha, 1);
    }
}

// A step moves, then damps, then applies the affects. In the first frame x becomes 0 + 2 = 2,
// velocity x becomes 2 * 0.5 = 1 and gravity sets velocity y to 1. The second frame moves by (1,
// 1) to (3, 1). Damping first would give x = 1 after one frame.
TEST_F(ParticleRuntimeTest, MotionStepThenDamping) {
    Layer l = particletest::restingLayer();
    l.continued = "false";
    l.capacity = 1;
    l.velocity = 2;
    l.damp = 0.5f;
    l.affects = effecttest::gravity(0, 1);
    play({l});
    system->spawnAll(nullptr);
    frame();
    const qv::ParticleDisplay* p = system->getSpawnLayer(0)->particles[0];
    EXPECT_FLOAT_EQ(p->position[0], 2);
    EXPECT_FLOAT_EQ(p->velocity[0], 1) << "damped after the move";
    EXPECT_FLOAT_EQ(p->velocity[1], 1) << "then the gravity";
    frame();
    EXPECT_FLOAT_EQ(p->position[0], 3);
    EXPECT_FLOAT_EQ(p->position[1], 1);
}

// The frame shown is (age + offset) modulo 4, so offset 2 gives 2, 3, 0 at ages 0, 1, 2. A
// particle takes its rule at birth, so setFixedFrame has to come before spawnAll.
TEST_F(ParticleRuntimeTest, SpriteFrameFollowsAgeAndOffset) {
    Layer l = particletest::restingLayer();
    l.continued = "false";
    l.capacity = 1;
    play({l});
    auto* sprite = static_cast<qv_z2u::ParticleAppearanceSprite*>(effect->layers[0]->appearance);
    system->setFixedFrame(false, 0, 2);
    system->spawnAll(nullptr);
    std::vector<int> frames;
    for (int i = 0; i < 6; ++i) {
        frame();
        frames.push_back(sprite->frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 0, 1, 2, 3}));

    system->setFixedFrame(true, 3, 1);
    system->spawnAll(nullptr);  // the pool is full: the running particle keeps its rule
    frame();
    // Age 6 with the old offset 2 gives 8 modulo 4 = 0, where the new rule would give 1.
    EXPECT_EQ(sprite->frame, 0);
    for (int i = 0; i < 6; ++i) frame();  // dies and is reclaimed
    system->spawnAll(nullptr);
    frame();
    EXPECT_EQ(sprite->animate, 3);
    EXPECT_EQ(sprite->frame, 1);
}

// A layer without a known appearance or origin shape keeps its index but creates nothing, and does
// not stop its neighbours. The third layer's count of 2 is one birth from the frame and one from
// spawnAll.
TEST_F(ParticleRuntimeTest, UnplayableLayersNeverSpawn) {
    Layer noLook = particletest::restingLayer();
    noLook.appearance = "<appearance class=\"x\"/>";
    Layer noShape = particletest::restingLayer();
    noShape.originShape.clear();
    play({noLook, noShape, particletest::restingLayer()});
    frame();
    system->spawnAll(nullptr);
    EXPECT_EQ(system->getSpawnLayer(0)->count, 0);
    EXPECT_EQ(system->getSpawnLayer(1)->count, 0);
    EXPECT_EQ(system->getSpawnLayer(2)->count, 2);
}

TEST_F(ParticleRuntimeTest, UnboundAppearanceIsNotStepped) {
    Layer l = particletest::restingLayer();
    l.capacity = 4;
    play({l});
    record(0);
    // Undoes the binding made by play() but leaves the appearance object in place, so the layer
    // still spawns.
    effect->layers[0]->appearance->setResource(nullptr, nullptr);
    frame();
    frame();
    EXPECT_EQ(alive(), 2) << "spawned";
    EXPECT_TRUE(seen.empty()) << "but neither stepped nor drawn";
}

TEST_F(ParticleRuntimeTest, SwitchedOffNothingSpawnsNorSteps) {
    // The switch is static and would carry over into later tests. The guard turns it on again even
    // when a failed ASSERT leaves the test early.
    particletest::EnabledGuard guard;
    Layer l = particletest::restingLayer();
    play({l});
    record(0);
    qv::ParticleSystem::setParticlesEnabled(false);
    frame();
    frame();
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(system->getFrameCounter(), 0);
    qv::ParticleSystem::setParticlesEnabled(true);
    frame();
    EXPECT_EQ(system->getParticleCount(), 1);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ParticleRuntimeTest, CountsAndBounds) {
    Layer a = particletest::restingLayer(), b = particletest::restingLayer();
    b.perFrame = 2;
    play({a, b});
    frame();
    EXPECT_EQ(system->getParticleCount(), 3);
    EXPECT_EQ(system->countVisibleNodes(), 3);
    system->setVisible(false);
    EXPECT_EQ(system->countVisibleNodes(), 0);
    // The bounds are the effect's own box and do not follow the particles, which all rest at (0,
    // 0).
    EXPECT_FLOAT_EQ(system->getBounds().size.width, 120);
    EXPECT_FLOAT_EQ(system->getBounds().origin.x, -10);
}

// World mode: particles left in a world node where they were born.
class ParticleWorldTest : public ParticleRuntimeTest {
protected:
    void SetUp() override {
        ParticleRuntimeTest::SetUp();
        world = qv::QVNode::create();
        world->retain();
        emitter = qv::QVNode::create();
        emitter->setPosition(30, 40);
        world->addChild(emitter);
        world->onEnter();
    }
    void TearDown() override {
        world->onExit();
        // The display nodes are taken out before the base class releases the system, while the
        // particles they point to still exist.
        world->removeAllChildrenWithCleanup(true);
        world->release();
        ParticleRuntimeTest::TearDown();
    }
    void worldMode(Layer l) {
        l.local = "false";
        play({l});
        // Set before the system joins the tree, so the first birth already has a world node to go
        // to.
        system->setWorldNode(world);
        emitter->addChild(system);
    }
    // One director frame: the scheduler's tick, then the drawing.
    void tickAndDraw() {
        world->getScheduler()->update(1.0f / 60);
        world->visit();
        drain();
    }
    // The emitter is a child of the world too, so the cast picks out the particle nodes. A later
    // tick can remove a node, so tests ask again instead of keeping the list.
    std::vector<qv::ParticleDisplayNode*> placed() {
        std::vector<qv::ParticleDisplayNode*> out;
        for (unsigned i = 0; i < world->getChildrenCount(); ++i)
            if (auto* n = dynamic_cast<qv::ParticleDisplayNode*>(world->getChildren()->objectAtIndex(i)))
                out.push_back(n);
        return out;
    }
    qv::QVNode* world = nullptr;
    qv::QVNode* emitter = nullptr;
};

TEST_F(ParticleWorldTest, ParticlesStayWhereTheyWereBorn) {
    Layer l = particletest::restingLayer();
    l.minAge = l.maxAge = 100;
    worldMode(l);
    system->drawOffset = sg2d::SGPoint(2, 3);
    system->worldScale = sg2d::SGPoint(2, 0.5f);
    system->_setZOrder(5);
    tickAndDraw();
    auto nodes = placed();
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_FLOAT_EQ(nodes[0]->getPosition().x, 30);
    EXPECT_FLOAT_EQ(nodes[0]->getPosition().y, 40);
    EXPECT_FLOAT_EQ(nodes[0]->offset.x, 2);
    EXPECT_FLOAT_EQ(nodes[0]->offset.y, 3);
    EXPECT_FLOAT_EQ(nodes[0]->getScaleX(), 2);
    EXPECT_FLOAT_EQ(nodes[0]->getScaleY(), 0.5f);
    EXPECT_EQ(nodes[0]->owner, system);
    EXPECT_EQ(nodes[0]->getZOrder(), 5) << "the system's z order";
    EXPECT_EQ(system->getDisplayNodes().size(), 1u);

    emitter->setPosition(50, 10);
    tickAndDraw();
    nodes = placed();
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_FLOAT_EQ(nodes[0]->getPosition().x, 30) << "the first stays";
    EXPECT_FLOAT_EQ(nodes[1]->getPosition().x, 50);
    EXPECT_FLOAT_EQ(nodes[1]->getPosition().y, 10);
    // The node steps its particle from the frame after its birth (it joins
    // the world after the world's children were listed); the system does
    // not step it again.
    EXPECT_FLOAT_EQ(nodes[0]->particle->age, 1);
    EXPECT_FLOAT_EQ(nodes[1]->particle->age, 0);
}

// Age 2 is still within life 2, so it is the third step, from 2 to 3, that ends the particle.
// spawnAll runs before the first tick, so the node is already in the world and is stepped in that
// same frame, unlike one born during the draw.
TEST_F(ParticleWorldTest, NodeLeavesAfterItsParticleDies) {
    Layer l = particletest::restingLayer();
    l.continued = "false";
    l.capacity = 1;
    l.minAge = l.maxAge = 2;
    worldMode(l);
    system->spawnAll(nullptr);
    ASSERT_EQ(placed().size(), 1u);
    qv::ParticleDisplayNode* node = placed()[0];
    tickAndDraw();  // age 0 -> 1
    tickAndDraw();  // 1 -> 2
    EXPECT_EQ(placed().size(), 1u);
    tickAndDraw();  // 2 -> 3: dies, asks to leave
    // This is only a request: the node is still in the world here, so its particle can still be
    // read.
    EXPECT_EQ(node->getPendingRemoval(), qv::QVBaseNode::kRemoveSelfCleanup);
    const float age = node->particle->age;
    for (int i = 0; i < 2 && !placed().empty(); ++i) tickAndDraw();
    EXPECT_TRUE(placed().empty()) << "removed by the following ticks";
    EXPECT_TRUE(system->getDisplayNodes().empty()) << "the system forgot it";
    EXPECT_EQ(system->getSpawnLayer(0)->particles[0]->alive, false) << "reclaimed by the system";
    EXPECT_GE(system->getSpawnLayer(0)->particles[0]->age, age);
}

// The switch stops births, but nodes in the world step their particles themselves: age 0 after the
// frame of birth, age 2 after two more. With births still on there would be three nodes by then.
TEST_F(ParticleWorldTest, SwitchedOffPlacedParticlesGoOn) {
    particletest::EnabledGuard guard;
    Layer l = particletest::restingLayer();
    l.minAge = l.maxAge = 100;
    worldMode(l);
    tickAndDraw();
    ASSERT_EQ(placed().size(), 1u);
    qv::ParticleSystem::setParticlesEnabled(false);
    tickAndDraw();
    tickAndDraw();
    ASSERT_EQ(placed().size(), 1u) << "no new birth";
    EXPECT_FLOAT_EQ(placed()[0]->particle->age, 2) << "the placed one went on";
}

// Having a world node is not enough for world mode: the layer's local flag decides. worldMode()
// would clear that flag, so the setup is repeated here without it.
TEST_F(ParticleWorldTest, LocalLayersStayInTheSystem) {
    Layer l = particletest::restingLayer();
    play({l});
    system->setWorldNode(world);
    emitter->addChild(system);
    tickAndDraw();
    EXPECT_TRUE(placed().empty());
    EXPECT_EQ(alive(), 1);
}

TEST_F(ParticleWorldTest, OrphanedNodesLeaveWithoutTouchingTheirParticles) {
    Layer l = particletest::restingLayer();
    l.minAge = l.maxAge = 100;
    worldMode(l);
    tickAndDraw();
    tickAndDraw();
    ASSERT_EQ(placed().size(), 2u);
    // The system goes; its particles with it.
    emitter->removeChild(system, true);
    // removeChild ended the tree's hold and this ends the test's, so the system is destroyed and
    // takes itself out of its nodes' owner fields. The null pointer keeps TearDown from releasing
    // it again.
    system->release();
    system = nullptr;
    // A null owner means the particle is gone as well, so a node in this state must leave without
    // reading it.
    for (qv::ParticleDisplayNode* n : placed()) EXPECT_EQ(n->owner, nullptr);
    for (int i = 0; i < 3; ++i) tickAndDraw();
    EXPECT_TRUE(placed().empty());
}

}  // namespace
