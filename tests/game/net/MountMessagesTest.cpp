// The mount replies: the list with its records in wire order (count 0, one
// record, the rider offset read signed), a count its bytes cannot hold or a
// body cut short refused, the refusal's display byte, the update notice with
// its quality last, the boost gain and the confirmation text.
#include <gtest/gtest.h>

#include "game/net/MountMessages.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/MountBodies.h"

namespace {

using mounttest::Mount;
using nettest::Body;

// Copies all but the last `drop` bytes. The sum i + drop is compared, not size() - drop, which is
// unsigned and would wrap to a huge number for a drop larger than the body; as written, such a
// drop gives an empty body.
Body cut(const Body& whole, size_t drop) {
    Body out;
    for (size_t i = 0; i + drop < whole.size(); ++i) out.u8(whole.bytes()[i]);
    return out;
}

// Most fields get a value other than the default in Mount, and neighbours differ, so two fields
// read in the wrong order show up.
TEST(MountMessages, TheListReadsEveryFieldInWireOrder) {
    Mount m;
    m.id = 0x1122334455667788ull;
    m.name = "Duskmane";
    m.icon = 9103;
    m.horse = 3;
    // As an unsigned number this is 65526; read as signed 16 bits it is 65526 - 65536 = -10, the
    // value expected below.
    m.rideOffset = 0xFFF6;
    m.level = 55;
    m.riding = 1;
    m.seen = 0;
    // The top bit is set, so the value does not fit a signed 32-bit integer.
    m.exp = 0x80000001u;
    m.expMax = 4000;
    m.spare = 0xBEEF;
    m.quality = 2;
    m.attributes = {1, 2, 3, 4};
    m.bonus = {5, 6, 7, 8};
    m.power = 2210;
    m.maxQuality = 3;
    nettest::PacketPtr p = nettest::reply(0x6002, mounttest::list({m}));
    auto list = quorvel::decodeReply<quorvel::MountListResponse>(p.get(), 0x6002);
    ASSERT_TRUE(list);
    // Nothing left over means that the fields read add up to exactly the width of those written.
    EXPECT_EQ(p->remaining(), 0u);
    ASSERT_EQ(list->count, 1u);
    ASSERT_EQ(list->mounts.size(), 1u);
    const quorvel::MountRecord& r = list->mounts[0];
    EXPECT_EQ(r.id, m.id);
    EXPECT_EQ(r.name, "Duskmane");
    EXPECT_EQ(r.iconId, 9103);
    EXPECT_EQ(r.horseId, 3);
    EXPECT_EQ(r.rideOffset, -10) << "the rider offset is signed";
    EXPECT_EQ(r.level, 55);
    EXPECT_EQ(r.riding, 1);
    EXPECT_EQ(r.seen, 0);
    EXPECT_EQ(r.exp, 0x80000001u);
    EXPECT_EQ(r.expMax, 4000u);
    EXPECT_EQ(r.spare, 0xBEEF);
    EXPECT_EQ(r.quality, 2);
    EXPECT_EQ(r.attributes, (std::array<uint16_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(r.attributeBonus, (std::array<uint16_t, 4>{5, 6, 7, 8}));
    EXPECT_EQ(r.power, 2210u);
    EXPECT_EQ(r.maxQuality, 3);
}

TEST(MountMessages, ListsTheirBytesHoldDecodeAndOthersAreRefused) {
    // In the third case the count says 3 over two records. The 4 billion is passed as a positive
    // int64_t, so it is not taken for the default -1 that means the real number. Cutting one byte
    // takes the last mount's maxQuality, and the final case ends after the leading byte.
    struct Case {
        const char* what;
        Body body;
        bool decodes;
        size_t records;
    } cases[] = {
        {"count 0, no records", mounttest::list({}), true, 0},
        {"three records", mounttest::list(mounttest::mounts(3)), true, 3},
        {"a count past the bytes left", mounttest::list(mounttest::mounts(2), 3), false, 0},
        {"a count of 4 billion", mounttest::list({}, 0xFFFFFFFFu), false, 0},
        {"the last record cut short", cut(mounttest::list(mounttest::mounts(2)), 1), false, 0},
        {"no count", Body().u8(0), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nettest::PacketPtr p = nettest::reply(0x6002, c.body);
        auto list = quorvel::decodeReply<quorvel::MountListResponse>(p.get(), 0x6002);
        EXPECT_EQ(bool(list), c.decodes);
        if (list) {
            // Looked at only after a successful decode; the 0 in the refused cases is a filler.
            EXPECT_EQ(list->mounts.size(), c.records);
        }
    }
}

TEST(MountMessages, RefusalsNoticesBoostsAndConfirmations) {
    {
        nettest::PacketPtr p = nettest::reply(0x6002, Body().str("Stable closed").u8(1), 1);
        quorvel::MountListRefusal r;
        ASSERT_TRUE(r.decode(p.get()));
        EXPECT_EQ(r.message, "Stable closed");
        EXPECT_EQ(r.display, quorvel::MountListRefusal::kInPopUp);
        // The same text with its trailer but nothing after it, so only the display byte is
        // lacking.
        nettest::PacketPtr noByte = nettest::reply(0x6002, Body().str("Stable closed"), 1);
        EXPECT_FALSE(quorvel::MountListRefusal().decode(noByte.get())) << "the display byte is part of it";
    }
    {
        // Fields not set here keep the defaults of Mount; that is where the bonus of 1 checked
        // below comes from, the last of {4, 3, 2, 1}.
        Mount m;
        m.id = 77;
        m.level = 12;
        m.exp = 5;
        m.expMax = 1200;
        m.power = 999;
        m.quality = 4;
        nettest::PacketPtr p = nettest::reply(0x6011, mounttest::updated(m));
        quorvel::MountUpdateNotice n;
        ASSERT_TRUE(n.decode(p.get()));
        EXPECT_EQ(p->remaining(), 0u);
        EXPECT_EQ(n.id, 77u);
        EXPECT_EQ(n.level, 12);
        EXPECT_EQ(n.expMax, 1200u);
        EXPECT_EQ(n.attributeBonus[3], 1);
        EXPECT_EQ(n.power, 999u);
        // In a list record the quality stands before the attributes, so the two layouts cannot
        // share one reading order.
        EXPECT_EQ(n.quality, 4) << "the quality comes after the power";
        // The one byte dropped is the quality itself.
        nettest::PacketPtr shortOne = nettest::reply(0x6011, cut(mounttest::updated(m), 1));
        EXPECT_FALSE(quorvel::MountUpdateNotice().decode(shortOne.get()));
    }
    // Both types carry the same body, one u32, and the response is told its type when made. The
    // short body holds two of the four bytes.
    for (uint16_t type : {uint16_t(0x6010), uint16_t(0x6020)}) {
        nettest::PacketPtr p = nettest::reply(type, Body().u32(120));
        quorvel::MountBoostResponse boost(type);
        ASSERT_TRUE(boost.decode(p.get()));
        EXPECT_EQ(boost.gain, 120u);
        nettest::PacketPtr shortOne = nettest::reply(type, Body().u16(1));
        EXPECT_FALSE(quorvel::MountBoostResponse(type).decode(shortOne.get()));
    }
    // Each type is tried with a zero and a nonzero flag; the text has to come out the same.
    for (uint16_t type : {uint16_t(0x600e), uint16_t(0x601e)}) {
        for (uint8_t flag : {uint8_t(0), uint8_t(3)}) {
            nettest::PacketPtr p = nettest::reply(type, Body().str("Feed it?"), flag);
            quorvel::MountConfirmText confirm(type);
            ASSERT_TRUE(confirm.decode(p.get())) << "read whatever the flag";
            EXPECT_EQ(confirm.text, "Feed it?");
        }
    }
    {
        nettest::PacketPtr p = nettest::reply(0x601c, Body().str("Top up first").u8(1), 2);
        quorvel::MountEvolveRefusal r;
        ASSERT_TRUE(r.decode(p.get()));
        EXPECT_EQ(r.kind, quorvel::MountEvolveRefusal::kOfferRecharge);
    }
}

}  // namespace
