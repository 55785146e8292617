// The sample world's battlefield and arena points (tools/standin/world_pvp.py,
// world_npc_shop.py, world_character.py) over the wire, read with the
// client's own readers: the character window, the point shop, the herald's
// menu and the ranking say one figure each, and a purchase at the arena shop
// takes from that figure, or is refused with nothing taken when it is short.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ArenaMessages.h"
#include "game/net/BagReplies.h"
#include "game/net/BattlefieldMessages.h"
#include "game/net/ItemDetailMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/NpcPackResponse.h"
#include "game/net/NpcShopMessages.h"
#include "game/net/Pack.h"
#include "game/net/PersonalAttributeResponse.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/RankingMessages.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/game/net/TestBody.h"
#include "tests/support/net/WorldStandin.h"

using namespace quorvel;

namespace point_balances {

using qvtest::lastOf;
using qvtest::WorldFrame;

nettest::PacketPtr packetOf(const WorldFrame& f) { return nettest::reply(f.type, f.body, f.flag); }

// The shop's id as the 8 bytes a request carries, low byte first, so a number under 256 fills just
// the first byte.
std::vector<uint8_t> shopId(uint8_t number) { return {number, 0, 0, 0, 0, 0, 0, 0}; }

// One of the two balances and everywhere it is shown.
struct Kind {
    const char* what;
    uint16_t balanceAsk, balanceReply, balancePush;
    uint16_t menu, menuReply;
    uint16_t ranking, rankingReply;
    bool arena;
};

// The order counts: the purchase test takes the arena as kKinds[1]. The arena flag picks the reply
// types and the character window's field in figuresOf, so it must agree with the message types in
// its row.
const Kind kKinds[] = {
    {"battlefield", msg::shop::kPoints, msg::shop::kPointsReply, msg::shop::kPointsChanged,
     msg::battlefield::kList, msg::battlefield::kListReply, msg::ranking::kBattle, msg::ranking::kBattleReply, false},
    {"arena", msg::shop::kArena, msg::shop::kArenaReply, msg::shop::kArenaChanged, msg::arena::kMenu,
     msg::arena::kMenuReply, msg::arena::kCharts, msg::arena::kChartsReply, true},
};

// The figure and the rank as each window gets them.
struct Figures {
    uint32_t attribute = 0, shop = 0, menu = 0, ranking = 0;
    int32_t shopRank = 0, menuRank = 0, rankingRank = 0;
    std::string rankText;
};

class PointBalancesStandinTest : public qvtest::WorldStandinTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--npc-shop", "--rankings", "--pvp"}));
    }

    // Sends one request and gives its reply as a packet. If the wanted type does not come, the
    // result is an empty packet of type 0 with flag 0xff, so the caller's decode fails and reports
    // which window was asked, with no null packet to handle.
    nettest::PacketPtr ask(uint16_t type, uint16_t reply, const std::vector<uint8_t>& body = {}) {
        client.send(type, body);
        const std::vector<WorldFrame> frames = client.readUntil(reply);
        if (frames.empty() || frames.back().type != reply) return nettest::reply(0, std::vector<uint8_t>(), 0xff);
        return packetOf(frames.back());
    }

    // One body serves both balances because the two menu replies share the field names valueP2 for
    // the points and valueP6 for the rank, and the two ranking replies share ownFigure and
    // ownRank. The fatal checks only leave this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    template <class Menu, class Ranking>
    void menuAndRanking(const Kind& k, Figures* f) {
        Menu m;
        nettest::PacketPtr mp = ask(k.menu, k.menuReply);
        ASSERT_TRUE(m.decode(mp.get())) << "the menu";
        f->menu = m.valueP2;
        f->menuRank = m.valueP6;
        auto r = decodeReply<Ranking>(ask(k.ranking, k.rankingReply).get(), k.rankingReply);
        ASSERT_NE(r, nullptr) << "the ranking";
        f->ranking = uint32_t(r->ownFigure);
        f->rankingRank = r->ownRank;
    }

    void figuresOf(const Kind& k, Figures* f) {
        auto page = decodeReply<PersonalAttributeResponse>(ask(0x3500, 0x3501).get(),
                                                           PersonalAttributeResponse::kTypeField);
        ASSERT_NE(page, nullptr) << "the character window";
        f->attribute = k.arena ? page->jjjfPoints : page->zcjfPoints;
        f->rankText = page->poxxText;
        // The shop's balance is two numbers, the rank first and the points second; the pushed
        // balance in the purchase test has the same order.
        BagNumbersReply balance(k.balanceReply, 2);
        nettest::PacketPtr bp = ask(k.balanceAsk, k.balanceReply);
        ASSERT_TRUE(balance.decode(bp.get()) && balance.numbers.size() == 2) << "the shop's balance";
        f->shopRank = int32_t(balance.numbers[0]);
        f->shop = balance.numbers[1];
        if (k.arena) {
            // The extra parentheses keep the comma between the template arguments from splitting
            // the macro's argument in two.
            ASSERT_NO_FATAL_FAILURE((menuAndRanking<PvpResponseToMenuInfo, PVPResponseToCharts>(k, f)));
        } else {
            ASSERT_NO_FATAL_FAILURE((menuAndRanking<BattlefieldListResponse, LBBattleResponse>(k, f)));
        }
    }

    // One figure and one rank, whichever window shows them.
    static void expectOne(const Figures& f, uint32_t points) {
        EXPECT_EQ(f.attribute, points) << "the character window";
        EXPECT_EQ(f.shop, points) << "the point shop";
        EXPECT_EQ(f.menu, points) << "the herald's menu";
        EXPECT_EQ(f.ranking, points) << "the ranking";
        EXPECT_EQ(f.shopRank, f.rankingRank) << "the shop's rank";
        EXPECT_EQ(f.menuRank, f.rankingRank) << "the menu's rank";
    }
};

TEST_F(PointBalancesStandinTest, TheCharacterWindowTheShopTheMenuAndTheRankingSayOneFigure) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.what);
        Figures f;
        ASSERT_NO_FATAL_FAILURE(figuresOf(k, &f));
        // Without this, four zeros would agree and the test would pass on a world with no points.
        // The ranking's figure then serves as the one the others are held against.
        EXPECT_GT(f.ranking, 0u);
        expectOne(f, f.ranking);
        if (k.arena) {
            EXPECT_EQ(f.rankText, "Arena #" + std::to_string(f.rankingRank)) << "the character window's Rank line";
        }
    }
}

// The arena shop's first goods bought once, then more of it than the points
// pay for: the points, the bag and every window's figure follow.
TEST_F(PointBalancesStandinTest, AnArenaShopPurchaseTakesFromThatFigureAndIsRefusedWhenItIsShort) {
    constexpr uint8_t kArenaShop = 4, kArenaShopKind = 5, kArenaPriceKind = 5;
    const Kind& k = kKinds[1];
    Figures before;
    ASSERT_NO_FATAL_FAILURE(figuresOf(k, &before));

    nettest::PacketPtr gp = ask(0x2600, msg::shop::kGoods, shopId(kArenaShop));
    auto goods = decodeReply<NpcPackResponse>(gp.get(), msg::shop::kGoods);
    ASSERT_NE(goods, nullptr);
    // decodeReply has read the goods from this same packet, so the next byte is the one that
    // closes the body. Reading it earlier would shift the goods.
    EXPECT_EQ(gp->readByte(), kArenaShopKind) << "the goods' closing kind";
    ASSERT_EQ(goods->getPages().size(), 2u) << "the goods and the buy-back page";
    const PropItemDisplay* item = goods->getPages()[0]->getItem(0);
    ASSERT_NE(item, nullptr);
    // The goods' id is 8 bytes, low byte first, with the template id in the lower four: 0x01020304
    // gives 04 03 02 01 00 00 00 00.
    std::vector<uint8_t> goodsId = {uint8_t(item->templateId), uint8_t(item->templateId >> 8),
                                    uint8_t(item->templateId >> 16), uint8_t(item->templateId >> 24), 0, 0, 0, 0};

    std::vector<uint8_t> asked = shopId(kArenaShop);
    asked.push_back(0);
    asked.insert(asked.end(), goodsId.begin(), goodsId.end());
    asked.push_back(0);
    auto detail = decodeReply<PropItemDetailInfoReponse>(ask(0x260b, msg::items::kNpcGoodsDetailReply, asked).get(),
                                                         msg::items::kNpcGoodsDetailReply);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->priceKind, kArenaPriceKind);
    const uint32_t price = detail->pointsPrice.amount;
    ASSERT_GT(price, 0u);
    // Also keeps before.ranking - price below from wrapping, as both are unsigned.
    ASSERT_LE(price, before.ranking) << "the sample's points buy one";

    // Uses askAll and not ask: one purchase brings several messages, the answer, the bag change
    // and the new balance, and the absence of the last two is what the refusal checks. The count
    // follows the two ids as 2 bytes, low byte first.
    const auto buy = [&](uint16_t count) {
        std::vector<uint8_t> body = shopId(kArenaShop);
        body.insert(body.end(), goodsId.begin(), goodsId.end());
        body.push_back(uint8_t(count));
        body.push_back(uint8_t(count >> 8));
        return client.askAll(msg::shop::kBuy, body);
    };
    std::vector<WorldFrame> bought = buy(1);
    const WorldFrame* answer = lastOf(bought, msg::shop::kBought);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->flag, 0) << "bought";
    const WorldFrame* bag = lastOf(bought, msg::kBagItemsChanged);
    ASSERT_NE(bag, nullptr) << "the goods in the bag";
    nettest::PacketPtr bp = packetOf(*bag);
    int op = -1;
    EXPECT_EQ(nettest::bagPushNames(bp.get(), &op), item->name + ";");
    const WorldFrame* push = lastOf(bought, k.balancePush);
    ASSERT_NE(push, nullptr) << "the balance pushed";
    BagNumbersReply left(k.balancePush, 2);
    nettest::PacketPtr pp = packetOf(*push);
    ASSERT_TRUE(left.decode(pp.get()) && left.numbers.size() == 2);

    Figures after;
    ASSERT_NO_FATAL_FAILURE(figuresOf(k, &after));
    expectOne(after, before.ranking - price);
    EXPECT_EQ(left.numbers[1], after.ranking) << "the push's points";
    EXPECT_EQ(int32_t(left.numbers[0]), after.rankingRank) << "the push's rank";

    // More than the points left pay for: refused, nothing taken or given.
    const uint16_t tooMany = uint16_t(after.ranking / price + 1);
    bought = buy(tooMany);
    answer = lastOf(bought, msg::shop::kBought);
    ASSERT_NE(answer, nullptr);
    EXPECT_NE(answer->flag, 0) << "refused";
    EXPECT_EQ(lastOf(bought, msg::kBagItemsChanged), nullptr);
    EXPECT_EQ(lastOf(bought, k.balancePush), nullptr);
    Figures refused;
    // The windows are asked afresh, so this also shows that the world's own balance stayed as it
    // was, not only that no push was sent.
    ASSERT_NO_FATAL_FAILURE(figuresOf(k, &refused));
    expectOne(refused, after.ranking);
}

}  // namespace point_balances
