// The sample legion's management answers (tools/standin/world_legion_manage.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end, refusals among them; a promotion,
// demotion, dismissal or hand-over is kept by the session world, its
// member list, the role's position and the legion's notices agreeing.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/net/LegionAffairsMessages.h"
#include "game/net/LegionMessages.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/support/net/WorldStandin.h"

namespace {

// Takes ownership of r through the holder, so callers pass a fresh object straight from new. The
// result is true even when decoding fails, since the failure is already recorded by the
// expectation. To the visitor below, true just means that the type has a reader.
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
    // Summed over the member pages, because one page does not show the whole roster.
    int members = 0;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        switch (p->getType()) {
            case kMembersReply: {
                ReplyHolder<LMembersResponse> r(new LMembersResponse());
                EXPECT_TRUE(r->decode(p));
                // The sample role is outside Dawnwatch: its 62 members but his row.
                EXPECT_EQ(r->total, 61);
                members += int(r->members.size());
                // The two offline ages sit on the edges of the member page's time column: 24 h is
                // still written in hours, and 744 h (31 days) is the first value written as long
                // ago. They are looked for on page 1 alone.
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
                // Three limits folded into one number for a single comparison: 5 * 10000 + 0 * 100
                // + 100 = 50100.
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
            // One reader class serves several reply types, so it is told at construction which
            // type it is reading.
            case kJoinApproved: case kJoinAllApproved: case kJoinAllRefused:
                return decodes(new LegionTextResponse(p->getType()), p);
            case kPromoted: case kDemoted: case kTransferred: case kKickedOut: case kResigned: case kInviteJoinReply:
            case kContributed: case kSkillResearched: case kSkillStudied: case kQuitReply:
                return decodes(new LegionPlainResponse(p->getType()), p);
            // A type without a case reports false here. A new answer in the script needs a case
            // above and an entry in the set of types below.
            default: return false;
        }
    });
    // The rows of all pages together must equal the total that each page announces.
    EXPECT_EQ(members, 61);
    // Compared as a whole set, so an answer type that disappears from the script fails as surely
    // as one that is added. Its eighteen entries match the eighteen case labels of the switch.
    EXPECT_EQ(seen, (std::set<std::string>{"0x380b", "0x380d", "0x380f", "0x3811", "0x3813", "0x3817", "0x384b",
                                           "0x3820", "0x3822", "0x3869", "0x386b", "0x386f", "0x381e", "0x382b",
                                           "0x3847", "0x3853", "0x384f", "0x3867"}));
}

// Runs a client against the session world. Every helper sends a fresh request and reads the reply
// with the client's own reader. Nothing is cached, so a call made after an action shows what the
// world really kept.
class LegionManageWorld : public qvtest::WorldStandinTest {
protected:
    // Least significant byte first, as the wire has it: 3001 is 0x0BB9 and becomes B9 0B 00 00.
    static std::vector<uint8_t> u32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }

    // Dawnwatch's invitation accepted: id, value 7, answer 0.
    void join() {
        // Eight bytes of id, followed by two 32-bit numbers, make a body of 16 bytes.
        std::vector<uint8_t> body = {0x01, 0x57, 0, 0, 0, 0, 0, 0x07};
        for (uint8_t b : u32(7)) body.push_back(b);
        for (uint8_t b : u32(0)) body.push_back(b);
        // A fatal assertion in a helper leaves the helper alone, not the test that called it.
        // Callers therefore wrap join() in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(qvtest::lastOf(client.askAll(quorvel::msg::legion::kInviteAnswer, body), 0x38F6), nullptr);
    }

    // An action on a member: its answer's flag (-1: none), and the frames it brought.
    int act(uint16_t type, uint32_t role, std::vector<qvtest::WorldFrame>* frames = nullptr) {
        std::vector<qvtest::WorldFrame> got = client.askAll(type, u32(role));
        // Each of these replies has the number of its request plus one. The sum is an int, hence
        // the cast back. Flag 0 means the action was done, 1 that it was refused.
        const qvtest::WorldFrame* f = qvtest::lastOf(got, uint16_t(type + 1));
        // Replaces whatever an earlier call left, so a test can pass the same vector again without
        // finding old notices in it.
        if (frames != nullptr) *frames = got;
        return f == nullptr ? -1 : f->flag;
    }

    // Every member's position by role id, both pages, and the total they give.
    std::map<uint32_t, int> positions(int* total = nullptr) {
        std::map<uint32_t, int> out;
        // Two pages of 50 are enough for the 62 members, 50 and then 12. The request body is the
        // page as a 16-bit number, low byte first, then the page size.
        for (uint8_t page : {1, 2}) {
            const std::vector<qvtest::WorldFrame> got = client.askAll(quorvel::msg::legion::kMembers, {page, 0, 50});
            const qvtest::WorldFrame* f = qvtest::lastOf(got, quorvel::msg::legion::kMembersReply);
            // A page that does not come is skipped without a failure here. The caller notices it
            // by the size of the map.
            if (f == nullptr) continue;
            nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
            quorvel::ReplyHolder<quorvel::LMembersResponse> r(new quorvel::LMembersResponse());
            EXPECT_TRUE(r->decode(p.get()));
            if (total != nullptr) *total = r->total;
            // Keyed by role id, so a member listed on both pages counts once, and a map as large
            // as the total means no duplicates.
            for (const quorvel::LegionMemberInfo& m : r->members) out[m.roleId] = m.position;
        }
        return out;
    }

    // The role's own position as 0x38FD gives it, with whether the level came.
    int ownPosition(bool* level = nullptr) {
        const std::vector<qvtest::WorldFrame> got = client.askAll(quorvel::msg::legion::kState);
        const qvtest::WorldFrame* f = qvtest::lastOf(got, quorvel::msg::legion::kStateReply);
        // With no reply the result is -1 and *level keeps its previous value.
        if (f == nullptr) return -1;
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        quorvel::ReplyHolder<quorvel::GetLegionsResponse> r(new quorvel::GetLegionsResponse());
        EXPECT_TRUE(r->decode(p.get()));
        // Decoding can succeed and still leave bytes over. This makes sure the reader and the
        // layout agree to the last byte, with the optional level or without it.
        EXPECT_EQ(p->remaining(), 0u);
        if (level != nullptr) *level = r->hasLevel;
        return r->position;
    }

    // The notice an action brought: "kind:value", or "" when none came.
    static std::string notice(const std::vector<qvtest::WorldFrame>& frames) {
        const qvtest::WorldFrame* f = qvtest::lastOf(frames, quorvel::msg::legion::kNotice);
        if (f == nullptr) return "";
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        quorvel::ReplyHolder<quorvel::LLegionUpdateResponse> r(new quorvel::LLegionUpdateResponse());
        EXPECT_TRUE(r->decode(p.get()));
        // Kind 0 tells of a changed position and kind 2 of a member who left. The value is the
        // role id, so promoting member 5 gives "0:4008".
        return std::to_string(r->kind) + ":" + std::to_string(r->value);
    }
};

// Commands the legion when the sample role is vice commander, and is himself vice commander
// (position 1) when the world starts with --legion-commander.
constexpr uint32_t kAldric = 3001;
// The roster's members 2, 4, 5 and 6 (a veteran, a recruit, an elder, a
// captain): players of the world (tools/standin/world_people.py).
constexpr uint32_t kMember2 = 4000, kMember4 = 4007, kMember5 = 4008, kMember6 = 4009;

// Positions count downwards in rank: 0 is the commander, 1 the vice commander and 6 the lowest.
// The test takes a snapshot, makes three changes that are allowed, tries seven that are not, and
// then compares the roster with the snapshot.
TEST_F(LegionManageWorld, AViceCommandersActionsAreKeptOrRefusedWithWhy) {
    using namespace quorvel::msg::legion;
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--legion", "--legion-manage"}));
    // Asked before join() on purpose: the same promotion succeeds further down once the role
    // belongs to the legion.
    EXPECT_EQ(act(kPromotion, kMember5), 1) << "outside a legion";
    ASSERT_NO_FATAL_FAILURE(join());
    int total = 0;
    std::map<uint32_t, int> start = positions(&total);
    ASSERT_EQ(total, 62);
    ASSERT_EQ(start.size(), 62u);
    ASSERT_EQ(start[qvtest::kSampleRole], 1) << "the role, vice commander";
    ASSERT_EQ(start[kMember5], 2);
    ASSERT_EQ(start[kMember2], 4);
    ASSERT_EQ(start[kMember4], 6);

    // Kept: each with the notice that the member's position changed, or left.
    std::vector<qvtest::WorldFrame> frames;
    // One step up, from 2 to 1, which puts member 5 level with the role. The refused promotion of
    // the same member in the table below depends on this having happened.
    EXPECT_EQ(act(kPromotion, kMember5, &frames), 0);
    EXPECT_EQ(notice(frames), "0:" + std::to_string(kMember5));
    // One step down, from 4 to 5.
    EXPECT_EQ(act(kDemotion, kMember2, &frames), 0);
    EXPECT_EQ(notice(frames), "0:" + std::to_string(kMember2));
    EXPECT_EQ(act(kKickOut, kMember6, &frames), 0);
    EXPECT_EQ(notice(frames), "2:" + std::to_string(kMember6));

    // Refused, nothing changing: the role itself, a member of its own
    // position or above, below the lowest, the command, no member.
    const struct {
        uint16_t type;
        uint32_t role;
        const char* why;
    } refused[] = {
        {kKickOut, qvtest::kSampleRole, "dismissing oneself"},
        {kPromotion, qvtest::kSampleRole, "promoting oneself"},
        {kPromotion, kMember5, "to the role's own position"},
        {kKickOut, kAldric, "the commander"},
        {kDemotion, kMember4, "below recruit"},
        {kTransfer, kMember2, "handed over by a vice commander"},
        {kPromotion, 9999, "nobody of the legion"},
    };
    // A refusal must carry flag 1, bring no notice and give its reason as text.
    for (const auto& c : refused) {
        EXPECT_EQ(act(c.type, c.role, &frames), 1) << c.why;
        EXPECT_EQ(notice(frames), "") << c.why;
        const qvtest::WorldFrame* f = qvtest::lastOf(frames, uint16_t(c.type + 1));
        ASSERT_NE(f, nullptr) << c.why;
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        quorvel::ReplyHolder<quorvel::LegionPlainResponse> r(new quorvel::LegionPlainResponse(f->type));
        EXPECT_TRUE(r->decode(p.get()));
        EXPECT_FALSE(r->message.empty()) << c.why;
    }

    std::map<uint32_t, int> now = positions(&total);
    EXPECT_EQ(total, 61);
    // Checked with count(), because operator[] would insert the missing role with value 0, which
    // is also the commander's position.
    EXPECT_EQ(now.count(kMember6), 0u) << "dismissed";
    EXPECT_EQ(now[kMember5], 1);
    EXPECT_EQ(now[kMember2], 5);
    // The two intended moves are undone in the new map and the dismissed member is taken out of
    // the old one. Whatever still differs is then a change nobody asked for.
    now[kMember5] = start[kMember5];
    now[kMember2] = start[kMember2];
    start.erase(kMember6);
    EXPECT_EQ(now, start) << "nobody else moved";
    EXPECT_EQ(ownPosition(), 1);

    // The information page counts the members left.
    const std::vector<qvtest::WorldFrame> info = client.askAll(kGetInfo);
    const qvtest::WorldFrame* f = qvtest::lastOf(info, kInfo);
    ASSERT_NE(f, nullptr);
    nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
    quorvel::ReplyHolder<quorvel::LGetInfoResponse> r(new quorvel::LGetInfoResponse());
    ASSERT_TRUE(r->decode(p.get()));
    // 62 members less the one dismissed. The count must follow the session's changes and not the
    // roster it began with.
    EXPECT_EQ(r->record.memberCount, 61);
    EXPECT_EQ(r->record.positionCode, 1);
}

// Follows the command from the sample role to member 2 and checks the result three ways: the
// update pushed with the action, the role's state asked for again, and the member list.
TEST_F(LegionManageWorld, TheCommanderHandsOverAndIsThenAnOrdinaryMember) {
    using namespace quorvel::msg::legion;
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--legion", "--legion-manage", "--legion-commander"}));
    ASSERT_NO_FATAL_FAILURE(join());
    bool level = false;
    ASSERT_EQ(ownPosition(&level), 0);
    EXPECT_TRUE(level) << "a commander's state carries the level";
    EXPECT_EQ(positions()[kAldric], 1);
    // Aldric stands at 1, so one step up would make him commander. Command passes by a hand-over
    // alone.
    EXPECT_EQ(act(kPromotion, kAldric), 1) << "no promotion gives the command";
    EXPECT_EQ(act(kTransfer, qvtest::kSampleRole), 1) << "to oneself";

    std::vector<qvtest::WorldFrame> frames;
    // Fatal on failure, since everything after it assumes that the command has moved.
    ASSERT_EQ(act(kTransfer, kMember2, &frames), 0);
    const qvtest::WorldFrame* update = qvtest::lastOf(frames, kStateUpdate);
    ASSERT_NE(update, nullptr) << "the role's own place changed";
    nettest::PacketPtr p = nettest::reply(update->type, update->body, update->flag);
    quorvel::ReplyHolder<quorvel::LGetLegionUpdateResponse> u(new quorvel::LGetLegionUpdateResponse());
    ASSERT_TRUE(u->decode(p.get()));
    // The former commander drops to 5, an ordinary member, and the update comes without the level
    // that his state carried before.
    EXPECT_EQ(u->position, 5);
    EXPECT_EQ(u->changeKind, 0);
    EXPECT_FALSE(u->hasLevel);
    EXPECT_EQ(p->remaining(), 0u);

    // Asked anew, so the stored state is checked and not just the pushed update. The call also
    // overwrites the true left in level.
    EXPECT_EQ(ownPosition(&level), 5);
    EXPECT_FALSE(level);
    std::map<uint32_t, int> now = positions();
    EXPECT_EQ(now[kMember2], 0) << "the new commander";
    EXPECT_EQ(now[qvtest::kSampleRole], 5);
    // The role now stands at 5, below member 5, so the rights it had as commander must have gone
    // with the position.
    EXPECT_EQ(act(kPromotion, kMember5), 1) << "an ordinary member manages nobody";
    EXPECT_EQ(act(kTransfer, kAldric), 1) << "nor hands over";
}

}  // namespace
