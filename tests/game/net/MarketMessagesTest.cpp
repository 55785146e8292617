// The auction market's replies and the shop, market and exchange lists:
// golden bodies, every prefix refused, the special forms of each type.
#include <gtest/gtest.h>

#include <functional>

#include "game/net/AuctionReplies.h"
#include "game/net/ExchangeListResponse.h"
#include "game/net/MyPublishResponse.h"
#include "game/net/MySteryShopResponse.h"
#include "game/net/NetPackage.h"
#include "game/net/OrderListResponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/PublishedOrderResponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/ShoppingResponse.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;

namespace {

// Appends one auction listing and returns the same Body for chaining. After the item come time
// left, text, price and four single bytes, which the page test expects as shownByte 7, markFlag 1,
// refineLevel 5 and suffixFlag 1.
Body& listing(Body& b, uint64_t id, const std::string& name, uint32_t price) {
    nettest::ItemFields f;
    f.name = name;
    b.id(id);
    // With false the item record is written without a slot, which is why the page test expects
    // hasSlot to be false.
    nettest::itemRecord(b, f, false);
    return b.u32(125).str("seller").u32(price).u8(7).u8(1).u8(5).u8(1);
}

// Appends one purchase order around a default item. The same record is read by MyPublishResponse
// and PublishedOrderResponse, so a change here affects the tests of both.
Body& order(Body& b, uint64_t id) {
    b.id(id);
    nettest::itemRecord(b, nettest::ItemFields{}, false);
    // The numbers are distinct so that swapped fields show up: the 4 is read as value4, 9 as
    // wantedCount, 250 as unitPrice and the last 3 as shownByte.
    return b.u32(60).str("note").u32(4).u32(9).u32(250).u8(2).u8(3);
}

// Builds a nested configuration: three single-byte settings, a counted list of qualities, then a
// counted list of categories. Each category has its own counted lists of level texts and of
// subcategories.
Body config() {
    Body b;
    b.u8(5).u8(10).u8(8);
    b.u8(2).u8(1).str("Common").u8(2).str("Rare");
    b.u8(2);
    b.u8(7).str("Arms").u8(2).str("30-39").str("40-49").u8(1).u8(3).str("Swords");
    // A category without levels or subcategories still needs both zero counts; leaving one out
    // would make the body end early.
    b.u8(9).str("Potions").u8(0).u8(0);
    return b;
}

// Every prefix of a body must fail to decode.
void refusesEveryPrefix(const Body& b, uint16_t type, const std::function<bool(NetPackage*)>& decode) {
    // The full length is left out because it must succeed. This works only for bodies whose last
    // byte is required and of which no shorter part is a complete message.
    for (size_t n = 0; n < b.size(); ++n) {
        nettest::PacketPtr cut = nettest::reply(type, b.prefix(n));
        EXPECT_FALSE(decode(cut.get())) << "prefix " << n << " of 0x" << std::hex << type;
    }
}

TEST(AuctionConfig, ReadsRatesQualitiesAndTheCategoryTree) {
    const Body b = config();
    nettest::PacketPtr p = nettest::reply(kAuctionConfig, b);
    AuctionConfig c;
    ASSERT_TRUE(c.read(p.get()));
    // Nothing may be left over, which shows that the nested counts were followed exactly to the
    // end of the body.
    EXPECT_EQ(p->remaining(), 0u);
    EXPECT_EQ(c.taxPercent, 5);
    EXPECT_EQ(c.feePercent, 10);
    EXPECT_EQ(c.listingLimit, 8);
    ASSERT_EQ(c.qualities.size(), 2u);
    EXPECT_EQ(c.qualities[1].name, "Rare");
    ASSERT_EQ(c.categories.size(), 2u);
    EXPECT_EQ(c.categories[0].id, 7);
    EXPECT_EQ(c.categories[0].levels, (std::vector<std::string>{"30-39", "40-49"}));
    ASSERT_EQ(c.categories[0].subs.size(), 1u);
    EXPECT_EQ(c.categories[0].subs[0].name, "Swords");
    EXPECT_TRUE(c.categories[1].subs.empty());
    // Reads into a new object each time, since a failed read leaves earlier contents in place.
    refusesEveryPrefix(b, kAuctionConfig, [](NetPackage* p) { return AuctionConfig().read(p); });
}

TEST(AuctionConfig, ADamagedReplyLeavesTheKeptConfiguration) {
    nettest::PacketPtr good = nettest::reply(kAuctionConfig, config());
    AuctionConfig c;
    ASSERT_TRUE(c.read(good.get()));
    // Twelve bytes cover the three settings, the quality count and part of the quality list, so
    // the read fails after several fields have already been parsed.
    nettest::PacketPtr bad = nettest::reply(kAuctionConfig, config().prefix(12));
    EXPECT_FALSE(c.read(bad.get()));
    // The two categories come from the first read. A failed read must not touch the object, so new
    // values may be taken over only once the whole body has been read.
    EXPECT_EQ(c.categories.size(), 2u);
}

// One form of the auction page: the reply type, the kind passed to read, and the bytes that stand
// ahead of the part all forms share.
struct PageCase {
    const char* what;
    uint16_t type;
    AuctionPage::Kind kind;
    Body head;
};

TEST(AuctionPage, AllThreeFormsReadTheirListingsAndKeepWholePageNumbers) {
    // The forms differ only in their opening bytes: none for listings, a u32 for the price check
    // and a u8 for own listings. Reading with the wrong kind would shift every later field.
    const PageCase cases[] = {
        {"listings", kAuctionList, AuctionPage::Kind::kListings, Body()},
        {"price check", kAuctionItemList, AuctionPage::Kind::kPriceCheck, Body().u32(0xAAAAAAAA)},
        {"own", kAuctionOwnList, AuctionPage::Kind::kOwn, Body().u8(0xEE)},
    };
    for (const PageCase& c : cases) {
        Body b = c.head;
        // 256 pages: a low byte would read as none.
        b.u32(256).u32(255).u8(2);
        // The two listings differ in id, name and price, so a record that is repeated or swapped
        // would be noticed.
        listing(b, 0x0700000000000101ull, "Sword", 900);
        listing(b, 0x0700000000000102ull, "Shield", 40);
        nettest::PacketPtr p = nettest::reply(c.type, b);
        AuctionPage page;
        ASSERT_TRUE(page.read(p.get(), c.kind)) << c.what;
        EXPECT_EQ(p->remaining(), 0u) << c.what;
        EXPECT_EQ(page.pageCount, 256u) << c.what;
        EXPECT_EQ(page.pageNo, 255u) << c.what;
        ASSERT_EQ(page.listings.size(), 2u) << c.what;
        const AuctionItemInfoReponse& first = *page.listings[0];
        EXPECT_EQ(first.listingId.toU64(), 0x0700000000000101ull);
        // The item is dereferenced below, so the test has to stop here if it is null.
        ASSERT_NE(first.getItem(), nullptr);
        EXPECT_EQ(first.getItem()->name, "Sword");
        EXPECT_FALSE(first.getItem()->hasSlot);
        EXPECT_EQ(first.timeLeft, 125u);
        EXPECT_EQ(first.text, "seller");
        EXPECT_EQ(first.price, 900u);
        EXPECT_EQ(first.shownByte, 7);
        EXPECT_EQ(first.markFlag, 1);
        EXPECT_EQ(first.refineLevel, 5);
        EXPECT_EQ(first.suffixFlag, 1);
        EXPECT_EQ(page.listings[1]->price, 40u);
        // The kind must match the case's opening bytes, so the callback captures the case; this is
        // safe by reference because it is called only within this loop pass.
        refusesEveryPrefix(b, c.type, [&](NetPackage* p) { return AuctionPage().read(p, c.kind); });
    }
}

TEST(AuctionPage, ACountPastTheBytesLeftIsRefused) {
    Body b;
    // A count of 200 fits its byte but not the short filler behind it, so the page must be
    // refused.
    b.u32(1).u32(0).u8(200).fill(70);
    nettest::PacketPtr p = nettest::reply(kAuctionList, b);
    EXPECT_FALSE(AuctionPage().read(p.get(), AuctionPage::Kind::kListings));
}

TEST(MyPublishResponse, ReadsItsOrdersAndRefusesEveryPrefix) {
    Body b;
    // A leading byte comes first, then the page count 3, the page number 1 and the order count 2.
    b.u8(1).u32(3).u32(1).u8(2);
    order(b, 0x0700000000000201ull);
    order(b, 0x0700000000000202ull);
    nettest::PacketPtr p = nettest::reply(MyPublishResponse::kTypeField, b);
    auto r = decodeReply<MyPublishResponse>(p.get(), MyPublishResponse::kTypeField);
    // decodeReply returns null when the body cannot be read, so this check has to come before any
    // field is used.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->pageCount, 3u);
    EXPECT_EQ(r->pageNo, 1u);
    ASSERT_EQ(r->orders.size(), 2u);
    EXPECT_EQ(r->orders[1].orderId.toU64(), 0x0700000000000202ull);
    EXPECT_EQ(r->orders[0].text, "note");
    EXPECT_EQ(r->orders[0].wantedCount, 9u);
    EXPECT_EQ(r->orders[0].unitPrice, 250u);
    EXPECT_EQ(r->orders[0].shownByte, 3);
    ASSERT_NE(r->orders[0].item.get(), nullptr);
    EXPECT_EQ(r->orders[0].item->name, "Potion");
    refusesEveryPrefix(b, MyPublishResponse::kTypeField, [](NetPackage* p) {
        return decodeReply<MyPublishResponse>(p, MyPublishResponse::kTypeField) != nullptr;
    });
}

TEST(PublishedOrderResponse, AFirstValueOfZeroIsTheWholeBodyAndTheSupplyFormIsKeptAs0xd041) {
    // Four zero bytes form a complete reply: when the first value is 0, neither a second page
    // value nor an order count follows.
    nettest::PacketPtr empty = nettest::reply(0xd041, Body().u32(0));
    auto none = decodeReply<PublishedOrderResponse>(empty.get(), PublishedOrderResponse::kTypeField);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(empty->remaining(), 0u);
    EXPECT_TRUE(none->orders.empty());

    Body b;
    b.u32(2).u32(1).u8(1);
    order(b, 0x0700000000000301ull);
    nettest::PacketPtr p = nettest::reply(PublishedOrderResponse::kSupplyStationType, b);
    auto r = decodeReply<PublishedOrderResponse>(p.get(), PublishedOrderResponse::kSupplyStationType);
    ASSERT_NE(r, nullptr);
    // The packet was decoded under the supply station type, but the object reports 0xd041, so
    // later code sees one type for both forms.
    EXPECT_EQ(r->getType(), 0xd041);
    EXPECT_EQ(r->pageValue1, 2u);
    ASSERT_EQ(r->orders.size(), 1u);
    EXPECT_EQ(r->orders[0].value4, 4u);
    // The first value of this body is 2, so its four-byte prefix is incomplete. With 0 there, that
    // prefix would be the valid empty form and the check would not hold.
    refusesEveryPrefix(b, 0xd041, [](NetPackage* p) {
        return decodeReply<PublishedOrderResponse>(p, PublishedOrderResponse::kTypeField) != nullptr;
    });
}

TEST(OrderListResponse, ReadsItemsWithoutSlotsAndAnEmptyList) {
    Body b;
    b.u32(4).u32(2).u8(2);
    nettest::ItemFields second;
    second.name = "Ore";
    // The first item keeps the default fields and the second is renamed, so the name "Ore" at
    // index 1 shows that the order is kept.
    nettest::itemRecord(b, nettest::ItemFields{}, false);
    nettest::itemRecord(b, second, false);
    nettest::PacketPtr p = nettest::reply(OrderListResponse::kTypeField, b);
    auto r = decodeReply<OrderListResponse>(p.get(), OrderListResponse::kTypeField);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->pageValue1, 4u);
    EXPECT_EQ(r->pageValue2, 2u);
    ASSERT_EQ(r->items.size(), 2u);
    EXPECT_EQ(r->items[1]->name, "Ore");
    refusesEveryPrefix(b, 0x400b, [](NetPackage* p) {
        return decodeReply<OrderListResponse>(p, OrderListResponse::kTypeField) != nullptr;
    });
    nettest::PacketPtr empty = nettest::reply(0x400b, Body().u32(0).u32(0).u8(0));
    auto none = decodeReply<OrderListResponse>(empty.get(), OrderListResponse::kTypeField);
    // An empty list still gives an object; null is kept for replies that could not be read.
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->items.empty());
}

TEST(ExchangeListResponse, BothTypesReadTheEntriesAndAreKeptAs0xd045) {
    for (uint16_t type : {uint16_t(0xd045), uint16_t(0xd044)}) {
        Body b;
        // Only 0xd044 has this byte in front. Reading it for 0xd045 as well would move every
        // following field by one byte.
        if (type == 0xd044) b.u8(6);
        b.u32(11).u32(12).u8(2);
        b.id(0x0700000000000401ull).u32(1).u32(2).u32(3).u8(4);
        b.id(0x0700000000000402ull).u32(5).u32(6).u32(7).u8(8);
        nettest::PacketPtr p = nettest::reply(type, b);
        auto r = decodeReply<ExchangeListResponse>(p.get(), type);
        ASSERT_NE(r, nullptr) << std::hex << type;
        EXPECT_EQ(r->getType(), 0xd045);
        // The form without a leading byte leaves the field at 0.
        EXPECT_EQ(r->leadByte, type == 0xd044 ? 6 : 0);
        EXPECT_EQ(r->value1, 11u);
        ASSERT_EQ(r->entries.size(), 2u);
        EXPECT_EQ(r->entries[1].id.toU64(), 0x0700000000000402ull);
        EXPECT_EQ(r->entries[1].value3, 7u);
        EXPECT_EQ(r->entries[1].value4, 8);
        refusesEveryPrefix(b, type, [type](NetPackage* p) {
            return decodeReply<ExchangeListResponse>(p, type) != nullptr;
        });
    }
}

TEST(MySteryShopResponse, ReadsTheGoodsWithTheirItems) {
    Body b;
    b.u8(1).u32(2).u32(3).u8(2);
    // Each of the goods is a byte, a u32 and another byte, followed directly by its item record,
    // so the second entry reads correctly only if the first item was consumed exactly.
    b.u8(9).u32(500).u8(1);
    nettest::itemRecord(b, nettest::ItemFields{}, false);
    b.u8(8).u32(600).u8(0);
    nettest::itemRecord(b, nettest::ItemFields{}, false);
    nettest::PacketPtr p = nettest::reply(MySteryShopResponse::kTypeField, b);
    auto r = decodeReply<MySteryShopResponse>(p.get(), MySteryShopResponse::kTypeField);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->value3, 3u);
    ASSERT_EQ(r->goods.size(), 2u);
    EXPECT_EQ(r->goods[1].value2, 600u);
    ASSERT_NE(r->goods[1].item.get(), nullptr);
    // 1001 is the template id of a default ItemFields, which both goods use.
    EXPECT_EQ(r->goods[1].item->templateId, 1001u);
    refusesEveryPrefix(b, 0x7b01, [](NetPackage* p) {
        return decodeReply<MySteryShopResponse>(p, MySteryShopResponse::kTypeField) != nullptr;
    });
}

TEST(ShoppingLists, ReadBothListsAndConsumeTheTexts) {
    Body b;
    // Each list is a u16 count followed by entries of a u16 goods id and three texts. Empty texts
    // are included because they still have to be stepped over.
    b.u16(2).u16(31).str("a").str("b").str("c").u16(32).str("").str("").str("");
    b.u16(1).u16(40).str("x").str("yy").str("zzz");
    nettest::PacketPtr p = nettest::reply(ShoppingResponse::kTypeField, b);
    ShoppingLists lists;
    ASSERT_TRUE(lists.read(p.get()));
    // The texts themselves are not compared. Reaching the end of the body, and finding id 40 in
    // the second list, shows that all three were consumed for each entry.
    EXPECT_EQ(p->remaining(), 0u);
    ASSERT_EQ(lists.first.size(), 2u);
    ASSERT_EQ(lists.second.size(), 1u);
    EXPECT_EQ(lists.first[1]->getGoodsId(), 32);
    EXPECT_EQ(lists.second[0]->getGoodsId(), 40);
    EXPECT_EQ(lists.second[0]->getType(), 0x4e01);
    refusesEveryPrefix(b, 0x4e01, [](NetPackage* p) { return ShoppingLists().read(p); });
    // The count is a full u16: 256 entries are kept whole, not wrapped to 0;
    // a count the bytes left cannot hold is refused.
    Body many;
    many.u16(256);
    // The ids run from 0 to 255, so the last entry also proves that the order was kept.
    for (int i = 0; i < 256; ++i) many.u16(uint16_t(i)).str("").str("").str("");
    many.u16(0);
    nettest::PacketPtr big = nettest::reply(0x4e01, many);
    ShoppingLists wide;
    ASSERT_TRUE(wide.read(big.get()));
    EXPECT_EQ(wide.first.size(), 256u);
    EXPECT_EQ(wide.first[255]->getGoodsId(), 255);
    Body overstated;
    // Announces 65535 entries but holds one, followed by a well-formed empty second list.
    overstated.u16(0xFFFF).u16(1).str("").str("").str("").u16(0);
    nettest::PacketPtr lying = nettest::reply(0x4e01, overstated);
    EXPECT_FALSE(ShoppingLists().read(lying.get()));
}

}  // namespace
