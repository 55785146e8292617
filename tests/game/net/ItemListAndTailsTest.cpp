// The gift-pack contents push and the short bodies around the item popup's
// replies: golden bodies, every prefix refused, counts checked against the
// bytes left.
#include <gtest/gtest.h>

#include <functional>

#include "game/net/ItemDetailTails.h"
#include "game/net/ItemListResponse.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/UnitId.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;

namespace {

// One count byte, then two entries of 15 bytes each: an 8-byte id, a one-byte quality, and count,
// icon id and slot as 16-bit values, 31 bytes in all. The second slot is 0xFFFF, so a reader that
// took slots as unsigned would give 65535 where the tests want -1.
Body twoEntries() {
    Body b;
    b.u8(2);
    b.id(0x0700000000000a11ull).u8(4).u16(3).u16(12).u16(5);
    b.id(0x0700000000000a12ull).u8(1).u16(1).u16(13).u16(0xFFFF);
    return b;
}

TEST(ItemListResponse, ReadsEveryEntryAndRefusesEveryPrefix) {
    const Body b = twoEntries();
    nettest::PacketPtr packet = nettest::reply(0x2512, b);
    auto list = decodeReply<ItemListResponse>(packet.get(), ItemListResponse::kTypeField);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(packet->remaining(), 0u);
    ASSERT_EQ(list->entries.size(), 2u);
    EXPECT_EQ(list->entries[0].uid, 0x0700000000000a11ull);
    EXPECT_EQ(list->entries[0].quality, 4);
    EXPECT_EQ(list->entries[0].count, 3);
    EXPECT_EQ(list->entries[0].iconId, 12);
    EXPECT_EQ(list->entries[0].slot, 5);
    EXPECT_EQ(list->entries[1].slot, -1) << "a slot is signed";
    // The loop stops at 30 bytes because all 31 decode. At n = 16 the first entry is complete but
    // the count still says 2, so a list with just the entries that fit must not come back.
    for (size_t n = 0; n < b.size(); ++n) {
        nettest::PacketPtr cut = nettest::reply(0x2512, b.prefix(n));
        EXPECT_EQ(decodeReply<ItemListResponse>(cut.get(), ItemListResponse::kTypeField), nullptr) << n;
    }
}

TEST(ItemListResponse, ACountTheBodyCannotHoldIsRefusedBeforeReading) {
    Body b;
    // 0x7F is the largest count that stays positive as a signed byte. 127 entries of 15 bytes need
    // 1905 bytes and only 45 follow; the three entries that would fit are not handed out.
    b.u8(0x7F).fill(15 * 3);
    nettest::PacketPtr packet = nettest::reply(0x2512, b);
    EXPECT_EQ(decodeReply<ItemListResponse>(packet.get(), ItemListResponse::kTypeField), nullptr);
}

TEST(ItemListResponse, ACountOf0x80OrAboveIsAnEmptyList) {
    // The count byte is signed: 0x80 is -128, 0xC8 is -56 and 0xFF is -1. A count below zero gives
    // a valid reply with no entries, not a null one, so callers must expect an empty list here.
    for (int count : {0x80, 0xC8, 0xFF}) {
        nettest::PacketPtr packet = nettest::reply(0x2512, Body().u8(uint8_t(count)));
        auto list = decodeReply<ItemListResponse>(packet.get(), ItemListResponse::kTypeField);
        ASSERT_NE(list, nullptr) << count;
        EXPECT_TRUE(list->entries.empty()) << count;
    }
}

TEST(ItemListResponse, NumbersCarryTheEntriesThereAndBack) {
    nettest::PacketPtr packet = nettest::reply(0x2512, twoEntries());
    auto list = decodeReply<ItemListResponse>(packet.get(), ItemListResponse::kTypeField);
    ASSERT_NE(list, nullptr);
    ItemListResponse back;
    ASSERT_TRUE(back.fromNumbers(list->toNumbers()));
    ASSERT_EQ(back.entries.size(), 2u);
    EXPECT_EQ(back.entries[1].uid, list->entries[1].uid);
    EXPECT_EQ(back.entries[1].slot, -1);
    EXPECT_EQ(back.entries[0].count, 3);
    std::vector<int64_t> broken = list->toNumbers();
    // With one number gone the last entry is incomplete. fromNumbers has to notice this before it
    // touches its entries, since the two already in back must survive the refusal.
    broken.pop_back();
    EXPECT_FALSE(back.fromNumbers(broken));
    EXPECT_EQ(back.entries.size(), 2u) << "a refused list keeps what was there";
}

// Each tail: its golden body reads, every shorter prefix fails and keeps nothing.
TEST(ItemDetailTails, GoldenBodiesReadAndEveryPrefixFails) {
    // Each read makes a fresh tail object, so nothing left by one prefix can help the next one
    // pass. The flag goes in with the packet because some tails choose their layout by it.
    struct Case {
        const char* name;
        Body body;
        uint8_t flag;
        std::function<bool(NetPackage*)> read;
    };
    // Kind 1 of the compose target has a 16-bit slot between the id and the 77, kind 2 has none.
    // The use question, under flag 2, goes on after its first text with two ids and a second text.
    std::vector<Case> cases = {
        {"supply counts", Body().u32(9).u32(40), 0, [](NetPackage* p) { SupplyCountsTail t; return t.read(p); }},
        {"compose target kind 1", Body().u8(1).id(0x0700000000000021ull).u16(4).u32(77).u8(3).u8(20), 0,
         [](NetPackage* p) { ComposeOwnedTail t; return t.readTarget(p); }},
        {"compose target kind 2", Body().u8(2).id(0x0700000000000021ull).u32(77).u8(3).u8(20), 0,
         [](NetPackage* p) { ComposeOwnedTail t; return t.readTarget(p); }},
        {"compose material", Body().u32(77).u8(3).u8(20).u8(1).id(0x0700000000000021ull), 0,
         [](NetPackage* p) { ComposeOwnedTail t; return t.readMaterial(p); }},
        {"use question", Body().u32(1).u16(2).str("x").id(1).id(2).str("Use it?"), 2,
         [](NetPackage* p) { ItemUseTail t; return t.read(p); }},
        {"use result", Body().u32(1).u16(2).str("done"), 0, [](NetPackage* p) { ItemUseTail t; return t.read(p); }},
        {"dismount cost", Body().u32(0).u32(30), 0, [](NetPackage* p) { DismountCostTail t; return t.read(p); }},
        {"gem freed", Body().id(0x0700000000000031ull), 0, [](NetPackage* p) { GemFreedTail t; return t.read(p); }},
    };
    for (Case& c : cases) {
        nettest::PacketPtr whole = nettest::reply(0x2a01, c.body, c.flag);
        EXPECT_TRUE(c.read(whole.get())) << c.name;
        EXPECT_EQ(whole->remaining(), 0u) << c.name;
        for (size_t n = 0; n < c.body.size(); ++n) {
            // The cut body must keep the case's flag. Under flag 0 the use question cut after "x"
            // would be a complete use result and would read successfully.
            nettest::PacketPtr cut = nettest::reply(0x2a01, c.body.prefix(n), c.flag);
            EXPECT_FALSE(c.read(cut.get())) << c.name << " prefix " << n;
        }
    }
}

TEST(ItemDetailTails, ComposeTargetKeepsTheOwnedInstanceAndTheDungeon) {
    nettest::PacketPtr p = nettest::reply(0x5f29, Body().u8(1).id(0x0700000000000021ull).u16(4).u32(77).u8(3).u8(20));
    ComposeOwnedTail t;
    ASSERT_TRUE(t.readTarget(p.get()));
    EXPECT_EQ(t.ownedKind, 1);
    ASSERT_NE(t.ownedUid, nullptr);
    EXPECT_EQ(t.ownedUid->toU64(), 0x0700000000000021ull);
    EXPECT_EQ(t.ownedSlot, 4);
    EXPECT_EQ(t.dungeonParam, 77u);
    EXPECT_EQ(t.dungeonType, 3);
    EXPECT_EQ(t.dungeonLevel, 20);
    // Kind 0 is a whole body of one byte: no owned instance and no dungeon follow. The tail then
    // reports kNoDungeon and a null ownedUid, so the id must be tested before it is used.
    nettest::PacketPtr other = nettest::reply(0x5f29, Body().u8(0));
    ComposeOwnedTail none;
    ASSERT_TRUE(none.readTarget(other.get()));
    EXPECT_EQ(none.dungeonType, ComposeOwnedTail::kNoDungeon);
    EXPECT_EQ(none.ownedUid, nullptr);
}

}  // namespace
