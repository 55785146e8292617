// The server's messages about units on the map: moves, the own player's
// path, damage, skill casts and hits, states, looks and the own player's
// refused step.
#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "game/core/GameSetData.h"
#include "game/core/PublicConst.h"
#include "game/ui/AttactWarning.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuManage.h"
#include "game/world/ActPack.h"
#include "game/world/DamagedData.h"
#include "game/world/FlySkill.h"
#include "game/world/FollowTarget.h"
#include "game/world/Monster.h"
#include "game/world/Player.h"
#include "game/world/Robot.h"
#include "game/world/SkillElement.h"
#include "game/world/State.h"
#include "game/world/User.h"
#include "tests/game/world/WorldUnitsSupport.h"

namespace {

using nettest::Body;
using worldtest::unitId;
using worldtest::WorldUnitsTest;

// The first number is the unit's type and ends up in the top byte of the id. The tests use 17 for
// the own player, 1 for monsters, 3 for other players and 25 for robots.
const uint64_t kOwn = unitId(17, 0x42);

// The smallest window that can be opened over the map; closing it only passes the request on.
class CoveringWindow : public quorvel::MenuController {
public:
    void close() override { requestClose(); }
};

// Puts one monster, one other player and one robot on an open map, all through the server's own
// messages, so that each test starts from units made the way the game makes them. The three
// pointers belong to that world and must not be used after it is closed.
class UnitMessagesTest : public WorldUnitsTest {
protected:
    void SetUp() override {
        WorldUnitsTest::SetUp();
        openOnMap(3, 3);
        // Without this the world would still count as just entered and would drop casts and hits
        // unread.
        world()->clearJustEntered();
        // Each unit takes two messages, first the record and then the entry that refers to it: the
        // monster by 40, the player by role 9 and the robot by its unit id.
        dispatch(0x9003, worldtest::monsterRecord(40));
        dispatch(0x9006, worldtest::monsterEntry(unitId(1, 1), 6, 6, 40, 0));
        dispatch(0x900e, worldtest::playerRecord(9, 2));
        dispatch(0x9006, worldtest::playerEntry(unitId(3, 9), 300, 200, 9));
        dispatch(0x9011, worldtest::robotRecord(unitId(25, 1), 2));
        dispatch(0x9006, worldtest::robotEntry(unitId(25, 1), 8, 8, 0));
        monster = unit<quorvel::Monster>(unitId(1, 1));
        other = unit<quorvel::Player>(unitId(3, 9));
        robot = unit<quorvel::Robot>(unitId(25, 1));
        ASSERT_NE(monster, nullptr);
        ASSERT_NE(other, nullptr);
        ASSERT_NE(robot, nullptr);
    }
    void TearDown() override {
        // The display level and the avatar state are kept outside the world, so a value set by one
        // test would otherwise reach the next.
        quorvel::GameSetData::getInstance()->setDisplayLevel(0, false);
        quorvel::g_userData->setAvatarState(0);
        WorldUnitsTest::TearDown();
    }
    // The direction byte is fixed at 1, and the unit's id comes last, after the place and the
    // speed.
    static Body move(uint64_t id, int x, int y, int speed = 90) {
        return Body().u16(x).u16(y).u8(1).u16(speed).id(id);
    }
    // The caster comes before the target. The body is 25 bytes long, a size the cast test relies
    // on when it checks that nothing was read.
    static Body cast(uint64_t caster, uint64_t target, uint32_t skill = 5) {
        return Body().id(caster).id(target).u32(skill).u16(4).u16(5).u8(6);
    }
    // The sound and the effect of a hit are held in extraA and extraB. The cast effect 77 is a
    // mark by which the cast test knows this record again.
    void keepSkillDisplay(uint32_t skill, uint16_t hitSound, uint16_t hitEffect) {
        quorvel::SkillDisplay d;
        d.extraA = hitSound;
        d.extraB = hitEffect;
        d.castEffect = 77;
        quorvel::g_userData->putSkillDisplay(int(skill), d);
    }
    // Counts direct children only. The list may be null when the unit has none.
    size_t effectsOn(quorvel::Unit* u) {
        size_t n = 0;
        sg2d::SGArray* c = u->getChildren();
        for (unsigned i = 0; c != nullptr && i < c->count(); ++i) {
            if (dynamic_cast<quorvel::SkillElement*>(c->objectAtIndex(i)) != nullptr) ++n;
        }
        return n;
    }

    quorvel::Monster* monster = nullptr;
    quorvel::Player* other = nullptr;
    quorvel::Robot* robot = nullptr;
};

TEST_F(UnitMessagesTest, MovesTakeRobotCellsToTheirCentrePlayersPixelsAndMonstersCells) {
    dispatch(0x9101, move(unitId(25, 1), 4, 5), 1);
    dispatch(0x9101, move(unitId(3, 9), 4, 5), 1);
    dispatch(0x9101, move(unitId(1, 1), 4, 5), 1);
    // An id that no unit has must be passed over without touching the units that are there.
    dispatch(0x9101, move(unitId(1, 77), 4, 5), 1);  // not on the map
    ASSERT_EQ(robot->getActionCount(), 1u);
    // The robot's cell (4, 5) becomes pixel (144, 176), while the same numbers stay as sent for
    // the player and the monster.
    EXPECT_EQ(robot->getActions()[0]->point.x, 4 * 32 + 16);
    EXPECT_EQ(robot->getActions()[0]->point.y, 5 * 32 + 16);
    EXPECT_EQ(robot->getActions()[0]->angle, 180) << "from the direction";
    ASSERT_EQ(other->getActionCount(), 1u);
    EXPECT_EQ(other->getActions()[0]->point.x, 4);
    EXPECT_EQ(other->getActions()[0]->angle, 0) << "only 1000 stands for the direction";
    ASSERT_EQ(monster->getActionCount(), 1u);
    EXPECT_EQ(monster->getActions()[0]->point.x, 4);
    EXPECT_EQ(monster->getActions()[0]->speed, 90);

    // By role id, with the heading sent.
    dispatch(0x9111, Body().u16(40).u16(50).u8(2).u16(70).u32(9).u16(1000), 1);
    ASSERT_EQ(other->getActionCount(), 2u);
    EXPECT_EQ(other->getActions()[1]->angle, 270);
    EXPECT_EQ(other->getMovement()->speed, 70);
}

TEST_F(UnitMessagesTest, APathStopsOrPlansByItsPointsAndRefusalsSayWhy) {
    struct Case {
        std::vector<std::pair<int, int>> points;
        int isEnd;
        bool plans;
    };
    // No plan comes from an empty path, from a single point, or from a path whose last point is
    // its first. Two different points plan, whatever the end mark says.
    for (const Case& c : std::vector<Case>{{{}, 0, false},
                                           {{}, 1, false},
                                           {{{5, 5}}, 0, false},
                                           {{{5, 5}, {9, 3}, {5, 5}}, 0, false},
                                           {{{5, 5}, {9, 3}}, 0, true},
                                           {{{5, 5}, {9, 3}}, 1, true}}) {
        // A command left by the case before would otherwise pass for a plan of this one.
        me()->setPendingCommand(nullptr);
        Body b;
        b.u16(uint32_t(c.points.size()));
        for (auto& p : c.points) b.u16(p.first).u16(p.second);
        b.u8(c.isEnd);
        dispatch(0x9301, b);
        quorvel::FollowTarget* cmd = me()->getPendingCommand();
        EXPECT_EQ(cmd != nullptr, c.plans) << c.points.size() << " points";
        if (cmd != nullptr) {
            ASSERT_FALSE(cmd->getSteps().empty());
            // The last cell (9, 3) has its centre at pixel (304, 112).
            EXPECT_EQ(cmd->getSteps().back()->point.x, 9 * 32 + 16) << "towards the last cell's centre";
            EXPECT_EQ(cmd->getSteps().back()->point.y, 3 * 32 + 16);
        }
    }
    // A count beyond the body applies nothing.
    me()->setPendingCommand(nullptr);
    // The body holds two points where the count promises 5000, so the path is dropped as a whole
    // and the points that are there are not used.
    dispatch(0x9301, Body().u16(5000).u16(9).u16(3).u16(1).u16(1).u8(0));
    EXPECT_EQ(me()->getPendingCommand(), nullptr);

    // The flag alone selects the text, as the body is empty. 9 gets the text for the remaining
    // reasons.
    for (auto [flag, text] : std::vector<std::pair<int, std::string>>{
             {2, "t6/102"}, {3, "t6/330"}, {4, "t6/331"}, {9, "t6/103"}}) {
        dispatch(0x9301, Body(), uint8_t(flag));
        frame();
        EXPECT_EQ(noticeText(), text) << flag;
    }
}

TEST_F(UnitMessagesTest, DamageIsQueuedAndNeverTakesHitPointsToZero) {
    const int32_t before = monster->getHp();
    // Kind 1 carries two amounts, here 500 and 1. The message only queues the damage for showing;
    // the hit points themselves are set by 0x9107.
    dispatch(0x9106, Body().id(unitId(1, 1)).u8(1).u32(500).u32(1));
    ASSERT_EQ(monster->getDamageCount(), 1u);
    EXPECT_EQ(monster->getDamages()[0]->value1, 500u);
    EXPECT_EQ(monster->getDamages()[0]->ownPlayer, 0);
    EXPECT_EQ(monster->getHp(), before) << "a hit never takes the points to 0 by itself";
    // Damage sent with 0x9105 is marked as the own player's, unlike the one above.
    dispatch(0x9105, Body().id(kOwn).u8(2).u32(7));
    ASSERT_EQ(me()->getDamageCount(), 1u);
    EXPECT_EQ(me()->getDamages()[0]->ownPlayer, 1);
    // This message has a bare amount and no unit id or kind. It goes to the own player and is
    // queued as kind 99.
    dispatch(0x351c, Body().u32(30));
    ASSERT_EQ(me()->getDamageCount(), 2u);
    EXPECT_EQ(me()->getDamages()[1]->kind, 99);
    // A short record queues nothing.
    dispatch(0x9106, Body().id(unitId(1, 1)).u8(1).u32(500));
    // Kind 1 lacks its second amount here, so the count stays at the one damage queued before.
    EXPECT_EQ(monster->getDamageCount(), 1u);
}

TEST_F(UnitMessagesTest, CastsShowForOthersOnlyAndNotOnTheFirstPacket) {
    // The display must be stored before the cast arrives, since the message brings only the
    // skill's number.
    keepSkillDisplay(5, 0, 0);
    dispatch(0x9104, cast(kOwn, unitId(1, 1)));
    EXPECT_EQ(me()->getActionCount(), 0u) << "the own echoed cast shows nothing";
    dispatch(0x9104, cast(unitId(1, 1), kOwn));
    ASSERT_EQ(monster->getActionCount(), 1u);
    const quorvel::ActPack* pack = monster->getActions()[0];
    // The queued action carries what is needed to show the cast: the skill number 5, a copy of its
    // display and the id of the target.
    EXPECT_EQ(pack->kind, 4u);
    EXPECT_EQ(pack->value, 5);
    EXPECT_EQ(pack->skill.castEffect, 77);
    ASSERT_NE(pack->getPayload(), nullptr);
    EXPECT_TRUE(pack->getPayload()->equals(me()->getUnitId()));
    EXPECT_EQ(me()->getTarget(), monster) << "the attacker becomes the target";
    dispatch(0x9104, cast(unitId(3, 9), kOwn));
    EXPECT_EQ(me()->getTarget(), other) << "a player attacking takes over from a monster";

    // While the world has only just been entered, casts and hits are dropped unread.
    closeGame();
    // The map is opened again without clearing the just-entered state. The units of the closed
    // world are gone, so the monster is entered anew and looked up by its id below.
    openOnMap(3, 3);
    dispatch(0x9003, worldtest::monsterRecord(40));
    dispatch(0x9006, worldtest::monsterEntry(unitId(1, 1), 6, 6, 40, 0));
    // The package is built here and not through dispatch(), because its unread bytes have to be
    // counted afterwards.
    nettest::PacketPtr p = nettest::reply(0x9104, cast(unitId(1, 1), kOwn));
    EXPECT_TRUE(world()->dispatchMessage(p.get()));
    EXPECT_EQ(p->remaining(), cast(0, 0).size()) << "not read";
    nettest::PacketPtr h = nettest::reply(0x9109, Body().id(unitId(1, 1)).id(kOwn).u32(5).u16(1));
    EXPECT_TRUE(world()->dispatchMessage(h.get()));
    // Two ids of eight bytes, a u32 and a u16 make 22, so the hit is untouched too.
    EXPECT_EQ(h->remaining(), 22u);
    EXPECT_EQ(unit<quorvel::Monster>(unitId(1, 1))->getActionCount(), 0u);
}

// A strike on the player while a window covers the map warns; during an
// automatic fight only another player's strike does.
TEST_F(UnitMessagesTest, AStrikeBehindAWindowWarnsOnlyOfPlayersWhileFightingAutomatically) {
    keepSkillDisplay(5, 0, 0);
    // The query is a lambda without captures, so it can only read a variable with static storage.
    static bool onHook = false;
    quorvel::GameMenu::setOnHookQuery([] { return onHook; });
    auto* window = new CoveringWindow();
    window->autorelease();
    game->getGameMenu()->getMenuManage()->addMenu(window, 0);
    frame();
    // By hand even a monster's strike warns. During an automatic fight the monster's is silent and
    // the player's is not.
    const struct {
        const char* why;
        bool onHook;
        uint64_t caster;
        bool warns;
    } cases[] = {
        {"a monster, by hand", false, unitId(1, 1), true},
        {"a monster, automatically", true, unitId(1, 1), false},
        {"a player, automatically", true, unitId(3, 9), true},
    };
    for (const auto& c : cases) {
        // A warning still open from the case before would hide whether this one opened its own.
        // Asking with false finds a warning without making one.
        if (quorvel::AttactWarning* old = quorvel::AttactWarning::getInstance(false)) old->removeFromParentAndCleanup(true);
        onHook = c.onHook;
        dispatch(0x9104, cast(c.caster, kOwn));
        EXPECT_EQ(quorvel::AttactWarning::getInstance(false) != nullptr, c.warns) << c.why;
    }
    // The query is set for the whole class, so it has to be taken back before the next test.
    quorvel::GameMenu::setOnHookQuery(nullptr);
}

TEST_F(UnitMessagesTest, AHitOnAProjectilesTargetWaitsForItsArrival) {
    // The three effects are told apart by number: 1001 is the hit of skill 5, 1002 belongs to the
    // projectile, and 1003 is the hit of skill 6.
    keepSkillDisplay(5, 3, 1001);
    world()->launchProjectile(me(), monster, 5, 1002, 0);
    quorvel::FlySkill* fly = nullptr;
    // The launch hands nothing back, so the projectile is looked for among the world's units.
    for (quorvel::Unit* u : world()->getUnits()->data()) {
        if (auto* f = dynamic_cast<quorvel::FlySkill*>(u)) fly = f;
    }
    ASSERT_NE(fly, nullptr);
    const size_t before = effectsOn(monster);
    // Caster, target and skill all match the projectile under way, so the hit is held back for it.
    dispatch(0x9109, Body().id(kOwn).id(unitId(1, 1)).u32(5).u16(2));
    EXPECT_EQ(fly->getHitEffectId(), 1001) << "handed to the projectile";
    EXPECT_EQ(effectsOn(monster), before) << "not played at once";
    // The world step flies it there; the hit plays on arrival.
    fly->retain();
    fly->update(0);
    // The flight gets at most 20 steps of 0.05, one second in all. The extra reference keeps the
    // projectile readable after the world has let it go.
    for (int i = 0; i < 20 && !fly->isDone(); ++i) world()->moveUnits(0.05f);
    EXPECT_TRUE(fly->isDone());
    fly->release();
    EXPECT_EQ(effectsOn(monster), before + 1);
    // Another skill's hit plays at once.
    keepSkillDisplay(6, 0, 1003);
    dispatch(0x9109, Body().id(kOwn).id(unitId(1, 1)).u32(6).u16(2));
    // One effect came with the arrival and one with this hit, so there are two more than at the
    // start.
    EXPECT_EQ(effectsOn(monster), before + 2);
}

TEST_F(UnitMessagesTest, AnotherPlayersHitIsDroppedAtDisplayLevelOne) {
    keepSkillDisplay(6, 0, 1003);
    const size_t before = effectsOn(monster);
    quorvel::GameSetData::getInstance()->setDisplayLevel(1, false);
    // Caster and target are not the own player, so at level 1 the hit shows no effect.
    dispatch(0x9109, Body().id(unitId(3, 9)).id(unitId(1, 1)).u32(6).u16(2));
    EXPECT_EQ(effectsOn(monster), before);
    dispatch(0x9109, Body().id(kOwn).id(unitId(1, 1)).u32(6).u16(2));
    EXPECT_EQ(effectsOn(monster), before + 1) << "the own hits still show";
}

TEST_F(UnitMessagesTest, StatesAreAddedUpdatedAndRemovedByTheirFlag) {
    // The u16 before the text is the stack, and the closing u32 is the time left in tenths of a
    // second: 120 gives 12 seconds.
    auto add = [](uint64_t stateId, uint32_t b) {
        return Body().id(unitId(1, 1)).id(stateId).u8(0).u32(1002).u32(1).u16(b).str("x").u16(3).u16(0).u16(0).u32(
            120);
    };
    const quorvel::UnitId sid = idOf(0x77);
    dispatch(0x9108, add(0x77, 4));
    quorvel::State* s = monster->findState(&sid);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->stack, 4);
    EXPECT_FLOAT_EQ(s->secondsLeft, 12.0f);
    dispatch(0x9108, add(0x77, 6));
    EXPECT_EQ(monster->findState(&sid), s) << "the same id updates, not stacks";
    EXPECT_EQ(s->stack, 6);
    // With flag 1 the body is short and ends in a new value. 9 replaces the stack and keeps the
    // same State object.
    dispatch(0x9108, Body().id(unitId(1, 1)).id(0x77).u8(0).u32(9), 1);
    ASSERT_EQ(monster->findState(&sid), s) << "another value only updates";
    EXPECT_EQ(s->stack, 9);
    dispatch(0x9108, Body().id(unitId(1, 1)).id(0x77).u8(0).u32(0), 1);
    // The state is gone now, so the pointer from above must not be followed any more.
    EXPECT_EQ(monster->findState(&sid), nullptr) << "value 0 removes it";
}

TEST_F(UnitMessagesTest, DetailsAndLooksGoToTheRecordAndTheShownPlayer) {
    // A role without record: nothing read past the id.
    nettest::PacketPtr p = nettest::reply(0x9008, Body().u32(555).u8(1).u8(2).u8(3));
    world()->dispatchMessage(p.get());
    // The seven-byte body is read up to the role id, which leaves the three bytes behind it.
    EXPECT_EQ(p->remaining(), 3u);
    EXPECT_EQ(world()->findRoleRecord(555), nullptr);

    Body details;
    // Role 9 gets two parts of ten bytes each, the first byte naming the place in the table. Part
    // 40 is outside the table, but its bytes must still be read, or the title behind it would
    // start at the wrong place.
    details.u32(9).u8(2);
    details.u8(2).u8(1).u16(0).u16(3300).u16(0).u16(0);
    details.u8(40).u8(1).u16(0).u16(3301).u16(0).u16(0);  // part past the table: ignored
    details.u16(0).u16(0).str("title").str("second").u32(0).u32(0).str("third").u32(0);
    dispatch(0x9008, details);
    EXPECT_EQ(world()->findRoleRecord(9)->partIds[2], 3300);
    EXPECT_EQ(world()->findRoleRecord(9)->title, "title");
    // The same message updates the stored record and the player on the map.
    EXPECT_EQ(other->getTitle(), "title");
    EXPECT_EQ(other->getTextC(), "second");
    // A count larger than the body applies nothing.
    Body lying;
    // The count says 200 parts and two bytes follow, so the part set above must stay as it is.
    lying.u32(9).u8(200).u8(2).u8(1);
    dispatch(0x9008, lying);
    EXPECT_EQ(world()->findRoleRecord(9)->partIds[2], 3300);

    // 0x2807 has one more u16 at avatar state 2.
    const Body part = Body().u32(9).u16(1).u8(2).u16(0).u16(3400).u16(0).u16(0);
    nettest::PacketPtr plain = nettest::reply(0x2807, Body(part).u16(5));
    world()->dispatchMessage(plain.get());
    // At avatar state 0 the extra u16 is not part of the message, so its two bytes are left over.
    // State 2 reads them below.
    EXPECT_EQ(plain->remaining(), 2u);
    EXPECT_EQ(world()->findRoleRecord(9)->partIds[2], 3400);
    quorvel::g_userData->setAvatarState(2);
    nettest::PacketPtr avatar = nettest::reply(0x2807, Body(part).u16(5));
    world()->dispatchMessage(avatar.get());
    EXPECT_EQ(avatar->remaining(), 0u);
    dispatch(0x2807, part);
    EXPECT_EQ(world()->findRoleRecord(9)->partIds[2], 3400) << "short at avatar state 2: nothing";

    dispatch(0x6405, Body().u32(9).str("lord"));
    EXPECT_EQ(other->getTitle(), "lord");
}

TEST_F(UnitMessagesTest, ARefusedStepPutsThePlayerBackAndReportsOnlyWhenNotForGood) {
    dispatch(0x9114, Body().u16(100).u16(200).u8(3), 255);
    EXPECT_TRUE(world()->isMoveRefused());
    // The player still stands at 112, the centre of its starting cell 3.
    EXPECT_EQ(me()->getPosition().x, 3 * 32 + 16) << "255 only sets the flag";
    EXPECT_TRUE(sent().empty());

    dispatch(0x9114, Body().u16(100).u16(200).u8(3), 4);
    // The place sent is moved by half a cell each way: 100 + 16 = 116 and 200 + 16 = 216.
    EXPECT_EQ(me()->getPosition().x, 116);
    EXPECT_EQ(me()->getPosition().y, 216);
    EXPECT_EQ(me()->getDirection(), 3);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_GE(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x9100);
    EXPECT_EQ(out[0].flag, 2) << "mode 2";
    // The body is compared as hex digits, low byte first: 116 is 0x74 and 216 is 0xd8. The first
    // four digits, two bytes, are skipped.
    EXPECT_EQ(out[0].body.substr(4, 8), "7400d800") << "the corrected place";
}

TEST_F(UnitMessagesTest, TheBottomMessageEscapesTheServersTexts) {
    // The last message is kept outside the world, so it is cleared to make sure that the empty
    // result below comes from this test.
    quorvel::GameWorld::lastBottomMessage().clear();
    dispatch(0x9115, Body().str("<b>t</b>").str("").str("s"));
    EXPECT_EQ(quorvel::GameWorld::lastBottomMessage(), "") << "an empty text shows nothing";
    // Both texts carry markup. Neither tag may come out as markup, while the line break and tag
    // that the template adds must.
    dispatch(0x9115, Body().str("<f color=\"ff0000\">").str("a<img>").str("s"));
    const std::string shown = quorvel::GameWorld::lastBottomMessage();
    EXPECT_EQ(shown.find("<img>"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("<f color"), std::string::npos) << shown;
    EXPECT_NE(shown.find("<br/><f>"), std::string::npos) << "the template's own markup stays";
}

TEST_F(UnitMessagesTest, DeathsRevivalsAndValuesReachCombatUnitsOnly) {
    // The flag selects what the number sets: 0 the hit points, 5 the speed and 4 the level.
    dispatch(0x9107, Body().id(unitId(1, 1)).u32(33), 0);
    EXPECT_EQ(monster->getHp(), 33);
    dispatch(0x9107, Body().id(unitId(1, 1)).u32(140), 5);
    EXPECT_EQ(monster->getMotion()->speed, 140);
    dispatch(0x9107, Body().id(unitId(1, 1)).u32(12), 4);
    EXPECT_EQ(monster->getLevel(), 12);
    dispatch(0x9903, Body().id(unitId(1, 1)));
    // Dying leaves the unit on the map; only 0x9007 takes it off. From then on it is looked up by
    // id, since the old pointer may be stale.
    EXPECT_TRUE(monster->isDead());
    dispatch(0x9007, Body().id(unitId(1, 1)).u16(0).u16(0).u8(0));
    EXPECT_EQ(unit(unitId(1, 1)), nullptr);
    dispatch(0x9903, Body().id(unitId(1, 1)));  // gone: nothing
}

TEST_F(UnitMessagesTest, TheServerEndsTheOwnCastAndSetsAPlayersKindValueByRoleNumber) {
    quorvel::User* own = me();
    ASSERT_NE(own, nullptr);
    quorvel::SkillDisplay d;
    // A cast of some length has to be running, or there would be nothing for the server's message
    // to end.
    d.castTime = 50;
    own->setSkillDisplay(d, 1, nullptr);
    const uint32_t ownRole = uint32_t(own->getRoleId());
    // The unit id is the own one in both messages and only the role number differs, so the role
    // number decides whose cast ends.
    dispatch(0x9110, Body().u32(ownRole + 1).id(kOwn).u32(0));
    EXPECT_GT(own->getCastLeft(), 0.0f) << "another player's cast is not ours";
    dispatch(0x9110, Body().u32(ownRole).id(kOwn).u32(0));
    EXPECT_EQ(own->getCastLeft(), 0.0f);
    // Ending the cast also counts as having fired.
    EXPECT_EQ(own->hasFired(), 1);

    dispatch(0xac00, Body().u32(9).u16(7));
    EXPECT_EQ(other->getKindValue(), 7);
    // The body is six bytes and is cut to five, in the middle of the value. The message still
    // counts as handled, but the 7 must stay.
    EXPECT_TRUE(dispatchCut(0xac00, Body().u32(9).u16(8), 5));
    EXPECT_EQ(other->getKindValue(), 7) << "a cut value changes nothing";
    dispatch(0xac00, Body().u32(12345).u16(9));  // no such player: nothing
    EXPECT_EQ(other->getKindValue(), 7);
}

}  // namespace
