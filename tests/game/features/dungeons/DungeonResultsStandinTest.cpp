// The sample world's answers of a dungeon run's end and of the tower
// (tools/standin/world_dungeons.py, written from the wire layouts, not from
// the client) decode with the client's own readers to their end: the score
// sheets after a dungeon's and a floor's entry, the card-flip offer, every
// card (own ones, another player's, a refusal), the cards' item details,
// the tower, the floor details with their refusal, and the floor's entry;
// and what each sheet shows and each own card turns up is what the pushes
// after it hand over.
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

namespace {

using Answer = nettest::StandinAnswer;

// The sample world's roles: each asking role turns its own cards.
const std::set<uint32_t> kRoles = {1001, 1002, 1101};

std::vector<Answer> dungeonResultAnswers() {
    return nettest::standinAnswers(
        "import world, world_dungeons\n"
        "into = world_dungeons.merge({'0x2006': world.entry_replies()})\n");
}

TEST(DungeonResultsStandin, EveryAnswerDecodesToItsEnd) {
    const std::vector<Answer> all = dungeonResultAnswers();
    std::set<uint16_t> seen;
    int ownCards = 0, othersCards = 0, refusedCards = 0, refusedFloors = 0;
    std::set<uint8_t> floorStates;
    // The last sheet's experience and gold, the floor's rewards and the last
    // own card's item: what the pushes after them hand over.
    uint32_t sheetExp = 0, sheetGold = 0;
    std::string handedOver, floorRewards, cardItem;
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
                const std::string names = nettest::bagPushNames(p.get());
                if (a.request == "0x430b") {
                    EXPECT_EQ(names, cardItem + ";") << "the turned card's item";
                } else {
                    handedOver += names;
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
                for (const auto& reward : r->rewards) floorRewards += reward.name + ";";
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
    EXPECT_EQ(othersCards, 1);
    EXPECT_EQ(refusedCards, 1);
    EXPECT_EQ(refusedFloors, 1);
    EXPECT_EQ(floorStates, (std::set<uint8_t>{0, 1, 2}));
}

}  // namespace
