// The sample world's cash shop and mystery shop
// (tools/standin/world_cash_shop.py, written from the wire layouts, not from
// the client) decode with the client's own readers to their end: the
// categories, both goods pages, each goods' detail, the filters, the set and
// outfit questions and purchases, the gift, the mystery list with its buy,
// renewal and each offer's detail, and the push that shows the HUD's shop
// icon.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/UserData.h"
#include "game/features/npc_services/ShoppingItemList.h"
#include "game/net/ItemDetailMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/MySteryShopResponse.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/ShoppingDetailResponse.h"
#include "game/net/ShoppingResponse.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

TEST(CashShopStandin, EveryAnswerDecodesToItsEnd) {
    std::unique_ptr<quorvel::UserData> store(quorvel::UserData::create());
    const auto all = nettest::standinAnswers(
        "import world_cash_shop as cs\ninto = {}\ncs.merge(into)\ninto['0x3417'] = [cs.MYSTERY_NOTICE]\n"
        // Each mystery offer bought and both renewals, by their request bodies.
        "asked = {'0x7b02': [bytes(12) + bytes([n]) for n in range(3)], '0x7b04': [bytes(12) + b'\\x00', bytes(12) + b'\\x01']}\n");
    int details = 0, refusals = 0;
    // The mystery list's boxes, and the boxes the detail answers name: an
    // offer's icon asks for the detail of its own box.
    std::set<std::string> offered, described;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer& a, NetPackage* p) {
        using namespace quorvel;
        switch (p->getType()) {
            case ShoppingResponse::kTypeField: {
                ShoppingLists lists;
                EXPECT_TRUE(lists.read(p));
                EXPECT_EQ(lists.first.size(), 1u);
                EXPECT_EQ(lists.second.size(), 4u);
                return true;
            }
            case ShoppingDetailResponse::kTypeField: {
                auto r = decodeReply<ShoppingDetailResponse>(p, p->getType());
                EXPECT_TRUE(r);
                return true;
            }
            case msg::items::kShopGoodsDetailReply: {
                auto r = decodeReply<PropItemDetailInfoReponse>(p, PropItemDetailInfoReponse::kTypeField);
                EXPECT_TRUE(r);
                ++details;
                return true;
            }
            case 0x4e0d: {
                std::vector<ShoppingItemList::Filter> filters;
                EXPECT_TRUE(readShoppingFilters(p, filters));
                EXPECT_EQ(filters.size(), 2u);
                return true;
            }
            // Shopping and SendInput: the server's text, a question or a thanks.
            case 0x4e11:
            case 0x4e0b:
            case msg::items::kShopPriceQuestion:
            case msg::items::kShopBought:
            case 0x4e09: EXPECT_FALSE(p->readString().empty()); return true;
            case MySteryShopResponse::kTypeField: {
                auto r = decodeReply<MySteryShopResponse>(p, p->getType());
                EXPECT_TRUE(r);
                for (const auto& goods : r->goods) offered.insert(goods.item->name);
                return true;
            }
            case msg::items::kMysteryDetailReply: {
                if (p->getFlag() != 0) {
                    EXPECT_FALSE(p->readString().empty()) << "an unknown template refused with why";
                    ++refusals;
                    return true;
                }
                auto r = decodeReply<PropItemDetailInfoReponse>(p, PropItemDetailInfoReponse::kTypeField);
                EXPECT_TRUE(r);
                if (r) described.insert(r->name);
                return true;
            }
            case 0x7b03:
            case 0x7b05: return true;  // the flag alone
            case msg::kCurrencyChanged: {  // GameWorld::onCurrencyChanged: the price paid
                // The cash shop's in diamonds; a mystery box's in diamonds, gold or coupons.
                const uint8_t kind = p->readByte();
                EXPECT_TRUE(kind == 2 || (a.request == "0x7b02" && (kind == 4 || kind == 5))) << int(kind);
                EXPECT_LT(int32_t(p->readInt()), 0);
                p->readInt();
                p->readString();
                p->readByte();
                return true;
            }
            case msg::kBagItemsChanged:  // a mystery box in the bag
            case msg::kSecondPackItemsChanged: {  // the goods in the fashion bag
                EXPECT_EQ(p->readByte(), 0) << "added";
                p->readByte();
                EXPECT_EQ(nettest::readItemRecords(p), 1u);
                return true;
            }
            case msg::kBadge7b08:
                EXPECT_TRUE(store->readBadgeCount(p));
                return true;
            default: return false;
        }
    });
    EXPECT_EQ(seen.size(), 17u);
    EXPECT_EQ(details, 3);
    EXPECT_EQ(offered.size(), 3u);
    EXPECT_EQ(described, offered) << "each mystery offer's detail";
    EXPECT_EQ(refusals, 1);
}

// A gift pays its goods' price (as the goods page lists it) times its count
// in diamonds; more than the wallet holds, or a goods the shop has not, is
// refused and takes nothing.
TEST(CashShopStandin, AGiftPaysItsGoodsPriceTimesItsCount) {
    const auto answers = nettest::standinAnswers(
        "import struct, world_cash_shop as cs\n"
        "into = {'0x4e08': cs.replies()['0x4e08'], '0x4e02': cs.replies()['0x4e02']}\n"
        "def gift(goods, count): return bytes(12) + struct.pack('<HH', goods, count) + b'\\x05\\x00Rowan\\x45'\n"
        "asked = {'0x4e08': [gift(101, 1), gift(101, 2), gift(102, 1), gift(999, 1), gift(101, 0)]}\n");
    uint32_t capePrice = 0;
    std::vector<std::string> gifts;  // "sent" or "refused", then each diamonds' change
    for (const nettest::StandinAnswer& a : answers) {
        nettest::PacketPtr p = nettest::reply(uint16_t(std::stoi(a.reply, nullptr, 16)), a.body);
        if (a.request == "0x4e02") {
            auto page = quorvel::decodeReply<quorvel::ShoppingDetailResponse>(p.get(), p->getType());
            ASSERT_TRUE(page);
            ASSERT_FALSE(page->goods.empty());
            EXPECT_EQ(page->goods.front().goodsId, 101);
            capePrice = page->goods.front().currentPrice;
        } else if (a.reply == "0x4e09") {
            gifts.push_back(a.failure ? "refused" : "sent");
        } else if (a.reply == "0x350c") {
            EXPECT_EQ(p->readByte(), 2) << "diamonds";
            gifts.push_back(std::to_string(int32_t(p->readInt())));
        }
    }
    ASSERT_GT(capePrice, 0u);
    // Each gift on a fresh session's 444 diamonds: one cape, two, a robe
    // beyond them, an unknown goods, none.
    const std::vector<std::string> expected = {"sent",    "-" + std::to_string(capePrice),
                                               "refused", "refused",
                                               "refused", "refused"};
    EXPECT_EQ(gifts, expected);
}

}  // namespace
