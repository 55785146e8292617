/*
 * Feeds handmade bodies to three UnderCity replies and compares the decoded fields one by one. The
 * values are picked to show narrowing, signs and wraparound as well as field order. Shortened
 * bodies must be refused, with a false decode or a null result from decodeReply.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/UnderCityCardResponse.h"
#include "game/net/UnderCityRewardResponse.h"
#include "game/net/UnderCityScoreResponse.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;

namespace {

// Value i is 0x10000 + i, except that the third is 0 and the fourth 7. The high bit shows which
// fields keep 32 bits: valueA stays 0x10001, while bonus1 shrinks from 0x10005 to 5.
Body scoreBody(int values) {
    Body b;
    for (int i = 1; i <= values; ++i) {
        b.u32(uint32_t(i == 3 ? 0 : i == 4 ? 7 : 0x10000 + i));
    }
    return b;
}

TEST(UnderCityScoreResponse, ShortFormIsThirteenValuesLongFormFourteen) {
    for (bool shortForm : {true, false}) {
        int values = shortForm ? 13 : 14;
        Body b = scoreBody(values);
        nettest::PacketPtr packet = nettest::reply(shortForm ? 0x4338 : 0x4317, b);
        UnderCityScoreResponse r;
        EXPECT_EQ(r.getType(), 0x4317);
        // Must be set before decode, since it picks the layout. The packet type does not: the cut
        // packet below is 0x4317 for both forms.
        r.towerScore = shortForm;
        ASSERT_TRUE(r.decode(packet.get()));
        EXPECT_EQ(packet->remaining(), 0u);
        // Does not come from the body. The thirteen short values are used up by valueA, valueB,
        // two grades, seven bonuses, valueC and valueD.
        EXPECT_EQ(r.seconds, 5);
        EXPECT_EQ(r.valueA, 0x10001u);
        EXPECT_EQ(r.valueB, 0x10002u);
        EXPECT_EQ(r.gradeA, 5);      // 5 - 0
        EXPECT_EQ(r.gradeB, -2);     // 5 - 7, in 8 bits
        EXPECT_EQ(r.bonus1, 5);      // 0x10005 kept in 16 bits
        EXPECT_EQ(r.bonus2, 6);
        EXPECT_EQ(r.bonus3, shortForm ? 0 : 7);
        // The long form has bonus3 as its seventh value, which moves everything after it by one.
        // In the short form bonus3 stays 0 and bonus4 takes the 7.
        int next = shortForm ? 7 : 8;
        EXPECT_EQ(r.bonus4, next);
        EXPECT_EQ(r.bonus8, next + 4);
        EXPECT_EQ(r.valueC, uint32_t(0x10000 + next + 5));
        EXPECT_EQ(r.valueD, uint32_t(0x10000 + next + 6));
        nettest::PacketPtr cut = nettest::reply(0x4317, b.prefix(b.size() - 1));
        UnderCityScoreResponse damaged;
        damaged.towerScore = shortForm;
        EXPECT_FALSE(damaged.decode(cut.get()));
    }
}

TEST(UnderCityRewardResponse, ReadsCardsIntoParallelArrays) {
    Body b;
    // Three u32 times, the card count, then a kind and a cost for each card, and the flip limit
    // last. Index 1 in both arrays must belong to the same card.
    b.u32(11).u32(22).u32(33).u8(2).u8(1).u32(500).u8(2).u32(900).u8(4);
    nettest::PacketPtr packet = nettest::reply(0x430a, b);
    auto r = decodeReply<UnderCityRewardResponse>(packet.get(), UnderCityRewardResponse::kTypeField);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(packet->remaining(), 0u);
    EXPECT_EQ(r->firstPhaseSeconds, 11u);
    EXPECT_EQ(r->secondPhaseSeconds, 22u);
    EXPECT_EQ(r->exitDelay, 33u);
    ASSERT_EQ(r->slotKinds.size(), 2u);
    ASSERT_EQ(r->slotCosts.size(), 2u);
    EXPECT_EQ(r->slotKinds[1], 2);
    EXPECT_EQ(r->slotCosts[1], 900u);
    EXPECT_EQ(r->maxFlips, 4);
}

// Twelve bytes of times, one of count and one of flips make 14, and the extra 0xEE must stay
// unread. Counts 128 and 255 act like negative 8-bit numbers: no card is read, and the 9 is still
// taken as maxFlips.
TEST(UnderCityRewardResponse, NoCardsIsFourteenBytesAndCountsAbove127ReadNone) {
    for (uint32_t n : {0u, 128u, 255u}) {
        Body b;
        b.u32(1).u32(2).u32(3).u8(n).u8(9).u8(0xEE);
        nettest::PacketPtr packet = nettest::reply(0x430a, b);
        auto r = decodeReply<UnderCityRewardResponse>(packet.get(), UnderCityRewardResponse::kTypeField);
        ASSERT_NE(r, nullptr) << n;
        EXPECT_EQ(b.size() - packet->remaining(), 14u);
        EXPECT_TRUE(r->slotKinds.empty());
        EXPECT_EQ(r->maxFlips, 9);
    }
    Body many;
    // 127 is the highest count that is taken at its word. With a single card sent, the body runs
    // out and the whole reply is refused.
    many.u32(1).u32(2).u32(3).u8(127).u8(1).u32(5).u8(0);
    nettest::PacketPtr packet = nettest::reply(0x430a, many);
    EXPECT_EQ(decodeReply<UnderCityRewardResponse>(packet.get(), 0x430a), nullptr);
    Body one;
    one.u32(1).u32(2).u32(3).u8(1).u8(1).u32(5).u8(0);
    for (size_t n = 0; n < one.size(); ++n) {
        nettest::PacketPtr cut = nettest::reply(0x430a, one.prefix(n));
        EXPECT_EQ(decodeReply<UnderCityRewardResponse>(cut.get(), 0x430a), nullptr) << n;
    }
}

TEST(UnderCityCardResponse, CardIndexCountsFromZeroAndZeroGives255) {
    for (uint32_t wireIndex : {3u, 1u, 0u}) {
        Body b;
        b.str("lead");  // read by the reward screen itself
        b.str("Gold").u8(wireIndex).u8(7).u16(8).u32(9).u16(10).str("x100").u32(11);
        nettest::PacketPtr packet = nettest::reply(0x430c, b);
        // Takes the leading string off first, because decode starts at the caption and would
        // otherwise read "lead" into it.
        packet->readString();
        UnderCityCardResponse r;
        ASSERT_TRUE(r.decode(packet.get()));
        EXPECT_EQ(packet->remaining(), 0u);
        EXPECT_EQ(r.caption, "Gold");
        // The index on the wire counts from one, so 3 gives 2 and 1 gives 0. A 0 wraps to 255 in
        // eight bits and is still a successful decode.
        EXPECT_EQ(r.cardNumber, uint8_t(wireIndex - 1));
        EXPECT_EQ(r.quality, 7);
        EXPECT_EQ(r.icon, 8);
        EXPECT_EQ(r.unused, 9u);
        EXPECT_EQ(r.count, 10);
        EXPECT_EQ(r.itemName, "x100");
        EXPECT_EQ(r.ownerId, 11u);
    }
    Body zero;
    // Even with both strings empty, their lengths and ends are part of the body, so a cut inside
    // them has to fail as well.
    zero.str("").u8(0).u8(0).u16(0).u32(0).u16(0).str("").u32(0);
    nettest::PacketPtr packet = nettest::reply(0x430c, zero);
    UnderCityCardResponse r;
    ASSERT_TRUE(r.decode(packet.get()));
    EXPECT_EQ(r.cardNumber, 255);
    for (size_t n = 0; n < zero.size(); ++n) {
        nettest::PacketPtr cut = nettest::reply(0x430c, zero.prefix(n));
        UnderCityCardResponse damaged;
        EXPECT_FALSE(damaged.decode(cut.get())) << n;
    }
}

}  // namespace
