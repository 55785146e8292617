// The sample world's supply station and coin exchange
// (tools/standin/world_supply.py, written from the wire layouts, not from
// the client) decode with the client's own readers to their end: the
// category tree, the order pages, the catalogue, one item's orders and
// counts, the accepted order changes, and the exchange's limits, offer pages
// and accepted offers. A publish, a supply or a cancel is kept by the
// session world: the order lists, the bag and the gold agree after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
#include "tests/support/net/WorldStandin.h"

namespace {

using quorvel::NetPackage;

TEST(SupplyStandin, EveryAnswerDecodesToItsEnd) {
    // Page 1 asked: the u32 after the NPC id (0x4016), after the id and a byte
    // (0x4035); a coin offer of 500 gold made and offer 2 bought.
    const auto all = nettest::standinAnswers(
        "import world_supply\ninto = world_supply.merge({})\n"
        "asked = {'0x4016': bytes(20) + bytes([1, 0, 0, 0]), '0x4035': bytes(21) + bytes([1, 0, 0, 0]),\n"
        "         '0x401f': bytes(20) + (5001).to_bytes(4, 'little'),\n"
        "         '0x4030': bytes(20) + (500).to_bytes(4, 'little') + (5).to_bytes(4, 'little') + bytes(1),\n"
        "         '0x4037': bytes(20) + (802).to_bytes(7, 'little') + bytes([0x42])}\n");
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
                EXPECT_EQ(counts.maxCount, 3u) << "the rubies the bag holds";
                auto r = decodeReply<PropItemDetailInfoReponse>(p, PropItemDetailInfoReponse::kTypeField);
                EXPECT_TRUE(r);
                return true;
            }
            case msg::items::kSupplyCountReply:  // the form's chosen ruby: held, the most an order wants
                EXPECT_EQ(p->readInt(), 3u);
                EXPECT_EQ(p->readInt(), 999u);
                return true;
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
    EXPECT_EQ(seen.size(), 17u) << "with the money push of a coin offer";
}

class SupplyWorld : public qvtest::WorldStandinTest {
protected:
    static void put32(std::vector<uint8_t>& b, uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
    }
    // Broker Ivo's unit id, then the fields.
    static std::vector<uint8_t> atBroker() { return {5, 0, 0, 0, 0, 0, 0, 0}; }
    // An order's id: its number, kind 0x41.
    static std::vector<uint8_t> orderId(uint32_t number) {
        std::vector<uint8_t> id;
        put32(id, number);
        id.insert(id.end(), {0, 0, 0, 0x41});
        return id;
    }

    // The orders as "name:wanted@price;": Rowan's (0x4016) or the own (0x4014).
    std::string orders(bool own, std::vector<std::vector<uint8_t>>* ids = nullptr) {
        std::vector<uint8_t> body = atBroker();
        if (own) {
            body.push_back(50);
            put32(body, 0);
        } else {
            put32(body, 1);
            // Page size 3, no filter, an empty search text.
            body.insert(body.end(), {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x45});
        }
        const uint16_t reply = own ? quorvel::MyPublishResponse::kTypeField : quorvel::PublishedOrderResponse::kTypeField;
        const std::vector<qvtest::WorldFrame> frames = client.askAll(own ? 0x4014 : 0x4016, body);
        const qvtest::WorldFrame* f = qvtest::lastOf(frames, reply);
        if (f == nullptr) return "(none)";
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        std::vector<quorvel::SupplyOrder> got;
        if (own) {
            auto r = quorvel::decodeReply<quorvel::MyPublishResponse>(p.get(), reply);
            if (!r) return "(undecoded)";
            got = std::move(r->orders);
        } else {
            auto r = quorvel::decodeReply<quorvel::PublishedOrderResponse>(p.get(), reply);
            if (!r) return "(undecoded)";
            got = std::move(r->orders);
        }
        std::string out;
        for (const quorvel::SupplyOrder& o : got) {
            out += (o.item ? o.item->name : "?") + ":" + std::to_string(o.wantedCount) + "@" + std::to_string(o.unitPrice) + ";";
            if (ids != nullptr) ids->emplace_back(o.orderId.getBytes(), o.orderId.getBytes() + quorvel::UnitId::kSize);
        }
        return out;
    }

    // What the bag holds of a template, as the supply pop-up is told (0x400f).
    uint32_t held(uint32_t templateId) {
        std::vector<uint8_t> body = atBroker();
        put32(body, templateId);
        body.push_back(2);
        const std::vector<qvtest::WorldFrame> frames = client.askAll(0x400e, body);
        const qvtest::WorldFrame* f = qvtest::lastOf(frames, quorvel::msg::items::kMarketGoodsDetailReply);
        if (f == nullptr) return 9999;
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        quorvel::SupplyCountsTail counts;
        return counts.read(p.get()) ? counts.maxCount : 9999;
    }

    // The publishing form's chosen item (0x401f): "held/most", as 0xd043 tells them.
    std::string chosen(uint32_t templateId) {
        std::vector<uint8_t> body = atBroker();
        put32(body, templateId);
        const std::vector<qvtest::WorldFrame> frames = client.askAll(0x401f, body);
        const qvtest::WorldFrame* f = qvtest::lastOf(frames, quorvel::msg::items::kSupplyCountReply);
        if (f == nullptr || f->flag != 0) return "(none)";
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        const uint32_t held = p->readInt(), most = p->readInt();
        return p->isValid() && p->remaining() == 0 ? std::to_string(held) + "/" + std::to_string(most) : "(undecoded)";
    }

    // A request's answer flag (-1: none), the gold's change its money push
    // told (0: none) and the bag push's records.
    struct Outcome {
        int flag = -1;
        int64_t gold = 0;
        uint32_t total = 0;
        std::string bag;
    };
    Outcome ask(uint16_t type, const std::vector<uint8_t>& fields) {
        std::vector<uint8_t> body = atBroker();
        body.insert(body.end(), fields.begin(), fields.end());
        Outcome o;
        for (const qvtest::WorldFrame& f : client.askAll(type, body)) {
            nettest::PacketPtr p = nettest::reply(f.type, f.body, f.flag);
            if (f.type == type + 1) o.flag = f.flag;
            if (f.type == 0x350c) {
                p->readByte();
                o.gold += int32_t(p->readInt());
                o.total = p->readInt();
            }
            if (f.type == 0x2504) o.bag += nettest::bagPushNames(p.get());
        }
        return o;
    }
    Outcome supply(uint32_t order, uint32_t count) {
        std::vector<uint8_t> f = {1};
        const std::vector<uint8_t> id = orderId(order);
        f.insert(f.end(), id.begin(), id.end());
        put32(f, 0);
        put32(f, count);
        return ask(0x401c, f);
    }
    Outcome publish(uint32_t templateId, uint32_t count, uint32_t price) {
        std::vector<uint8_t> f;
        put32(f, templateId);
        put32(f, count);
        put32(f, price);
        f.push_back(0);
        return ask(0x4012, f);
    }
};

constexpr uint32_t kRuby = 5001, kCoat = 1301, kBlade = 1201;

TEST_F(SupplyWorld, ASupplyLeavesTheBagForTheGoldAndTheOrderWantsLess) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--bag", "--supply"}));
    ASSERT_EQ(orders(false), "Ruby:20@150;Plain Coat:2@900;Ember Blade:1@52000;");
    ASSERT_EQ(held(kRuby), 3u);

    Outcome o = supply(701, 2);
    EXPECT_EQ(o.flag, 0);
    EXPECT_EQ(o.gold, 300);
    EXPECT_EQ(o.bag, "Ruby;") << "the stack made smaller";
    const uint32_t gold = o.total;
    EXPECT_EQ(held(kRuby), 1u);
    EXPECT_EQ(chosen(kRuby), "1/999") << "the form's chosen item counts the bag as the pop-up does";

    // Refused, nothing moving: more than the bag holds, more than wanted,
    // none, the player's own order, an order gone.
    const struct {
        uint32_t order, count;
        const char* why;
    } refused[] = {{701, 2, "one ruby left"}, {702, 3, "the coat order wants 2"}, {701, 0, "none"},
                   {711, 1, "an own order"}, {799, 1, "no such order"}};
    for (const auto& c : refused) {
        o = supply(c.order, c.count);
        EXPECT_EQ(o.flag, 1) << c.why;
        EXPECT_EQ(o.gold, 0) << c.why;
        EXPECT_EQ(o.bag, "") << c.why;
    }
    EXPECT_EQ(held(kRuby), 1u);

    // The blade's order is met whole and goes; the coat leaves its cell.
    o = supply(703, 1);
    EXPECT_EQ(o.flag, 0);
    EXPECT_EQ(o.gold, 52000);
    EXPECT_EQ(o.bag, "Ember Blade;");
    EXPECT_EQ(supply(702, 1).total, gold + 52000 + 900);
    EXPECT_EQ(held(kBlade), 0u);
    EXPECT_EQ(held(kCoat), 0u);
    EXPECT_EQ(chosen(kCoat), "0/999");
    EXPECT_EQ(orders(false), "Ruby:18@150;Plain Coat:1@900;");
    EXPECT_EQ(orders(true), "Ruby:20@150;Plain Coat:2@900;") << "the own orders are not Rowan's";
}

TEST_F(SupplyWorld, APublishedOrderIsPaidWithItsFeeAndACancelRefundsWhatItStillWanted) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--bag", "--supply"}));
    ASSERT_EQ(orders(true), "Ruby:20@150;Plain Coat:2@900;");

    Outcome o = publish(kRuby, 2, 100);
    EXPECT_EQ(o.flag, 0);
    EXPECT_EQ(o.gold, -210) << "200 and its 5 % fee";
    const uint32_t gold = o.total;
    EXPECT_EQ(orders(true), "Ruby:20@150;Plain Coat:2@900;Ruby:2@100;");

    const struct {
        uint32_t templateId, count, price;
        const char* why;
    } refused[] = {{kRuby, 2, 0, "no price"}, {kRuby, 0, 100, "no count"}, {9999, 1, 100, "not orderable"},
                   {kRuby, 1000, 1, "past 999"}, {kBlade, 999, 99999, "past the gold"}};
    for (const auto& c : refused) {
        o = publish(c.templateId, c.count, c.price);
        EXPECT_EQ(o.flag, 1) << c.why;
        EXPECT_EQ(o.gold, 0) << c.why;
    }
    EXPECT_EQ(publish(kCoat, 1, 10).flag, 0);
    EXPECT_EQ(publish(kCoat, 1, 10).flag, 0);
    EXPECT_EQ(publish(kCoat, 1, 10).flag, 1) << "five own orders already";

    std::vector<std::vector<uint8_t>> ids;
    EXPECT_EQ(orders(true, &ids), "Ruby:20@150;Plain Coat:2@900;Ruby:2@100;Plain Coat:1@10;Plain Coat:1@10;");
    ASSERT_EQ(ids.size(), 5u);
    o = ask(0x401a, ids[2]);
    EXPECT_EQ(o.flag, 0);
    EXPECT_EQ(o.gold, 200) << "what it still wanted, the fee kept";
    EXPECT_EQ(o.total, gold - 2 * 10 + 200) << "two coats at 10, no fee below a gold";
    EXPECT_EQ(ask(0x401a, ids[2]).flag, 1) << "cancelled already";
    EXPECT_EQ(ask(0x401a, orderId(701)).flag, 1) << "Rowan's";
    EXPECT_EQ(orders(true), "Ruby:20@150;Plain Coat:2@900;Plain Coat:1@10;Plain Coat:1@10;");
    EXPECT_EQ(orders(false), "Ruby:20@150;Plain Coat:2@900;Ember Blade:1@52000;") << "Rowan's as they were";
}

}  // namespace
