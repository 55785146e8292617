// The sample legion's demesne and mission answers (tools/standin/
// world_legion.py) and the legion dungeon's settings and ranking
// (world_dungeons.py), written from the wire layouts and not from the
// client, decode with the client's own readers to their end, refusals
// (a give-up's among them).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/net/LegionAffairsMessages.h"
#include "game/net/MissionRequests.h"
#include "game/net/Response.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/TaskListMissionCanGetDetailResponse.h"
#include "game/net/TaskListMissionDetailResponse.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/net/UnderCityReplies.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

TEST(LegionPagesStandin, EveryAnswerDecodesToItsEnd) {
    using namespace quorvel;
    using namespace quorvel::msg::legion;
    // The snippet leaves the answers in `into`, from where the helper collects them.
    const auto all = nettest::standinAnswers("import world_legion\ninto = world_legion.page_replies()\n");
    // The callback returns true for a type it knows and false otherwise. The types seen are
    // gathered as hex strings for the comparison at the end.
    const auto seen = nettest::decodeEveryAnswer(all, [](const nettest::StandinAnswer&, NetPackage* p) {
        switch (p->getType()) {
            case kDemesneReply: {
                ReplyHolder<LLookDemesneResponse> r(new LLookDemesneResponse());
                EXPECT_TRUE(r->decode(p));
                EXPECT_EQ(r->items.size(), 3u);
                // A failed EXPECT does not stop the test, so the size is checked again before the
                // items are indexed.
                if (r->items.size() == 3u) {
                    // The three states are folded into one decimal number, so one comparison
                    // covers them and their order: 1 * 100 + 1 * 10 + 0 = 110.
                    EXPECT_EQ(r->items[0].state * 100 + r->items[1].state * 10 + r->items[2].state, 110)
                        << "states 1, 1 and 0";
                }
                return true;
            }
            case kDemesneUpgraded: {
                ReplyHolder<LUpdateDemesneResponse> r(new LUpdateDemesneResponse());
                EXPECT_TRUE(r->decode(p));
                // A refusal decodes too but has no result to compare, so the value 3 is expected
                // only of a success.
                if (r->success) {
                    EXPECT_EQ(r->result, 3);
                }
                return true;
            }
            case kMissionListReply: {
                ReplyHolder<LMissionListResponse> r(new LMissionListResponse());
                EXPECT_TRUE(r->decode(p));
                std::set<int> kinds;
                // A set ignores order and repeats: the list must hold missions of both kinds, 4
                // and 5, and of no other.
                for (const TaskListNotifyMission* m : r->missions) kinds.insert(m->secondState);
                EXPECT_EQ(kinds, (std::set<int>{4, 5}));
                return true;
            }
            case TaskListMissionCanGetDetailResponse::kTypeField: {
                ReplyHolder<TaskListMissionCanGetDetailResponse> r(new TaskListMissionCanGetDetailResponse());
                // The outcome of read() is taken from the packet itself: still valid means that it
                // did not run past the end, and nothing remaining means that it did not stop
                // early.
                r->read(p);
                EXPECT_TRUE(p->isValid() && p->remaining() == 0);
                return true;
            }
            case TaskListMissionDetailResponse::kTypeField: {
                ReplyHolder<TaskListMissionDetailResponse> r(new TaskListMissionDetailResponse());
                r->read(p);
                EXPECT_TRUE(p->isValid() && p->remaining() == 0);
                return true;
            }
            // The give-up's and the accept's answers carry nothing when they succeed.
            case kMissionGiveUpReply:
            case kMissionAcceptReply: return true;
            default: return false;
        }
    });
    // Equality works both ways. A case above that no answer reached would otherwise pass
    // unnoticed, and its type would be missing here.
    EXPECT_EQ(seen, (std::set<std::string>{"0x382d", "0x382f", "0x2734", "0x2709", "0x2710", "0x2705", "0x2703"}));
}

TEST(LegionPagesStandin, TheDungeonWindowsAnswersDecodeToTheirEnd) {
    using namespace quorvel;
    const auto all = nettest::standinAnswers("import world_dungeons\ninto = world_dungeons.legion_window_replies()\n");
    const auto seen = nettest::decodeEveryAnswer(all, [](const nettest::StandinAnswer&, NetPackage* p) {
        switch (p->getType()) {
            case msg::dungeons::kLegionSettingsReply: {
                // The holder converts to false when decoding gave no reply, so the entries are
                // read only after that check.
                ReplyHolder<LegionUndercitySetInfoRespose> r =
                    decodeReply<LegionUndercitySetInfoRespose>(p, msg::dungeons::kLegionSettingsReply);
                EXPECT_TRUE(r);
                if (r) {
                    EXPECT_EQ(r->entries.size(), 2u);
                }
                return true;
            }
            case msg::dungeons::kLegionRankingReply: {
                ReplyHolder<LegionUndercityRankResponse> r =
                    decodeReply<LegionUndercityRankResponse>(p, msg::dungeons::kLegionRankingReply);
                EXPECT_TRUE(r);
                // Index 1 is read only in a ranking of four entries. Its second number is the
                // player's id, here 0x42, so the own player stands in second place.
                if (r && r->entries.size() == 4u) {
                    EXPECT_EQ(r->entries[1].second, 0x42u) << "the own unit second";
                }
                return true;
            }
            case msg::dungeons::kLegionSettingsSaved:
                // Empty, or the refusal's text.
                if (p->getFlag() != 0) {
                    EXPECT_FALSE(Response::readServerMessage(p).empty());
                }
                return true;
            default: return false;
        }
    });
    // One type for each case of the switch: settings, ranking and the saved answer must each turn
    // up at least once.
    EXPECT_EQ(seen, (std::set<std::string>{"0x7908", "0x790a", "0xd0a1"}));
}

}  // namespace
