// The prologue script read into records: step types by exact element name,
// values as the engine reads integers, monster numbers by list position,
// and sections that are missing or malformed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/quorvelsoft/text/XMLNode.h"
#include "game/ui/TextTable.h"
#include "game/world/single/SingleData.h"

namespace {

using namespace quorvel;

// parseString returns a tree the caller owns; the unique_ptr frees it at the end of the test.
// Records are read from the raw pointer while it is still alive.
std::unique_ptr<qv::XMLNode> parse(const std::string& xml) {
    return std::unique_ptr<qv::XMLNode>(qv::XMLNode::parseString(xml));
}

TEST(SingleData, EmptyGuideAndMissingSectionsReadAsEmpty) {
    // Three shapes of nothing: a guide with no steps, a root with no sections, and sections with
    // no entries under a root of another name, which shows that the root's name is not looked at.
    for (const char* xml : {"<single><guide/></single>", "<single/>", "<other><md/><mlist/></other>"}) {
        auto root = parse(xml);
        ASSERT_NE(root, nullptr);
        SingleData data;
        data.read(root.get());
        EXPECT_TRUE(data.steps.empty()) << xml;
        EXPECT_TRUE(data.monsters.empty()) << xml;
        EXPECT_TRUE(data.monsterDefs.empty()) << xml;
        EXPECT_EQ(data.getMonster(1), nullptr) << xml;
    }
}

// Eleven elements give nine steps, because the two unrecognised ones are dropped without leaving a
// gap. The wait at index 1 is therefore the fourth element of the guide, and the indexes below
// count kept steps only.
TEST(SingleData, StepTypesByExactNameInDocumentOrder) {
    auto root = parse(
        "<s><guide><blackscreen/><Dialog><l id='1'/></Dialog><unknown/><wait time='3'/><wait time='-1'/>"
        "<wait time='1.5'/><wait/><over speed='127'/><arrow time='2' d='4' id='2'/><removemonster id='3'/>"
        "<monstermove/></guide></s>");
    SingleData data;
    data.read(root.get());
    // The element type must stay one byte wide, as sizeof want serves both as the expected number
    // of steps and as the loop bound.
    const uint8_t want[] = {kStepBlackScreen, kStepWait, kStepWait, kStepWait, kStepWait, kStepOver,
                            kStepArrow, kStepRemoveMonster, kStepMonsterMove};
    ASSERT_EQ(data.steps.size(), sizeof want) << "Dialog differs from dialog in case, unknown is no step";
    for (size_t i = 0; i < sizeof want; ++i) EXPECT_EQ(data.steps[i]->type, want[i]) << i;
    EXPECT_FLOAT_EQ(data.steps[1]->time, 3.0f);
    EXPECT_FLOAT_EQ(data.steps[2]->time, -1.0f);
    // One bad character makes the whole value -1, so '1.5' is neither 1 nor 1.5 and reads the same
    // as a written -1. An absent attribute is a different case and gives 0.
    EXPECT_FLOAT_EQ(data.steps[3]->time, -1.0f) << "the point is not a digit";
    EXPECT_FLOAT_EQ(data.steps[4]->time, 0.0f) << "absent reads 0";
    // 127 is the largest signed 8-bit value and has to come through unchanged.
    EXPECT_EQ(data.steps[5]->value, 127);
    EXPECT_FLOAT_EQ(data.steps[6]->time, 2.0f);
    EXPECT_EQ(data.steps[6]->value, 4);
    EXPECT_EQ(data.steps[6]->id, 2);
    EXPECT_EQ(data.steps[7]->id, 3);
    // A step carries only the payload of its own kind; the other pointers stay null, so readers
    // must go by the type or test the pointer.
    EXPECT_EQ(data.steps[0]->dialog, nullptr);
    EXPECT_EQ(SingleData::stepTypeOf("monstermove"), kStepMonsterMove);
    EXPECT_EQ(SingleData::stepTypeOf("blackscreen"), kStepBlackScreen);
    // 0 stands for no step, which is how an element with an unknown name gets left out of the
    // list.
    EXPECT_EQ(SingleData::stepTypeOf("BlackScreen"), 0);
}

// One step of each kind that carries data, read back by its position in the guide: dialog 0, binfo
// 1, moveto 2, automove 3, monster 4, skill 5, and the two cameras 6 and 7. Adding an element in
// the middle moves all the indexes after it.
TEST(SingleData, StepPayloads) {
    auto root = parse(
        "<s><guide>"
        "<dialog><a id='5' icon='7' dir='1'/><b id='6'/></dialog>"
        "<binfo><a id='8' dir='0'/></binfo>"
        "<moveto><r x='3' y='4' w='2' h='1'/><r x='9' y='9' w='1' h='1'/></moveto>"
        "<automove x='10' y='11' dir='2' id='1' del='1' end='2'/>"
        "<monster move='1'><m id='2' x='5' y='6' dir='3' reborn='1' patrol='0' anim='40' sound='9'/>"
        "<m id='1' x='7' y='8'/></monster>"
        "<skill type='3' useid='-1' id='0012' name='fx' time='2'><p x='100' y='200'/></skill>"
        "<camera id='-1' speed='8' x='-1' y='640' end='1'/>"
        "<camera id='200'/>"
        "</guide></s>");
    SingleData data;
    data.read(root.get());
    // Fatal on purpose: the lines below index up to 7 and would read past the end of a shorter
    // list.
    ASSERT_EQ(data.steps.size(), 8u);

    const TutorialDialog* d = data.steps[0]->dialog.get();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->count, 2);
    // The id is not the text but an entry of group 10 in the text table, so id 5 is looked up
    // while the script is read.
    EXPECT_EQ(d->lines[0].text, TextTable::getString(10, 5));
    EXPECT_FALSE(d->lines[0].playerSide);
    EXPECT_EQ(d->lines[0].icon, 7);
    EXPECT_TRUE(d->lines[1].playerSide) << "dir absent reads 0: the own player's line";
    ASSERT_NE(data.steps[1]->dialog, nullptr);
    // binfo uses the same dialog payload as dialog; only the step type tells the two apart.
    EXPECT_EQ(data.steps[1]->type, kStepBinfo);

    const auto* regions = data.steps[2]->moveRegions.get();
    ASSERT_NE(regions, nullptr);
    ASSERT_EQ(regions->size(), 2u);
    EXPECT_FLOAT_EQ((*regions)[0].x, 3);
    EXPECT_FLOAT_EQ((*regions)[0].width, 2);
    EXPECT_FLOAT_EQ((*regions)[1].y, 9);

    const TutorialAutoMove* m = data.steps[3]->autoMove.get();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->unitNumber, 1);
    EXPECT_FLOAT_EQ(m->target.x, 10);
    EXPECT_FLOAT_EQ(m->target.y, 11);
    EXPECT_EQ(m->facing, 2);
    EXPECT_TRUE(m->removeOnArrival);
    // end='2' is present and not zero, yet it does not count as set, whereas del='1' above does.
    EXPECT_FALSE(m->noWait) << "a flag is set only by 1";

    const TutorialMonsterSpawn* s = data.steps[4]->monsterSpawn.get();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->enableMove);
    ASSERT_EQ(s->count, 2);
    // The entry's number is kept apart from its place: the child with id 2 comes first and stays
    // first, with no sorting by number.
    EXPECT_EQ(s->entries[0].number, 2) << "spawned in the children's order";
    EXPECT_EQ(s->entries[1].number, 1);
    EXPECT_TRUE(s->entries[0].reborn);
    EXPECT_FALSE(s->entries[0].patrol);
    EXPECT_EQ(s->entries[0].anim, 40);
    EXPECT_EQ(s->entries[0].sound, 9);
    EXPECT_EQ(s->entries[1].facing, 0);

    const TutorialSkillShow* k = data.steps[5]->skillShow.get();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->kind, 3);
    EXPECT_EQ(k->unitNumber, -1);
    // The id is text, since reading it as an integer would turn 0012 into 12 and lose the leading
    // zeros.
    EXPECT_EQ(k->effectId, "0012") << "kept as written";
    EXPECT_EQ(k->effectName, "fx");
    ASSERT_EQ(k->points.size(), 1u);
    EXPECT_FLOAT_EQ(k->points[0].y, 200);
    EXPECT_FLOAT_EQ(k->duration, 2);

    const TutorialCamera* c = data.steps[6]->camera.get();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->target, -1);
    EXPECT_FLOAT_EQ(c->point.x, -1);
    EXPECT_EQ(c->speed, 8);
    EXPECT_TRUE(c->noWait);
    // 200 does not fit in a signed byte and wraps to 200 - 256 = -56, which is negative like the
    // -1 of the step before.
    EXPECT_EQ(data.steps[7]->camera->target, int8_t(200)) << "a signed 8-bit value: 200 is a fixed point";
}

// Scripts refer to a monster by its place in mlist, counted from 1, while the id only goes into
// the unit number. The two entries with id 9 are therefore still numbers 3 and 4, and nothing is
// merged or reordered.
TEST(SingleData, MonsterNumbersArePositionsNotIds) {
    auto root = parse(
        "<s><mskilllist><bite min='3' max='9' range='2' ct='4' cet='1' se='11' anim='12' mp='5' sound='6'/>"
        "<bite min='100'/></mskilllist>"
        "<md><wolf name='3' lv='300' pic='70' ani='2' speed='90' hp='500' mp='20' pr='4' ar='5' atr='1' at='2'"
        " power='30' amin='10' amax='15'/><king boss='1' hp='9000'/></md>"
        "<mlist><a id='7' type='1'><s name='bite'/><s name='nothing'/></a><b id='3' type='2'/>"
        "<c id='9' type='0'/><d id='9' type='3'/></mlist>"
        "<nlist><n id='5' x='2' y='3' pic='8' anim='1' shadow='2' name='4'/></nlist></s>");
    SingleData data;
    data.read(root.get());
    ASSERT_EQ(data.monsterDefs.size(), 2u);
    const TutorialMonsterDef& wolf = *data.monsterDefs[0];
    // 300 is 256 + 44, so the stored level is 44 and not a value held at 255.
    EXPECT_EQ(wolf.level, uint8_t(300)) << "8-bit fields keep the low bits";
    // Neither definition writes a rank. It follows from the boss flag: 1 for the wolf, which has
    // none, and 3 for the king.
    EXPECT_EQ(wolf.rank, 1);
    EXPECT_EQ(wolf.wanderRange, 4);
    EXPECT_EQ(wolf.soulPoints, 30);
    EXPECT_EQ(wolf.attackMax, 15);
    EXPECT_TRUE(wolf.extraName.empty());
    EXPECT_TRUE(data.monsterDefs[1]->boss);
    EXPECT_EQ(data.monsterDefs[1]->rank, 3);

    ASSERT_EQ(data.placements.size(), 4u) << "a type out of range still takes its position";
    ASSERT_EQ(data.monsters.size(), 4u);
    EXPECT_EQ(data.placements[0].unitNumber, 1007) << "number 1 is the entry of id 7";
    EXPECT_EQ(data.placements[1].unitNumber, 1003);
    // Types count from 1 into the two definitions, so 0 and 3 both fall outside and give null. The
    // entries are kept all the same, because dropping one would renumber the monsters after it.
    EXPECT_EQ(data.getMonsterDef(data.placements[2].type), nullptr);
    EXPECT_EQ(data.getMonsterDef(data.placements[3].type), nullptr);
    ASSERT_EQ(data.placements[0].skills.size(), 1u) << "a skill name the list lacks adds nothing";
    const TutorialMonsterSkill& bite = data.placements[0].skills[0];
    // Two bite elements stand in the skill list; the later one with min='100' is ignored.
    EXPECT_EQ(bite.min, 3) << "the first element of the name";
    EXPECT_EQ(bite.max, 9);
    EXPECT_FLOAT_EQ(bite.ct, 4);
    EXPECT_FLOAT_EQ(bite.elapsed, 0);
    EXPECT_EQ(bite.sound, 6);

    ASSERT_EQ(data.npcs.size(), 1u);
    // Npc unit numbers are the id plus 100 and monster ones the id plus 1000.
    EXPECT_EQ(data.npcs[0].unitNumber, 105);
    // A cell is 32 wide and the position is its centre, so cell (2, 3) lands at (80, 112).
    EXPECT_FLOAT_EQ(data.npcs[0].position.x, 2 * 32 + 16);
    EXPECT_FLOAT_EQ(data.npcs[0].position.y, 3 * 32 + 16);

    // Without built units every position answers null; outside the list too.
    int unit = 0;
    // The address of a local int stands in for a monster. It is only stored and compared, never
    // followed, so no real unit has to be built.
    auto* fake = reinterpret_cast<quorvel::Monster*>(&unit);
    data.setMonster(2, fake);
    // The list has four places, so number 5 is out of range: the call must change nothing, and
    // reading 5 back gives null.
    data.setMonster(5, fake);
    for (int n : {-1, 0, 1, 3, 4, 5, 200}) EXPECT_EQ(data.getMonster(n), nullptr) << n;
    EXPECT_EQ(data.getMonster(2), fake);
}

// Numbers at the ends of int: the unit numbers and cell centres come out
// of wide sums (a huge cell found by fuzzing overflowed an int product).
TEST(SingleData, NumbersAtTheEndsOfIntDoNotOverflow) {
    auto root = parse(
        "<s><mlist><a id='2147483647' type='1'/></mlist>"
        "<nlist><n id='2147483647' x='2147483647' y='-2147483648'/></nlist></s>");
    SingleData data;
    data.read(root.get());
    ASSERT_EQ(data.placements.size(), 1u);
    // The sum 2147484647 is formed in 64 bits and then cut to 32, which gives -2147482649. The
    // same sum in int would be undefined behaviour rather than a dependable wrap.
    EXPECT_EQ(data.placements[0].unitNumber, int32_t(int64_t(2147483647) + 1000));
    ASSERT_EQ(data.npcs.size(), 1u);
    EXPECT_EQ(data.npcs[0].unitNumber, int32_t(int64_t(2147483647) + 100));
    // The centre is about 6.9e10, far beyond int, so the multiplication has to be done in floating
    // point. At this size neighbouring floats are thousands apart, and the added 16 vanishes in
    // the rounding.
    EXPECT_FLOAT_EQ(data.npcs[0].position.x, float(2147483647) * 32 + 16);
    EXPECT_FLOAT_EQ(data.npcs[0].position.y, float(-2147483648.0) * 32 + 16);
}

// 300 steps are more than an 8-bit count can hold; it would wrap to 44. The time of the last step
// equals its index, which shows that the tail is in place and not just that the length is right.
TEST(SingleData, ManyStepsAreAllKept) {
    std::string xml = "<s><guide>";
    for (int i = 0; i < 300; ++i) xml += "<wait time='" + std::to_string(i) + "'/>";
    xml += "</guide></s>";
    auto root = parse(xml);
    SingleData data;
    data.read(root.get());
    ASSERT_EQ(data.steps.size(), 300u);
    EXPECT_FLOAT_EQ(data.steps[299]->time, 299);
}

}  // namespace
