// The local monsters' brain on the test map, stepped by hand: appearing,
// noticing and chasing the own player, the leash around home, the normal
// attack and the skills, death with its soul energy and reports, rebirth or
// leaving play, and the other players that pick monsters to fight.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/quorvelsoft/text/XMLNode.h"
#include "game/core/GameUtils.h"
#include "game/core/SkillFast.h"
#include "game/ui/TextTable.h"
#include "game/core/UserData.h"
#include "game/world/ActPack.h"
#include "game/world/DamagedData.h"
#include "game/world/Player.h"
#include "game/world/Npc.h"
#include "game/net/UnitId.h"
#include "game/world/single/SingleController.h"
#include "game/world/single/SingleMonster.h"
#include "game/world/single/SinglePlayer.h"
#include "game/world/single/SingleUser.h"
#include "tests/game/world/single/SingleFightSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using namespace quorvel;
using singletest::SingleFightTest;

constexpr float kTick = 0.05f;

// The tests drive a monster through think() directly, so game time passes only in the ticks a test
// asks for. Only the tests of a whole script also run frames, because there the controller's steps
// have to move on too.
class SingleMonsterTest : public SingleFightTest {
protected:
    // Ticks of the brain until the state is reached (or 400 ticks).
    static bool thinkUntil(SingleMonster* m, uint8_t state) {
        // The state is checked before each tick, so a monster already in it gets no tick at all.
        // 400 ticks are 20 seconds of brain time; after that the result is false and the caller's
        // assertion fails instead of the test hanging.
        for (int i = 0; i < 400 && m->getAiState() != state; ++i) m->think(kTick);
        return m->getAiState() == state;
    }
    static void thinkFor(SingleMonster* m, float seconds) {
        // Adding 0.5 before the cut to int rounds to the nearest tick. A quotient such as 0.5 /
        // 0.05 may come out just under 10 in float and would otherwise lose a tick.
        for (int i = 0; i < int(seconds / kTick + 0.5f); ++i) m->think(kTick);
    }
    // Cells are 32 units wide and a unit stands at the centre: cell (6, 3) is the point (208,
    // 112). This moves the unit at once, without walking.
    void put(Unit* u, int cx, int cy) { u->setPosition(sg2d::SGPoint(cx * 32.0f + 16, cy * 32.0f + 16)); }
    // Each call makes a new object, which the tests pass straight to takeDamage() and do not touch
    // again.
    static DamagedData* blow(uint32_t v) {
        auto* d = new DamagedData();
        d->kind = 1;
        d->value1 = v;
        return d;
    }
    // A monster of the prologue's script, mlist number n.
    SingleMonster* scripted(int n, int cx, int cy, uint16_t soul) {
        // The monster carries two numbers: 1000 + n identifies the unit in the world, while n, the
        // last argument of initFromScript(), is what the controller lists when it dies. It joins
        // the world before spawnAt() places it.
        TutorialMonsterDef def;
        def.hp = 50;
        def.wanderRange = 2;
        def.aggroRange = 3;
        def.attackRange = 1;
        def.attackInterval = 2;
        def.soulPoints = soul;
        TutorialMonsterPlacement place;
        place.unitNumber = 1000 + n;
        SingleMonster* m = SingleMonster::create();
        m->initFromScript(def, place, n);
        m->setSpriteTouchListener(world());
        m->setAddSpriteListener(world());
        world()->addUnit(m, 1, 1, GameWorld::kUnitLayer);
        m->spawnAt(cx, cy, 2, false, true, 0, 0);
        return m;
    }
    SingleMonster* serverFed(uint32_t n, int cx, int cy) {
        // The packet holds one definition, number 41, and then one monster that refers to it, so
        // the definition is known when the monster is read. The monster is looked up afterwards by
        // its unit id, and callers check the result for null before using it.
        nettest::Body b;
        b.u16(1);
        singletest::monsterTemplate(b, 41, 50);
        b.u16(1).id(worldtest::unitId(1, n)).u32(41).u16(uint16_t(cx)).u16(uint16_t(cy)).u8(2);
        dispatch(0xad02, b);
        return unit<SingleMonster>(worldtest::unitId(1, n));
    }
};

TEST_F(SingleMonsterTest, ItNoticesChasesAndHitsThePlayerForAtLeastOne) {
    SingleMonster* m = monsterAt(9, 3, 100);  // the player stands at (3, 3)
    // The arguments are the wander, aggro, attack and extra chase ranges, in cells. With an aggro
    // range of 3, the player six cells away is too far; moved to cell 6 below, he is three cells
    // from (9, 3) and is noticed.
    m->setRanges(2, 3, 1, SingleMonster::kDefaultChaseExtra);
    m->setAttackInterval(2);
    EXPECT_EQ(m->getAiState(), SingleMonster::kAppearing);
    EXPECT_TRUE(m->isVisible());
    ASSERT_TRUE(thinkUntil(m, SingleMonster::kIdle));
    thinkFor(m, 1.0f);
    EXPECT_EQ(m->getAiState(), SingleMonster::kIdle) << "six cells away: unnoticed";
    put(me(), 6, 3);
    ASSERT_TRUE(thinkUntil(m, SingleMonster::kFighting));
    EXPECT_TRUE(m->isAggro());
    m->think(kTick);
    m->think(kTick);
    EXPECT_GT(m->getActionCount(), 0u) << "out of reach it walks to the player";

    // One cell from (9, 3) is within the attack range. The target is cleared first, so that the
    // last check can only pass if the blow itself set it.
    put(me(), 8, 3);
    single()->clearTarget();
    single()->setMaxHp(10);
    single()->setHp(10);
    // Only an attack makes the cooldown positive, so the loop stops on the tick that shows it and
    // a second blow cannot fall.
    for (int i = 0; i < 4 && m->getAttackCooldown() <= 0; ++i) m->think(kTick);
    EXPECT_EQ(single()->getHp(), 9) << "a zero roll still takes 1";
    // By the time the loop sees the cooldown, one tick has already been taken off the interval:
    // 1.95 + 0.05 = 2.
    EXPECT_FLOAT_EQ(m->getAttackCooldown() + kTick, 2.0f);
    // The walking actions counted before are gone; the attack leaves a single step in the list.
    ASSERT_EQ(m->getActionCount(), 1u);
    EXPECT_EQ(m->getActions().front()->kind, uint32_t(ActPack::kSkillStep));
    EXPECT_EQ(m->getActions().front()->value, SingleMonster::kAttackAction);
    EXPECT_EQ(single()->getTarget(), m) << "the player without a target turns to it";
}

TEST_F(SingleMonsterTest, TheLeashEndsOneCellPastWanderChaseAndAttackRange) {
    SingleMonster* m = monsterAt(8, 3, 100);
    // The leash is wander 1 + extra chase 2 + attack 1 = 4 cells, measured from home at (8, 3).
    // Cell 12 is exactly 4 away and still allowed; cell 13 is 5 away and turns the monster back.
    m->setRanges(1, 3, 1, 2);  // leash 4
    ASSERT_TRUE(thinkUntil(m, SingleMonster::kIdle));
    // The wound also serves the later check: without the 30 lost here, full hit points on the way
    // home would prove nothing.
    m->takeDamage(blow(30));
    EXPECT_EQ(m->getHp(), 70);
    ASSERT_TRUE(thinkUntil(m, SingleMonster::kFighting)) << "a hit always sets aggro";
    put(m, 12, 3);
    put(me(), 3, 3);
    thinkFor(m, 0.5f);
    EXPECT_EQ(m->getAiState(), SingleMonster::kFighting) << "on the limit it still chases";
    put(m, 13, 3);
    ASSERT_TRUE(thinkUntil(m, SingleMonster::kReturning));
    EXPECT_EQ(m->getHp(), 100) << "home with full hit points";
    EXPECT_FALSE(m->isAggro());
    thinkFor(m, 2.0f);
    EXPECT_EQ(m->getAiState(), SingleMonster::kReturning) << "still away from home";
    // This cell is one off home on both axes, within the wander range of 1. Two seconds of walking
    // from cell 13 were not enough, but from here it must become idle.
    put(m, 9, 4);
    EXPECT_TRUE(thinkUntil(m, SingleMonster::kIdle));
}

TEST_F(SingleMonsterTest, OnlyTheFirstUsableDueSkillIsUsed) {
    SingleMonster* m = monsterAt(4, 3, 100);  // next to the player
    m->setRanges(2, 3, 1, SingleMonster::kDefaultChaseExtra);
    // With 30 seconds between normal attacks, only one falls in this test. Whatever the player
    // loses after it comes from a skill.
    m->setAttackInterval(30);
    m->setMp(10);
    // The checks below expect a loss of exactly 7, which leaves no room for a critical hit.
    m->setCombat(SingleMonster::kSkillCrit, -1);
    // The braces zero the fields not set here, so this skill costs no mp. The next three are
    // copies, which gives all four the same ct of 1: they fall due together, and only range, cost
    // and place in the list decide.
    TutorialMonsterSkill reachless{};  // due, but reaches no one
    reachless.range = 0;
    reachless.ct = 1;
    reachless.min = reachless.max = 50;
    TutorialMonsterSkill costly = reachless;
    costly.range = 3;
    costly.mp = 20;  // more than it has
    TutorialMonsterSkill used = reachless;
    used.range = 3;
    // The damage tells which skill was used: the first two would take 50, the third takes 7, and
    // the third and fourth together would take 14.
    used.min = used.max = 7;
    used.mp = 4;
    TutorialMonsterSkill later = used;
    for (const auto& s : {reachless, costly, used, later}) m->addSkill(s);
    single()->setHp(1000);
    ASSERT_TRUE(thinkUntil(m, SingleMonster::kIdle));
    m->takeDamage(blow(1));
    ASSERT_TRUE(thinkUntil(m, SingleMonster::kFighting));
    for (int i = 0; i < 4 && m->getAttackCooldown() <= 0; ++i) m->think(kTick);
    EXPECT_EQ(single()->getHp(), 999) << "the normal attack first";
    // The fall in mp is the sign that a skill was used, since only the third and fourth have a
    // cost the monster can pay. 10 - 4 leaves 6, and the loop ends on that tick.
    for (int i = 0; i < 100 && m->getMp() == 10; ++i) m->think(kTick);
    EXPECT_EQ(single()->getHp(), 992) << "the third skill, alone";
    EXPECT_EQ(m->getMp(), 6);
    // Using a skill copies its numbers into the monster's combat values, and they stay there
    // afterwards.
    EXPECT_EQ(m->combat(SingleMonster::kSkillMin), 7);
    // Only the used skill starts its time again. The fourth has the same ct, but its time was not
    // advanced on this tick, because the visit stopped before it; so it is still short of 1.
    EXPECT_FLOAT_EQ(m->getSkills()[2].elapsed, 0.0f);
    EXPECT_GE(m->getSkills()[0].elapsed, 1.0f) << "a due skill that was not used keeps its time";
    EXPECT_LT(m->getSkills()[3].elapsed, 1.0f) << "the visit ended at the used one";
}

TEST_F(SingleMonsterTest, DeathHidesItThenRebirthOrLeavingPlay) {
    SingleMonster* gone = monsterAt(6, 3, 40);
    // 40 - 0x90000000 in 32 unsigned bits is 1879048232, which would leave the monster alive with
    // huge hit points. Read as a signed number the blow is negative and would heal.
    gone->takeDamage(blow(0x90000000u));  // would wrap in unsigned arithmetic
    EXPECT_EQ(gone->getAiState(), SingleMonster::kDead);
    EXPECT_TRUE(gone->isDeadFlag());
    EXPECT_EQ(gone->getHp(), 0);
    // The monster stops being active at the blow itself, while it stays on the map until the brain
    // takes it from dead to hidden.
    EXPECT_FALSE(gone->isActive());
    gone->takeDamage(blow(5));
    EXPECT_EQ(gone->getHp(), 0) << "the dead take no blows";
    ASSERT_TRUE(thinkUntil(gone, SingleMonster::kHidden));
    EXPECT_FALSE(gone->isVisible());
    // Hiding also takes it off its cell, so its old place on the map is free.
    EXPECT_EQ(gone->getPositionX(), 0.0f);

    // A hidden monster (not yet spawned) does not think, yet it is hurt.
    SingleMonster* waiting = monsterAt(5, 5, 40);
    waiting->setState(SingleMonster::kHidden);
    waiting->takeDamage(blow(5));
    EXPECT_EQ(waiting->getHp(), 35);
    // This goes through update() instead of think(), and the hidden state must survive it.
    waiting->update(kTick);
    EXPECT_EQ(waiting->getAiState(), SingleMonster::kHidden);

    SingleMonster* back = monsterAt(7, 5, 40);
    // Here the fourth argument is true, where scripted() passes false. With it, death leads to
    // waiting for rebirth instead of to the hidden state.
    back->spawnAt(7, 5, 1, true, true, 0, 0);
    // A blow of exactly the remaining hit points kills: 40 - 40 = 0.
    back->takeDamage(blow(40));
    ASSERT_TRUE(thinkUntil(back, SingleMonster::kWaitingRebirth));
    EXPECT_FALSE(back->isVisible());
    ASSERT_TRUE(thinkUntil(back, SingleMonster::kAppearing));
    EXPECT_TRUE(back->isVisible());
    EXPECT_FALSE(back->isDeadFlag());
    // Rebirth restores everything the death took: visibility, the flag, full hit points and the
    // spawn cell, whose centre is x = 7 * 32 + 16 = 240.
    EXPECT_EQ(back->getHp(), 40);
    EXPECT_FLOAT_EQ(back->getPositionX(), 7 * 32 + 16);
}

TEST_F(SingleMonsterTest, AScriptedDeathGivesSoulBelowTheFullAndTellsTheController) {
    // The player is made ready for soul points first: the role's flag is on, the soul skill lies
    // in the special slot and the maximum is 100.
    quorvel::UserDataSeed::role(g_userData).soulSkillEnabled = 1;
    single()->setQuickSlot(createSkillFromXml(nullptr, 1, Fast::kSpecialSkill, SingleUser::kSoulSkillId),
                           User::kSpecialSlot);
    single()->setSoulMax(100);
    SingleController* controller = SingleController::create();
    // This controller is not added to the layer as in the other tests, so the test holds its own
    // reference until the end. The monsters are never handed it, yet their deaths reach it.
    controller->retain();
    struct Case {
        int32_t before;
        bool scripted;
        // A scripted death gives the 30 points passed to scripted(): 50 becomes 80, 90 would
        // become 120 and is cut to 100, and a full 100 stays. The server-fed one gives nothing.
        int32_t after;
    } cases[] = {{50, true, 80}, {90, true, 100}, {100, true, 100}, {50, false, 50}};
    uint32_t n = 0;
    for (const Case& c : cases) {
        single()->setSoulPoints(c.before);
        // The counter runs on through both kinds, so the scripted monsters are numbers 1 to 3 and
        // the server-fed one is unit 904; no two share an id.
        SingleMonster* m = c.scripted ? scripted(int(++n), 6, 3, 30) : serverFed(900 + ++n, 6, 3);
        ASSERT_NE(m, nullptr);
        m->takeDamage(blow(1000));
        EXPECT_EQ(single()->getSoulPoints(), c.after) << c.before << (c.scripted ? " scripted" : " server-fed");
    }
    EXPECT_EQ(controller->getDeadMonsters(), (std::vector<int>{1, 2, 3})) << "server-fed deaths are not the script's";
    controller->release();
}

TEST_F(SingleMonsterTest, AServerFedDeathIsReportedWithItsDefinitionAndUnit) {
    SingleMonster* m = serverFed(905, 6, 3);
    ASSERT_NE(m, nullptr);
    // Clearing what was sent so far leaves only the messages caused by the death to be counted.
    forget();
    m->takeDamage(blow(1000));
    int reports = 0;
    for (const worldtest::Sent& s : sent(1)) {
        if (s.type != 0xad04) continue;
        ++reports;
        // The body is compared as hex text, two digits a byte, low byte first: 41 is 0x29, so four
        // bytes read 29000000. The unit follows in the next eight bytes, where 905 is 0x389 and
        // reads 8903.
        EXPECT_EQ(s.body.substr(0, 8), "29000000") << "definition 41";
        EXPECT_EQ(s.body.substr(8, 16), "8903000000000001");
    }
    EXPECT_EQ(reports, 1);
}

TEST_F(SingleMonsterTest, AnotherPlayerPicksAMonsterThatAnswersUntilItWalksAway) {
    // The record comes before the entry that puts player 5 on the map at (200, 112), 40 units left
    // of the monster's cell centre.
    dispatch(0x900e, worldtest::playerRecord(5, 2));
    dispatch(0x9006, worldtest::playerEntry(worldtest::unitId(3, 5), 200, 112, 5));
    auto* other = dynamic_cast<SinglePlayer*>(world()->findUnitById(5));
    ASSERT_NE(other, nullptr) << "players of a local-fighting map are SinglePlayers";
    SingleMonster* m = monsterAt(7, 3, 100);  // a cell from the other player
    // An aggro range of 0 keeps the monster from noticing the own player, so any fight here must
    // start with the other player's choice.
    m->setRanges(2, 0, 2, SingleMonster::kDefaultChaseExtra);
    m->setAttackInterval(2);
    ASSERT_TRUE(thinkUntil(m, SingleMonster::kIdle));
    quorvel::UserDataSeed::sceneFlags(g_userData).singlePlayerFlag = 1;
    // Only the other player is updated, so it is his update that changes the monster's state. 100
    // ticks are 5 seconds, enough for the 4 he waits.
    for (int i = 0; i < 100 && m->getAiState() != SingleMonster::kAnsweringAlly; ++i) other->update(kTick);
    ASSERT_EQ(m->getAiState(), SingleMonster::kAnsweringAlly) << "picked after 4 idle seconds";
    EXPECT_EQ(other->getTarget(), m);
    ASSERT_NE(m->getAllyTarget(), nullptr);
    m->think(kTick);
    m->think(kTick);
    ASSERT_EQ(m->getActionCount(), 1u) << "it answers with an attack";
    EXPECT_EQ(m->getActions().front()->value, SingleMonster::kAttackAction);
    EXPECT_EQ(m->getHp(), 100) << "nobody is hurt";

    // Walking away breaks the pair in a single update of the player; the monster needs no tick of
    // its own to become idle.
    other->setWalkTarget(sg2d::SGPoint(400, 300), 100);
    other->update(kTick);
    EXPECT_EQ(m->getAllyTarget(), nullptr);
    EXPECT_EQ(m->getAiState(), SingleMonster::kIdle) << "let go, idle again";

    // While answering, a hit from the own player turns it on the player.
    m->answerAlly(*other->getUnitId());
    // The blow is stored as aggro and acted on in the next ticks, where fighting the own player
    // takes the place of answering and the ally is dropped.
    m->takeDamage(blow(1));
    m->think(kTick);
    m->think(kTick);
    EXPECT_EQ(m->getAiState(), SingleMonster::kFighting);
    EXPECT_EQ(m->getAllyTarget(), nullptr);
}

TEST_F(SingleMonsterTest, TheScriptsMonstersAreBuiltHiddenSpawnedFoughtAndRemovedBySteps) {
    // A type in mlist counts the entries of md from 1, so type 5 finds nothing. The ids in guide
    // are places in mlist, not its id attributes: monster 2 is the entry with id 7's successor, id
    // 3.
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseString(
        "<s><md><a hp='30' pr='2' atr='1' at='2' boss='1'/></md>"
        "<mlist><m id='7' type='1'/><m id='3' type='1'/><m id='9' type='5'/></mlist>"
        "<guide><monster move='1'><a id='2' x='6' y='4' dir='1' reborn='1'/><b id='1' x='8' y='4'/></monster>"
        "<attackmonster id='2'/><removemonster id='1'/></guide></s>"));
    SingleController* c = SingleController::create();
    // The controller joins the layer before start(), and the frames below then drive its steps.
    layer->addChild(c, SingleController::kZOrder);
    c->start(root.get());
    SingleMonster* first = c->getMonster(1);
    SingleMonster* second = c->getMonster(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(c->getMonster(3), nullptr) << "its type names no definition";
    EXPECT_EQ(c->getMonster(4), nullptr);
    EXPECT_EQ(first->getUnitId()->getType(), 2) << "a boss";
    const UnitId unit1007(1007u);
    EXPECT_TRUE(first->getUnitId()->equals(&unit1007)) << "number 1 is the entry of id 7";
    EXPECT_TRUE(first->isHidden());
    EXPECT_FALSE(first->isVisible());
    // A hidden monster is already a unit of the world and can be found before its spawn step runs.
    EXPECT_EQ(world()->findUnit(first->getUnitId()), first);

    frame(0.02);  // the spawn step
    EXPECT_EQ(second->getAiState(), SingleMonster::kAppearing);
    EXPECT_FLOAT_EQ(second->getPositionX(), 6 * 32 + 16);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(first->getAiState(), SingleMonster::kAppearing);
    for (int i = 0; i < 5; ++i) frame(0.02);
    // The index counts the steps already taken up, so it reads 2 while the second one, the fight,
    // is still running. The removal after it brings it to 3.
    EXPECT_EQ(c->getStepIndex(), 2) << "the fight waits for monster 2";
    // This equals its 30 hit points. Though spawned with reborn, it counts as dead for the script
    // at once.
    second->takeDamage(blow(30));
    EXPECT_EQ(c->getDeadMonsters(), std::vector<int>{2});
    for (int i = 0; i < 3; ++i) frame(0.02);
    EXPECT_TRUE(first->isHidden()) << "the others leave with the fight";
    EXPECT_EQ(c->getStepIndex(), 3);
    c->removeFromParentAndCleanup(true);
}

TEST_F(SingleMonsterTest, TheScriptsNpcsStandAtTheirCellsOutOfReachOfTargets) {
    // The guide needs a step that outlasts the test: the 30 second wait keeps the script from
    // ending while the npcs are checked.
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseString(
        "<s><nlist><n id='1' x='7' y='5' pic='302' anim='0' shadow='3' name='22'/>"
        "<n id='4' x='2' y='9' pic='301' name='23'/></nlist><guide><wait time='30'/></guide></s>"));
    SingleController* c = SingleController::create();
    layer->addChild(c, SingleController::kZOrder);
    c->start(root.get());
    frame(0.02);
    struct Case {
        uint32_t unit;
        int id, actor;
        float x, y;
        int text;
    };
    // The unit number is 100 + the script's id, so ids 1 and 4 give 101 and 104. Cell (7, 5)
    // becomes the point (240, 176).
    for (const Case& k : {Case{101, 1, 302, 7 * 32 + 16, 5 * 32 + 16, 22}, Case{104, 4, 301, 2 * 32 + 16, 9 * 32 + 16, 23}}) {
        const UnitId want(k.unit);
        auto* npc = dynamic_cast<Npc*>(world()->findUnit(&want));
        ASSERT_NE(npc, nullptr) << k.unit;
        EXPECT_EQ(npc->getUnitId()->getType(), 0);
        EXPECT_EQ(npc->getTemplateId(), k.id);
        EXPECT_EQ(npc->getActorId(), k.actor);
        EXPECT_EQ(npc->getName(), TextTable::getString(10, k.text));
        EXPECT_FLOAT_EQ(npc->getPositionX(), k.x);
        EXPECT_FLOAT_EQ(npc->getPositionY(), k.y);
        EXPECT_EQ(npc->getSpriteTouchListener(), world());
        EXPECT_EQ(npc->getAddSpriteListener(), nullptr);
        EXPECT_EQ(npc->isTouchable(), 0) << "inactive: never picked";
        EXPECT_EQ(npc->isAttackable(), 0);
    }
    EXPECT_EQ(c->getData()->npcs[0].shadow, 3) << "kept";
    // Standing next to the player, the attack button still finds no target.
    const UnitId old(101u);
    world()->findUnit(&old)->setPosition(single()->getPosition());
    // The npc now stands exactly on the player, well inside the searched area, so distance cannot
    // be the reason for finding nothing.
    EXPECT_EQ(world()->findUnitAt(1, single()->getPosition(), sg2d::SGSize(200, 200)), nullptr);
    EXPECT_EQ(world()->selectNearestNpcOrObject(96), 0) << "nor when the player stops beside him";
    EXPECT_EQ(single()->getTarget(), nullptr);

    // They belong to the world: they go with its units, not with the prologue.
    sg2d::SGNode* npc = world()->findUnit(&old);
    // This extra reference keeps the node alive after the world lets go, so that its count can
    // still be read: above 1 while the world holds it, exactly 1 once only the test does.
    npc->retain();
    c->removeFromParentAndCleanup(true);
    EXPECT_EQ(world()->findUnit(&old), npc);
    EXPECT_GT(npc->retainCount(), 1u);
    closeGame();
    EXPECT_EQ(npc->retainCount(), 1u) << "freed with the world";
    npc->release();
}

TEST_F(SingleMonsterTest, TheSoulSkillStepGivesTheProfilesSoulSkill) {
    // The soul skill is found by name: p1 names burst, and the entry burst in skilllist gives the
    // numbers. Its max of 90 becomes the damage limit and its power of 300 the soul maximum.
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseString(
        "<s><procfg><p1><soul name='burst'/></p1></procfg>"
        "<skilllist><burst type='1' lv='1' min='70' max='90' power='300'/></skilllist>"
        "<guide><unlocksoulskill/></guide></s>"));
    single()->setProfession(2);  // later lookups take the profile of code - 1
    // Starting from 40 shows that the step empties the soul points, since they are 0 afterwards.
    single()->setSoulPoints(40);
    SingleController* c = SingleController::create();
    layer->addChild(c, SingleController::kZOrder);
    c->start(root.get());
    frame(0.02);
    Fast* soul = single()->getQuickSlot(User::kSpecialSlot);
    ASSERT_NE(soul, nullptr);
    EXPECT_TRUE(soul->isSpecialSkill());
    EXPECT_EQ(soul->getId(), SingleUser::kSoulSkillId);
    ASSERT_NE(single()->findSkillConfig(SingleUser::kSoulSkillId), nullptr);
    EXPECT_EQ(single()->findSkillConfig(SingleUser::kSoulSkillId)->maxDamage, 90);
    EXPECT_EQ(single()->getSoulPoints(), 0);
    EXPECT_EQ(single()->getSoulMax(), 300);
    c->removeFromParentAndCleanup(true);
}

}  // namespace
