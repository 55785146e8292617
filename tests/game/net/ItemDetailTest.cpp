#include <gtest/gtest.h>

#include <string>

#include "game/net/EquipAttributeBlock.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/UnitId.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;
using Detail = PropItemDetailInfoReponse;

namespace {

struct DetailRelease {
    void operator()(Detail* d) const { d->release(); }
};
using DetailPtr = std::unique_ptr<Detail, DetailRelease>;

Body common(uint8_t kind, uint8_t timeFlag = 1) {
    Body b;
    b.u32(5001).u16(77).str("Blade").u16(3).u16(0xFFFF).u8(4).u8(1).u8(2).u8(timeFlag);
    if (timeFlag == 1) {
        b.u32(3600);
    }
    b.u32(250).str("A <b>sharp</b> blade").u32(0x1808).u8(kind);
    return b;
}

DetailPtr decodeDetail(const Body& body, bool expectOk = true, size_t expectLeft = 0) {
    nettest::PacketPtr packet = nettest::reply(0x250a, body);
    DetailPtr d(new Detail());
    EXPECT_EQ(d->decode(packet.get()), expectOk);
    if (expectOk) {
        EXPECT_EQ(packet->remaining(), expectLeft);
    }
    return d;
}

Body& composeTail(Body& b) {
    b.u16(2);
    b.u32(11).u16(12).u8(1).str("Ore").u16(5).u16(2);
    b.u32(21).u16(22).u8(2).str("Gem").u16(1).u16(0);
    return b.u32(9001).str("Target").u8(5).u16(99).u32(12345);
}

TEST(ItemDetail, CommonPartWithATimeLimit) {
    Body b = common(9);
    b.u8(1).u32(2).u32(3).u8(0);
    DetailPtr d = decodeDetail(b);
    EXPECT_EQ(d->getType(), 0x250a);
    EXPECT_EQ(d->templateId, 5001u);
    EXPECT_EQ(d->iconId, 77);
    EXPECT_EQ(d->name, "Blade");
    EXPECT_EQ(d->count, 3);
    EXPECT_EQ(d->requiredLevel, -1);
    EXPECT_EQ(d->quality, 4);
    EXPECT_EQ(d->permissionB, 1);
    EXPECT_EQ(d->permissionA, 2);
    EXPECT_EQ(d->remainingSeconds, 3600u);
    EXPECT_EQ(d->price, 250u);
    EXPECT_EQ(d->description, "A <b>sharp</b> blade");
    EXPECT_EQ(d->flags, 0x1808u);
    EXPECT_EQ(d->kind, 9);
    EXPECT_EQ(d->plainBlock.type, 1);
    EXPECT_EQ(d->plainBlock.amount, 2u);
    EXPECT_EQ(d->plainBlock.extra, 3u);
    EXPECT_EQ(d->priceKind, 0);
}

TEST(ItemDetail, ATimeFlagOfTwoHasNoExtraNumber) {
    Body b = common(9, 2);
    b.u8(1).u32(2).u32(3).u8(0);
    DetailPtr d = decodeDetail(b);
    EXPECT_EQ(d->hasTimeLimit, 2);
    EXPECT_EQ(d->remainingSeconds, 0u);
    EXPECT_EQ(d->price, 250u);
}

TEST(ItemDetail, KindSevenWithoutHeadStillReadsItsSecondListAndClosingFields) {
    Body b = common(7);
    b.u8(0);
    composeTail(b).u8(0);
    DetailPtr d = decodeDetail(b);
    ASSERT_NE(d->composeBlock, nullptr);
    const Detail::ComposeBlock& c = *d->composeBlock;
    EXPECT_FALSE(c.hasMainMaterial);
    EXPECT_TRUE(c.candidates.empty());
    ASSERT_EQ(c.materials.size(), 2u);
    EXPECT_EQ(c.materials[1].name, "Gem");
    EXPECT_EQ(c.materials[0].needed, 5);
    EXPECT_EQ(c.materials[0].owned, 2);
    EXPECT_EQ(c.targetTemplateId, 9001u);
    EXPECT_EQ(c.targetName, "Target");
    EXPECT_EQ(c.targetIconId, 99);
    EXPECT_EQ(c.cost, 12345u);
}

TEST(ItemDetail, KindSevenWithHeadReadsItsCandidates) {
    Body b = common(7);
    b.u8(1).u32(31).u16(32).u8(3).str("Main").u8(40);
    b.u16(1).id(0x0102030405060708ull).u32(41).u16(42).u8(1).str("Cand").u8(50).u8(1).u32(600).u8(1);
    composeTail(b).u8(6);
    DetailPtr d = decodeDetail(b);
    const Detail::ComposeBlock& c = *d->composeBlock;
    EXPECT_TRUE(c.hasMainMaterial);
    EXPECT_EQ(c.mainMaterial.name, "Main");
    EXPECT_EQ(c.mainMaterial.level, 40);
    ASSERT_EQ(c.candidates.size(), 1u);
    ASSERT_NE(c.candidates[0].uid, nullptr);
    EXPECT_EQ(c.candidates[0].uid->toU64(), 0x0102030405060708ull);
    EXPECT_TRUE(c.candidates[0].confirmNeeded);
    EXPECT_EQ(c.candidates[0].gemFreeCost, 600u);
    EXPECT_EQ(c.candidates[0].location, 1);
    EXPECT_EQ(d->priceKind, 6);
}

TEST(ItemDetail, KindThreeReadsTwoListsAndASignedCountOfFfIsEmpty) {
    Body b = common(3);
    b.u8(2).str("Str").u32(1).u32(10).str("Agi").u32(2).u32(20);
    b.u8(0xff);  // -1: an empty list that consumes nothing further
    b.u8(2).u32(77);
    DetailPtr d = decodeDetail(b);
    ASSERT_EQ(d->intAttributes.size(), 2u);
    EXPECT_EQ(d->intAttributes[1].name, "Agi");
    EXPECT_EQ(d->intAttributes[1].value, 20u);
    EXPECT_TRUE(d->percentAttributes.empty());
    EXPECT_EQ(d->priceKind, 2);
    EXPECT_EQ(d->modeValue, 77u);
}

Body& equipAttr(Body& b, const std::string& name, uint32_t base) {
    return b.str(name).u32(base).u32(base + 1).u32(base + 2).u32(base + 3);
}

Body& attributeBlock(Body& b) {
    b.u8(1).str("A0").u32(1).u32(2);
    b.u8(1).str("R2").u32(3).u32(4);
    b.u8(1).str("A1").u32(5).u32(6);
    b.u8(2).str("line one").str("line two");
    return b.u8(1).str("Set").u8(2).u8(3).u8(1).str("Bonus").u8(1).u8(2);
}

// An equipment body: every optional part present, sockets 0, 5, 0.
Body equipment(uint8_t tailMode = 0) {
    Body b = common(1);
    b.u8(2).u8(3).u16(4).u8(3).u8(11).u8(12).u8(13).u8(1).str("Warriors only");
    for (uint32_t i = 0; i < 10; ++i) {
        b.u32(i == 3 ? 0xFFFFFFFE : 100 + i);
    }
    equipAttr(b.u8(1), "Atk", 10);
    equipAttr(b.u8(1), "Range", 20);
    equipAttr(b.u8(1), "Crit", 30);
    b.u8(5);  // refine level: both refine lists follow
    equipAttr(b.u8(1), "RefAtk", 40);
    b.u8(0);
    b.u8(9);  // not shown
    b.u8(3).u32(0);
    b.u32(5).str("Ruby").u8(4).u16(321).u8(1).str("Hp").u32(1).u32(50).u8(0x80);
    b.u32(0);
    b.u8(1).str("Dragon set").u8(4).u8(2).str("Helm").u8(1).str("Boots").u8(0);
    b.u8(1).str("2 pieces: +5").u8(1).u8(2);
    b.u8(2).str("Bound").str("Unique");
    b.u16(7).u8(1);
    attributeBlock(b);
    b.u8(tailMode);
    return b;
}

TEST(ItemDetail, EquipmentReadsEverySectionAndOnlyTheFullSlot) {
    DetailPtr d = decodeDetail(equipment());
    ASSERT_NE(d->equipment, nullptr);
    const Detail::EquipmentDetailBlock& e = *d->equipment;
    EXPECT_EQ(e.gender, 2);
    EXPECT_EQ(e.subType, 4);
    EXPECT_EQ(e.professions, (std::vector<uint8_t>{11, 12, 13}));
    EXPECT_EQ(e.limitText, "Warriors only");
    EXPECT_EQ(e.rating, 102u);
    EXPECT_EQ(e.ratingDelta, -2);
    EXPECT_EQ(e.ratingCDelta, 109);
    ASSERT_EQ(e.intAttributes.size(), 1u);
    EXPECT_EQ(e.intAttributes[0].value, 11u);
    EXPECT_EQ(e.intAttributes[0].bonus, 13u) << "the third number is dropped";
    ASSERT_EQ(e.ranges.size(), 1u);
    EXPECT_EQ(e.ranges[0].bonusMin, 22u);
    EXPECT_EQ(e.ranges[0].bonusMax, 23u);
    ASSERT_EQ(e.percentAttributes.size(), 1u);
    EXPECT_EQ(e.refineLevel, 5);
    ASSERT_EQ(e.refineIntBonuses.size(), 1u);
    EXPECT_EQ(e.refineIntBonuses[0].name, "RefAtk");
    EXPECT_TRUE(e.refinePercentBonuses.empty());
    ASSERT_EQ(e.sockets.size(), 3u);
    EXPECT_EQ(e.sockets[0].gemTemplateId, 0u);
    EXPECT_TRUE(e.sockets[0].gemName.empty());
    EXPECT_EQ(e.sockets[1].gemTemplateId, 5u);
    EXPECT_EQ(e.sockets[1].gemName, "Ruby");
    EXPECT_EQ(e.sockets[1].gemIconId, 321);
    ASSERT_EQ(e.sockets[1].intEntries.size(), 1u);
    EXPECT_EQ(e.sockets[1].intEntries[0].value, 50u);
    EXPECT_TRUE(e.sockets[1].percentEntries.empty()) << "a signed count of 0x80 is empty";
    EXPECT_EQ(e.sockets[2].gemTemplateId, 0u);
    EXPECT_TRUE(e.hasSuit);
    EXPECT_EQ(e.suitName, "Dragon set");
    EXPECT_EQ(e.suitCountA, 4);
    ASSERT_EQ(e.suitMembers.size(), 2u);
    EXPECT_EQ(e.suitMembers[1].name, "Boots");
    ASSERT_EQ(e.suitBonuses.size(), 1u);
    EXPECT_EQ(e.suitBonuses[0].pieces, 2);
    ASSERT_EQ(e.extraLines.size(), 2u);
    EXPECT_EQ(e.extraLines[1].text, "Unique");
    EXPECT_EQ(e.extraLines[1].flag, 1);
    EXPECT_EQ(e.plusLevel, 7);
    ASSERT_NE(e.awakening, nullptr);
    const EquipAttributeBlock& a = *e.awakening;
    ASSERT_EQ(a.lines.size(), 2u);
    EXPECT_EQ(a.lines[0].name, "A0");
    EXPECT_EQ(a.lines[0].tag, 0);
    EXPECT_EQ(a.lines[1].name, "A1");
    EXPECT_EQ(a.lines[1].tag, 1);
    ASSERT_EQ(a.rangeLines.size(), 1u);
    EXPECT_EQ(a.rangeLines[0].tag, 2);
    EXPECT_EQ(a.textLines, (std::vector<std::string>{"line one", "line two"}));
    EXPECT_TRUE(a.hasGroup);
    EXPECT_EQ(a.groupName, "Set");
    EXPECT_EQ(a.groupCountB, 3);
    ASSERT_EQ(a.groupEntries.size(), 1u);
    EXPECT_EQ(a.groupEntries[0].b, 2);
}

TEST(ItemDetail, EveryCutOfAnEquipmentBodyFailsAndFreesWhatItRead) {
    Body full = equipment(3);
    full.u8(1).u16(9).u8(1).str("note").u32(1).str("Coin").u8(2);
    ASSERT_TRUE(decodeDetail(full)->tokenPrice.present);
    for (size_t n = 0; n < full.size(); ++n) {
        nettest::PacketPtr packet = nettest::reply(0x250a, full.prefix(n));
        DetailPtr d(new Detail());
        EXPECT_FALSE(d->decode(packet.get())) << "cut at " << n << " of " << full.size();
    }
}

struct ModeCase {
    std::string name;
    uint8_t mode;
    Body tail;
    size_t left;
};

class TrailingModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(TrailingModes, ReadTheirFields) {
    const ModeCase& c = GetParam();
    Body b = common(9);
    b.u8(0).u32(0).u32(0).u8(c.mode).append(c.tail);
    DetailPtr d = decodeDetail(b, true, c.left);
    EXPECT_EQ(d->priceKind, c.mode);
    if ((c.mode == 1 || c.mode == 5) && c.left == 0) {
        EXPECT_TRUE(d->pointsPrice.present);
        EXPECT_EQ(d->pointsPrice.amount, 0x0203);
        EXPECT_EQ(d->pointsPrice.itemName, "Pts");
        EXPECT_EQ(d->pointsPrice.limit, 9u);
    }
}

Body pointsTail() {
    return Body().u8(1).u16(0x0203).u32(4).str("Pts").u8(5).u32(6).u32(9);
}

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrailingModes,
    ::testing::Values(ModeCase{"Mode1", 1, pointsTail(), 0},
                      ModeCase{"Mode5ReadsAsMode1", 5, pointsTail(), 0},
                      ModeCase{"Mode1AbsentReadsOnlyItsFlagAndAmount", 1, Body().u8(0).u16(7).u8(0xAA), 1},
                      ModeCase{"Mode2", 2, Body().u32(8), 0},
                      ModeCase{"Mode3Absent", 3, Body().u8(0).u16(1).u8(1).str("n").u8(0xAA), 1},
                      ModeCase{"Mode4", 4, Body().u8(1).u32(2).u8(3).u32(4).u32(5), 0},
                      ModeCase{"Mode6ReadsNothing", 6, Body().u32(0xAAAAAAAA), 4}),
    nettest::CaseName());

TEST(ItemDetail, ModeFourAndThreeKeepTheirFlags) {
    Body b = common(9);
    b.u8(0).u32(0).u32(0).u8(4).u8(2).u32(2).u8(3).u32(4).u32(5);
    EXPECT_FALSE(decodeDetail(b)->specialPrice.active) << "true only when exactly 1";
    Body t = common(9);
    t.u8(0).u32(0).u32(0).u8(3).u8(0).u16(1).u8(1).str("hidden");
    DetailPtr d = decodeDetail(t);
    EXPECT_FALSE(d->tokenPrice.present);
    EXPECT_TRUE(d->tokenPrice.hideNote);
    EXPECT_EQ(d->tokenPrice.note, "hidden");
}

TEST(ItemDetail, CountsTheBodyCannotHoldAreRefused) {
    Body cands = common(7);
    cands.u8(1).u32(31).u16(32).u8(3).str("Main").u8(40).u16(0x7fff);
    decodeDetail(cands, false);
    Body negative = common(7);
    negative.u8(1).u32(31).u16(32).u8(3).str("Main").u8(40).u16(0x8000);
    composeTail(negative).u8(0);
    EXPECT_TRUE(decodeDetail(negative)->composeBlock->candidates.empty());
    Body kind3 = common(3);
    kind3.u8(0x7f);
    decodeDetail(kind3, false);
}

}  // namespace

namespace {

TEST(EquipAttributeBlock, ASecondReadStartsFromAnEmptyBlock) {
    Body first;
    attributeBlock(first);
    Body second;
    second.u8(0).u8(0).u8(1).str("Only").u32(1).u32(2).u8(0).u8(0);
    nettest::PacketPtr a = nettest::reply(0x7702, first);
    nettest::PacketPtr b = nettest::reply(0x7702, second);
    EquipAttributeBlock block;
    block.read(a.get());
    ASSERT_TRUE(a->isValid());
    EXPECT_EQ(block.textLines.size(), 2u);
    block.read(b.get());
    ASSERT_TRUE(b->isValid());
    EXPECT_EQ(b->remaining(), 0u);
    ASSERT_EQ(block.lines.size(), 1u);
    EXPECT_EQ(block.lines[0].tag, 1);
    EXPECT_TRUE(block.rangeLines.empty());
    EXPECT_TRUE(block.textLines.empty());
    EXPECT_FALSE(block.hasGroup);
    EXPECT_TRUE(block.groupEntries.empty());
}

}  // namespace
