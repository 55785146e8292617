// The sample world's hall of heroes (tools/standin/world_heroes.py, written
// from the wire layouts) decodes with the client's own readers to its end:
// twelve robots in three groups with a claimable chest, the defence records, the ranking with the player fifth,
// the refresh texts, the claimed chest and the refusals of the others, the
// chest's contents, the fee question, the prices taken, the fight's
// countdown and its result. (What they change in the session is
// WorldStateStandinTest's.)
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/net/NetPackage.h"
#include "game/net/PKRobotMessages.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/TaskListMissionDetailResponse.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/TaskListNotifyMission.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/game/net/TestBody.h"

namespace {

using namespace quorvel;

TEST(HeroesStandin, EveryAnswerDecodesToItsEnd) {
    // The fight's map entry and its units belong to the map's own tests.
    const auto all = nettest::standinAnswers(
        "import world_heroes\n"
        "into = {k: [a for a in v if a.get('type') not in ('0x9001',) and not a.get('type', '').startswith('0x90')]"
        " for k, v in world_heroes.replies().items()}\n"
        // What a paid refresh and a paid fight bring after their price.
        "for k in into:\n"
        "    into[k] += [t for a in list(into[k]) for t in a.get('then', [])"
        " if not t.get('type', '').startswith('0x90')]\n");
    int lists = 0, claims = 0;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        switch (p->getType()) {
            case 0x4341: {
                auto list = decodeReply<PKRobotChallengeResponse>(p, 0x4341);
                if (!list) return false;
                EXPECT_EQ(list->groups[0].robots.size(), 5u);
                EXPECT_EQ(list->groups[1].robots.size(), 5u);
                EXPECT_EQ(list->groups[2].robots.size(), 2u);
                EXPECT_EQ(list->groups[0].chestState, PKRobotGroup::kChestClaimable);
                EXPECT_EQ(list->experienceMax, 200);
                EXPECT_EQ(list->countdown, 3725);
                ++lists;
                return true;
            }
            case 0x4343: {
                auto list = decodeReply<PKRobotDefendResponse>(p, 0x4343);
                if (!list) return false;
                EXPECT_EQ(list->records.size(), 3u);
                EXPECT_GT(list->records[0].pointsChange, 0);
                EXPECT_EQ(list->records[1].secondsAgo, 5400);
                return true;
            }
            case 0xd033: {
                auto list = decodeReply<PKRobotRankingListResponse>(p, 0xd033);
                if (!list) return false;
                EXPECT_EQ(list->entries.size(), 6u);
                EXPECT_EQ(list->entries[5].rank, list->selfInfo.rank) << "the player's own row, below by points";
                EXPECT_EQ(list->entries[5].name, "Aster") << "the entered role (outside a session the sample's first)";
                return true;
            }
            case 0x4348: {
                auto result = decodeReply<PKRobotResultResponse>(p, 0x4348);
                if (!result) return false;
                EXPECT_EQ(result->outcome, 0);
                EXPECT_FALSE(result->newTitle.empty());
                return true;
            }
            case 0x434c:
                EXPECT_LT(p->readByte(), 3);
                ++claims;
                return true;
            case 0x4344: p->readByte(); return true;
            case 0x350c:  // a price: u8 currency, i32 moved, u32 left, text, u8
                p->readByte();
                EXPECT_LT(int32_t(p->readInt()), 0);
                p->readInt();
                p->readString();
                p->readByte();
                return true;
            case 0x670d: {
                PropItemDetailInfoReponse d;
                return d.decode(p);
            }
            case 0x4347: case 0x434a: case 0xd035:
                EXPECT_FALSE(p->readString().empty());
                return true;
            default: return false;
        }
    });
    EXPECT_EQ(seen, (std::set<std::string>{"0x4341", "0x4343", "0x4344", "0x4347", "0x4348", "0x434a", "0x434c",
                                           "0x670d", "0xd033", "0xd034", "0xd035", "0x350c"}));
    EXPECT_EQ(lists, 2) << "the list and the refreshed one";
    EXPECT_EQ(claims, 1) << "the one claimable chest";
}

// The hall's mission, taken in the tracker's list, has the detail the
// mission list asks when its row is tapped (without one the list's wait
// ran its 20 seconds out).
TEST(HeroesStandin, TheHallsMissionInTheListHasItsDetail) {
    const auto all = nettest::standinAnswers(
        "import world_heroes, world_missions\n"
        "merged = world_heroes.merge_task({'0x271a': world_missions.replies()['0x271a']})\n"
        "into = {k: [a for a in v if k != '0x271a' or a.get('type') == '0x271b'] for k, v in merged.items()"
        " if k in ('0x271a', '0x2708', '0x270f')}\n");
    int hallState = -1;
    std::set<std::string> taken;
    for (const nettest::StandinAnswer& a : all) {
        nettest::PacketPtr p = nettest::reply(uint16_t(std::stoi(a.reply, nullptr, 16)), a.body, a.flag);
        if (a.reply == "0x271b") {
            auto list = decodeReply<TaskListNotifify>(p.get(), p->getType());
            ASSERT_TRUE(list);
            for (const TaskListNotifyMission* m : list->getMissions()) {
                if (m->missionId == 106) hallState = m->firstState;
            }
        } else if (a.reply == "0x2710") {
            auto detail = decodeReply<TaskListMissionDetailResponse>(p.get(), p->getType());
            ASSERT_TRUE(detail) << a.request;
            if (detail->missionId == 106) taken.insert(detail->name);
        }
    }
    EXPECT_EQ(hallState, 1) << "the hall's mission in the list, taken";
    EXPECT_EQ(taken, (std::set<std::string>{"Hall of Heroes"})) << "its taken detail";
}

}  // namespace
