// The sample world's reward answers (tools/standin/world_rewards.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end; and the readers' own edges: a count
// the bytes left cannot hold fails the decode, whatever its low bits say.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/RewardMessages.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"

namespace {

using Answer = nettest::StandinAnswer;

// Both halves are needed: bytes left over mean the reader stopped short of the layout, while an
// invalid packet may also have nothing left.
bool rewardsAtEnd(nettest::PacketPtr& p) { return p->isValid() && p->remaining() == 0; }

TEST(RewardsStandin, EveryAnswerDecodesToItsEnd) {
    // Starts from an empty table, merges the sample rewards into it and takes the hub's own
    // replies out again, which leaves only the answers covered by the switch below.
    const std::vector<Answer> all =
        nettest::standinAnswers("import world, world_rewards\ninto = world_rewards.merge({})\n"
                                "for k in world_rewards.hub_replies(): into.pop(k)\n");
    // Pins the number of answers; adding or dropping one in the script means updating this and the
    // totals at the end.
    ASSERT_EQ(all.size(), 26u);
    std::set<std::string> seen;
    int claimable = 0, refusals = 0;
    for (const Answer& a : all) {
        // Base 16 accepts the "0x" prefix. The text itself goes into the set, so the spelling in
        // the final comparison must match, lower case included.
        const int type = std::stoi(a.reply, nullptr, 16);
        nettest::PacketPtr p = nettest::reply(uint16_t(type), a.body, uint8_t(a.flag));
        seen.insert(a.reply);
        // Adds one for each answer whose flag is nonzero, whatever its type.
        refusals += a.flag != 0;
        switch (type) {
            case 0x531e: case 0x5317: EXPECT_TRUE(a.body.empty()); break;
            case 0x5316: {
                p->readInt();
                p->readInt();
                EXPECT_FALSE(p->readString().empty());
                EXPECT_TRUE(rewardsAtEnd(p));
                break;
            }
            // Sums claimable days over all the login replies, not per reply; the total is checked
            // after the loop.
            case 0x5320: {
                quorvel::LoginRewardInfo days;
                ASSERT_TRUE(days.decode(p.get()));
                EXPECT_EQ(days.loginDay, 3u);
                EXPECT_EQ(days.entries.size(), 5u);
                for (const auto& d : days.entries) claimable += d.claimable == 1;
                EXPECT_TRUE(rewardsAtEnd(p));
                break;
            }
            case 0x5319: {
                quorvel::SlicedRewardInfo reward;
                ASSERT_TRUE(reward.decode(p.get()));
                EXPECT_EQ(reward.items.size(), 3u);
                EXPECT_LE(reward.state, 2) << "to download, claimable, claimed";
                EXPECT_TRUE(rewardsAtEnd(p));
                break;
            }
            case 0x4c4b: {
                quorvel::RecruitResponse status;
                ASSERT_TRUE(status.decode(p.get()));
                // Fatal, because a refusal would carry only a text and the entry count below would
                // mean nothing.
                ASSERT_TRUE(status.success);
                EXPECT_EQ(status.entries.size(), 3u);
                EXPECT_TRUE(rewardsAtEnd(p));
                break;
            }
            case 0x5322: case 0x531b: case 0x4c4d: {
                // One reader serves three claim replies, so it is told which type it stands for.
                quorvel::RewardClaimResponse claim{uint16_t(type)};
                ASSERT_TRUE(claim.decode(p.get()));
                EXPECT_EQ(claim.success, a.flag == 0);
                if (!claim.success) {
                    EXPECT_FALSE(claim.errorText.empty());
                }
                EXPECT_TRUE(rewardsAtEnd(p));
                break;
            }
            case 0x2504: {
                // A claimed day's items handed into the bag: u8 op 0, the new mark, the records.
                EXPECT_EQ(p->readByte(), 0);
                p->readByte();
                // One record is announced, which is why exactly one item is read.
                EXPECT_EQ(p->readShort(), 1);
                // The item is reference counted and released by hand. The check in between is an
                // EXPECT, which does not leave the function, so the release is reached.
                auto* item = new quorvel::PropItemDisplay(true);
                item->read(p.get());
                EXPECT_FALSE(item->name.empty());
                item->release();
                EXPECT_TRUE(rewardsAtEnd(p));
                break;
            }
            // A reply type without a case fails the test instead of passing unread.
            default: ADD_FAILURE() << a.reply;
        }
    }
    EXPECT_EQ(claimable, 1) << "the login's own day, then none after its claim";
    EXPECT_EQ(refusals, 10) << "day 3 claimed again, every other day's claim, the update reward claimed again "
                               "and before its list offered it, the recruiting reward claimed again and the locked "
                               "and claimed ones";
    // Comparing whole sets catches a type that is no longer answered as well as a new one.
    EXPECT_EQ(seen, (std::set<std::string>{"0x531e", "0x5317", "0x5316", "0x5320", "0x5322", "0x5319", "0x531b",
                                           "0x4c4b", "0x4c4d", "0x2504"}));
}

TEST(RewardMessages, CountsBeyondTheBytesLeftFailTheDecode) {
    // 65,537 items: its low 16 bits say one, and one item follows.
    nettest::Body b;
    // 65537 is 0x10001. A reader keeping only 16 bits would see 1, read the 12 bytes of the item
    // and the claimable byte, and end cleanly on a wrong count.
    b.u32(2).u32(1).u32(300).u32(65537).u32(8101).u16(1).u32(8101).u8(1).u8(1).u8(1);
    nettest::PacketPtr p = nettest::reply(0x5320, b.bytes(), 0);
    quorvel::LoginRewardInfo days;
    EXPECT_FALSE(days.decode(p.get()));
    // The same day with its true count reads to its end.
    nettest::Body one;
    // The icon 0x18101 does not fit in 16 bits, so a shortened read would show up in the check
    // below.
    one.u32(2).u32(1).u32(300).u32(1).u32(8101).u16(4).u32(0x18101).u8(2).u8(3).u8(1);
    p = nettest::reply(0x5320, one.bytes(), 0);
    // The same object is decoded again after a failure and must hold just this one day.
    ASSERT_TRUE(days.decode(p.get()));
    ASSERT_EQ(days.entries.size(), 1u);
    ASSERT_EQ(days.entries[0].items.size(), 1u);
    EXPECT_EQ(days.entries[0].items[0].iconId, 0x18101u);
    EXPECT_EQ(days.entries[0].items[0].detailKind, 3);
    EXPECT_EQ(days.entries[0].claimable, 1);
    EXPECT_TRUE(rewardsAtEnd(p));
    // More days than bytes.
    nettest::Body many;
    // The largest 32-bit count with no byte after it; read as signed it would be -1, which must
    // not pass for an empty list.
    many.u32(2).u32(0xFFFFFFFF);
    p = nettest::reply(0x5320, many.bytes(), 0);
    EXPECT_FALSE(days.decode(p.get()));

    nettest::Body items;
    // Announces 40 items and supplies one.
    items.u8(1).u16(40).u32(1).u32(2).u8(3).u16(4).u8(5).str("x");
    p = nettest::reply(0x5319, items.bytes(), 0);
    quorvel::SlicedRewardInfo reward;
    EXPECT_FALSE(reward.decode(p.get()));
    nettest::Body recruits;
    // Announces 9 recruits and supplies two bytes, no more than the first one's id.
    recruits.str("t").u16(1).u16(2).u16(9).u16(1);
    p = nettest::reply(0x4c4b, recruits.bytes(), 0);
    quorvel::RecruitResponse status;
    EXPECT_FALSE(status.decode(p.get()));
    // A refusal is its text.
    p = nettest::reply(0x4c4b, nettest::Body().str("No").bytes(), 1);
    // Decoding succeeds although the answer is a refusal: the return value speaks for the bytes,
    // success for the server's verdict.
    ASSERT_TRUE(status.decode(p.get()));
    EXPECT_FALSE(status.success);
    EXPECT_EQ(status.errorText, "No");

    quorvel::GetRecruitRewardRequset claim(7);
    // The largest value of a 16-bit id, the width the recruit list uses; it must read back as
    // 65535, not as a negative number.
    claim.setRewardId(65535);
    EXPECT_EQ(claim.getRewardId(), 65535u);
    EXPECT_EQ(claim.getType(), 0x4c4c);
}

}  // namespace
