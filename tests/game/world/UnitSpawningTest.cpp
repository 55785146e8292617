// Units from the server: records, unit entries of each kind, the same-nation
// cap, units leaving the view, and bodies that come short.
#include <gtest/gtest.h>

#include "game/core/GameSetData.h"
#include "game/core/PublicConst.h"
#include "game/world/ActPack.h"
#include "game/world/Monster.h"
#include "game/world/Npc.h"
#include "game/world/Pet.h"
#include "game/world/Player.h"
#include "game/world/Robot.h"
#include "game/world/SkillElement.h"
#include "tests/game/world/WorldUnitsSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using nettest::Body;
using worldtest::unitId;
using worldtest::WorldUnitsTest;

// Both settings live in singletons that outlast a test, so teardown puts them back to zero.
// Without that, the last case of the ground effect test would leave effects reduced for whichever
// test runs next in the process.
class UnitSpawningTest : public WorldUnitsTest {
protected:
    void SetUp() override {
        WorldUnitsTest::SetUp();
        openOnMap(3, 3);
    }
    void TearDown() override {
        quorvel::PublicConst::getInstance()->reduceWorldDetail = 0;
        quorvel::GameSetData::getInstance()->setDisplayLevel(0, false);
        WorldUnitsTest::TearDown();
    }
};

// Follows one counter through refusal, exemption and release. Five players fill it, the own pet
// takes it to 6, and one departure brings it back to 5.
TEST_F(UnitSpawningTest, TheSameNationCapHidesTheSixthPlayerButNotOthersNorTheOwnPet) {
    world()->setSameNationLimit(5);
    // Roles 1 to 6 get nation 1 and roles 7 and 8 get nation 2. All records go in before the
    // entries, because an entry whose record is unknown builds no unit and would look as if the
    // cap had hidden it.
    for (uint32_t role = 1; role <= 8; ++role) {
        dispatch(0x900e, worldtest::playerRecord(role, role <= 6 ? 1 : 2));
    }
    for (uint32_t role = 1; role <= 8; ++role) {
        dispatch(0x9006, worldtest::playerEntry(unitId(3, role), 100 + int(role), 100, role));
    }
    for (uint32_t role = 1; role <= 5; ++role) EXPECT_NE(world()->findUnitById(int(role)), nullptr) << role;
    // With five of the nation already built, role 6 meets a count equal to the limit and is
    // dropped. Roles 7 and 8 come after it and are still built without adding to the count, which
    // stays at 5.
    EXPECT_EQ(world()->findUnitById(6), nullptr) << "the sixth of the own nation";
    EXPECT_NE(world()->findUnitById(7), nullptr) << "another nation";
    EXPECT_NE(world()->findUnitById(8), nullptr);
    EXPECT_EQ(world()->getSameNationCount(), 5);

    dispatch(0x9003, worldtest::monsterRecord(40));
    // The owner is player 1, who is in view and of the own nation, so this pet needs a place and
    // the count is already 5. Monster record 40 is sent first, so a missing record can't be the
    // reason for the refusal.
    dispatch(0x9006, worldtest::petEntry(unitId(26, 1), 4, 4, 40, 1, 0, unitId(3, 1)));
    EXPECT_EQ(unit(unitId(26, 1)), nullptr) << "someone else's pet over the cap";
    dispatch(0x9006, worldtest::petEntry(unitId(26, 2), 4, 4, 40, 1, 1, unitId(17, 0x42)));
    ASSERT_NE(unit(unitId(26, 2)), nullptr) << "the own pet always shows";
    const quorvel::UnitId owner = idOf(unitId(17, 0x42));
    EXPECT_EQ(world()->findPetByOwner(&owner), unit(unitId(26, 2))) << "the pet owns its owner's id past the packet";
    // The own pet skips the check but not the counting, so the count can go above the limit of 5.
    EXPECT_EQ(world()->getSameNationCount(), 6) << "and counts";

    // Leaving the view frees a place.
    dispatch(0x9007, Body().id(unitId(3, 1)).u16(0).u16(0).u8(0));
    EXPECT_EQ(world()->findUnitById(1), nullptr);
    // The count drops from 6 to 5, not to 4, because the own pet still holds its place.
    EXPECT_EQ(world()->getSameNationCount(), 5);
}

TEST_F(UnitSpawningTest, EntriesWithoutTheirRecordBuildNothing) {
    // Opening the map may already have put units in the world, so the test compares with this
    // count instead of with zero.
    const size_t before = world()->getUnits()->count();
    dispatch(0x9006, worldtest::robotEntry(unitId(25, 1), 5, 5, 80));
    dispatch(0x9006, worldtest::monsterEntry(unitId(1, 1), 5, 5, 99, 0));
    dispatch(0x9006, worldtest::playerEntry(unitId(3, 1), 5, 5, 99));
    dispatch(0x9006, worldtest::npcEntry(unitId(0, 1), 5, 5, 99));
    EXPECT_EQ(world()->getUnits()->count(), before);

    // The robot's record arrives after its entry: the next entry builds it,
    // at its cell's centre.
    dispatch(0x9011, worldtest::robotRecord(unitId(25, 1), 2));
    dispatch(0x9006, worldtest::robotEntry(unitId(25, 1), 5, 6, 0));
    quorvel::Robot* robot = unit<quorvel::Robot>(unitId(25, 1));
    ASSERT_NE(robot, nullptr);
    // A robot's entry gives a cell, and cells are 32 pixels wide: cell (5, 6) has its centre at
    // (176, 208).
    EXPECT_EQ(robot->getPosition().x, 5 * 32 + 16);
    EXPECT_EQ(robot->getPosition().y, 6 * 32 + 16);
    EXPECT_EQ(robot->getName(), "robot");
    // A second record for the same robot updates the one kept.
    dispatch(0x9011, worldtest::robotRecord(unitId(25, 1), 3));
    EXPECT_EQ(world()->getRoleRecordCount(), 1u);
}

// The last value of the entry is the speed. Zero puts the monster on its cell and queues nothing;
// 120 queues one walk of kind 1 that carries the speed.
TEST_F(UnitSpawningTest, AMonsterWalksOnlyWithASpeedAndTowardsItsCell) {
    dispatch(0x9003, worldtest::monsterRecord(40, 100));
    dispatch(0x9006, worldtest::monsterEntry(unitId(1, 1), 6, 7, 40, 0));
    dispatch(0x9006, worldtest::monsterEntry(unitId(1, 2), 8, 9, 40, 120));
    quorvel::Monster* still = unit<quorvel::Monster>(unitId(1, 1));
    quorvel::Monster* walker = unit<quorvel::Monster>(unitId(1, 2));
    ASSERT_NE(still, nullptr);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(still->getActionCount(), 0u);
    EXPECT_EQ(still->getPosition().x, 6 * 32 + 16);
    // This must be an ASSERT, since the lines below index the first action and would read past an
    // empty queue.
    ASSERT_EQ(walker->getActionCount(), 1u);
    EXPECT_EQ(walker->getActions()[0]->kind, 1u);
    // The queued point keeps the cell number 8. The pixel centre would be 8 * 32 + 16 = 272, so
    // code that reads the pack has to convert it.
    EXPECT_EQ(walker->getActions()[0]->point.x, 8) << "in cells";
    EXPECT_EQ(walker->getActions()[0]->point.y, 9);
    EXPECT_EQ(walker->getActions()[0]->speed, 120);
    EXPECT_EQ(walker->getName(), "wolf");
    EXPECT_EQ(walker->getInteraction(), 100);
    EXPECT_EQ(walker->getTouchClass(), -9);
}

// The record is sent with 3 as its last value, yet the unit and the record both read 2 once the
// entry is handled. The scene kind has to be set before the entry arrives.
TEST_F(UnitSpawningTest, OnMapKindSixteenOthersShowProfessionTwo) {
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 16;
    dispatch(0x900e, worldtest::playerRecord(5, 2, 3));
    dispatch(0x9006, worldtest::playerEntry(unitId(3, 5), 200, 210, 5));
    quorvel::Player* p = dynamic_cast<quorvel::Player*>(world()->findUnitById(5));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getProfession(), 2);
    EXPECT_EQ(world()->findRoleRecord(5)->profession, 2) << "written back into the record";
    EXPECT_EQ(p->getPosition().x, 200) << "players stand at pixels";
    EXPECT_EQ(p->getPosition().y, 210);
}

TEST_F(UnitSpawningTest, OthersGroundEffectsHideWhileEffectsAreReducedExceptOnKindsOneAndTwo) {
    // Builds a ground effect at cell (4, 4). The owner's id comes last and is the only part,
    // besides the effect's own number, that differs between cases.
    auto effect = [](uint32_t n, uint64_t owner) {
        return Body().id(unitId(4, n)).u16(4).u16(4).u8(0).u16(7).u16(1001).id(owner);
    };
    struct Case {
        int kind, level;
        uint8_t reduced;
        uint64_t owner;
        bool shown;
    };
    uint32_t n = 0;
    // Rows two and three turn on one switch each, which shows that either is enough to hide the
    // effect. Rows four and five override that by scene kind, and the last row by the effect being
    // the player's own.
    for (const Case& c : std::vector<Case>{{0, 0, 0, unitId(3, 9), true},
                                           {0, 0, 1, unitId(3, 9), false},
                                           {0, 1, 0, unitId(3, 9), false},
                                           {1, 1, 1, unitId(3, 9), true},
                                           {2, 0, 1, unitId(3, 9), true},
                                           {0, 1, 1, unitId(17, 0x42), true}}) {
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = uint8_t(c.kind);
        quorvel::GameSetData::getInstance()->setDisplayLevel(c.level, false);
        quorvel::PublicConst::getInstance()->reduceWorldDetail = c.reduced;
        // A fresh number per case keeps the lookup from finding an effect that an earlier case
        // left in the world.
        ++n;
        dispatch(0x9006, effect(n, c.owner));
        quorvel::SkillElement* e = unit<quorvel::SkillElement>(unitId(4, n));
        EXPECT_EQ(e != nullptr, c.shown) << "case " << n;
        if (e != nullptr) {
            EXPECT_TRUE(e->isLooping());
            EXPECT_EQ(e->getPosition().x, 4 * 32 + 16);
        }
    }
}

TEST_F(UnitSpawningTest, ShortBodiesAndUnknownTypesBuildNothing) {
    // The record is present, so only the missing bytes can keep the monster from being built.
    dispatch(0x9003, worldtest::monsterRecord(40));
    const Body whole = worldtest::monsterEntry(unitId(1, 1), 6, 7, 40, 0);
    // Tries each shorter length, from an empty body up to one byte less than the whole.
    for (size_t cut = 0; cut < whole.size(); ++cut) dispatchCut(0x9006, whole, cut);
    EXPECT_EQ(unit(unitId(1, 1)), nullptr);
    const Body record = worldtest::npcRecord(1, "x");
    dispatchCut(0x9002, record, record.size() - 1);
    EXPECT_EQ(world()->findNpcRecord(1), nullptr);
    dispatch(0x9006, Body().id(unitId(77, 1)).u16(1).u16(1).u8(0));
    EXPECT_EQ(unit(unitId(77, 1)), nullptr);

    // An NPC is built once, with its record's values.
    dispatch(0x9002, worldtest::npcRecord(30, "elder"));
    dispatch(0x9006, worldtest::npcEntry(unitId(0, 5), 7, 8, 30));
    dispatch(0x9006, worldtest::npcEntry(unitId(0, 5), 9, 9, 30));
    quorvel::Npc* npc = unit<quorvel::Npc>(unitId(0, 5));
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->getName(), "elder");
    // The second entry names cell (9, 9), which would give x = 304. Staying at 240 shows that a
    // known id keeps the unit it has.
    EXPECT_EQ(npc->getPosition().x, 7 * 32 + 16) << "not built a second time";
    EXPECT_EQ(npc->getTouchClass(), -7);
}

}  // namespace
