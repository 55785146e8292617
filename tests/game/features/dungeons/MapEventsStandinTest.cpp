// The sample world's special-map answers (tools/standin/world_events.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end: the snow battle's invitation, map,
// pushes and result, the trial's and the seal battle's maps and pushes,
// the trial's run end, the potion lists and their refusals and the way home;
// the joins the activity list leads to and the seal battle's way out.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/UserData.h"
#include "game/core/UserDataWriters.h"
#include "game/net/ActivityMessages.h"
#include "game/net/EndlessTrialMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/SealBattleMessages.h"
#include "game/net/SnowBattleMessages.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"

namespace {

using Answer = nettest::StandinAnswer;

// Runs a short script against the sample world and returns its answers, one per reply, with the
// request it belongs to, its type, body and flag. The script starts from the general replies, then
// update() and the later assignments add more; an entry set later under the same request key
// replaces the earlier one.
std::vector<Answer> mapEventAnswers() {
    return nettest::standinAnswers(
        "import world_events\n"
        "into = world_events.replies()\n"
        "into.update(world_events.join_replies())\n"
        "into['0x7002'] = world_events.loops()[0]['steps'][0]\n"
        "into['0x6c52'] = [world_events.run_end()]\n"
        // The seal battle is only pushed: under a request no one sends.
        "into['0x0001'] = world_events.PUSHES['seal']()\n");
}

TEST(MapEventsStandin, EveryAnswerDecodesToItsEnd) {
    const std::vector<Answer> all = mapEventAnswers();
    std::map<std::string, int> mapKinds;
    std::set<std::string> seen;
    // The trial's number as the store keeps it from the join (the panel's
    // on arrival) and as the trial's own push tells it.
    int joinedNumber = -1, toldNumber = -2;
    for (const Answer& a : all) {
        SCOPED_TRACE(a.request + " -> " + a.reply);
        // The reply type comes as text such as "0x9001"; with base 16, stoi accepts the 0x prefix
        // and gives 36865, which fits in uint16_t.
        const uint16_t type = uint16_t(std::stoi(a.reply, nullptr, 16));
        nettest::PacketPtr p = nettest::reply(type, a.body, uint8_t(a.flag));
        // Recorded before the switch, so a type that falls to the default branch still counts as
        // seen.
        seen.insert(a.reply);
        switch (type) {
            // A fresh UserData for each map answer keeps one map's scene out of the next. The kind
            // is filed under the request, not the reply type, since several requests are answered
            // with the same 0x9001.
            case 0x9001: {
                quorvel::UserData data;
                (void)data.readMapInfo(p.get());
                mapKinds[a.request] = data.scene().sceneKind;
                break;
            }
            // No value is compared here: reading one int and then finding nothing left proves that
            // the body is exactly one int long.
            case 0x7002: p->readInt(); break;
            case quorvel::msg::snow::kScores: {
                quorvel::SnowBattleScores s;
                EXPECT_TRUE(s.decode(p.get()));
                EXPECT_EQ(s.teamB, 7);
                break;
            }
            case quorvel::msg::snow::kEnd:
            case quorvel::msg::snow::kStart:
            case quorvel::msg::snow::kSkillChoice: {
                quorvel::SnowBattleValue v;
                EXPECT_TRUE(v.decode(p.get()));
                break;
            }
            case quorvel::msg::snow::kCountdown:
            case quorvel::msg::snow::kAnnouncement: {
                quorvel::SnowBattleText t;
                // Both types share one decoder, so the second argument has to tell it which one it
                // reads: true for the countdown, false for the announcement.
                EXPECT_TRUE(t.decode(p.get(), type == quorvel::msg::snow::kCountdown));
                EXPECT_FALSE(t.text.empty());
                break;
            }
            case quorvel::msg::snow::kResult: {
                quorvel::SBResultResponse r;
                EXPECT_TRUE(r.decode(p.get()));
                EXPECT_EQ(r.rewards.size(), 2u);
                EXPECT_EQ(r.fighters.size(), 3u);
                break;
            }
            case quorvel::msg::trial::kNumber: {
                quorvel::EndlessTrialNumber n;
                EXPECT_TRUE(n.decode(p.get()));
                // Just the number sent in answer to 0x6c50 is kept, so a number under another
                // request can't replace the one compared with the join's.
                if (a.request == "0x6c50") toldNumber = n.number;
                break;
            }
            case quorvel::msg::trial::kPercent: p->readInt(); break;
            case quorvel::msg::kStoreValue6c51: {
                quorvel::UserData data;
                // This value is read through the store's own table of writers rather than a
                // message class, so the test follows the path that fills the panel's number. If no
                // row matched the type, the unread body would fail the check at the loop's end.
                for (const auto& row : quorvel::userdatawriters::rows()) {
                    if (row.type == type) row.writer(data, p.get());
                }
                joinedNumber = data.notices().groupValue6c;
                break;
            }
            // Nothing is read for these two, so the check at the loop's end also demands an empty
            // body.
            case quorvel::msg::kStoreFlagOn6501:
            case quorvel::msg::kStoreFlagOff6505:
                EXPECT_EQ(a.flag, 0u) << "a switch, not a refusal";
                break;
            case quorvel::msg::activities::kEventReply:
                EXPECT_FALSE(p->readString().empty());
                break;
            case quorvel::msg::trial::kCountdown:
            case quorvel::msg::seal::kCountdown: {
                quorvel::TimedText t;
                EXPECT_TRUE(t.decode(p.get()));
                EXPECT_FALSE(t.split().title.empty()) << "a title after the line break";
                break;
            }
            case quorvel::msg::trial::kRunEnd: {
                quorvel::EndlessTrialRunEnd e;
                EXPECT_TRUE(e.decode(p.get()));
                break;
            }
            case quorvel::msg::seal::kValues: {
                quorvel::SealBattleValues v;
                EXPECT_TRUE(v.decode(p.get()));
                EXPECT_EQ(v.balance, -3);
                break;
            }
            case quorvel::msg::trial::kPotionsReply: {
                quorvel::ETDrugResponse r;
                // The flag is held apart from the body, so success is set by hand before decode()
                // runs.
                r.setSuccess(a.flag == 0);
                EXPECT_TRUE(r.decode(p.get()));
                // Checks both directions: a flag of 0 must come with an empty message, and a
                // non-zero flag with a filled one.
                EXPECT_EQ(a.flag != 0, !r.getMessage().empty()) << "a refusal says why";
                break;
            }
            case quorvel::msg::trial::kUpgradeReply: {
                quorvel::ETDrugUpdateResponse r;
                r.setSuccess(a.flag == 0);
                EXPECT_TRUE(r.decode(p.get()));
                EXPECT_EQ(a.flag != 0, !r.getMessage().empty()) << "a refusal says why";
                break;
            }
            // The continue belongs to the loop, not the switch: it skips the two checks below,
            // which would fail on a body that nobody has read.
            default:
                continue;  // the sample map's own units
        }
        EXPECT_TRUE(p->isValid());
        EXPECT_EQ(p->remaining(), 0u);
    }
    // The whole map is compared, so a request with an unexpected map answer fails as surely as a
    // missing one.
    EXPECT_EQ(mapKinds, (std::map<std::string, int>{{"0x7003", 16}, {"0x7009", 0}, {"0x6c53", 13}, {"0x6c61", 13},
                                                    {"0x0001", 15}, {"0x6500", 15}, {"0x6504", 0}, {"0x6c50", 13}}));
    // The two numbers start at -1 and -2, so this also fails when neither message arrived.
    EXPECT_EQ(joinedNumber, toldNumber) << "the panel's number on arrival is the trial's";
    EXPECT_EQ(joinedNumber, 3);
    // The set holds a type once however often it came, so a count of 1 means "at least once".
    for (const char* reply : {"0x7001", "0x7002", "0x7005", "0x7006", "0x7007", "0x7011", "0x7012", "0x7013",
                              "0x7014", "0x6c51", "0x6c52", "0x6c57", "0x6c59", "0x6c5a", "0x6c5b", "0x6c62",
                              "0x6501", "0x6502", "0x6505", "0x6506"}) {
        EXPECT_EQ(seen.count(reply), 1u) << reply;
    }
}

}  // namespace
