// The sample world's dungeon answers (tools/standin/world_dungeons.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end: the four tabs' lists in their three
// modes, the energy, drops, the legion list, the refusal, the dungeon's map
// entry of scene kind 1, the under-city's of kind 19 and the way out of it,
// and the role's legion.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/UserData.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SkillInfoReponse.h"
#include "game/net/SocketController.h"
#include "game/net/UnderCityReplies.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/game/net/TestBody.h"

namespace {

using Answer = nettest::StandinAnswer;

std::vector<Answer> dungeonAnswers(const char* ownLegion = "True") {
    return nettest::standinAnswers(std::string("import world, world_dungeons\n"
                                               "into = world_dungeons.merge({'0x2006': world.entry_replies()}, "
                                               "own_legion=") +
                                   ownLegion + ")\n");
}

// The lists' own power in a world whose 0x3517 answers `power`.
uint32_t listedPower(uint32_t power) {
    const std::vector<Answer> all = nettest::standinAnswers(
        "import world_dungeons\n"
        "into = world_dungeons.merge({'0x3517': [{'do': 'success', 'type': '0x3518', 'body': [{'u32': " +
        std::to_string(power) + "}]}]})\n");
    for (const Answer& a : all) {
        if (a.reply != "0x4301") continue;
        nettest::PacketPtr p = nettest::reply(0x4301, a.body, uint8_t(a.flag));
        auto r = quorvel::decodeReply<quorvel::UnderCitiesResponse>(p.get(), 0x4301);
        return r != nullptr ? r->combatPower : 0;
    }
    return 0;
}

// The role's legion named in the role information on arrival.
std::string arrivalLegion(const std::vector<Answer>& all) {
    for (const Answer& a : all) {
        if (a.request != "0x2006" || a.reply != "0x2101") continue;
        std::unique_ptr<quorvel::SocketController> socket(new quorvel::SocketController());
        nettest::PacketPtr p = nettest::reply(0x2101, a.body, uint8_t(a.flag));
        quorvel::UserData data;
        EXPECT_TRUE(data.readRoleInfo(p.get()));
        return data.legion().legionName;
    }
    ADD_FAILURE() << "no role information on arrival";
    return "";
}

// The dungeons weigh the hero the world's power answer counts (the bag's
// equipment panel shows it), whichever module gives it.
TEST(DungeonsStandin, TheListsPowerIsTheWorldsPowerAnswer) {
    EXPECT_EQ(listedPower(2480), 2480u);
    EXPECT_EQ(listedPower(4321), 4321u);
}

TEST(DungeonsStandin, EveryAnswerDecodesToItsEnd) {
    const std::vector<Answer> all = dungeonAnswers();
    ASSERT_GE(all.size(), 14u);
    std::set<uint32_t> modes;
    std::set<std::string> seen, dropDetails;
    bool refused = false;
    for (const Answer& a : all) {
        const int type = std::stoi(a.reply, nullptr, 16);
        nettest::PacketPtr p = nettest::reply(uint16_t(type), a.body, uint8_t(a.flag));
        seen.insert(a.request);
        // What a run's end and a turned card hand over: DungeonResultsStandinTest.
        if (a.request == "0x3417" || a.request == "0x430b") continue;
        switch (type) {
            case 0x4301: {
                auto r = quorvel::decodeReply<quorvel::UnderCitiesResponse>(p.get(), 0x4301);
                ASSERT_NE(r, nullptr);
                EXPECT_FALSE(r->entries.empty());
                modes.insert(r->countMode);
                break;
            }
            case 0x4322: {
                auto r = quorvel::decodeReply<quorvel::UnderCitiesQueryResponse>(p.get(), 0x4322);
                ASSERT_NE(r, nullptr);
                EXPECT_EQ(r->drops.size(), 5u);
                EXPECT_EQ(r->skills.size(), 2u);
                break;
            }
            // A drop's popup: the item asked for, in the item popups' record.
            case 0x2b51: {
                quorvel::PropItemDetailInfoReponse d;
                EXPECT_TRUE(d.decode(p.get()));
                dropDetails.insert(d.name);
                break;
            }
            // A drop skill's detail, in the skill windows' record.
            case 0x3318: {
                quorvel::SkillInfoReponse r(0x3318);
                EXPECT_TRUE(r.decode(p.get()));
                EXPECT_TRUE(r.name == "Fire Wave" || r.name == "Stone Skin") << r.name;
                EXPECT_EQ(r.number14, r.name == "Fire Wave" ? 951u : 952u);
                break;
            }
            case 0x4324: {
                quorvel::UnderCitiesRecoverPowerResponse r;
                EXPECT_TRUE(r.decode(p.get()));
                EXPECT_GT(r.energyMax, r.energy);
                break;
            }
            case 0x7902: {
                auto r = quorvel::decodeReply<quorvel::LegionUnderCityResponse>(p.get(), 0x7902);
                ASSERT_NE(r, nullptr);
                EXPECT_EQ(r->getEntryCount(), 2);
                break;
            }
            case 0x431c: EXPECT_FALSE(p->readString().empty()); break;
            // The energy's price, the diamonds its question names.
            case 0x350c: {
                int currency = -1;
                EXPECT_EQ(nettest::readMoneyPush(p.get(), &currency), -20);
                EXPECT_EQ(currency, 2) << "diamonds";
                break;
            }
            case 0x431e:
                p->readInt();
                EXPECT_FALSE(p->readString().empty());
                break;
            case 0x4320:
                if (a.flag != 0) {
                    refused = true;
                    EXPECT_FALSE(quorvel::Response::readServerMessage(p.get()).empty());
                }
                break;
            case 0x9001: {
                quorvel::UserData data;
                (void)data.readMapInfo(p.get());
                EXPECT_TRUE(p->isValid());
                if (a.request == "0xd030") {
                    EXPECT_EQ(data.scene().sceneKind, 1);
                } else if (a.request == "0x7903") {
                    EXPECT_EQ(data.scene().sceneKind, 19) << "the legion's under-city";
                } else if (a.request == "0x6902" || a.request == "0x7905") {
                    EXPECT_EQ(data.scene().sceneKind, 0) << "leaving the world boss or the under-city: the sample map";
                }
                break;
            }
            case 0x2101: {
                // The role reader acknowledges with a request; without a link
                // the socket controller holds it and drops it when deleted.
                std::unique_ptr<quorvel::SocketController> socket(new quorvel::SocketController());
                quorvel::UserData data;
                EXPECT_TRUE(data.readRoleInfo(p.get()));
                EXPECT_EQ(data.legion().legionName, "Wolves");
                break;
            }
            // The run's end and the tower: DungeonResultsStandinTest.
            case 0x4317: case 0x430a: case 0x430c: case 0x4319: case 0x4331: case 0x4333: case 0x4337: case 0x4338:
                continue;
            // The legion dungeon's settings and ranking: LegionPagesStandinTest.
            case 0x7908: case 0x790a: case 0xd0a1:
                continue;
            // The goal windows' answers: goals/DungeonGoalsStandinTest.
            case 0x4371: case 0x4373:
                continue;
            // The dungeon events: events/DungeonEventsStandinTest.
            case 0x4379: case 0x7921: case 0x790c: case 0x790e: case 0x6904: case 0x6906:
                continue;
            default:
                // The world's own units, also on the world boss's map; the
                // share's rewards in the bag: goals/DungeonGoalsStandinTest.
                if (a.request == "0x2006" || a.request == "0xd030" || a.request == "0x6900" || a.request == "0x6902" ||
                    a.request == "0x7903" || a.request == "0x7905" || a.request == "0x4374") {
                    continue;
                }
                break;
        }
        EXPECT_EQ(p->remaining(), 0u) << a.request << " -> " << a.reply;
    }
    EXPECT_EQ(modes, (std::set<uint32_t>{0, 1, 2}));
    // The drops, and the floor reward that is no drop.
    EXPECT_EQ(dropDetails,
              (std::set<std::string>{"Iron Sword", "Leather Vest", "Ruby", "Ember Blade", "Topaz", "Tower Chest"}));
    EXPECT_TRUE(refused) << "a quick clear refused";
    for (const char* request : {"0x4323", "0x4300", "0x431b", "0x431d", "0x431f", "0x4321", "0x3317", "0x4306", "0x7901",
                                "0x7903", "0x7905", "0xd030", "0x6902"}) {
        EXPECT_EQ(seen.count(request), 1u) << request;
    }
}

// With the legion's own answers on too, the role has no legion until it
// accepts the invitation, as the legion window says, not the dungeons'.
TEST(DungeonsStandin, TheRoleKeepsNoLegionOfItsOwnBesideTheLegionAnswers) {
    EXPECT_EQ(arrivalLegion(dungeonAnswers()), "Wolves");
    EXPECT_EQ(arrivalLegion(dungeonAnswers("False")), "");
}

}  // namespace
