// The nearby players reply (0x220b) and the channel mask (0x4403): a golden
// body, every prefix refused, and a count the body cannot hold refused
// before anything is built.
#include <gtest/gtest.h>

#include "game/net/ChatChannelMaskResponse.h"
#include "game/net/NearbyPlayersResponse.h"
#include "tests/game/net/TestBody.h"

namespace {

// The second player has an empty name and zeroes in several fields, so a record with little in it
// must still be read as a full one.
nettest::Body twoPlayers() {
    nettest::Body b;
    b.u16(2);
    b.id(0x1100000000000101ull).u32(3101).u8(9).u8(21).u8(2).u16(30).str("Corin").u16(0b1010).u8(1);
    b.id(0x1100000000000102ull).u32(3102).u8(0).u8(11).u8(1).u16(7).str("").u16(0).u8(0);
    return b;
}

TEST(NearbyPlayersResponse, AGoldenBodyReadsInWireOrder) {
    nettest::PacketPtr p = nettest::reply(0x220b, twoPlayers(), 1);
    quorvel::NearbyPlayersResponse r;
    ASSERT_TRUE(r.decode(p.get())) << "the flag carries nothing";
    ASSERT_EQ(r.players.size(), 2u);
    const quorvel::NearbyPlayer& c = r.players[0];
    EXPECT_EQ(c.unitId, 0x1100000000000101ull);
    EXPECT_EQ(c.roleId, 3101u);
    EXPECT_EQ(c.spare, 9);
    EXPECT_EQ(c.profession, 21);
    EXPECT_EQ(c.nation, 2);
    EXPECT_EQ(c.level, 30);
    EXPECT_EQ(c.name, "Corin");
    EXPECT_EQ(c.badges, 0b1010);
    EXPECT_EQ(c.limited, 1);
    EXPECT_EQ(r.players[1].name, "");
}

// The loop stops before the full size, which is the one length that decodes. Some prefixes hold
// the whole first player and only part of the second; players must be empty for those too, so a
// failed decode may not leave the records it did read.
TEST(NearbyPlayersResponse, EveryPrefixAndAnOverlongCountAreRefused) {
    const std::vector<uint8_t> whole = twoPlayers().bytes();
    for (size_t n = 0; n < whole.size(); ++n) {
        nettest::PacketPtr p = nettest::reply(0x220b, std::vector<uint8_t>(whole.begin(), whole.begin() + n));
        quorvel::NearbyPlayersResponse r;
        EXPECT_FALSE(r.decode(p.get())) << n;
        EXPECT_TRUE(r.players.empty()) << n;
    }
    nettest::Body tooMany;
    // The count says 65535 while a single complete record follows.
    tooMany.u16(0xFFFF).id(1).u32(2).u8(0).u8(0).u8(0).u16(1).str("a").u16(0).u8(0);
    nettest::PacketPtr p = nettest::reply(0x220b, tooMany);
    quorvel::NearbyPlayersResponse r;
    EXPECT_FALSE(r.decode(p.get()));
    EXPECT_TRUE(r.players.empty());
}

TEST(ChatChannelMaskResponse, TheMaskNeedsItsFourBytes) {
    // Lengths 0 to 3, with bytes of 0xFF so that a partly read mask would not look like zero.
    for (size_t n = 0; n < 4; ++n) {
        nettest::PacketPtr p = nettest::reply(0x4403, std::vector<uint8_t>(n, 0xFF));
        quorvel::ChatChannelMaskResponse r;
        EXPECT_FALSE(r.decode(p.get())) << n;
    }
    // Only the top three bits are set, so the four bytes are not alike and a swapped byte order
    // would change the mask.
    nettest::PacketPtr p = nettest::reply(0x4403, nettest::Body().u32(0xE0000000));
    quorvel::ChatChannelMaskResponse r;
    ASSERT_TRUE(r.decode(p.get()));
    EXPECT_EQ(r.mask, 0xE0000000u);
}

}  // namespace
