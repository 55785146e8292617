// The gem screens' replies and the fashion composition's messages: whole
// bodies read field for field, every cut body refused, counts bounded by
// the bytes left.
#include <gtest/gtest.h>

#include <string>

#include "game/net/GemMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;

namespace {

Body gem(uint32_t templateId, uint16_t count, const std::string& name = "Ruby") {
    Body b;
    nettest::ItemFields f;
    f.templateId = templateId;
    f.count = count;
    f.name = name;
    f.kind = 3;
    return nettest::itemRecord(b, f, false);
}

template <class T>
void expectEveryPrefixRefused(uint16_t type, const Body& whole) {
    const std::vector<uint8_t>& bytes = whole.bytes();
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + long(n));
        nettest::PacketPtr p = nettest::reply(type, prefix);
        T r;
        EXPECT_FALSE(r.decode(p.get())) << n << " of " << bytes.size();
    }
}

TEST(MountMaterialResponse, SocketsGemsAndCandidatesInOrder) {
    Body b;
    b.u16(0).str("ok").u16(7).u8(2).u8(2).u8(3).append(gem(501, 1)).u8(1).append(gem(502, 1));
    b.u8(1).append(gem(600, 4, "Topaz"));
    nettest::PacketPtr p = nettest::reply(0x580b, b);
    MountMaterialResponse r;
    ASSERT_TRUE(r.decode(p.get()));
    EXPECT_EQ(r.refineLevel, 7);
    EXPECT_EQ(r.openSockets, 2);
    ASSERT_EQ(r.inlaidGems.size(), 2u);
    EXPECT_EQ(r.inlaidGems[0].socket, 3);
    EXPECT_EQ(r.inlaidGems[0].gem->templateId, 501u);
    EXPECT_EQ(r.inlaidGems[1].socket, 1);
    ASSERT_EQ(r.candidateGems.size(), 1u);
    EXPECT_EQ(r.candidateGems[0]->name, "Topaz");
    EXPECT_EQ(r.candidateGems[0]->count, 4);
    expectEveryPrefixRefused<MountMaterialResponse>(0x580b, b);

    // Both lists empty: only the fixed fields are read.
    Body empty;
    empty.u16(1).str("").u16(0).u8(0).u8(0).u8(0);
    nettest::PacketPtr q = nettest::reply(0x580b, empty);
    MountMaterialResponse e;
    ASSERT_TRUE(e.decode(q.get()));
    EXPECT_EQ(q->remaining(), 0u);
    EXPECT_TRUE(e.inlaidGems.empty());
    EXPECT_TRUE(e.candidateGems.empty());

    // A count the bytes left cannot hold is refused before it is looped over.
    Body big;
    big.u16(0).str("").u16(0).u8(4).u8(200).u8(1).append(gem(1, 1));
    nettest::PacketPtr c = nettest::reply(0x580b, big);
    MountMaterialResponse m;
    EXPECT_FALSE(m.decode(c.get()));
}

TEST(GemReplies, CompositionConversionAndExchangeTermsReadWhole) {
    Body comp;
    comp.u16(9).append(gem(700, 7)).u16(3).append(gem(710, 2, "Dust")).u16(1).u32(250).append(gem(701, 0, "Big"));
    {
        nettest::PacketPtr p = nettest::reply(0x5f01, comp);
        GemCompInfoResponse r;
        ASSERT_TRUE(r.decode(p.get()));
        EXPECT_EQ(r.maxCount, 9);
        EXPECT_EQ(r.sourceGem->count, 7);
        EXPECT_EQ(r.sourcePerComposition, 3);
        EXPECT_EQ(r.extraMaterial->name, "Dust");
        EXPECT_EQ(r.extraPerComposition, 1);
        EXPECT_EQ(r.goldPerComposition, 250u);
        EXPECT_EQ(r.resultGem->templateId, 701u);
    }
    expectEveryPrefixRefused<GemCompInfoResponse>(0x5f01, comp);

    Body change;
    change.append(gem(800, 5)).u32(100).append(gem(810, 7, "Stone")).u32(2).u8(1).u8(2);
    change.append(gem(820, 3)).append(gem(821, 1)).append(gem(830, 9)).append(gem(831, 1));
    {
        nettest::PacketPtr p = nettest::reply(0x5f19, change);
        GemChangeInfoResponse r;
        ASSERT_TRUE(r.decode(p.get()));
        EXPECT_EQ(r.goldPerUnit, 100u);
        EXPECT_EQ(r.material->count, 7);
        EXPECT_EQ(r.materialPerUnit, 2u);
        EXPECT_EQ(r.materialWaived, 1);
        ASSERT_EQ(r.targets.size(), 2u);
        EXPECT_EQ(r.targets[0].choice->templateId, 820u);
        EXPECT_EQ(r.targets[1].product->templateId, 831u);
    }
    expectEveryPrefixRefused<GemChangeInfoResponse>(0x5f19, change);

    Body exchange;
    exchange.u32(900).str("Opal").u16(4).u16(61).u8(2).u8(0).u16(2);
    exchange.u32(901).str("Jade").u16(1).u16(62).u8(3).u8(1).u32(902).str("Onyx").u16(6).u16(63).u8(1).u8(0);
    exchange.u32(40);
    {
        nettest::PacketPtr p = nettest::reply(0x5f2d, exchange);
        GemExchangeInfoResponse r;
        ASSERT_TRUE(r.decode(p.get()));
        EXPECT_EQ(r.sourceGem.name, "Opal");
        EXPECT_EQ(r.sourceGem.count, 4);
        ASSERT_EQ(r.targets.size(), 2u);
        EXPECT_EQ(r.targets[1].templateId, 902u);
        EXPECT_EQ(r.targets[1].count, 6);
        EXPECT_EQ(r.targets[0].detailParam, 1);
        EXPECT_EQ(r.goldPerUnit, 40u);
    }
    expectEveryPrefixRefused<GemExchangeInfoResponse>(0x5f2d, exchange);
}

TEST(FashionCompRequest, WritesTheItemModeCountAndMaterials) {
    FashionCompRequest req;
    const uint8_t item[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    req.fashionId.setBytes(item);
    req.mode = 3;
    req.materials.emplace_back(0x11u);
    req.materials.emplace_back(0x22u);
    EXPECT_EQ(nettest::requestBody(req), "0102030405060708" "03" "0200" "1100000000000000" "2200000000000000");
}

TEST(FashionCompResponse, LongListsAreReadInFullWidthAndSelectionStartsClear) {
    Body info;
    info.id(0x99).u16(1).u8(2).str("Robe").u16(3).u16(4).u32(5).u32(6);
    info.u16(200);
    for (int i = 0; i < 200; ++i) info.str("n").u16(uint32_t(i));
    info.u16(1).u32(77).u16(8).u8(9);
    info.u16(200);
    for (int i = 0; i < 200; ++i) info.u32(uint32_t(i)).u16(1).u8(2);
    nettest::PacketPtr p = nettest::reply(0x5f11, info);
    FashionCompResponse r;
    ASSERT_TRUE(r.read(p.get()));
    EXPECT_EQ(p->remaining(), 0u);
    EXPECT_EQ(r.name, "Robe");
    ASSERT_EQ(r.named.size(), 200u);
    EXPECT_EQ(r.named[199].value, 199);
    ASSERT_NE(r.single, nullptr);
    EXPECT_EQ(r.single->value1, 77u);
    ASSERT_EQ(r.terms.size(), 200u);
    EXPECT_EQ(r.terms[150].value1, 150u);

    Body mats;
    mats.u16(0).u16(2);
    mats.id(0x31).u16(1).u16(2).u8(3).str("Silk").u32(4).u8(1);
    mats.id(0x32).u16(1).u16(2).u8(3).str("Lace").u32(4).u8(1);
    nettest::PacketPtr q = nettest::reply(0x5f13, mats);
    r.materialsLoaded = true;
    ASSERT_TRUE(r.readMaterials(q.get()));
    EXPECT_TRUE(r.requirementIds.empty());
    EXPECT_TRUE(r.requirementCounts.empty());
    ASSERT_EQ(r.materials.size(), 2u);
    EXPECT_EQ(r.materials[1].name, "Lace");
    for (const auto& m : r.materials) {
        EXPECT_EQ(m.ownFlag, 1);
        EXPECT_FALSE(m.selected);
        EXPECT_FALSE(m.clientFlag);
    }

    struct Case {
        const char* what;
        Body body;
        bool ok;
        size_t materials;
    } cases[] = {
        {"a and b 0", Body().u16(0).u16(0), true, 0},
        {"negative counts", Body().u16(0xffff).u16(0x8000), true, 0},
        {"pairs", Body().u16(1).u32(5).u16(6).u16(0), true, 0},
        {"count past the body", Body().u16(0).u16(3).id(1), false, 0},
        {"cut pair", Body().u16(2).u32(5), false, 0},
    };
    for (const Case& c : cases) {
        nettest::PacketPtr m = nettest::reply(0x5f13, c.body);
        FashionCompResponse f;
        EXPECT_EQ(f.readMaterials(m.get()), c.ok) << c.what;
        EXPECT_EQ(f.materials.size(), c.materials) << c.what;
    }
}

}  // namespace
