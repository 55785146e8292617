// The avatar replies decoded as the server sends them: the attribute
// sheet, the change list, the equipment and look answers, the results of
// a switch and a purchase, and the synchronisation list; each refuses a
// count its body cannot hold.
#include <gtest/gtest.h>

#include "game/net/AvatarMessages.h"
#include "game/net/AvatarSyncMessages.h"
#include "game/net/NetPackage.h"
#include "tests/game/net/TestBody.h"

namespace {

using nettest::Body;
using namespace quorvel;

Body itemList(std::initializer_list<uint16_t> slots) {
    Body b;
    b.u16(uint32_t(slots.size()));
    for (uint16_t s : slots) {
        nettest::ItemFields f;
        f.slot = s;
        nettest::itemRecord(b, f, true);
    }
    return b;
}

Body syncItem(Body& b, int32_t key, uint32_t id, const std::string& name, uint8_t state) {
    return b.u32(uint32_t(key)).u32(id).str(name).u32(3).u32(4).u32(0).str("text").u32(0).u32(10).u32(20).u8(state);
}

TEST(AvatarMessages, TheAttributeSheetKeepsBothListsAndTheFiveValues) {
    Body b;
    for (uint32_t i = 0; i < 44; ++i) b.u32(i == 9 ? uint32_t(-50) : i * 10);
    b.u8(13).u32(100).u32(200).u32(30).u32(40).u32(3260);
    nettest::PacketPtr p = nettest::reply(AvatarAttributeResponse::kTypeField, b);
    AvatarAttributeResponse r;
    ASSERT_TRUE(r.decode(p.get()));
    EXPECT_EQ(int32_t(r.firstSet[9]), -50);
    EXPECT_EQ(r.firstSet[21], 210u);
    EXPECT_EQ(r.secondSet[0], 220u);
    EXPECT_EQ(r.secondSet[21], 430u);
    EXPECT_EQ(r.profession, 13);
    EXPECT_EQ(r.maxHp, 200u);
    EXPECT_EQ(r.power, 3260u);
    nettest::PacketPtr shortened = nettest::reply(AvatarAttributeResponse::kTypeField, b.prefix(b.size() - 1));
    AvatarAttributeResponse damaged;
    EXPECT_FALSE(damaged.decode(shortened.get()));
}

TEST(AvatarMessages, TheChangeListPairsCodesWithTheirOwnedFlags) {
    Body b;
    b.u32(3).u32(13).u8(1).u32(2).u8(0).u32(0x118).u8(0).u32(500);
    nettest::PacketPtr p = nettest::reply(AvatarProfChangeResponse::kTypeField, b);
    AvatarProfChangeResponse r;
    ASSERT_TRUE(r.decode(p.get()));
    ASSERT_EQ(r.getCount(), 3u);
    EXPECT_EQ(r.entries[0].code, 13u);
    EXPECT_EQ(r.entries[0].owned, 1);
    EXPECT_EQ(r.entries[2].code, 0x118u) << "the list keeps the value; the windows take its low byte";
    EXPECT_EQ(r.getPrice(), 500u);
    Body huge;
    huge.u32(1000000).u32(2).u8(0);
    nettest::PacketPtr q = nettest::reply(AvatarProfChangeResponse::kTypeField, huge);
    AvatarProfChangeResponse refused;
    EXPECT_FALSE(refused.decode(q.get())) << "a count past the body";
    EXPECT_TRUE(refused.entries.empty());
}

TEST(AvatarMessages, EquipmentAnswersReadItemsAndOnlyTheLookAnswerReadsTheFigure) {
    Body items = itemList({1, 12});
    nettest::PacketPtr p = nettest::reply(msg::avatar::kEquipReply, items);
    AvatarEquipResponse equip(msg::avatar::kEquipReply);
    ASSERT_TRUE(equip.decode(p.get()));
    ASSERT_EQ(equip.items.size(), 2u);
    EXPECT_EQ(equip.items[1]->slot, 12);
    EXPECT_TRUE(equip.parts.empty());

    Body look = itemList({3});
    look.u8(13).u8(1).u8(2);
    look.u8(1).u16(7).u16(0).u16(1001).u16(0).u16(0);
    look.u8(200).u16(0).u16(0).u16(77).u16(0).u16(0);
    look.u32(4100).u32(0);
    nettest::PacketPtr q = nettest::reply(msg::avatar::kLookReply, look);
    AvatarEquipResponse figure(msg::avatar::kLookReply);
    ASSERT_TRUE(figure.decode(q.get()));
    EXPECT_EQ(figure.profession, 13);
    EXPECT_EQ(figure.gender, 1);
    ASSERT_EQ(figure.parts.size(), 2u);
    EXPECT_EQ(figure.parts[0].weaponKind, 7);
    EXPECT_EQ(figure.parts[0].look, 1001);
    EXPECT_EQ(figure.parts[1].part, 200) << "kept as sent: the page skips what it cannot place";
    EXPECT_EQ(figure.firstEffect, 4100u);

    Body tooMany;
    tooMany.u16(40);
    nettest::PacketPtr r = nettest::reply(msg::avatar::kEquipReply, tooMany);
    AvatarEquipResponse refused(msg::avatar::kEquipReply);
    EXPECT_FALSE(refused.decode(r.get()));
    EXPECT_TRUE(refused.items.empty());
}

TEST(AvatarMessages, ResultsReadTheirTailOnlyWithFlagZero) {
    struct Case {
        const char* what;
        uint8_t flag;
        Body body;
        uint8_t result, code;
        bool succeeded;
    };
    Case cases[] = {
        {"switched", 0, Body().str("ok").u8(1).u8(24), 1, 24, true},
        {"failed", 0, Body().str("no").u8(0), 0, 0, false},
        {"refused", 3, Body().str("busy"), 0, 0, false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        nettest::PacketPtr p = nettest::reply(AvatarProfChangeResult::kTypeField, c.body, c.flag);
        AvatarProfChangeResult r;
        ASSERT_TRUE(r.decode(p.get()));
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.succeeded(), c.succeeded);
        EXPECT_EQ(p->remaining(), 0u);
    }
    nettest::PacketPtr bought = nettest::reply(AvatarProfBuyResult::kTypeField, Body().str("yours").u32(700).u32(800));
    AvatarProfBuyResult b;
    ASSERT_TRUE(b.decode(bought.get()));
    EXPECT_TRUE(b.bought());
    EXPECT_EQ(b.diamonds, 700u);
    EXPECT_EQ(b.price, 800u);
    nettest::PacketPtr refused = nettest::reply(AvatarProfBuyResult::kTypeField, Body().str("poor"), 1);
    AvatarProfBuyResult n;
    ASSERT_TRUE(n.decode(refused.get()));
    EXPECT_FALSE(n.bought());
    EXPECT_EQ(n.notice, "poor");
}

TEST(AvatarMessages, TheSyncListIsOrderedBySignedKeyAndALaterKeyWins) {
    Body b;
    b.u32(4);
    syncItem(b, 7, 501, "first seven", 1);
    syncItem(b, -3, 502, "minus three", 0);
    syncItem(b, 12, 503, "twelve", 2);
    syncItem(b, 7, 504, "second seven", 1);
    b.u32(150).u32(200);
    nettest::PacketPtr p = nettest::reply(AvatarSyncResponse::kTypeField, b);
    AvatarSyncResponse r;
    ASSERT_TRUE(r.decode(p.get()));
    ASSERT_EQ(r.items.size(), 3u);
    auto it = r.items.begin();
    EXPECT_EQ(it->first, -3);
    EXPECT_EQ((++it)->second.name, "second seven");
    EXPECT_EQ((++it)->first, 12);
    EXPECT_EQ(r.getOwned1(), 150u);
    EXPECT_EQ(r.getOwned2(), 200u);

    Body empty;
    empty.u32(0).u32(1).u32(2);
    nettest::PacketPtr q = nettest::reply(AvatarSyncResponse::kTypeField, empty);
    AvatarSyncResponse none;
    ASSERT_TRUE(none.decode(q.get()));
    EXPECT_TRUE(none.items.empty());
    EXPECT_EQ(none.getOwned2(), 2u);

    Body huge;
    huge.u32(0x7FFFFFFF).u32(1);
    nettest::PacketPtr h = nettest::reply(AvatarSyncResponse::kTypeField, huge);
    AvatarSyncResponse refused;
    EXPECT_FALSE(refused.decode(h.get()));
}

}  // namespace
