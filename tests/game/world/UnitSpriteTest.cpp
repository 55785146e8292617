/*
 * Steps single units through fixed ticks and checks what comes out of them, mostly through a world
 * object that records the calls it gets. Hits, casts and states are handed in first and take
 * effect only as updates run, so the tests count ticks to land just before and just after each
 * deadline. Twenty ticks make one second. Other tests call the unit directly for cell arithmetic,
 * queue ownership, effect children and scaling, and one draws it and reads the pixels back to
 * follow a fade.
 */
#include "game/world/UnitSprite.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/base/SGArray.h"
#include "game/net/UnitId.h"
#include "game/world/ActPack.h"
#include "game/world/BlinkSkill.h"
#include "game/world/BufferListner.h"
#include "game/world/DamagedData.h"
#include "game/world/SkillElement.h"
#include "game/world/SpriteExt1.h"
#include "game/world/State.h"
#include "tests/game/world/UnitTestSupport.h"

namespace {

using quorvel::DamagedData;
using quorvel::State;
using quorvel::UnitId;
using unittest::TestUnit;

using unittest::kTick;

// The record and the attacker's id are both allocated here and handed on: the id belongs to the
// record, and the record to the unit it is added to. Don't delete either in a test.
DamagedData* hit(uint8_t kind, uint32_t value = 10) {
    auto* d = new DamagedData();
    d->kind = kind;
    d->value1 = value;
    d->setAttacker(new UnitId(uint32_t(9)));
    return d;
}

class UnitSpriteTest : public unittest::UnitFixture {
protected:
    // The bounds reach 20 to each side and 60 upwards, so at (200, 300) the top of the unit is at
    // y = 240 and its half size is 20 by 30. The damage test relies on these numbers.
    TestUnit* unit() {
        TestUnit* u = keep(TestUnit::create());
        u->setAddSpriteListener(&world);
        u->setPosition(200, 300);
        u->setNodeBounds(-20, -60, 40, 60);
        return u;
    }
    void ticks(TestUnit* u, int n) {
        for (int i = 0; i < n; ++i) u->update(kTick);
    }
};

// One queued record leaves per tick, so hits that arrive together don't cover each other. The
// stack index grows in steps away from zero, on a side picked when the run starts.
TEST_F(UnitSpriteTest, RecordsOfOneFrameShowOnConsecutiveTicksInOneRun) {
    TestUnit* u = unit();
    u->addDamage(hit(1, 11));
    u->addDamage(hit(1, 12));
    u->addDamage(hit(3, 13));
    ticks(u, 1);
    ASSERT_EQ(world.damages.size(), 1u);
    // The sign is random, so the test reads it from the first record and expects multiples of it:
    // -1 is followed by -2 and -3.
    const int s = world.damages[0].stackIndex;
    ASSERT_TRUE(s == 1 || s == -1);
    ticks(u, 2);
    ASSERT_EQ(world.damages.size(), 3u);
    EXPECT_EQ(world.damages[1].stackIndex, 2 * s);
    EXPECT_EQ(world.damages[2].stackIndex, 3 * s);
    EXPECT_EQ(world.damages[2].value1, 13u);
    // Over the head, with half the unit's size.
    EXPECT_EQ(world.damages[0].at.x, 200.0f);
    EXPECT_EQ(world.damages[0].at.y, 240.0f);
    EXPECT_EQ(world.damages[0].halfWidth, 20.0f);
    EXPECT_EQ(world.damages[0].halfHeight, 30.0f);
    EXPECT_EQ(u->getDamageCount(), 0u);

    // Two seconds after the first the run starts again at +-1.
    ticks(u, 40 - 3);
    // Three ticks were used above and 37 more make 40, which is two seconds. This record therefore
    // shows on tick 41, after the run has ended, and its sign is drawn again.
    u->addDamage(hit(1));
    ticks(u, 1);
    ASSERT_EQ(world.damages.size(), 4u);
    EXPECT_EQ(std::abs(world.damages[3].stackIndex), 1);

    // Both signs come up over seeds.
    bool plus = false, minus = false;
    // Seeding before each new unit makes the draws repeatable, and sixteen seeds are tried so that
    // both signs turn up.
    for (unsigned seed = 1; seed <= 16; ++seed) {
        std::srand(seed);
        TestUnit* v = unit();
        v->addDamage(hit(2));
        ticks(v, 1);
        (world.damages.back().stackIndex > 0 ? plus : minus) = true;
    }
    EXPECT_TRUE(plus && minus);
}

// A reaction starts a cooldown of 100 ticks. Hits during that time still show their damage number
// but play no reaction.
TEST_F(UnitSpriteTest, HitReactionsPlayAtMostOncePerFiveSeconds) {
    TestUnit* u = unit();
    u->addDamage(hit(1));
    ticks(u, 20);  // one second
    u->addDamage(hit(1));
    ticks(u, 1);
    EXPECT_EQ(u->reactions, (std::vector<int>{1}));
    EXPECT_EQ(world.damages.size(), 2u);
    // The first reaction was 21 ticks ago, so 79 are left and 100 ticks are enough to clear them.
    // Each wait of 101 below covers one tick for the reaction and a full cooldown after it.
    ticks(u, 100);
    u->addDamage(hit(3));
    ticks(u, 101);
    u->addDamage(hit(4));
    ticks(u, 101);
    u->addDamage(hit(2));
    ticks(u, 1);
    // Kinds 1, 3, 4 and 2 map to reactions 1, 2, 3 and 0, in the order they were sent.
    EXPECT_EQ(u->reactions, (std::vector<int>{1, 2, 3, 0}));
    // An empty queue only counts the cooldown down.
    EXPECT_EQ(u->getHitCooldown(), 99);
    // Twice the cooldown passes, to show that the counter stops at zero and doesn't go negative.
    ticks(u, 200);
    EXPECT_EQ(u->getHitCooldown(), 0);
}

TEST_F(UnitSpriteTest, CastTimeInTenthsFiresAfterItPlusAThird) {
    TestUnit* u = unit();
    TestUnit* target = unit();
    target->setPosition(100, 300);  // to the left
    quorvel::SkillDisplay d;
    d.castTime = 15;
    d.fireKind = 1;
    d.skillFlag = 4;
    d.cooldown = 9;  // not copied
    u->setSkillDisplay(d, 250, target);
    // 15 tenths are 1.5 s, and 0.3 s is added on top.
    EXPECT_FLOAT_EQ(u->getCastTotal(), 1.8f);
    EXPECT_EQ(u->getTarget(), target);
    EXPECT_EQ(u->getSkill().cooldown, 0.0f);
    EXPECT_EQ(u->getSkillValue(), 250);
    ticks(u, 35);  // 1.75 s
    EXPECT_TRUE(u->fired.empty());
    EXPECT_EQ(u->hasFired(), 0);
    EXPECT_EQ(u->getDirection(), 1) << "faces the target while casting";
    // Tick 36 falls on 1.8 s itself, where float rounding could go either way, so the test looks
    // at 1.75 s and then at 1.85 s.
    ticks(u, 2);
    EXPECT_EQ(u->fired, (std::vector<int>{1}));
    EXPECT_EQ(u->hasFired(), 1);
    EXPECT_EQ(u->getCastLeft(), 0.0f);
    // Two more seconds without a second shot: a cast fires once and then stays spent.
    ticks(u, 40);
    EXPECT_EQ(u->fired.size(), 1u);

    // A zero cast time: no timer; the hold runs holdTime / 10 + 0.3 s.
    d.castTime = 0;
    d.holdTime = 7;
    u->setSkillDisplay(d, 1, nullptr);
    EXPECT_EQ(u->getCastTotal(), 0.0f);
    EXPECT_FLOAT_EQ(u->getHoldTotal(), 1.0f);
    // The hold is 7 / 10 + 0.3 = 1.0 s. It is still running after 19 ticks (0.95 s) and over after
    // 21 (1.05 s), when the unit cancels once and clears the total.
    ticks(u, 19);
    EXPECT_EQ(u->cancels, 0);
    ticks(u, 2);
    EXPECT_EQ(u->cancels, 1);
    EXPECT_EQ(u->getHoldTotal(), 0.0f);
    EXPECT_EQ(u->fired.size(), 1u);
}

// Only a long hold makes clearCast() go back to idle: 1.5 s does and 0.5 s doesn't. The limit lies
// somewhere between, and this test doesn't pin it.
TEST_F(UnitSpriteTest, ClearCastReturnsToIdleAfterALongHold) {
    TestUnit* u = unit();
    u->setHold(1.5f);
    u->clearCast();
    EXPECT_EQ(u->idles, 1);
    EXPECT_EQ(u->getHoldLeft(), 0.0f);
    u->setHold(0.5f);
    u->clearCast();
    EXPECT_EQ(u->idles, 1);
}

TEST_F(UnitSpriteTest, CastEffectTakesTagSixteenAndTheSecondPairWhenTheFirstIsEmpty) {
    TestUnit* u = unit();
    quorvel::SkillDisplay d;
    // The first effect number stays zero, so the second is used. The number is padded to six
    // digits in the resource path, 31 becoming effect_000031.
    d.castEffect2 = 31;
    u->setSkillDisplay(d, 0, nullptr);
    auto* first = dynamic_cast<quorvel::SkillElement*>(u->getChildByTag(16));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getZOrder(), 100);
    EXPECT_EQ(first->isLooping(), 1);
    EXPECT_EQ(first->getFrontPicture()->getKey(), "z2u/effect/effect_000031/output/effect.bin");
    d.castEffect2 = 0;
    u->setSkillDisplay(d, 0, nullptr);  // nothing made: the old effect stays
    EXPECT_EQ(u->getChildByTag(16), first);
    d.castEffect = 32;
    u->setSkillDisplay(d, 0, nullptr);
    auto* second = dynamic_cast<quorvel::SkillElement*>(u->getChildByTag(16));
    ASSERT_NE(second, nullptr);
    // A new effect replaces the one under tag 16, so a unit never carries two cast effects at
    // once.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getFrontPicture()->getKey(), "z2u/effect/effect_000032/output/effect.bin");
    EXPECT_EQ(first->getParent(), nullptr);
}

// Turns each callback into a value that can be compared, with null logged as zero. The added list
// holds plain pointers without keeping the states alive, so use it for counting.
class RecordingBuffers : public quorvel::BufferListner {
public:
    void showAll(sg2d::SGArray* states) override { shownAll.push_back(states ? int(states->count()) : 0); }
    void stateAdded(State* s) override { added.push_back(s); }
    void stateRemoved(const UnitId* id) override { removed.push_back(id ? id->toU64() : 0); }
    std::vector<int> shownAll;
    std::vector<State*> added;
    std::vector<uint64_t> removed;
};

// Zero seconds stands for a state that never runs out. The effect number depends on the id, so
// states 1 and 2 load effects 41 and 42.
State* state(uint32_t id, float seconds, int stack = 1) {
    State* s = State::create();
    s->setUnitId(new UnitId(id, 0));
    s->secondsLeft = seconds;
    s->permanent = seconds == 0.0f ? 1 : 0;
    s->stack = stack;
    s->effectId = uint16_t(40 + id);
    return s;
}

TEST_F(UnitSpriteTest, StatesRefreshByIdExpireAndTellTheBufferListener) {
    TestUnit* u = unit();
    RecordingBuffers buffers;
    u->setBufferListener(&buffers);
    EXPECT_TRUE(buffers.shownAll.empty()) << "no container yet";
    // Kept in a variable because this object stays in the row. When the same id is added again,
    // its values are copied into this one and the newcomer isn't shown.
    State* a = state(1, 1.0f);
    u->addState(a);
    u->addState(state(2, 0.0f));  // permanent
    sg2d::SGNode* box = u->getChildByTag(18);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getZOrder(), 100);
    ASSERT_EQ(box->getChildrenCount(), 2u);
    ASSERT_NE(a->effect, nullptr);
    EXPECT_EQ(a->effect->getParent(), a);
    EXPECT_EQ(a->effect->isLooping(), 1);
    EXPECT_EQ(a->effect->getBackContainer()->getParent(), u) << "the back half goes behind the unit";

    // The same id again: the shown state takes stack, value and time.
    State* again = state(1, 3.0f, 5);
    again->value16 = 77;
    u->addState(again);
    EXPECT_EQ(box->getChildrenCount(), 2u);
    EXPECT_EQ(a->stack, 5);
    EXPECT_EQ(a->value16, 77u);
    EXPECT_EQ(a->secondsLeft, 3.0f);
    // Still two: a refresh isn't reported as an added state.
    EXPECT_EQ(buffers.added.size(), 2u);

    // The second argument is the new stack. Any value above zero is stored, while zero, used
    // further down, takes the state out.
    u->updateState(a->getUnitId(), 9);
    EXPECT_EQ(a->stack, 9);
    const UnitId absent(uint32_t(99), 0);
    u->updateState(&absent, 0);  // no such icon: nothing
    EXPECT_EQ(box->getChildrenCount(), 2u);

    // The refresh set 3.0 s, which is 60 ticks. The state is there after 59 and gone after 61, and
    // the exact tick is left open because of float rounding.
    ticks(u, 59);
    EXPECT_EQ(box->getChildrenCount(), 2u);
    ticks(u, 2);
    ASSERT_EQ(box->getChildrenCount(), 1u);
    EXPECT_EQ(buffers.removed, (std::vector<uint64_t>{1}));
    ticks(u, 2000);  // the permanent one stays
    EXPECT_EQ(box->getChildrenCount(), 1u);

    const UnitId two(uint32_t(2), 0);
    // Stack zero removes even a permanent state, and the listener hears of it just as it does when
    // one expires.
    u->updateState(&two, 0);
    EXPECT_EQ(box->getChildrenCount(), 0u);
    EXPECT_EQ(buffers.removed, (std::vector<uint64_t>{1, 2}));

    // A listener set later hears the whole row.
    u->addState(state(3, 5.0f));
    RecordingBuffers late;
    u->setBufferListener(&late);
    EXPECT_EQ(late.shownAll, (std::vector<int>{1}));
    // The listener is a local and the unit belongs to the fixture, which lives longer. Clear it
    // before the test returns, or the unit keeps a dangling pointer. The call after it also checks
    // that a unit without a listener copes.
    u->clearBufferListener();
    u->updateState(&absent, 0);
}

// No tick runs here, so the damage records stay queued and are freed by the unit itself. The packs
// are freed by clearActions(), except the last one, which also goes with the unit.
TEST_F(UnitSpriteTest, QueuedPacksAndRecordsAreOwnedAndFreedOnce) {
    TestUnit* u = unit();
    for (int i = 0; i < 3; ++i) {
        auto* p = new quorvel::ActPack();
        p->kind = 4;
        p->setPayload(new UnitId(uint32_t(i)));
        p->setPayload(new UnitId(uint32_t(i + 10)));  // the first is deleted
        u->addAction(p);
        u->addDamage(hit(1));
    }
    EXPECT_EQ(u->getActionCount(), 3u);
    u->clearActions();
    EXPECT_EQ(u->getActionCount(), 0u);
    u->addAction(new quorvel::ActPack());
    // The rest goes with the unit (the leak check sees it).
}

TEST_F(UnitSpriteTest, CellHelpers) {
    TestUnit* u = unit();
    // Cells are 32 pixels, so 100 / 32 gives 3 and 70 / 32 gives 2.
    u->setPosition(100, 70);  // cell (3, 2)
    const sg2d::SGPoint c32(3, 2);
    // Direction 0 compares rows and 1 compares columns. A matching row isn't enough for 3, and the
    // unknown direction 7 is false even for the unit's own cell.
    EXPECT_EQ(u->isOnTileLine(sg2d::SGPoint(9, 2), 0), 1);
    EXPECT_EQ(u->isOnTileLine(sg2d::SGPoint(3, 9), 1), 1);
    EXPECT_EQ(u->isOnTileLine(sg2d::SGPoint(4, 2), 3), 0);
    EXPECT_EQ(u->isOnTileLine(c32, 7), 0);
    EXPECT_EQ(u->isBeforeCell(sg2d::SGPoint(3, 1), 0), 1);
    EXPECT_EQ(u->isBeforeCell(sg2d::SGPoint(3, 3), 0), 0);
    EXPECT_EQ(u->isBeforeCell(sg2d::SGPoint(2, 0), 1), 1);
    EXPECT_EQ(u->isBeforeCell(sg2d::SGPoint(4, 0), 1), 0);
    EXPECT_EQ(u->isBeforeCell(sg2d::SGPoint(0, 2), 2), 1);
    EXPECT_EQ(u->isBeforeCell(sg2d::SGPoint(0, 3), 3), 0);

    EXPECT_EQ(u->stepToCell(c32), 0);
    EXPECT_TRUE(world.placed.empty());
    // A step places the unit at offset (10, 20) inside the new cell, here (170, 20), and asks the
    // world to do it. Its own cell returned 0 above and placed nothing.
    EXPECT_EQ(u->stepToCell(sg2d::SGPoint(5, 0)), 1);
    ASSERT_EQ(world.placed.size(), 1u);
    EXPECT_EQ(world.placed[0].second.x, 5 * 32 + 10);
    EXPECT_EQ(world.placed[0].second.y, 0 * 32 + 20);

    u->setPosition(100, 70);
    u->snapAcross(sg2d::SGPoint(1, 0), 0);  // x set directly
    // Snapping in direction 0 ends on the last pixel of the cell, 63, while direction 3 below ends
    // on the first pixel of its row, 160.
    EXPECT_EQ(u->getPositionX(), 1 * 32 + 31);
    u->snapAcross(sg2d::SGPoint(0, 5), 3);  // y through the world
    EXPECT_EQ(world.placed.back().second.y, 5 * 32);
    u->setAddSpriteListener(nullptr);
    u->setPosition(100, 70);
    u->snapInto(sg2d::SGPoint(6, 0));  // without a listener only x moves
    EXPECT_EQ(u->getPositionX(), 6 * 32);
    EXPECT_EQ(u->getPositionY(), 70);
}

TEST_F(UnitSpriteTest, AFadingUnitDrawsWithFallingAlpha) {
    // The effect file has to be written before loadResource() looks for it.
    ASSERT_TRUE(unittest::writeNamedEffect(roots, "body", 1, 1, unittest::kWhite, unittest::kWhite, -8, -8));
    unittest::setPixelProjection(targetWidth(), targetHeight());
    TestUnit* u = unit();
    auto* p = quorvel::SpriteExt1::create(nullptr);
    p->loadResource("z2u/effect/body/output/effect.bin", "body", 0, 1, 100.0f);
    ASSERT_NE(p->getCellSprite(), nullptr);
    u->addChild(p);
    u->setPictureForTest(p);
    u->setPosition(32, 32);
    u->setScaleY(-1.0f);
    // Draws one frame on black and adds up the red channel. Divided by the 64 pixels of a part, a
    // fully white part counts as 255, so two give 510 and the check for 500 leaves room for
    // rounding.
    auto brightness = [&] {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        u->visit();
        long sum = 0;
        for (const sg2dtest::RGBA& c : sg2dtest::readPixels(0, 0, targetWidth(), targetHeight())) sum += c.r;
        return int(sum / 64);  // one part is 8 x 8 = 64 pixels
    };
    ticks(u, 1);
    const int full = brightness();
    EXPECT_GE(full, 2 * 250) << "two white parts";
    u->fadeOut();
    // Starting the list with the brightness before the fade means the first step has to be darker
    // too.
    std::vector<int> seen{full};
    for (int i = 0; i < 5; ++i) {
        ticks(u, 4);
        seen.push_back(brightness());
    }
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i], seen[i - 1]) << i;
    // With the 20 ticks above this makes 25, or 1.25 s, by which time the unit must be practically
    // invisible.
    ticks(u, 5);
    EXPECT_LE(brightness(), 2);
}

}  // namespace

namespace {

class UnitSpriteEffectsTest : public unittest::UnitFixture {};

TEST_F(UnitSpriteEffectsTest, LevelUpJobChangeAndOneShotEffects) {
    TestUnit* u = keep(TestUnit::create());
    u->setDirection(3);
    u->showLevelUp();
    u->showJobChange();
    std::vector<std::string> keys;
    // The child list can be null when nothing was added. The keys then stay empty and the
    // comparison below fails, with no crash on the way.
    if (sg2d::SGArray* c = u->getChildren())
        for (unsigned i = 0; i < c->count(); ++i)
            if (auto* b = dynamic_cast<quorvel::BlinkSkill*>(c->objectAtIndex(i))) {
                EXPECT_EQ(b->getZOrder(), 100);
                EXPECT_EQ(b->getDirection(), 3);
                EXPECT_EQ(b->getPicture()->getId(), "renwu");
                keys.push_back(b->getPicture()->getKey());
            }
    // Compares order as well as content: the level-up effect comes first because it was added
    // first.
    EXPECT_EQ(keys, (std::vector<std::string>{"uieffect/shengji/shengji.xml", "uieffect/zhuanzhi/zhuanzhichenggong.xml"}));

    const unsigned before = u->getChildrenCount();
    u->playEffectOnce(0, 1, 0);  // nothing to play
    EXPECT_EQ(u->getChildrenCount(), before);
    u->playEffectOnce(12, 1, 0);
    EXPECT_EQ(u->getChildrenCount(), before + 2) << "the element and its back half";
    // With both numbers zero there is nothing to load, so the caller gets null and must check for
    // it.
    const uint16_t none[2] = {0, 0};
    EXPECT_EQ(u->makeCastEffect(none), nullptr);
}

TEST_F(UnitSpriteEffectsTest, DisplayScaleIsInTenths) {
    TestUnit* u = keep(TestUnit::create());
    // The unit has no picture yet, so this call must do nothing. The same call after one is set
    // gives 15 / 10 = 1.5 on both axes.
    u->setDisplayScale(15);  // without a picture: nothing to scale
    auto* p = quorvel::SpriteExt1::create(nullptr);
    u->addChild(p);
    u->setPictureForTest(p);
    u->setDisplayScale(15);
    EXPECT_FLOAT_EQ(p->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(p->getScaleY(), 1.5f);
}

}  // namespace
