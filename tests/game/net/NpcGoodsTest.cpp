/*
 * Builds reply bodies field by field for goods pages, a mission list, questions and a shop page,
 * decodes them and checks what comes out; one request is checked the other way, from object to
 * bytes. The helpers that append a record to a Body hold the wire layout in one place, so a
 * changed field order is changed there. The shop helpers take the declared count apart from the
 * number of entries written, which lets a body claim more than it holds. Zero counts are tested as
 * valid empty results, while a count the body cannot back up must make decode return false.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/net/AllQuestions.h"
#include "game/net/NetPackage.h"
#include "game/net/NpcMissionList.h"
#include "game/net/NpcPackRequest.h"
#include "game/net/NpcPackResponse.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/Question.h"
#include "game/net/ShoppingDetailResponse.h"
#include "game/net/UnitId.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;
using nettest::requestBody;
using nettest::ItemFields;

namespace {

// The id goes out in array order, 0x11 first and 0x03 last, with no byte swapping. A request made
// without a unit still writes eight zero bytes, so the body keeps its length.
TEST(NpcPackRequest, WritesTheCharactersEightIdBytesOnly) {
    uint8_t bytes[8] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x03};
    UnitId npc(bytes);
    NpcPackRequest request(&npc);
    EXPECT_EQ(request.getType(), 0x2600);
    EXPECT_EQ(requestBody(request), "1122334455667703");
    NpcPackRequest none;
    EXPECT_EQ(requestBody(none), "0000000000000000");
}

// Four bytes come before the item record: one for the position, two for the icon, one for the
// flag. A change to this order has to match what NpcPackResponse reads.
Body& goods(Body& b, uint8_t position, uint16_t icon, uint8_t flag, uint32_t templ) {
    b.u8(position).u16(icon).u8(flag);
    ItemFields f;
    f.templateId = templ;
    return nettest::itemRecord(b, f, false);
}

// A page is its name, a 32-bit id and an 8-bit goods count, then that many goods. The first page's
// size is its count, 2, although one of its goods sits at position 9, so the size is no upper
// bound for slots.
TEST(NpcPackResponse, ReadsPagesIntoNamedContainers) {
    Body b;
    b.u8(2);
    b.str("Weapons").u32(31).u8(2);
    goods(b, 0, 500, 1, 1001);
    goods(b, 9, 501, 2, 1002);  // position beyond the page size
    b.str("Empty").u32(32).u8(0);
    nettest::PacketPtr packet = nettest::reply(0x2601, b);
    NpcPackResponse r;
    ASSERT_TRUE(r.decode(packet.get()));
    // Nothing may be left over: a field read too narrow could still give plausible values but
    // would leave bytes behind.
    EXPECT_EQ(packet->remaining(), 0u);
    ASSERT_EQ(r.getPages().size(), 2u);
    Pack* weapons = r.getPages()[0];
    EXPECT_EQ(weapons->getName(), "Weapons");
    EXPECT_EQ(weapons->getId(), 31u);
    EXPECT_EQ(weapons->getSize(), 2);
    EXPECT_EQ(weapons->getKind(), 0);
    ASSERT_NE(weapons->getItem(0), nullptr);
    EXPECT_EQ(weapons->getItem(0)->goodsIcon, 500);
    EXPECT_TRUE(weapons->getItem(0)->goodsFlag);
    ASSERT_NE(weapons->getItem(9), nullptr) << "the position is kept as the slot";
    // The second goods' flag byte is 2 and reads as false, so the flag means "equal to 1" here
    // rather than "not zero".
    EXPECT_FALSE(weapons->getItem(9)->goodsFlag);
    EXPECT_EQ(weapons->getItem(9)->templateId, 1002u);
    Pack* empty = r.getPages()[1];
    EXPECT_EQ(empty->getSize(), 0);
    EXPECT_EQ(empty->getItemCount(), 0u);
}

TEST(NpcPackResponse, AZeroPageCountAndCountsTheBodyCannotHold) {
    NpcPackResponse r;
    nettest::PacketPtr packet = nettest::reply(0x2601, Body().u8(0));
    ASSERT_TRUE(r.decode(packet.get()));
    EXPECT_TRUE(r.getPages().empty());

    Body manyGoods;
    // 255 goods are declared and one follows, so the read has to fail instead of keeping the
    // single good one.
    manyGoods.u8(1).str("P").u32(1).u8(255);
    goods(manyGoods, 0, 1, 1, 1);
    NpcPackResponse r2;
    packet = nettest::reply(0x2601, manyGoods);
    EXPECT_FALSE(r2.decode(packet.get()));

    NpcPackResponse r3;
    // The same check one level up: 200 pages are declared and one empty page follows.
    packet = nettest::reply(0x2601, Body().u8(200).str("P").u32(1).u8(0));
    EXPECT_FALSE(r3.decode(packet.get()));
}

// The two bodies go through one response object. A decode that appended would leave two pages, "A"
// and "B"; the single "B" shows that the old list is dropped first.
TEST(NpcPackResponse, ASecondReadReplacesThePages) {
    NpcPackResponse r;
    Body one;
    one.u8(1).str("A").u32(1).u8(1);
    goods(one, 0, 1, 1, 7);
    nettest::PacketPtr packet = nettest::reply(0x2601, one);
    ASSERT_TRUE(r.decode(packet.get()));
    packet = nettest::reply(0x2601, Body().u8(1).str("B").u32(2).u8(0));
    ASSERT_TRUE(r.decode(packet.get()));
    ASSERT_EQ(r.getPages().size(), 1u);
    EXPECT_EQ(r.getPages()[0]->getName(), "B");
}

TEST(NpcMissionList, ReadsItsEntries) {
    Body b;
    // An entry is a 32-bit id, a byte, the name and two 16-bit numbers; carried4 is the last of
    // them, 6 for "Bears".
    b.u16(2).u32(700).u8(1).str("Wolves").u16(3).u16(4).u32(701).u8(2).str("Bears").u16(5).u16(6);
    nettest::PacketPtr packet = nettest::reply(0x2701, b);
    NpcMissionList r;
    ASSERT_TRUE(r.decode(packet.get()));
    ASSERT_EQ(r.missions.size(), 2u);
    EXPECT_EQ(r.missions[1].missionId, 701u);
    EXPECT_EQ(r.missions[1].name, "Bears");
    EXPECT_EQ(r.missions[1].carried4, 6);
    NpcMissionList huge;
    // 65535 entries are declared with only four bytes behind the count.
    packet = nettest::reply(0x2701, Body().u16(0xFFFF).u32(1));
    EXPECT_FALSE(huge.decode(packet.get()));
}

TEST(AllQuestions, AQuestionWithoutAnswersAndOneWithTwo) {
    Body b;
    b.u8(2);
    b.u32(1).str("Who are you?").u8(9).u8(0);
    b.u32(2).str("Ready?").u8(8).u8(2).u32(10).str("Yes").u32(11).u32(20).str("No").u32(21);
    nettest::PacketPtr packet = nettest::reply(0x3601, b);
    AllQuestions r;
    // The number is not part of the body. It is set before decode and must still be 55 afterwards,
    // so decode may not reset the whole object.
    r.npcNumber = 55;
    ASSERT_TRUE(r.decode(packet.get()));
    EXPECT_EQ(r.npcNumber, 55u);
    ASSERT_EQ(r.questions.size(), 2u);
    EXPECT_EQ(r.questions[0]->text, "Who are you?");
    EXPECT_TRUE(r.questions[0]->answers.empty());
    ASSERT_EQ(r.questions[1]->answers.size(), 2u);
    EXPECT_EQ(r.questions[1]->answers[1].text, "No");
    // An answer has a 32-bit number on both sides of its text, 20 and 21 here; value is the one
    // after the text.
    EXPECT_EQ(r.questions[1]->answers[1].value, 21u);
}

// Values for one goods entry of the shop page. The count fields are what the body declares and the
// present fields are how many list entries are written; they differ only when a test wants a lying
// body. Both prices are above 65535, so cutting them to 16 bits would show as 4464 and 100.
struct ShopGoods {
    uint32_t listPrice = 70000;
    uint32_t currentPrice = 65536 + 100;
    uint16_t firstCount = 1;
    int firstPresent = 1;
    uint16_t secondCount = 2;
    int secondPresent = 2;
};

// Writes one goods entry with its two nested lists. Each list has a 16-bit count in front, and one
// byte stands between the end of the first list and the count of the second.
Body& shopGoods(Body& b, const ShopGoods& g) {
    b.u16(12).str("Mount").u8(5).str("Fast").u8(1).u32(g.listPrice).u32(g.currentPrice).u8(2).u8(3)
        .u16(400).u8(1).u16(7);
    b.u16(g.firstCount);
    for (int i = 0; i < g.firstPresent; ++i) {
        b.u32(90 + i).str("part").u16(3);
    }
    b.u8(4).u16(g.secondCount);
    for (int i = 0; i < g.secondPresent; ++i) {
        b.u8(1).u16(2).u8(3);
    }
    return b.u8(5).u32(1234).u16(6);
}

// The page header carries count while present entries follow, so shop(3, 2) promises one entry too
// many.
Body shop(uint16_t count, int present, const ShopGoods& g = ShopGoods()) {
    Body b;
    b.u16(14).str("Deals").u16(count);
    for (int i = 0; i < present; ++i) {
        shopGoods(b, g);
    }
    return b;
}

TEST(ShoppingDetailResponse, PricesKeepTheirFullThirtyTwoBits) {
    nettest::PacketPtr packet = nettest::reply(0x4e03, shop(1, 1));
    ShoppingDetailResponse r;
    ASSERT_TRUE(r.decode(packet.get()));
    EXPECT_EQ(packet->remaining(), 0u);
    EXPECT_EQ(r.getPageId(), 14);
    EXPECT_EQ(r.getPageText(), "Deals");
    ASSERT_EQ(r.getGoodsCount(), 1u);
    const ShoppingDetailResponse::Goods& g = r.goods[0];
    EXPECT_EQ(g.listPrice, 70000u) << "not 4464";
    EXPECT_EQ(g.currentPrice, 65636u);
    EXPECT_EQ(g.goodsId, 12);
    EXPECT_EQ(g.name, "Mount");
    EXPECT_EQ(g.badgeNumber, 3);
    EXPECT_EQ(g.iconId, 400);
    EXPECT_TRUE(g.flag);
    ASSERT_EQ(g.firstList.size(), 1u);
    EXPECT_EQ(g.firstList[0].text, "part");
    ASSERT_EQ(g.secondList.size(), 2u);
    EXPECT_EQ(g.secondList[1].b, 2);
    EXPECT_EQ(g.captionNumber, 1234u);
    EXPECT_EQ(g.carried18, 6);
}

// The body is built when its test runs: a case list is built at every start
// of the test binary, whichever tests it then runs.
struct ShopCase {
    // nettest::CaseName reads this field by name to build the test's name, so it must stay unique
    // within the suite.
    std::string name;
    std::function<Body()> body;
    bool decodes;
    size_t goods;
};

// GoogleTest finds this through the argument's namespace and prints the case's name; without it a
// failure would show the struct's raw bytes.
void PrintTo(const ShopCase& c, std::ostream* os) {
    *os << c.name;
}

class ShopCounts : public ::testing::TestWithParam<ShopCase> {};

// The goods count is compared only after a successful decode, so the 0 given in the refused cases
// is just a filler.
TEST_P(ShopCounts, AreCheckedAgainstTheBodyAndTheEightBitIndex) {
    const ShopCase& c = GetParam();
    nettest::PacketPtr packet = nettest::reply(0x4e03, c.body());
    ShoppingDetailResponse r;
    EXPECT_EQ(r.decode(packet.get()), c.decodes);
    if (c.decodes) {
        EXPECT_EQ(r.getGoodsCount(), c.goods);
    }
}

// Changes the first list alone; the second keeps its matching defaults of 2 and 2, so a refusal
// can only come from the list under test.
ShopGoods firstList(uint16_t count, int present) {
    ShopGoods g;
    g.firstCount = count;
    g.firstPresent = present;
    return g;
}

ShopGoods secondList(uint16_t count, int present) {
    ShopGoods g;
    g.secondCount = count;
    g.secondPresent = present;
    return g;
}

// The 256 cases write all 256 entries, so they are refused for the limit and not for missing
// bytes; 255 is the largest count accepted for the goods and for the first list.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopCounts,
    ::testing::Values(ShopCase{"NoGoods", [] { return shop(0, 0); }, true, 0},
                      ShopCase{"Goods255", [] { return shop(255, 255); }, true, 255},
                      ShopCase{"Goods256AreRefused", [] { return shop(256, 256); }, false, 0},
                      ShopCase{"GoodsBeyondTheBody", [] { return shop(3, 2); }, false, 0},
                      ShopCase{"FirstList255", [] { return shop(1, 1, firstList(255, 255)); }, true, 1},
                      ShopCase{"FirstList256IsRefused", [] { return shop(1, 1, firstList(256, 256)); }, false, 0},
                      ShopCase{"SecondList256IsRefused", [] { return shop(1, 1, secondList(256, 256)); }, false, 0},
                      ShopCase{"SecondListBeyondTheBody", [] { return shop(1, 1, secondList(60000, 2)); }, false, 0}),
    nettest::CaseName());

}  // namespace
