/*
 * Writes player-list and foe-list reply bodies field by field and checks what decodeReply makes of
 * them. Both lists fill the same PlayerEntry from different wire orders, so player() and foe()
 * each append one entry in their own list's order, with a different value per field so that a swap
 * shows. The tests write the mode and count themselves, which lets them claim more entries than
 * they append. Whole bodies must be consumed to the end, zero or negative counts give an empty
 * list, and short bodies give a null reply.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/net/FoeListResponse.h"
#include "game/net/NetPackage.h"
#include "game/net/PlayerListResponse.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;

namespace {

// With full set, five more fields (12 bytes) follow the ten common ones. The entry does not say
// which form it has, so full must match the mode byte the caller wrote.
Body& player(Body& b, uint32_t id, const std::string& name, bool full) {
    b.u32(id).u8(1).str(name).u8(2).u8(3).u16(4).str("guild").u8(5).str("sign").u32(6);
    if (full) {
        b.u8(7).u16(8).u32(9).u32(10).u8(11);
    }
    return b;
}

TEST(PlayerListResponse, ModeOneReadsTenFieldsAnEntryModeZeroFifteen) {
    for (uint8_t mode : {uint8_t(1), uint8_t(0)}) {
        bool full = mode == 0;
        Body b;
        b.u8(mode).u16(2);
        player(b, 100, "Ann", full);
        player(b, 101, "Ben", full);
        nettest::PacketPtr packet = nettest::reply(0xd005, b);
        auto r = decodeReply<PlayerListResponse>(packet.get(), PlayerListResponse::kTypeField);
        ASSERT_NE(r, nullptr) << int(mode);
        EXPECT_EQ(packet->remaining(), 0u);
        EXPECT_EQ(r->mode, mode);
        ASSERT_EQ(r->players.size(), 2u);
        // The second entry is checked because its fields line up only if the first was read at
        // exactly its own width.
        const PlayerEntry& e = r->players[1];
        EXPECT_EQ(e.playerId, 101u);
        EXPECT_EQ(e.firstByte, 1);
        EXPECT_EQ(e.name, "Ben");
        EXPECT_EQ(e.secondByte, 2);
        EXPECT_EQ(e.thirdByte, 3);
        EXPECT_EQ(e.number, 4);
        EXPECT_EQ(e.secondText, "guild");
        EXPECT_EQ(e.fourthByte, 5);
        EXPECT_EQ(e.thirdText, "sign");
        EXPECT_EQ(e.secondNumber, 6u);
        EXPECT_EQ(e.hasExtra, full);
        EXPECT_EQ(e.extraByte, full ? 7 : 0);
        EXPECT_EQ(e.extraShort, full ? 8 : 0);
        EXPECT_EQ(e.extraFirst, full ? 9u : 0u);
        EXPECT_EQ(e.extraSecond, full ? 10u : 0u);
        EXPECT_EQ(e.extraLastByte, full ? 11 : 0);
    }
}

TEST(PlayerListResponse, CountsOfZeroOrBelowReadNothingCutsFail) {
    // As signed 16-bit numbers these are 0, -32768 and -1.
    for (uint32_t count : {0u, 0x8000u, 0xFFFFu}) {
        Body b;
        b.u8(0).u16(count);
        nettest::PacketPtr packet = nettest::reply(0xd005, b);
        auto r = decodeReply<PlayerListResponse>(packet.get(), PlayerListResponse::kTypeField);
        ASSERT_NE(r, nullptr) << count;
        EXPECT_TRUE(r->players.empty());
    }
    Body b;
    b.u8(0).u16(1);
    player(b, 1, "A", true);
    // Stops one byte short of the whole body, which would decode.
    for (size_t n = 0; n < b.size(); ++n) {
        nettest::PacketPtr packet = nettest::reply(0xd005, b.prefix(n));
        EXPECT_EQ(decodeReply<PlayerListResponse>(packet.get(), 0xd005), nullptr) << n;
    }
    // a mode-1 sized entry is too short for mode 0
    Body shortEntry;
    // The count of 1 is honest, but the entry ends 12 bytes early.
    shortEntry.u8(0).u16(1);
    player(shortEntry, 1, "A", false);
    nettest::PacketPtr packet = nettest::reply(0xd005, shortEntry);
    EXPECT_EQ(decodeReply<PlayerListResponse>(packet.get(), 0xd005), nullptr);
}

Body& foe(Body& b, uint32_t id, const std::string& name) {
    return b.u32(id).u8(3).u16(40).u8(2).str(name).str("third").u32(50);
}

TEST(FoeListResponse, ReadsItsOwnFieldOrderIntoTheEntry) {
    Body b;
    b.u32(2);
    foe(b, 7, "Raider");
    foe(b, 8, "Thief");
    nettest::PacketPtr packet = nettest::reply(0xd062, b);
    // The packet carries 0xd062, yet the object reports the 0 passed here.
    auto r = decodeReply<FoeListResponse>(packet.get(), 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getType(), 0);
    EXPECT_EQ(packet->remaining(), 0u);
    ASSERT_EQ(r->foes.size(), 2u);
    const PlayerEntry& e = r->foes[0];
    EXPECT_EQ(e.playerId, 7u);
    EXPECT_EQ(e.thirdByte, 3);
    EXPECT_EQ(e.number, 40);
    EXPECT_EQ(e.secondByte, 2);
    EXPECT_EQ(e.name, "Raider");
    EXPECT_EQ(e.thirdText, "third");
    EXPECT_EQ(e.secondNumber, 50u);
    EXPECT_FALSE(e.hasExtra);
    EXPECT_EQ(r->foes[1].name, "Thief");
}

TEST(FoeListResponse, NegativeAndZeroCountsReadNothingMoreLargeOnesFail) {
    // As signed 32-bit numbers these are 0, -1 and -2147483648; the four filler bytes must stay
    // unread.
    for (uint32_t count : {0u, 0xFFFFFFFFu, 0x80000000u}) {
        Body b;
        b.u32(count).u32(0xAAAAAAAA);
        nettest::PacketPtr packet = nettest::reply(0xd062, b);
        auto r = decodeReply<FoeListResponse>(packet.get(), 0);
        ASSERT_NE(r, nullptr) << count;
        EXPECT_TRUE(r->foes.empty());
        EXPECT_EQ(packet->remaining(), 4u);
    }
    Body b;
    // A count of 2147483647 is positive, so it must fail and not return the one entry that fits.
    b.u32(0x7FFFFFFF);
    foe(b, 1, "A");
    nettest::PacketPtr packet = nettest::reply(0xd062, b);
    EXPECT_EQ(decodeReply<FoeListResponse>(packet.get(), 0), nullptr);
    Body one;
    one.u32(1);
    foe(one, 1, "A");
    for (size_t n = 0; n < one.size(); ++n) {
        nettest::PacketPtr cut = nettest::reply(0xd062, one.prefix(n));
        EXPECT_EQ(decodeReply<FoeListResponse>(cut.get(), 0), nullptr) << n;
    }
}

}  // namespace
