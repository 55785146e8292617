// The automatic fight on a controlled clock: each update is one tick of the
// given seconds, with no frame in between, on the living map of the unit
// tests (the own player at cell (5, 5), pixel (176, 176)).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/NULLFast.h"
#include "game/core/SkillFast.h"
#include "game/world/FollowTarget.h"
#include "game/world/InteractMetiral.h"
#include "game/world/MoveRecord.h"
#include "game/world/Monster.h"
#include "game/world/OnHookAI.h"
#include "game/world/ProtectionAI.h"
#include "tests/game/world/WorldUnitsSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using nettest::Body;
using quorvel::OnHookAI;
using worldtest::unitId;

class OnHookAITest : public worldtest::WorldUnitsTest {
protected:
    void SetUp() override {
        WorldUnitsTest::SetUp();
        // The store as the controller makes it: with its protection AI.
        quorvel::g_userData->reset();
        openOnMap(5, 5);
        dispatch(0x9003, worldtest::monsterRecord(40));
    }
    void TearDown() override {
        quorvel::g_userData->stopOnHook(0);
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
        WorldUnitsTest::TearDown();
    }
    OnHookAI* start() {
        quorvel::g_userData->startOnHook(1);
        return quorvel::g_userData->getOnHookAI();
    }
    quorvel::Monster* monsterAt(uint32_t n, int cx, int cy) {
        dispatch(0x9006, worldtest::monsterEntry(unitId(1, n), cx, cy, 40, 0));
        return unit<quorvel::Monster>(unitId(1, n));
    }
    quorvel::InteractMetiral* objectAt(uint32_t n, int cx, int cy) {
        dispatch(0x9006, Body().id(unitId(5, n)).u16(cx).u16(cy).u8(0).str("herb").u16(0).u16(2101).str("picking").u16(
                             2).u32(0).u32(60));
        return unit<quorvel::InteractMetiral>(unitId(5, n));
    }
    // A skill entry of the kind on quick slot `slot` of the store.
    void skillOn(int slot, uint8_t kind, uint8_t targetType = 0) {
        auto* s = new quorvel::SkillFast();
        const uint8_t params[4] = {0, targetType, 0, 1};
        s->setCastParams(params);
        s->setStateFlag(1);
        s->setKind(kind);
        s->setId(100 + slot);
        quorvel::g_userData->replaceQuickSlot(slot, s);
    }
    void ticks(OnHookAI* ai, int n, float dt = 0.3f) {
        for (int i = 0; i < n; ++i) ai->update(dt);
    }
    size_t indexOf(quorvel::Unit* u) {
        auto* units = world()->getUnits();
        for (size_t i = 0; i < units->count(); ++i) {
            if (units->objectAtIndex(i) == u) return i;
        }
        return units->count();
    }
    // Waits for at least one packet, then counts those of the type.
    int countSent(uint16_t type) {
        int n = 0;
        for (uint16_t t : sentTypes(1)) n += t == type ? 1 : 0;
        return n;
    }
};

TEST_F(OnHookAITest, PauseReasonsHoldTheFightUntilTheLastIsRemoved) {
    OnHookAI* ai = start();
    ASSERT_NE(ai, nullptr);
    quorvel::Monster* m = monsterAt(1, 7, 5);
    ASSERT_NE(m, nullptr);
    ai->addPauseReason(OnHookAI::kPauseWheel);
    ai->addPauseReason(OnHookAI::kPauseNpcMenu);
    ai->addPauseReason(OnHookAI::kPauseNpcMenu);
    ticks(ai, 4);
    EXPECT_EQ(me()->getTarget(), nullptr) << "paused: no search";
    ai->removePauseReason(OnHookAI::kPauseWheel);
    EXPECT_TRUE(ai->isPaused());
    ticks(ai, 4);
    EXPECT_EQ(me()->getTarget(), nullptr);
    ai->removePauseReason(OnHookAI::kPauseNpcMenu);
    EXPECT_FALSE(ai->isPaused()) << "the reason added twice was stored once";
    ai->update(0.3f);
    EXPECT_EQ(me()->getTarget(), m) << "resumed on the next tick";

    // Nine slots: a tenth distinct reason is dropped.
    for (uint8_t r = 1; r <= 10; ++r) ai->addPauseReason(r);
    EXPECT_TRUE(ai->hasPauseReason(9));
    EXPECT_FALSE(ai->hasPauseReason(10));
    for (uint8_t r = 1; r <= 9; ++r) ai->removePauseReason(r);
    EXPECT_FALSE(ai->isPaused());
}

TEST_F(OnHookAITest, ADeadTargetIsDroppedAndNoSearchFollowsForOneSecond) {
    OnHookAI* ai = start();
    quorvel::Monster* first = monsterAt(1, 7, 5);
    ASSERT_NE(first, nullptr);
    ai->update(0.3f);
    ASSERT_EQ(me()->getTarget(), first);
    const quorvel::UnitId id = idOf(unitId(1, 1));
    world()->onUnitDead(&id);
    quorvel::Monster* second = monsterAt(2, 8, 5);
    ASSERT_NE(second, nullptr);
    ai->update(0.3f);
    EXPECT_EQ(me()->getTarget(), nullptr) << "the dead target is dropped";
    EXPECT_FLOAT_EQ(ai->getAttackTimer(), OnHookAI::kAttackInterval);
    ticks(ai, 3);  // 0.9 s
    EXPECT_EQ(me()->getTarget(), nullptr) << "no search within the second";
    ticks(ai, 1);
    EXPECT_EQ(me()->getTarget(), second) << "after it the next monster is found";
}

TEST_F(OnHookAITest, StrayingPastThreeHundredTwentyPixelsWalksBackUnlessTheSceneIsRestricted) {
    for (uint8_t kind : {0, 1}) {
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = kind;
        OnHookAI* ai = start();
        EXPECT_EQ(ai->getHomeX(), 176);
        EXPECT_EQ(ai->getHomeY(), 176);
        me()->setPosition(sg2d::SGPoint(176 + 321, 176));
        forget();
        ai->update(1.0f);  // the home check, one second after the start
        EXPECT_EQ(ai->isReturningHome(), kind == 0 ? 1 : 0) << int(kind);
        ai->update(0.3f);
        std::vector<worldtest::Sent> out = sent(kind == 0 ? 1 : 0);
        bool walked = false;
        for (const worldtest::Sent& s : out) walked = walked || (s.type == 0x9300 && s.body == "01000105000500");
        EXPECT_EQ(walked, kind == 0) << int(kind);
        quorvel::g_userData->stopOnHook(0);
        me()->setPosition(sg2d::SGPoint(176, 176));
    }
}

// A go-to the player asked for (the world map's) that ends far from where
// the fight began: its arrival is the fight's home from then on, so the
// fight stays there and does not walk the player back.
TEST_F(OnHookAITest, AGoToArrivingFarFromHomeMakesItsEndTheHome) {
    OnHookAI* ai = start();
    ASSERT_EQ(ai->getHomeX(), 176);
    me()->getMovement()->speed = 100;
    // The way from (5, 5) to (17, 5): 384 pixels, past the fight's reach.
    dispatch(0x9301, Body().u16(2).u16(5).u16(5).u16(17).u16(5).u8(1));
    ASSERT_NE(me()->getPendingCommand(), nullptr);
    for (int i = 0; i < 200 && me()->getPendingCommand() != nullptr && !me()->getPendingCommand()->getSteps().empty(); ++i) {
        runSeconds(0.1);
    }
    ASSERT_TRUE(me()->getPendingCommand() == nullptr || me()->getPendingCommand()->getSteps().empty())
        << "the go-to arrived: at " << me()->getPositionX() << ", " << me()->getPositionY();
    ASSERT_GT(me()->getPositionX(), 17 * 32);
    EXPECT_EQ(ai->getHomeX(), int(me()->getPositionX())) << "the arrival is the new home";
    EXPECT_EQ(ai->getHomeY(), int(me()->getPositionY()));
    forget();
    // The fight's next home checks (a wait it began may come first).
    for (int i = 0; i < 4; ++i) {
        ai->update(1.0f);
        EXPECT_EQ(ai->isReturningHome(), 0) << i;
    }
    for (const worldtest::Sent& s : sent(0)) EXPECT_NE(s.type, 0x9300) << "no walk back to where the fight began";
}

TEST_F(OnHookAITest, OfTwoMonstersInReachTheFirstListedWinsNotTheNearest) {
    quorvel::Monster* first = monsterAt(1, 6, 5);
    quorvel::Monster* second = monsterAt(2, 12, 5);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The player steps next to the second; the list keeps its order.
    me()->setPosition(sg2d::SGPoint(12 * 32, 176));
    ASSERT_LT(indexOf(first), indexOf(second));
    OnHookAI* ai = start();
    ai->update(0.3f);
    EXPECT_EQ(me()->getTarget(), first);
}

TEST_F(OnHookAITest, AnAreaSkillTurnsItsHalfExtentsTowardsATargetOnTheSide) {
    quorvel::SkillFast s;
    const uint8_t params[4] = {0, OnHookAI::kAreaTarget, 2, 1};
    s.setCastParams(params);
    s.setSize(3, 5);
    // Player in cell (5, 5): the area is centred on cell (7, 5), half extents
    // 2 across and 1 up and down once turned to the right.
    const float px = 5 * 32 + 16, py = 5 * 32 + 16;
    struct Case {
        float tx, ty;
        bool inside;
    } cases[] = {
        {7 * 32 + 16, py, true},         // on the centre
        {8 * 32 + 31, py, true},         // 1.97 cells right of the centre
        {9 * 32 + 8, py, false},         // 2.25 cells right
        {5 * 32 + 8, py, false},         // 2.25 cells left
        {7 * 32 + 16, py + 8, true},     // 0.75 cell below the centre cell's top
        {7 * 32 + 16, py + 40, false},   // 1.75 cells below (still mainly to the right)
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OnHookAI::isInSkillArea(s, px, py, c.tx, c.ty), c.inside) << c.tx << "," << c.ty;
    }
    // Range 0 keeps the extents as they are: 1 across, 2 up and down.
    const uint8_t near[4] = {0, OnHookAI::kAreaTarget, 0, 1};
    s.setCastParams(near);
    EXPECT_FALSE(OnHookAI::isInSkillArea(s, px, py, px + 40, py));
    EXPECT_TRUE(OnHookAI::isInSkillArea(s, px, py, px + 10, py - 40));
}

TEST_F(OnHookAITest, ATargetedObjectIsGatheredOnceThenTheFightWaitsThreeSeconds) {
    quorvel::InteractMetiral* herb = objectAt(1, 6, 5);
    ASSERT_NE(herb, nullptr);
    OnHookAI* ai = start();
    me()->setTarget(herb);
    forget();
    ai->update(0.3f);
    EXPECT_GT(me()->getGatherTimer(), 0) << "the gathering began";
    EXPECT_GE(ai->getWaitTime(), OnHookAI::kGatherWait);
    ticks(ai, 9);  // 2.7 s
    EXPECT_EQ(countSent(0x910e), 1);
    EXPECT_GT(ai->getWaitTime(), 0);
}

TEST_F(OnHookAITest, TheSkillOrderTakesTwentyOneOnlyWithTheSettingAndTwentyThreeLast) {
    for (int slot : {0, 5, 20, 21, 22, 23}) skillOn(slot, quorvel::Fast::kSkill);
    skillOn(3, quorvel::Fast::kSpecialSkill);
    OnHookAI* ai = start();
    EXPECT_EQ(ai->getSkillSlots(), (std::vector<int>{20, 5, 3, 0, 23}));
    quorvel::g_userData->getProtectionAI()->setUseSpecialSkill(1);
    ai->rebuildSkillList();
    EXPECT_EQ(ai->getSkillSlots(), (std::vector<int>{21, 20, 5, 3, 0, 23}));
    // A special skill on 23 is not used; on 21 it comes and goes with the setting.
    skillOn(23, quorvel::Fast::kSpecialSkill);
    skillOn(21, quorvel::Fast::kSpecialSkill);
    ai->rebuildSkillList();
    EXPECT_EQ(ai->getSkillSlots(), (std::vector<int>{21, 20, 5, 3, 0}));
    quorvel::g_userData->getProtectionAI()->setUseSpecialSkill(0);
    EXPECT_EQ(ai->getSkillSlots(), (std::vector<int>{20, 5, 3, 0})) << "the first special skill leaves";
    // Back on: slot 3's special skill is still listed, so 21 stays out.
    quorvel::g_userData->getProtectionAI()->setUseSpecialSkill(1);
    EXPECT_EQ(ai->getSkillSlots(), (std::vector<int>{20, 5, 3, 0}));
    ai->rebuildSkillList();
    EXPECT_EQ(ai->getSkillSlots(), (std::vector<int>{21, 20, 5, 3, 0}));
}

TEST_F(OnHookAITest, TheFightHoldsSlotIndicesThatOutliveAClearedBar) {
    skillOn(4, quorvel::Fast::kSkill);
    OnHookAI* ai = start();
    EXPECT_EQ(ai->getSkillSlots(), (std::vector<int>{4}));
    quorvel::Monster* m = monsterAt(1, 7, 5);
    ASSERT_NE(m, nullptr);
    ai->update(0.3f);
    ASSERT_EQ(me()->getTarget(), m);
    // The bar's entries are freed and replaced; the next cast reads the new bar.
    quorvel::g_userData->clearQuickSlots();
    ticks(ai, 3);
    EXPECT_EQ(me()->getTarget(), m);
}

TEST_F(OnHookAITest, TheSceneTicksPausesAndTheWorldsPlayerFollowAMapEntry) {
    OnHookAI* ai = start();
    game->onExit();
    EXPECT_TRUE(ai->hasPauseReason(OnHookAI::kPauseSceneExit));
    ai->addPauseReason(OnHookAI::kPauseMapChange);
    closeGame();
    // The next map: the world rebuilds its player and hands the fight over.
    quorvel::UserDataSeed::scene(quorvel::g_userData).position.x = 8;
    ASSERT_NE(openGame(), nullptr);
    EXPECT_FALSE(ai->isPaused()) << "entry removes reasons 3 and 5";
    EXPECT_EQ(ai->getHomeX(), 8 * 32 + 16);
    dispatch(0x9003, worldtest::monsterRecord(40));
    quorvel::Monster* m = monsterAt(1, 9, 5);
    ASSERT_NE(m, nullptr);
    runSeconds(0.7);
    EXPECT_EQ(me()->getTarget(), m) << "the scene's 0.3-second tick drives the fight";
}

}  // namespace
