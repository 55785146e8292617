// The sample world's mission answers (tools/standin/world_missions.py and
// world_guide.py, written from the wire layouts, not from the client) decode
// with the client's own readers to their end: the task lists, the accepted
// mission changes, every mission's two details, the hand-in's answer and
// the reward it puts in the bag, the publish and the daily board with each
// tile's answers.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/net/DailyTaskReplies.h"
#include "game/net/ItemDetailMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/MissionChangeNotify.h"
#include "game/net/MissionChangeNotifyData.h"
#include "game/net/MissionRequests.h"
#include "game/net/PropItemDetailInfoReponse.h"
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
        case msg::items::kMissionRewardDetailReply: {
            // The reward row's item, as one piece of the hand-in's.
            auto r = decodeReply<PropItemDetailInfoReponse>(p, PropItemDetailInfoReponse::kTypeField);
            EXPECT_TRUE(r);
            if (r) {
                EXPECT_EQ(r->name, "Old Blade");
            }
            return true;
        }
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
        // The quick finish's price taken: the diamonds' money push.
        case msg::kCurrencyChanged: {
            EXPECT_EQ(p->readByte(), 2) << "diamonds";
            EXPECT_EQ(int32_t(p->readInt()), -20);
            p->readInt();
            p->readString();
            p->readByte();
            return true;
        }
        // A hand-in's reward put in the bag.
        case msg::kBagItemsChanged: {
            int op = -1;
            EXPECT_EQ(nettest::bagPushNames(p, &op), "Old Blade;");
            EXPECT_EQ(op, 0) << "put in its cell";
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
    // Each tile answer for tile 1, the one it asks about.
    const auto all = nettest::standinAnswers(
        "import world_missions\ninto = world_missions.replies()\n"
        "asked = {t: bytes(12) + bytes([1]) for t in ('0x2722', '0x2724', '0x2726', '0x2728', '0x272c')}\n");
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        return decodeMissionAnswer(p, lists, names);
    });
    EXPECT_EQ(seen.size(), 16u);
    EXPECT_EQ(lists, (std::set<size_t>{4}));
    EXPECT_EQ(names.size(), 4u) << "each mission's details";
}

// The board's next answer shows what the tile answers did to it in the
// session: a task given up is open, one taken runs, one finished at once
// (its 20 diamonds paid) shows its gold; a tile past the board is not
// answered.
TEST(MissionsStandin, TheDailyBoardKeepsWhatTheTileAnswersDid) {
    using namespace quorvel;
    const auto all = nettest::standinAnswers(
        "import world_missions, world_state\n"
        "st = world_state.WorldState(world.state_settings(), None)\n"
        "diamonds = st.value('diamonds')\n"
        "for req, tile in ((0x2726, 2), (0x2724, 0), (0x2728, 1), (0x2724, 9)):\n"
        "    act = [a for a in world_missions.replies()['0x%x' % req] if a.get('do') == 'world'][0]\n"
        "    for a in [act] + act.get('then', []):\n"
        "        st.run(a, req, bytes(12) + bytes([tile]))\n"
        "assert st.value('diamonds') == diamonds - 20, 'the quick finish paid'\n"
        "into = {'0x2720': [world_missions.success('0x2721', world_missions.items(st, 'board'))]}\n");
    ASSERT_EQ(all.size(), 1u);
    nettest::PacketPtr p = nettest::reply(kDailyListReply, all[0].body, 0);
    DailyTaskList board;
    ASSERT_TRUE(board.read(p.get()));
    ASSERT_EQ(board.tasks.size(), 5u);
    EXPECT_EQ(board.tasks[0].state, 1) << "taken";
    EXPECT_EQ(board.tasks[1].state, 2) << "finished at once";
    EXPECT_EQ(board.tasks[1].reward.kind, 3);
    EXPECT_EQ(board.tasks[1].reward.value, 30u);
    EXPECT_EQ(board.tasks[2].state, 0) << "given up";
    EXPECT_EQ(board.tasks[3].state, 2) << "as it was";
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
    EXPECT_EQ(seen, (std::set<std::string>{"0x2504", "0x2707", "0x2709", "0x2710", "0x271b", "0x271c", "0x351b"}));
    EXPECT_EQ(lists, (std::set<size_t>{5})) << "the four and First Steps";
    EXPECT_EQ(names, (std::set<std::string>{"First Steps"})) << "its two details";
    EXPECT_EQ(guides, (std::set<uint32_t>{21, 22, 23})) << "the divining window's, the stable's and the hall's guides";
}

}  // namespace
