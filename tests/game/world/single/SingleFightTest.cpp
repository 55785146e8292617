// Local fighting on the test map: the own player's skills rolled and
// applied to the monsters around it, the blows it takes in both modes, its
// soul energy, the timed areas, and the world's feeding of the local-
// fighting rows. The player is driven by hand (useSkill, then the flush its
// tick would run) so each blow can be read back from the damage queues.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/quorvelsoft/text/XMLNode.h"
#include "game/core/GameUtils.h"
#include "game/core/SkillFast.h"
#include "game/core/UserData.h"
#include "game/net/SingleAttributeResponse.h"
#include "game/net/UnitId.h"
#include "game/world/DamagedData.h"
#include "game/world/State.h"
#include "game/world/single/SingleMonster.h"
#include "game/world/single/SingleUser.h"
#include "tests/game/world/single/SingleFightSupport.h"

namespace {

using namespace quorvel;
using singletest::SingleFightTest;

// A profile "p1" whose normal attack is `hit`, and the skills the tests use.
const char* const kScript =
    "<s><user><horse><n1 horse='0'/><n2 horse='0'/></horse></user>"
    "<procfg><p1 anim='3' type='2' pro='2' lv='5' hp='500' mp='80' speed='120' wspeed='150' hr='5' mr='2' rt='3'>"
    "<pg name='hit'/><skill><a name='jab'/><b name='wide'/><c name='storm'/><d name='calm'/><e name='around'/></skill>"
    "</p1></procfg>"
    "<skilllist>"
    "<hit type='1' lv='1' min='40' max='40' anim='7' sound='0'/>"
    "<jab type='1' lv='1' min='1' max='1'/>"
    "<wide type='4' range='2' w='1' h='5' lv='1' min='10' max='10'/>"
    "<storm type='4' w='3' h='3' lv='1' min='1' max='1'><e type='1' maxtime='50' time='10' anim='9'/></storm>"
    "<calm type='4' w='3' h='3' lv='1' min='1' max='1'><e type='1' maxtime='20' time='0'/></calm>"
    "<around type='3' w='3' h='3' lv='1' min='5' max='5'><e type='3'/></around>"
    "</skilllist></s>";

// Adds the script with profile p1 to the fight on the map. The player starts without the profile;
// tests that need its skills call profile(), and the others build what they use by hand. The tree
// stays in root because skills are read from it again after SetUp.
class SingleUserTest : public SingleFightTest {
protected:
    void SetUp() override {
        SingleFightTest::SetUp();
        root.reset(qv::XMLNode::parseString(kScript));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use root and
        // single() without checking them again.
        ASSERT_NE(root, nullptr);
        ASSERT_NE(single(), nullptr);
    }
    // Profile index 1 (the login's pick), its skills learnt.
    void profile() {
        // The order matters. Profession 1 picks p1, loadProfile() then changes the profession to
        // 2, and learnSkills() finds the same profile again as code 2 - 1.
        single()->setProfession(1);
        single()->loadProfile(root.get());
        single()->learnSkills(root.get());
    }
    std::unique_ptr<qv::XMLNode> root;
};

TEST_F(SingleUserTest, TheProfileSetsThePlayerUpAndItsSkillsFillTheSlots) {
    single()->setProfession(1);
    single()->loadProfile(root.get());
    EXPECT_FALSE(single()->usesServerValues());
    EXPECT_EQ(single()->getProfession(), 2);
    EXPECT_EQ(single()->getLevel(), 5);
    EXPECT_EQ(single()->getHp(), 500);
    EXPECT_EQ(single()->getMaxMp(), 80);
    // Walking speed is written in percent: wspeed 150 becomes 1.5.
    EXPECT_FLOAT_EQ(single()->getWalkSpeedFactor(), 1.5f);
    EXPECT_FLOAT_EQ(single()->getRegenInterval(), 3.0f);
    EXPECT_EQ(single()->getAppearance()[1], 3);
    EXPECT_EQ(single()->getWeaponKind(), 2);
    // Without a weapon value a reached target is never struck.
    EXPECT_NE(single()->getWeaponValue(), 0);
    // The normal attack sits in slot 23, which is why the tests below strike with use(23, ...),
    // while the learnt skills take the slots from 0 up.
    ASSERT_NE(single()->getQuickSlot(23), nullptr);
    EXPECT_EQ(single()->getQuickSlot(23)->getId(), SingleUser::kNormalAttackId);
    EXPECT_EQ(single()->findSkillSlot(SingleUser::kNormalAttackId), 23);
    // The script gives no such values, so these are the defaults of a loaded profile. Both are in
    // ten-thousandths: 5000 is about an even chance of a critical hit, and 100 is one percent.
    EXPECT_EQ(single()->getCombatStats().values[4], 5000);
    EXPECT_EQ(single()->getCombatStats().values[8], 100);

    single()->learnSkills(root.get());  // the profile of code 2 - 1
    // Skill ids run from 500 in the order of the profile's skill list: jab 500, wide 501, storm
    // 502, calm 503, around 504. Slot and id move together, so reordering the list changes the
    // slots used below.
    for (int n = 0; n < 5; ++n) EXPECT_EQ(single()->findSkillSlot(500 + n), n) << n;
    EXPECT_EQ(single()->findSkillSlot(505), -1);
    const SkillEffectConfig* storm = single()->findSkillConfig(502);
    ASSERT_NE(storm, nullptr);
    EXPECT_EQ(storm->effectType, SkillEffectConfig::kTimedArea);
    // Script times are in tenths of a second: maxtime 50 gives 5 seconds and time 10 a tick of 1
    // second.
    EXPECT_FLOAT_EQ(storm->maxTime, 5.0f);
    EXPECT_FLOAT_EQ(storm->tickTime, 1.0f);
    EXPECT_EQ(single()->findSkillSlot(999), -1);
}

TEST_F(SingleUserTest, TheDamageRollFollowsTheValuesOfTheMode) {
    // low and high bound the raw roll and are equal in each row, so the base is fixed. crit and
    // percent are in ten-thousandths. The last three fields are the expected result: kind 1 is a
    // hit, kind 2 one that the defence stopped.
    struct Case {
        const char* what;
        int32_t low, high, crit, defence, percent, addend;
        bool normal;
        uint8_t kind;
        uint32_t value;
        uint32_t critical;
    } cases[] = {
        {"min = max, never critical", 40, 40, -1, 0, 5000, 7, true, 1, 40, 0},
        {"critical 10000 always", 40, 40, 10000, 0, 5000, 7, true, 1, 60, 1},
        {"raw equal to the defence", 40, 40, 10000, 40, 5000, 7, true, 2, 0, 0},
        {"raw below the defence", 40, 40, 10000, 90, 5000, 7, true, 2, 0, 0},
        {"a skill takes the percentage and the addend", 100, 100, -1, 0, 5000, 7, false, 1, 57, 0},
    };
    profile();
    for (const Case& c : cases) {
        SingleMonster* m = monsterAt(5, 3, 1000);
        m->setCombat(SingleMonster::kDefenceA, c.defence);
        SingleAttributeRecord stats;
        stats.values = {uint32_t(c.low), uint32_t(c.high), 0, 0, uint32_t(c.crit), 0, 0, 0, uint32_t(c.percent),
                        uint32_t(c.addend)};
        single()->setCombatStats(stats);  // profession 2: the first pair
        // Slot 23 is the normal attack and slot 0 is jab; both are aimed at the monster itself.
        use(c.normal ? 23 : 0, m);
        ASSERT_EQ(m->getDamageCount(), 1u) << c.what;
        const DamagedData* d = m->getDamages().back();
        EXPECT_EQ(d->kind, c.kind) << c.what;
        EXPECT_EQ(d->value1, c.value) << c.what;
        EXPECT_EQ(d->value2, c.critical) << c.what;
        EXPECT_EQ(m->getHp(), int32_t(1000 - c.value)) << c.what;
        // Each case gets a fresh monster with full hit points and an empty damage queue, alone on
        // its cell.
        removeMonster(m);
    }
    // A critical chance of 0 still makes a draw of 0 critical: a seed whose
    // first draw is 0 (min = max takes no draw for the base).
    unsigned seed = 1;
    // About one seed in ten thousand qualifies, so the limit of a million is there only to end the
    // loop. The test has to repeat the roll's own draw, abs(rand()) % 10000, for the seed to mean
    // anything.
    for (; seed < 1000000; ++seed) {
        std::srand(seed);
        if (std::abs(std::rand()) % 10000 == 0) break;
    }
    // The search has used up the draw it was looking for, so the generator is set back to make 0
    // the next one.
    std::srand(seed);
    std::unique_ptr<DamagedData> zero(rollTutorialDamage(10, 10, 0, 0, 10000, 0));
    EXPECT_EQ(zero->value2, 1u);
    // 10 at the full 10000 with no addend stays 10, and the critical makes it 15.
    EXPECT_EQ(zero->value1, 15u);
    // Moves the shared generator off the chosen seed, so later tests do not begin with the forced
    // 0.
    std::srand(seed + 1);
}

TEST_F(SingleUserTest, AnAreaAimedSidewaysSwapsItsExtentsAndNeverHitsThePlayer) {
    profile();
    steady(10);
    // The player stands at cell (3, 3): "wide" is 1 x 5 cells, 2 ahead.
    SingleMonster* right = monsterAt(7, 3, 1000);
    SingleMonster* below = monsterAt(3, 7, 1000);
    SingleMonster* hidden = monsterAt(3, 6, 1000);
    // The hidden monster stands at (3, 6), inside the area used for facing down, so it is spared
    // by its state and not by its place.
    hidden->setState(SingleMonster::kHidden);
    const int32_t ownHp = single()->getHp();
    // Direction 3 is right and 2 is down. Facing right puts the centre at (5, 3) and covers x 3 to
    // 7 in row 3, which reaches the monster at (7, 3) at its far end.
    single()->setDirection(3);
    use(1, nullptr);
    EXPECT_EQ(right->getHp(), 990) << "facing right: 5 cells wide, 1 high";
    EXPECT_EQ(below->getHp(), 1000);
    // Now the centre is (3, 5) and the area covers y 3 to 7 in column 3. Both areas take in the
    // player's own cell.
    single()->setDirection(2);
    use(1, nullptr);
    EXPECT_EQ(below->getHp(), 990) << "facing down: 1 wide, 5 high";
    EXPECT_EQ(right->getHp(), 990);
    EXPECT_EQ(hidden->getHp(), 1000) << "a hidden monster is not hit";
    EXPECT_EQ(single()->getHp(), ownHp) << "the first unit of the list";

    // Around its target: no target hits nothing; with one, centred on it,
    // neither moved nor swapped.
    use(4, nullptr);
    EXPECT_EQ(below->getHp(), 990);
    // A use that found no target must not leave a hit waiting to land with the next blow.
    EXPECT_EQ(single()->isNextHitArmed(), 0);
    // Around the target at (3, 7) the 3 x 3 area covers x 2 to 4 and y 6 to 8, so this monster at
    // (4, 7) is hit as well and the one at (7, 3) is not.
    SingleMonster* next = monsterAt(4, 7, 1000);
    use(4, below);
    EXPECT_EQ(below->getHp(), 980);
    EXPECT_EQ(next->getHp(), 990);
    EXPECT_EQ(right->getHp(), 990);
}

TEST_F(SingleUserTest, ATimedAreaHitsEachWholeTickLeftAndATickOfZeroOnceAtTheEnd) {
    profile();
    steady(1);
    SingleMonster* m = monsterAt(4, 3, 1000);
    use(2, nullptr);
    EXPECT_EQ(m->getHp(), 999) << "the use itself hits";
    EXPECT_FLOAT_EQ(single()->getTimedAreaLeft(), 5.0f);
    // Timed states are looked up by a UnitId, so the fixed state number is wrapped in one.
    const UnitId timed{uint32_t(SingleUser::kTimedStateId)};
    ASSERT_NE(single()->findState(&timed), nullptr) << "the area shows as a timed state";
    EXPECT_EQ(single()->findState(&timed)->effectId, 9);
    std::vector<int32_t> seen{m->getHp()};
    // 120 steps of 0.05 are 6 seconds, one more than the area lasts, so a hit after the end would
    // show up. Only changes are stored: two hits in one step would appear as a drop of 2 and break
    // the expected list.
    for (int i = 0; i < 120; ++i) {
        single()->update(0.05f);
        if (seen.back() != m->getHp()) seen.push_back(m->getHp());
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{999, 998, 997, 996, 995, 994})) << "at 4, 3, 2, 1 and 0 ticks left";
    EXPECT_LE(single()->getTimedAreaLeft(), 0.0f);

    use(3, nullptr);
    EXPECT_EQ(m->getHp(), 993);
    // calm lasts 2 seconds; 39 steps reach 1.95, and the five after them go past the end to 2.2.
    for (int i = 0; i < 39; ++i) single()->update(0.05f);
    EXPECT_EQ(m->getHp(), 993) << "a tick of 0 waits for the end";
    for (int i = 0; i < 5; ++i) single()->update(0.05f);
    EXPECT_EQ(m->getHp(), 992) << "and hits once";
}

TEST_F(SingleUserTest, ScriptModeStopsAtOneHitPointServerModeDiesOnceAndSendsMonstersHome) {
    profile();
    // Makes a new blow each time, because takeDamage() is handed a bare pointer and the blow is
    // read back from the queue afterwards.
    auto blow = [](uint32_t v) {
        auto* d = new DamagedData();
        d->kind = 1;
        d->value1 = v;
        return d;
    };
    // The profile gives 500 hit points, so 499 is the largest blow that leaves the player standing
    // without any limit being applied.
    single()->takeDamage(blow(499));
    EXPECT_EQ(single()->getHp(), 1);
    single()->takeDamage(blow(0x90000000u));  // would wrap in unsigned arithmetic
    EXPECT_EQ(single()->getHp(), 1);
    EXPECT_EQ(single()->getDamages().back()->value1, 0u) << "the killing blow shows 0";
    EXPECT_FALSE(single()->isDeadFlag());
    // From here only the packets of the second half count, so the single 0xad05 checked at the end
    // belongs to the death below.
    forget();

    SingleAttributeRecord stats;
    // Setting combat values, even empty ones, takes the player out of script mode, and from then
    // on it can die.
    single()->setCombatStats(stats);
    SingleMonster* m = monsterAt(5, 3, 1000);
    // The monster has to be fighting first, so that its way home can only come from the player's
    // death.
    m->setState(SingleMonster::kFighting);
    single()->setHp(30);
    single()->takeDamage(blow(10));
    EXPECT_EQ(single()->getHp(), 20);
    // As a signed 32-bit number this blow would be negative and could heal; it must kill and leave
    // exactly 0 hit points.
    single()->takeDamage(blow(0x90000000u));
    EXPECT_TRUE(single()->isDeadFlag());
    EXPECT_EQ(single()->getHp(), 0);
    EXPECT_EQ(m->getAiState(), SingleMonster::kReturning);
    // A blow on a player already dead must not report the death again.
    single()->takeDamage(blow(5));
    EXPECT_EQ(countSent(0xad05), 1) << "once per death";
}

TEST_F(SingleUserTest, SoulEnergyFillsToItsMaximumAndTheSoulSkillEmptiesIt) {
    steady(40);
    single()->setSoulMax(100);
    single()->addSoulPoints(60);
    EXPECT_EQ(single()->getSoulPoints(), 60);
    // 60 plus 0xFFFFFFF0 wraps to 44 in 32 bits, so holding the sum at the maximum only works if
    // the limit is applied without that wrap.
    single()->addSoulPoints(0xFFFFFFF0u);
    EXPECT_EQ(single()->getSoulPoints(), 100) << "held at the maximum";

    // The profile is not loaded here, so the soul skill is built from the normal attack's element.
    // It needs both parts under the same id: the skill in the special slot and its effect
    // settings.
    SkillFast* soul = createSkillFromXml(root->findChild("skilllist")->findChild("hit"), 1, Fast::kSpecialSkill,
                                         SingleUser::kSoulSkillId);
    single()->setQuickSlot(soul, User::kSpecialSlot);
    single()->addSkillConfig(root->findChild("skilllist")->findChild("hit"), SingleUser::kSoulSkillId);
    SingleMonster* m = monsterAt(5, 3, 1000);
    use(User::kSpecialSlot, m);
    EXPECT_EQ(single()->getSoulPoints(), 0);
    EXPECT_EQ(m->getHp(), 960) << "then the skill takes effect";
}

TEST_F(SingleUserTest, TheServerRowsGiveValuesEffectsAndMonsters) {
    nettest::Body stats;
    // Ten combat values, 11 to 20, followed by the hit points (4) and the magic points (3)
    // regained each time.
    for (uint32_t v : {11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u, 19u, 20u, 4u, 3u}) stats.u32(v);
    dispatch(0xad01, stats);
    EXPECT_TRUE(single()->usesServerValues());
    EXPECT_EQ(single()->getCombatStats().values[0], 11);
    EXPECT_EQ(single()->getCombatStats().values[9], 20);
    EXPECT_EQ(single()->getHpRegen(), 4);
    EXPECT_FLOAT_EQ(single()->getRegenLeft(), 5.0f);
    single()->setMaxHp(100);
    single()->setHp(98);
    single()->setMaxMp(100);
    single()->setMp(10);
    // 99 steps make 4.95 seconds, just short of the interval. The last step is 0.06 rather than
    // 0.05, so the total of 5.01 passes it whatever the rounding of the sum.
    for (int i = 0; i < 99; ++i) single()->update(0.05f);
    EXPECT_EQ(single()->getHp(), 98) << "regenerated every 5 seconds";
    single()->update(0.06f);
    // 98 + 4 would be 102 and is held at 100, while the magic points go from 10 to 13 unhindered.
    EXPECT_EQ(single()->getHp(), 100) << "up to the maximum";
    EXPECT_EQ(single()->getMp(), 13);

    // Two rows with the same id 1000, each with the sound before the animation. The second
    // replaces the first, so 6 and 8 are left and the list holds one entry.
    dispatch(0xad06, nettest::Body().u16(2).u32(1000).u16(5).u16(7).u32(1000).u16(6).u16(8));
    ASSERT_NE(single()->findSkillConfig(1000), nullptr);
    EXPECT_EQ(single()->findSkillConfig(1000)->anim, 8) << "the same skill updated in place";
    EXPECT_EQ(single()->findSkillConfig(1000)->sound, 6);
    EXPECT_EQ(single()->getSkillConfigs().size(), 1u);
    // The body holds one whole row, but the count claims 65535. Not even the complete row is taken
    // over, so the list keeps its single entry.
    dispatch(0xad06, nettest::Body().u16(0xffff).u32(1).u16(2).u16(3));
    EXPECT_EQ(single()->getSkillConfigs().size(), 1u) << "a count past the body changes nothing";

    nettest::Body monsters;
    monsters.u16(2);
    singletest::monsterTemplate(monsters, 40, 300);
    singletest::monsterTemplate(monsters, 41, 700);
    monsters.u16(3);
    monsters.id(worldtest::unitId(1, 901)).u32(41).u16(6).u16(4).u8(1);
    // The monsters name their templates by id and not by position: the first uses 41 with 700 hit
    // points and this one uses 40 with 300. The third falls back on this one's template, hence 300
    // twice in the list below.
    monsters.id(worldtest::unitId(1, 902)).u32(40).u16(8).u16(4).u8(2);
    monsters.id(worldtest::unitId(1, 903)).u32(77).u16(9).u16(5).u8(3);  // no such template: the previous one's
    dispatch(0xad02, monsters);
    // Receiving the monsters also marks the scene as one of local fighting.
    EXPECT_EQ(g_userData->sceneFlags().singlePlayerFlag, 1);
    const int32_t hp[] = {700, 300, 300};
    for (int i = 0; i < 3; ++i) {
        auto* m = unit<SingleMonster>(worldtest::unitId(1, 901 + uint32_t(i)));
        ASSERT_NE(m, nullptr) << i;
        EXPECT_EQ(m->getMaxHp(), hp[i]) << i;
        EXPECT_EQ(m->getAiState(), SingleMonster::kAppearing);
        EXPECT_TRUE(m->reportsDeath());
        EXPECT_TRUE(m->isVisible());
    }
    auto* first = unit<SingleMonster>(worldtest::unitId(1, 901));
    EXPECT_EQ(first->getDefinitionId(), 41u);
    EXPECT_FLOAT_EQ(first->getPositionX(), 6 * 32 + 16);
    // The template's wander range of 2 and chase range of 3, plus 2 more, make 7; its aggro range
    // of 4 is not one of the terms.
    EXPECT_EQ(first->leash(), 2 + 3 + 2);
    // Cut short anywhere: never a crash.
    for (size_t n = 0; n < monsters.bytes().size(); n += 7) dispatchCut(0xad02, monsters, n);
}

}  // namespace
