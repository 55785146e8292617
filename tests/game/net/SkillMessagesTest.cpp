/*
 * Feeds hand-built reply bodies to the skill list and skill info decoders and compares the fields
 * that come out. The helpers write the repeated parts of a body, a test adds the rest, and
 * decodeReply turns the resulting packet into an object or, when the body does not fit, into
 * nullptr. The bytes remaining in the packet then show where the decoder stopped. The avatar
 * replies read the same layouts under their own types. The short form of the info reply goes
 * through decodeBrief on an object that already exists.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/net/AvatarSkillInfoReponse.h"
#include "game/net/AvatarSkillListReponse.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SkillInfoReponse.h"
#include "game/net/SkillListReponse.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;

namespace {

// Appends one skill entry in wire order and returns the same body for chaining. Apart from the id
// and the name the values are fixed; the closing 8 and 9 come back as carried10 and carried11.
Body& skill(Body& b, uint32_t id, const std::string& name) {
    return b.u8(1).u8(2).u32(id).str(name).u16(3).u8(4).u8(5).u8(6).u8(7).u32(8).u8(9);
}

TEST(SkillListReponse, ReadsGroupsAndTheirSkills) {
    Body b;
    // The header number, then the group count in one byte.
    b.u16(0x0A0B).u8(2);
    // A group is a byte, its name, a u16, two bytes and the number of skills, followed by that
    // many entries.
    b.u8(1).str("Sword").u16(20).u8(21).u8(22).u8(2);
    skill(b, 100, "Slash");
    skill(b, 101, "Thrust");
    // A group without skills ends at its count. If the decoder took anything more here, the two
    // closing numbers would come out shifted.
    b.u8(2).str("Empty").u16(0).u8(0).u8(0).u8(0);
    b.u16(0x1111).u16(0x2222);
    nettest::PacketPtr packet = nettest::reply(0x3301, b);
    auto r = decodeReply<SkillListReponse>(packet.get(), SkillListReponse::kTypeField);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(packet->remaining(), 0u);
    EXPECT_EQ(r->headerNumber, 0x0A0B);
    ASSERT_EQ(r->groups.size(), 2u);
    EXPECT_EQ(r->groups[0].name, "Sword");
    EXPECT_EQ(r->groups[0].carried3, 20);
    ASSERT_EQ(r->groups[0].skills.size(), 2u);
    EXPECT_EQ(r->groups[0].skills[1].skillId, 101u);
    EXPECT_EQ(r->groups[0].skills[1].name, "Thrust");
    EXPECT_EQ(r->groups[0].skills[1].carried10, 8u);
    EXPECT_EQ(r->groups[0].skills[1].carried11, 9);
    EXPECT_TRUE(r->groups[1].skills.empty());
    EXPECT_EQ(r->closingFirst, 0x1111);
    EXPECT_EQ(r->closingSecond, 0x2222);
}

TEST(SkillListReponse, NoGroupsReadsTheHeaderTheCountAndTheClosingNumbersOnly) {
    Body b;
    b.u16(5).u8(0).u16(6).u16(7).u8(0xEE);  // one byte more that is not the list's
    nettest::PacketPtr packet = nettest::reply(0x3301, b);
    auto r = decodeReply<SkillListReponse>(packet.get(), SkillListReponse::kTypeField);
    ASSERT_NE(r, nullptr);
    // The extra byte is left in the packet and the reply still counts as good: decoding does not
    // ask for the body to be used up.
    EXPECT_EQ(packet->remaining(), 1u);
    EXPECT_TRUE(r->groups.empty());
    EXPECT_EQ(r->closingFirst, 6);
    EXPECT_EQ(r->closingSecond, 7);
}

TEST(SkillListReponse, CutsAndCountsBeyondTheBodyFail) {
    Body b;
    b.u16(1).u8(1).u8(1).str("G").u16(0).u8(0).u8(0).u8(1);
    skill(b, 1, "S");
    b.u16(0).u16(0);
    // Tries each strict prefix, from the empty body to one byte short. The list has no optional
    // part, so there is no length at which a cut body may pass.
    for (size_t n = 0; n < b.size(); ++n) {
        nettest::PacketPtr packet = nettest::reply(0x3301, b.prefix(n));
        EXPECT_EQ(decodeReply<SkillListReponse>(packet.get(), 0x3301), nullptr) << n;
    }
    // Claims 255 groups with one byte behind the count, so the count alone must not be believed.
    Body many;
    many.u16(1).u8(255).u8(1);
    nettest::PacketPtr packet = nettest::reply(0x3301, many);
    EXPECT_EQ(decodeReply<SkillListReponse>(packet.get(), 0x3301), nullptr);
}

// The avatar list differs in its type number, 0x7401 against 0x3301, and reads the same fields.
TEST(AvatarSkillListReponse, SharesTheLayoutUnderItsOwnType) {
    Body b;
    b.u16(1).u8(0).u16(2).u16(3);
    nettest::PacketPtr packet = nettest::reply(0x7401, b);
    auto r = decodeReply<AvatarSkillListReponse>(packet.get(), AvatarSkillListReponse::kTypeField);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getType(), 0x7401);
    EXPECT_EQ(r->closingSecond, 3);
}

TEST(SkillListReponse, FindSkillTakesTheFirstWithTheIdAcrossTheGroups) {
    SkillListReponse list;
    list.groups.resize(2);
    list.groups[0].skills.resize(1);
    list.groups[0].skills[0].skillId = 7;
    list.groups[1].skills.resize(2);
    list.groups[1].skills[0].skillId = 9;
    list.groups[1].skills[0].carried5 = 1;
    list.groups[1].skills[1].skillId = 9;
    // carried5 is the mark that tells the two skills with id 9 apart.
    list.groups[1].skills[1].carried5 = 2;
    ASSERT_NE(list.findSkill(7), nullptr);
    // The result points into the list itself and is no copy, so it holds just as long as the list
    // and its vectors stay unchanged.
    EXPECT_EQ(list.findSkill(7), &list.groups[0].skills[0]);
    ASSERT_NE(list.findSkill(9), nullptr);
    EXPECT_EQ(list.findSkill(9)->carried5, 1) << "the first of two with one id";
    EXPECT_EQ(list.findSkill(8), nullptr);
    EXPECT_EQ(SkillListReponse().findSkill(7), nullptr) << "no groups";
}

// The full form up to and including the hasNextLevel byte.
Body fullHead(uint32_t firstTexts, uint8_t hasNext) {
    // A caller who passes 1 for hasNext must append the next level's part, or the decoder runs out
    // of bytes. The numbers differ from field to field so that a shifted read is noticed.
    Body b;
    b.str("Fireball").str("second").str("third").u8(1).u8(2).str("fourth").u8(3).u8(4);
    b.u16(15).u16(25).u16(35);
    b.u8(10).u8(11).u8(12).u8(13).u8(14);
    // The count is a u16 on the wire, which lets a test write 256, more than the decoder accepts
    // for this list.
    b.u16(firstTexts);
    for (uint32_t i = 0; i < firstTexts; ++i) {
        b.str("t");
    }
    // The second list always has two texts and the third none.
    b.u16(2).str("a").str("b");
    b.u16(0);
    // These are byte12, the level 3 and the highest level 9.
    b.u8(40).u8(3).u8(9);
    b.u8(7);  // any non-zero flag
    // After number14 and number15 come byte16, byte17 and the byte that says whether a next level
    // follows.
    b.u32(0xDEADBEEF).u16(0x4455).u8(50).u8(51).u8(hasNext);
    return b;
}

TEST(SkillInfoReponse, FullFormReadsEveryRowThroughTheRequirement) {
    Body b = fullHead(1, 1);
    // Because hasNext is 1, a text and a byte follow, then a byte that is 1 when a requirement
    // comes: its number, text and byte.
    b.str("next").u8(60).u8(1).u32(70).str("need").u8(71);
    nettest::PacketPtr packet = nettest::reply(0x3311, b);
    auto r = decodeReply<SkillInfoReponse>(packet.get(), SkillInfoReponse::kTypeField);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(packet->remaining(), 0u);
    EXPECT_EQ(r->name, "Fireball");
    EXPECT_EQ(r->thirdText, "third");
    EXPECT_EQ(r->fourthText, "fourth");
    EXPECT_EQ(r->byte6b, 4);
    EXPECT_EQ(r->firstTime, 15);
    EXPECT_EQ(r->secondTime, 25);
    EXPECT_EQ(r->thirdNumber, 35);
    EXPECT_EQ(r->bytes8[4], 14);
    EXPECT_EQ(r->firstTexts.size(), 1u);
    ASSERT_EQ(r->secondTexts.size(), 2u);
    EXPECT_EQ(r->secondTexts[1], "b");
    EXPECT_TRUE(r->thirdTexts.empty());
    EXPECT_EQ(r->byte12, 40);
    EXPECT_EQ(r->level, 3);
    EXPECT_EQ(r->maxLevel, 9);
    EXPECT_TRUE(r->flag);
    EXPECT_EQ(r->number14, 0xDEADBEEFu);
    EXPECT_EQ(r->number15, 0x4455);
    EXPECT_EQ(r->byte16, 50);
    // The two brief fields belong to the short form, so the full form leaves them at zero.
    EXPECT_EQ(r->briefByte, 0);
    EXPECT_EQ(r->briefNumber, 0u);
    EXPECT_EQ(r->byte17, 51);
    EXPECT_EQ(r->nextLevelText, "next");
    EXPECT_EQ(r->nextLevelByte, 60);
    EXPECT_EQ(r->requirementNumber, 70u);
    EXPECT_EQ(r->requirementText, "need");
    EXPECT_EQ(r->requirementByte, 71);
}

TEST(SkillInfoReponse, FullFormEndsWhereItsLevelBytesSay) {
    struct Case {
        uint8_t hasNext;
        int hasRequirement;  // -1: not sent
    };
    // Both bytes open their part at exactly 1. With 2 the form ends as it does with 0, unlike the
    // earlier flag, where 7 counts as set.
    for (Case c : {Case{2, -1}, Case{0, -1}, Case{1, 0}, Case{1, 2}}) {
        Body b = fullHead(0, c.hasNext);
        if (c.hasRequirement >= 0) {
            b.str("next").u8(1).u8(uint32_t(c.hasRequirement));
        }
        b.u32(0xCAFEF00D);  // bytes after the form stay unread
        nettest::PacketPtr packet = nettest::reply(0x3311, b);
        auto r = decodeReply<SkillInfoReponse>(packet.get(), SkillInfoReponse::kTypeField);
        ASSERT_NE(r, nullptr);
        // The four bytes left are the ones added above. Reading an optional part that was not
        // announced would have eaten into them.
        EXPECT_EQ(packet->remaining(), 4u) << int(c.hasNext) << "/" << c.hasRequirement;
        EXPECT_EQ(r->requirementNumber, 0u);
        EXPECT_EQ(r->nextLevelText, c.hasRequirement >= 0 ? "next" : "");
    }
}

TEST(SkillInfoReponse, FirstTextListAbove255IsRefusedTheOthersAreNot) {
    // 255 texts are still taken, and one more makes the whole reply fail instead of being cut to
    // 255.
    Body b = fullHead(255, 2);
    nettest::PacketPtr packet = nettest::reply(0x3311, b);
    auto r = decodeReply<SkillInfoReponse>(packet.get(), SkillInfoReponse::kTypeField);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->firstTexts.size(), 255u);

    Body over = fullHead(256, 2);
    packet = nettest::reply(0x3311, over);
    EXPECT_EQ(decodeReply<SkillInfoReponse>(packet.get(), SkillInfoReponse::kTypeField), nullptr);

    // Written by hand because fullHead fixes the second list at two texts; the first list is empty
    // here, the second has 300.
    Body wide;
    wide.str("n").str("").str("").u8(0).u8(0).str("").u8(0).u8(0).u16(0).u16(0).u16(0).fill(5);
    wide.u16(0).u16(300);
    for (int i = 0; i < 300; ++i) {
        wide.str("x");
    }
    // The rest of the form with its numbers at zero: the empty third list, three level bytes, the
    // flag, the two numbers, two bytes and no next level.
    wide.u16(0).fill(3).u8(0).u32(0).u16(0).u8(0).u8(0).u8(0);
    packet = nettest::reply(0x3311, wide);
    r = decodeReply<SkillInfoReponse>(packet.get(), SkillInfoReponse::kTypeField);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->secondTexts.size(), 300u);
    EXPECT_EQ(packet->remaining(), 0u);
}

TEST(SkillInfoReponse, EveryCutOfTheFullFormFails) {
    // Both optional parts are present, so the cuts also fall inside them: once a byte has
    // announced a part, its absence is a failure and not an early end.
    Body b = fullHead(2, 1);
    b.str("next").u8(60).u8(1).u32(70).str("need").u8(71);
    for (size_t n = 0; n < b.size(); ++n) {
        nettest::PacketPtr packet = nettest::reply(0x3311, b.prefix(n));
        EXPECT_EQ(decodeReply<SkillInfoReponse>(packet.get(), 0x3311), nullptr) << n;
    }
}

TEST(SkillInfoReponse, ShortFormFillsItsRowsAndLeavesTheRestZero) {
    Body b;
    // The short form sends three texts and skips the third of the full form, so "fourth" comes
    // straight after "second". The numbers that follow go to byte6a, byte6b, level, maxLevel,
    // number14, number15 and the two brief fields.
    b.str("Heal").str("second").str("fourth").u8(3).u8(4).u8(5).u8(6).u32(0x01020304).u16(0x0506).u8(7)
        .u32(0x0A0B0C0D);
    nettest::PacketPtr packet = nettest::reply(0x3385, b);
    ReplyHolder<SkillInfoReponse> r(new SkillInfoReponse());
    // reading the full form first must not leave anything behind
    Body full = fullHead(1, 1);
    full.str("next").u8(60).u8(1).u32(70).str("need").u8(71);
    nettest::PacketPtr first = nettest::reply(0x3311, full);
    // The same object takes the full form and then the short one, so decodeBrief has to reset what
    // it does not read itself.
    ASSERT_TRUE(r->decode(first.get()));
    ASSERT_TRUE(r->decodeBrief(packet.get()));
    EXPECT_EQ(packet->remaining(), 0u);
    EXPECT_EQ(r->name, "Heal");
    EXPECT_EQ(r->secondText, "second");
    // The full form had put "third" here. The zero and empty checks further down work the same
    // way: firstTime was 15 and byte12 was 40 before the short form was read.
    EXPECT_EQ(r->thirdText, "");
    EXPECT_EQ(r->fourthText, "fourth");
    EXPECT_EQ(r->byte6a, 3);
    EXPECT_EQ(r->byte6b, 4);
    EXPECT_EQ(r->level, 5);
    EXPECT_EQ(r->maxLevel, 6);
    EXPECT_EQ(r->number14, 0x01020304u);
    EXPECT_EQ(r->number15, 0x0506);
    EXPECT_EQ(r->briefByte, 7);
    EXPECT_EQ(r->briefNumber, 0x0A0B0C0Du);
    EXPECT_EQ(r->byte4a, 0);
    EXPECT_EQ(r->firstTime, 0);
    EXPECT_EQ(r->bytes8[2], 0);
    EXPECT_EQ(r->bytes8[3], 0);
    EXPECT_TRUE(r->firstTexts.empty());
    EXPECT_TRUE(r->secondTexts.empty());
    EXPECT_EQ(r->byte12, 0);
    EXPECT_FALSE(r->flag);
    EXPECT_EQ(r->byte16, 0);
    EXPECT_EQ(r->byte17, 0);
    EXPECT_EQ(r->hasNextLevel, 0);
    EXPECT_EQ(r->requirementText, "");
    // One byte less cuts into the last u32, and decodeBrief reports that by returning false.
    nettest::PacketPtr cut = nettest::reply(0x3385, b.prefix(b.size() - 1));
    EXPECT_FALSE(r->decodeBrief(cut.get()));
}

TEST(AvatarSkillInfoReponse, ReadsTheFullFormUnderItsOwnType) {
    // With no texts in the first list and hasNext at 0 the body ends at that byte, so nothing may
    // remain in the packet.
    Body b = fullHead(0, 0);
    nettest::PacketPtr packet = nettest::reply(0x7411, b);
    auto r = decodeReply<AvatarSkillInfoReponse>(packet.get(), AvatarSkillInfoReponse::kTypeField);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getType(), 0x7411);
    EXPECT_EQ(r->name, "Fireball");
    EXPECT_EQ(packet->remaining(), 0u);
}

}  // namespace
