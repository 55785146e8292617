// The sample world's mission answers (tools/standin/world_missions.py and
// world_guide.py, written from the wire layouts, not from the client) decode
// with the client's own readers to their end: the task lists, the accepted
// mission changes, every mission's two details, the hand-in's removal from
// the list, the publish and the daily board with each tile's answers.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/net/DailyTaskReplies.h"
#include "game/net/MessageTypes.h"
#include "game/net/MissionChangeNotify.h"
#include "game/net/MissionChangeNotifyData.h"
#include "game/net/MissionRequests.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/TaskListNotifyMission.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

// The answers both modules send; `lists` takes each task list's size.
bool decodeMissionAnswer(NetPackage* p, std::set<size_t>& lists, std::set<std::string>& names) {
    using namespace quorvel;
    switch (p->getType()) {
        case TaskListNotifify::kTypeField: {
            auto r = decodeReply<TaskListNotifify>(p, p->getType());
            EXPECT_TRUE(r);
            if (r) lists.insert(r->getMissions().size());
            return true;
        }
        case kMissionAcceptReply:
        case kMissionGiveUpReply: return true;  // the flag alone
        case kMissionHandInReply: p->readInt(); return true;  // the next mission
        case kMissionOfferedDetailReply: {
            auto r = decodeReply<TaskListMissionCanGetDetailResponse>(p, p->getType());
            EXPECT_TRUE(r);
            if (r) names.insert(r->name);
            return true;
        }
        case kMissionTakenDetailReply: {
            auto r = decodeReply<TaskListMissionDetailResponse>(p, p->getType());
            EXPECT_TRUE(r);
            if (r) names.insert(r->name);
            return true;
        }
        case MissionChangeNotify::kTypeField: {
            // A hand-in's change: the one mission it names, removed; an
            // accept's: the one mission, taken with its goal open.
            auto r = decodeReply<MissionChangeNotify>(p, p->getType());
            EXPECT_TRUE(r);
            if (r) {
                EXPECT_EQ(r->getChanges().size(), 1u);
                for (const MissionChangeNotifyData* c : r->getChanges()) {
                    if (c->op == MissionChangeNotifyData::kUpdate) {
                        EXPECT_EQ(c->getMission()->firstState, 1) << c->getMission()->name;
                        EXPECT_EQ(c->getMission()->fourthState, 1) << c->getMission()->name;
                    } else {
                        EXPECT_EQ(c->op, MissionChangeNotifyData::kRemove);
                    }
                }
            }
            return true;
        }
        case kMissionPublishReply: EXPECT_EQ(p->readByte(), 1); return true;
        case kDailyListReply: {
            DailyTaskList board;
            EXPECT_TRUE(board.read(p));
            EXPECT_EQ(board.tasks.size(), 5u);
            return true;
        }
        case kDailyDetailReply: {
            DailyTaskDetailReply r;
            EXPECT_TRUE(r.read(p));
            return true;
        }
        case kDailyAcceptReply:
        case kDailyAbandonReply:
        case kDailyQuickFinishReply:
        case kDailyClaimReply: {
            DailyTileReply r;
            EXPECT_TRUE(r.read(p, p->getType() == kDailyQuickFinishReply || p->getType() == kDailyClaimReply));
            return true;
        }
        default: return false;
    }
}

TEST(MissionsStandin, EveryAnswerDecodesToItsEnd) {
    std::set<size_t> lists;
    std::set<std::string> names;
    const auto all = nettest::standinAnswers("import world_missions\ninto = world_missions.replies()\n");
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        return decodeMissionAnswer(p, lists, names);
    });
    EXPECT_EQ(seen.size(), 14u);
    EXPECT_EQ(lists, (std::set<size_t>{4}));
    EXPECT_EQ(names.size(), 4u) << "each mission's details";
}

TEST(MissionsStandin, TheGuidedTaskListDecodesToItsEnd) {
    std::set<size_t> lists;
    std::set<std::string> names;
    std::set<uint32_t> guides;
    const auto all = nettest::standinAnswers("import world_guide\ninto = world_guide.merge({})\n");
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        if (p->getType() == quorvel::msg::kSecondaryGuideAsked) {
            guides.insert(p->readInt());
            return true;
        }
        return decodeMissionAnswer(p, lists, names);
    });
    EXPECT_EQ(seen, (std::set<std::string>{"0x2709", "0x2710", "0x271b", "0x271c", "0x351b"}));
    EXPECT_EQ(lists, (std::set<size_t>{5})) << "the four and First Steps";
    EXPECT_EQ(names, (std::set<std::string>{"First Steps"})) << "its two details";
    EXPECT_EQ(guides, (std::set<uint32_t>{21, 22, 23})) << "the divining window's, the stable's and the hall's guides";
}

}  // namespace
