// The sample world's answers of a dungeon run's end and of the tower
// (tools/standin/world_dungeons.py, written from the wire layouts, not from
// the client) decode with the client's own readers to their end: the score
// sheets after a dungeon's and a floor's entry, the card-flip offer, every
// card (own ones, another player's, a refusal), the cards' item details,
// the tower, the floor details with their refusal, and the floor's entry;
// and what each sheet shows and each own card turns up is what the pushes
// after it hand over. On a session, each flip pays its slot's price.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/core/UserData.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/TowerOfFateMessages.h"
#include "game/net/UnderCityCardResponse.h"
#include "game/net/UnderCityRewardResponse.h"
#include "game/net/UnderCityScoreResponse.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/game/net/TestBody.h"
#include "tests/support/net/WorldStandin.h"

namespace {

using Answer = nettest::StandinAnswer;

// The sample world's roles (the veteran's too): each asking role turns its own cards.
const std::set<uint32_t> kRoles = {1001, 1002, 1101, 1003};

std::vector<Answer> dungeonResultAnswers() {
    // A reward is one hand-over: its later pieces come in its chain.
    return nettest::standinAnswers(
        "import world, world_dungeons\n"
        "into = world_dungeons.merge({'0x2006': world.entry_replies()})\n",
        nettest::Chains::kFollowed);
}

TEST(DungeonResultsStandin, EveryAnswerDecodesToItsEnd) {
    const std::vector<Answer> all = dungeonResultAnswers();
    std::set<uint16_t> seen;
    int ownCards = 0, othersCards = 0, refusedCards = 0, refusedFloors = 0;
    std::set<uint8_t> floorStates;
    // The last sheet's experience and gold, the floor's rewards and the last
    // own card's item: what the pushes after them hand over.
    uint32_t sheetExp = 0, sheetGold = 0;
    // A hand-over pushes its pieces one a push, its first piece last.
    std::multiset<std::string> handedOver, floorRewards;
    std::string cardItem;
    int expPushes = 0, goldPushes = 0;
    for (const Answer& a : all) {
        const int type = std::stoi(a.reply, nullptr, 16);
        nettest::PacketPtr p = nettest::reply(uint16_t(type), a.body, uint8_t(a.flag));
        switch (type) {
            case 0x4317:
            case 0x4338: {
                p->readByte();
                quorvel::UnderCityScoreResponse r;
                r.towerScore = type == 0x4338;
                ASSERT_TRUE(r.decode(p.get())) << a.reply;
                EXPECT_EQ(a.request, "0x3417") << "pushed with the map's arrival request";
                EXPECT_EQ(r.gradeA, type == 0x4317 ? 0 : 1) << "wire grades 5 and 4";
                sheetExp = r.valueC;
                sheetGold = r.valueD;
                break;
            }
            case 0x3505: {
                ++expPushes;
                EXPECT_EQ(p->readInt(), sheetExp) << "the sheet's experience";
                p->readInt();
                break;
            }
            case 0x350c: {
                if (a.request != "0x3417") continue;  // the energy's price: DungeonsStandinTest
                ++goldPushes;
                int currency = -1;
                EXPECT_EQ(nettest::readMoneyPush(p.get(), &currency), int32_t(sheetGold)) << "the sheet's gold";
                EXPECT_EQ(currency, 4) << "gold";
                break;
            }
            case 0x2504: {
                if (a.request == "0x4374") continue;  // the share's rewards: goals/DungeonGoalsStandinTest
                const std::string names = nettest::bagPushNames(p.get());
                if (a.request == "0x430b") {
                    EXPECT_EQ(names, cardItem + ";") << "the turned card's item";
                } else {
                    handedOver.insert(names);
                }
                break;
            }
            case 0x430a: {
                auto r = quorvel::decodeReply<quorvel::UnderCityRewardResponse>(p.get(), 0x430a);
                ASSERT_NE(r, nullptr);
                EXPECT_EQ(r->slotCount(), 4);
                EXPECT_EQ(r->slotKinds[0], quorvel::UnderCityRewardResponse::kFree);
                break;
            }
            case 0x430c: {
                p->readString();
                if (a.flag != 0) {
                    ++refusedCards;
                    continue;
                }
                quorvel::UnderCityCardResponse r;
                ASSERT_TRUE(r.decode(p.get()));
                EXPECT_LT(r.cardNumber, 12);
                (kRoles.count(r.ownerId) != 0 ? ownCards : othersCards)++;
                if (kRoles.count(r.ownerId) != 0) cardItem = r.itemName;
                break;
            }
            case 0x4319: {
                quorvel::PropItemDetailInfoReponse d;
                ASSERT_TRUE(d.decode(p.get())) << a.request;
                EXPECT_FALSE(d.name.empty());
                break;
            }
            case 0x4331: {
                auto r = quorvel::decodeReply<quorvel::TOFResponseToGlobalInfo>(p.get(), 0x4331);
                ASSERT_NE(r, nullptr);
                ASSERT_EQ(r->groups.size(), 2u);
                for (const auto& g : r->groups) {
                    for (const auto& f : g.floors) floorStates.insert(f.state);
                }
                break;
            }
            case 0x4333: {
                if (a.flag != 0) {
                    ++refusedFloors;
                    EXPECT_FALSE(quorvel::Response::readServerMessage(p.get()).empty());
                    break;
                }
                auto r = quorvel::decodeReply<quorvel::TOFResponseToUnitFBDetail>(p.get(), 0x4333);
                ASSERT_NE(r, nullptr);
                EXPECT_FALSE(r->rewards.empty());
                floorRewards.clear();
                for (const auto& reward : r->rewards) floorRewards.insert(reward.name + ";");
                break;
            }
            case 0x4337: EXPECT_EQ(a.flag, 0); break;
            case 0x9001: {
                if (a.request != "0x4336") continue;  // the dungeon's own: DungeonsStandinTest
                quorvel::UserData data;
                (void)data.readMapInfo(p.get());
                EXPECT_TRUE(p->isValid());
                EXPECT_EQ(data.scene().sceneKind, 1) << "a floor is a dungeon map";
                break;
            }
            default: continue;  // the dungeon window's: DungeonsStandinTest
        }
        seen.insert(uint16_t(type));
        EXPECT_EQ(p->remaining(), 0u) << a.request << " -> " << a.reply;
    }
    EXPECT_EQ(seen, (std::set<uint16_t>{0x4317, 0x4338, 0x430a, 0x430c, 0x4319, 0x4331, 0x4333, 0x4337, 0x9001,
                                        0x3505, 0x350c, 0x2504}));
    EXPECT_EQ(expPushes, 2) << "the dungeon's and the floor's";
    EXPECT_EQ(goldPushes, 2);
    EXPECT_EQ(handedOver, floorRewards) << "the floor's rewards in the bag";
    EXPECT_EQ(ownCards, 11 * int(kRoles.size()));
    EXPECT_EQ(othersCards, 0) << "a run entered alone has no other player to turn a card";
    EXPECT_EQ(refusedCards, 1);
    EXPECT_EQ(refusedFloors, 1);
    EXPECT_EQ(floorStates, (std::set<uint8_t>{0, 1, 2}));
}

class CardFlipWorld : public qvtest::WorldStandinTest {
protected:
    struct Wallet {
        uint32_t gold = 0, diamonds = 0;
        bool operator==(const Wallet& o) const { return gold == o.gold && diamonds == o.diamonds; }
    };
    // The session's wallet, pushed on request in a frame of the test's own.
    Wallet wallet() {
        constexpr uint16_t kShown = 0x7ffe;
        EXPECT_TRUE(server->act(R"({"do": "success", "type": "0x7ffe", "body": [{"state": "gold", "as": "u32"},)"
                                R"( {"state": "diamonds", "as": "u32"}]})"));
        const std::vector<qvtest::WorldFrame> got = client.readUntil(kShown);
        const qvtest::WorldFrame* f = qvtest::lastOf(got, kShown);
        Wallet w;
        if (f == nullptr || f->body.size() < 8) return w;
        nettest::PacketPtr p = nettest::reply(kShown, f->body);
        w.gold = p->readInt();
        w.diamonds = p->readInt();
        return w;
    }
    void newOffer() {
        ASSERT_TRUE(server->act(R"({"do": "world", "op": "module", "module": "world_card_flip", "what": "offer"})"));
    }
    void change(const char* currency, int by) {
        ASSERT_TRUE(server->act(std::string(R"({"do": "world", "op": "gain", "currency": ")") + currency +
                                R"(", "amount": )" + std::to_string(by) + "}"));
        client.readUntil(0x350c);
    }
    // "" when the card turned for the player, else the refusal's text; the
    // money push's change (0 when none came) in `pushed`.
    std::string flip(uint8_t cardNumber) {
        const std::vector<qvtest::WorldFrame> got = client.askAll(0x430b, {cardNumber});
        const qvtest::WorldFrame* push = qvtest::lastOf(got, 0x350c);
        pushed = 0;
        if (push != nullptr) {
            nettest::PacketPtr p = nettest::reply(push->type, push->body);
            pushed = nettest::readMoneyPush(p.get());
        }
        const qvtest::WorldFrame* f = qvtest::lastOf(got, 0x430c);
        if (f == nullptr) return "no answer";
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        const std::string text = p->readString();
        if (f->flag != 0) return text;
        quorvel::UnderCityCardResponse card;
        if (!card.decode(p.get()) || card.cardNumber != cardNumber - 1) return "another card";
        return qvtest::lastOf(got, 0x2504) != nullptr ? "" : "no item";
    }
    // The bag's open cells each taken by a coat (what they held gone), or
    // given back empty.
    void fillTheBag(bool full) {
        constexpr uint16_t kOpen = 0x7ffd;
        ASSERT_TRUE(server->act(R"({"do": "success", "type": "0x7ffd", "body": [{"state": "bag_open", "as": "u32"}]})"));
        const std::vector<qvtest::WorldFrame> got = client.readUntil(kOpen);
        const qvtest::WorldFrame* f = qvtest::lastOf(got, kOpen);
        ASSERT_TRUE(f != nullptr && f->body.size() == 4);
        const uint32_t open = nettest::reply(kOpen, f->body)->readInt();
        std::string items, cells;
        for (uint32_t i = 0; i < open; ++i) {
            items += (i ? ", [" : "[") + std::to_string(i) + ", 1301, " + std::to_string(9000 + i) +
                     R"(, 1, "Plain Coat", 1, 2, 1])";
            cells += (i ? ", " : "") + std::to_string(i);
        }
        ASSERT_TRUE(server->act(full ? R"({"do": "world", "op": "add", "new": 0, "items": [)" + items + "]}"
                                     : R"({"do": "world", "op": "take", "slots": [)" + cells + "]}"));
        client.readUntil(0x2504);
    }
    int32_t pushed = 0;
};

// A card whose item the bag has no room for is refused before its price,
// saying so: it stays down and the flip count does not move, so the card
// turned once there is room pays the slot the refused one would have.
TEST_F(CardFlipWorld, AFullBagRefusesTheFlipBeforeItsPrice) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--dungeons"}));
    ASSERT_NO_FATAL_FAILURE(newOffer());
    EXPECT_EQ(flip(3), "") << "the free slot";
    const Wallet start = wallet();
    ASSERT_NO_FATAL_FAILURE(fillTheBag(true));
    EXPECT_EQ(flip(2), "The bag is full.") << "five Leather Vests, no free cell";
    EXPECT_EQ(pushed, 0);
    EXPECT_EQ(wallet(), start);
    ASSERT_NO_FATAL_FAILURE(fillTheBag(false));
    EXPECT_EQ(flip(2), "");
    EXPECT_EQ(pushed, -100) << "the second slot's price";
    EXPECT_EQ(wallet().gold, start.gold - 100);
}

// The offer's slots are free, 100 gold, 20 diamonds, 300 gold: each flip of
// the player's takes the next one's price, past the list nothing. A gold
// slot the wallet cannot pay takes the diamond slot after it, as the window
// offers it; short of that too (or of a slot with no diamond one after),
// the flip is refused, the card stays down and nothing is taken.
TEST_F(CardFlipWorld, EachFlipPaysItsSlotsPriceAndAShortWalletIsRefused) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--dungeons"}));
    ASSERT_NO_FATAL_FAILURE(newOffer());
    const Wallet start = wallet();
    ASSERT_EQ(start, (Wallet{1000, 444}));
    const struct {
        uint8_t card;
        Wallet after;
        int32_t pushed;
    } kPaid[] = {{2, {1000, 444}, 0}, {3, {900, 444}, -100}, {4, {900, 424}, -20}, {5, {600, 424}, -300},
                 {6, {600, 424}, 0}};
    for (const auto& f : kPaid) {
        EXPECT_EQ(flip(f.card), "") << int(f.card);
        EXPECT_EQ(pushed, f.pushed) << "the money push of card " << int(f.card);
        const Wallet now = wallet();
        EXPECT_EQ(now.gold, f.after.gold) << "after card " << int(f.card);
        EXPECT_EQ(now.diamonds, f.after.diamonds) << "after card " << int(f.card);
    }

    // Short of gold: the second flip pays the diamond slot, the third (300
    // gold, no diamond slot after it) is refused.
    ASSERT_NO_FATAL_FAILURE(newOffer());
    ASSERT_NO_FATAL_FAILURE(change("gold", -550));
    EXPECT_EQ(flip(2), "");
    EXPECT_EQ(flip(3), "");
    EXPECT_EQ(wallet(), (Wallet{50, 404})) << "20 diamonds in the gold's place";
    EXPECT_EQ(flip(4), "Not enough gold to turn that card.");
    EXPECT_EQ(pushed, 0);
    EXPECT_EQ(wallet(), (Wallet{50, 404}));

    // Short of both, then of the diamonds alone.
    ASSERT_NO_FATAL_FAILURE(newOffer());
    ASSERT_NO_FATAL_FAILURE(change("diamonds", -394));
    EXPECT_EQ(flip(2), "");
    EXPECT_EQ(flip(3), "Not enough diamonds to turn that card.");
    EXPECT_EQ(wallet(), (Wallet{50, 10}));
    ASSERT_NO_FATAL_FAILURE(change("gold", 100));
    EXPECT_EQ(flip(3), "") << "the refused flip did not move the count: 100 gold";
    EXPECT_EQ(flip(4), "Not enough diamonds to turn that card.");
    EXPECT_EQ(wallet(), (Wallet{50, 10}));
}

}  // namespace
