// The sample world's goal answers (tools/standin/world_dungeons.py) decode
// with the client's own readers to their end: the settings with their
// refusal for dungeon 2, the share list and the share's rewards pushed into
// the bag, and the challenge goals pushed after a dungeon's entry.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/UserData.h"
#include "game/net/DungeonGoalReplies.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SocketController.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/game/net/TestBody.h"

namespace {

using Answer = nettest::StandinAnswer;

// Runs through all the answers and picks the goal ones by reply type. The counters at the end
// matter as much as the decoding: without them a missing answer would pass unnoticed.
TEST(DungeonGoalsStandin, EveryGoalAnswerDecodesToItsEnd) {
    const std::vector<Answer> all = nettest::standinAnswers(
        "import world, world_dungeons\n"
        "into = world_dungeons.merge({'0x2006': world.entry_replies()})\n");
    std::unique_ptr<quorvel::SocketController> socket(new quorvel::SocketController());
    int settings = 0, refusals = 0, shares = 0, goals = 0;
    // A multiset, so the order of the pushed items does not matter but a doubled one would show.
    std::multiset<std::string> shared;
    for (const Answer& a : all) {
        // The type comes as hexadecimal text such as "0x4371"; base 16 accepts the prefix.
        const int type = std::stoi(a.reply, nullptr, 16);
        nettest::PacketPtr p = nettest::reply(uint16_t(type), a.body, uint8_t(a.flag));
        // A flag other than 0 marks a refusal, whose body is a server message and not settings.
        // This case has to come before the plain 0x4371 one.
        if (type == 0x4371 && a.flag != 0) {
            EXPECT_FALSE(quorvel::Response::readServerMessage(p.get()).empty());
            ++refusals;
        } else if (type == 0x4371) {
            auto r = quorvel::decodeReply<quorvel::UnderCitySettingResponse>(p.get(), 0x4371);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->challengeValue, 7u);
            EXPECT_EQ(r->normalGoals.size(), 1u);
            EXPECT_EQ(r->challengeGoals.size(), 4u);
            ++settings;
        } else if (type == 0x4373) {
            auto r = quorvel::decodeReply<quorvel::ShareRewardListResponse>(p.get(), 0x4373);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->entries.size(), 2u);
            ++shares;
        } else if (type == 0x2504 && a.request == "0x4374") {
            // Only the bag push that answers the share request counts; others of this type fall
            // through to the skip below.
            const std::string names = nettest::bagPushNames(p.get());
            // Each name ends with a semicolon. "Iron Sword;Ruby;" is cut at 10, goes on from 11
            // and is cut again at 15, which gives two names.
            for (size_t at = 0, end; (end = names.find(';', at)) != std::string::npos; at = end + 1) {
                shared.insert(names.substr(at, end - at));
            }
        } else if (type == 0x4377) {
            EXPECT_EQ(a.request, "0xd030") << "pushed with the dungeon's entry";
            // Fresh user data, so the goals found can only come from this packet.
            quorvel::UserData data;
            ASSERT_TRUE(data.readChallengeGoals(p.get()));
            ASSERT_EQ(data.getChallengeGoals().size(), 3u);
            EXPECT_EQ(data.getChallengeGoals()[0].completed, 1);
            EXPECT_EQ(data.getChallengeGoals()[1].rewards.size(), 6u);
            ++goals;
        } else {
            // Skips the check below, because nothing has read the packets of other types and their
            // bytes would still remain.
            continue;
        }
        EXPECT_EQ(p->remaining(), 0u) << a.reply << " read to its end";
    }
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(shares, 1);
    EXPECT_EQ(goals, 1);
    // The first share: the first row's rewards.
    EXPECT_EQ(shared, (std::multiset<std::string>{"Iron Sword", "Ruby"}));
}

}  // namespace
