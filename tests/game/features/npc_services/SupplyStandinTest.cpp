// The sample world's supply station and coin exchange
// (tools/standin/world_supply.py, written from the wire layouts, not from
// the client) decode with the client's own readers to their end: the
// category tree, the order pages, the catalogue, one item's orders and
// counts, the accepted order changes, and the exchange's limits, offer pages
// and accepted offers.
#include <gtest/gtest.h>

#include <string>

#include "game/features/npc_services/CoinExchange.h"
#include "game/features/npc_services/NpcSupply.h"
#include "game/net/ExchangeListResponse.h"
#include "game/net/ItemDetailMessages.h"
#include "game/net/ItemDetailTails.h"
#include "game/net/MyPublishResponse.h"
#include "game/net/OrderListResponse.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PublishedOrderResponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SupplyCategories.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

TEST(SupplyStandin, EveryAnswerDecodesToItsEnd) {
    // Page 1 asked: the u32 after the NPC id (0x4016), after the id and a byte (0x4035).
    const auto all = nettest::standinAnswers(
        "import world_supply\ninto = world_supply.merge({})\n"
        "asked = {'0x4016': bytes(20) + bytes([1, 0, 0, 0]), '0x4035': bytes(21) + bytes([1, 0, 0, 0])}\n");
    const auto seen = nettest::decodeEveryAnswer(all, [](const nettest::StandinAnswer&, NetPackage* p) {
        using namespace quorvel;
        switch (p->getType()) {
            case SupplyCategories::kTypeField: {
                SupplyCategories tree;
                EXPECT_TRUE(tree.read(p));
                EXPECT_EQ(tree.mains.size(), 2u);
                return true;
            }
            case PublishedOrderResponse::kTypeField: {
                auto r = decodeReply<PublishedOrderResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) { EXPECT_EQ(r->orders.size(), 3u); }
                return true;
            }
            case MyPublishResponse::kTypeField: {
                auto r = decodeReply<MyPublishResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) { EXPECT_EQ(r->orders.size(), 2u); }
                return true;
            }
            case OrderListResponse::kTypeField: {
                auto r = decodeReply<OrderListResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) { EXPECT_EQ(r->items.size(), 3u); }
                return true;
            }
            case PublishedOrderResponse::kSupplyStationType:
                EXPECT_TRUE(readSupplyItemOrders(p));
                return true;
            case msg::items::kMarketGoodsDetailReply: {  // the item popup: counts, then the detail
                SupplyCountsTail counts;
                EXPECT_TRUE(counts.read(p));
                EXPECT_EQ(counts.maxCount, 4u);
                auto r = decodeReply<PropItemDetailInfoReponse>(p, PropItemDetailInfoReponse::kTypeField);
                EXPECT_TRUE(r);
                return true;
            }
            case msg::items::kOrderPublished:
            case msg::items::kSupplyDone:
                EXPECT_FALSE(p->readString().empty());
                return true;
            case msg::items::kOrderCancelled:
                // The popup takes the flag alone; the stand-in's text is left over.
                EXPECT_FALSE(p->readString().empty());
                return true;
            case 0x403a: {
                uint8_t most = 0;
                EXPECT_TRUE(readExchangeLimits(p, &most));
                EXPECT_EQ(most, 3);
                return true;
            }
            case ExchangeListResponse::kTypeField:
            case ExchangeListResponse::kLeadByteType: {
                auto r = decodeReply<ExchangeListResponse>(p, ExchangeListResponse::kTypeField);
                EXPECT_TRUE(r);
                if (r) { EXPECT_FALSE(r->entries.empty()); }
                return true;
            }
            case 0x4031:  // CoinExchange: published, withdrawn, bought: the server's text
            case 0x4033:
            case 0x4038: EXPECT_FALSE(p->readString().empty()); return true;
            case 0x350c: {  // a coin offer's diamonds paid (kind 2) and gold given (4)
                const uint8_t kind = p->readByte();
                EXPECT_TRUE(kind == 2 || kind == 4) << int(kind);
                p->readInt();
                p->readInt();
                p->readString();
                p->readByte();
                return true;
            }
            default: return false;
        }
    });
    EXPECT_EQ(seen.size(), 16u) << "with the money push of a coin offer";
}

}  // namespace
