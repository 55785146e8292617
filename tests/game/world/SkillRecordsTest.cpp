// The records read from the world's messages: the damage record and the
// second reader of the skill record.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/SkillDisplay.h"
#include "game/net/NetPackage.h"
#include "game/net/UnitId.h"
#include "game/world/DamagedData.h"
#include "tests/game/net/TestBody.h"

namespace {

using quorvel::DamagedData;
using quorvel::NetPackage;

// The message type is the same for every record here, since the readers are given the package
// directly and not through a dispatcher.
std::unique_ptr<NetPackage> packet(const nettest::Body& body) {
    return std::unique_ptr<NetPackage>(nettest::receivedPacket(0x9105, 0, body.bytes()));
}

TEST(DamagedDataRead, EachKindReadsItsAmounts) {
    struct Case {
        uint8_t kind;
        int amounts;  // u32 fields the kind reads
        uint32_t value1, value2;
        int reaction;
    };
    const Case cases[] = {
        {1, 2, 500, 1, 1}, {3, 2, 70, 8, 2}, {2, 1, 3, 0, 0}, {4, 1, 44, 0, 3}, {5, 1, 55, 0, 0},
        // Unknown kinds read nothing more.
        {0, 0, 0, 0, 0}, {99, 0, 0, 0, 0}, {6, 0, 0, 0, 0},
    };
    // Kind 3, for example, reads 70 and then 8, gives reaction 2 and must leave the four bytes of
    // the trailing u32 unread.
    for (const Case& c : cases) {
        nettest::Body b;
        b.id(0x1900000000000007ull).u8(c.kind);
        if (c.amounts >= 1) b.u32(c.value1);
        if (c.amounts >= 2) b.u32(c.value2);
        b.u32(0xdeadbeef);  // what follows the record
        auto p = packet(b);
        DamagedData d;
        // A value other than 0 is set beforehand, so that a kind that clears the field can be told
        // from one that leaves it alone.
        d.value2 = 123;  // kinds 4 and 5 clear it
        ASSERT_TRUE(d.read(*p)) << int(c.kind);
        EXPECT_EQ(d.kind, c.kind);
        EXPECT_EQ(p->remaining(), 4u) << int(c.kind);
        ASSERT_NE(d.getAttacker(), nullptr);
        // The type is the top byte of the 64-bit id, 0x19 here.
        EXPECT_EQ(d.getAttacker()->getType(), 0x19);
        EXPECT_EQ(d.getAttacker()->toU64(), 0x1900000000000007ull);
        if (c.amounts > 0) {
            EXPECT_EQ(d.value1, c.value1) << int(c.kind);
            // Kind 2 reads a single amount, and its second value is not checked.
            if (c.kind != 2) {
                EXPECT_EQ(d.value2, c.value2) << int(c.kind);
            }
        }
        EXPECT_EQ(d.reaction(), c.reaction) << int(c.kind);
        EXPECT_EQ(d.isKind1(), c.kind == 1);
        EXPECT_EQ(d.isKind3(), c.kind == 3);
        EXPECT_EQ(d.isKind4(), c.kind == 4);
    }
}

TEST(DamagedDataRead, AShortBodyFails) {
    // An id takes eight bytes, so seven already fail. The others break off before the kind, before
    // or inside an amount; kind 3, for example, has its first amount and only two bytes of the
    // second.
    const std::vector<nettest::Body> shorts = {
        nettest::Body().fill(7),
        nettest::Body().id(5),
        nettest::Body().id(5).u8(1).u32(9),
        nettest::Body().id(5).u8(3).u32(9).u16(1),
        nettest::Body().id(5).u8(2).u16(1),
        nettest::Body().id(5).u8(4),
    };
    for (size_t i = 0; i < shorts.size(); ++i) {
        auto p = packet(shorts[i]);
        DamagedData d;
        // A short body shows twice: the read answers false and the package itself turns invalid.
        EXPECT_FALSE(d.read(*p)) << i;
        EXPECT_FALSE(p->isValid()) << i;
    }
}

TEST(SkillDisplayReaderB, ReadsTheCachedRecordInItsOrder) {
    nettest::Body b;
    // The record is 28 bytes long. Nearly every field has a value of its own, so two fields read
    // in the wrong order would show.
    b.u16(15).u16(2).u16(3).u16(27).u16(5).u16(6).u8(7).u16(8).u16(9).u16(10).u16(11).u8(1).u8(12).u8(13).u16(14).u16(
        16);
    auto p = packet(b);
    quorvel::SkillDisplay d;
    d.cooldown = 4;  // reader B leaves the cooldowns alone
    ASSERT_TRUE(d.readB(p.get()));
    EXPECT_EQ(p->remaining(), 0u);
    EXPECT_EQ(d.castTime, 15);
    EXPECT_EQ(d.castSound, 2);
    EXPECT_EQ(d.castEffect, 3);
    // 27 tenths are cut to 2 and not rounded to 3.
    EXPECT_EQ(d.holdTime, 2.0f) << "tenths to whole seconds";
    EXPECT_EQ(d.castSound2, 5);
    EXPECT_EQ(d.castEffect2, 6);
    EXPECT_EQ(d.skillFlag, 7);
    EXPECT_EQ(d.fireSound, 8);
    EXPECT_EQ(d.fireEffect, 9);
    EXPECT_EQ(d.projectileParam, 10);
    EXPECT_EQ(d.projectileId, 11);
    EXPECT_EQ(d.fireKind, 1);
    EXPECT_EQ(d.extraFlagA, 12);
    EXPECT_EQ(d.extraFlagB, 13);
    EXPECT_EQ(d.extraA, 14);
    EXPECT_EQ(d.extraB, 16);
    EXPECT_EQ(d.cooldown, 4.0f);

    // The copy takes everything but the cooldowns.
    quorvel::SkillDisplay e;
    // These differ from the 4 in the source record, so a copied cooldown would show.
    e.cooldown = 1;
    e.cooldownLeft = 2;
    e.copyFrom(d);
    EXPECT_EQ(e.extraB, 16);
    EXPECT_EQ(e.holdTime, 2.0f);
    EXPECT_EQ(e.cooldown, 1.0f);
    EXPECT_EQ(e.cooldownLeft, 2.0f);
}

TEST(SkillDisplayReaderB, AShortBodyFails) {
    // All cuts are below the 28 bytes needed: nothing, half of the first field, the end of the
    // first six fields, and just before the last two.
    for (size_t cut : {size_t(0), size_t(1), size_t(12), size_t(24)}) {
        nettest::Body b;
        b.fill(cut, 1);
        auto p = packet(b);
        quorvel::SkillDisplay d;
        EXPECT_FALSE(d.readB(p.get())) << cut;
    }
    quorvel::SkillDisplay d;
    // A null package is answered with false as well.
    EXPECT_FALSE(d.readB(nullptr));
}

}  // namespace
