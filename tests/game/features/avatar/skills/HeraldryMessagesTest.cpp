// The emblem screens' decoders: the data reply with its tabs and emblems,
// its counts checked against the bytes left, the tip's detail, equip and
// remove, and the upgrade in its normal and avatar forms; and the sample
// world's answers (tools/standin/world_avatar.py, world_skills.py) decoded
// with them to their end, the avatar skill put on a quick slot with them.
#include <gtest/gtest.h>

#include <set>

#include "game/core/Fast.h"
#include "game/core/SkillFast.h"
#include "game/net/AvatarSkillInfoReponse.h"
#include "game/net/AvatarSkillListReponse.h"
#include "game/net/HeraldryData.h"
#include "game/net/MessageTypes.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/features/avatar/skills/AvatarSkillsTestSupport.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using namespace quorvel;
using avatarskillstest::Data;

// Strings and lists vary in length, so the third emblem's id and unlock value come out right only
// if everything before them was read at its exact width.
TEST(HeraldryMessages, TheDataReplyKeepsTabsAndEmblemsInOrder) {
    Data d;
    d.cooldown = 65;
    d.emblems = avatarskillstest::threeEmblems();
    nettest::PacketPtr p = nettest::reply(0x7421, avatarskillstest::dataBody(d));
    HeraldryData r(0x7421);
    ASSERT_TRUE(r.decode(p.get()));
    ASSERT_EQ(r.tabs.size(), 2u);
    EXPECT_EQ(r.tabs[1].skillId, 7102u);
    EXPECT_EQ(r.tabs[1].tabPicture, 2);
    EXPECT_EQ(r.currentSkillId, 7101u);
    EXPECT_EQ(r.skillName, "Roar");
    EXPECT_EQ(r.skillCaption, "Power");
    EXPECT_EQ(r.skillValue, 40);
    EXPECT_EQ(r.cooldown, 65u);
    ASSERT_EQ(r.emblems.size(), 3u);
    EXPECT_EQ(r.emblems[2].id, 13u);
    EXPECT_EQ(r.emblems[2].unlockValue, 30u);
    EXPECT_EQ(r.emblems[0].state, HeraldryEntry::kInUse);
    EXPECT_EQ(r.emblems[0].duration, 3600u);
}

// A failed decode must leave both lists empty, even when some entries had already been read. The
// cut body shows this best: its tabs and first two emblems are whole.
TEST(HeraldryMessages, CountsPastTheBodyAndShortBodiesFail) {
    Data d;
    d.emblems = avatarskillstest::threeEmblems();
    const nettest::Body whole = avatarskillstest::dataBody(d);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    nettest::Body manyTabs;
    // Claims 65535 tabs but carries the six bytes of a single one.
    manyTabs.u16(0xffff).u32(1).u16(1);
    nettest::Body manyEmblems;
    // No tabs, then a complete set of skill fields, then a count of 500 emblems with one behind
    // it. The decoder gets as far as the second count before it can fail.
    manyEmblems.u16(0).u32(1).str("a").u16(1).str("b").u16(2).str("c").u32(0).u16(500);
    manyEmblems.append(avatarskillstest::emblemFields(d.emblems[0]));
    const Case cases[] = {{"tabs past the body", manyTabs.bytes()},
                          {"emblems past the body", manyEmblems.bytes()},
                          {"cut in the last emblem", whole.prefix(whole.size() - 3)},
                          {"empty", {}}};
    for (const Case& c : cases) {
        nettest::PacketPtr p = nettest::reply(0x3321, c.bytes);
        HeraldryData r;
        EXPECT_FALSE(r.decode(p.get())) << c.what;
        EXPECT_TRUE(r.emblems.empty()) << c.what;
        EXPECT_TRUE(r.tabs.empty()) << c.what;
    }
}

TEST(HeraldryMessages, TheSmallRepliesAndBothUpgradeForms) {
    nettest::Body tip;
    // 255 is the largest value of the byte and would come out as -1 if it were read as signed. The
    // markup in the text must reach the reply unchanged.
    tip.str("Roar").u8(255).str("<f>Reach</f>");
    nettest::PacketPtr p = nettest::reply(0x3323, tip);
    HeraldryInfoReply info;
    ASSERT_TRUE(info.decode(p.get()));
    EXPECT_EQ(info.number, 255);
    EXPECT_EQ(info.text, "<f>Reach</f>");

    nettest::Body equip;
    // The first id is the emblem leaving use, the second the one taking its place.
    equip.u32(11).u32(12);
    p = nettest::reply(0x3325, equip);
    HeraldryEquipReply eq;
    ASSERT_TRUE(eq.decode(p.get()));
    EXPECT_EQ(eq.leftId, 11u);
    EXPECT_EQ(eq.equippedId, 12u);

    avatarskillstest::Emblem e;
    e.id = 12;
    e.level = 2;
    p = nettest::reply(0x3329, avatarskillstest::upgradeBody(e, 65, 44, "Grows.", false));
    HeraldryUpgradeReply normal;
    ASSERT_TRUE(normal.decode(p.get()));
    EXPECT_EQ(normal.emblem.level, 2);
    EXPECT_EQ(normal.cooldown, 65u);
    EXPECT_EQ(normal.value, 44);
    // Nothing may be left over: the normal form ends with the text.
    EXPECT_EQ(p->remaining(), 0u);

    p = nettest::reply(0x7429, avatarskillstest::upgradeBody(e, 65, 44, "Grows.", true, 3, 7200));
    // The type field given to the constructor makes the decoder expect the avatar level and
    // duration after the text. The bytes themselves do not tell the two forms apart.
    HeraldryUpgradeReply avatar(HeraldryUpgradeReply::kAvatarTypeField);
    ASSERT_TRUE(avatar.decode(p.get()));
    EXPECT_EQ(avatar.avatarLevel, 3u);
    EXPECT_EQ(avatar.avatarDuration, 7200u);

    p = nettest::reply(0x7429, avatarskillstest::upgradeBody(e, 65, 44, "Grows.", false));
    HeraldryUpgradeReply shortAvatar(HeraldryUpgradeReply::kAvatarTypeField);
    EXPECT_FALSE(shortAvatar.decode(p.get())) << "the avatar form needs its two numbers";
}

// Runs the sample world's answers through the game's decoders and gathers figures on the way,
// which are compared after the last answer. The normal screen's answers to 0x3320 are added to the
// avatar ones, so both data replies are covered.
TEST(AvatarSkillsStandin, EveryAnswerDecodesToItsEnd) {
    const auto all = nettest::standinAnswers(
        "import world_avatar, world_skills\ninto = world_avatar.avatar_skill_replies()\n"
        "into['0x3320'] = world_skills.skill_replies()['0x3320']\n");
    // These three are overwritten by each matching reply, so the checks at the end see the sizes
    // of the last one decoded. The counters below add up over all answers.
    size_t tabs = 0, emblems = 0, groups = 0;
    int refusedResets = 0, acceptedShortcuts = 0;
    std::set<uint32_t> recorded, slotted;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        switch (p->getType()) {
            case 0x7401: {
                auto r = decodeReply<AvatarSkillListReponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) groups = r->groups.size();
                return true;
            }
            // The skill ids collected here are compared at the end with those found on quick
            // slots.
            case 0x7411: {
                auto r = decodeReply<AvatarSkillInfoReponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) recorded.insert(r->number14);
                return true;
            }
            case msg::avatarskills::kShortcutReply:  // the result only
                acceptedShortcuts += p->getFlag() == 0;
                return true;
            case msg::kQuickSlotSet: {  // the slot filled with the skill asked
                // Each readByte moves the packet on, so the kind has to be read before the slot,
                // and both before the skill. Slots run from 0 to 5.
                EXPECT_EQ(p->readByte(), Fast::kSkill);
                EXPECT_LT(p->readByte(), 6);
                // The object is made with new and given back with release(). The checks in between
                // are EXPECTs, which do not return early, so the release is reached.
                auto* e = new SkillFast();
                e->read(p);
                slotted.insert(uint32_t(e->getId()));
                EXPECT_GT(e->getSkillDisplay().castTime, 0) << "an avatar skill charges on the bar";
                e->release();
                return true;
            }
            case 0x7403:  // the result; a refusal says why
                // An accepted request needs no text, so the string is read only when the flag is
                // not zero.
                if (p->getFlag() != 0) {
                    EXPECT_FALSE(p->readString().empty());
                }
                return true;
            // Only the flag 17 is counted. A reset refused with another flag would show up as a
            // wrong count at the end.
            case 0x740f: refusedResets += p->getFlag() == 17; return true;
            // Normal and avatar data share one layout, so one branch decodes both, each under its
            // own type.
            case 0x3321:
            case 0x7421: {
                auto r = decodeReply<HeraldryData>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) {
                    tabs = r->tabs.size();
                    emblems = r->emblems.size();
                    EXPECT_EQ(r->cooldown, 65u);
                }
                return true;
            }
            case 0x7423: EXPECT_TRUE(decodeReply<HeraldryInfoReply>(p, p->getType())); return true;
            case 0x7425: EXPECT_TRUE(decodeReply<HeraldryEquipReply>(p, p->getType())); return true;
            case 0x7427: EXPECT_TRUE(decodeReply<HeraldryRemoveReply>(p, p->getType())); return true;
            case 0x7429: EXPECT_TRUE(decodeReply<HeraldryUpgradeReply>(p, p->getType())); return true;
            // The answer to the request that ends the cooldown, base + 11, has no body to decode.
            case 0x742b: return true;
            // False marks a type that this switch does not decode.
            default: return false;
        }
    });
    // With no skill asked, the level up (0x7407) and the forget (0x7405) are
    // refusals: AvatarStandinTest plays them on a session.
    EXPECT_EQ(seen.size(), 15u);
    // Nine skills on six slots make 54 accepted answers.
    EXPECT_EQ(acceptedShortcuts, 9 * 6) << "every avatar skill on every slot";
    // Comparing the sets shows both that no skill is missing from the slots and that no slot holds
    // a skill without a detail reply.
    EXPECT_EQ(slotted, recorded) << "each skill of the tree can go on a slot";
    EXPECT_EQ(groups, 2u);
    EXPECT_EQ(tabs, 2u);
    EXPECT_EQ(emblems, 3u);
    EXPECT_EQ(refusedResets, 1);
}

}  // namespace
