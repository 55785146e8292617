/*
 * Checks the byte layouts of the map and NPC transfer messages in both directions. Requests are
 * serialised by requestBody and compared as hex, while replies are built field by field in a Body,
 * wrapped by nettest::reply with a type and a header flag, and read through decodeWithFlag. That
 * helper has to run for each reply because the success member it sets decides whether a body is
 * read as data or as an error text. Besides whole replies, the tests feed cut bodies, counts
 * larger than the data and one response object decoded repeatedly.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/net/MapinfoRequest.h"
#include "game/net/MapinfoResponse.h"
#include "game/net/NetPackage.h"
#include "game/net/NpcTransferListRequest.h"
#include "game/net/NpcTransferListResponse.h"
#include "game/net/NpcTransferRequest.h"
#include "game/net/NpcTransferResponse.h"
#include "game/net/UnitId.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;
using nettest::requestBody;

namespace {

TEST(MapAndTransferRequests, WriteTheirBodies) {
    MapinfoRequest map(0x01020304);
    EXPECT_EQ(map.getType(), 0x3b00);
    // The integer goes out lowest byte first: 0x01020304 becomes 04 03 02 01.
    EXPECT_EQ(requestBody(map), "04030201");
    uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 0};
    UnitId npc(bytes);
    NpcTransferListRequest list(&npc);
    EXPECT_EQ(list.getType(), 0x5000);
    // The eight id bytes keep their array order, unlike the integers, and the closing zero byte is
    // written too.
    EXPECT_EQ(requestBody(list), "0102030405060700");
    NpcTransferRequest go(&npc, 0x0A0B0C0D);
    EXPECT_EQ(go.getType(), 0x5002);
    // Eight id bytes are followed by the 32-bit value, lowest byte first, which makes twelve
    // bytes.
    EXPECT_EQ(requestBody(go), "01020304050607000d0c0b0a");
    NpcTransferRequest none;
    // A request built without arguments still writes twelve bytes, all zero, so the body length
    // does not depend on an id being given.
    EXPECT_EQ(requestBody(none), "000000000000000000000000");
}

// Decodes the packet the way the map screen does: success from the header flag.
template <class T>
bool decodeWithFlag(T& r, NetPackage* packet) {
    // This must precede decode, and it overwrites whatever the constructor or an earlier decode
    // left in success.
    r.success = packet->getFlag() == 0;
    return r.decode(packet);
}

TEST(MapinfoResponse, ReadsBothKindsOfPointsAndTheTrailingValues) {
    Body b;
    // The first list's records hold id, kind, number, short number, name and two bytes. The second
    // list's records hold only two bytes and a name, and its count comes after the last record of
    // the first list.
    b.u16(2);
    b.u32(10).u8(3).u32(100).u16(200).str("Inn").u8(1).u8(2);
    b.u32(11).u8(4).u32(101).u16(201).str("Gate").u8(3).u8(4);
    b.u16(1).u8(5).u8(6).str("Cave");
    b.u16(320).u16(240).u8(1).u16(77);
    nettest::PacketPtr packet = nettest::reply(0x3b01, b);
    MapinfoResponse r;
    ASSERT_TRUE(decodeWithFlag(r, packet.get()));
    EXPECT_EQ(packet->remaining(), 0u);
    // Both lists end up in one vector, first list first: 2 + 1 = 3, so index 2 is the only point
    // from the second list.
    ASSERT_EQ(r.points.size(), 3u);
    EXPECT_EQ(r.firstCount, 2);
    EXPECT_EQ(r.secondCount, 1);
    EXPECT_EQ(r.points[0].id, 10u);
    EXPECT_EQ(r.points[0].kind, 3);
    EXPECT_EQ(r.points[0].number, 100u);
    EXPECT_EQ(r.points[0].shortNumber, 200);
    EXPECT_EQ(r.points[1].name, "Gate");
    EXPECT_EQ(r.points[1].secondByte, 4);
    // The second list has no kind or id on the wire, so the decoder supplies kSecondKind and the
    // id stays 0.
    EXPECT_EQ(r.points[2].kind, MapInfoPoint::kSecondKind);
    EXPECT_EQ(r.points[2].id, 0u);
    EXPECT_EQ(r.points[2].firstByte, 5);
    EXPECT_EQ(r.points[2].secondByte, 6);
    EXPECT_EQ(r.points[2].name, "Cave");
    EXPECT_EQ(r.positionX, 320);
    EXPECT_EQ(r.positionY, 240);
    EXPECT_EQ(r.viewFlag, 1);
    EXPECT_EQ(r.keptValue, 77);
    // a second read starts empty
    Body none;
    none.u16(0).u16(0).u16(1).u16(2).u8(0).u16(3);
    nettest::PacketPtr again = nettest::reply(0x3b01, none);
    ASSERT_TRUE(decodeWithFlag(r, again.get()));
    EXPECT_TRUE(r.points.empty());
    EXPECT_EQ(r.firstCount, 0);
}

TEST(MapinfoResponse, EmptySuccessIsElevenBytesAndAnErrorGivesOnlyTheText) {
    Body b;
    // The fields take 2+2+2+2+1+2 = 11 bytes. The extra 0xEE stays unread, which shows that decode
    // accepts surplus bytes after a complete body.
    b.u16(0).u16(0).u16(1).u16(2).u8(3).u16(4).u8(0xEE);
    nettest::PacketPtr packet = nettest::reply(0x3b01, b);
    MapinfoResponse ok;
    ASSERT_TRUE(decodeWithFlag(ok, packet.get()));
    EXPECT_EQ(packet->remaining(), 1u);
    EXPECT_EQ(b.size() - packet->remaining(), 11u);

    nettest::PacketPtr error = nettest::reply(0x3b01, Body().str("Unknown map"), 1);
    MapinfoResponse failed(true);
    // The return value says that the body could be read, not that the server agreed: an error
    // reply with a whole text returns true while success is false.
    ASSERT_TRUE(decodeWithFlag(failed, error.get()));
    EXPECT_FALSE(failed.success);
    EXPECT_TRUE(failed.points.empty());
    EXPECT_EQ(failed.errorText, "Unknown map");
}

TEST(MapinfoResponse, CutsAndCountsBeyondTheBodyFail) {
    Body b;
    b.u16(1).u32(10).u8(3).u32(100).u16(200).str("Inn").u8(1).u8(2);
    b.u16(1).u8(5).u8(6).str("Cave");
    b.u16(320).u16(240).u8(1).u16(77);
    // The loop stops one byte short of the full body, so even a missing half of the last u16 has
    // to fail.
    for (size_t n = 0; n < b.size(); ++n) {
        nettest::PacketPtr packet = nettest::reply(0x3b01, b.prefix(n));
        MapinfoResponse r;
        EXPECT_FALSE(decodeWithFlag(r, packet.get())) << n;
    }
    // The low byte of 256 is 0, so a count narrowed to one byte would pass for an empty list.
    // 0xFFFF is the largest count the field can hold.
    for (uint32_t count : {256u, 0xFFFFu}) {
        Body many;
        many.u16(count).fill(100);
        nettest::PacketPtr packet = nettest::reply(0x3b01, many);
        MapinfoResponse r;
        EXPECT_FALSE(decodeWithFlag(r, packet.get())) << count;
        EXPECT_TRUE(r.points.empty());
    }
}

TEST(NpcTransferListResponse, ReadsDestinationsOnlyForAPositiveCount) {
    Body b;
    b.u32(2).u32(5).str("Town").u32(100).u32(1).u32(6).str("Port").u32(200).u32(2);
    nettest::PacketPtr packet = nettest::reply(0x5001, b);
    NpcTransferListResponse r;
    EXPECT_EQ(r.getType(), 0x5001);
    ASSERT_TRUE(decodeWithFlag(r, packet.get()));
    EXPECT_EQ(packet->remaining(), 0u);
    ASSERT_EQ(r.destinations.size(), 2u);
    EXPECT_EQ(r.destinations[1].destinationId, 6u);
    EXPECT_EQ(r.destinations[1].name, "Port");
    EXPECT_EQ(r.destinations[1].firstNumber, 200u);
    EXPECT_EQ(r.destinations[1].secondNumber, 2u);
    // The count is taken as signed: 0xFFFFFFFF is -1 and 0x80000000 the lowest 32-bit value. Both
    // decode successfully as an empty list, just like 0.
    for (uint32_t count : {0u, 0xFFFFFFFFu, 0x80000000u}) {
        Body none;
        none.u32(count);
        nettest::PacketPtr p = nettest::reply(0x5001, none);
        NpcTransferListResponse e;
        ASSERT_TRUE(decodeWithFlag(e, p.get())) << count;
        EXPECT_TRUE(e.destinations.empty());
    }
    Body many;
    // A positive count of 1000 with one record present is refused as a whole, and that one record
    // must not remain in the list.
    many.u32(1000).u32(5).str("Town").u32(100).u32(1);
    nettest::PacketPtr p = nettest::reply(0x5001, many);
    NpcTransferListResponse refused;
    EXPECT_FALSE(decodeWithFlag(refused, p.get()));
    EXPECT_TRUE(refused.destinations.empty());
    nettest::PacketPtr error = nettest::reply(0x5001, Body().str("Too far"), 1);
    NpcTransferListResponse failed;
    ASSERT_TRUE(decodeWithFlag(failed, error.get()));
    EXPECT_EQ(failed.errorText, "Too far");
}

TEST(NpcTransferResponse, EmptyOnSuccessErrorTextOtherwise) {
    nettest::PacketPtr ok = nettest::reply(0x5003, Body());
    NpcTransferResponse r;
    EXPECT_EQ(r.getType(), 0x5003);
    ASSERT_TRUE(decodeWithFlag(r, ok.get()));
    EXPECT_TRUE(r.errorText.empty());
    nettest::PacketPtr error = nettest::reply(0x5003, Body().str("No money"), 1);
    ASSERT_TRUE(decodeWithFlag(r, error.get()));
    EXPECT_EQ(r.errorText, "No money");
    // These two bytes do not make up a complete text, so an error reply can fail to decode as
    // well.
    nettest::PacketPtr damaged = nettest::reply(0x5003, Body().u16(50), 1);
    EXPECT_FALSE(decodeWithFlag(r, damaged.get()));
}

}  // namespace
