// The sample world's session state (tools/standin/world_state.py) over the
// wire: one login, one level, one wallet, one bag and one set of pet cards
// that every answer reads and the world's actions change, with the pushes
// the client listens to, read with the client's own readers.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/net/AuctionItemInfoReponse.h"
#include "game/net/AvatarMessages.h"
#include "game/net/BloodSoulMessages.h"
#include "game/net/AuctionReplies.h"
#include "game/net/CaravanMessages.h"
#include "game/net/ChatChannelMaskResponse.h"
#include "game/net/FoeListResponse.h"
#include "game/net/GemMessages.h"
#include "game/net/LegionAffairsMessages.h"
#include "game/net/ManorGameMessages.h"
#include "game/net/MissionChangeNotify.h"
#include "game/net/MissionChangeNotifyData.h"
#include "game/net/ManorMessages.h"
#include "game/net/ManorSeedListReply.h"
#include "game/net/ManorViewReplies.h"
#include "game/net/MountMessages.h"
#include "game/net/MountTrainingMessages.h"
#include "game/net/NearbyPlayersResponse.h"
#include "game/net/NetPackage.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PersonalAttributeResponse.h"
#include "game/net/PKRobotMessages.h"
#include "game/net/PetCardReplies.h"
#include "game/net/PlayerListResponse.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/PunchMaterialResponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/net/RankingMessages.h"
#include "game/net/RewardMessages.h"
#include "game/net/RouletteMessages.h"
#include "game/net/SnowBattleMessages.h"
#include "game/net/SoulStoneMessages.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/net/TeamMessages.h"
#include "game/net/TowerOfFateMessages.h"
#include "game/net/UnderCityCardResponse.h"
#include "game/net/UnderCityScoreResponse.h"
#include "game/net/VipMessages.h"
#include "game/net/WishMessages.h"
#include "tests/game/net/TestBody.h"
#include "tests/support/net/StandinProcess.h"
#include "tests/support/net/StandinServer.h"
#include "tests/support/net/WorldStandin.h"

using namespace quorvel;

namespace {

constexpr uint32_t kAster = qvtest::kSampleRole;
// The hero's power as the world counts it for the bag (world_inventory.POWER).
constexpr uint32_t kBagPower = 2480;
using qvtest::protocolString;
using qvtest::lastOf;
using qvtest::WorldClient;
using qvtest::WorldFrame;

size_t countOf(const std::vector<WorldFrame>& frames, uint16_t type) {
    size_t n = 0;
    for (const WorldFrame& f : frames) n += f.type == type ? 1 : 0;
    return n;
}

nettest::PacketPtr packetOf(const WorldFrame& f) { return nettest::reply(f.type, f.body, f.flag); }

// The last frame read (an answer that did not come: a frame of type 0 with
// flag 0xff, which no expectation takes for the answer).
WorldFrame lastFrame(const std::vector<WorldFrame>& frames) {
    if (!frames.empty()) return frames.back();
    WorldFrame none;
    none.flag = 0xff;
    return none;
}

// The answer of type `reply` to a request, read with the client's reader
// (empty when it does not come or does not read).
template <class Reply>
ReplyHolder<Reply> askReply(WorldClient& client, uint16_t type, const std::vector<uint8_t>& body, uint16_t reply) {
    client.send(type, body);
    const std::vector<WorldFrame> frames = client.readUntil(reply);
    if (frames.empty() || frames.back().type != reply) return ReplyHolder<Reply>();
    nettest::PacketPtr p = packetOf(frames.back());
    return decodeReply<Reply>(p.get(), Reply::kTypeField);
}

// The money push 0x350c as the world's reader takes it.
struct MoneyPush {
    int kind = -1;
    int32_t delta = 0;
    uint32_t total = 0;
};

MoneyPush moneyOf(const WorldFrame* f) {
    MoneyPush m;
    if (f == nullptr) return m;
    nettest::PacketPtr p = packetOf(*f);
    m.kind = p->readByte();
    m.delta = int32_t(p->readInt());
    m.total = p->readInt();
    p->readString();
    p->readByte();
    EXPECT_TRUE(p->isValid());
    EXPECT_EQ(p->remaining(), 0u);
    return m;
}

// The items a bag push (0x2504 / 0x6804: u8 op, u8 new mark, the records) adds.
std::vector<std::string> addedNames(const WorldFrame* f) {
    std::vector<std::string> names;
    if (f == nullptr) return names;
    nettest::PacketPtr p = packetOf(*f);
    EXPECT_EQ(p->readByte(), 0) << "an addition";
    p->readByte();
    const uint16_t n = p->readShort();
    for (uint16_t i = 0; i < n && p->isValid(); ++i) {
        auto* item = new PropItemDisplay(true);
        item->read(p.get());
        names.push_back(item->name);
        item->release();
    }
    EXPECT_TRUE(p->isValid());
    return names;
}

uint32_t bagCount(WorldClient& client, uint32_t templateId) {
    client.send(0x2500);
    const std::vector<WorldFrame> frames = client.readUntil(0x2501);
    if (frames.empty() || frames.back().type != 0x2501) return 0;
    nettest::PacketPtr p = packetOf(frames.back());
    auto* model = new PacksackResponse();
    uint32_t n = 0;
    if (model->decodePack(p.get(), 1) && model->getPack() != nullptr) {
        n = model->getPack()->countByTemplateId(templateId);
    }
    delete model;
    return n;
}

// The unit id of an NPC (its number, type 0) and a goods' id at the shop.
std::vector<uint8_t> npcShopBuy(uint32_t npcNumber, uint32_t templateId) {
    std::vector<uint8_t> body(16, 0);
    for (int i = 0; i < 4; ++i) {
        body[size_t(i)] = uint8_t(npcNumber >> (8 * i));
        body[size_t(8 + i)] = uint8_t(templateId >> (8 * i));
    }
    body.push_back(1);
    body.push_back(0);
    return body;
}

class WorldStateStandinTest : public qvtest::WorldStandinTest {
protected:
    // Each of sample1's two roles entered on a client of its own, then played.
    void asEachRole(const std::function<void(WorldClient& player, uint32_t role, const char* name)>& play) {
        const std::pair<uint32_t, const char*> roles[] = {{kAster, "Aster"}, {1002, "Lark"}};
        for (const auto& [role, name] : roles) {
            SCOPED_TRACE(name);
            WorldClient player(server->port());
            ASSERT_TRUE(player.ok());
            player.enter("sample1", role);
            play(player, role, name);
        }
    }
};

TEST_F(WorldStateStandinTest, TheRoleHasOneLevelOnItsCardItsInformationItsPanelAndEveryLevelPush) {
    // The soul windows open at 41 and the hall at 30: the role has the
    // highest from the start, and no window pushes another.
    ASSERT_NO_FATAL_FAILURE(start({"--inventory", "--character", "--soul", "--heroes"}));
    ASSERT_TRUE(client.connect(server->port()));
    client.send(0x200e, protocolString("sample1"));
    client.readUntil(0x200f);
    client.send(0x2002);
    const std::vector<WorldFrame> roles = client.readUntil(0x2003);
    ASSERT_FALSE(roles.empty());
    nettest::PacketPtr list = packetOf(roles.back());
    ASSERT_GE(list->readShort(), 1);
    EXPECT_EQ(list->readInt(), kAster);
    list->readByte();
    list->readByte();
    list->readByte();
    const uint16_t onCard = list->readShort();
    EXPECT_EQ(onCard, 41);

    client.send(0x2006);
    const std::vector<WorldFrame> entry = client.readUntil(0x9001);
    const WorldFrame* info = lastOf(entry, 0x2101);
    ASSERT_NE(info, nullptr);
    nettest::PacketPtr p = packetOf(*info);
    EXPECT_EQ(p->readString(), "Aster");
    p->readByte();
    p->readByte();
    p->readByte();
    EXPECT_EQ(p->readByte(), onCard) << "the role information";

    std::vector<WorldFrame> seen = client.arrive();
    client.send(0x3500);
    std::vector<WorldFrame> panel = client.readUntil(0x3501);
    seen.insert(seen.end(), panel.begin(), panel.end());
    client.send(0x6102);
    std::vector<WorldFrame> divining = client.readUntil(0x6103);
    seen.insert(seen.end(), divining.begin(), divining.end());
    client.send(0x271a);
    std::vector<WorldFrame> tasks = client.readUntil(0x271b);
    seen.insert(seen.end(), tasks.begin(), tasks.end());
    client.send(0x5908);  // a probe: the task list's pushes come before its answer
    std::vector<WorldFrame> late = client.readUntil(0x590b);
    seen.insert(seen.end(), late.begin(), late.end());

    size_t pushes = 0;
    for (const WorldFrame& f : seen) {
        if (f.type == 0x3502) {
            ++pushes;
            EXPECT_EQ(f.body.at(0), onCard) << "a level push";
        }
    }
    EXPECT_GE(pushes, 3u);
    const WorldFrame* attributes = lastOf(seen, 0x3501);
    ASSERT_NE(attributes, nullptr);
    nettest::PacketPtr page = packetOf(*attributes);
    auto attributesRead = decodeReply<PersonalAttributeResponse>(page.get(), PersonalAttributeResponse::kTypeField);
    ASSERT_NE(attributesRead, nullptr);
    EXPECT_EQ(attributesRead->level, onCard) << "the attribute panel";
    EXPECT_EQ(attributesRead->roleName, "Aster");
}

TEST_F(WorldStateStandinTest, ABuyAtTraderBriskTakesItsGoldAndPutsTheGoodsInTheBagUntilTheGoldIsShort) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--npc-shop"}));
    const MoneyPush paid = moneyOf(lastOf(entered, 0x350c));
    EXPECT_EQ(paid.kind, 4);
    EXPECT_EQ(paid.total, 1100u) << "the arrival's pay";
    const uint32_t blades = bagCount(client, 1201);

    // Trader Brisk is the NPC after the map's two; the Ember Blade costs 480.
    uint32_t gold = 1100;
    for (int buy = 0; buy < 2; ++buy) {
        SCOPED_TRACE(buy);
        const std::vector<WorldFrame> frames = client.askAll(0x2602, npcShopBuy(3, 1201));
        const WorldFrame* bought = lastOf(frames, 0x2603);
        ASSERT_NE(bought, nullptr);
        EXPECT_EQ(bought->flag, 0);
        gold -= 480;
        const MoneyPush m = moneyOf(lastOf(frames, 0x350c));
        EXPECT_EQ(m.kind, 4);
        EXPECT_EQ(m.delta, -480);
        EXPECT_EQ(m.total, gold);
        EXPECT_EQ(addedNames(lastOf(frames, 0x2504)), std::vector<std::string>{"Ember Blade"});
    }
    EXPECT_EQ(bagCount(client, 1201), blades + 2);

    // 140 gold left: the third is refused and nothing changes.
    const std::vector<WorldFrame> refused = client.askAll(0x2602, npcShopBuy(3, 1201));
    const WorldFrame* answer = lastOf(refused, 0x2603);
    ASSERT_NE(answer, nullptr);
    EXPECT_NE(answer->flag, 0);
    EXPECT_EQ(countOf(refused, 0x350c) + countOf(refused, 0x2504), 0u);
    EXPECT_EQ(bagCount(client, 1201), blades + 2);
}

TEST_F(WorldStateStandinTest, TheCashShopAndThePaidRefreshTakeTheirDiamonds) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--cash-shop", "--soul"}));

    // The Star Cape (goods 101) for 240 of the 444 diamonds.
    std::vector<WorldFrame> frames = client.askAll(0x4e06, {101, 0, 1, 0});
    ASSERT_NE(lastOf(frames, 0x4e07), nullptr);
    EXPECT_EQ(lastOf(frames, 0x4e07)->flag, 0);
    MoneyPush m = moneyOf(lastOf(frames, 0x350c));
    EXPECT_EQ(m.kind, 2);
    EXPECT_EQ(m.delta, -240);
    EXPECT_EQ(m.total, 204u);
    EXPECT_EQ(addedNames(lastOf(frames, 0x6804)), std::vector<std::string>{"Star Cape"});

    // The soul stone's paid refresh: 10 more.
    frames = client.askAll(0x6711, {1, 0, 0, 0});
    ASSERT_NE(lastOf(frames, 0x6707), nullptr);
    m = moneyOf(lastOf(frames, 0x350c));
    EXPECT_EQ(m.kind, 2);
    EXPECT_EQ(m.delta, -10);
    EXPECT_EQ(m.total, 194u);

    // The Wind Robe (500) is more than is left: refused, nothing taken.
    frames = client.askAll(0x4e06, {102, 0, 1, 0});
    ASSERT_NE(lastOf(frames, 0x4e07), nullptr);
    EXPECT_NE(lastOf(frames, 0x4e07)->flag, 0);
    EXPECT_EQ(countOf(frames, 0x350c) + countOf(frames, 0x6804), 0u);
}

// The shop's buy with nothing tried on is refused with why (it was asked
// "Buy what you tried on?", and its OK then waited for an answer that never
// came); a tried-on set is asked about and bought; a set the shop does not
// sell is refused and takes nothing.
TEST_F(WorldStateStandinTest, TheCashShopsSetBuyAsksOnlyAboutWhatIsTriedOn) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--cash-shop"}));
    struct Case {
        uint16_t request, reply;
        std::vector<uint8_t> body;
        bool refused;
    };
    const Case cases[] = {
        {0x4e10, 0x4e11, {0, 0}, true},            // nothing tried on
        {0x4e10, 0x4e11, {1, 0, 101, 0}, false},   // the Star Cape: the question
        {0x4e0a, 0x4e0b, {1, 0, 77, 0}, true},     // a goods not sold
        {0x4e0a, 0x4e0b, {0, 0}, true},            // an empty set
        {0x4e0a, 0x4e0b, {1, 0, 101, 0}, false},   // the Star Cape bought
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.request << " " << int(c.body.size()));
        const std::vector<WorldFrame> frames = client.askAll(c.request, c.body);
        ASSERT_NE(lastOf(frames, c.reply), nullptr);
        EXPECT_EQ(lastOf(frames, c.reply)->flag != 0, c.refused);
        EXPECT_EQ(countOf(frames, 0x6804) != 0, c.request == 0x4e0a && !c.refused) << "goods only when bought";
    }
}

TEST_F(WorldStateStandinTest, TheTradeRunPaysItsGoldAndAClaimedEntryAddsItsPoints) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--caravan", "--rewards"}));
    // The Amber Way (the third route), its hour moved on on the still
    // world's run clock.
    client.send(0x6a07, {2, 0, 0, 0x45});
    client.readUntil(0x6a0b);
    ASSERT_TRUE(server->act(R"({"do": "world", "op": "module", "module": "world_caravan", "what": "advance", )"
                            R"("seconds": 3600})"));
    std::vector<WorldFrame> frames = client.readUntil(0x350c);
    ASSERT_NE(lastOf(frames, 0x6a05), nullptr);
    const MoneyPush m = moneyOf(lastOf(frames, 0x350c));
    EXPECT_EQ(m.kind, 4);
    EXPECT_EQ(m.delta, 5000);
    EXPECT_EQ(m.total, 6100u) << "the 1100 after arrival and the route's 5000";

    // 17 achievement points, 20 more for the claimed entry, and the bag's
    // count says the same.
    client.send(0x5304, {1, 0, 0, 0, 12, 0, 0, 0});
    client.send(0x3523);
    frames = client.readUntil(0x3524);
    const WorldFrame* points = lastOf(frames, 0x531c);
    ASSERT_NE(points, nullptr);
    nettest::PacketPtr p = packetOf(*points);
    EXPECT_EQ(p->readInt(), 37u);
    nettest::PacketPtr count = packetOf(frames.back());
    EXPECT_EQ(count->readInt(), 37u);
}

// The magic array's candidates (0x663f -> 0x6640) by name.
std::vector<std::string> assistCandidates(WorldClient& client) {
    client.send(0x663f);
    const std::vector<WorldFrame> frames = client.readUntil(0x6640);
    std::vector<std::string> names;
    if (frames.empty() || frames.back().type != 0x6640) return names;
    nettest::PacketPtr p = packetOf(frames.back());
    std::vector<PetCardInfo> cards;
    EXPECT_TRUE(readPetAssistList(p.get(), cards));
    for (const PetCardInfo& c : cards) names.push_back(c.name);
    return names;
}

// Card ids as the sale names them: u16 count, then each u64.
std::vector<uint8_t> cardIds(const std::vector<uint64_t>& ids) {
    std::vector<uint8_t> body = {uint8_t(ids.size()), uint8_t(ids.size() >> 8)};
    for (uint64_t id : ids) {
        for (int i = 0; i < 8; ++i) body.push_back(uint8_t(id >> (8 * i)));
    }
    return body;
}

TEST_F(WorldStateStandinTest, ASummonedCardJoinsTheHubsCardsAndSoldOnesLeaveItAndTheArraysCandidates) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--pets"}));
    EXPECT_EQ(assistCandidates(client), (std::vector<std::string>{"Ember", "Tide", "Stone"}));
    client.send(0x662f);
    client.send(0x660a, {1});
    client.readUntil(0x660b);
    client.send(0x6600);
    const std::vector<WorldFrame> frames = client.readUntil(0x6601);
    ASSERT_FALSE(frames.empty());
    nettest::PacketPtr p = packetOf(frames.back());
    auto hub = decodeReply<PetCardListResponse>(p.get(), PetCardListResponse::kTypeField);
    ASSERT_NE(hub, nullptr);
    std::vector<std::string> names;
    for (const auto& card : hub->cards) names.push_back(card->name);
    EXPECT_EQ(names.size(), 7u);
    EXPECT_NE(std::find(names.begin(), names.end(), "Wisp"), names.end());

    // Two sold (Stone 0x5105 and Nova 0x5106; Tide stays): they leave, and
    // their gold comes.
    const std::vector<WorldFrame> sale = client.askAll(0x6632, cardIds({0x5105, 0x5106}));
    const MoneyPush paid = moneyOf(lastOf(sale, 0x350c));
    EXPECT_EQ(paid.kind, 4);
    EXPECT_EQ(paid.delta, 210);
    client.send(0x6600);
    const std::vector<WorldFrame> after = client.readUntil(0x6601);
    nettest::PacketPtr q = packetOf(after.back());
    auto left = decodeReply<PetCardListResponse>(q.get(), PetCardListResponse::kTypeField);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->cards.size(), 5u);
    // A sold card is no candidate of the magic array any more.
    EXPECT_EQ(assistCandidates(client), (std::vector<std::string>{"Ember", "Tide"}));
}

// A locked socket touched (0x5802) opens for good: the piece's materials
// count it open from then on.
TEST_F(WorldStateStandinTest, AnOpenedSocketStaysOpen) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--enhance", "--gems"}));
    // The worn Leather Vest: location 2, its unit id.
    const std::vector<uint8_t> vest = {0x02, 0x16, 0, 0, 0, 0, 0, 0, 0x07};
    auto openSockets = [&]() -> int {
        client.send(0x580a, vest);
        const std::vector<WorldFrame> frames = client.readUntil(0x580b);
        if (frames.empty() || frames.back().type != 0x580b) return -1;
        nettest::PacketPtr p = packetOf(frames.back());
        auto materials = decodeReply<MountMaterialResponse>(p.get(), MountMaterialResponse::kTypeField);
        return materials ? int(materials->openSockets) : -1;
    };
    EXPECT_EQ(openSockets(), 0);
    std::vector<uint8_t> open = vest;
    open.push_back(1);
    client.send(0x5802, open);
    client.readUntil(0x5803);
    EXPECT_EQ(openSockets(), 1);
}

// A socket costs its piece's punch terms, 800 gold and one of the two
// Socket Drills; the punch terms and the inlay count it open and the drills
// left. One open already, or more than the drills left, is refused and
// changes nothing.
TEST_F(WorldStateStandinTest, AnOpenedSocketTakesItsGoldAndADrillAndThePunchTermsCountIt) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--enhance", "--gems"}));
    const std::vector<uint8_t> vest = {0x02, 0x16, 0, 0, 0, 0, 0, 0, 0x07};
    const auto terms = [&] { return askReply<PunchMaterialResponse>(client, 0x5800, vest, 0x5801); };
    const auto open = [&](uint8_t socket) {
        std::vector<uint8_t> body = vest;
        body.push_back(socket);
        return client.askAll(0x5802, body);
    };
    auto before = terms();
    ASSERT_TRUE(before);
    EXPECT_EQ(before->openSockets, 0);
    EXPECT_EQ(before->owned, 2) << "two drills";
    ASSERT_NE(before->material, nullptr);
    EXPECT_EQ(before->material->count, 1) << "one a socket";
    EXPECT_EQ(before->money, 800u);

    const std::vector<WorldFrame> opened = open(1);
    ASSERT_NE(lastOf(opened, 0x5803), nullptr);
    EXPECT_EQ(lastOf(opened, 0x5803)->flag, 0);
    EXPECT_EQ(moneyOf(lastOf(opened, 0x350c)).delta, -800);
    auto after = terms();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->openSockets, 1);
    EXPECT_EQ(after->owned, 1) << "a drill spent";
    auto inlay = askReply<MountMaterialResponse>(client, 0x580a, vest, 0x580b);
    ASSERT_TRUE(inlay);
    EXPECT_EQ(inlay->openSockets, 1);

    // Socket 1 again, and sockets 2 and 3 with one drill left.
    for (uint8_t socket : {uint8_t(1), uint8_t(3)}) {
        SCOPED_TRACE(int(socket));
        const std::vector<WorldFrame> refused = open(socket);
        ASSERT_NE(lastOf(refused, 0x5803), nullptr);
        EXPECT_NE(lastOf(refused, 0x5803)->flag, 0);
        EXPECT_EQ(countOf(refused, 0x350c), 0u);
    }
    auto still = terms();
    ASSERT_TRUE(still);
    EXPECT_EQ(still->openSockets, 1);
    EXPECT_EQ(still->owned, 1);
}

// The Ruby's template (5001) as the gem requests carry it.
const std::vector<uint8_t> kRubyTemplate = {0x89, 0x13, 0, 0};

// An exchange (0x5f2e) or a conversion (0x5f20) of that many rubies into Topazes.
std::vector<WorldFrame> rubiesToTopazes(WorldClient& client, uint16_t type, uint8_t count) {
    return client.askAll(type, {0x89, 0x13, 0, 0, 0x8a, 0x13, 0, 0, count, 0, 0, 0});
}

// A gem action's answer: done, with the gold it took (its money push).
void expectPaid(const std::vector<WorldFrame>& frames, uint16_t reply, int32_t gold) {
    ASSERT_NE(lastOf(frames, reply), nullptr);
    EXPECT_EQ(lastOf(frames, reply)->flag, 0);
    EXPECT_EQ(moneyOf(lastOf(frames, 0x350c)).delta, -gold);
}

// A gem action refused: no gold and no bag moved, the bag still holds
// `held` of that template.
void expectRefusedUnmoved(WorldClient& client, const std::vector<WorldFrame>& frames, uint16_t reply,
                          uint32_t templateId, uint32_t held) {
    ASSERT_NE(lastOf(frames, reply), nullptr);
    EXPECT_NE(lastOf(frames, reply)->flag, 0);
    EXPECT_EQ(countOf(frames, 0x350c) + countOf(frames, 0x2504), 0u);
    EXPECT_EQ(bagCount(client, templateId), held);
}

// A gem exchange takes the rubies from the bag and the gold, 80 a unit,
// and puts the target in it; the terms count the bag's rubies and topazes.
// More than the bag holds is refused and changes nothing.
TEST_F(WorldStateStandinTest, AGemExchangeMovesTheBagsGemsAndTheTermsCountThem) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--enhance", "--gems"}));
    const auto terms = [&] { return askReply<GemExchangeInfoResponse>(client, 0x5f2c, kRubyTemplate, 0x5f2d); };
    const auto exchange = [&](uint8_t count) { return rubiesToTopazes(client, 0x5f2e, count); };
    const uint32_t rubies = bagCount(client, 5001), topazes = bagCount(client, 5002);
    ASSERT_GE(rubies, 2u);
    auto offered = terms();
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->sourceGem.count, rubies);
    ASSERT_FALSE(offered->targets.empty());
    EXPECT_EQ(offered->targets[0].templateId, 5002u);
    EXPECT_EQ(offered->targets[0].count, topazes);

    ASSERT_NO_FATAL_FAILURE(expectPaid(exchange(2), 0x5f2f, 160));
    EXPECT_EQ(bagCount(client, 5001), rubies - 2);
    EXPECT_EQ(bagCount(client, 5002), topazes + 2);
    auto again = terms();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->sourceGem.count, rubies - 2);
    EXPECT_EQ(again->targets[0].count, topazes + 2);

    expectRefusedUnmoved(client, exchange(uint8_t(rubies)), 0x5f2f, 5001, rubies - 2);
}

// A conversion takes the rubies, the Gem dust (two a unit) and the gold (150
// a unit) and puts the target in the bag; its terms count what is left, and
// a conversion past the rubies is refused and changes nothing.
TEST_F(WorldStateStandinTest, AGemConversionSpendsItsTermsAndTheTargetIsInTheBag) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--enhance", "--gems"}));
    const auto terms = [&] { return askReply<GemChangeInfoResponse>(client, 0x5f18, kRubyTemplate, 0x5f19); };
    const auto convert = [&](uint8_t count) { return rubiesToTopazes(client, 0x5f20, count); };
    const uint32_t rubies = bagCount(client, 5001), topazes = bagCount(client, 5002);
    ASSERT_GE(rubies, 1u);
    auto before = terms();
    ASSERT_TRUE(before);
    EXPECT_EQ(uint32_t(before->sourceGem->count), rubies);
    const int dust = before->material->count;

    ASSERT_NO_FATAL_FAILURE(expectPaid(convert(1), 0x5f21, 150));
    EXPECT_EQ(bagCount(client, 5001), rubies - 1);
    EXPECT_EQ(bagCount(client, 5002), topazes + 1);
    auto after = terms();
    ASSERT_TRUE(after);
    EXPECT_EQ(uint32_t(after->sourceGem->count), rubies - 1);
    EXPECT_EQ(after->material->count, dust - 2);

    expectRefusedUnmoved(client, convert(uint8_t(rubies)), 0x5f21, 5001, rubies - 1);
}

// A bag gem's composition takes three rubies, a Star dust and 200 gold a
// unit for an Emerald; its terms then count the rubies and the dust left,
// and a second one without the rubies is refused.
TEST_F(WorldStateStandinTest, AGemCompositionTakesThreeRubiesForAnEmeraldInTheBag) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--enhance", "--gems"}));
    const std::vector<uint8_t> ruby = {0, 0x89, 0x13, 0, 0};  // a bag gem, 5001
    const auto terms = [&] { return askReply<GemCompInfoResponse>(client, 0x5f00, ruby, 0x5f01); };
    const auto compose = [&] { return client.askAll(0x5f02, {0, 0x89, 0x13, 0, 0, 1, 0}); };
    const uint32_t rubies = bagCount(client, 5001), emeralds = bagCount(client, 5003);
    ASSERT_EQ(rubies, 3u) << "the sample bag's rubies";
    auto before = terms();
    ASSERT_TRUE(before);
    EXPECT_EQ(uint32_t(before->sourceGem->count), rubies);
    const int dust = before->extraMaterial->count;

    ASSERT_NO_FATAL_FAILURE(expectPaid(compose(), 0x5f03, 200));
    EXPECT_EQ(bagCount(client, 5001), 0u);
    EXPECT_EQ(bagCount(client, 5003), emeralds + 1);
    auto after = terms();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->sourceGem->count, 0);
    EXPECT_EQ(after->extraMaterial->count, dust - 1);

    expectRefusedUnmoved(client, compose(), 0x5f03, 5003, emeralds + 1);
}

// The update reward and the claimable recruiting reward are claimed once:
// their items come into the bag, their windows then offer nothing to claim,
// and a second claim (or a locked reward's) is refused with no goods.
TEST_F(WorldStateStandinTest, ARewardClaimedFillsTheBagAndIsNotOfferedAgain) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--rewards"}));
    const auto update = [&] { return askReply<SlicedRewardInfo>(client, 0x5318, {}, 0x5319); };
    auto first = update();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->state, SlicedRewardInfo::kToDownload);
    auto claimable = update();
    ASSERT_TRUE(claimable);
    ASSERT_EQ(claimable->state, SlicedRewardInfo::kClaimable);
    const uint32_t chests = bagCount(client, 8104), pouches = bagCount(client, 8102);

    std::vector<WorldFrame> done = client.askAll(0x531a);
    ASSERT_NE(lastOf(done, 0x531b), nullptr);
    EXPECT_EQ(lastOf(done, 0x531b)->flag, 0);
    EXPECT_EQ(countOf(done, 0x2504), 3u) << "each item told";
    EXPECT_EQ(bagCount(client, 8104), chests + 1);
    EXPECT_EQ(bagCount(client, 8102), pouches + 20);
    auto after = update();
    ASSERT_TRUE(after);
    EXPECT_NE(after->state, SlicedRewardInfo::kClaimable);
    EXPECT_NE(after->state, SlicedRewardInfo::kToDownload);
    done = client.askAll(0x531a);
    ASSERT_NE(lastOf(done, 0x531b), nullptr);
    EXPECT_NE(lastOf(done, 0x531b)->flag, 0);
    EXPECT_EQ(countOf(done, 0x2504), 0u);
    EXPECT_EQ(bagCount(client, 8104), chests + 1);

    const auto recruits = [&] {
        std::vector<int> states;
        auto r = askReply<RecruitResponse>(client, 0x4c4a, {}, 0x4c4b);
        if (r) {
            for (const RecruitRewardEntry& e : r->entries) states.push_back(e.state);
        }
        return states;
    };
    const auto claim = [&](uint8_t id) { return client.askAll(0x4c4c, {id, 0, 0, 0}); };
    EXPECT_EQ(recruits(), (std::vector<int>{0, 1, 2}));
    const uint32_t gems = bagCount(client, 8105);
    done = claim(2);
    ASSERT_NE(lastOf(done, 0x4c4d), nullptr);
    EXPECT_EQ(lastOf(done, 0x4c4d)->flag, 0);
    EXPECT_EQ(bagCount(client, 8105), gems + 1);
    EXPECT_EQ(recruits(), (std::vector<int>{0, 2, 2}));
    for (uint8_t id : {2, 1, 3}) {
        done = claim(id);
        ASSERT_NE(lastOf(done, 0x4c4d), nullptr) << int(id);
        EXPECT_NE(lastOf(done, 0x4c4d)->flag, 0) << int(id);
        EXPECT_EQ(countOf(done, 0x2504), 0u) << int(id);
    }
    EXPECT_EQ(bagCount(client, 8105), gems + 1);
}

// A foe marked by name joins the session's foe list once; a name the world
// does not know is refused and the list stays.
TEST_F(WorldStateStandinTest, AFoeMarkedByNameJoinsTheFoeList) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--friends"}));
    const auto foes = [&] {
        std::vector<std::string> names;
        client.send(0xd061);
        const std::vector<WorldFrame> frames = client.readUntil(0xd062);
        if (frames.empty() || frames.back().type != 0xd062) return names;
        nettest::PacketPtr p = packetOf(frames.back());
        FoeListResponse r;
        EXPECT_TRUE(r.decode(p.get()));
        for (const PlayerEntry& e : r.foes) names.push_back(e.name);
        return names;
    };
    const auto mark = [&](const std::string& name) {
        std::vector<uint8_t> body = {1};
        const std::vector<uint8_t> text = protocolString(name);
        body.insert(body.end(), text.begin(), text.end());
        client.send(0x2210, body);
        const std::vector<WorldFrame> frames = client.readUntil(0x2211);
        return frames.empty() || frames.back().type != 0x2211 ? -1 : int(frames.back().flag);
    };
    const std::vector<std::string> sample = {"Korr", "Sable"};
    EXPECT_EQ(foes(), sample);
    EXPECT_EQ(mark("Corin"), 0);
    EXPECT_EQ(mark("Corin"), 0) << "once on the list";
    EXPECT_EQ(mark("Nobody"), 1);
    EXPECT_EQ(foes(), (std::vector<std::string>{"Korr", "Sable", "Corin"}));
}

// The chat's channel mask is the session's: stored, it is the next answer.
TEST_F(WorldStateStandinTest, AStoredChannelMaskIsTheNextOneAskedFor) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--chat-dialogs"}));
    const auto mask = [&] {
        auto r = askReply<ChatChannelMaskResponse>(client, 0x4402, {}, 0x4403);
        return r ? r->mask : 0u;
    };
    EXPECT_EQ(mask(), 0xF8000000u);
    client.send(0x4400, {0, 0, 0, 0xFC});
    const std::vector<WorldFrame> stored = client.readUntil(0x4401);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.back().flag, 0);
    EXPECT_EQ(mask(), 0xFC000000u);
}

// The summon window's draws left (0x6609's second field).
uint16_t drawsLeft(WorldClient& client) {
    client.send(0x6608);
    const std::vector<WorldFrame> frames = client.readUntil(0x6609);
    if (frames.empty()) return 0xffff;
    nettest::PacketPtr p = packetOf(frames.back());
    p->readInt();
    return p->readShort();
}

std::map<std::string, int> hubCards(WorldClient& client);

TEST_F(WorldStateStandinTest, ALiveWorldsDrawTakesItsGoldAndADrawAndIsRefusedShortOfEither) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--pets"}, false));
    EXPECT_EQ(drawsLeft(client), 3);
    // One card for 120 of the 1100 gold: Wisp joins the hub, a draw less;
    // its detail is its own, as the hub's detail of it.
    const std::vector<WorldFrame> drawn = client.askAll(0x660a, {1});
    ASSERT_NE(lastOf(drawn, 0x660b), nullptr);
    EXPECT_EQ(lastOf(drawn, 0x660b)->flag, 0);
    {
        nettest::PacketPtr p = packetOf(*lastOf(drawn, 0x660b));
        auto detail = decodeReply<PetCardDetailResponse>(p.get(), 0x660b);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->card.name, "Wisp");
        EXPECT_NE(detail->description.find("Drifts wherever the wind goes."), std::string::npos) << detail->description;
    }
    const MoneyPush m = moneyOf(lastOf(drawn, 0x350c));
    EXPECT_EQ(m.delta, -120);
    EXPECT_EQ(m.total, 980u);
    EXPECT_EQ(drawsLeft(client), 2);
    // Ten cost 1000: refused with the reason, and nothing moves.
    const std::vector<WorldFrame> ten = client.askAll(0x660c, {1});
    ASSERT_NE(lastOf(ten, 0x660d), nullptr);
    EXPECT_NE(lastOf(ten, 0x660d)->flag, 0);
    EXPECT_EQ(packetOf(*lastOf(ten, 0x660d))->readString(), "Not enough gold.");
    EXPECT_EQ(countOf(ten, 0x350c), 0u);
    EXPECT_EQ(drawsLeft(client), 2);
    auto hub = askReply<PetCardListResponse>(client, 0x6600, {}, 0x6601);
    ASSERT_NE(hub, nullptr);
    size_t wisps = 0;
    for (const auto& card : hub->cards) wisps += card->name == "Wisp";
    EXPECT_EQ(wisps, 1u);
    // Two more single draws, each its price and a card of its own (Fern,
    // Puff) in the hub, then none are left.
    for (int n = 0; n < 2; ++n) {
        const std::vector<WorldFrame> more = client.askAll(0x660a, {1});
        ASSERT_NE(lastOf(more, 0x660b), nullptr);
        EXPECT_EQ(lastOf(more, 0x660b)->flag, 0);
        EXPECT_EQ(moneyOf(lastOf(more, 0x350c)).total, 980u - 120u * uint32_t(n + 1));
    }
    EXPECT_EQ(drawsLeft(client), 0);
    {
        const std::map<std::string, int> cards = hubCards(client);
        EXPECT_EQ(cards.size(), 9u) << "the six and one card a draw";
        EXPECT_EQ(cards.count("Wisp") + cards.count("Fern") + cards.count("Puff"), 3u);
    }
    client.send(0x660a, {1});
    const std::vector<WorldFrame> none = client.readUntil(0x660b);
    EXPECT_NE(none.back().flag, 0);
    EXPECT_EQ(packetOf(none.back())->readString(), "No draws are left today.");

    // Logged in again: the day's draws, the summon experience and the
    // drawn cards are the account's, as it left them.
    WorldClient again(server->port());
    ASSERT_TRUE(again.ok());
    again.enter("sample1");
    EXPECT_EQ(drawsLeft(again), 0);
    again.send(0x6608);
    nettest::PacketPtr counters = packetOf(lastFrame(again.readUntil(0x6609)));
    counters->readInt();
    counters->readShort();
    counters->readInt();
    counters->readInt();
    EXPECT_EQ(counters->readInt(), 90u) << "the experience after the single draws";
    EXPECT_EQ(hubCards(again).size(), 9u);
}

TEST_F(WorldStateStandinTest, ACoinOfferTakesItsDiamondsAndGivesItsGoldOnce) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--supply"}));
    EXPECT_EQ(moneyOf(lastOf(entered, 0x350c)).total, 1100u);
    // Broker Ivo's unit (number 5), then the offer's id (number 800 + n,
    // kind 0x42): 120000 gold for 100 diamonds, then 9000 for 12.
    auto buy = [](uint32_t offer) {
        std::vector<uint8_t> body(16, 0);
        body[0] = 5;
        body[8] = uint8_t(offer);
        body[9] = uint8_t(offer >> 8);
        body[15] = 0x42;
        return body;
    };
    uint32_t diamonds = 444, gold = 1100;
    const struct {
        uint32_t offer, gold, diamonds;
    } offers[] = {{802, 120000, 100}, {803, 9000, 12}};
    for (const auto& o : offers) {
        SCOPED_TRACE(o.offer);
        const std::vector<WorldFrame> frames = client.askAll(0x4037, buy(o.offer));
        ASSERT_NE(lastOf(frames, 0x4038), nullptr);
        EXPECT_EQ(lastOf(frames, 0x4038)->flag, 0);
        diamonds -= o.diamonds;
        gold += o.gold;
        size_t pushes = 0;
        for (const WorldFrame& f : frames) {
            if (f.type != 0x350c) continue;
            const MoneyPush m = moneyOf(&f);
            EXPECT_EQ(m.total, m.kind == 2 ? diamonds : gold) << m.kind;
            ++pushes;
        }
        EXPECT_EQ(pushes, 2u) << "the diamonds paid and the gold given";
        // Bought: gone, refused with why, and nothing moves.
        const std::vector<WorldFrame> again = client.askAll(0x4037, buy(o.offer));
        ASSERT_NE(lastOf(again, 0x4038), nullptr);
        EXPECT_NE(lastOf(again, 0x4038)->flag, 0);
        EXPECT_FALSE(packetOf(*lastOf(again, 0x4038))->readString().empty());
        EXPECT_EQ(countOf(again, 0x350c), 0u);
    }
}

TEST_F(WorldStateStandinTest, TheHallRankingNamesThePlayersRowAsTheEnteredRoleInOrderOfPoints) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--heroes"}));
    auto ranking = askReply<PKRobotRankingListResponse>(client, 0xd032, {}, 0xd033);
    ASSERT_NE(ranking, nullptr);
    size_t own = 0;
    for (size_t i = 0; i < ranking->entries.size(); ++i) {
        const PKRbotData& e = ranking->entries[i];
        EXPECT_NE(e.name, "Wren");
        if (e.id == kAster) {
            ++own;
            EXPECT_EQ(e.name, "Aster");
            EXPECT_EQ(e.rank, ranking->selfInfo.rank) << "the own line's rank";
        }
        if (i > 0) {
            EXPECT_LE(e.points, ranking->entries[i - 1].points) << e.name;
        }
    }
    EXPECT_EQ(own, 1u);
}

// The leaderboard's own row is the role playing, whichever it is: its name
// (on no other row) and the power the bag shows, the own line's too.
TEST_F(WorldStateStandinTest, TheLeaderboardsOwnRowIsTheEnteredRolesWithTheBagsPower) {
    ASSERT_NO_FATAL_FAILURE(start({"--inventory", "--bag", "--rankings"}));
    asEachRole([this](WorldClient& player, uint32_t role, const char* name) {
        player.send(0x3517, {}, role);
        const std::vector<WorldFrame> powers = player.readUntil(0x3518);
        ASSERT_FALSE(powers.empty());
        nettest::PacketPtr pp = packetOf(powers.back());
        const int32_t power = int32_t(pp->readInt());
        player.send(0xd054, {}, role);
        const std::vector<WorldFrame> frames = player.readUntil(0xd055);
        ASSERT_FALSE(frames.empty());
        ASSERT_EQ(frames.back().type, 0xd055);
        EXPECT_EQ(countOf(frames, 0x3518), 0u) << "a second power came after the first";
        nettest::PacketPtr p = packetOf(frames.back());
        auto ranking = decodeReply<LBCapableResponse>(p.get(), LBCapableResponse::kTypeField);
        ASSERT_NE(ranking, nullptr);
        ASSERT_GT(ranking->ownRank, 0);
        ASSERT_LE(size_t(ranking->ownRank), ranking->rows.size());
        EXPECT_EQ(ranking->ownFigure, power);
        EXPECT_EQ(int32_t(ranking->rows[ranking->ownRank - 1].figure), power);
        for (size_t i = 0; i < ranking->rows.size(); ++i) {
            EXPECT_EQ(ranking->rows[i].name == name, int(i) + 1 == ranking->ownRank) << "row " << i + 1;
            if (i > 0) {
                EXPECT_LE(ranking->rows[i].figure, ranking->rows[i - 1].figure) << "row " << i + 1;
            }
        }
    });
}

// The legion battle names the role playing among its best fighters (with
// the kills it is told) and on the fighters' ranking's own row, on no other.
TEST_F(WorldStateStandinTest, TheLegionBattleNamesTheRolePlayingOnItsOwnRowsOnly) {
    ASSERT_NO_FATAL_FAILURE(start({"--legion-battle"}));
    asEachRole([this](WorldClient& player, uint32_t role, const char* name) {
        player.send(0xd090, {}, role);
        nettest::PacketPtr info = packetOf(lastFrame(player.readUntil(0xd091)));
        info->readString();
        // Three legions, three fighters and three flags, each a text and a
        // number, then the own kills.
        std::vector<std::pair<std::string, uint32_t>> fighters;
        for (int i = 0; i < 9; ++i) {
            std::string text = info->readString();
            const uint32_t value = info->readInt();
            if (i >= 3 && i < 6) fighters.emplace_back(text, value);
        }
        const uint32_t kills = info->readInt();
        ASSERT_TRUE(info->isValid());
        EXPECT_EQ(fighters[1], std::make_pair(std::string(name), kills));
        EXPECT_NE(fighters[0].first, name);
        EXPECT_NE(fighters[2].first, name);

        player.send(0xd093, {}, role);
        nettest::PacketPtr board = packetOf(lastFrame(player.readUntil(0xd094)));
        const uint32_t own = board->readInt(), rows = board->readInt();
        ASSERT_TRUE(board->isValid());
        ASSERT_GE(own, 1u);
        ASSERT_LE(own, rows);
        for (uint32_t i = 0; i < rows; ++i) {
            const std::string row = board->readString();
            board->readString();
            board->readString();
            board->readInt();
            EXPECT_EQ(row == name, i + 1 == own) << "row " << i + 1;
        }
        EXPECT_TRUE(board->isValid());
    });
}

TEST_F(WorldStateStandinTest, TheLegionsFundsAndPrestigeAreTheSameOnEveryPage) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--legion", "--legion-manage"}));
    client.send(0x384c, {0x45, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    client.readUntil(0x384d);
    // The information page: id, name, level, position, members, most,
    // the announcement, then funds and prestige.
    client.send(0x3824);
    const std::vector<WorldFrame> info = client.readUntil(0x3825);
    ASSERT_FALSE(info.empty());
    nettest::PacketPtr p = packetOf(info.back());
    p->readLong();
    EXPECT_EQ(p->readString(), "Dawnwatch");
    p->readByte();
    p->readByte();
    const uint16_t members = p->readShort();
    EXPECT_LE(members, p->readShort()) << "no more members than room";
    p->readString();
    const uint32_t funds = p->readInt(), prestige = p->readInt();
    // The demesne: its level, then funds and prestige.
    client.send(0x382c);
    nettest::PacketPtr d = packetOf(lastFrame(client.readUntil(0x382d)));
    d->readInt();
    EXPECT_EQ(d->readInt(), funds);
    EXPECT_EQ(d->readInt(), prestige);
    // The skills page: the legion's level, then funds and prestige.
    client.send(0x3852);
    nettest::PacketPtr k = packetOf(lastFrame(client.readUntil(0x3853)));
    k->readInt();
    EXPECT_EQ(k->readInt(), funds);
    EXPECT_EQ(k->readInt(), prestige);
}

TEST_F(WorldStateStandinTest, TheWellCountsTheWishesMadeAndNamesItsPrizes) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--events"}));
    client.send(0x7801);
    const std::vector<WorldFrame> opened = client.readUntil(0x7807);
    const WorldFrame* well = lastOf(opened, 0x7802);
    ASSERT_NE(well, nullptr);
    nettest::PacketPtr p = packetOf(*well);
    auto open = decodeReply<WishOpenReply>(p.get(), WishOpenReply::kTypeField);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->counts.currentCount, 45);
    // The info line: the wishes to the next milestone (90), the two reached.
    EXPECT_EQ(open->counts.infoA, 45);
    EXPECT_EQ(open->counts.infoB, 2);
    EXPECT_EQ(packetOf(opened.back())->readString().find("Aster"), std::string::npos)
        << "no wish of the player's is told before one is made";
    for (const WishItem& m : open->milestones) EXPECT_EQ(m.reached, m.threshold <= 45) << m.name;
    struct Wish {
        uint8_t ten;
        size_t prizes;
        uint16_t after;
        uint16_t toGift;  // wishes still to make for the next milestone's gift
        uint16_t gifts;   // the milestones reached
    };
    // On past the third milestone (90): its flag turns with the count.
    for (const Wish& w : {Wish{0, 1, 46, 44, 2}, Wish{1, 10, 56, 34, 2}, Wish{1, 10, 66, 24, 2},
                          Wish{1, 10, 76, 14, 2}, Wish{1, 10, 86, 4, 2}, Wish{1, 10, 96, 64, 3}}) {
        SCOPED_TRACE(w.after);
        auto wish = askReply<WishReply>(client, 0x7803, {w.ten}, 0x7804);
        ASSERT_NE(wish, nullptr);
        EXPECT_EQ(wish->results.size(), w.prizes);
        EXPECT_EQ(wish->counts.currentCount, w.after);
        EXPECT_EQ(wish->counts.infoA, w.toGift) << "the info line follows the count";
        EXPECT_EQ(wish->counts.infoB, w.gifts);
        ASSERT_EQ(wish->milestones.size(), 4u);
        for (const WishItem& m : wish->milestones) EXPECT_EQ(m.reached, m.threshold <= w.after) << m.name;
        for (const WishItem& r : wish->results) EXPECT_EQ(r.name.rfind("Wish ", 0), std::string::npos) << r.name;
    }
}

// A mission handed in gives what its detail lists: Wolves at the Gate (101)
// its 120 gold, 300 experience and two Old Blades (7201), and leaves the task
// list; handed in again, it is refused and gives nothing.
TEST_F(WorldStateStandinTest, AHandedInMissionGivesWhatItsDetailPromisedOnce) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory"}));
    std::vector<uint8_t> wolves(20, 0);
    wolves[0] = 101;
    const uint32_t blades = bagCount(client, 7201);
    const std::vector<WorldFrame> done = client.askAll(0x2706, wolves);
    ASSERT_NE(lastOf(done, 0x2707), nullptr);
    EXPECT_EQ(lastOf(done, 0x2707)->flag, 0);
    const MoneyPush paid = moneyOf(lastOf(done, 0x350c));
    EXPECT_EQ(paid.kind, 4) << "gold";
    EXPECT_EQ(paid.delta, 120);
    ASSERT_NE(lastOf(done, 0x3505), nullptr);
    nettest::PacketPtr exp = packetOf(*lastOf(done, 0x3505));
    EXPECT_EQ(exp->readInt(), 300u);
    exp->readInt();
    EXPECT_TRUE(exp->isValid());
    EXPECT_EQ(countOf(done, 0x2504), 2u) << "a cell each";
    EXPECT_EQ(bagCount(client, 7201), blades + 2);
    EXPECT_EQ(countOf(done, 0x271c), 1u) << "gone from the list";

    const std::vector<WorldFrame> again = client.askAll(0x2706, wolves);
    ASSERT_NE(lastOf(again, 0x2707), nullptr);
    EXPECT_NE(lastOf(again, 0x2707)->flag, 0);
    EXPECT_EQ(countOf(again, 0x350c) + countOf(again, 0x3505) + countOf(again, 0x2504), 0u);
    EXPECT_EQ(bagCount(client, 7201), blades + 2);
}

// The ids of a mission list the world sends now (the task list 0x271b or
// the legion's 0x2734), as the client reads it.
std::vector<uint32_t> missionIds(WorldClient& client, uint16_t list) {
    client.send(list);
    nettest::PacketPtr p = packetOf(lastFrame(client.readUntil(uint16_t(list + 1))));
    std::vector<uint32_t> ids;
    if (list == 0x2733) {
        auto missions = decodeReply<LMissionListResponse>(p.get(), msg::legion::kMissionListReply);
        if (missions != nullptr) {
            for (const TaskListNotifyMission* m : missions->missions) ids.push_back(m->missionId);
        }
        return ids;
    }
    auto tasks = decodeReply<TaskListNotifify>(p.get(), TaskListNotifify::kTypeField);
    if (tasks != nullptr) {
        for (const TaskListNotifyMission* m : tasks->getMissions()) ids.push_back(m->missionId);
    }
    return ids;
}

bool listed(const std::vector<uint32_t>& ids, uint32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// A mission handed in is gone from every later list of its kind (the task
// list, the legion's missions): on the same map, after a map change and
// after the account logs in again, where a second hand-in is still refused
// and gives nothing; the others stay listed.
TEST_F(WorldStateStandinTest, AHandedInMissionIsInNoLaterListAfterAMapChangeOrALoginAgain) {
    struct Case {
        const char* flags;
        uint16_t list;
        uint32_t handedIn, kept;
    };
    const Case cases[] = {{"--inventory", 0x271a, 101, 102}, {"--legion", 0x2733, 601, 602}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        ASSERT_NO_FATAL_FAILURE(start({"--inventory", c.flags}));
        WorldClient player(server->port());
        ASSERT_TRUE(player.ok());
        player.enter("sample1");
        std::vector<uint8_t> handIn(20, 0);
        for (int i = 0; i < 4; ++i) handIn[size_t(i)] = uint8_t(c.handedIn >> (8 * i));
        ASSERT_TRUE(listed(missionIds(player, c.list), c.handedIn));
        const std::vector<WorldFrame> done = player.askAll(0x2706, handIn);
        ASSERT_NE(lastOf(done, 0x2707), nullptr);
        ASSERT_EQ(lastOf(done, 0x2707)->flag, 0);

        EXPECT_FALSE(listed(missionIds(player, c.list), c.handedIn)) << "the same map";
        player.arrive();
        EXPECT_FALSE(listed(missionIds(player, c.list), c.handedIn)) << "after a map change";
        WorldClient again(server->port());
        ASSERT_TRUE(again.ok());
        again.enter("sample1");
        const std::vector<uint32_t> later = missionIds(again, c.list);
        EXPECT_FALSE(listed(later, c.handedIn)) << "after a login again";
        EXPECT_TRUE(listed(later, c.kept)) << "a mission not handed in";
        const std::vector<WorldFrame> twice = again.askAll(0x2706, handIn);
        ASSERT_NE(lastOf(twice, 0x2707), nullptr);
        EXPECT_NE(lastOf(twice, 0x2707)->flag, 0);
        EXPECT_EQ(countOf(twice, 0x350c) + countOf(twice, 0x3505) + countOf(twice, 0x2504), 0u);
    }
}

// The open cells of a bag list (u16 cells, u16 open, ...) or 0 when none came.
uint16_t openCellsOf(WorldClient& client, uint16_t list) {
    client.send(list);
    const WorldFrame answer = lastFrame(client.readUntil(uint16_t(list + 1)));
    if (answer.type != list + 1) return 0;
    nettest::PacketPtr p = packetOf(answer);
    p->readShort();
    return p->readShort();
}

// Cells opened for diamonds, the bag's and the store's, stay open: the next
// list, the one after a map change and the one after a login again count them.
TEST_F(WorldStateStandinTest, OpenedBagAndStoreCellsStayOpenAfterAMapChangeAndALoginAgain) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--npc-shop"}));
    struct Case {
        const char* what;
        uint16_t unlock, list;
    };
    const Case cases[] = {{"bag", 0x250d, 0x2500}, {"store", 0x290f, 0x2900}};
    std::vector<uint16_t> opened;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint16_t before = openCellsOf(client, c.list);
        const std::vector<WorldFrame> frames = client.askAll(c.unlock, {5, 0, 0, 0});
        const WorldFrame* answer = lastOf(frames, uint16_t(c.unlock + 1));
        ASSERT_NE(answer, nullptr);
        ASSERT_EQ(answer->flag, 0);
        const uint8_t more = packetOf(*answer)->readByte();
        EXPECT_GT(more, 0);
        opened.push_back(uint16_t(before + more));
        EXPECT_EQ(openCellsOf(client, c.list), opened.back());
    }
    client.arrive();
    WorldClient again(server->port());
    ASSERT_TRUE(again.ok());
    again.enter("sample1");
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(openCellsOf(client, cases[i].list), opened[i]) << "after a map change";
        EXPECT_EQ(openCellsOf(again, cases[i].list), opened[i]) << "after a login again";
    }
}

// How many pieces of each name the bag list holds.
std::map<std::string, uint32_t> bagCounts(WorldClient& client) {
    client.send(0x2500);
    nettest::PacketPtr p = packetOf(lastFrame(client.readUntil(0x2501)));
    auto model = std::make_unique<PacksackResponse>();
    std::map<std::string, uint32_t> counts;
    if (!model->decodePack(p.get(), 1) || model->getPack() == nullptr) return counts;
    for (int16_t slot = 0; slot < int16_t(model->getPack()->getSize()); ++slot) {
        const PropItemDisplay* item = model->getPack()->getItem(slot);
        if (item != nullptr) counts[item->name] += item->count;
    }
    return counts;
}

// The score sheet among a run's arrival frames, read as the world reads it,
// and the experience and gold pushed with it.
struct RunEnd {
    bool sheet = false;
    uint32_t sheetExp = 0, sheetGold = 0, exp = 0;
    int32_t gold = 0;
};

RunEnd runEndOf(const std::vector<WorldFrame>& frames, uint16_t sheetType) {
    RunEnd end;
    if (const WorldFrame* f = lastOf(frames, sheetType)) {
        nettest::PacketPtr p = packetOf(*f);
        p->readByte();
        UnderCityScoreResponse score;
        score.towerScore = sheetType == 0x4338;
        end.sheet = score.decode(p.get());
        end.sheetExp = score.valueC;
        end.sheetGold = score.valueD;
    }
    if (const WorldFrame* f = lastOf(frames, 0x3505)) end.exp = packetOf(*f)->readInt();
    end.gold = moneyOf(lastOf(frames, 0x350c)).delta;
    return end;
}

// A dungeon run gives the experience and gold its score sheet shows, and a
// card the player turns puts its item and count in the bag; a tower floor's
// sheet gives its own, and the floor's detail's rewards come into the bag.
TEST_F(WorldStateStandinTest, ADungeonRunAndATowerFloorGiveWhatTheirSheetsDetailsAndCardsShow) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--dungeons"}));
    const std::vector<uint8_t> mossCave = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    client.askAll(0xd030, mossCave);
    const RunEnd dungeon = runEndOf(client.arrive(), 0x4317);
    ASSERT_TRUE(dungeon.sheet);
    EXPECT_EQ(dungeon.exp, dungeon.sheetExp);
    EXPECT_EQ(dungeon.gold, int32_t(dungeon.sheetGold));

    std::map<std::string, uint32_t> bag = bagCounts(client);
    client.send(0x430b, {1});
    const std::vector<WorldFrame> flipped = client.readUntil(0x430c);
    ASSERT_FALSE(flipped.empty());
    nettest::PacketPtr p = packetOf(flipped.back());
    p->readString();
    UnderCityCardResponse card;
    ASSERT_TRUE(card.decode(p.get()));
    ASSERT_EQ(card.ownerId, kAster);
    // The card's pushes come after its answer, the bag's list after them.
    bag[card.itemName] += card.count;
    EXPECT_EQ(bagCounts(client), bag) << card.itemName << " x" << card.count;

    const std::vector<uint8_t> third = {3, 0, 0, 0};
    auto floor = askReply<TOFResponseToUnitFBDetail>(client, 0x4332, third, 0x4333);
    ASSERT_TRUE(floor);
    ASSERT_FALSE(floor->rewards.empty());
    bag = bagCounts(client);
    for (const TOFFloorReward& r : floor->rewards) bag[r.name] += r.kept2;  // its count
    client.askAll(0x4336, third);
    const RunEnd tower = runEndOf(client.arrive(), 0x4338);
    ASSERT_TRUE(tower.sheet);
    EXPECT_EQ(tower.exp, tower.sheetExp);
    EXPECT_EQ(tower.gold, int32_t(tower.sheetGold));
    EXPECT_EQ(bagCounts(client), bag) << "the floor's rewards";
}

// A reward's detail is the piece as it is handed over: the catalogue's name
// and template, nothing set in its sockets (the mission's Old Blade, the
// dungeon's drops).
TEST_F(WorldStateStandinTest, ARewardsDetailIsTheCataloguesPieceWithNothingInItsSockets) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--dungeons"}));
    struct Case {
        uint16_t request, reply;
        std::vector<uint8_t> body;
        const char* name;
        uint32_t templateId;
    };
    std::vector<uint8_t> oldBlade(12, 0);
    oldBlade[0] = 101;
    const Case cases[] = {{0x2b1c, 0x2b1d, oldBlade, "Old Blade", 7201},
                          {0x2b50, 0x2b51, {0xe9, 0x03, 0, 0}, "Iron Sword", 1001},
                          {0x2b50, 0x2b51, {0xb1, 0x04, 0, 0}, "Ember Blade", 1201}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client.send(c.request, c.body);
        const WorldFrame answer = lastFrame(client.readUntil(c.reply));
        ASSERT_EQ(answer.type, c.reply);
        nettest::PacketPtr p = packetOf(answer);
        PropItemDetailInfoReponse d;
        ASSERT_TRUE(d.decode(p.get()));
        EXPECT_EQ(d.name, c.name);
        EXPECT_EQ(d.templateId, c.templateId);
        ASSERT_TRUE(d.equipment);
        EXPECT_FALSE(d.equipment->sockets.empty());
        for (const auto& socket : d.equipment->sockets) EXPECT_EQ(socket.gemTemplateId, 0u) << socket.gemName;
    }
}

// More bag cells take the 10 diamonds their question names and stay open in
// the next bag list.
TEST_F(WorldStateStandinTest, MoreBagCellsTakeTheirDiamondsAndStayOpen) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag"}));
    const auto openCells = [&] {
        client.send(0x2500, {});
        const WorldFrame list = lastFrame(client.readUntil(0x2501));
        nettest::PacketPtr p = packetOf(list);
        p->readShort();
        return p->readShort();
    };
    const uint16_t before = openCells();
    const std::vector<WorldFrame> opened = client.askAll(0x250d);
    ASSERT_NE(lastOf(opened, 0x250e), nullptr);
    EXPECT_EQ(lastOf(opened, 0x250e)->flag, 0);
    const MoneyPush paid = moneyOf(lastOf(opened, 0x350c));
    EXPECT_EQ(paid.kind, 2) << "diamonds";
    EXPECT_EQ(paid.delta, -10);
    EXPECT_EQ(openCells(), before + 5);
}

TEST_F(WorldStateStandinTest, AClaimedLoginDayPutsItsItemsInTheBagOnce) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--rewards"}));
    // Day 3 (key 303): two Ore (8103) and a Star Chest (8104).
    const std::vector<uint8_t> dayThree = {0x2f, 0x01, 0, 0};
    ASSERT_EQ(bagCount(client, 8103) + bagCount(client, 8104), 0u);
    const std::vector<WorldFrame> claimed = client.askAll(0x5321, dayThree);
    ASSERT_NE(lastOf(claimed, 0x5322), nullptr);
    EXPECT_EQ(lastOf(claimed, 0x5322)->flag, 0);
    std::vector<std::string> told;
    for (const WorldFrame& f : claimed) {
        if (f.type != 0x2504) continue;
        for (const std::string& name : addedNames(&f)) told.push_back(name);
    }
    std::sort(told.begin(), told.end());
    EXPECT_EQ(told, (std::vector<std::string>{"Ore", "Star Chest"})) << "the bag told of each";
    EXPECT_EQ(bagCount(client, 8103), 2u);
    EXPECT_EQ(bagCount(client, 8104), 1u);
    // Claimed again: refused, nothing more.
    const std::vector<WorldFrame> again = client.askAll(0x5321, dayThree);
    ASSERT_NE(lastOf(again, 0x5322), nullptr);
    EXPECT_NE(lastOf(again, 0x5322)->flag, 0);
    EXPECT_EQ(countOf(again, 0x2504), 0u);
    EXPECT_EQ(bagCount(client, 8103), 2u);
}

TEST_F(WorldStateStandinTest, ASignInRewardIsClaimableOnlyOnceItsDaysAreSigned) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--rewards"}));
    client.send(0x5310);
    nettest::PacketPtr calendar = packetOf(lastFrame(client.readUntil(0x5311)));
    const uint16_t signed_ = calendar->readShort();
    client.send(0x5312);
    nettest::PacketPtr p = packetOf(lastFrame(client.readUntil(0x5313)));
    const uint16_t rows = p->readShort();
    ASSERT_EQ(rows, 5);
    for (uint16_t i = 0; i < rows && p->isValid(); ++i) {
        p->readInt();
        const std::string text = p->readString();
        const uint8_t state = p->readByte();
        p->readInt();
        p->readInt();
        p->readByte();
        p->readShort();
        p->readByte();
        p->readString();
        // "Sign in on N days": 0 not yet, 1 claimable, 2 claimed.
        const int days = std::stoi(text.substr(std::string("Sign in on ").size()));
        SCOPED_TRACE(text);
        if (days > signed_) { EXPECT_EQ(state, 0); }
        else EXPECT_NE(state, 0);
    }
    EXPECT_TRUE(p->isValid());
}

// The hub's cards by name with their levels.
std::map<std::string, int> hubCards(WorldClient& client) {
    client.send(0x6600);
    const std::vector<WorldFrame> frames = client.readUntil(0x6601);
    std::map<std::string, int> out;
    if (frames.empty()) return out;
    nettest::PacketPtr p = packetOf(frames.back());
    auto hub = decodeReply<PetCardListResponse>(p.get(), PetCardListResponse::kTypeField);
    EXPECT_NE(hub, nullptr);
    if (hub != nullptr) {
        for (const auto& card : hub->cards) out[card->name] = card->level;
    }
    return out;
}

// A card's request with its materials: u64 the card, u16 count, the u64 ids.
std::vector<uint8_t> withMaterials(uint64_t card, const std::vector<uint64_t>& materials) {
    std::vector<uint8_t> body;
    auto u64 = [&body](uint64_t v) {
        for (int i = 0; i < 8; ++i) body.push_back(uint8_t(v >> (8 * i)));
    };
    u64(card);
    body.push_back(uint8_t(materials.size()));
    body.push_back(0);
    for (uint64_t m : materials) u64(m);
    return body;
}

// A card's lock turned (0x660e: u64 the card, u8 its lock as shown): the
// answer's flag, and the card's lock as the push after it (0x663e) has it
// (-1 without one).
struct LockTurn {
    int flag = -1;
    int locked = -1;
};

LockTurn turnLock(WorldClient& client, uint64_t card, uint8_t was) {
    std::vector<uint8_t> body;
    for (int i = 0; i < 8; ++i) body.push_back(uint8_t(card >> (8 * i)));
    body.push_back(was);
    const std::vector<WorldFrame> frames = client.askAll(0x660e, body);
    LockTurn out;
    if (const WorldFrame* answer = lastOf(frames, 0x660f)) out.flag = answer->flag;
    if (const WorldFrame* push = lastOf(frames, 0x663e)) {
        nettest::PacketPtr p = packetOf(*push);
        PetCardChangedPush changed;
        if (changed.decode(p.get())) out.locked = changed.card.locked;
    }
    return out;
}

TEST_F(WorldStateStandinTest, AnUpgradeAndAnEvolutionChangeTheCardInTheHubAndSpendTheMaterials) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--pets"}));
    client.send(0x662f);
    std::map<std::string, int> cards = hubCards(client);
    ASSERT_EQ(cards.count("Moss"), 1u);
    ASSERT_EQ(cards.count("Ember"), 1u);
    // Moss (0x5101) fed Ember (0x5102, unlocked first): Moss a level up,
    // Ember gone.
    ASSERT_EQ(turnLock(client, 0x5102, 1).locked, 0);
    client.send(0x6616, withMaterials(0x5101, {0x5102}));
    EXPECT_EQ(lastFrame(client.readUntil(0x6617)).flag, 0);
    cards = hubCards(client);
    EXPECT_EQ(cards["Moss"], 13);
    EXPECT_EQ(cards.count("Ember"), 0u);
    // Its detail shows it so too: u8 mode, then the card (u64 id, name, u16 icon, u8 level).
    client.send(0x6602, {0x01, 0x51, 0, 0, 0, 0, 0, 0, 0});
    nettest::PacketPtr detail = packetOf(lastFrame(client.readUntil(0x6603)));
    detail->readByte();
    detail->readLong();
    EXPECT_EQ(detail->readString(), "Moss");
    detail->readShort();
    EXPECT_EQ(detail->readByte(), 13);
    // Gale (0x5104) fed Stone (0x5105): Gale a level up, Moss as it was.
    client.send(0x6616, withMaterials(0x5104, {0x5105}));
    EXPECT_EQ(lastFrame(client.readUntil(0x6617)).flag, 0);
    cards = hubCards(client);
    EXPECT_EQ(cards["Gale"], 16);
    EXPECT_EQ(cards["Moss"], 13) << "the card asked is the one raised";
    // Moss evolved with Tide (0x5103) and the ten-card draw's Reed (0x5307),
    // its two Water cards: Elder Moss, both gone.
    client.send(0x660c, {1});
    client.readUntil(0x660d);
    client.send(0x662c, withMaterials(0x5101, {0x5307, 0x5103}));
    EXPECT_EQ(lastFrame(client.readUntil(0x662d)).flag, 0);
    cards = hubCards(client);
    EXPECT_EQ(cards.count("Elder Moss"), 1u);
    EXPECT_EQ(cards.count("Moss") + cards.count("Reed") + cards.count("Tide"), 0u);
    EXPECT_EQ(cards.count("Gale") + cards.count("Nova"), 2u) << "the others stay";
    EXPECT_EQ(cards.count("Stone"), 0u) << "spent on Gale";
}

std::vector<std::string> forSale(WorldClient& client) {
    std::vector<std::string> names;
    auto list = askReply<PetCardSaleListResponse>(client, 0x6630, {}, 0x6631);
    EXPECT_TRUE(list) << "the sale list";
    if (!list) return names;
    for (const auto& card : list->cards) names.push_back(card->name);
    return names;
}

TEST_F(WorldStateStandinTest, ASaleTakesTheCardsNamedAndAnUpgradeTakesItsMaterialsGold) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--pets"}));
    client.send(0x662f);
    // 1000 gold. Moss (0x5101) fed Ember (0x5102, unlocked first, 800
    // gold): 200 left.
    ASSERT_EQ(turnLock(client, 0x5102, 1).locked, 0);
    std::vector<WorldFrame> frames = client.askAll(0x6616, withMaterials(0x5101, {0x5102}));
    ASSERT_NE(lastOf(frames, 0x6617), nullptr);
    EXPECT_EQ(lastOf(frames, 0x6617)->flag, 0);
    MoneyPush m = moneyOf(lastOf(frames, 0x350c));
    EXPECT_EQ(m.delta, -800);
    EXPECT_EQ(m.total, 200u);
    std::map<std::string, int> cards = hubCards(client);
    EXPECT_EQ(cards["Moss"], 13);
    EXPECT_EQ(cards.count("Ember"), 0u);
    // Tide (300) and Stone (100) cost more than is left: refused, both stay.
    frames = client.askAll(0x6616, withMaterials(0x5101, {0x5103, 0x5105}));
    ASSERT_NE(lastOf(frames, 0x6617), nullptr);
    EXPECT_NE(lastOf(frames, 0x6617)->flag, 0);
    EXPECT_EQ(countOf(frames, 0x350c), 0u);
    cards = hubCards(client);
    EXPECT_EQ(cards.count("Tide") + cards.count("Stone"), 2u);
    // A card that feeds none is refused too.
    frames = client.askAll(0x6616, withMaterials(0x5101, {0x5104}));
    EXPECT_NE(lastOf(frames, 0x6617)->flag, 0);

    // Nova alone sold: Nova leaves for its 200, Stone stays for sale.
    frames = client.askAll(0x6632, cardIds({0x5106}));
    ASSERT_NE(lastOf(frames, 0x6633), nullptr);
    m = moneyOf(lastOf(frames, 0x350c));
    EXPECT_EQ(m.delta, 200);
    EXPECT_EQ(m.total, 400u);
    cards = hubCards(client);
    EXPECT_EQ(cards.count("Nova"), 0u);
    EXPECT_EQ(cards.count("Stone"), 1u) << "a card not named stays";
    EXPECT_EQ(forSale(client), (std::vector<std::string>{"Tide", "Stone"}));

    // Now the gold is there: Tide and Stone feed Moss for their 400.
    frames = client.askAll(0x6616, withMaterials(0x5101, {0x5103, 0x5105}));
    EXPECT_EQ(lastOf(frames, 0x6617)->flag, 0);
    m = moneyOf(lastOf(frames, 0x350c));
    EXPECT_EQ(m.delta, -400);
    EXPECT_EQ(m.total, 0u);
    cards = hubCards(client);
    EXPECT_EQ(cards.count("Tide") + cards.count("Stone"), 0u);
    // Moss at 13 kept Ember's 87 past its level; Tide's 172 and Stone's 161
    // (each with the 15% bonus) reach the 130, 140 and 150 of its next three.
    EXPECT_EQ(cards["Moss"], 16) << "a level for each level's need the experience reaches";
    EXPECT_TRUE(forSale(client).empty());
}

TEST_F(WorldStateStandinTest, TheManorsExperienceGrowsByAHarvestAndByWateringAFriendsFields) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--manor"}));
    // The own manor: its name, u16 level, u32 experience.
    auto own = [this](const char* name) {
        client.send(0x6302);
        nettest::PacketPtr p = packetOf(lastFrame(client.readUntil(0xd046)));
        EXPECT_EQ(p->readString(), name);
        p->readShort();
        return p->readInt();
    };
    EXPECT_EQ(own("Aster's Meadow"), 120u);
    // Field 1 harvested (u8 1, u8 1): 20 more.
    client.send(0x630b, {1, 1});
    nettest::PacketPtr h = packetOf(lastFrame(client.readUntil(0x630c)));
    EXPECT_EQ(h->readInt(), 140u);
    // Rowan's (2001) three waterable fields: 5 each, added, never taken.
    client.send(0x630e, {0xd1, 0x07, 0, 0, 0});
    const std::vector<WorldFrame> watered = client.readUntil(0xd04a);
    ASSERT_FALSE(watered.empty());
    EXPECT_EQ(watered.back().flag, 0);
    EXPECT_EQ(own("Aster's Meadow"), 155u) << "the harvest and the watering kept";
}

TEST_F(WorldStateStandinTest, TheWeddingHallsHoursFollowTheServerClock) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--marriage"}));
    client.send(0x7225);
    nettest::PacketPtr p = packetOf(lastFrame(client.readUntil(0x7226)));
    ASSERT_EQ(p->readInt(), 3u);
    std::vector<std::string> hours;
    for (int i = 0; i < 3; ++i) {
        p->readLong();
        p->readString();
        p->readString();
        hours.push_back(p->readString());
        hours.push_back(p->readString());
    }
    EXPECT_TRUE(p->isValid());
    // A still world's clock stands at 09:41: the first hall open now, the
    // others later the same day.
    EXPECT_EQ(hours, (std::vector<std::string>{"09:30", "10:30", "11:00", "12:00", "12:30", "13:30"}));
}

TEST_F(WorldStateStandinTest, TheOnlineGiftCountingIsTheOneTheStripCountsDown) {
    ASSERT_NO_FATAL_FAILURE(start({"--rewards"}));
    ASSERT_TRUE(client.connect(server->port()));
    // The strip's countdown on arrival: u8 state, u32 seconds.
    const std::vector<WorldFrame> arrival = client.enter("sample1");
    const WorldFrame* strip = lastOf(arrival, 0x5309);
    ASSERT_NE(strip, nullptr);
    nettest::PacketPtr c = packetOf(*strip);
    c->readByte();
    const uint32_t seconds = c->readInt();
    // The list: u16 n, each u32 item, u32 icon, u8 quality, u16 count, u8
    // kind, name, time text, u8 state (2 the one counting).
    client.send(0x530b);
    nettest::PacketPtr p = packetOf(lastFrame(client.readUntil(0x530c)));
    const uint16_t n = p->readShort();
    std::string counting;
    for (uint16_t i = 0; i < n && p->isValid(); ++i) {
        p->readInt();
        p->readInt();
        p->readByte();
        p->readShort();
        p->readByte();
        p->readString();
        const std::string time = p->readString();
        if (p->readByte() == 2) counting = time;
    }
    ASSERT_FALSE(counting.empty());
    const int hours = counting == "1 hour" ? 1 : 0;
    EXPECT_EQ(int(seconds / 3600), hours) << counting << " against " << seconds << " s";
}

TEST_F(WorldStateStandinTest, ArrivalsComeOnceALoginAndAgainForTheNextLogin) {
    ASSERT_NO_FATAL_FAILURE(start({"--inventory", "--hud", "--questions", "--gift-pack"}));
    // Each arrival type and whether a second map's arrival brings it again:
    // the clock shows on every map, the rest once a login.
    struct Arrival {
        uint16_t type;
        bool everyMap;
    };
    const Arrival arrivals[] = {{0x350c, false}, {0xd026, false}, {0x5c2d, false},
                                {0xd008, false}, {0x2512, false}, {0x2d03, true}};
    for (int login = 0; login < 2; ++login) {
        SCOPED_TRACE(login);
        WorldClient client(server->port());
        ASSERT_TRUE(client.ok());
        const std::vector<WorldFrame> first = client.enter(login == 0 ? "sample1" : "sample2");
        const std::vector<WorldFrame> second = client.arrive();
        for (const Arrival& a : arrivals) {
            SCOPED_TRACE(a.type);
            EXPECT_EQ(countOf(first, a.type), 1u);
            EXPECT_EQ(countOf(second, a.type), a.everyMap ? 1u : 0u);
        }
    }
}

// Bryn accepted into the team stays in the account's team: a login again
// asks no team question and lists him in the team (once a login), and the
// gift pack came with the account's first login only; once the team is
// left, the question comes again.
TEST_F(WorldStateStandinTest, BrynAcceptedStaysInTheTeamAcrossLoginsAndIsNotAskedAgain) {
    ASSERT_NO_FATAL_FAILURE(start({"--inventory", "--hud", "--questions", "--gift-pack", "--team"}));
    auto hasBryn = [](const WorldFrame* list) {
        if (list == nullptr) return false;
        nettest::PacketPtr p = packetOf(*list);
        TeamCreatedReply team;
        if (!team.decode(p.get())) return false;
        return std::any_of(team.mates.begin(), team.mates.end(), [](const TeamMate& m) { return m.name == "Bryn"; });
    };
    {
        WorldClient client(server->port());
        ASSERT_TRUE(client.ok());
        const std::vector<WorldFrame> first = client.enter("sample1");
        EXPECT_EQ(countOf(first, 0xd026), 1u) << "Bryn's question";
        EXPECT_EQ(countOf(first, 0x2512), 1u) << "the gift pack";
        EXPECT_EQ(countOf(first, 0xd028), 0u) << "no team yet";
        EXPECT_TRUE(hasBryn(lastOf(client.askAll(0xd01a), 0xd028))) << "accepted: Bryn's team";
    }
    {
        WorldClient again(server->port());
        ASSERT_TRUE(again.ok());
        const std::vector<WorldFrame> first = again.enter("sample1");
        EXPECT_EQ(countOf(first, 0xd026), 0u) << "no question with Bryn in the team";
        EXPECT_EQ(countOf(first, 0x2512), 0u) << "the gift pack once an account";
        EXPECT_EQ(countOf(first, 0xd028), 1u);
        EXPECT_TRUE(hasBryn(lastOf(first, 0xd028))) << "the team has Bryn";
        EXPECT_EQ(countOf(again.arrive(), 0xd028), 0u) << "the team's list once a login";
        again.askAll(0xd020);
    }
    WorldClient left(server->port());
    ASSERT_TRUE(left.ok());
    const std::vector<WorldFrame> first = left.enter("sample1");
    EXPECT_EQ(countOf(first, 0xd026), 1u) << "the team left: Bryn asks again";
    EXPECT_EQ(countOf(first, 0xd028), 0u);
}

TEST_F(WorldStateStandinTest, OnlyAnAcceptedInvitationMakesTheRoleALegionMember) {
    ASSERT_NO_FATAL_FAILURE(start({"--legion"}));
    // The answer's last u32: 1 refuses, 0 accepts; the legion state query
    // 0x38fc answers a legion id (0: none).
    for (uint8_t answer : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(int(answer));
        WorldClient client(server->port());
        ASSERT_TRUE(client.ok());
        client.enter("sample1");
        std::vector<uint8_t> body = {0x45, 0, 0, 0, 0, 0, 0, 0, answer, 0, 0, 0};
        client.send(0x384c, body);
        client.send(0x38fc);
        const std::vector<WorldFrame> frames = client.readUntil(0x38fd);
        ASSERT_FALSE(frames.empty());
        nettest::PacketPtr p = packetOf(frames.back());
        EXPECT_EQ(p->readLong() != 0, answer == 0);
    }
}

// The legion ranking's own line: not ranked before the invitation is
// accepted, then the rank and figure of the role's legion's row.
TEST_F(WorldStateStandinTest, TheLegionRankingsOwnLineIsTheRolesLegionsRow) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--legion", "--rankings"}));
    // The first ask is told the ranking is being counted.
    client.send(0xd056);
    client.readUntil(0xd057);
    auto before = askReply<LBLegionResponse>(client, 0xd056, {}, 0xd057);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->ownRank, 0);
    EXPECT_EQ(before->ownFigure, 0);
    client.send(0x384c, {0x45, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    client.readUntil(0x384d);
    auto after = askReply<LBLegionResponse>(client, 0xd056, {}, 0xd057);
    ASSERT_NE(after, nullptr);
    ASSERT_GE(after->ownRank, 1);
    ASSERT_LE(size_t(after->ownRank), after->rows.size());
    const LBCapableRow& own = after->rows[size_t(after->ownRank) - 1];
    EXPECT_EQ(int(own.rank), after->ownRank);
    EXPECT_EQ(own.name, "Dawnwatch");
    EXPECT_EQ(uint32_t(after->ownFigure), own.figure);
}

uint32_t clockOf(const std::vector<WorldFrame>& frames) {
    const WorldFrame* clock = lastOf(frames, 0x2d03);
    if (clock == nullptr) return 0;
    nettest::PacketPtr p = packetOf(*clock);
    return p->readInt();
}

TEST_F(WorldStateStandinTest, TheServerClockRunsFromNineFortyOneAndStandsInAStillWorld) {
    constexpr uint32_t kNineFortyOne = 9 * 3600 + 41 * 60;
    for (bool still : {false, true}) {
        SCOPED_TRACE(still);
        ASSERT_NO_FATAL_FAILURE(start({"--hud"}, still));
        WorldClient client(server->port());
        ASSERT_TRUE(client.ok());
        const uint32_t first = clockOf(client.enter("sample1"));
        EXPECT_GE(first, kNineFortyOne);
        EXPECT_LT(first, kNineFortyOne + 60);
        // At least a server second passes: the next map's clock has moved.
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        const uint32_t next = clockOf(client.arrive());
        if (still) {
            EXPECT_EQ(next, first);
        } else {
            EXPECT_GE(next, first + 1);
        }
        // One server, one clock: a login again (another account's or the
        // same one's) goes on from it rather than from 09:41.
        for (const char* account : {"sample2", "sample1"}) {
            WorldClient again(server->port());
            ASSERT_TRUE(again.ok());
            EXPECT_GE(clockOf(again.enter(account)), next) << account;
        }
    }
}

TEST_F(WorldStateStandinTest, LeavingAnEventBringsBackEveryUnitOfTheMap) {
    ASSERT_NO_FATAL_FAILURE(start({"--inventory", "--npc-shop", "--auction", "--events", "--pvp"}));
    ASSERT_TRUE(client.connect(server->port()));
    client.send(0x200e, protocolString("sample1"));
    client.readUntil(0x200f);
    const std::vector<WorldFrame> entry = client.askAll(0x2006);
    const size_t npcs = countOf(entry, 0x9002);
    ASSERT_GE(npcs, 6u) << "the map's own, Brisk, Moss, Ivo and the herald";
    // The snow battle's and the battlefield's leave, and a dungeon's or a
    // tower floor's (accepted first).
    for (uint16_t leave : {uint16_t(0x7009), uint16_t(0x5c0f), uint16_t(0x4308)}) {
        SCOPED_TRACE(leave);
        const std::vector<WorldFrame> back = client.askAll(leave);
        EXPECT_EQ(countOf(back, 0x9001), 1u);
        EXPECT_EQ(countOf(back, 0x9002), npcs);
        EXPECT_EQ(countOf(back, 0x9006), countOf(entry, 0x9006));
        if (leave == 0x4308) {
            ASSERT_NE(lastOf(back, 0x4309), nullptr);
            EXPECT_EQ(lastOf(back, 0x4309)->flag, 0);
        }
    }
}

// Each tower floor entered ends on its score at the arrival after it, and
// the arrival after that (home) brings none: the seventieth floor of a
// login too (the world counted a request type's last 64 only, and a long
// login's later floors never ended).
TEST_F(WorldStateStandinTest, EveryTowerFloorEnteredEndsOnItsScoreAtTheArrivalAfterIt) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--dungeons"}, false));
    constexpr int kFloors = 70;
    // Past the tower's two entries each floor takes its extra entry's 30
    // diamonds: enough for every one.
    ASSERT_TRUE(server->act(R"({"do": "world", "op": "gain", "currency": "diamonds", "amount": 2100})"));
    for (int n = 1; n <= kFloors; ++n) {
        SCOPED_TRACE(n);
        const std::vector<WorldFrame> entered = client.askAll(0x4336, {3, 0, 0, 0});
        ASSERT_NE(lastOf(entered, 0x4337), nullptr);
        ASSERT_EQ(countOf(client.arrive(), 0x4338), 1u) << "the floor's score";
        ASSERT_EQ(countOf(client.arrive(), 0x4338), 0u) << "home again";
    }
}

// The timed offers of a live world and the requests that answer them.
constexpr uint16_t kOfferTypes[] = {0x38f7, 0x7002, 0x6f02, 0x6c60, 0x5c31};

std::vector<uint16_t> offersIn(const std::vector<WorldFrame>& frames) {
    std::vector<uint16_t> out;
    for (const WorldFrame& f : frames) {
        if (std::find(std::begin(kOfferTypes), std::end(kOfferTypes), f.type) != std::end(kOfferTypes)) {
            out.push_back(f.type);
        }
    }
    return out;
}

TEST_F(WorldStateStandinTest, TimedOffersComeOneAtATimeNeverOnAnEventsMapAndAnAnsweredOneIsNotAskedAgain) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--fast-clocks", "--legion", "--events", "--dungeons", "--pvp"}, false));
    std::vector<WorldFrame> frames = client.readUntil(0x38f7);
    EXPECT_EQ(offersIn(frames), std::vector<uint16_t>{0x38f7}) << "the legion's invitation first";

    // Each answer brings the next offer, and nothing else came meanwhile:
    // the legion declined, the snow battle joined (and played to its end
    // on its own map), the quiz declined, the trial's offer left to run
    // out, the challenge refused; then only the trial's offer again, the
    // one never answered, and once it is taken nothing more. The trial's
    // dialog is a window over whatever is up: it waits for a walk on the
    // map since the arrival.
    struct Step {
        uint16_t answer;  // 0: none, the offer runs out
        std::vector<uint8_t> body;
        uint16_t then;  // a request right after the answer (home from a map, a walk), or 0
        uint16_t next;
    };
    constexpr uint16_t kWalk = 0x9100;
    const Step steps[] = {{0x384c, {0x45, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, 0, 0x7002},
                          {0x7003, {1}, 0, 0x7005},
                          {0x7009, {}, 0, 0x6f02},
                          {0x6f03, {0}, kWalk, 0x6c60},
                          {0, {}, 0, 0x5c31},
                          {0x5c32, {1}, 0, 0x6c60}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.answer);
        if (step.answer != 0) client.send(step.answer, step.body);
        if (step.then != 0) client.send(step.then);
        frames = client.readUntil(step.next);
        const std::vector<uint16_t> offered = offersIn(frames);
        if (step.next == 0x7005) {
            EXPECT_TRUE(offered.empty()) << "nothing offered during the battle";
        } else {
            EXPECT_EQ(offered, std::vector<uint16_t>{step.next});
        }
    }
    // The trial taken and home again: every offer is answered, so the
    // round, a second apart, brings none of them back in the seconds that
    // would fit two more.
    client.send(0x6c61, {1});
    client.send(0x7009);
    client.readUntil(0x9001);
    client.readUntil(0x9001);
    frames = client.readFor(std::chrono::seconds(5));
    EXPECT_TRUE(offersIn(frames).empty()) << "an answered offer asked again";
}

TEST_F(WorldStateStandinTest, ALegionInvitationThatRanOutUnansweredIsOfferedAgainAndAnAnsweredOneIsNot) {
    // The player busy under other questions lets Dawnwatch's invitation run
    // out unseen: it must come back, or he never gets to join.
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--fast-clocks", "--legion"}, false));
    client.readUntil(0x38f7);
    for (int lapse = 0; lapse < 2; ++lapse) {
        SCOPED_TRACE(lapse);
        client.readUntil(0x38f7);
    }
    // Answered (any answer makes him a member): never asked again.
    client.send(0x384c, {0x45, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0});
    client.readUntil(0x384d);
    EXPECT_TRUE(offersIn(client.readFor(std::chrono::seconds(5))).empty()) << "an answered invitation asked again";
}

TEST_F(WorldStateStandinTest, TheSnowBattleRunsItsClockAndItsResultIsTheSnowballsThrown) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--fast-clocks", "--events"}, false));
    client.send(0x7003, {1});
    std::vector<WorldFrame> frames = client.readUntil(0x7012);
    // Three snowballs at whatever is in reach (a skill use each).
    for (int i = 0; i < 3; ++i) client.send(0x9102, std::vector<uint8_t>(12, 0));
    // The skill choice does not end a live battle: its clock does.
    client.send(0x7008, {1});
    std::vector<WorldFrame> rest = client.readUntil(0x7005);
    frames.insert(frames.end(), rest.begin(), rest.end());
    SnowBattleScores last;
    int snowballScores = 0;
    for (const WorldFrame& f : frames) {
        if (f.type != 0x7011) continue;
        nettest::PacketPtr p = packetOf(f);
        SnowBattleScores s;
        ASSERT_TRUE(s.decode(p.get()));
        if (s.teamA > last.teamA) ++snowballScores;
        EXPECT_GE(s.teamA, last.teamA);
        EXPECT_GE(s.teamB, last.teamB);
        last = s;
    }
    EXPECT_EQ(last.teamA, 3);
    EXPECT_EQ(snowballScores, 3);
    EXPECT_GE(last.teamB, 1) << "the other team scored on its clock";
    const WorldFrame* end = lastOf(frames, 0x7012);
    ASSERT_NE(end, nullptr);
    nettest::PacketPtr endPacket = packetOf(*end);
    EXPECT_GE(endPacket->readInt(), 4u) << "four seconds of the login on";

    nettest::PacketPtr p = packetOf(frames.back());
    auto result = decodeReply<SBResultResponse>(p.get(), SBResultResponse::kTypeField);
    ASSERT_NE(result, nullptr);
    ASSERT_FALSE(result->fighters.empty());
    EXPECT_EQ(result->fighters[0].name, "Aster");
    EXPECT_EQ(result->fighters[0].score, 3u);
    EXPECT_EQ(result->result == 0, last.teamA >= last.teamB) << "won by the scores";
}

TEST_F(WorldStateStandinTest, TheQuizRoundIsDecidedByTheCellThePlayerStandsOn) {
    ASSERT_NO_FATAL_FAILURE(start({"--fast-clocks", "--events"}, false));
    // The left half of the hall is the right answer; where the player stands
    // is what his movement reports there say (a gateway's 0x9004 on the way
    // says nothing of it).
    struct Case {
        uint16_t cellX;
        uint8_t kind;
        bool removed;
        uint8_t outcome;
    };
    for (const Case& c : {Case{10, 0, false, 1}, Case{40, 1, true, 0}}) {
        SCOPED_TRACE(c.cellX);
        WorldClient client(server->port());
        ASSERT_TRUE(client.ok());
        client.enter("sample1");
        const uint16_t elsewhere = c.cellX < 32 ? 40 : 10;
        client.send(0x9004, {uint8_t(elsewhere), 0, 9, 0, 1});
        client.send(0x6f03, {1});
        const std::vector<WorldFrame> entry = client.readUntil(0x9001);
        ASSERT_GE(entry.back().body.size(), 18u);
        const uint8_t hallLow = entry.back().body[16], hallHigh = entry.back().body[17];
        client.send(0x3417);
        // u16 map, u16 x, u16 y in map pixels (the cell's middle), u8 facing,
        // u16 speed, u16 target.
        const uint16_t x = uint16_t(c.cellX * 32 + 16), y = 9 * 32 + 16;
        client.send(0x9100, {hallLow, hallHigh, uint8_t(x), uint8_t(x >> 8), uint8_t(y), uint8_t(y >> 8), 1, 0, 0, 0, 0});
        const std::vector<WorldFrame> frames = client.readUntil(0x6f0c);
        const WorldFrame* question = lastOf(frames, 0x6f06);
        const WorldFrame* round = lastOf(frames, 0x6f07);
        ASSERT_NE(question, nullptr);
        ASSERT_NE(round, nullptr);
        EXPECT_LT(question, round);
        EXPECT_EQ(round->body.at(0), c.kind);
        EXPECT_EQ(lastOf(frames, 0x6f0a) != nullptr, c.removed);
        EXPECT_EQ(frames.back().body.at(0), c.outcome);
    }
}

TEST_F(WorldStateStandinTest, AnArenaQueueFindsAnOpponentAndLeavingTheQueueDropsIt) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--fast-clocks", "--pvp"}, false));
    client.send(0x5c19, {1, 0, 0, 0, 1});
    std::vector<WorldFrame> frames = client.readUntil(0x5c23);
    ASSERT_NE(lastOf(frames, 0x5c20), nullptr);
    EXPECT_EQ(lastOf(frames, 0x5c20)->flag, 0) << "the first queue is taken";

    // Queued and left at once; a second leave finds no queue.
    client.send(0x5c19, {1, 0, 0, 0, 1});
    client.send(0x5c21, {1});
    frames = client.readUntil(0x5c22);
    EXPECT_EQ(frames.back().flag, 0);
    client.send(0x5c21, {1});
    frames = client.readUntil(0x5c22);
    EXPECT_NE(frames.back().flag, 0);
    EXPECT_EQ(lastOf(frames, 0x5c23), nullptr);
}

TEST_F(WorldStateStandinTest, TheDivorceIsAskedThenDoneOnceFromTheWorldsPartner) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--marriage"}));
    struct Ask {
        uint16_t request;
        uint16_t reply;
        bool refused;
    };
    const Ask asks[] = {{0x7217, 0x7218, false}, {0x7219, 0x7220, false}, {0x7217, 0x7218, true},
                        {0x7219, 0x7220, true}};
    for (const Ask& a : asks) {
        SCOPED_TRACE(a.request);
        client.send(a.request);
        const std::vector<WorldFrame> frames = client.readUntil(a.reply);
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.back().flag != 0, a.refused);
        if (a.reply == 0x7218) {
            nettest::PacketPtr p = packetOf(frames.back());
            const std::string text = p->readString();
            EXPECT_EQ(text.find("Bryn") != std::string::npos, !a.refused) << text;
        }
    }
}

TEST_F(WorldStateStandinTest, ALiveWorldOffersTheGuidesMissionInTheLoginsFirstListOnly) {
    // The client starts the guide from any list that offers 105 and never
    // says it was skipped: a skipped guide stays skipped only if no later
    // list offers it again. A still world keeps offering it.
    for (bool still : {false, true}) {
        SCOPED_TRACE(still);
        ASSERT_NO_FATAL_FAILURE(start({"--inventory", "--guide"}, still));
        WorldClient client(server->port());
        ASSERT_TRUE(client.ok());
        client.enter("sample1");
        for (int list = 0; list < 2; ++list) {
            SCOPED_TRACE(list);
            client.send(0x271a);
            const std::vector<WorldFrame> frames = client.readUntil(0x271b);
            ASSERT_FALSE(frames.empty());
            nettest::PacketPtr p = packetOf(frames.back());
            auto tasks = decodeReply<TaskListNotifify>(p.get(), TaskListNotifify::kTypeField);
            ASSERT_NE(tasks, nullptr);
            EXPECT_EQ(tasks->findMission(105) != nullptr, list == 0 || still);
            EXPECT_GE(tasks->getMissions().size(), 2u);
        }
    }
}

// A stone's detail as the client reads it, each line's text, value and state.
std::vector<std::string> stoneLines(WorldClient& client, bool refreshed) {
    client.send(0x6702, {1, 0});
    const std::vector<WorldFrame> frames = client.readUntil(0x6703);
    std::vector<std::string> out;
    if (frames.empty()) return out;
    nettest::PacketPtr p = packetOf(frames.back());
    auto r = decodeReply<SoulStoneDetailResponse>(p.get(), 0x6703);
    if (r == nullptr || r->detail == nullptr) return out;
    for (const auto& line : refreshed ? r->detail->secondAttrs : r->detail->firstAttrs) {
        out.push_back(line->text1 + " " + line->text2 + " " + std::to_string(line->value3));
    }
    return out;
}

TEST_F(WorldStateStandinTest, ALockedSoulStoneLineStaysLockedAndKeepsItsValueThroughARefresh) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--soul"}));
    // Attack locked (u16 stone, u16 slot 1, u16 2), then a paid refresh.
    client.send(0x670a, {1, 0, 1, 0, 2, 0});
    client.readUntil(0x670b);
    EXPECT_EQ(stoneLines(client, false).at(0), "Attack 120 2");
    client.send(0x6711, {1, 0, 0, 0});
    client.readUntil(0x6707);
    const std::vector<std::string> after = stoneLines(client, true);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], "Attack 120 2") << "the locked line as it was";
    EXPECT_EQ(after[1], "Critical hit 3% 1") << "an open line refreshed";
    // Unlocked again (state 1): the next detail shows it open.
    client.send(0x670a, {1, 0, 1, 0, 1, 0});
    client.readUntil(0x670b);
    EXPECT_EQ(stoneLines(client, false).at(0), "Attack 120 1");
}

TEST_F(WorldStateStandinTest, ABloodSoulCardGoesOnOnlyWhereAWornOneCameOff) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--soul"}));
    const auto cardOp = [](uint8_t op, uint32_t card) {
        return std::vector<uint8_t>{op, uint8_t(card), uint8_t(card >> 8), 0, 0, 0, 0, 0, 0};
    };
    // Level 41 opens three slots, all worn: Stone (2001) is refused.
    client.send(0x6104, cardOp(1, 2001));
    std::vector<WorldFrame> frames = client.readUntil(0x6105);
    EXPECT_NE(frames.back().flag, 0);
    EXPECT_EQ(lastOf(frames, 0x6106), nullptr);
    // Frost (1002, slot 1) taken off: Stone goes on in its slot, once.
    client.send(0x6104, cardOp(2, 1002));
    client.readUntil(0x6107);
    client.send(0x6104, cardOp(1, 2001));
    frames = client.readUntil(0x6106);
    EXPECT_EQ(lastOf(frames, 0x6105)->flag, 0);
    ASSERT_GE(frames.back().body.size(), 11u);
    EXPECT_EQ(frames.back().body[9] | (frames.back().body[10] << 8), 1) << "the slot Frost left";
    client.send(0x6104, cardOp(1, 2003));
    frames = client.readUntil(0x6105);
    EXPECT_NE(frames.back().flag, 0) << "the slot is taken again";
}

TEST_F(WorldStateStandinTest, ALiveWorldsMountTrainingTakesItsGoldUntilItIsShort) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--mounts"}, false));
    // 1100 gold after the arrival's pay, 500 a gold roll (u8 kind 1, Ashwind's id).
    const std::vector<uint8_t> goldRoll = {1, 0x02, 0x73, 0, 0, 0, 0, 0, 0};
    for (uint32_t left : {600u, 100u}) {
        SCOPED_TRACE(left);
        const std::vector<WorldFrame> frames = client.askAll(0x6009, goldRoll);
        ASSERT_NE(lastOf(frames, 0x600a), nullptr);
        EXPECT_EQ(lastOf(frames, 0x600a)->flag, 0);
        const MoneyPush m = moneyOf(lastOf(frames, 0x350c));
        EXPECT_EQ(m.delta, -500);
        EXPECT_EQ(m.total, left);
    }
    const std::vector<WorldFrame> refused = client.askAll(0x6009, goldRoll);
    ASSERT_NE(lastOf(refused, 0x600a), nullptr);
    EXPECT_NE(lastOf(refused, 0x600a)->flag, 0);
    EXPECT_EQ(countOf(refused, 0x350c), 0u);
}

TEST_F(WorldStateStandinTest, ALiveWorldsFeedTakesItsDiamondsAndOnlyAPaidOneGrowsTheMount) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--mounts"}, false));
    // FEED on Duskmane (its u64 id 0x7301): 20 of the 444 diamonds.
    const std::vector<uint8_t> feed = {0x01, 0x73, 0, 0, 0, 0, 0, 0};
    const std::vector<WorldFrame> fed = client.askAll(0x600f, feed);
    ASSERT_NE(lastOf(fed, 0x6010), nullptr);
    EXPECT_EQ(lastOf(fed, 0x6010)->flag, 0);
    const MoneyPush m = moneyOf(lastOf(fed, 0x350c));
    EXPECT_EQ(m.kind, 2);
    EXPECT_EQ(m.delta, -20);
    EXPECT_EQ(m.total, 424u);
    EXPECT_EQ(countOf(fed, 0x6011), 1u) << "the mount's new numbers";
}

std::vector<uint16_t> trainingBars(WorldClient& client, const std::vector<uint8_t>& mount) {
    std::vector<uint16_t> values;
    auto page = askReply<MountTrainOpening>(client, 0x6007, mount, 0x6008);
    if (!page) return values;
    for (const auto& bar : page->bars) values.push_back(bar.value);
    return values;
}

const MountRecord* listedMount(const MountListResponse& list, uint64_t id) {
    for (const MountRecord& m : list.mounts) {
        if (m.id == id) return &m;
    }
    return nullptr;
}

TEST_F(WorldStateStandinTest, TheStableKeepsWhatFeedAndAKeptRollMadeOfTheMount) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--mounts"}));
    // Ashwind (u64 0x7302): level 12, 340 of 1200; Duskmane (0x7301) beside it.
    const std::vector<uint8_t> ashwind = {0x02, 0x73, 0, 0, 0, 0, 0, 0};
    const std::vector<uint8_t> duskmane = {0x01, 0x73, 0, 0, 0, 0, 0, 0};
    auto before = askReply<MountListResponse>(client, 0x6001, {}, 0x6002);
    ASSERT_TRUE(before);
    ASSERT_NE(listedMount(*before, 0x7302), nullptr);
    const MountRecord was = *listedMount(*before, 0x7302);

    const std::vector<WorldFrame> fed = client.askAll(0x600f, ashwind);
    ASSERT_NE(lastOf(fed, 0x6010), nullptr);
    ASSERT_NE(lastOf(fed, 0x6011), nullptr) << "the mount's new numbers";
    MountUpdateNotice grown;
    ASSERT_TRUE(grown.decode(packetOf(*lastOf(fed, 0x6011)).get()));
    EXPECT_EQ(grown.id, 0x7302u);
    auto after = askReply<MountListResponse>(client, 0x6001, {}, 0x6002);
    ASSERT_TRUE(after);
    const MountRecord* now = listedMount(*after, 0x7302);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->level, grown.level) << "the list as FEED left it";
    EXPECT_EQ(now->exp, grown.exp);
    EXPECT_EQ(now->exp, was.exp + 120);
    EXPECT_EQ(now->attributes, grown.attributes);
    EXPECT_EQ(now->power, grown.power);
    EXPECT_EQ(listedMount(*after, 0x7301)->level, listedMount(*before, 0x7301)->level) << "only the fed one";

    // A gold roll kept: the page's bars are the roll's, Duskmane's its own.
    auto page = askReply<MountTrainOpening>(client, 0x6007, ashwind, 0x6008);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->maximum, 100u);
    EXPECT_EQ(page->unlock2, 1);
    EXPECT_EQ(page->unlock3, 0);
    const std::vector<uint16_t> bars = trainingBars(client, ashwind);
    ASSERT_EQ(bars.size(), 4u);
    std::vector<uint8_t> goldRoll = {1};
    goldRoll.insert(goldRoll.end(), ashwind.begin(), ashwind.end());
    auto rolled = askReply<MountTrainResult>(client, 0x6009, goldRoll, 0x600a);
    ASSERT_TRUE(rolled);
    ASSERT_EQ(rolled->entries.size(), 4u);
    std::vector<uint16_t> kept;
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rolled->entries[i].base, bars[i]) << "the roll on the page's bars";
        kept.push_back(uint16_t(bars[i] + rolled->entries[i].change));
    }
    EXPECT_EQ(trainingBars(client, ashwind), bars) << "a roll not kept changes nothing";
    client.send(0x600b, ashwind);
    EXPECT_EQ(lastFrame(client.readUntil(0x600c)).flag, 0);
    EXPECT_EQ(trainingBars(client, ashwind), kept) << "the kept roll";
    EXPECT_EQ(trainingBars(client, duskmane), bars) << "another mount's bars";
    client.send(0x600b, ashwind);
    EXPECT_EQ(lastFrame(client.readUntil(0x600c)).flag, 0);
    EXPECT_EQ(trainingBars(client, ashwind), kept) << "a roll is kept once";
}

TEST_F(WorldStateStandinTest, ALiveWorldsDiviningTakesTwentyGoldACard) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--soul"}, false));
    // One card from the 1100 the arrival leaves; five do not fit in the
    // three cells the state's pack has free, and take nothing.
    std::vector<WorldFrame> frames = client.askAll(0x6100, {1});
    ASSERT_NE(lastOf(frames, 0x6101), nullptr);
    EXPECT_EQ(lastOf(frames, 0x6101)->flag, 0);
    EXPECT_EQ(lastOf(frames, 0x6101)->body.at(0), 1);
    EXPECT_EQ(moneyOf(lastOf(frames, 0x350c)).total, 1080u);
    frames = client.askAll(0x6100, {5});
    ASSERT_NE(lastOf(frames, 0x6101), nullptr);
    EXPECT_EQ(lastOf(frames, 0x6101)->flag, 1);
    EXPECT_EQ(lastOf(frames, 0x350c), nullptr) << "nothing paid";
}

TEST_F(WorldStateStandinTest, TheWheelSpendsItsFreeSpinsThenTheWalletsCouponsThenRefuses) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--events"}));
    auto open = askReply<RouletteOpenReply>(client, 0x6d00, {1}, 0x6d01);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->tail.counterA, 5) << "spins today";
    EXPECT_EQ(open->tail.counterB, 2) << "free spins";
    EXPECT_EQ(open->tail.counterC, 222u) << "the wallet's coupons";

    // Two free spins take nothing; then 100 coupons a spin while they last.
    struct Spin {
        int today, free;
        uint32_t coupons;
        bool paid;
    };
    const Spin spins[] = {{6, 1, 222, false}, {7, 0, 222, false}, {8, 0, 122, true}, {9, 0, 22, true}};
    for (const Spin& s : spins) {
        SCOPED_TRACE(s.today);
        const std::vector<WorldFrame> frames = client.askAll(0x6d02, {1});
        const WorldFrame* answer = lastOf(frames, 0x6d03);
        ASSERT_NE(answer, nullptr);
        ASSERT_EQ(answer->flag, 0);
        nettest::PacketPtr p = packetOf(*answer);
        auto spin = decodeReply<RouletteSpinReply>(p.get(), RouletteSpinReply::kTypeField);
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->target, 7);
        EXPECT_EQ(spin->tail.counterA, s.today);
        EXPECT_EQ(spin->tail.counterB, s.free);
        EXPECT_EQ(spin->tail.counterC, s.coupons);
        if (s.paid) {
            const MoneyPush m = moneyOf(lastOf(frames, 0x350c));
            EXPECT_EQ(m.kind, 5) << "coupons";
            EXPECT_EQ(m.delta, -100);
            EXPECT_EQ(m.total, s.coupons);
        } else {
            EXPECT_EQ(countOf(frames, 0x350c), 0u);
        }
    }
    // 22 coupons: refused with the reason, and nothing moves.
    const std::vector<WorldFrame> refused = client.askAll(0x6d02, {1});
    const WorldFrame* answer = lastOf(refused, 0x6d03);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->flag, 3);
    EXPECT_NE(packetOf(*answer)->readString().find("coupons"), std::string::npos);
    EXPECT_EQ(countOf(refused, 0x350c), 0u);
}

TEST_F(WorldStateStandinTest, TheMysteryShopTakesABoxsPriceOrRefusesItWithTheReason) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--cash-shop"}));
    EXPECT_EQ(moneyOf(lastOf(entered, 0x350c)).total, 1100u);

    // The second box costs 2000 gold: refused, and nothing moves.
    const std::vector<WorldFrame> refused = client.askAll(0x7b02, {1});
    const WorldFrame* no = lastOf(refused, 0x7b03);
    ASSERT_NE(no, nullptr);
    EXPECT_NE(no->flag, 0);
    EXPECT_NE(packetOf(*no)->readString().find("gold"), std::string::npos);
    EXPECT_EQ(countOf(refused, 0x350c) + countOf(refused, 0x2504), 0u);

    // The first costs 30 diamonds: paid, and the box is in the bag.
    const std::vector<WorldFrame> bought = client.askAll(0x7b02, {0});
    const WorldFrame* yes = lastOf(bought, 0x7b03);
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->flag, 0);
    const MoneyPush m = moneyOf(lastOf(bought, 0x350c));
    EXPECT_EQ(m.kind, 2);
    EXPECT_EQ(m.delta, -30);
    EXPECT_EQ(m.total, 414u);
    EXPECT_EQ(addedNames(lastOf(bought, 0x2504)), std::vector<std::string>{"Mystery Box 1"});
    EXPECT_EQ(bagCount(client, 1400), 1u);

    // A paid renewal takes the list's 50 diamonds; a free one nothing.
    const std::vector<WorldFrame> renewed = client.askAll(0x7b04, {1});
    EXPECT_EQ(moneyOf(lastOf(renewed, 0x350c)).total, 364u);
    EXPECT_EQ(countOf(client.askAll(0x7b04, {0}), 0x350c), 0u);
}

// The friends as the friend list's reader takes them: name -> (level,
// profession).
std::map<std::string, std::pair<int, int>> friendsOf(WorldClient& client) {
    client.send(0xd004, {0, 1});
    const std::vector<WorldFrame> frames = client.readUntil(0xd005);
    std::map<std::string, std::pair<int, int>> out;
    if (frames.empty()) return out;
    nettest::PacketPtr p = packetOf(frames.back());
    auto list = decodeReply<PlayerListResponse>(p.get(), PlayerListResponse::kTypeField);
    EXPECT_NE(list, nullptr);
    if (list == nullptr) return out;
    for (const PlayerEntry& e : list->players) out[e.name] = {e.number, e.thirdByte};
    return out;
}

std::vector<uint8_t> friendAdd(uint8_t byName, uint32_t id, const std::string& name, uint8_t list = 0) {
    std::vector<uint8_t> body = {byName, uint8_t(id), uint8_t(id >> 8), uint8_t(id >> 16), uint8_t(id >> 24)};
    const std::vector<uint8_t> text = protocolString(name);
    body.insert(body.end(), text.begin(), text.end());
    body.push_back(list);
    return body;
}

uint8_t answerFlag(WorldClient& client, uint16_t request, const std::vector<uint8_t>& body, uint16_t reply,
                   std::string* text = nullptr) {
    client.send(request, body);
    const std::vector<WorldFrame> frames = client.readUntil(reply);
    if (frames.empty()) return 0xff;
    if (text != nullptr && frames.back().flag != 0) *text = packetOf(frames.back())->readString();
    return frames.back().flag;
}

TEST_F(WorldStateStandinTest, AnAcceptedFriendIsInTheListAndIsNotAskedAgain) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--questions", "--friends"}));
    // His request follows the answer to his team question (here a no).
    EXPECT_EQ(countOf(entered, 0xd00d), 0u) << "not behind the team question";
    client.send(0xd018, {0x99, 0x08, 0, 0});
    EXPECT_EQ(countOf(client.readUntil(0xd00d), 0xd00d), 1u) << "Bryn asks";
    EXPECT_EQ(friendsOf(client).count("Bryn"), 0u);

    // Yes to Bryn's request: the add by his id.
    EXPECT_EQ(answerFlag(client, 0x2200, friendAdd(0, 2201, ""), 0x2201), 0);
    auto friends = friendsOf(client);
    ASSERT_EQ(friends.count("Bryn"), 1u);
    EXPECT_EQ(friends["Bryn"], std::make_pair(14, 11));
    std::string why;
    EXPECT_NE(answerFlag(client, 0x2200, friendAdd(0, 2201, ""), 0x2201, &why), 0) << "a friend already";
    EXPECT_NE(why.find("Bryn"), std::string::npos) << why;

    // By name: a player the world knows joins; one it does not is refused.
    EXPECT_EQ(answerFlag(client, 0x2200, friendAdd(1, 0, "Corin"), 0x2201), 0);
    why.clear();
    EXPECT_NE(answerFlag(client, 0x2200, friendAdd(1, 0, "Quentin"), 0x2201, &why), 0);
    EXPECT_EQ(why, "No player is called Quentin.");
    // A delete leaves the list.
    client.send(0x2202, {0xd1, 0x07, 0, 0, 0});
    client.readUntil(0x2203);
    friends = friendsOf(client);
    EXPECT_EQ(friends.count("Corin"), 1u);
    EXPECT_EQ(friends.count("Rowan"), 0u) << "Rowan deleted";
    EXPECT_EQ(friends.count("Bryn"), 1u);

    // The next map's arrival does not ask again.
    EXPECT_EQ(countOf(client.arrive(), 0xd00d), 0u);
}

// The nearby list names the other players whose figures the world put on
// the player's map, with their role records' names, nations and
// professions and their figures' levels: Rowan walking the meadow, then
// Bryn once the accepted team brings his figure; nobody the map leaves out.
TEST_F(WorldStateStandinTest, TheNearbyListNamesThePlayersOnTheMap) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--chat-dialogs", "--team"}));
    auto nearby = [this] {
        std::vector<std::string> out;
        auto list = askReply<NearbyPlayersResponse>(client, 0x220a, {}, 0x220b);
        for (const NearbyPlayer& n : list != nullptr ? list->players : std::vector<NearbyPlayer>{}) {
            out.push_back(n.name + " " + std::to_string(n.nation) + " " + std::to_string(n.profession) + " " + std::to_string(n.level));
        }
        return out;
    };
    EXPECT_EQ(nearby(), (std::vector<std::string>{"Rowan 1 2 10"}));
    client.askAll(0xd01a);
    EXPECT_EQ(nearby(), (std::vector<std::string>{"Rowan 1 2 10", "Bryn 1 11 14"})) << "as his figure and record came";
}

TEST_F(WorldStateStandinTest, EveryOtherPlayerHasOneClassAndLevelNearbyInTheTeamAndAmongTheFriends) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--soul", "--questions", "--chat-dialogs", "--team", "--friends"}));
    std::map<std::string, std::pair<int, int>> seen;
    auto agree = [&seen](const std::string& where, const std::string& name, int level, int profession) {
        SCOPED_TRACE(where + " " + name);
        auto at = seen.find(name);
        if (at == seen.end()) {
            seen[name] = {level, profession};
        } else {
            EXPECT_EQ(at->second, std::make_pair(level, profession));
        }
    };
    auto nearby = askReply<NearbyPlayersResponse>(client, 0x220a, {}, 0x220b);
    ASSERT_NE(nearby, nullptr);
    std::vector<std::string> names;
    for (const NearbyPlayer& n : nearby->players) {
        agree("nearby", n.name, n.level, n.profession);
        names.push_back(n.name);
    }
    EXPECT_NE(std::find(names.begin(), names.end(), "Rowan"), names.end()) << "Rowan walks the map";
    EXPECT_EQ(std::find(names.begin(), names.end(), "Dara"), names.end()) << "Dara is offline";

    const std::vector<WorldFrame> joined = client.askAll(0xd01a);
    EXPECT_EQ(countOf(joined, 0xd028), 1u) << "one team list";
    const WorldFrame* list = lastOf(joined, 0xd028);
    ASSERT_NE(list, nullptr);
    nettest::PacketPtr t = packetOf(*list);
    TeamCreatedReply team;
    ASSERT_TRUE(team.decode(t.get()));
    bool own = false;
    for (const TeamMate& m : team.mates) {
        if (m.name == "Aster") {
            own = true;
            EXPECT_EQ(m.level, 41) << "the role's own level";
            continue;
        }
        if (m.name != "Iron Warden") agree("team", m.name, m.level, m.profession);
    }
    EXPECT_TRUE(own);
    for (const auto& [name, numbers] : friendsOf(client)) agree("friends", name, numbers.first, numbers.second);
    EXPECT_EQ(seen.count("Bryn") + seen.count("Rowan") + seen.count("Dara"), 3u);
}

}  // namespace

// The hall's challenge page (0x4340 -> 0x4341) as the client reads it.
ReplyHolder<PKRobotChallengeResponse> hallPage(WorldClient& client) {
    return askReply<PKRobotChallengeResponse>(client, 0x4340, {}, 0x4341);
}

// A confirmed challenge of the first robot (u8 kind, u32 index, u8 confirm).
const std::vector<uint8_t> kHallFight = {0, 0, 0, 0, 0, 1};

TEST_F(WorldStateStandinTest, AWonHallFightMovesItsPointsTitleAndChallengesAndAClaimedChestStaysClaimed) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--heroes"}));
    auto page = hallPage(client);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->selfInfo.points, 1240u);
    EXPECT_EQ(page->selfInfo.title, "Knight");
    EXPECT_EQ(page->challengeCount, 3);
    EXPECT_EQ(page->groups[0].chestState, PKRobotGroup::kChestClaimable);

    // Won: the fee taken, the result's points are the standing's.
    std::vector<WorldFrame> frames = client.askAll(0xd031, kHallFight);
    const MoneyPush fee = moneyOf(lastOf(frames, 0x350c));
    EXPECT_EQ(fee.kind, 4);
    EXPECT_EQ(fee.delta, -20);
    const WorldFrame* resultFrame = lastOf(frames, 0x4348);
    ASSERT_NE(resultFrame, nullptr);
    nettest::PacketPtr rp = packetOf(*resultFrame);
    auto result = decodeReply<PKRobotResultResponse>(rp.get(), PKRobotResultResponse::kTypeField);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->ownPoints, 1252u);
    client.askAll(0x434d);  // LEAVE

    page = hallPage(client);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->selfInfo.points, 1252u);
    EXPECT_EQ(page->selfInfo.title, result->newTitle);
    EXPECT_EQ(page->challengeCount, 2);
    auto ranking = askReply<PKRobotRankingListResponse>(client, 0xd032, {}, 0xd033);
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->selfInfo.points, 1252u);
    for (const PKRbotData& e : ranking->entries) {
        if (e.id == kAster) {
            EXPECT_EQ(e.points, 1252u) << "the own row";
        }
    }

    // The claimable chest once; then it is claimed, and a second claim is refused.
    client.send(0x434b, {0});
    EXPECT_EQ(lastFrame(client.readUntil(0x434c)).flag, 0);
    page = hallPage(client);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->groups[0].chestState, PKRobotGroup::kChestClaimed);
    client.send(0x434b, {0});
    EXPECT_NE(lastFrame(client.readUntil(0x434c)).flag, 0);

    // The two challenges left, then a refusal that moves nothing.
    for (int i = 0; i < 2; ++i) client.askAll(0xd031, kHallFight);
    frames = client.askAll(0xd031, kHallFight);
    EXPECT_NE(lastOf(frames, 0xd034), nullptr);
    EXPECT_EQ(countOf(frames, 0x4348) + countOf(frames, 0x350c), 0u);
    page = hallPage(client);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->challengeCount, 0);
    EXPECT_EQ(page->selfInfo.points, 1276u);
}

TEST_F(WorldStateStandinTest, TheNewRobotsTakeTheirDiamondsAndStayAfterAFightAndLeave) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--heroes"}));
    auto page = hallPage(client);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->groups[0].robots.empty());
    const uint32_t first = page->groups[0].robots[0].id;

    std::vector<WorldFrame> frames = client.askAll(0x4349);
    ASSERT_NE(lastOf(frames, 0x434a), nullptr);
    EXPECT_EQ(lastOf(frames, 0x434a)->flag, 0);
    const MoneyPush price = moneyOf(lastOf(frames, 0x350c));
    EXPECT_EQ(price.kind, 2);
    EXPECT_EQ(price.delta, -10);
    ASSERT_NE(lastOf(frames, 0x4341), nullptr);
    nettest::PacketPtr lp = packetOf(*lastOf(frames, 0x4341));
    auto dealt = decodeReply<PKRobotChallengeResponse>(lp.get(), PKRobotChallengeResponse::kTypeField);
    ASSERT_NE(dealt, nullptr);
    ASSERT_FALSE(dealt->groups[0].robots.empty());
    const uint32_t fresh = dealt->groups[0].robots[0].id;
    EXPECT_NE(fresh, first);

    client.askAll(0xd031, kHallFight);
    client.askAll(0x434d);
    page = hallPage(client);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->groups[0].robots.empty());
    EXPECT_EQ(page->groups[0].robots[0].id, fresh) << "the set dealt last";
}

// The own manor (0x6302 -> 0xd046) as the client reads it.
ReplyHolder<ManorInfoReply> ownManor(WorldClient& client) {
    return askReply<ManorInfoReply>(client, 0x6302, {}, 0xd046);
}

// Each own field: its plant's name, "" empty and open, "#" locked.
std::map<int, std::string> manorFields(const ManorInfoReply& manor) {
    std::map<int, std::string> out;
    for (const ManorOwnFieldRecord& f : manor.fields) {
        out[f.index] = f.planted ? f.seed.name : (f.lockText.empty() ? "" : "#");
    }
    return out;
}

std::vector<uint8_t> manorPlant(uint8_t field, uint32_t seed) {
    return {field, uint8_t(seed), uint8_t(seed >> 8), uint8_t(seed >> 16), uint8_t(seed >> 24)};
}

uint32_t seedsHeld(WorldClient& client, uint32_t templateId) {
    auto list = askReply<ManorSeedListReply>(client, 0x6316, {}, 0x6317);
    uint32_t n = 0;
    if (list == nullptr) return n;
    for (PropItemDisplay* seed : list->takeSeeds()) {
        if (seed->templateId == templateId) n += seed->count;
        seed->release();
    }
    return n;
}

TEST_F(WorldStateStandinTest, TheManorsHarvestAndSowingSurviveAVisitAndSowAllSowsEveryEmptyField) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--manor"}));
    auto manor = ownManor(client);
    ASSERT_NE(manor, nullptr);
    EXPECT_EQ(manor->name, "Aster's Meadow");
    std::map<int, std::string> fields = manorFields(*manor);
    ASSERT_EQ(fields[1], "Sunwheat");
    ASSERT_EQ(fields[4], "");
    const uint32_t melons = seedsHeld(client, 5204);

    // Field 1 harvested (ripe), field 4 sown with Sunwheat.
    auto harvest = askReply<ManorHarvestReply>(client, 0x630b, {1, 1}, 0x630c);
    ASSERT_NE(harvest, nullptr);
    ASSERT_EQ(harvest->entries.size(), 1u);
    EXPECT_EQ(harvest->entries[0].fieldIndex, 1);
    EXPECT_EQ(harvest->exp, 140u);
    client.send(0x6307, manorPlant(4, 5201));
    const std::vector<WorldFrame> sown = client.readUntil(0x6308);
    ASSERT_FALSE(sown.empty());
    EXPECT_EQ(sown.back().flag, 0);
    // A growing field is not harvested as ripe, and a sown one is not sown again.
    client.send(0x630b, {1, 2});
    EXPECT_NE(lastFrame(client.readUntil(0x630c)).flag, 0);
    client.send(0x6307, manorPlant(4, 5201));
    EXPECT_NE(lastFrame(client.readUntil(0x6308)).flag, 0);

    // Rowan's manor, then home: as it was left.
    client.send(0x6304, {0xd1, 0x07, 0, 0});
    client.readUntil(0xd048);
    manor = ownManor(client);
    ASSERT_NE(manor, nullptr);
    EXPECT_EQ(manor->name, "Aster's Meadow") << "the own manor's name after the friend's";
    fields = manorFields(*manor);
    EXPECT_EQ(fields[1], "");
    EXPECT_EQ(fields[4], "Sunwheat");
    EXPECT_EQ(fields[5], "");

    // SOW ALL (field 0, any seed): fields 1 and 5, the first seed held.
    auto all = askReply<ManorPlantedReply>(client, 0x6307, manorPlant(0, 0), 0x6308);
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->plants.size(), 2u);
    EXPECT_EQ(all->plants[0].fieldIndex, 1);
    EXPECT_EQ(all->plants[1].fieldIndex, 5);
    manor = ownManor(client);
    ASSERT_NE(manor, nullptr);
    fields = manorFields(*manor);
    EXPECT_EQ(fields[1], "Dewmelon");
    EXPECT_EQ(fields[5], "Dewmelon");
    for (const auto& [index, what] : fields) EXPECT_NE(what, "") << "field " << index << " left empty";
    EXPECT_EQ(seedsHeld(client, 5204), melons - 2);
    // Nothing left to sow.
    client.send(0x6307, manorPlant(0, 0));
    EXPECT_NE(lastFrame(client.readUntil(0x6308)).flag, 0);
}

TEST_F(WorldStateStandinTest, WateringAFriendsFieldsAddsOnceAndNeverLowersTheExperience) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--manor"}));
    client.send(0x630b, {1, 1});
    client.readUntil(0x630c);
    auto manor = ownManor(client);
    ASSERT_NE(manor, nullptr);
    const uint32_t exp = manor->progress.exp;
    EXPECT_EQ(exp, 140u);
    const std::vector<uint8_t> rowan = {0xd1, 0x07, 0, 0, 0};
    client.send(0x630e, rowan);
    EXPECT_EQ(lastFrame(client.readUntil(0xd04a)).flag, 0);
    // Again: refused, and the visit shows nothing left to water.
    client.send(0x630e, rowan);
    EXPECT_NE(lastFrame(client.readUntil(0xd04a)).flag, 0);
    auto visit = askReply<ManorFriendManorReply>(client, 0x6304, {0xd1, 0x07, 0, 0}, 0xd048);
    ASSERT_NE(visit, nullptr);
    for (const ManorFriendFieldRecord& f : visit->fields) EXPECT_FALSE(f.canWater) << "field " << int(f.index);
    manor = ownManor(client);
    ASSERT_NE(manor, nullptr);
    EXPECT_EQ(manor->progress.exp, exp + 15);
}

TEST_F(WorldStateStandinTest, TheFreePlaysLeftAreSpentBeforeAPlayIsPaidFor) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--manor"}));
    auto manor = ownManor(client);
    ASSERT_NE(manor, nullptr);
    ASSERT_EQ(manor->playsLeft, 2);
    for (int left = 1; left >= 0; --left) {
        SCOPED_TRACE(left);
        auto game = askReply<ManorGameReply>(client, 0x6312, {0}, 0xd072);
        ASSERT_NE(game, nullptr) << "a free play";
        EXPECT_EQ(game->playsLeft, left);
    }
    auto plays = askReply<ManorPlaysReply>(client, 0x6311, {}, 0xd071);
    ASSERT_NE(plays, nullptr);
    EXPECT_EQ(plays->playsLeft, 0);
    // None left: the paid play is asked (37), then paid for in diamonds.
    client.send(0x6312, {0});
    EXPECT_EQ(lastFrame(client.readUntil(0xd072)).flag, 37);
    const std::vector<WorldFrame> paid = client.askAll(0x6312, {1});
    ASSERT_NE(lastOf(paid, 0xd072), nullptr);
    EXPECT_EQ(lastOf(paid, 0xd072)->flag, 0);
    EXPECT_EQ(moneyOf(lastOf(paid, 0x350c)).delta, -5);
}

TEST_F(WorldStateStandinTest, TheVipFieldsOpenAtTheVipLevelTheyNameAndTheOpenedOneStaysOpen) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--manor", "--payment"}));
    // The VIP page: u8 highest, u8 the player's level.
    client.send(0x5600);
    nettest::PacketPtr vip = packetOf(lastFrame(client.readUntil(0x5601)));
    vip->readByte();
    const int level = vip->readByte();
    ASSERT_EQ(level, 2);
    // Field 8 asks VIP 2: its price is asked; 9 and 10 name their own level.
    client.send(0x6310, {8});
    EXPECT_EQ(lastFrame(client.readUntil(0xd04d)).flag, 0);
    for (int field : {9, 10}) {
        client.send(0x6310, {uint8_t(field)});
        const WorldFrame refused = lastFrame(client.readUntil(0xd04d));
        EXPECT_EQ(refused.flag, 8);
        nettest::PacketPtr p = packetOf(refused);
        const std::string text = p->readString();
        EXPECT_NE(text.find("VIP " + std::to_string(field - 6)), std::string::npos) << text;
        EXPECT_NE(text.find("Field " + std::to_string(field)), std::string::npos) << text;
    }
    const std::vector<WorldFrame> opened = client.askAll(0x6305, {8});
    ASSERT_NE(lastOf(opened, 0x6306), nullptr);
    EXPECT_EQ(lastOf(opened, 0x6306)->flag, 0);
    EXPECT_EQ(moneyOf(lastOf(opened, 0x350c)).delta, -100);
    auto manor = ownManor(client);
    ASSERT_NE(manor, nullptr);
    EXPECT_EQ(manorFields(*manor)[8], "");
    client.send(0x6305, {8});
    EXPECT_NE(lastFrame(client.readUntil(0x6306)).flag, 0) << "open already";
}

std::vector<uint8_t> cardId(uint64_t card) {
    std::vector<uint8_t> out;
    for (int i = 0; i < 8; ++i) out.push_back(uint8_t(card >> (8 * i)));
    return out;
}

std::vector<uint8_t> cardSkill(uint64_t card, uint32_t skill) {
    std::vector<uint8_t> out = cardId(card);
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(skill >> (8 * i)));
    return out;
}

// A card's detail (0x6602: u64 id, u8 mode -> 0x6603) as the client reads it.
ReplyHolder<PetCardDetailResponse> cardDetail(WorldClient& client, uint64_t card) {
    std::vector<uint8_t> body = cardId(card);
    body.push_back(0);
    return askReply<PetCardDetailResponse>(client, 0x6602, body, 0x6603);
}

// "Name level/max" for each of a detail's skills with a name.
std::vector<std::string> detailSkills(const PetCardDetailResponse& detail) {
    std::vector<std::string> out;
    for (const PetCardDetailSkill& s : detail.skills) {
        if (!s.name.empty()) out.push_back(s.name + " " + std::to_string(s.level) + "/" + std::to_string(s.maxLevel));
    }
    return out;
}

constexpr uint64_t kMoss = 0x5101, kEmber = 0x5102;

TEST_F(WorldStateStandinTest, ARerollTakesItsDiamondsUntilTheyAreShortAndItsCandidateIsLearnedIntoTheDetail) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--pets"}));
    auto page = askReply<PetCardSkillResponse>(client, 0x661a, cardId(kMoss), 0x661b);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->resetCost, 20u);
    const uint32_t before = page->slots[4].skillId;

    // 20 diamonds the first, 40 each after, as the question says.
    std::vector<WorldFrame> frames = client.askAll(0x6622, cardId(kMoss));
    ASSERT_NE(lastOf(frames, 0x6623), nullptr);
    nettest::PacketPtr rp = packetOf(*lastOf(frames, 0x6623));
    auto reset = decodeReply<PetCardSkillResetResponse>(rp.get(), PetCardSkillResetResponse::kTypeField);
    ASSERT_NE(reset, nullptr);
    EXPECT_NE(reset->slot.skillId, before) << "a new candidate";
    EXPECT_EQ(reset->resetCost, 40u);
    MoneyPush m = moneyOf(lastOf(frames, 0x350c));
    EXPECT_EQ(m.kind, 2);
    EXPECT_EQ(m.delta, -20);
    EXPECT_EQ(m.total, 424u);
    auto question = askReply<PetCardSkillRPreviewResponse>(client, 0x6620, cardId(kMoss), 0x6621);
    ASSERT_NE(question, nullptr);
    EXPECT_NE(question->text.find("40 diamonds"), std::string::npos) << question->text;
    uint32_t diamonds = 424;
    while (diamonds >= 40) {
        frames = client.askAll(0x6622, cardId(kMoss));
        ASSERT_NE(lastOf(frames, 0x6623), nullptr);
        ASSERT_EQ(lastOf(frames, 0x6623)->flag, 0);
        diamonds -= 40;
        EXPECT_EQ(moneyOf(lastOf(frames, 0x350c)).total, diamonds);
    }
    frames = client.askAll(0x6622, cardId(kMoss));
    ASSERT_NE(lastOf(frames, 0x6623), nullptr);
    EXPECT_NE(lastOf(frames, 0x6623)->flag, 0) << "refused short of the price";
    EXPECT_EQ(countOf(frames, 0x350c), 0u);

    // The candidate learned: the detail's fourth skill, learned.
    page = askReply<PetCardSkillResponse>(client, 0x661a, cardId(kMoss), 0x661b);
    ASSERT_NE(page, nullptr);
    const uint32_t candidate = page->slots[4].skillId;
    ASSERT_NE(candidate, 0u);
    client.send(0x6624, cardId(kMoss));
    EXPECT_EQ(lastFrame(client.readUntil(0x6625)).flag, 0);
    page = askReply<PetCardSkillResponse>(client, 0x661a, cardId(kMoss), 0x661b);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->slots[3].skillId, candidate);
    auto detail = cardDetail(client, kMoss);
    ASSERT_NE(detail, nullptr);
    EXPECT_GT(detail->skills[3].level, 0) << detail->skills[3].name << " learned";
}

TEST_F(WorldStateStandinTest, ALearnedSkillTakesItsPriceAndReachesTheCardsDetailAndEachCardHasItsOwn) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--pets"}));
    auto moss = cardDetail(client, kMoss);
    auto ember = cardDetail(client, kEmber);
    ASSERT_NE(moss, nullptr);
    ASSERT_NE(ember, nullptr);
    EXPECT_NE(detailSkills(*moss), detailSkills(*ember));
    EXPECT_NE(moss->description, ember->description);
    // The detail and the skill page agree: Guard unlearned on both.
    const std::vector<std::string> before = detailSkills(*moss);
    ASSERT_NE(std::find(before.begin(), before.end(), "Guard 0/5"), before.end());

    // Bite costs more gold than there is: refused, nothing taken.
    std::vector<WorldFrame> frames = client.askAll(0x661e, cardSkill(kMoss, 1401));
    ASSERT_NE(lastOf(frames, 0x661f), nullptr);
    EXPECT_NE(lastOf(frames, 0x661f)->flag, 0);
    EXPECT_EQ(countOf(frames, 0x350c), 0u);
    // Guard for its 60 diamonds: a level up in the detail.
    frames = client.askAll(0x661e, cardSkill(kMoss, 1402));
    ASSERT_NE(lastOf(frames, 0x661f), nullptr);
    EXPECT_EQ(lastOf(frames, 0x661f)->flag, 0);
    EXPECT_EQ(moneyOf(lastOf(frames, 0x350c)).delta, -60);
    moss = cardDetail(client, kMoss);
    ASSERT_NE(moss, nullptr);
    const std::vector<std::string> after = detailSkills(*moss);
    EXPECT_NE(std::find(after.begin(), after.end(), "Guard 1/5"), after.end());
    // Howl is at its top: refused with why.
    client.send(0x661e, cardSkill(kMoss, 1403));
    EXPECT_NE(lastFrame(client.readUntil(0x661f)).flag, 0);
}

TEST_F(WorldStateStandinTest, TheVipPagesAndThePrivilegeGridAgreeOnTheLevelTheDepotOpensAt) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--payment"}));
    auto page = askReply<QVVIPLevelResponse>(client, 0x5600, {}, 0x5601);
    auto grid = askReply<QVVIPPrivilegeResponse>(client, 0x5604, {}, 0x5605);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(grid, nullptr);
    // The depot is the grid's service 2.
    const auto depot = std::find_if(grid->privileges.begin(), grid->privileges.end(),
                                    [](const auto& p) { return p.functionId == 2; });
    ASSERT_NE(depot, grid->privileges.end());
    const bool open = depot->requiredLevel <= page->level;
    EXPECT_EQ(depot->available != 0, open);
    const auto& now = page->privileges;
    EXPECT_EQ(std::find(now.begin(), now.end(), "Depot access") != now.end(), open)
        << "the level's privileges name the depot exactly when it is open";
    for (const VipLevelText& next : page->nextPrivileges) {
        if (next.text == "Depot access") {
            EXPECT_NE(next.mark, VipLevelText::kBetter) << "the next level does not bring what this one has";
            EXPECT_EQ(depot->requiredLevel, page->level + 1);
        }
    }
}

// A stone's materials as the client reads them: "name owned/need count".
std::vector<std::string> stoneMaterials(WorldClient& client) {
    client.send(0x6702, {1, 0});
    const std::vector<WorldFrame> frames = client.readUntil(0x6703);
    std::vector<std::string> out;
    if (frames.empty()) return out;
    nettest::PacketPtr p = packetOf(frames.back());
    auto r = decodeReply<SoulStoneDetailResponse>(p.get(), 0x6703);
    if (r == nullptr || r->detail == nullptr) return out;
    for (const auto& m : r->detail->materials) {
        if (m->item == nullptr) continue;
        out.push_back(m->item->name + " " + std::to_string(m->value2) + "/" + std::to_string(m->value1) + " " +
                      std::to_string(m->item->count));
    }
    return out;
}

TEST_F(WorldStateStandinTest, ARefreshWithTheSoulDustTheDetailCountsTakesItAndTheNextAsksForDiamonds) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--soul"}));
    // Each material's label, count and record are its own.
    EXPECT_EQ(stoneMaterials(client), (std::vector<std::string>{"Soul dust 12/6 12", "Spirit ash 4/1 4"}));
    // 12 soul dust against the 5 + 6 the detail counts: refreshed with them.
    client.send(0x6706, {1, 0, 0, 0});
    EXPECT_EQ(lastFrame(client.readUntil(0x6707)).flag, 0);
    EXPECT_EQ(stoneLines(client, true).size(), 3u) << "the refreshed lines";
    EXPECT_EQ(stoneMaterials(client), (std::vector<std::string>{"Soul dust 1/6 1", "Spirit ash 3/1 3"}));
    // One left: the diamonds are offered (flag 11) and nothing is taken.
    client.send(0x6706, {1, 0, 0, 0});
    EXPECT_EQ(lastFrame(client.readUntil(0x6707)).flag, 11);
    EXPECT_EQ(stoneMaterials(client), (std::vector<std::string>{"Soul dust 1/6 1", "Spirit ash 3/1 3"}));
}

TEST_F(WorldStateStandinTest, ALockedSoulStoneLineKeepsItsValueAndItsLockThroughASave) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--soul"}));
    client.send(0x670a, {1, 0, 1, 0, 2, 0});
    client.readUntil(0x670b);
    client.send(0x6711, {1, 0, 0, 0});
    client.readUntil(0x6707);
    client.send(0x6708, {1, 0});
    client.readUntil(0x6709);
    const std::vector<std::string> saved = stoneLines(client, false);
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0], "Attack 120 2") << "locked, as it was";
    EXPECT_EQ(saved[1], "Critical hit 3% 1") << "the refreshed line saved";
    EXPECT_TRUE(stoneLines(client, true).empty()) << "nothing left to save";
}

// The road (0x6a01 -> 0x6a02) as the client reads it.
ReplyHolder<RunBusinessResponse> caravanRoad(WorldClient& client) {
    return askReply<RunBusinessResponse>(client, 0x6a01, {}, 0x6a02);
}

const RunBusinessCart* ownCart(const RunBusinessResponse& road) {
    for (const RunBusinessCart& c : road.carts) {
        if (c.ownerId == kAster) return &c;
    }
    return nullptr;
}

TEST_F(WorldStateStandinTest, ALiveTradeRunTravelsWithTheOwnCartOnTheRoadAndSettlesItsRoutesGoldOnArrival) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--caravan", "--fast-clocks"}, false));
    auto road = caravanRoad(client);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(ownCart(*road), nullptr) << "no cart of yours before you set out";

    // SET OUT on the Amber Way (index 2, no escort): the countdown, no
    // settlement yet.
    client.send(0x6a07, {2, 0, 0, 0x45});
    const std::vector<WorldFrame> setOut = client.readUntil(0x6a0b);
    ASSERT_FALSE(setOut.empty());
    EXPECT_EQ(countOf(setOut, 0x6a05) + countOf(setOut, 0x350c), 0u);
    nettest::PacketPtr cp = packetOf(setOut.back());
    auto countdown = decodeReply<RunBusinessCountdown>(cp.get(), RunBusinessCountdown::kTypeField);
    ASSERT_NE(countdown, nullptr);
    EXPECT_GT(countdown->seconds, 0u);
    road = caravanRoad(client);
    ASSERT_NE(road, nullptr);
    const RunBusinessCart* mine = ownCart(*road);
    ASSERT_NE(mine, nullptr) << "your cart travels the road";
    EXPECT_EQ(mine->ownerName, "Aster");
    EXPECT_GT(mine->remainingSeconds, 0.0f);
    EXPECT_LE(mine->remainingSeconds, float(countdown->seconds));

    // It arrives on its own: the route's gold.
    const std::vector<WorldFrame> arrival = client.readUntil(0x6a05);
    ASSERT_FALSE(arrival.empty());
    nettest::PacketPtr sp = packetOf(arrival.back());
    auto settled = decodeReply<RunBusinessSettlement>(sp.get(), RunBusinessSettlement::kTypeField);
    ASSERT_NE(settled, nullptr);
    EXPECT_NE(settled->text.find("5000 gold"), std::string::npos) << settled->text;
    const std::vector<WorldFrame> paid = client.readUntil(0x350c);
    ASSERT_FALSE(paid.empty());
    EXPECT_EQ(moneyOf(&paid.back()).delta, 5000);
    road = caravanRoad(client);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(ownCart(*road), nullptr) << "arrived, off the road";
    EXPECT_EQ(road->runSeconds, 0.0f);
}

// A still world's run travels by its held clock, which a test moves on
// through the control port: set out, the own cart on the road with the
// time it has left, nothing paid until the route's time is over, then the
// settlement and its gold once, the cart home; left, the run is over.
TEST_F(WorldStateStandinTest, AStillTradeRunTravelsByItsHeldClockAndPaysOnArrivalOnce) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--caravan"}));
    const auto advance = [this](int seconds) {
        return server->act(R"({"do": "world", "op": "module", "module": "world_caravan", "what": "advance", "seconds": )" +
                           std::to_string(seconds) + "}");
    };
    // The Salt Road (index 1): 1800 seconds.
    client.send(0x6a07, {1, 0, 0, 0x45});
    const std::vector<WorldFrame> setOut = client.readUntil(0x6a0b);
    EXPECT_EQ(countOf(setOut, 0x6a05) + countOf(setOut, 0x350c), 0u) << "not paid on setting out";
    nettest::PacketPtr cp = packetOf(lastFrame(setOut));
    auto countdown = decodeReply<RunBusinessCountdown>(cp.get(), RunBusinessCountdown::kTypeField);
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->seconds, 1800u);
    struct Step {
        int advance;
        float left;  // the own cart's time left, or -1: off the road
        bool pays;
    } steps[] = {{0, 1800, false}, {1000, 800, false}, {800, -1, true}, {3600, -1, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.advance);
        if (step.advance != 0) { ASSERT_TRUE(advance(step.advance)); }
        client.send(0x6a01);
        const std::vector<WorldFrame> frames = client.readUntil(0x6a02);
        EXPECT_EQ(countOf(frames, 0x6a05), step.pays ? 1u : 0u);
        if (step.pays) {
            nettest::PacketPtr sp = packetOf(*lastOf(frames, 0x6a05));
            auto settled = decodeReply<RunBusinessSettlement>(sp.get(), RunBusinessSettlement::kTypeField);
            ASSERT_NE(settled, nullptr);
            EXPECT_NE(settled->text.find("2000 gold"), std::string::npos) << settled->text;
            EXPECT_EQ(moneyOf(lastOf(frames, 0x350c)).delta, 2000);
            EXPECT_EQ(moneyOf(lastOf(frames, 0x350c)).total, 1100u + 2000) << "the wallet after arrival, and the gold";
        } else {
            EXPECT_EQ(countOf(frames, 0x350c), 0u);
        }
        nettest::PacketPtr rp = packetOf(lastFrame(frames));
        auto road = decodeReply<RunBusinessResponse>(rp.get(), RunBusinessResponse::kTypeField);
        ASSERT_NE(road, nullptr);
        const RunBusinessCart* mine = ownCart(*road);
        if (step.left < 0) {
            EXPECT_EQ(mine, nullptr) << "home";
            EXPECT_EQ(road->runSeconds, 0.0f);
        } else {
            ASSERT_NE(mine, nullptr) << "the own cart on the road";
            EXPECT_EQ(mine->remainingSeconds, step.left);
            EXPECT_EQ(road->runSeconds, step.left);
        }
    }
    // The settlement left: the road after the run for an open road, and the
    // run's countdown at 0, which the world reads whatever window is open,
    // so the settlement's wait ends with the road closed too.
    client.send(0x6a06);
    const std::vector<WorldFrame> left = client.readUntil(0x6a0b);
    EXPECT_EQ(countOf(left, 0x6a02), 1u) << "the road after the run";
    nettest::PacketPtr lp = packetOf(lastFrame(left));
    auto over = decodeReply<RunBusinessCountdown>(lp.get(), RunBusinessCountdown::kTypeField);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->seconds, 0u);
}

TEST_F(WorldStateStandinTest, DagsCartNamesTheEscortThatDrivesTheRobberOff) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--caravan"}));
    // Dag's cart: u32 owner 2103.
    auto details = askReply<RobberyRunBusinessResponse>(client, 0x6a08, {0x37, 0x08, 0, 0}, 0xd081);
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->cart.robBlocked, 0);
    EXPECT_EQ(details->cart.secondLine.find("Escort: none"), std::string::npos) << details->cart.secondLine;
    client.send(0xd083, {0x37, 0x08, 0, 0});
    const WorldFrame refused = lastFrame(client.readUntil(0xd084));
    EXPECT_NE(refused.flag, 0);
    nettest::PacketPtr p = packetOf(refused);
    EXPECT_NE(p->readString().find("escort"), std::string::npos);
}

// The own cart's details (whichever role entered) name the escort its run
// set out with, and the time the run has left; a cart the road does not
// hold is refused.
TEST_F(WorldStateStandinTest, TheOwnCartsDetailsNameTheEscortItSetOutWith) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--caravan"}));
    const std::vector<uint8_t> aster = {uint8_t(kAster & 0xff), uint8_t(kAster >> 8), 0, 0};
    auto before = askReply<RobberyRunBusinessResponse>(client, 0x6a08, aster, 0xd081);
    ASSERT_NE(before, nullptr) << "the own cart answered";
    EXPECT_EQ(before->cart.ownerName, "Aster");
    EXPECT_EQ(before->cart.secondLine, "Escort: none");

    // The Salt Road (index 1), Emric 4 its escort.
    std::vector<uint8_t> start = {1, 7, 0};
    for (char c : std::string("Emric 4")) start.push_back(uint8_t(c));
    start.push_back(0x45);
    client.send(0x6a07, start);
    ASSERT_FALSE(client.readUntil(0x6a0b).empty());
    auto travelling = askReply<RobberyRunBusinessResponse>(client, 0x6a08, aster, 0xd081);
    ASSERT_NE(travelling, nullptr);
    EXPECT_EQ(travelling->cart.secondLine, "Escort: Emric 4");
    EXPECT_EQ(travelling->cart.remainingSeconds, 1800.0f) << "the run's time left, as the road has it";

    client.send(0x6a08, {0x39, 0x05, 0, 0});  // 1337: no cart of the road
    const WorldFrame refused = lastFrame(client.readUntil(0xd081));
    EXPECT_NE(refused.flag, 0);
}

namespace {

void appendId(std::vector<uint8_t>& body, const UnitId& id) {
    body.insert(body.end(), id.getBytes(), id.getBytes() + UnitId::kSize);
}

std::vector<uint8_t> bagCellAsked(uint16_t slot, const UnitId& id) {
    std::vector<uint8_t> body = {uint8_t(slot), uint8_t(slot >> 8)};
    appendId(body, id);
    return body;
}

// The broker's unit id as the market sends it first (the sample map's fifth
// NPC), and a listing page asked with no filter.
const std::vector<uint8_t> kBroker = {5, 0, 0, 0, 0, 0, 0, 0};

std::vector<uint8_t> marketPageAsked(uint32_t page) {
    std::vector<uint8_t> body = kBroker;
    for (int i = 0; i < 4; ++i) body.push_back(uint8_t(page >> (8 * i)));
    body.push_back(3);
    body.insert(body.end(), 7, 0);
    const std::vector<uint8_t> search = protocolString("");
    body.insert(body.end(), search.begin(), search.end());
    return body;
}

}  // namespace

TEST_F(WorldStateStandinTest, EachBagItemsDetailIsThatItemAsTheBagListsIt) {
    // The bag screen's world with the item services' scroll and dagger,
    // handed over on arrival.
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--item-services"}));
    client.send(0x2500);
    const WorldFrame listed = lastFrame(client.readUntil(0x2501));
    ASSERT_EQ(listed.type, 0x2501);
    nettest::PacketPtr p = packetOf(listed);
    auto model = std::make_unique<PacksackResponse>();
    ASSERT_TRUE(model->decodePack(p.get(), 1));
    ASSERT_NE(model->getPack(), nullptr);
    std::vector<std::string> names;
    for (int16_t slot = 0; slot < 80; ++slot) {
        const PropItemDisplay* item = model->getPack()->getItem(slot);
        if (item == nullptr || !item->unitId) continue;
        SCOPED_TRACE(item->name);
        auto d = askReply<PropItemDetailInfoReponse>(client, 0x2509, bagCellAsked(uint16_t(slot), *item->unitId),
                                                     0x250a);
        ASSERT_TRUE(d) << "the cell's detail";
        names.push_back(d->name);
        EXPECT_EQ(d->name, item->name);
        EXPECT_EQ(d->templateId, item->templateId);
        EXPECT_EQ(d->count, item->count);
        EXPECT_EQ(d->quality, item->quality);
        EXPECT_EQ(d->iconId, item->iconId);
        EXPECT_EQ(d->kind, item->kind);
        EXPECT_EQ(d->flags, item->flags);
        EXPECT_EQ(d->price, item->unitPrice);
        EXPECT_EQ(d->requiredLevel, item->kindDetail > 0 ? int(item->kindDetail) : -1);
        EXPECT_EQ(d->permissionB != 0, (item->flags & 0x20) != 0) << "sellable as the bag says";
        if (item->kind == 1) {
            ASSERT_TRUE(d->equipment);
            EXPECT_EQ(d->equipment->refineLevel, item->refineLevel) << "no +3 the bag does not show";
        } else if (item->kind != 3 && item->kind != 7) {
            EXPECT_EQ(d->plainBlock.amount, item->count) << "the uses the pop-up shows, the bag's count";
        }
    }
    for (const char* name : {"Healing Potion", "Ember Blade", "Plain Coat", "Ruby", "Name Scroll", "Runed Dagger"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }

    // A gift pack item's pop-up asks by the pack's own id: its own detail.
    const uint8_t giftCoats[UnitId::kSize] = {0x12, 0x0a, 0, 0, 0, 0, 0, 4};
    auto coats = askReply<PropItemDetailInfoReponse>(client, 0x2509, bagCellAsked(4, UnitId(giftCoats)), 0x250a);
    ASSERT_TRUE(coats);
    EXPECT_EQ(coats->name, "Festival Coat");
    EXPECT_EQ(coats->count, 5);

    // An id the bag does not hold is refused with why.
    const uint8_t gone[UnitId::kSize] = {0x77, 0, 0, 0, 0, 0, 0, 7};
    client.send(0x2509, bagCellAsked(30, UnitId(gone)));
    const WorldFrame refused = lastFrame(client.readUntil(0x250a));
    EXPECT_NE(refused.flag, 0);
    EXPECT_FALSE(packetOf(refused)->readString().empty());
}

TEST_F(WorldStateStandinTest, AUseAsksByTheItemsOwnNameAndOnceConfirmedIsDone) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--item-services"}));
    struct Case {
        uint8_t number;
        uint8_t confirmed;
        uint8_t flag;
        const char* question;
    };
    // The Mana Potion (unit 12), the Name Scroll handed over on arrival (61),
    // an id the bag does not hold.
    for (const Case& c : {Case{12, 0, 2, "Use the Mana Potion now?"}, Case{61, 0, 2, "Use the Name Scroll now?"},
                          Case{12, 1, 0, ""}, Case{0x77, 0, 1, nullptr}}) {
        SCOPED_TRACE(int(c.number));
        std::vector<uint8_t> use = {c.number, 0, 0, 0, 0, 0, 0, 7};
        use.insert(use.end(), 8, 0);
        use.push_back(c.confirmed);
        client.send(0x2a00, use);
        const WorldFrame answer = lastFrame(client.readUntil(0x2a01));
        EXPECT_EQ(answer.flag, c.flag);
        nettest::PacketPtr p = packetOf(answer);
        p->readInt();
        p->readShort();
        const std::string text = p->readString();
        if (c.question == nullptr) {
            EXPECT_FALSE(text.empty()) << "refused with why";
            continue;
        }
        if (c.flag == 2) {
            const std::unique_ptr<UnitId> asked(p->readUnitId());
            const std::unique_ptr<UnitId> target(p->readUnitId());
            ASSERT_NE(asked, nullptr);
            EXPECT_EQ(asked->getBytes()[0], c.number) << "the item asked about";
            EXPECT_EQ(p->readString(), c.question);
        }
        EXPECT_TRUE(p->isValid());
        EXPECT_EQ(p->remaining(), 0u);
    }
}

// A use of the bag's item (0x2a00: its id, no target, u8 confirmed).
std::vector<uint8_t> itemUse(const UnitId& id, uint8_t confirmed) {
    std::vector<uint8_t> use;
    appendId(use, id);
    use.insert(use.end(), 8, 0);
    use.push_back(confirmed);
    return use;
}

TEST_F(WorldStateStandinTest, AConfirmedUseTakesOneFromTheBagAndTheLastOneLeavesIt) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--item-services"}));
    // The Mana Potions: two on one cell (slot 1, unit 12).
    constexpr uint32_t kManaPotion = 3002;
    constexpr uint16_t kManaCell = 1;
    const uint8_t mana[UnitId::kSize] = {12, 0, 0, 0, 0, 0, 0, 7};
    ASSERT_EQ(bagCount(client, kManaPotion), 2u);
    for (uint32_t left : {1u, 0u}) {
        SCOPED_TRACE(left);
        client.send(0x2a00, itemUse(UnitId(mana), 1));
        const std::vector<WorldFrame> frames = client.readUntil(0x2504);
        const WorldFrame* used = lastOf(frames, 0x2a01);
        ASSERT_NE(used, nullptr);
        EXPECT_EQ(used->flag, 0);
        const WorldFrame* push = lastOf(frames, 0x2504);
        ASSERT_NE(push, nullptr) << "the bag told";
        nettest::PacketPtr p = packetOf(*push);
        EXPECT_EQ(p->readByte(), left > 0 ? Pack::kOpReplace : Pack::kOpRemove);
        p->readByte();
        ASSERT_EQ(p->readShort(), 1);
        auto* item = new PropItemDisplay(true);
        item->read(p.get());
        EXPECT_EQ(item->slot, kManaCell);
        if (left > 0) {
            EXPECT_EQ(item->count, left) << "the stack's new count";
        }
        item->release();
        EXPECT_TRUE(p->isValid());
        EXPECT_EQ(p->remaining(), 0u);
        EXPECT_EQ(bagCount(client, kManaPotion), left) << "the bag as listed again";
        // The pop-up asks the cell again: the same count, or gone.
        client.send(0x2509, bagCellAsked(kManaCell, UnitId(mana)));
        const WorldFrame detail = lastFrame(client.readUntil(0x250a));
        if (left > 0) {
            ASSERT_EQ(detail.flag, 0);
            auto d = decodeReply<PropItemDetailInfoReponse>(packetOf(detail).get(), 0x250a);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->count, left);
            EXPECT_EQ(d->plainBlock.amount, left) << "its uses, as many as the bag holds";
        } else {
            EXPECT_NE(detail.flag, 0) << "no potion left to show";
        }
    }
    client.send(0x2a00, itemUse(UnitId(mana), 1));
    EXPECT_EQ(lastFrame(client.readUntil(0x2a01)).flag, 1) << "none left to use";
}

TEST_F(WorldStateStandinTest, EachMarketPageHasItsOwnRowsAndEachRowsDetailIsThatRow) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--auction"}));
    std::vector<uint64_t> ids;
    uint32_t pages = 1;
    for (uint32_t n = 0; n < pages; ++n) {
        SCOPED_TRACE("page " + std::to_string(n));
        client.send(kAuctionListQuery, marketPageAsked(n));
        const WorldFrame listed = lastFrame(client.readUntil(kAuctionList));
        ASSERT_EQ(listed.flag, 0);
        nettest::PacketPtr p = packetOf(listed);
        AuctionPage page;
        ASSERT_TRUE(page.read(p.get(), AuctionPage::Kind::kListings));
        EXPECT_EQ(page.pageNo, n);
        pages = std::min<uint32_t>(page.pageCount, 10);
        // Three a page, the last the two starting listings of the player.
        EXPECT_EQ(page.listings.size(), n + 1 < pages ? 3u : 2u);
        for (const auto& row : page.listings) {
            const PropItemDisplay* item = row->getItem();
            ASSERT_NE(item, nullptr);
            SCOPED_TRACE(item->name);
            EXPECT_EQ(std::find(ids.begin(), ids.end(), row->listingId.toU64()), ids.end()) << "a row of no other page";
            ids.push_back(row->listingId.toU64());
            std::vector<uint8_t> asked = kBroker;
            appendId(asked, row->listingId);
            auto d = askReply<PropItemDetailInfoReponse>(client, kAuctionListingDetailQuery, asked, 0x4011);
            ASSERT_TRUE(d) << "the row's detail";
            EXPECT_EQ(d->name, item->name);
            EXPECT_EQ(d->count, item->count);
            EXPECT_EQ(d->quality, item->quality);
            EXPECT_EQ(d->requiredLevel, int(row->shownByte)) << "the row's level";
            EXPECT_EQ((d->flags & 0x2) != 0, row->suffixFlag != 0) << "the row's damaged mark";
            if (item->kind == 1) {
                ASSERT_TRUE(d->equipment);
                EXPECT_EQ(d->equipment->refineLevel, row->refineLevel) << "the row's refining";
            }
        }
    }
    EXPECT_EQ(pages, 4u);
    EXPECT_EQ(ids.size(), 11u);
    // No page past the last: refused, not the first page again.
    client.send(kAuctionListQuery, marketPageAsked(pages));
    EXPECT_NE(lastFrame(client.readUntil(kAuctionList)).flag, 0);
    // A listing no page holds is refused.
    std::vector<uint8_t> unknown = kBroker;
    unknown.insert(unknown.end(), {0x77, 0, 0, 0, 0, 0, 0, 0x40});
    client.send(kAuctionListingDetailQuery, unknown);
    EXPECT_NE(lastFrame(client.readUntil(0x4011)).flag, 0);

    // The price check of the blade lists the blade's listing only.
    std::vector<uint8_t> check = kBroker;
    check.insert(check.end(), {0xb1, 0x04, 0, 0, 0, 0, 0, 0, 3, 0});
    client.send(kAuctionItemListQuery, check);
    const WorldFrame checked = lastFrame(client.readUntil(kAuctionItemList));
    ASSERT_EQ(checked.flag, 0);
    nettest::PacketPtr p = packetOf(checked);
    AuctionPage blades;
    ASSERT_TRUE(blades.read(p.get(), AuctionPage::Kind::kPriceCheck));
    ASSERT_EQ(blades.listings.size(), 1u);
    EXPECT_EQ(blades.listings[0]->getItem()->templateId, 1201u);
}


// Founding a legion at Warden Hale's: the price its check names is taken
// from the wallet, and the founded legion is the role's own from then on
// (its state, its information, no second founding), and a contribution's
// gold goes from the wallet into its funds; short of the price it is
// refused and nothing changes.
TEST_F(WorldStateStandinTest, AFoundedLegionTakesItsPriceIsTheRolesOwnAndCountsItsContributions) {
    ASSERT_NO_FATAL_FAILURE(start({"--inventory", "--bag", "--npc-shop", "--legion", "--legion-npc"}));
    std::vector<uint8_t> found(8, 0);
    const std::vector<uint8_t> name = protocolString("Ashby");
    found.insert(found.end(), name.begin(), name.end());
    const auto legionOf = [](WorldClient& client) {
        client.send(0x38fc);
        nettest::PacketPtr p = packetOf(lastFrame(client.readUntil(0x38fd)));
        return p->readLong() != 0 ? p->readString() : std::string();
    };
    // Each case its own account: an account's world stays for the run.
    struct Case {
        int bladesFirst;  // Ember Blades bought at Brisk's (480 each) before
        bool founds;
        const char* account;
    } cases[] = {{2, false, "sample1"}, {0, true, "sample2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bladesFirst);
        WorldClient client(server->port());
        ASSERT_TRUE(client.ok());
        client.enter(c.account);
        uint32_t gold = 1100;
        for (int i = 0; i < c.bladesFirst; ++i) {
            client.askAll(0x2602, npcShopBuy(3, 1201));
            gold -= 480;
        }
        client.send(0x38fe, std::vector<uint8_t>(8, 0));
        nettest::PacketPtr check = packetOf(lastFrame(client.readUntil(0x38ff)));
        const uint32_t price = check->readInt();
        ASSERT_EQ(price, 500u) << "the price a player can pay";

        const std::vector<WorldFrame> frames = client.askAll(0x3800, found);
        const WorldFrame* answer = lastOf(frames, 0x3801);
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->flag == 0, c.founds);
        if (!c.founds) {
            EXPECT_EQ(countOf(frames, 0x350c), 0u) << "nothing taken";
            EXPECT_EQ(legionOf(client), "") << "no legion";
            continue;
        }
        const MoneyPush m = moneyOf(lastOf(frames, 0x350c));
        EXPECT_EQ(m.delta, -int32_t(price));
        EXPECT_EQ(m.total, gold - price);
        EXPECT_EQ(legionOf(client), "Ashby") << "the legion's state";
        client.send(0x3824);
        nettest::PacketPtr info = packetOf(lastFrame(client.readUntil(0x3825)));
        EXPECT_EQ(info->getFlag(), 0);
        info->readLong();
        EXPECT_EQ(info->readString(), "Ashby") << "the legion window's name";
        info->readByte();
        EXPECT_EQ(info->readByte(), 0) << "its commander";
        EXPECT_EQ(info->readShort(), 1) << "one member";
        info->readShort();
        info->readString();
        EXPECT_EQ(info->readInt(), 0u) << "no funds yet";
        // Contributions: nothing given, or more gold than the limit, is
        // refused; 40 gold goes into the funds.
        const auto contribute = [&client](uint32_t kind, uint32_t gold) {
            std::vector<uint8_t> body(12, 0);
            for (int i = 0; i < 4; ++i) {
                body[size_t(i)] = uint8_t(kind >> (8 * i));
                body[size_t(8 + i)] = uint8_t(gold >> (8 * i));
            }
            return client.askAll(0x3846, body);
        };
        for (uint32_t gold : {0u, 101u}) {
            const std::vector<WorldFrame> refused = contribute(0, gold);
            ASSERT_NE(lastOf(refused, 0x3847), nullptr);
            EXPECT_NE(lastOf(refused, 0x3847)->flag, 0) << gold;
            EXPECT_EQ(countOf(refused, 0x350c), 0u) << gold;
        }
        const std::vector<WorldFrame> given = contribute(3, 40);
        ASSERT_NE(lastOf(given, 0x3847), nullptr);
        EXPECT_EQ(lastOf(given, 0x3847)->flag, 0);
        EXPECT_EQ(moneyOf(lastOf(given, 0x350c)).total, gold - price - 40);
        client.send(0x3824);
        nettest::PacketPtr after = packetOf(lastFrame(client.readUntil(0x3825)));
        after->readLong();
        after->readString();
        after->readByte();
        after->readByte();
        after->readShort();
        after->readShort();
        after->readString();
        EXPECT_EQ(after->readInt(), 3u * 10u + 40u) << "the funds the contribution gave: three wood of 10, and the gold";
        // A second founding is refused, and Dawnwatch no longer asks.
        client.send(0x38fe, std::vector<uint8_t>(8, 0));
        EXPECT_NE(lastFrame(client.readUntil(0x38ff)).flag, 0);
        const std::vector<WorldFrame> again = client.askAll(0x3800, found);
        ASSERT_NE(lastOf(again, 0x3801), nullptr);
        EXPECT_NE(lastOf(again, 0x3801)->flag, 0);
        EXPECT_EQ(countOf(again, 0x350c), 0u);
    }
}

// A founded legion's members, skills and demesne are its own, not
// Dawnwatch's (whose pages --legion-manage answers): one member, the role
// at its level as the commander with what it gave, and the same funds and
// prestige on the information, skills and demesne pages, which a
// contribution moves on each; its upgrade is refused with why.
TEST_F(WorldStateStandinTest, AFoundedLegionsMembersSkillsAndDemesneAreItsOwnWithOneFundsAndPrestige) {
    // With the soul's windows the role is at 41, not the sample's 12.
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--soul", "--legion", "--legion-manage", "--legion-npc"}, true, "sample2"));
    std::vector<uint8_t> found(8, 0);
    const std::vector<uint8_t> name = protocolString("Ashby");
    found.insert(found.end(), name.begin(), name.end());
    ASSERT_EQ(lastOf(client.askAll(0x3800, found), 0x3801)->flag, 0) << "founded";
    // The information page's funds and prestige (after the announcement).
    const auto information = [this] {
        client.send(0x3824);
        nettest::PacketPtr p = packetOf(lastFrame(client.readUntil(0x3825)));
        p->readLong();
        EXPECT_EQ(p->readString(), "Ashby");
        p->readByte();
        p->readByte();
        p->readShort();
        p->readShort();
        p->readString();
        const uint32_t funds = p->readInt();
        return std::make_pair(funds, p->readInt());
    };
    const auto skills = [this] {
        client.send(0x3852);
        nettest::PacketPtr k = packetOf(lastFrame(client.readUntil(0x3853)));
        EXPECT_EQ(k->getFlag(), 0);
        EXPECT_EQ(k->readInt(), 1u) << "the new legion's level";
        const uint32_t funds = k->readInt();
        return std::make_pair(funds, k->readInt());
    };
    const auto demesne = [this] {
        client.send(0x382c);
        nettest::PacketPtr d = packetOf(lastFrame(client.readUntil(0x382d)));
        EXPECT_EQ(d->getFlag(), 0);
        EXPECT_EQ(d->readInt(), 1u) << "the new legion's level";
        const uint32_t funds = d->readInt();
        return std::make_pair(funds, d->readInt());
    };
    for (uint32_t given : {0u, 40u}) {
        SCOPED_TRACE(given);
        if (given != 0) {
            std::vector<uint8_t> body(12, 0);
            body[8] = uint8_t(given);
            ASSERT_EQ(lastOf(client.askAll(0x3846, body), 0x3847)->flag, 0) << "contributed";
        }
        const auto info = information();
        EXPECT_EQ(info.first, given) << "its funds";
        EXPECT_EQ(skills(), info) << "the skills page's funds and prestige";
        EXPECT_EQ(demesne(), info) << "the demesne's funds and prestige";
        // The members: one page, one member, the role as its commander.
        client.send(0x380a, {1, 0, 50});
        nettest::PacketPtr m = packetOf(lastFrame(client.readUntil(0x380b)));
        EXPECT_EQ(m->readShort(), 1) << "one page";
        EXPECT_EQ(m->readShort(), 1);
        EXPECT_EQ(m->readShort(), 1) << "one member";
        m->readShort();
        ASSERT_EQ(m->readShort(), 1) << "one row";
        EXPECT_EQ(m->readInt(), kAster);
        EXPECT_EQ(m->readString(), "Aster") << "the role, not Dawnwatch's Wren";
        m->readByte();
        EXPECT_EQ(m->readByte(), 41) << "at its level";
        EXPECT_EQ(m->readByte(), 0) << "the commander";
        m->readShort();
        m->readByte();
        EXPECT_EQ(m->readInt(), given) << "what it gave";
        m->readInt();
        m->readInt();
        EXPECT_TRUE(m->isValid());
        EXPECT_EQ(m->remaining(), 0u);
    }
    // A new legion's upgrade and research fall short: refused with why.
    const std::pair<uint16_t, uint32_t> asks[] = {{0x382e, 501}, {0x384e, 301}};
    for (const auto& [request, id] : asks) {
        client.send(request, {uint8_t(id), uint8_t(id >> 8), 0, 0});
        const WorldFrame refused = lastFrame(client.readUntil(uint16_t(request + 1)));
        EXPECT_NE(refused.flag, 0) << std::hex << request;
        nettest::PacketPtr p = packetOf(refused);
        EXPECT_NE(p->readString().find("short"), std::string::npos) << std::hex << request;
    }
    EXPECT_EQ(demesne().first, 40u) << "nothing spent";
}

// The avatar's first profession is the one chosen: the sheet, the figure's
// look and the change page (owned, not for sale) name it, whichever of the
// offered avatar professions it is.
TEST_F(WorldStateStandinTest, TheChosenAvatarProfessionIsTheOneTheSheetTheLookAndTheChangePageName) {
    ASSERT_NO_FATAL_FAILURE(start({"--avatar"}));
    for (uint8_t code : {uint8_t(2), uint8_t(24), uint8_t(13)}) {
        SCOPED_TRACE(int(code));
        WorldClient client(server->port());
        ASSERT_TRUE(client.ok());
        client.enter("sample1");
        client.send(0x7304, {code});
        ASSERT_EQ(lastFrame(client.readUntil(0x7305)).flag, 0);
        auto sheet = askReply<AvatarAttributeResponse>(client, 0x7308, {}, 0x7309);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->profession, code) << "the sheet";
        // The look: the worn items (u16 n, then records), then the profession.
        client.send(0x732c);
        const std::vector<WorldFrame> look = client.readUntil(0x732d);
        auto worn = askReply<AvatarProfChangeResponse>(client, 0x730e, {}, 0x730f);
        ASSERT_NE(worn, nullptr);
        std::map<uint32_t, int> owned;
        for (const auto& e : worn->entries) owned[e.code] = e.owned;
        EXPECT_EQ(owned[code], 1) << "the chosen one is owned, not offered for sale";
        for (uint32_t other : {2u, 13u, 24u}) {
            if (other != code) { EXPECT_EQ(owned[other], 0) << other << " was not chosen"; }
        }
        ASSERT_FALSE(look.empty());
        ASSERT_EQ(look.back().type, 0x732d);
        nettest::PacketPtr p = packetOf(look.back());
        auto equip = decodeReply<AvatarEquipResponse>(p.get(), 0x732d);
        ASSERT_NE(equip, nullptr);
        EXPECT_EQ(equip->profession, code) << "the figure's look";
    }
}

// The avatar's switch takes up only a profession it knows: the one chosen
// (after the choice, not the sample's first) and the sample's others it
// owns; another is refused with why. The one taken up is the sheet's.
TEST_F(WorldStateStandinTest, TheAvatarSwitchesOnlyToAProfessionItOwnsAndTheSheetNamesIt) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--avatar"}));
    client.send(0x7304, {2});
    ASSERT_EQ(lastFrame(client.readUntil(0x7305)).flag, 0) << "the second offered chosen";
    struct Case {
        uint8_t code;
        bool taken;
    } cases[] = {{2, true}, {13, false}, {24, false}, {35, true}, {2, true}};
    uint8_t now = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.code));
        auto r = askReply<AvatarProfChangeResult>(client, 0x7327, {c.code}, 0x7328);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->succeeded(), c.taken) << r->notice;
        EXPECT_FALSE(r->notice.empty()) << "an answer says what happened";
        if (c.taken) {
            EXPECT_EQ(r->code, c.code);
            now = c.code;
        }
        auto sheet = askReply<AvatarAttributeResponse>(client, 0x7308, {}, 0x7309);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->profession, now) << "the profession in force";
    }
}

// The blood-soul strength moves by what each wear says: a card taken off
// ("Attack -12") lowers it by 12, one put on ("Attack +12") raises it by 12,
// and the divining window's state reads the same number.
TEST_F(WorldStateStandinTest, TheBloodSoulStrengthMovesByEachWearsChange) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--soul"}));
    const auto cardOp = [](uint8_t op, uint32_t card) {
        return std::vector<uint8_t>{op, uint8_t(card), uint8_t(card >> 8), 0, 0, 0, 0, 0, 0};
    };
    // 0x6105: u8 kind, u64 id, the change's text, u32 strength.
    const auto strengthOf = [](const WorldFrame& f) {
        nettest::PacketPtr p = packetOf(f);
        p->readByte();
        p->readLong();
        p->readString();
        return p->readInt();
    };
    const auto stateStrength = [this] {
        client.send(0x6102);
        const WorldFrame f = lastFrame(client.readUntil(0x6103));
        return f.body.size() >= 4 ? uint32_t(f.body[f.body.size() - 4] | f.body[f.body.size() - 3] << 8 |
                                             f.body[f.body.size() - 2] << 16 | f.body[f.body.size() - 1] << 24)
                                  : 0u;
    };
    const uint32_t start = stateStrength();
    client.send(0x6104, cardOp(2, 1002));
    std::vector<WorldFrame> frames = client.readUntil(0x6107);
    ASSERT_NE(lastOf(frames, 0x6105), nullptr);
    EXPECT_EQ(strengthOf(*lastOf(frames, 0x6105)), start - 12) << "Frost taken off";
    client.send(0x6104, cardOp(1, 2001));
    frames = client.readUntil(0x6106);
    ASSERT_NE(lastOf(frames, 0x6105), nullptr);
    EXPECT_EQ(strengthOf(*lastOf(frames, 0x6105)), start) << "Stone put on in its place";
    EXPECT_EQ(stateStrength(), start) << "the window's state";
}

namespace {

// Ashwind's and Cinder's ids (u64 0x7302, 0x7303); a gold roll (u8 kind 1) on Ashwind.
const std::vector<uint8_t> kAshwind = {0x02, 0x73, 0, 0, 0, 0, 0, 0};
const std::vector<uint8_t> kCinder = {0x03, 0x73, 0, 0, 0, 0, 0, 0};

}  // namespace

TEST_F(WorldStateStandinTest, TheStillWorldsTrainingTakesItsGoldAndIsRefusedWithWhyWhenShort) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--mounts"}));
    std::vector<uint8_t> goldRoll = {1};
    goldRoll.insert(goldRoll.end(), kAshwind.begin(), kAshwind.end());
    const std::vector<WorldFrame> first = client.askAll(0x6009, goldRoll);
    ASSERT_NE(lastOf(first, 0x600a), nullptr);
    EXPECT_EQ(lastOf(first, 0x600a)->flag, 0);
    const MoneyPush paid = moneyOf(lastOf(first, 0x350c));
    EXPECT_EQ(paid.kind, 4) << "gold";
    EXPECT_EQ(paid.delta, -500);
    // Rolled until the gold is short: each roll 500 less, then a refusal
    // that says why and takes nothing.
    uint32_t left = paid.total;
    while (left >= 500) {
        const std::vector<WorldFrame> frames = client.askAll(0x6009, goldRoll);
        ASSERT_NE(lastOf(frames, 0x600a), nullptr);
        ASSERT_EQ(lastOf(frames, 0x600a)->flag, 0);
        const MoneyPush m = moneyOf(lastOf(frames, 0x350c));
        EXPECT_EQ(m.total, left - 500);
        left = m.total;
    }
    const std::vector<WorldFrame> refused = client.askAll(0x6009, goldRoll);
    ASSERT_NE(lastOf(refused, 0x600a), nullptr);
    EXPECT_NE(lastOf(refused, 0x600a)->flag, 0);
    EXPECT_EQ(packetOf(*lastOf(refused, 0x600a))->readString(), "Not enough gold.");
    EXPECT_EQ(countOf(refused, 0x350c), 0u);
}

TEST_F(WorldStateStandinTest, TheStillWorldsFeedTakesItsDiamondsAndLevelsOnlyWhenTheExperiencePassesTheNeed) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--mounts"}));
    auto listed = askReply<MountListResponse>(client, 0x6001, {}, 0x6002);
    ASSERT_TRUE(listed);
    ASSERT_NE(listedMount(*listed, 0x7303), nullptr);
    const MountRecord cinder = *listedMount(*listed, 0x7303);
    ASSERT_EQ(cinder.exp, 0u);
    ASSERT_EQ(cinder.expMax, 600u);
    // Cinder, level 5, 0 of 600: four feeds of 120 stay at level 5; the
    // fifth reaches 600, a level up with nothing over.
    struct Step {
        int level;
        uint32_t exp;
        uint32_t need;
    };
    const Step steps[] = {{5, 120, 600}, {5, 240, 600}, {5, 360, 600}, {5, 480, 600}, {6, 0, 800}};
    uint32_t diamonds = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.exp);
        const std::vector<WorldFrame> fed = client.askAll(0x600f, kCinder);
        ASSERT_NE(lastOf(fed, 0x6010), nullptr);
        ASSERT_EQ(lastOf(fed, 0x6010)->flag, 0);
        const MoneyPush m = moneyOf(lastOf(fed, 0x350c));
        EXPECT_EQ(m.kind, 2) << "diamonds";
        EXPECT_EQ(m.delta, -20);
        diamonds = m.total;
        ASSERT_NE(lastOf(fed, 0x6011), nullptr);
        MountUpdateNotice grown;
        ASSERT_TRUE(grown.decode(packetOf(*lastOf(fed, 0x6011)).get()));
        EXPECT_EQ(grown.level, step.level);
        EXPECT_EQ(grown.exp, step.exp);
        EXPECT_EQ(grown.expMax, step.need);
    }
    auto after = askReply<MountListResponse>(client, 0x6001, {}, 0x6002);
    ASSERT_TRUE(after);
    EXPECT_EQ(listedMount(*after, 0x7303)->level, 6) << "the list as FEED left it";
    EXPECT_EQ(listedMount(*after, 0x7303)->exp, 0u);
    // Fed until the diamonds are short: then refused with why, the mount as it was.
    while (diamonds >= 20) {
        const std::vector<WorldFrame> fed = client.askAll(0x600f, kAshwind);
        ASSERT_NE(lastOf(fed, 0x6010), nullptr);
        ASSERT_EQ(lastOf(fed, 0x6010)->flag, 0);
        diamonds = moneyOf(lastOf(fed, 0x350c)).total;
    }
    const std::vector<WorldFrame> refused = client.askAll(0x600f, kCinder);
    ASSERT_NE(lastOf(refused, 0x6010), nullptr);
    EXPECT_NE(lastOf(refused, 0x6010)->flag, 0);
    EXPECT_EQ(packetOf(*lastOf(refused, 0x6010))->readString(), "Not enough diamonds.");
    EXPECT_EQ(countOf(refused, 0x350c) + countOf(refused, 0x6011), 0u);
    auto last = askReply<MountListResponse>(client, 0x6001, {}, 0x6002);
    ASSERT_TRUE(last);
    EXPECT_EQ(listedMount(*last, 0x7303)->exp, 0u) << "an unpaid feed grows nothing";
}

namespace {

std::vector<std::string> upgradeSources(WorldClient& client) {
    std::vector<std::string> names;
    auto list = askReply<PetCardUpSListResponse>(client, 0x6612, cardId(0x5101), 0x6613);
    EXPECT_TRUE(list) << "the upgrade materials";
    if (list) {
        for (const auto& card : list->cards) names.push_back(card->name);
    }
    return names;
}

std::vector<std::string> evolutionSources(WorldClient& client) {
    std::vector<std::string> names;
    auto list = askReply<PetCardEvoSListResponse>(client, 0x662a, cardId(0x5101), 0x662b);
    EXPECT_TRUE(list) << "the evolution materials";
    if (list) {
        for (const auto& card : list->cards) names.push_back(card->name);
    }
    return names;
}

// A blood-soul request naming one card (u64 id), after its leading bytes.
std::vector<uint8_t> bloodCard(uint64_t id, std::vector<uint8_t> lead = {}) {
    for (int i = 0; i < 8; ++i) lead.push_back(uint8_t(id >> (8 * i)));
    return lead;
}

// The card a pack push (0x6107) among the frames shows, read with the
// client's reader (id 0 when there is none).
// The last card pushed: a pack card's 0x6107, or a worn card's 0x6106.
BloodSoulCard pushedCard(const std::vector<WorldFrame>& frames, uint16_t type = 0x6107) {
    const WorldFrame* f = lastOf(frames, type);
    if (f == nullptr) return BloodSoulCard();
    nettest::PacketPtr p = packetOf(*f);
    auto r = decodeReply<CardPushResponse>(p.get(), type);
    return r ? r->card : BloodSoulCard();
}

}  // namespace

TEST_F(WorldStateStandinTest, EveryPetPickerOffersOnlyTheCardsTheWorldStillHolds) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--pets"}));
    client.send(0x662f);
    // Ember is locked: no material.
    EXPECT_EQ(upgradeSources(client), (std::vector<std::string>{"Moss", "Tide", "Stone"}));
    EXPECT_EQ(evolutionSources(client), (std::vector<std::string>{"Tide"}));
    EXPECT_EQ(assistCandidates(client), (std::vector<std::string>{"Ember", "Tide", "Stone"}));
    EXPECT_EQ(forSale(client), (std::vector<std::string>{"Tide", "Stone", "Nova"}));
    // Tide (0x5103) sold: no picker offers it.
    const std::vector<WorldFrame> sale = client.askAll(0x6632, cardIds({0x5103}));
    ASSERT_NE(lastOf(sale, 0x6633), nullptr);
    EXPECT_EQ(lastOf(sale, 0x6633)->flag, 0);
    EXPECT_EQ(upgradeSources(client), (std::vector<std::string>{"Moss", "Stone"}));
    EXPECT_TRUE(evolutionSources(client).empty());
    EXPECT_EQ(assistCandidates(client), (std::vector<std::string>{"Ember", "Stone"}));
    EXPECT_EQ(forSale(client), (std::vector<std::string>{"Stone", "Nova"}));
    // Stone (0x5105) spent on Moss: gone from the materials and the array too.
    client.send(0x6616, withMaterials(0x5101, {0x5105}));
    EXPECT_EQ(lastFrame(client.readUntil(0x6617)).flag, 0);
    EXPECT_EQ(upgradeSources(client), (std::vector<std::string>{"Moss"}));
    EXPECT_EQ(assistCandidates(client), (std::vector<std::string>{"Ember"}));
    EXPECT_EQ(forSale(client), (std::vector<std::string>{"Nova"}));
}

TEST_F(WorldStateStandinTest, AnEvolutionTakesTwoHeldWaterCardsAndNoneOfAnotherElement) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--pets"}));
    client.send(0x662f);
    // Tide (0x5103) is the one Water card; Stone (0x5105) is Rock.
    struct Case {
        const char* what;
        std::vector<uint64_t> materials;
    };
    for (const Case& c : {Case{"one Water card", {0x5103}}, Case{"a Rock card beside it", {0x5105, 0x5103}},
                          Case{"the same card twice", {0x5103, 0x5103}}, Case{"Moss itself", {0x5101, 0x5103}}}) {
        SCOPED_TRACE(c.what);
        client.send(0x662c, withMaterials(0x5101, c.materials));
        EXPECT_NE(lastFrame(client.readUntil(0x662d)).flag, 0) << "refused";
    }
    std::map<std::string, int> cards = hubCards(client);
    EXPECT_EQ(cards.count("Moss") + cards.count("Tide") + cards.count("Stone"), 3u) << "nothing spent";
    // The ten-card draw brings Drop (0x5302) and Reed (0x5307), both Water.
    client.send(0x660c, {1});
    EXPECT_EQ(lastFrame(client.readUntil(0x660d)).flag, 0);
    EXPECT_EQ(evolutionSources(client), (std::vector<std::string>{"Tide", "Drop", "Reed"}));
    client.send(0x662c, withMaterials(0x5101, {0x5103, 0x5302}));
    EXPECT_EQ(lastFrame(client.readUntil(0x662d)).flag, 0);
    cards = hubCards(client);
    EXPECT_EQ(cards.count("Elder Moss"), 1u);
    EXPECT_EQ(cards.count("Moss") + cards.count("Tide") + cards.count("Drop"), 0u) << "the two spent";
    EXPECT_EQ(cards.count("Reed") + cards.count("Stone"), 2u) << "the others stay";
    EXPECT_EQ(evolutionSources(client), (std::vector<std::string>{"Reed"}));
}

TEST_F(WorldStateStandinTest, ALoginDayListedClaimableIsClaimedAndOneNotYetIsRefused) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--rewards"}));
    auto days = askReply<LoginRewardInfo>(client, 0x531f, {}, 0x5320);
    ASSERT_TRUE(days);
    ASSERT_EQ(days->entries.size(), 5u);
    int claimable = 0;
    for (const LoginDayReward& day : days->entries) {
        SCOPED_TRACE(day.claimKey);
        const std::vector<uint8_t> key = {uint8_t(day.claimKey), uint8_t(day.claimKey >> 8), 0, 0};
        const std::vector<WorldFrame> frames = client.askAll(0x5321, key);
        ASSERT_NE(lastOf(frames, 0x5322), nullptr);
        if (day.claimable == LoginDayReward::kClaimable) {
            ++claimable;
            EXPECT_EQ(lastOf(frames, 0x5322)->flag, 0) << "listed claimable: claimed";
            EXPECT_GT(countOf(frames, 0x2504), 0u) << "its items in the bag";
        } else {
            EXPECT_NE(lastOf(frames, 0x5322)->flag, 0) << "listed not yet: refused";
            EXPECT_EQ(countOf(frames, 0x2504), 0u);
        }
    }
    EXPECT_EQ(claimable, 1) << "the login's own day";
    auto again = askReply<LoginRewardInfo>(client, 0x531f, {}, 0x5320);
    ASSERT_TRUE(again);
    for (const LoginDayReward& day : again->entries) {
        EXPECT_NE(day.claimable, LoginDayReward::kClaimable) << day.claimKey << " after the claim";
    }
}

// Devour and upgrade move the blood-soul strength by what the card's change
// gives: experience fed to a card in the pack nothing, a worn attack card's
// level its 120; a finished upgrade leaves the card a level up and no
// longer upgrading, in its push and in the window's state, and the held
// clock of a still world runs no upgrade out by itself.
TEST_F(WorldStateStandinTest, BloodSoulDevourAndUpgradeMoveTheStrengthByTheCardsChangeAndAFinishedUpgradeClears) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--soul"}));
    constexpr uint64_t kStone = 2001, kFrost = 1002, kDusk = 2003;
    const auto info = [this] { return askReply<BloodSoulInfoResponse>(client, 0x6102, {}, 0x6103); };
    const auto status = [this](uint64_t card) {
        return askReply<UpgradeStatusResponse>(client, 0x6119, bloodCard(card), 0x611a);
    };
    auto before = info();
    ASSERT_NE(before, nullptr);
    const uint32_t strength = before->strength;
    const size_t packCards = before->packCards.size();

    // Every candidate devoured into the Stone, still in the pack.
    std::vector<uint8_t> devour = bloodCard(kStone);
    devour.resize(16, 0);
    client.send(0x610e, devour);
    std::vector<WorldFrame> frames = client.readUntil(0x6107);
    ASSERT_NE(lastOf(frames, 0x610f), nullptr);
    nettest::PacketPtr d = packetOf(*lastOf(frames, 0x610f));
    auto devoured = decodeReply<DevourResponse>(d.get(), 0x610f);
    ASSERT_NE(devoured, nullptr);
    EXPECT_EQ(devoured->gains.size(), 3u);
    EXPECT_EQ(devoured->strength, strength) << "a pack card's experience gives no strength";
    EXPECT_EQ(pushedCard(frames).exp, 10u + 3 * 30) << "the Stone's experience";

    // The Stone worn in Frost's place, then upgraded and sped up.
    client.send(0x6104, bloodCard(kFrost, {2}));
    client.readUntil(0x6107);
    client.send(0x6104, bloodCard(kStone, {1}));
    client.readUntil(0x6106);
    // Worn, it is pushed as the worn card it is.
    client.send(0x6117, bloodCard(kStone));
    frames = client.readUntil(0x6106);
    EXPECT_EQ(pushedCard(frames, 0x6106).state, BloodSoulCard::kStateUpgrading);
    const MoneyPush upgradeGold = moneyOf(lastOf(frames, 0x350c));
    EXPECT_EQ(upgradeGold.kind, 4);
    EXPECT_EQ(upgradeGold.delta, -50) << "the quote's 50 gold";
    auto running = status(kStone);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->secondsLeft, 90u) << "the held clock";
    EXPECT_EQ(running->strength, strength);
    client.send(0x611b, bloodCard(kStone));
    frames = client.readUntil(0x6106);
    ASSERT_NE(lastOf(frames, 0x611c), nullptr);
    EXPECT_EQ(lastOf(frames, 0x611c)->flag, 0);
    const MoneyPush speedUp = moneyOf(lastOf(frames, 0x350c));
    EXPECT_EQ(speedUp.kind, 2);
    EXPECT_EQ(speedUp.delta, -10) << "the speed-up's 10 diamonds";
    EXPECT_EQ(pushedCard(frames, 0x6106).level, 4) << "a level up";
    EXPECT_EQ(pushedCard(frames, 0x6106).state, BloodSoulCard::kStateNormal) << "no longer upgrading";
    auto done = status(kStone);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->secondsLeft, 0u);
    EXPECT_EQ(done->strength, strength + 120) << "a worn attack card's level";

    // Dusk's upgrade ran out before the session: its status finishes it, a
    // pack card's level giving no strength; then no upgrade runs for it.
    client.send(0x6119, bloodCard(kDusk));
    frames = client.readUntil(0x6107);
    ASSERT_NE(lastOf(frames, 0x611a), nullptr);
    nettest::PacketPtr u = packetOf(*lastOf(frames, 0x611a));
    auto dusk = decodeReply<UpgradeStatusResponse>(u.get(), 0x611a);
    ASSERT_NE(dusk, nullptr);
    EXPECT_EQ(dusk->secondsLeft, 0u);
    EXPECT_EQ(dusk->strength, strength + 120);
    EXPECT_EQ(pushedCard(frames).level, 8);
    EXPECT_EQ(pushedCard(frames).state, BloodSoulCard::kStateNormal);
    client.send(0x611b, bloodCard(kDusk));
    EXPECT_NE(lastFrame(client.readUntil(0x611c)).flag, 0) << "a speed-up: no upgrade runs";

    // The window's state as the session has it.
    auto after = info();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->strength, strength + 120);
    EXPECT_EQ(after->packCards.size(), packCards - 3) << "three devoured, Frost in, the Stone out";
    std::map<uint64_t, std::pair<int, int>> cards;  // id -> level, state
    bool stoneWorn = false;
    for (const BloodSoulCard& c : after->wornCards) {
        cards[c.id] = {c.level, c.state};
        stoneWorn = stoneWorn || c.id == kStone;
    }
    for (const BloodSoulCard& c : after->packCards) cards[c.id] = {c.level, c.state};
    EXPECT_TRUE(stoneWorn);
    EXPECT_EQ(cards[kStone], std::make_pair(4, int(BloodSoulCard::kStateNormal)));
    EXPECT_EQ(cards[kDusk], std::make_pair(8, int(BloodSoulCard::kStateNormal)));
    EXPECT_EQ(cards.count(2007), 0u) << "Thorn devoured";
    EXPECT_EQ(cards.count(kFrost), 1u);
}

namespace {

// The sale list's cards by name with their lock, as the picker reads them
// (the sale list keeps each card's lock).
std::map<std::string, int> saleLocks(WorldClient& client) {
    std::map<std::string, int> out;
    auto list = askReply<PetCardSaleListResponse>(client, 0x6630, {}, 0x6631);
    EXPECT_TRUE(list) << "the sale list";
    if (list) {
        for (const auto& card : list->cards) out[card->name] = card->locked;
    }
    return out;
}

std::map<std::string, int> hubLocks(WorldClient& client) {
    std::map<std::string, int> out;
    auto hub = askReply<PetCardListResponse>(client, 0x6600, {}, 0x6601);
    EXPECT_TRUE(hub) << "the hub";
    if (hub) {
        for (const auto& card : hub->cards) out[card->name] = card->locked;
    }
    return out;
}

}  // namespace

// A lock is the world's: the hub, the pickers and the requests all follow
// it. A locked card is no material (the material lists carry no lock to
// show), stays in the sale list with its lock, and an upgrade, an
// evolution or a sale that names it is refused, nothing taken.
TEST_F(WorldStateStandinTest, ALockedCardIsNoMaterialIsListedForSaleWithItsLockAndIsNeverSpentOrSold) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--pets"}));
    client.send(0x662f);
    // Tide (0x5103) locked: the hub and the sale list show its lock.
    const LockTurn locked = turnLock(client, 0x5103, 0);
    EXPECT_EQ(locked.flag, 0);
    EXPECT_EQ(locked.locked, 1);
    EXPECT_EQ(hubLocks(client)["Tide"], 1);
    EXPECT_EQ(saleLocks(client), (std::map<std::string, int>{{"Nova", 0}, {"Stone", 0}, {"Tide", 1}}));
    EXPECT_EQ(upgradeSources(client), (std::vector<std::string>{"Moss", "Stone"})) << "Ember and Tide locked";
    EXPECT_TRUE(evolutionSources(client).empty());

    // Each request naming a locked card is refused with why; nothing moves.
    const struct {
        uint16_t type, reply;
        std::vector<uint8_t> body;
    } named[] = {{0x6616, 0x6617, withMaterials(0x5101, {0x5105, 0x5102})},
                 {0x6616, 0x6617, withMaterials(0x5101, {0x5103})},
                 {0x6632, 0x6633, cardIds({0x5106, 0x5103})},
                 {0x662c, 0x662d, withMaterials(0x5101, {0x5103, 0x5102})}};
    for (const auto& c : named) {
        SCOPED_TRACE(c.type);
        const std::vector<WorldFrame> frames = client.askAll(c.type, c.body);
        ASSERT_NE(lastOf(frames, c.reply), nullptr);
        EXPECT_NE(lastOf(frames, c.reply)->flag, 0);
        EXPECT_EQ(packetOf(*lastOf(frames, c.reply))->readString(), "A locked card cannot be spent or sold.");
        EXPECT_EQ(countOf(frames, 0x350c), 0u) << "no gold moved";
    }
    EXPECT_EQ(hubCards(client).size(), 6u) << "every card stays";

    // Unlocked again, Tide is material and for sale as before.
    EXPECT_EQ(turnLock(client, 0x5103, 1).locked, 0);
    EXPECT_EQ(hubLocks(client)["Tide"], 0);
    EXPECT_EQ(upgradeSources(client), (std::vector<std::string>{"Moss", "Tide", "Stone"}));
    EXPECT_EQ(saleLocks(client)["Tide"], 0);
    // A card the world does not hold cannot be locked.
    EXPECT_NE(turnLock(client, 0x5999, 0).flag, 0);
}

// Each account's world stays as its last login left it for the run, and
// another account's is its own: sample1's blade and gold are there after
// sample2 founded a legion, and sample2's legion after sample1 came back;
// the arrival's pay is the account's once: a login again pays nothing.
namespace {

// The legion the role information (0x2101) names, as "<id> <name> <position>".
std::string roleInfoLegion(const std::vector<WorldFrame>& frames) {
    const WorldFrame* info = lastOf(frames, 0x2101);
    if (info == nullptr) return "no role information";
    nettest::PacketPtr p = packetOf(*info);
    p->readString();
    for (int i = 0; i < 4; ++i) p->readByte();
    for (int i = 0; i < 6; ++i) p->readInt();
    p->readByte();
    p->readByte();
    for (int i = 0; i < 4; ++i) p->readInt();
    const uint64_t id = p->readLong();
    const std::string name = p->readString();
    const int position = p->readByte();
    return p->isValid() ? std::to_string(id) + " " + name + " " + std::to_string(position) : "unreadable";
}

// The legion ranking's own line (0xd057: u32 figure, u32 own rank), asked
// until it is counted.
std::pair<uint32_t, uint32_t> ownLegionLine(WorldClient& client) {
    for (int ask = 0; ask < 2; ++ask) {
        client.send(0xd056);
        const WorldFrame f = lastFrame(client.readUntil(0xd057));
        if (f.flag != 0) continue;
        nettest::PacketPtr p = packetOf(f);
        const uint32_t figure = p->readInt();
        return {figure, p->readInt()};
    }
    return {0xffffffff, 0xffffffff};
}

// The task list as the world sends it now: each mission's first state
// (0 offered, 1 taken) by its id.
std::map<uint32_t, int> taskStates(WorldClient& client) {
    std::map<uint32_t, int> states;
    ReplyHolder<quorvel::TaskListNotifify> list = askReply<quorvel::TaskListNotifify>(client, 0x271a, {}, 0x271b);
    EXPECT_TRUE(list);
    if (list) {
        for (const quorvel::TaskListNotifyMission* m : list->getMissions()) states[m->missionId] = m->firstState;
    }
    return states;
}

TEST_F(WorldStateStandinTest, AnAcceptedTaskIsPushedTakenAndEveryLaterListHasItTaken) {
    // Live, as make run's world: First Steps (105) comes in the login's
    // first list only while it is offered.
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--guide"}, false));
    std::map<uint32_t, int> states = taskStates(client);
    for (uint32_t id : {105u, 102u}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(states.count(id), 1u);
        EXPECT_EQ(states[id], 0) << "offered";
        client.send(0x2702, {uint8_t(id), 0, 0, 0});
        const std::vector<WorldFrame> frames = client.readUntil(0x271c);
        const WorldFrame* answer = lastOf(frames, 0x2703);
        ASSERT_NE(answer, nullptr) << "the accept's answer";
        EXPECT_EQ(answer->flag, 0);
        ASSERT_FALSE(frames.empty());
        nettest::PacketPtr p = packetOf(frames.back());
        ReplyHolder<quorvel::MissionChangeNotify> change =
            decodeReply<quorvel::MissionChangeNotify>(p.get(), quorvel::MissionChangeNotify::kTypeField);
        ASSERT_TRUE(change) << "the task pushed";
        ASSERT_EQ(change->getChanges().size(), 1u);
        const quorvel::MissionChangeNotifyData* c = change->getChanges().front();
        EXPECT_EQ(c->op, quorvel::MissionChangeNotifyData::kUpdate);
        EXPECT_EQ(c->getMission()->missionId, id);
        EXPECT_EQ(c->getMission()->firstState, 1) << "taken";
        EXPECT_EQ(c->getMission()->fourthState, 1) << "its goal open";
    }
    // The list asked again (as after a map change) has both taken.
    states = taskStates(client);
    EXPECT_EQ(states[105], 1);
    EXPECT_EQ(states[102], 1);
    EXPECT_EQ(states[101], 1) << "the others as they were";
}

// The change page's professions the avatar knows.
std::vector<uint32_t> ownedProfessions(WorldClient& client) {
    std::vector<uint32_t> owned;
    ReplyHolder<quorvel::AvatarProfChangeResponse> list =
        askReply<quorvel::AvatarProfChangeResponse>(client, 0x730e, {}, 0x730f);
    EXPECT_TRUE(list);
    if (list) {
        for (const auto& e : list->entries) {
            if (e.owned != 0) owned.push_back(e.code);
        }
    }
    return owned;
}

TEST_F(WorldStateStandinTest, AnAvatarProfessionBoughtTakesItsPriceFromTheDiamondsAndIsOwned) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--avatar"}));
    ReplyHolder<quorvel::AvatarProfChangeResponse> list =
        askReply<quorvel::AvatarProfChangeResponse>(client, 0x730e, {}, 0x730f);
    ASSERT_TRUE(list);
    const uint32_t price = list->getPrice();
    EXPECT_EQ(ownedProfessions(client), (std::vector<uint32_t>{13, 35}));
    // Guardian (2) for the price of the 444 diamonds: the answer names what
    // is left, the push takes the price.
    std::vector<WorldFrame> frames = client.askAll(0x732e, {2});
    ASSERT_NE(lastOf(frames, 0x732f), nullptr);
    nettest::PacketPtr p = packetOf(*lastOf(frames, 0x732f));
    quorvel::AvatarProfBuyResult bought;
    ASSERT_TRUE(bought.decode(p.get()));
    ASSERT_TRUE(bought.bought()) << bought.notice;
    EXPECT_EQ(bought.diamonds, 444u - price);
    MoneyPush m = moneyOf(lastOf(frames, 0x350c));
    EXPECT_EQ(m.kind, 2);
    EXPECT_EQ(m.delta, -int32_t(price));
    EXPECT_EQ(m.total, 444u - price);
    EXPECT_EQ(ownedProfessions(client), (std::vector<uint32_t>{13, 2, 35})) << "Guardian known";
    // Warlock (40) for more than is left: refused, nothing taken.
    frames = client.askAll(0x732e, {40});
    ASSERT_NE(lastOf(frames, 0x732f), nullptr);
    EXPECT_NE(lastOf(frames, 0x732f)->flag, 0);
    EXPECT_EQ(countOf(frames, 0x350c), 0u);
    EXPECT_EQ(ownedProfessions(client), (std::vector<uint32_t>{13, 2, 35}));
}

// Dawnwatch's funds on its information, demesne and skills pages.
std::vector<uint32_t> dawnwatchFunds(WorldClient& client) {
    std::vector<uint32_t> funds;
    client.send(0x3824);
    nettest::PacketPtr info = packetOf(lastFrame(client.readUntil(0x3825)));
    info->readLong();
    info->readString();
    info->readByte();
    info->readByte();
    info->readShort();
    info->readShort();
    info->readString();
    funds.push_back(info->readInt());
    for (uint16_t ask : {uint16_t(0x382c), uint16_t(0x3852)}) {
        client.send(ask);
        nettest::PacketPtr p = packetOf(lastFrame(client.readUntil(uint16_t(ask + 1))));
        p->readInt();
        funds.push_back(p->readInt());
    }
    return funds;
}

TEST_F(WorldStateStandinTest, AContributionToDawnwatchTakesItsGoldIntoTheFundsOfEveryPage) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--legion", "--legion-manage"}));
    client.send(0x384c, {0x45, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    client.readUntil(0x384d);
    EXPECT_EQ(dawnwatchFunds(client), (std::vector<uint32_t>{1200, 1200, 1200}));
    // u32 wood, u32 stone, u32 gold: nothing given is refused, 100 gold
    // leaves the wallet for the funds.
    const std::vector<WorldFrame> nothing = client.askAll(0x3846, std::vector<uint8_t>(12, 0));
    ASSERT_NE(lastOf(nothing, 0x3847), nullptr);
    EXPECT_NE(lastOf(nothing, 0x3847)->flag, 0);
    EXPECT_EQ(countOf(nothing, 0x350c), 0u);
    std::vector<uint8_t> hundred(12, 0);
    hundred[8] = 100;
    const std::vector<WorldFrame> given = client.askAll(0x3846, hundred);
    ASSERT_NE(lastOf(given, 0x3847), nullptr);
    EXPECT_EQ(lastOf(given, 0x3847)->flag, 0);
    const MoneyPush m = moneyOf(lastOf(given, 0x350c));
    EXPECT_EQ(m.kind, 4);
    EXPECT_EQ(m.delta, -100);
    EXPECT_EQ(dawnwatchFunds(client), (std::vector<uint32_t>{1300, 1300, 1300}));
}

}  // namespace

TEST_F(WorldStateStandinTest, EachAccountsWorldIsAsItsLastLoginLeftItAndAnotherAccountsIsItsOwn) {
    ASSERT_NO_FATAL_FAILURE(start({"--inventory", "--bag", "--npc-shop", "--legion", "--legion-npc", "--rankings"}));
    std::vector<uint8_t> found(8, 0);
    const std::vector<uint8_t> name = protocolString("Ashby");
    found.insert(found.end(), name.begin(), name.end());
    const auto legionOf = [](WorldClient& client) {
        client.send(0x38fc);
        nettest::PacketPtr p = packetOf(lastFrame(client.readUntil(0x38fd)));
        return p->readLong() != 0 ? p->readString() : std::string();
    };
    const auto arrivalGold = [](const std::vector<WorldFrame>& frames) {
        const MoneyPush m = moneyOf(lastOf(frames, 0x350c));
        EXPECT_EQ(m.delta, 100) << "the arrival's pay";
        return m.total;
    };
    // The wallet, read by what a purchase of one blade (480 gold) leaves.
    const auto goldAfterABlade = [](WorldClient& client) {
        return moneyOf(lastOf(client.askAll(0x2602, npcShopBuy(3, 1201)), 0x350c)).total;
    };
    const auto paidAgain = [](const std::vector<WorldFrame>& frames) {
        int pushes = 0;
        for (const WorldFrame& f : frames) pushes += f.type == 0x350c && moneyOf(&f).kind == 4 ? 1 : 0;
        return pushes;
    };
    uint32_t gold1 = 0, blades1 = 0;
    {
        WorldClient one(server->port());
        ASSERT_TRUE(one.ok());
        const uint32_t arrived = arrivalGold(one.enter("sample1"));
        const uint32_t blades = bagCount(one, 1201);
        const MoneyPush paid = moneyOf(lastOf(one.askAll(0x2602, npcShopBuy(3, 1201)), 0x350c));
        EXPECT_EQ(paid.total, arrived - 480);
        gold1 = paid.total;
        blades1 = bagCount(one, 1201);
        EXPECT_EQ(blades1, blades + 1);
    }
    uint32_t gold2 = 0;
    {
        WorldClient two(server->port());
        ASSERT_TRUE(two.ok());
        const uint32_t arrived = arrivalGold(two.enter("sample2"));
        EXPECT_EQ(arrived, gold1 + 480) << "sample2's own wallet, as the world starts";
        EXPECT_EQ(bagCount(two, 1201), blades1 - 1) << "sample2's own bag";
        const std::vector<WorldFrame> founding = two.askAll(0x3800, found);
        ASSERT_NE(lastOf(founding, 0x3801), nullptr);
        EXPECT_EQ(lastOf(founding, 0x3801)->flag, 0);
        gold2 = moneyOf(lastOf(founding, 0x350c)).total;
        EXPECT_EQ(gold2, arrived - 500);
        EXPECT_EQ(legionOf(two), "Ashby");
        // The rankings know it: not among the listed rows, with its one
        // member's power (the bag's, the world's 0x3518).
        EXPECT_EQ(ownLegionLine(two), (std::pair<uint32_t, uint32_t>{kBagPower, 0}));
    }
    {
        WorldClient one(server->port());
        ASSERT_TRUE(one.ok());
        const std::vector<WorldFrame> arrival = one.enter("sample1");
        EXPECT_EQ(paidAgain(arrival), 0) << "no pay at a login again";
        EXPECT_EQ(roleInfoLegion(arrival), "0  255") << "in no legion";
        EXPECT_EQ(bagCount(one, 1201), blades1) << "the blade bought before";
        EXPECT_EQ(legionOf(one), "") << "sample2's legion is not sample1's";
        EXPECT_EQ(goldAfterABlade(one), gold1 - 480) << "the gold as it was left";
    }
    {
        WorldClient two(server->port());
        ASSERT_TRUE(two.ok());
        const std::vector<WorldFrame> arrival = two.enter("sample2");
        EXPECT_EQ(paidAgain(arrival), 0) << "no pay at a login again";
        EXPECT_EQ(roleInfoLegion(arrival), std::to_string(0x0700000000005801ull) + " Ashby 0")
            << "the role information names the legion founded, the role its commander";
        EXPECT_EQ(legionOf(two), "Ashby") << "the legion founded at the last login";
        EXPECT_EQ(ownLegionLine(two), (std::pair<uint32_t, uint32_t>{kBagPower, 0}));
        const std::vector<WorldFrame> again = two.askAll(0x3800, found);
        ASSERT_NE(lastOf(again, 0x3801), nullptr);
        EXPECT_NE(lastOf(again, 0x3801)->flag, 0) << "founded already";
        EXPECT_EQ(goldAfterABlade(two), gold2 - 480) << "the gold as the founding left it";
    }
}
