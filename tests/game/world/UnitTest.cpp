/*
 * Drives map units through their public calls and checks target links, directions, hostility, ids,
 * the touch box, fading and the effects a unit adds to itself as children. The fixtures build on
 * the shared unit fixture, whose running root node stands for the map, so adding or removing a
 * child there gives the unit its enter or exit. Units that are read after they leave the root stay
 * alive through keep(). The last group draws with GL and reads the pixels back, while the other
 * groups look at object state.
 */
#include "game/world/Unit.h"

#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/base/SGArray.h"
#include "game/net/UnitId.h"
#include "game/world/BlinkSkill.h"
#include "game/world/SpriteExt1.h"
#include "tests/game/world/UnitTestSupport.h"

namespace {

using quorvel::Unit;
using quorvel::UnitId;
using unittest::TestUnit;

class UnitTest : public unittest::UnitFixture {
protected:
    // Returns a unit that is a child of the running root and is also retained by keep(), so a test
    // can still read it after root->removeChild().
    Unit* onMap() {
        Unit* u = keep(Unit::create());
        root->addChild(u);
        return u;
    }
};

TEST_F(UnitTest, ATargetLeavingTheMapUnlinksBothSides) {
    Unit* a = onMap();
    Unit* b = onMap();
    Unit* c = onMap();
    a->setTarget(b);
    c->setTarget(b);
    EXPECT_EQ(b->getTargetedBy().size(), 2u);
    // The removal alone has to clear both directions of the link: the targeters' pointers and the
    // list held by b. Reading b afterwards is valid because keep() still counts it.
    root->removeChild(b, true);
    EXPECT_EQ(a->getTarget(), nullptr);
    EXPECT_EQ(c->getTarget(), nullptr);
    EXPECT_TRUE(b->getTargetedBy().empty());
    // Its id goes with it.
    EXPECT_EQ(b->getUnitId(), nullptr);

    // A targeter that leaves drops out of its target's list.
    a->setTarget(c);
    root->removeChild(a, true);
    EXPECT_TRUE(c->getTargetedBy().empty());
}

TEST_F(UnitTest, SetTargetLeavesTheOldTargetsListFirst) {
    Unit* a = onMap();
    Unit* b = onMap();
    Unit* c = onMap();
    a->setTarget(b);
    a->setTarget(b);  // the same target: nothing changes
    EXPECT_EQ(b->getTargetedBy().size(), 1u);
    // The switch must take a out of b's list before it joins c's. A leftover entry in b would
    // point at a unit that no longer targets it.
    a->setTarget(c);
    EXPECT_TRUE(b->getTargetedBy().empty());
    ASSERT_EQ(c->getTargetedBy().size(), 1u);
    EXPECT_EQ(c->getTargetedBy()[0], a);
    a->setTarget(nullptr);
    EXPECT_TRUE(c->getTargetedBy().empty());
    a->clearTarget();  // without a target: only stores null
    EXPECT_EQ(a->getTarget(), nullptr);
}

TEST_F(UnitTest, AUnitReleasedWithoutLeavingTheMapStillUnlinks) {
    Unit* b = onMap();
    {
        // These two units are made with new and get no parent, so the test holds the reference and
        // release() ends them without an exit. The unlinking therefore has to happen on
        // destruction too, once for a unit that is a target (d) and once for a targeter (a).
        auto* a = new Unit();
        a->setTarget(b);
        auto* d = new Unit();
        b->setTarget(d);
        d->release();  // b's target goes away without an exit
        EXPECT_EQ(b->getTarget(), nullptr);
        a->release();
    }
    EXPECT_TRUE(b->getTargetedBy().empty());
}

TEST(UnitDirection, TheLargerAxisDecidesAndTiesAreVertical) {
    struct Case {
        float x2, y2;
        int expected;
    };
    // Results are 1 for smaller x, 3 for larger x, 0 for smaller y and 2 for larger y. (-5, 4)
    // gives 1 because 5 > 4, and (4, -5) gives 0 for the same reason on the other axis. Two equal
    // points give 2, since a dy of 0 does not count as negative.
    const Case cases[] = {
        {-10, 0, 1}, {10, 0, 3}, {0, -10, 0}, {0, 10, 2}, {-5, 4, 1}, {4, -5, 0},
        // |dx| = |dy|: the vertical rule.
        {-7, -7, 0}, {7, -7, 0}, {-7, 7, 2}, {7, 7, 2}, {0, 0, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Unit::directionBetween(0, 0, c.x2, c.y2), c.expected) << c.x2 << "," << c.y2;
    }
}

TEST_F(UnitTest, HostilityByteDecidesAttackable) {
    Unit* u = onMap();
    u->setHostility(0);  // as the add-unit message carried it
    EXPECT_EQ(u->isAttackable(), 1);
    u->setHostility(3);  // message 0x9400 with a non-zero byte
    EXPECT_EQ(u->isAttackable(), 0);
    u->setHostility(0);
    EXPECT_EQ(u->isAttackable(), 1);
}

TEST_F(UnitTest, CombatUnitComesFromTheIdsLastByte) {
    // The type is the eighth byte, here 25, which is one of the combat types 1, 2, 3, 17 and 25.
    const uint8_t robot[8] = {1, 2, 3, 4, 5, 6, 7, 25};
    Unit* u = onMap();
    u->setUnitId(new UnitId(robot));
    EXPECT_EQ(u->isCombatUnit(), 1);

    auto* small = new UnitId(uint32_t(77));
    EXPECT_EQ(small->getType(), 0);
    u->setUnitId(small);
    EXPECT_EQ(u->isCombatUnit(), 0);
    // The type is changed through the pointer that was handed to the unit, and the unit's answer
    // follows. The unit works from this same object, and the answer is not fixed when the id is
    // set.
    small->setType(3);
    EXPECT_EQ(u->isCombatUnit(), 1);
    // The low byte of 0x8019 is 0x19, which is 25. A check that narrowed the type to one byte
    // would take this for a combat unit.
    small->setType(int16_t(0x8019));  // not 25 as a 16-bit value
    EXPECT_EQ(u->isCombatUnit(), 0);

    // A unit without an id answers 0.
    u->setUnitId(nullptr);
    EXPECT_EQ(u->isCombatUnit(), 0);
    for (int16_t t : {1, 2, 3, 17, 25}) {
        UnitId id;
        id.setType(t);
        EXPECT_TRUE(id.isCombatType()) << t;
    }
    for (int16_t t : {0, 4, 5, 19, 26}) {
        UnitId id;
        id.setType(t);
        EXPECT_FALSE(id.isCombatType()) << t;
    }
}

TEST_F(UnitTest, DefaultTouchBoxTakesTwentyFiveAsideAndAHundredUp) {
    Unit* u = onMap();
    u->setPosition(100, 200);
    struct Case {
        float x, y;
        bool inside;
    };
    // With the unit at (100, 200) the box spans x 75 to 125 and y 100 to 200, and points on the
    // edges count as inside. The outside points miss by half a unit to catch an edge that moved
    // only slightly.
    const Case cases[] = {
        {100, 200, true}, {75, 200, true},  {125, 200, true}, {100, 100, true},  {75, 100, true},
        {125, 100, true}, {74.5f, 150, false}, {125.5f, 150, false}, {100, 99.5f, false}, {100, 200.5f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(u->hitTest(sg2d::SGPoint(c.x, c.y)), c.inside) << c.x << "," << c.y;
    u->setTouchBox(-5, 10, 10, 20);
    // (x, y + 10 - 20) with 10 x 20: x 95 to 105, y 190 to 210.
    EXPECT_TRUE(u->hitTest(sg2d::SGPoint(105, 210)));
    EXPECT_TRUE(u->hitTest(sg2d::SGPoint(95, 190)));
    EXPECT_FALSE(u->hitTest(sg2d::SGPoint(100, 189)));
    EXPECT_FALSE(u->hitTest(sg2d::SGPoint(106, 200)));
}

TEST_F(UnitTest, FadeStepsToItsEndAndStops) {
    Unit* u = onMap();
    u->stepFade();  // the initial step ends on the first tick
    EXPECT_EQ(u->getAlpha(), 1.0f);
    EXPECT_EQ(u->getFadeStep(), 0.0f);
    u->fadeOut();
    // Nineteen steps must leave something visible and twenty-two must be enough to reach 0. The
    // margin keeps the test independent of rounding in the added float steps, while the end value
    // itself has to be exactly 0.
    for (int i = 0; i < 19; ++i) u->stepFade();
    EXPECT_GT(u->getAlpha(), 0.0f);
    for (int i = 0; i < 3; ++i) u->stepFade();
    EXPECT_EQ(u->getAlpha(), 0.0f);
    EXPECT_EQ(u->getFadeStep(), 0.0f);
    // fadeIn() only sets up the fade: the alpha is still 0 until the next stepFade().
    u->fadeIn();
    EXPECT_EQ(u->getAlpha(), 0.0f);
    for (int i = 0; i < 22; ++i) u->stepFade();
    EXPECT_EQ(u->getAlpha(), 1.0f);
    EXPECT_EQ(u->getFadeStep(), 0.0f);
}

class TargetRingTest : public unittest::UnitFixture {};

TEST_F(TargetRingTest, OneRingPerUnitShownAndHidden) {
    // The effect has to be mounted before the ring is made, because the checks below expect the
    // ring's picture to have loaded a cell sprite from it.
    ASSERT_TRUE(unittest::writeNamedEffect(roots, "select_monster", 1, 2));
    Unit* u = keep(Unit::create());
    root->addChild(u);
    // Hiding a ring that was not shown yet must not create one.
    u->showTargetRing(0, 1);
    EXPECT_EQ(u->getRing(), nullptr);
    u->showTargetRing(1, 1);
    quorvel::BlinkSkill* ring = u->getRing();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getZOrder(), -3);
    ASSERT_NE(ring->getPicture()->getCellSprite(), nullptr);
    EXPECT_EQ(ring->getPicture()->getId(), "select_monster");
    // The animation has two frames, so ten ticks run well past its end. An effect that played once
    // would have left the unit by then.
    frames(10);  // a looping ring stays
    EXPECT_EQ(ring->getParent(), u);
    // Hiding keeps the ring object and only makes it invisible, so the next show returns the same
    // pointer instead of adding a second ring.
    u->showTargetRing(0, 1);
    EXPECT_FALSE(ring->isVisible());
    u->showTargetRing(1, 0);
    EXPECT_EQ(u->getRing(), ring);
    EXPECT_TRUE(ring->isVisible());
}

// Hit sparks: the offset stays inside the picture's extent, and is 0 along
// an axis without extent.
class HitSparkTest : public unittest::UnitFixture {
protected:
    // Searches from the back because sparks pile up on one unit: the newest has to be the one
    // examined. Returns null both for a unit without a child array and for one without an effect
    // among its children.
    quorvel::BlinkSkill* lastSpark(Unit* u) {
        sg2d::SGArray* children = u->getChildren();
        if (!children) return nullptr;
        for (int i = int(children->count()) - 1; i >= 0; --i)
            if (auto* b = dynamic_cast<quorvel::BlinkSkill*>(children->objectAtIndex(unsigned(i)))) return b;
        return nullptr;
    }
};

// Sets the picture bounds directly, with no picture behind them, so a test can choose extents such
// as a width of 0. The box has its feet at y 0 and is centred on x: 16 x 8 runs from (-8, -8) to
// (8, 0).
class BoundsUnit : public TestUnit {
public:
    static BoundsUnit* create() {
        auto* u = new BoundsUnit();
        u->autorelease();
        return u;
    }
    void setExtent(float w, float h) { pictureBounds = qv::CCD(0, -w / 2, -h, w / 2, 0); }
};

TEST_F(HitSparkTest, OffsetIsZeroAlongAnAxisWithoutExtent) {
    struct Case {
        float w, h;
    };
    for (const Case c : {Case{0, 30}, Case{16, 8}, Case{1, 30}}) {
        BoundsUnit* u = keep(BoundsUnit::create());
        u->setExtent(c.w, c.h);
        for (int seed = 1; seed <= 20; ++seed) {
            // Seeding before each spark makes a failure repeatable.
            std::srand(unsigned(seed));
            // Odd seeds pass 1 and expect the physic_cri picture, even seeds pass 0 and expect
            // physic_hit.
            u->showHitEffect(seed % 2);
            quorvel::BlinkSkill* spark = lastSpark(u);
            ASSERT_NE(spark, nullptr);
            EXPECT_EQ(spark->getZOrder(), 100);
            const float x = spark->getPositionX();
            const float y = spark->getPositionY();
            EXPECT_GE(x, -c.w / 2) << c.w;
            // For a width of 0 the normal upper bound would be 0 and would reject the only valid
            // offset, so 0.5 replaces it and the exact check follows below.
            EXPECT_LT(x, c.w == 0 ? 0.5f : c.w / 2) << c.w;
            EXPECT_LE(y, 0.0f);
            EXPECT_GT(y, -c.h);
            if (c.w == 0) {
                EXPECT_EQ(x, 0.0f);
            }
            EXPECT_EQ(spark->getPicture()->getKey(), seed % 2 == 1 ? "z2u/effect/physic_cri/output/effect.bin"
                                                                   : "z2u/effect/physic_hit/output/effect.bin");
        }
    }
}

TEST_F(HitSparkTest, NothingBeforeThePictureHasSpriteData) {
    TestUnit* u = keep(TestUnit::create());
    u->showHitEffect(0);
    EXPECT_EQ(lastSpark(u), nullptr);
    // The second case has a picture object that has loaded nothing. Having a picture is not
    // enough: without sprite data there is no extent to place a spark in.
    quorvel::SpriteExt1* empty = quorvel::SpriteExt1::create(nullptr);
    u->addChild(empty);
    u->setPictureForTest(empty);
    u->showHitEffect(0);
    EXPECT_EQ(lastSpark(u), nullptr);
}

}  // namespace

namespace {

// Drawn headless: the spark's centre lands inside the unit's picture.
class HitSparkDrawTest : public unittest::UnitFixture {
protected:
    // Inclusive pixel bounds. The start values are inverted so that the first matching pixel
    // replaces all four, and x1 stays at -1 when nothing matched.
    struct Box {
        int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
        bool empty() const { return x1 < 0; }
    };
    Box boxOf(const sg2dtest::RGBA& colour) {
        Box b;
        const std::vector<sg2dtest::RGBA> px = sg2dtest::readPixels(0, 0, targetWidth(), targetHeight());
        for (int y = 0; y < targetHeight(); ++y)
            for (int x = 0; x < targetWidth(); ++x)
                if (sg2dtest::nearColor(px[size_t(y * targetWidth() + x)], colour, 8)) {
                    b.x0 = std::min(b.x0, x);
                    b.y0 = std::min(b.y0, y);
                    b.x1 = std::max(b.x1, x);
                    b.y1 = std::max(b.y1, y);
                }
        return b;
    }
    void draw(Unit* u) {
        // The black background matches neither white nor blue, so boxOf() finds only what the unit
        // drew.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        u->visit();
    }
};

TEST_F(HitSparkDrawTest, TheSparkLandsInsideThePicture) {
    // A 16 x 8 white body standing on its feet, a small blue spark centred
    // on its point.
    ASSERT_TRUE(unittest::writeNamedEffect(roots, "body", 1, 1, unittest::kWhite, unittest::kWhite, -8, -8));
    ASSERT_TRUE(unittest::writeNamedEffect(roots, "physic_hit", 1, 4, unittest::kBlue, -1, -4, -4));
    // Makes one unit of the scene one pixel, so that the unit at (32, 32) and its 8 x 8 parts can
    // be compared with pixel boxes.
    unittest::setPixelProjection(targetWidth(), targetHeight());
    const sg2dtest::RGBA white{255, 255, 255, 255}, blue{0, 0, 255, 255};
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::srand(seed);
        TestUnit* u = keep(TestUnit::create());
        auto* p = quorvel::SpriteExt1::create(nullptr);
        p->loadResource("z2u/effect/body/output/effect.bin", "body", 0, 1, 100.0f);
        ASSERT_NE(p->getCellSprite(), nullptr);
        u->addChild(p);
        u->setPictureForTest(p);
        u->setPosition(32, 32);
        draw(u);
        // The body is measured before the spark exists, because the spark is drawn over it and
        // would hide white pixels.
        const Box body = boxOf(white);
        ASSERT_FALSE(body.empty());
        u->showHitEffect(0);
        draw(u);
        const Box spark = boxOf(blue);
        ASSERT_FALSE(spark.empty()) << seed;
        // The bounds are inclusive pixel indices, so a spark on pixels 28 to 35 has its centre at
        // 31.5. For the same reason the body's far edge is x1 + 1.
        const float cx = (spark.x0 + spark.x1) / 2.0f, cy = (spark.y0 + spark.y1) / 2.0f;
        EXPECT_GE(cx, body.x0) << seed;
        EXPECT_LE(cx, body.x1 + 1) << seed;
        EXPECT_GE(cy, body.y0) << seed;
        EXPECT_LE(cy, body.y1 + 1) << seed;
    }
}

}  // namespace
