// Taps, the attack command and skill use: what a tap on the ground or on a
// unit does, which unit the attack command picks, collectable monsters, the
// PvP question and the warnings on the way.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/SkillFast.h"
#include "game/ui/PopUpUI.h"
#include "game/world/ActPack.h"
#include "game/world/FollowTarget.h"
#include "game/world/InteractMetiral.h"
#include "game/world/MapTouchUnit.h"
#include "game/world/Monster.h"
#include "game/ui/MenuOpeners.h"
#include "game/world/MoveRecord.h"
#include "game/world/Npc.h"
#include "game/world/Player.h"
#include "tests/game/world/WorldUnitsSupport.h"
#include "tests/game/world/guide/GuideInWindows.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using nettest::Body;
using worldtest::unitId;
using worldtest::WorldUnitsTest;

// The own figure starts in cell (5, 5) and the tests place other units around it by message, then
// call the world's tap, attack or skill methods. Results are read from the target, the follow
// target, the pending path, sent messages and shown notices.
class WorldTouchTest : public WorldUnitsTest {
protected:
    void SetUp() override {
        WorldUnitsTest::SetUp();
        openOnMap(5, 5);
        // Templates go in before any unit: npcAt uses NPC template 30 and monsterAt template 40
        // unless told otherwise. Template 41 is the one used for the collectable monster.
        dispatch(0x9002, worldtest::npcRecord(30, "elder"));
        dispatch(0x9003, worldtest::monsterRecord(40));
        dispatch(0x9003, worldtest::monsterRecord(41, 100));
    }
    void TearDown() override {
        // g_userData outlives the test, so a PK map left switched on would change which unit later
        // tests pick.
        quorvel::UserDataSeed::sceneFlags(quorvel::g_userData).pkMapAllowed = 0;
        WorldUnitsTest::TearDown();
    }
    // Takes cells, as monsterAt does. The first part of unitId separates the kinds, so NPC 1 and
    // monster 1 can stand on one map.
    quorvel::Npc* npcAt(uint32_t n, int cx, int cy) {
        dispatch(0x9006, worldtest::npcEntry(unitId(0, n), cx, cy, 30));
        return unit<quorvel::Npc>(unitId(0, n));
    }
    quorvel::Monster* monsterAt(uint32_t n, int cx, int cy, uint32_t templateId = 40) {
        dispatch(0x9006, worldtest::monsterEntry(unitId(1, n), cx, cy, templateId, 0));
        return unit<quorvel::Monster>(unitId(1, n));
    }
    // Unlike npcAt and monsterAt this takes pixels: 5 * 32 + 16 = 176 is the centre of column 5.
    // touch and pk go into the entry unchanged; touch 1 gives the touch class -6 checked below.
    quorvel::Player* playerAt(uint32_t role, int px, int py, uint8_t touch = 0, uint16_t pk = 0) {
        dispatch(0x900e, worldtest::playerRecord(role, 2));
        dispatch(0x9006, worldtest::playerEntry(unitId(3, role), px, py, role, 0, touch, pk));
        return dynamic_cast<quorvel::Player*>(world()->findUnitById(int(role)));
    }
    quorvel::InteractMetiral* objectAt(uint32_t n, int cx, int cy) {
        dispatch(0x9006, Body().id(unitId(5, n)).u16(cx).u16(cy).u8(0).str("herb").u16(0).u16(2101).str("picking").u16(
                             3).u32(0).u32(60));
        return unit<quorvel::InteractMetiral>(unitId(5, n));
    }
    // A usable skill entry for useSkillOnTarget.
    quorvel::SkillFast* skill(uint8_t targetMode = 0) {
        auto* s = new quorvel::SkillFast();
        const uint8_t params[4] = {targetMode, 0, 0, 1};
        s->setCastParams(params);
        s->setStateFlag(1);
        s->setSize(3, 3);
        // The fixture owns the skill, so the bare pointer handed out stays valid until the test
        // object is destroyed.
        skills.emplace_back(s);
        return s;
    }
    // A notice is read only after a frame has run, so that one raised by the call just before has
    // had its turn to appear.
    std::string shownNotice() {
        frame();
        return noticeText();
    }

    std::vector<std::unique_ptr<quorvel::SkillFast>> skills;
};

// Following a unit and walking a path are held apart: the follow target is cleared, while the new
// path arrives as the pending command. With open ground between, it is a single step to the tapped
// pixel itself.
TEST_F(WorldTouchTest, AGroundTapWhileFollowingStopsThenTakesTheNewPath) {
    quorvel::Monster* m = monsterAt(1, 12, 5);
    ASSERT_NE(m, nullptr);
    me()->setFollowTarget(quorvel::FollowTarget::create(m, 96.0f));
    ASSERT_NE(me()->getFollowTarget(), nullptr);
    quorvel::MapTouchUnit* marker = world()->getTapMarker();
    ASSERT_TRUE(marker->handleTapAt(sg2d::SGPoint(300, 260)));
    EXPECT_EQ(me()->getFollowTarget(), nullptr) << "the walk stopped";
    quorvel::FollowTarget* path = me()->getPendingCommand();
    ASSERT_NE(path, nullptr);
    ASSERT_EQ(path->getSteps().size(), 1u);
    EXPECT_EQ(path->getSteps().back()->kind, 2u);
    EXPECT_EQ(path->getSteps().back()->point.x, 300);
    EXPECT_EQ(path->getSteps().back()->point.y, 260);
}

TEST_F(WorldTouchTest, AGroundTapAroundAWallPlansWaypoints) {
    // SetUp has already opened a map without walls, and walls come with the map, so it is closed
    // and opened anew.
    closeGame();
    std::set<std::pair<int, int>> wall;
    // Column 8 is shut from row 0 to row 11, between the figure in column 5 and the tap in column
    // 11. The way round has to pass row 12 or lower, that is y of 384 or more.
    for (int y = 0; y < 12; ++y) wall.insert({8, y});
    openOnMap(5, 5, wall);
    ASSERT_TRUE(world()->getTapMarker()->handleTapAt(sg2d::SGPoint(11 * 32 + 16, 5 * 32 + 16)));
    quorvel::FollowTarget* path = me()->getPendingCommand();
    ASSERT_NE(path, nullptr);
    ASSERT_GE(path->getSteps().size(), 2u);
    EXPECT_EQ(path->getSteps().back()->point.x, 11 * 32 + 16) << "ends on the tapped cell's centre";
    bool below = false;
    for (quorvel::ActPack* s : path->getSteps()) below = below || s->point.y >= 12 * 32;
    EXPECT_TRUE(below) << "goes round the wall's end";
}

// The first tap on a unit selects, the second acts. The far NPC is 10 cells or 320 px away, the
// near one 32 px, on either side of the 96 px reach.
TEST_F(WorldTouchTest, AnNpcTappedOnceIsSelectedTwiceWalkedToOrAsked) {
    quorvel::Npc* near = npcAt(1, 6, 5);
    quorvel::Npc* far = npcAt(2, 15, 5);
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    world()->onSpriteTouched(far);
    EXPECT_EQ(me()->getTarget(), far);
    EXPECT_EQ(me()->getFollowTarget(), nullptr);
    EXPECT_EQ(me()->getChaseFlag(), 1);
    world()->onSpriteTouched(far);
    ASSERT_NE(me()->getFollowTarget(), nullptr) << "beyond 96 px it walks there";
    EXPECT_EQ(me()->getFollowTarget()->getTarget(), far);

    // Turning to another NPC starts the count again: this tap selects, although the one before it
    // already set off a walk.
    world()->onSpriteTouched(near);
    EXPECT_EQ(me()->getTarget(), near);
    world()->onSpriteTouched(near);
    EXPECT_EQ(me()->getFollowTarget(), nullptr) << "within reach its menu is asked, no walk";
    EXPECT_EQ(me()->getTarget(), near);
}

TEST_F(WorldTouchTest, WalkingUpToATappedNpcOpensItsMenuOnArrival) {
    // Static so that the lambda can reach it without a capture; it keeps its content between runs,
    // hence the clear.
    static std::vector<int64_t> asked;
    asked.clear();
    quorvel::MenuOpeners::add(quorvel::MenuOpeners::kNpcMenu, [](const quorvel::MenuArgs& a) -> quorvel::MenuController* {
        asked.push_back(a.numbers.empty() ? 0 : a.numbers[0]);
        return nullptr;
    });
    quorvel::Npc* far = npcAt(2, 9, 5);
    ASSERT_NE(far, nullptr);
    ASSERT_NE(me()->getMovement(), nullptr);
    // The NPC is 4 cells or 128 px off, so about 32 px have to be walked to come within 96. At
    // speed 100 a frame of 0.05 s gives 5 px, some seven frames; the 400 below are only a bound
    // against an endless loop.
    me()->getMovement()->speed = 100;
    world()->onSpriteTouched(far);
    world()->onSpriteTouched(far);
    ASSERT_NE(me()->getFollowTarget(), nullptr);
    EXPECT_TRUE(asked.empty()) << "not before he is there";
    for (int i = 0; i < 400 && asked.empty(); ++i) frame(0.05f);
    // The recorder is taken out before the checks, since a failing ASSERT would leave it in place
    // for later tests.
    quorvel::MenuOpeners::add(quorvel::MenuOpeners::kNpcMenu, nullptr);
    ASSERT_EQ(asked.size(), 1u) << "arriving opens the menu once";
    EXPECT_EQ(asked[0], int64_t(unitId(0, 2)));
    EXPECT_EQ(me()->getFollowTarget(), nullptr) << "the walk ended";
    EXPECT_LE(std::fabs(me()->getPositionX() - far->getPositionX()), 96.0f);
}

TEST_F(WorldTouchTest, AnAutoRunEndingAtAnNpcTalksToIt) {
    quorvel::Npc* far = npcAt(2, 15, 5);
    ASSERT_NE(far, nullptr);
    // The argument is a template number, not a unit id. The return value is 1 whether or not an
    // NPC was found, so only the target tells the two cases apart.
    EXPECT_EQ(world()->onAutoRunArrived(31), 1) << "no NPC of that template: nothing";
    EXPECT_EQ(me()->getTarget(), nullptr);
    EXPECT_EQ(world()->onAutoRunArrived(30), 1);
    EXPECT_EQ(me()->getTarget(), far);
    EXPECT_EQ(me()->getChaseFlag(), 1);
    ASSERT_NE(me()->getFollowTarget(), nullptr) << "the attack command walks up to talk";
    EXPECT_EQ(me()->getFollowTarget()->getTarget(), far);
}

// Rank goes before distance: the monster is picked at 64 px although the NPC and the enemy stand
// 32 px away and the peaceful player only 4. Units are then removed in the order they win, so that
// the next rank shows.
TEST_F(WorldTouchTest, TheAttackCommandPicksByTouchPriority) {
    quorvel::Npc* npc = npcAt(1, 6, 5);
    quorvel::Monster* monster = monsterAt(1, 7, 5);
    quorvel::Player* enemy = playerAt(9, 5 * 32 + 16, 6 * 32 + 16);
    quorvel::Player* peaceful = playerAt(10, 5 * 32 + 16, 5 * 32 + 20, 1);
    ASSERT_TRUE(npc && monster && enemy && peaceful);
    EXPECT_EQ(peaceful->getTouchClass(), -6);
    const sg2d::SGPoint at = me()->getPosition();
    const sg2d::SGSize box(640, 640);
    EXPECT_EQ(world()->findUnitAt(1, at, box), monster) << "no PK: a monster first";
    using quorvel::GameWorld;
    // A lower value is picked first. Without PK the order is monster, NPC, attackable player.
    EXPECT_LT(GameWorld::touchPriority(1, 0, 1, npc), GameWorld::touchPriority(1, 0, 1, enemy))
        << "no PK: an NPC before an attackable player";
    EXPECT_LT(GameWorld::touchPriority(1, 1, 1, monster), GameWorld::touchPriority(1, 1, 1, npc))
        << "PK: a monster before an NPC";
    // With the third argument 0 the PK argument has no effect: the enemy ranks the same as with PK
    // off.
    EXPECT_EQ(GameWorld::touchPriority(1, 1, 0, enemy), GameWorld::touchPriority(1, 0, 1, enemy))
        << "PK only counts while the own player may be attacked";
    quorvel::UserDataSeed::sceneFlags(quorvel::g_userData).pkMapAllowed = 1;
    EXPECT_EQ(world()->findUnitAt(1, at, box), enemy) << "under PK: a player first";
    // The relation bit alone moves the same player from first place to behind the monster, with
    // nothing else on the map changed.
    enemy->setRelationBits(1);
    EXPECT_EQ(world()->findUnitAt(1, at, box), monster) << "a player others may not attack ranks last";
    quorvel::InteractMetiral* herb = objectAt(1, 9, 9);
    ASSERT_NE(herb, nullptr);
    EXPECT_EQ(world()->findUnitAt(1, at, box), herb) << "an object before anything";
    world()->removeUnit(herb);
    world()->removeUnit(monster);
    world()->removeUnit(enemy);
    EXPECT_EQ(world()->findUnitAt(1, at, box), npc);
    world()->removeUnit(npc);
    EXPECT_EQ(world()->findUnitAt(1, at, box), nullptr) << "class -6 is never picked in attack mode";
    // The peaceful player is the only other unit left, so mode 0 still finds one where mode 1
    // returns null.
    EXPECT_NE(world()->findUnitAt(0, at, box), nullptr) << "but may be in the other mode";

    // Nothing within 640 x 640: warning 538.
    world()->removeUnit(peaceful);
    world()->onAttack(0);
    EXPECT_EQ(shownNotice(), "t6/538");
}

TEST_F(WorldTouchTest, ATapWhereTouchBoxesOverlapPicksTheNearestFeetWithoutAFigureThere) {
    // Two cells behind another, an NPC's legs lie inside the front one's box.
    quorvel::Npc* back = npcAt(1, 10, 5);
    quorvel::Npc* front = npcAt(2, 10, 7);
    ASSERT_TRUE(back && front);
    const sg2d::SGPoint feet = back->getPosition();
    // The tap is 10 px above the back NPC's feet. The front one stands two cells lower, so its
    // feet are 74 px away although its box reaches the point.
    const sg2d::SGPoint at(feet.x, feet.y - 10);
    // Without this overlap the test would prove nothing: only one NPC could be hit.
    ASSERT_TRUE(back->hitTest(at) && front->hitTest(at));
    EXPECT_EQ(world()->findUnitAt(0, at, sg2d::SGSize(0, 0)), back);
}

// A guide step leading to a monster, played through the view: a tap on the
// ground walks and leaves the step waiting on its monster; a tap on the
// monster ends the step, and the tap marker leaves the targets with it.
TEST_F(WorldTouchTest, AGuideStepOnAMonsterEndsWithATapOnItAndNotOnTheGround) {
    quorvel::Monster* wolf = monsterAt(8, 7, 5);
    ASSERT_NE(wolf, nullptr);
    // Step 1 waits on a sprite of template 40, which is why the wolf is placed before the guide
    // starts. Step 2 merely sleeps, so reaching it shows that step 1 has ended without a further
    // step following at once.
    quorvel::NewPlayerHelper* g = guidetest::startGuideIn(
        *layouts.roots, "[1]\nInitAction=create:sprite,40,null\n[2]\nInitAction=sleep:100\n");
    ASSERT_NE(g, nullptr);
    frame();
    frame();
    quorvel::MapTouchUnit* marker = world()->getTapMarker();
    ASSERT_EQ(g->getTargets(), (std::vector<sg2d::SGNode*>{wolf, marker})) << "the monster first, the ground beside it";
    // The view's y runs down; a point of the map in window pixels.
    const auto tapOnMap = [this](quorvel::Unit* on, float dx) {
        const sg2d::SGPoint w = on->convertToWorldSpace(sg2d::SGPoint(dx, 0));
        uitest::UIFixture::tap(w.x, float(targetHeight()) - w.y);
        for (int i = 0; i < 4; ++i) frame();
    };
    // 64 to the left of the wolf is ground. The marker is one of the guide's targets as well, so
    // this shows that touching a target is not enough; it has to be the monster.
    tapOnMap(wolf, -64);
    EXPECT_EQ(g->getStep(), 1) << "a walk is no touch of the step's monster";
    EXPECT_EQ(g->getTargets(), (std::vector<sg2d::SGNode*>{wolf, marker}));
    tapOnMap(wolf, 0);
    EXPECT_EQ(g->getStep(), 2) << "the monster's tap ended the step";
    EXPECT_TRUE(g->getTargets().empty());
    // The guide still sleeps in step 2; it is ended here and given two frames to close before
    // TearDown.
    g->finish(0);
    frame();
    frame();
}

// The second tap and the attack command come to the same result: one 0x7920 message, checked after
// the tap to carry just the monster's id.
TEST_F(WorldTouchTest, ACollectableMonsterIsNeverAttacked) {
    quorvel::Monster* herb = monsterAt(7, 6, 6, 41);
    ASSERT_NE(herb, nullptr);
    world()->onSpriteTouched(herb);
    EXPECT_TRUE(sent().empty()) << "the first tap only selects";
    world()->onSpriteTouched(herb);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x7920);
    EXPECT_EQ(out[0].body, nettest::Body().id(unitId(1, 7)).hex());
    // Drops the tap's message, so that the one counted next can only come from the attack command.
    forget();
    world()->onAttack(0);
    out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x7920);
}

// Target and own relation bits decide together. With the bits at 0 the answer is 0 and the attack
// needs no question; with value 2 added it is 2 and the pop-up opens.
TEST_F(WorldTouchTest, ThePvpQuestionIsPopUpSevenWithItsText) {
    quorvel::Player* enemy = playerAt(9, 5 * 32 + 16, 6 * 32 + 16);
    ASSERT_NE(enemy, nullptr);
    me()->setTarget(enemy);
    EXPECT_EQ(world()->confirmPvpAttack(), 0) << "the own flags ask nothing";
    me()->setRelationBits(1 | 2);
    EXPECT_EQ(world()->confirmPvpAttack(), 2);
    frame();
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(shownPopUp()->getPopUpId(), 7);
    EXPECT_EQ(popUpText(), "t6/94");
    // Bit 2 asks only with the confirmation switch.
    quorvel::PopUpNode::closePopUpById(7);
    me()->setRelationBits(1 | 4);
    EXPECT_EQ(world()->confirmPvpAttack(), 0);
    quorvel::UserDataSeed::sceneFlags(quorvel::g_userData).pvpConfirm = 1;
    EXPECT_NE(world()->confirmPvpAttack(), 0);
    // Switched back by hand, because this fixture's own TearDown resets only pkMapAllowed.
    quorvel::UserDataSeed::sceneFlags(quorvel::g_userData).pvpConfirm = 0;
}

// The cases share one world and build on each other: each undoes what would trigger its own
// warning again before the next begins. A refused skill returns 0, the accepted one at the end
// returns 1.
TEST_F(WorldTouchTest, WarningsAppearInTheirCases) {
    // 242: a robot that may not be attacked, with the attack command.
    dispatch(0x9011, worldtest::robotRecord(unitId(25, 1), 2));
    Body robot;
    robot.id(unitId(25, 1)).u16(6).u16(6).u8(0);
    worldtest::combat(robot, 0, 0, 50, 0, 1).u8(0);
    dispatch(0x9006, robot);
    quorvel::Unit* r = unit(unitId(25, 1));
    ASSERT_NE(r, nullptr);
    me()->setTarget(r);
    world()->onAttack(0);
    EXPECT_EQ(shownNotice(), "t6/242");

    // 158: the own player has skill class 0.
    me()->setTarget(nullptr);
    me()->setSkillClass(0);
    EXPECT_EQ(world()->useSkillOnTarget(skill(), 1, 0), 0);
    EXPECT_EQ(shownNotice(), "t6/158");
    // With class 0 still set, the cases below could not get past warning 158.
    me()->setSkillClass(1);

    // 142: no target for the skill anywhere near.
    world()->removeUnit(r);
    EXPECT_EQ(world()->useSkillOnTarget(skill(), 1, 0), 0);
    EXPECT_EQ(shownNotice(), "t6/142");

    // 65: the target is a player others may not attack.
    quorvel::Player* safe = playerAt(9, 5 * 32 + 16, 7 * 32 + 16, 0, 1);
    ASSERT_NE(safe, nullptr);
    me()->setTarget(safe);
    EXPECT_EQ(world()->useSkillOnTarget(skill(), 1, 0), 0);
    EXPECT_EQ(shownNotice(), "t6/65");

    // A monster target: the player walks up with the skill's range.
    quorvel::Monster* m = monsterAt(3, 12, 5);
    me()->setTarget(m);
    EXPECT_EQ(world()->useSkillOnTarget(skill(), 1, 0), 1);
    ASSERT_NE(me()->getFollowTarget(), nullptr);
    EXPECT_EQ(me()->getFollowTarget()->getTarget(), m);
}

}  // namespace

namespace {

// The list sits in a function so that recordMenu, a plain function without captures, can reach it.
// It lives as long as the process, so a test clears it before use.
std::vector<quorvel::MenuArgs>& menusAsked() {
    static std::vector<quorvel::MenuArgs> asked;
    return asked;
}

// Keeps the arguments and returns null, so the request is recorded without a menu being built.
quorvel::MenuController* recordMenu(const quorvel::MenuArgs& args) {
    menusAsked().push_back(args);
    return nullptr;
}

TEST_F(WorldTouchTest, APlayerActedOnOpensHisActionPopup) {
    menusAsked().clear();
    quorvel::MenuOpeners::add(quorvel::MenuOpeners::kFunctionMenu, &recordMenu);
    quorvel::Player* other = playerAt(9, 5 * 32 + 16, 7 * 32 + 16, 0, 1);
    ASSERT_NE(other, nullptr);
    // The expected entries depend on the nation, so it is compared here instead of being fixed by
    // the test data.
    const bool same = other->getNation() == me()->getNation();
    me()->setTarget(other);
    world()->onAttack(1);
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 3;
    // Scene kind and team mate flag change together before the second call. For the same nation
    // the second list lacks the later 5 and ends in 27; for another nation only the 27 is new.
    other->setTeamMate(1);
    world()->onAttack(1);
    // Scene kind and opener are put back before the checks, so a failing ASSERT cannot carry them
    // into the next test.
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
    quorvel::MenuOpeners::remove(quorvel::MenuOpeners::kFunctionMenu);
    ASSERT_EQ(menusAsked().size(), 2u);
    const std::vector<int64_t> first =
        same ? std::vector<int64_t>{5, 0, 1, 25, 5, 3, 14, 2, 4} : std::vector<int64_t>{5, 0, 1, 25, 23, 4};
    EXPECT_EQ(menusAsked()[0].numbers, first);
    EXPECT_EQ(menusAsked()[0].text(0), other->getName());
    EXPECT_EQ(menusAsked()[0].text(1), "9");
    std::vector<int64_t> second =
        same ? std::vector<int64_t>{5, 0, 1, 25, 3, 14, 2, 4, 27} : std::vector<int64_t>{5, 0, 1, 25, 23, 4, 27};
    EXPECT_EQ(menusAsked()[1].numbers, second) << "a team mate gets no invitation; a duel map adds sparring";
}

}  // namespace
