/*
 * Feeds a monster queued steps, health values and ticks, then reads back its cell, animation and
 * picture. Steps go in through addAction and take effect in processSteps, while update advances
 * the animation and the picture chosen by health. The fixture's world listener records where the
 * monster is placed. For the staged template the pictures come from diffdisplay.ini, so those
 * tests write that file before they set the template and the actor.
 */
#include "game/world/Monster.h"

#include <gtest/gtest.h>

#include "game/world/ActPack.h"
#include "game/world/MoveRecord.h"
#include "game/world/SpriteExt1.h"
#include "tests/engine/quorvelsoft/cellres/CellResTestFiles.h"
#include "tests/game/world/PlayerTestSupport.h"
#include "tests/game/world/UnitTestSupport.h"

namespace {

using quorvel::ActPack;
using quorvel::Monster;

using unittest::kTick;

// Builds one queued step with its point in cells, not pixels. The tests hand it to addAction and
// do not delete it themselves.
ActPack* step(uint32_t kind, int cx, int cy, int dir = 3, uint16_t speed = 80) {
    auto* p = new ActPack();
    p->kind = kind;
    p->point = sg2d::SGPoint(float(cx), float(cy));
    p->direction = uint16_t(dir);
    p->speed = speed;
    return p;
}

class MonsterTest : public unittest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        // 18 animations (six states in four directions, mirrored left) of 3 frames.
        ASSERT_TRUE(unittest::writeActor(roots, 1203, {1203}, 18, 3));
    }
    void TearDown() override {
        cellrestest::takeBoxes();
        UnitFixture::TearDown();
    }
    Monster* monster() {
        Monster* m = keep(Monster::create());
        // Placements are reported to this listener, and the queue test reads them from
        // world.placed.
        m->setAddSpriteListener(&world);
        m->setActor(1203, 0, 0, 85.0f);
        return m;
    }
};

TEST_F(MonsterTest, SevenQueuedWalksPlaceItAtTheFirstCell) {
    Monster* m = monster();
    m->setPosition(16, 16);
    // Seven walks to the cells 10 to 16 of row 4 are too long a backlog to walk in full, so the
    // monster is put straight onto the first cell.
    for (int i = 0; i < 7; ++i) m->addAction(step(1, 10 + i, 4));
    m->processSteps();
    ASSERT_FALSE(world.placed.empty());
    // A cell is 32 pixels wide and high: 10 * 32 = 320 and 4 * 32 = 128.
    EXPECT_EQ(world.placed[0].second.x, 320.0f);
    EXPECT_EQ(world.placed[0].second.y, 128.0f);
    EXPECT_EQ(m->getActionCount(), 6u) << "the rest is walked";
}

TEST_F(MonsterTest, HealthPercentNeverZeroWhileAliveAndLargeValues) {
    struct Case {
        int32_t hp, maxHp, percent;
    };
    // 5 of 1000 is half a percent and is raised to 1, so a living unit does not read as dead,
    // while 0 stays 0. Health above the maximum is not capped: 3000000 of 50 gives 6000000. A
    // maximum of 0 gives 0 instead of dividing by it.
    for (Case c : {Case{0, 1000, 0}, Case{5, 1000, 1}, Case{2000000, 4000000, 50}, Case{1000, 1000, 100},
                   Case{3000000, 50, 6000000}, Case{7, 0, 0}})
        EXPECT_EQ(Monster::healthPercent(c.hp, c.maxHp), c.percent) << c.hp << "/" << c.maxHp;
}

TEST_F(MonsterTest, WalkingLeftPlaysTheMirrorOfFour) {
    Monster* m = monster();
    ASSERT_NE(m->getPicture()->getCellSprite(), nullptr);
    m->setMoving(1, 1);
    EXPECT_EQ(m->getAnimState(), 1);
    // With 18 animations for six states each state has three, so walking, state 1, owns 3 to 5.
    // Left has no drawing of its own and plays 4 mirrored, which the minus sign marks; direction 0
    // plays 5 as drawn.
    EXPECT_EQ(m->getPicture()->getSignedAnimation(), -4);
    EXPECT_EQ(m->getMotion()->xSpeed, -80.0f);
    m->setDirection(0);
    EXPECT_EQ(m->getPicture()->getSignedAnimation(), 5);
}

TEST_F(MonsterTest, AttackEndsStandingAndDeathHoldsItsLastFrame) {
    Monster* m = monster();
    m->playAttack();
    EXPECT_EQ(m->getAnimState(), 2);
    // Four ticks are one more than the three frames of the attack.
    for (int i = 0; i < 4; ++i) m->update(kTick);
    EXPECT_EQ(m->getAnimState(), 0);
    m->die();
    EXPECT_EQ(m->getAnimState(), 5);
    for (int i = 0; i < 10; ++i) m->update(kTick);
    EXPECT_EQ(m->getAnimState(), 5);
    // Frames count from 0, so 2 is the last of three, and it is held long after the animation has
    // ended.
    EXPECT_EQ(m->getPicture()->getFrame(), 2);
    m->addAction(step(1, 3, 3));
    m->processSteps();
    EXPECT_EQ(m->getActionCount(), 0u) << "steps for the dead are dropped";
}

TEST_F(MonsterTest, SkillStepBeforeAWalkIsConsumedOnce) {
    Monster* m = monster();
    m->setPosition(16, 16);
    // The attack faces 2 and the walk behind it faces 3, so the direction read at the end tells
    // which of the two was carried out.
    ActPack* attack = step(4, 0, 0, 2);
    attack->value = 250;
    m->addAction(attack);
    m->addAction(step(1, 5, 0, 3));
    m->processSteps();
    EXPECT_EQ(m->getActionCount(), 1u) << "the walk behind it stays";
    EXPECT_EQ(m->getDirection(), 2);
}

TEST_F(MonsterTest, StagedTemplateSwitchesPicturesByHealth) {
    ASSERT_TRUE(unittest::writeActor(roots, 501, {501}, 4, 2));
    ASSERT_TRUE(unittest::writeActor(roots, 502, {502}, 4, 2));
    ASSERT_TRUE(unittest::writePackFile(roots, "diffdisplay.ini",
                                        "[CONFIG]\nLEVELCOUNT=2\n"
                                        "[LEVEL0]\nfileID=000501\nshow=a1\nminHP=50\nmaxHP=101\n"
                                        "[LEVEL1]\nfileID=000502\nshow=a2\nminHP=0\nmaxHP=50\n"));
    Monster* m = monster();
    // Template and health are set before setActor, because the first picture is already chosen by
    // the health percent.
    m->setTemplateId(Monster::kStagedTemplate);
    m->setMaxHp(1000);
    m->setHp(1000);
    m->setActor(0, 0, 0, 85.0f);
    // 1000 of 1000 is 100 percent, which falls in the first stage, 50 to 101. The actor id 0 is
    // passed over for the stage's file, and show=a1 selects animation 1. At 300 the percent is 30,
    // so the next update moves to the second stage.
    ASSERT_EQ(m->getHealthStages().size(), 2u);
    EXPECT_EQ(m->getPicture()->getKey(), "z2u/actor/actor_000501/output/actor.bin");
    EXPECT_EQ(m->getPicture()->getAnimation(), 1);
    m->setHp(300);
    m->update(kTick);
    EXPECT_EQ(m->getPicture()->getKey(), "z2u/actor/actor_000502/output/actor.bin");
    EXPECT_EQ(m->getPicture()->getAnimation(), 2);
    m->setHp(0);
    m->update(kTick);
    // Dropping to 0 health keeps the lowest stage's picture.
    EXPECT_EQ(m->getPicture()->getKey(), "z2u/actor/actor_000502/output/actor.bin");
}

TEST_F(MonsterTest, StagedTemplateWithoutStagesKeepsItsPicture) {
    ASSERT_TRUE(unittest::writePackFile(roots, "diffdisplay.ini", "[CONFIG]\nLEVELCOUNT=0\n"));
    Monster* m = monster();
    m->setTemplateId(Monster::kStagedTemplate);
    m->setMaxHp(100);
    m->setHp(40);
    m->setActor(0, 0, 0, 85.0f);
    m->update(kTick);
    // With no stage to choose from, the picture loaded earlier by the fixture stays, although
    // setActor was called with the id 0.
    EXPECT_EQ(m->getPicture()->getKey(), "z2u/actor/actor_001203/output/actor.bin");
    EXPECT_EQ(m->getHealthStage(), nullptr);
}

TEST_F(MonsterTest, StageFileIdsThatWouldLeaveTheActorFolderAreRefused) {
    ASSERT_TRUE(unittest::writePackFile(roots, "diffdisplay.ini",
                                        "[CONFIG]\nLEVELCOUNT=1\n[LEVEL0]\nfileID=../../x\nshow=a\nmaxHP=101\n"));
    Monster* m = monster();
    m->setTemplateId(Monster::kStagedTemplate);
    m->setMaxHp(100);
    m->setHp(40);
    m->setActor(0, 0, 0, 85.0f);
    ASSERT_EQ(m->getHealthStages().size(), 1u);
    // The entry keeps its place in the list but loses its file id, so no path is built from it and
    // the earlier picture remains.
    EXPECT_TRUE(m->getHealthStages()[0].fileID.empty());
    EXPECT_EQ(m->getPicture()->getKey(), "z2u/actor/actor_001203/output/actor.bin");
}

}  // namespace
