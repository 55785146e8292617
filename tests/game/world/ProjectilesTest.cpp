// Projectiles, parabolas, line effects and blinking effects.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/particles/SGParticleSystem.h"
#include "game/net/UnitId.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/ActionListener.h"
#include "game/world/BlinkSkill.h"
#include "game/world/FlySkill.h"
#include "game/world/LineEffect.h"
#include "game/world/Parabola.h"
#include "game/world/SkillElement.h"
#include "game/world/SpriteExt1.h"
#include "tests/game/world/UnitTestSupport.h"

namespace {

using quorvel::FlySkill;
using quorvel::UnitId;
using unittest::TestUnit;

// Drives projectiles and map effects frame by frame in a fixture world and checks when they end,
// what they leave on the target and how they are removed. Units and projectiles are registered
// with the same world object, whose removed list shows a test that a projectile has ended. A
// projectile gets two calls a frame, the movement pass and then frame() for its timers; the
// parabola, line effect and blink tests advance by frame() alone. Expected times come from
// distance and speed, so changing kFrame also shifts the tolerances and frame counts.
constexpr float kFrame = 1.0f / 60.0f;

// Stands for a unit on which a hit shows; the npc id in a later test ends in 0 instead of 1 and
// shows none.
const uint8_t kMonsterId[8] = {5, 0, 0, 0, 0, 0, 0, 1};

class ProjectileTest : public unittest::UnitFixture {
protected:
    // The unit joins both the scene tree and world.units, because line effects find their unit by
    // id through the world. Caster and target made without an id share kMonsterId, so a test that
    // looks one up by id places a single unit.
    TestUnit* unitAt(float x, float y, const uint8_t* id = kMonsterId) {
        TestUnit* u = keep(TestUnit::create());
        u->setUnitId(new UnitId(id));
        u->setAddSpriteListener(&world);
        u->setPosition(x, y);
        root->addChild(u);
        world.units.push_back(u);
        return u;
    }
    // The flight area covers every position used here, so a projectile ends by arriving or by
    // losing its target unless a test narrows the area. No hit effect is set; tests that count
    // hits call setHitEffect first.
    FlySkill* launch(TestUnit* caster, TestUnit* target, uint16_t effect = 0) {
        FlySkill* f = keep(FlySkill::create(caster, target, 42, effect, 0));
        f->setFlightArea(0, 0, 2000, 1000);
        f->setAddSpriteListener(&world);
        root->addChild(f);
        return f;
    }
    bool removed(FlySkill* f) const {
        for (quorvel::Unit* u : world.removed)
            if (u == f) return true;
        return false;
    }
    // Frames of the movement pass and the ticks until the projectile leaves.
    float flyUntilRemoved(FlySkill* f, float limit = 3.0f) {
        float t = 0;
        // The limit stops the loop for a projectile that never leaves, so such a failure shows as
        // a time near 3 instead of a hang.
        while (!removed(f) && t < limit) {
            unittest::moveProjectile(f, kFrame);
            frame(kFrame);
            t += kFrame;
        }
        return t;
    }
    // A hit effect hangs on the target as a SkillElement child, so the count holds only while it
    // is still attached; tests read it right after the arrival. A unit without a child list counts
    // as 0.
    static int hitEffects(TestUnit* u) {
        int n = 0;
        if (sg2d::SGArray* c = u->getChildren())
            for (unsigned i = 0; i < c->count(); ++i)
                if (dynamic_cast<quorvel::SkillElement*>(c->objectAtIndex(i))) ++n;
        return n;
    }
};

// The speed is 600 pixels a second, so 300 pixels take 0.5 s; the tolerance of 0.06 s is between
// three and four frames.
TEST_F(ProjectileTest, ThreeHundredPixelsTakeHalfASecond) {
    TestUnit* caster = unitAt(100, 400);
    TestUnit* target = unitAt(400, 400);
    FlySkill* f = launch(caster, target, 0);
    f->setHitEffect(9, 0, 2);
    EXPECT_EQ(f->getUnitId()->getType(), 19);
    EXPECT_EQ(f->getPosition().x, 100.0f);
    EXPECT_TRUE(f->getMotion().active);
    EXPECT_NEAR(f->getMotion().xSpeed, 600.0f, 0.01f);
    EXPECT_NEAR(f->getMotion().ySpeed, 0.0f, 0.01f);
    EXPECT_EQ(target->getTargetedBy().size(), 1u) << "the target is a unit target";
    const float t = flyUntilRemoved(f);
    EXPECT_NEAR(t, 0.5f, 0.06f);
    EXPECT_EQ(hitEffects(target), 1);
    EXPECT_EQ(f->getParent(), nullptr);
    EXPECT_TRUE(target->getTargetedBy().empty());

    // Towards a target walking at it: earlier.
    FlySkill* g = launch(caster, target, 0);
    float t2 = 0;
    while (!removed(g) && t2 < 3.0f) {
        // The target comes 5 pixels closer each frame before the projectile moves. At 600 + 300
        // pixels a second the 300 pixel gap closes in about 0.33 s, under the 0.4 s checked below.
        target->setPositionX(target->getPositionX() - 300.0f * kFrame);
        unittest::moveProjectile(g, kFrame);
        frame(kFrame);
        t2 += kFrame;
    }
    EXPECT_LT(t2, 0.4f);
}

// The target is 25 pixels away, too far to count as arrived, while one 0.1 s step would carry the
// projectile from x 100 to 160, past the target at 125. The path of the step has to be tested, not
// only its end point.
TEST_F(ProjectileTest, AStepThatJumpsOverTheTargetStillHitsIt) {
    TestUnit* caster = unitAt(100, 300);
    TestUnit* target = unitAt(125, 300);
    FlySkill* f = launch(caster, target, 0);
    f->setHitEffect(9, 0, 1);
    EXPECT_FALSE(f->hasArrived());
    EXPECT_TRUE(f->crossesTarget(sg2d::SGPoint(160, 300)));
    EXPECT_FALSE(f->crossesTarget(sg2d::SGPoint(124, 300)));
    unittest::moveProjectile(f, 0.1f);  // 60 pixels at once
    EXPECT_TRUE(removed(f));
    EXPECT_EQ(hitEffects(target), 1);
    EXPECT_EQ(f->getPositionX(), 100.0f) << "it arrives instead of moving";
}

TEST_F(ProjectileTest, ATargetThatLeavesEndsItWithoutAHit) {
    TestUnit* caster = unitAt(100, 300);
    TestUnit* target = unitAt(700, 300);
    FlySkill* f = launch(caster, target, 0);
    f->setHitEffect(9, 0, 1);
    for (int i = 0; i < 6; ++i) {
        unittest::moveProjectile(f, kFrame);
        frame(kFrame);
    }
    // After six frames of 10 pixels the projectile is still far from x 700, so only the target's
    // removal can end it. The frames that follow run no movement pass: the timers must notice the
    // missing target.
    world.removeUnit(target);  // the target leaves the map
    EXPECT_EQ(f->getTarget(), nullptr);
    EXPECT_FALSE(f->hasTarget());
    frames(2);
    EXPECT_TRUE(removed(f));
    EXPECT_EQ(f->getParent(), nullptr);
    EXPECT_EQ(hitEffects(target), 0);
    // A late arrival reads no target.
    f->onArrive();
    EXPECT_EQ(hitEffects(target), 0);
}

TEST_F(ProjectileTest, LeavingTheFlightAreaOrHittingANonCombatUnit) {
    const uint8_t npc[8] = {6, 0, 0, 0, 0, 0, 0, 0};
    TestUnit* caster = unitAt(100, 300);
    TestUnit* target = unitAt(300, 300, npc);
    FlySkill* f = launch(caster, target, 0);
    f->setHitEffect(9, 0, 1);
    flyUntilRemoved(f);
    EXPECT_TRUE(removed(f));
    EXPECT_EQ(hitEffects(target), 0) << "only combat units show the hit";

    TestUnit* monster = unitAt(500, 300);
    FlySkill* g = launch(caster, monster, 0);
    // Replaces the area from launch before the first tick. The projectile at (100, 300) is already
    // outside 50 by 50, so it is removed without moving at all.
    g->setFlightArea(0, 0, 50, 50);
    frames(2);  // a timer's first step only starts its clock
    EXPECT_TRUE(removed(g));
}

TEST_F(ProjectileTest, AFlyingEffectLoopsAlongAndTurnsToTheHeading) {
    ASSERT_TRUE(unittest::writeNumberedEffect(roots, 77, 1, 2));
    TestUnit* caster = unitAt(100, 300);
    // Y grows downwards, so a target 200 pixels up gives a ySpeed of -600 and a heading of 90
    // degrees, and the effect's offset of -50 lifts it above the projectile's own point.
    TestUnit* target = unitAt(100, 100);  // straight up
    FlySkill* f = launch(caster, target, 77);
    ASSERT_NE(f->getEffect(), nullptr);
    EXPECT_EQ(f->getEffect()->isLooping(), 1);
    EXPECT_EQ(f->getEffect()->getPositionY(), -50.0f);
    EXPECT_NEAR(f->getMotion().angle, 90.0f, 0.01f);
    EXPECT_NEAR(f->getMotion().ySpeed, -600.0f, 0.01f);
    EXPECT_NEAR(f->getEffect()->getFrontPicture()->getRotation(), 90.0f, 0.01f);
}

// Keeps plain pointers without retaining them, so a recorded action can be read only while
// something else still holds it.
class RecordingActions : public ui::ActionListener {
public:
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* e) override {
        sources.push_back(source);
        actions.push_back(e->getAction());
    }
    std::vector<ui::UIComponent*> sources;
    std::vector<ui::Action*> actions;
};

TEST_F(ProjectileTest, AParabolaRightOfItsGoalFliesRightTurnsBackAndReportsOnce) {
    // The flight uses random numbers; six fixed seeds check several paths and keep each failure
    // repeatable.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::srand(seed);
        RecordingActions listener;
        auto* value = new ui::Action("");
        value->setValue(int(seed));
        quorvel::Parabola* p =
            keep(quorvel::Parabola::create(sg2d::SGPoint(600, 300), sg2d::SGPoint(200, 300), &listener, value));
        // Drops the test's own reference. The value is read again after the report, so the
        // parabola must hold one of its own until then.
        value->release();
        root->addChild(p, 999);
        float maxX = 600;
        // Ends at the first report, or after 300 frames (5 s) if none comes. The largest x is kept
        // on the way, since passing 600 proves that it first flew away from the goal at 200.
        for (int i = 0; i < 300 && listener.actions.empty(); ++i) {
            frame(kFrame);
            maxX = std::fmax(maxX, p->getEmitter()->getPositionX());
        }
        EXPECT_GT(maxX, 600.0f) << seed;
        ASSERT_EQ(listener.actions.size(), 1u) << seed;
        EXPECT_EQ(listener.actions[0], value);
        EXPECT_EQ(listener.actions[0]->getValue(), int(seed));
        EXPECT_EQ(listener.sources[0], nullptr);
        EXPECT_LE(std::fabs(p->getEmitter()->getPositionX() - 200.0f), 32.0f);
        // Twenty more frames would bring out a second report, and give the parabola time to leave
        // its parent.
        frames(20);
        EXPECT_EQ(listener.actions.size(), 1u);
        EXPECT_EQ(p->getParent(), nullptr);
    }
}

TEST_F(ProjectileTest, ALineEffectPassTakesTwoMillisecondsAPixelAtLeastPointFour) {
    TestUnit* monster = unitAt(100, 300);
    TestUnit* player = keep(TestUnit::create());
    player->setDirection(3);
    // The effect measures its distance to the world's local player, which is not passed to
    // create(), so this must be set first.
    world.localPlayer = player;
    struct Case {
        float distance;
        float seconds;
    };
    // At 2 ms a pixel, 1000 pixels take 2.0 s and 500 take 1.0 s; 100 and 150 would give 0.2 s and
    // 0.3 s and are raised to 0.4 s.
    for (const Case c : {Case{100, 0.4f}, Case{1000, 2.0f}, Case{150, 0.4f}, Case{500, 1.0f}}) {
        player->setPosition(100 + c.distance, 300);
        quorvel::LineEffect* l = keep(quorvel::LineEffect::create(*monster->getUnitId(), &world));
        root->addChild(l, 4);
        EXPECT_FLOAT_EQ(l->getPassTime(), c.seconds) << c.distance;
        EXPECT_EQ(l->getEmitter()->getPositionX(), 100.0f);
        EXPECT_NEAR(l->getEmitter()->getLife(), 2 * c.seconds, 1e-4f);
        // The next pass starts once this one has run.
        const int passes = l->getPassCount();
        // Stops about 0.05 s short of the pass's end, where the count must not have moved. The six
        // frames after it add 0.1 s, enough to cross the end once but too little for a second
        // pass.
        for (float t = 0; t < c.seconds - 0.05f; t += kFrame) frame(kFrame);
        EXPECT_EQ(l->getPassCount(), passes);
        frames(6, kFrame);
        EXPECT_EQ(l->getPassCount(), passes + 1) << c.distance;
        root->removeChild(l, true);
    }
    EXPECT_EQ(world.lineEffectRemovals, 0);

    // The unit gone: the map layer is asked to remove it on the next pass.
    player->setPosition(200, 300);
    quorvel::LineEffect* l = keep(quorvel::LineEffect::create(*monster->getUnitId(), &world));
    root->addChild(l, 4);
    world.units.clear();
    // At 100 pixels a pass lasts 0.4 s, so each run of 30 frames (0.5 s) crosses the end of one.
    // The second run shows that the removal is not asked for again.
    frames(30, kFrame);
    EXPECT_EQ(world.lineEffectRemovals, 1);
    frames(30, kFrame);
    EXPECT_EQ(world.lineEffectRemovals, 1);

    // Made for a unit that is already gone: the removal waits until the
    // effect is on the map, so the host removes this one and not the one
    // it held before.
    quorvel::LineEffect* late = keep(quorvel::LineEffect::create(*monster->getUnitId(), &world));
    EXPECT_EQ(world.lineEffectRemovals, 1);
    root->addChild(late, 4);
    frames(2, kFrame);
    EXPECT_EQ(world.lineEffectRemovals, 2);
}

class BlinkSkillTest : public unittest::UnitFixture {};

TEST_F(BlinkSkillTest, LoopingStaysKeptHoldsItsLastFramePlainOneLeaves) {
    ASSERT_TRUE(unittest::writeNamedEffect(roots, "dead", 2, 3));
    quorvel::Unit* owner = keep(quorvel::Unit::create());
    root->addChild(owner);
    // No world listener is set here, so an effect that ends has to leave its parent by itself; the
    // mapped one below is given the world and must go through it.
    auto make = [&](uint8_t loop, uint8_t keepLast) {
        quorvel::BlinkSkill* b = keep(quorvel::BlinkSkill::create(2));
        b->setLoop(loop);
        b->setKeepLastFrame(keepLast);
        b->playEffect("dead", "dead");
        owner->addChild(b);
        return b;
    };
    quorvel::BlinkSkill* ring = make(1, 0);
    quorvel::BlinkSkill* kept = make(0, 1);
    quorvel::BlinkSkill* once = make(0, 0);
    ASSERT_NE(kept->getPicture()->getCellSprite(), nullptr);
    EXPECT_EQ(kept->getPicture()->getKey(), "z2u/effect/dead/output/effect.bin");
    EXPECT_EQ(kept->getPicture()->getAnimation(), 0);
    std::vector<int> ringFrames;
    for (int i = 0; i < 8; ++i) {
        frame();
        ringFrames.push_back(ring->getPicture()->getFrame());
    }
    // The first scheduler step starts the tick's clock.
    EXPECT_EQ(ringFrames, (std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1}));
    EXPECT_EQ(ring->getParent(), owner);
    EXPECT_EQ(kept->getParent(), owner);
    EXPECT_EQ(kept->getPicture()->getFrame(), 2);
    EXPECT_EQ(once->getParent(), nullptr);

    // Through the world when it has one.
    quorvel::BlinkSkill* mapped = make(0, 0);
    mapped->setAddSpriteListener(&world);
    // The three pictures need four steps: the first starts the clock, two reach frames 1 and 2,
    // and the fourth ends the effect.
    frames(4);
    ASSERT_EQ(world.removed.size(), 1u);
    EXPECT_EQ(world.removed[0], mapped);

    // A level-up effect loads its own path with the key "renwu".
    quorvel::BlinkSkill* level = keep(quorvel::BlinkSkill::create(0));
    level->playResource("uieffect/shengji/shengji.xml", "renwu");
    EXPECT_EQ(level->getPicture()->getCellSprite(), nullptr);
    level->update(0.05f);  // nothing loaded: nothing happens
    EXPECT_EQ(level->getPendingRemoval(), 0);
}

}  // namespace
