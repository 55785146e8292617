// The sample legion's management answers (tools/standin/world_legion_manage.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end, refusals among them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/net/LegionAffairsMessages.h"
#include "game/net/LegionMessages.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

template <class T>
bool decodes(T* r, quorvel::NetPackage* p) {
    quorvel::ReplyHolder<T> held(r);
    EXPECT_TRUE(held->decode(p));
    return true;
}

TEST(LegionManageStandin, EveryAnswerDecodesToItsEnd) {
    using namespace quorvel;
    using namespace quorvel::msg::legion;
    const auto all = nettest::standinAnswers("import world_legion_manage\ninto = world_legion_manage.replies()\n");
    int members = 0;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        switch (p->getType()) {
            case kMembersReply: {
                ReplyHolder<LMembersResponse> r(new LMembersResponse());
                EXPECT_TRUE(r->decode(p));
                EXPECT_EQ(r->total, 62);
                members += int(r->members.size());
                bool long_ago = false, day = false;
                for (const LegionMemberInfo& m : r->members) {
                    long_ago = long_ago || m.hoursOffline == 744;
                    day = day || m.hoursOffline == 24;
                }
                if (r->page == 1) { EXPECT_TRUE(long_ago && day) << "24 h and 744 h offline"; }
                return true;
            }
            case kCheckReply: {
                ReplyHolder<LCheckResponse> r(new LCheckResponse());
                EXPECT_TRUE(r->decode(p));
                EXPECT_EQ(r->applications.size(), 3u);
                return true;
            }
            case kJoinSettingsReply: return decodes(new LegionJoinSettingsResponse(), p);
            case kPreContributeReply: {
                ReplyHolder<LPreAddContributeResponse> r(new LPreAddContributeResponse());
                EXPECT_TRUE(r->decode(p));
                EXPECT_EQ(r->limit1 * 10000 + r->limit2 * 100 + r->goldLimit, 50100u) << "5, 0, 100";
                return true;
            }
            case kSkillsReply: {
                ReplyHolder<LLookSKillResponse> r(new LLookSKillResponse());
                EXPECT_TRUE(r->decode(p));
                EXPECT_EQ(r->research.size(), 2u);
                EXPECT_EQ(r->study.size(), 1u);
                return true;
            }
            case kJoinApproved: case kJoinAllApproved: case kJoinAllRefused:
                return decodes(new LegionTextResponse(p->getType()), p);
            case kPromoted: case kDemoted: case kTransferred: case kKickedOut: case kResigned: case kInviteJoinReply:
            case kContributed: case kSkillResearched: case kSkillStudied:
                return decodes(new LegionPlainResponse(p->getType()), p);
            default: return false;
        }
    });
    EXPECT_EQ(members, 62);
    EXPECT_EQ(seen, (std::set<std::string>{"0x380b", "0x380f", "0x3811", "0x3813", "0x3817", "0x384b", "0x3820",
                                           "0x3822", "0x3869", "0x386b", "0x386f", "0x381e", "0x382b", "0x3847",
                                           "0x3853", "0x384f", "0x3867"}));
}

}  // namespace
