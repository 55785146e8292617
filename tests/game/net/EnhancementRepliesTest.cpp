// The enhancement pages' replies: refining materials with their closing
// number and the rest of 0x2b41, socket punching with its gems, and the
// awakening state with its five attribute records; every prefix of a good
// body refused.
#include <gtest/gtest.h>

#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/PunchMaterialResponse.h"
#include "game/net/RefiningMaterialsResponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/WakeMaterialsResponse.h"
#include "tests/game/net/EnhancementBodies.h"

using namespace quorvel;
using nettest::Body;

namespace {

// The refining reply as the page reads it: materials, then the rest, one check.
bool readRefining(const Body& b, RefiningMaterialsResponse& m, RefiningState& rest, uint8_t flag = 0) {
    nettest::PacketPtr p = nettest::reply(0x2b41, b, flag);
    m.read(p.get());
    rest.read(p.get());
    return p->isValid();
}

TEST(RefiningMaterialsResponse, MaterialsEndWithTheClosingNumber) {
    // n 0: the count and the closing u32 alone.
    {
        Body b;
        b.u8(5).u8(1).u8(0).u32(777);
        nettest::PacketPtr p = nettest::reply(0x2b41, b);
        RefiningMaterialsResponse r;
        EXPECT_EQ(r.getType(), 0x2b41);
        ASSERT_TRUE(r.decode(p.get()));
        EXPECT_EQ(r.level, 5);
        EXPECT_TRUE(r.materials.empty());
        EXPECT_EQ(r.cost, 777u);
        EXPECT_EQ(p->remaining(), 0u);
    }
    // n 2: the closing u32 follows the second material's last field.
    enhancetest::RefiningBody body;
    body.materials = {{101, 12, 2, "Ore", 3, 5}, {102, 13, 4, "Gem", 2, 1}};
    body.cost = 4321;
    body.message = "<b>careful</b>";
    body.currentPercents = {{"Crit", 1250}};
    RefiningMaterialsResponse m;
    RefiningState rest;
    ASSERT_TRUE(readRefining(body.build(), m, rest));
    ASSERT_EQ(m.materials.size(), 2u);
    EXPECT_EQ(m.materials[1].templateId, 102u);
    EXPECT_EQ(m.materials[1].name, "Gem");
    EXPECT_EQ(m.materials[1].needed, 2);
    EXPECT_EQ(m.materials[1].owned, 1);
    EXPECT_EQ(m.cost, 4321u);
    EXPECT_EQ(rest.message, "<b>careful</b>");
    ASSERT_EQ(rest.currentPercents.size(), 1u);
    EXPECT_EQ(rest.currentPercents[0].value, 1250u);
    EXPECT_EQ(rest.luckyOwned, 3);
    EXPECT_EQ(rest.luckyMax, 2u);
    // The body is whole whatever the flag says.
    RefiningMaterialsResponse again;
    RefiningState againRest;
    EXPECT_TRUE(readRefining(body.build(), again, againRest, 1));
    const Body whole = body.build();
    for (size_t n = 0; n < whole.size(); ++n) {
        RefiningMaterialsResponse cut;
        RefiningState cutRest;
        nettest::PacketPtr p = nettest::reply(0x2b41, whole.prefix(n));
        cut.read(p.get());
        cutRest.read(p.get());
        EXPECT_FALSE(p->isValid()) << "prefix " << n;
    }
}

TEST(RefiningMaterialsResponse, ACountOf128OrMoreIsRefused) {
    for (uint32_t n : {128u, 200u, 255u}) {
        Body b;
        b.u8(1).u8(0).u8(n).fill(16 * 255);
        nettest::PacketPtr p = nettest::reply(0x2b41, b);
        RefiningMaterialsResponse r;
        EXPECT_FALSE(r.decode(p.get())) << n;
        EXPECT_TRUE(r.materials.empty());
    }
}

TEST(RefineResult, BothFormsAreCheckedAtTheirEnd) {
    Body ok;
    ok.u16(14).u8(3).str("Iron Sword").u32(0x8002).u8(5).str("note").u8(4).u32(6);
    nettest::PacketPtr p = nettest::reply(0x2b43, ok);
    RefineResult r;
    ASSERT_TRUE(r.read(p.get()));
    EXPECT_EQ(r.iconId, 14);
    EXPECT_EQ(r.name, "Iron Sword");
    EXPECT_EQ(r.flags, 0x8002u);
    EXPECT_EQ(r.level, 5);
    EXPECT_EQ(r.code, 4);
    EXPECT_EQ(r.luckyMax, 6u);
    Body refused;
    refused.u16(0).u8(0).str("x").u32(0).u8(0).str("Not enough gold").u8(0);
    nettest::PacketPtr q = nettest::reply(0x2b43, refused, 1);
    std::string message;
    ASSERT_TRUE(RefineResult::readRefusal(q.get(), &message));
    EXPECT_EQ(message, "Not enough gold");
    for (const Body* body : {&ok, &refused}) {
        for (size_t n = 0; n < body->size(); ++n) {
            nettest::PacketPtr cut = nettest::reply(0x2b43, body->prefix(n), body == &ok ? 0 : 1);
            RefineResult c;
            std::string m = "kept";
            EXPECT_FALSE(body == &ok ? c.read(cut.get()) : RefineResult::readRefusal(cut.get(), &m)) << n;
            EXPECT_EQ(m, "kept");
        }
    }
}

TEST(PunchMaterialResponse, ReadsTheCostTheGemsAndTheText) {
    enhancetest::PunchBody body;
    body.gems = {{2, 13}, {3, 14}};
    const Body whole = body.build();
    nettest::PacketPtr p = nettest::reply(0x5801, whole);
    ReplyHolder<PunchMaterialResponse> r = decodeReply<PunchMaterialResponse>(p.get(), PunchMaterialResponse::kTypeField);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(p->remaining(), 0u);
    EXPECT_EQ(r->refineLevel, 4);
    EXPECT_EQ(r->openSockets, 3);
    EXPECT_TRUE(r->option);
    EXPECT_EQ(r->money, 500u);
    ASSERT_NE(r->material, nullptr);
    EXPECT_EQ(r->material->count, 3);
    EXPECT_EQ(r->material->name, "Drill");
    EXPECT_EQ(r->owned, 2);
    ASSERT_EQ(r->info.gems.size(), 2u);
    EXPECT_EQ(r->info.gems[1].socket, 3);
    EXPECT_EQ(r->info.gems[1].item->iconId, 14);
    EXPECT_EQ(r->confirmText, "Open the next socket?");
    for (size_t n = 0; n < whole.size(); ++n) {
        nettest::PacketPtr cut = nettest::reply(0x5801, whole.prefix(n));
        EXPECT_EQ(decodeReply<PunchMaterialResponse>(cut.get(), PunchMaterialResponse::kTypeField), nullptr) << n;
    }
}

TEST(WakeMaterialsResponse, ReadsTheHeadFiveRecordsTextsAndMaterials) {
    enhancetest::WakeBody body;
    body.level = 2;
    body.currentDirection = 3;
    body.current.ranges = {{"Damage", 10, 20}};
    body.current.kind1 = {{"Crit", 1, 5}};
    body.current.extra = {"Glows"};
    body.refusals = {"", "Too weak", "", ""};
    body.materials[1] = {{9101, "Big", 14, 5, 65536, 70000}, {9102, "Small", 15, 0, 0, 0}};
    body.materials[3].clear();
    body.directions[2].hasSet = true;
    body.directions[2].bonuses = {{"Attack +10", 1, 2}, {"Speed", 0, 4}};
    body.directions[3].kind0 = {{"Defence", 0, 99}};
    const Body whole = body.build();
    nettest::PacketPtr p = nettest::reply(0x7702, whole);
    ReplyHolder<WakeMaterialsResponse> r = decodeReply<WakeMaterialsResponse>(p.get(), WakeMaterialsResponse::kTypeField);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(p->remaining(), 0u);
    EXPECT_EQ(r->header.name, "Iron Sword");
    EXPECT_EQ(r->header.refineLevel, 2);
    EXPECT_EQ(r->header.currentDirection, 3);
    EXPECT_EQ(r->header.level, 2);
    // Kind 0 then kind 1 in one list, kind 2 in its own.
    ASSERT_EQ(r->current.lines.size(), 2u);
    EXPECT_EQ(r->current.lines[1].name, "Crit");
    EXPECT_EQ(r->current.lines[1].tag, 1);
    ASSERT_EQ(r->current.rangeLines.size(), 1u);
    EXPECT_EQ(r->current.textLines, std::vector<std::string>{"Glows"});
    EXPECT_EQ(r->refusals[1], "Too weak");
    ASSERT_EQ(r->materials[1].size(), 2u);
    EXPECT_EQ(r->materials[1][0].owned, 65536u) << "kept whole: 65,536 owned is not none";
    EXPECT_EQ(r->materials[1][0].needed, 70000u);
    EXPECT_TRUE(r->materials[3].empty());
    EXPECT_FALSE(r->directions[0].hasGroup) << "a record without a set ends after its text lines";
    ASSERT_TRUE(r->directions[2].hasGroup);
    EXPECT_EQ(r->directions[2].groupEntries.size(), 2u);
    EXPECT_EQ(r->directions[2].groupEntries[0].a, 1);
    ASSERT_EQ(r->directions[3].lines.size(), 1u);
    EXPECT_EQ(r->directions[3].lines[0].valueB, 99u);
    for (size_t n = 0; n < whole.size(); ++n) {
        nettest::PacketPtr cut = nettest::reply(0x7702, whole.prefix(n));
        EXPECT_EQ(decodeReply<WakeMaterialsResponse>(cut.get(), WakeMaterialsResponse::kTypeField), nullptr) << n;
    }
}

}  // namespace
