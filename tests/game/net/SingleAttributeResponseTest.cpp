// The tutorial mode's attribute blocks: the player's twelve u32 and the
// 27 fields of a unit template, read in their wire order.
#include <gtest/gtest.h>

#include "game/net/SingleAttributeResponse.h"
#include "tests/game/net/TestBody.h"

namespace {

using nettest::Body;
using quorvel::SingleAttributeResponse;

// Twelve values of four bytes make the 48. The first ten go to values[0] to values[9], the
// eleventh and twelfth to valueA and valueB.
TEST(SingleAttributeResponse, PlayerAttributesAreFortyEightBytes) {
    Body b;
    for (uint32_t i = 1; i <= 12; ++i) b.u32(i * 10);
    ASSERT_EQ(b.bytes().size(), SingleAttributeResponse::kPlayerAttributesSize);
    nettest::PacketPtr p = nettest::reply(0xad01, b);
    SingleAttributeResponse r;
    // A new response has type 0 and no record; the record is there once a read has run.
    EXPECT_EQ(r.getType(), 0);
    EXPECT_EQ(r.getRecord(), nullptr);
    r.readPlayerAttributes(p.get());
    ASSERT_TRUE(p->isValid());
    EXPECT_EQ(p->remaining(), 0u);
    ASSERT_NE(r.getRecord(), nullptr);
    EXPECT_EQ(r.getRecord()->values[0], 10u);
    EXPECT_EQ(r.getRecord()->values[9], 100u);
    EXPECT_EQ(r.getRecord()->valueA, 110u);
    EXPECT_EQ(r.getRecord()->valueB, 120u);

    // Four bytes where 48 are needed. The failure is looked up on the packet, which turns invalid
    // when a read runs past its end.
    nettest::PacketPtr shortOne = nettest::reply(0xad01, Body().u32(1));
    r.readPlayerAttributes(shortOne.get());
    EXPECT_FALSE(shortOne->isValid());
}

TEST(SingleAttributeResponse, AUnitTemplateIsTwentySevenFieldsInWireOrder) {
    Body b;
    // Each number equals the field's place on the wire, 1 to 27, with the two texts at places 8
    // and 12, so a swapped or skipped read shows at once. The digits in the member names are not
    // these places: byte8 holds the second field.
    b.u32(1).u8(2).u32(3).u32(4).u8(5).u16(6).u8(7).str("wolf").u16(9).u16(10).u16(11).str("grey");
    for (uint32_t i = 13; i <= 20; ++i) b.u32(i);
    b.u8(21).u16(22).u16(23).u16(24).u16(25).u8(26).u8(27);
    nettest::PacketPtr p = nettest::reply(0xad02, b);
    SingleAttributeResponse r;
    r.readUnitTemplate(p.get());
    ASSERT_TRUE(p->isValid());
    EXPECT_EQ(p->remaining(), 0u);
    const quorvel::SingleAttributeRecord& t = *r.getRecord();
    EXPECT_EQ(t.id, 1u);
    EXPECT_EQ(t.byte8, 2);
    EXPECT_EQ(t.int9, 3u);
    EXPECT_EQ(t.int10, 4u);
    EXPECT_EQ(t.byte11, 5);
    EXPECT_EQ(t.short12, 6);
    EXPECT_EQ(t.byte13, 7);
    EXPECT_EQ(t.name, "wolf");
    EXPECT_EQ(t.short15, 9);
    EXPECT_EQ(t.short17, 11);
    EXPECT_EQ(t.secondText, "grey");
    EXPECT_EQ(t.values[0], 13u);
    EXPECT_EQ(t.values[7], 20u);
    // A template fills eight of the slots, 13 to 20, and leaves the ninth at zero.
    EXPECT_EQ(t.values[8], 0u);
    EXPECT_EQ(t.byte3, 21);
    EXPECT_EQ(t.short4, 22);
    EXPECT_EQ(t.short7, 25);
    EXPECT_EQ(t.byte21, 26);
    EXPECT_EQ(t.byte22, 27);
    // The least size counts both texts as empty, so "wolf" and "grey" add four bytes each.
    EXPECT_EQ(b.bytes().size(), SingleAttributeResponse::kLeastTemplateSize + 4 + 4);
}

TEST(SingleAttributeResponse, SkillEffectsAreCountedAgainstTheBody) {
    Body b;
    b.u16(2).u32(998).u16(5).u16(7).u32(1001).u16(6).u16(8);
    // A u16 count, then eight bytes an entry: the skill as u32, sound and anim as u16.
    nettest::PacketPtr p = nettest::reply(0xad06, b);
    std::vector<quorvel::SingleSkillEffect> effects;
    ASSERT_TRUE(SingleAttributeResponse::readSkillEffects(p.get(), effects));
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].skill, 998u);
    EXPECT_EQ(effects[0].sound, 5);
    EXPECT_EQ(effects[0].anim, 7);
    EXPECT_EQ(effects[1].skill, 1001u);
    EXPECT_EQ(effects[1].anim, 8);

    // A count the body cannot hold, an entry cut short, no count at all.
    for (Body bad : {Body().u16(0xffff).u32(1).u16(2).u16(3), Body().u16(2).u32(1).u16(2).u16(3).u32(4),
                     Body().u8(1)}) {
        nettest::PacketPtr q = nettest::reply(0xad06, bad);
        // Starts with three old entries, so the empty list afterwards shows that a failed read
        // clears its output. The first body claims 65535 entries, 524280 bytes, and holds one.
        effects.assign(3, quorvel::SingleSkillEffect());
        EXPECT_FALSE(SingleAttributeResponse::readSkillEffects(q.get(), effects));
        EXPECT_TRUE(effects.empty());
    }
    // A count of zero is a success with an empty list; the return value is what tells it from a
    // failure.
    nettest::PacketPtr none = nettest::reply(0xad06, Body().u16(0));
    EXPECT_TRUE(SingleAttributeResponse::readSkillEffects(none.get(), effects));
    EXPECT_TRUE(effects.empty());
}

}  // namespace
