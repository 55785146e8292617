// The sample world's activity answers (tools/standin/world_activities.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end: the two lists, every join by its
// activity's kind, the question set and the result; and the quiz, ranking
// and intimacy readers' own edges.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/net/ActivityMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/QuizMessages.h"
#include "game/net/Response.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/WishMessages.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"

namespace {

using Answer = nettest::StandinAnswer;

std::vector<Answer> answers() {
    return nettest::standinAnswers("import world, world_activities\ninto = world_activities.merge({})\n");
}

bool atEnd(nettest::PacketPtr& p) { return p->isValid() && p->remaining() == 0; }

TEST(ActivitiesStandin, EveryAnswerDecodesToItsEnd) {
    const std::vector<Answer> all = answers();
    // 16, then each listed reward's detail (nine) and the refusal of any other.
    ASSERT_EQ(all.size(), 26u);
    std::set<std::string> seen, rewardDetails;
    int refusedDetails = 0;
    // The joins in the module's order: walk, four windows (the last the
    // wishing well), the text, the refusal, the world boss, then the seal
    // battle, the endless trial and the snow battle.
    const uint8_t joinKinds[] = {1, 2, 2, 2, 2, 3, 1, 8, 5, 9, 10};
    size_t join = 0;
    for (const Answer& a : all) {
        const int type = std::stoi(a.reply, nullptr, 16);
        nettest::PacketPtr p = nettest::reply(uint16_t(type), a.body, uint8_t(a.flag));
        seen.insert(a.reply);
        switch (type) {
            case 0x3c05: EXPECT_TRUE(a.body.empty()); break;
            case 0x6203:  // with no question set handed out, a refusal that says why
                if (a.flag != 0) {
                    EXPECT_FALSE(quorvel::Response::readServerMessage(p.get()).empty());
                } else {
                    EXPECT_TRUE(a.body.empty());
                }
                break;
            case 0x3c01: case 0x3c03: {
                quorvel::ActivityListResponse list{uint16_t(type)};
                ASSERT_TRUE(list.decode(p.get()));
                ASSERT_EQ(list.records.size(), type == 0x3c01 ? 9u : 11u);
                EXPECT_TRUE(atEnd(p));
                // Both views end on the well and the world boss, joined by
                // the kinds that open the well and ask for the boss's map,
                // then the three events whose joins ask on.
                const size_t n = list.records.size();
                EXPECT_EQ(list.records[n - 5].name, "Wishing Well");
                EXPECT_EQ(list.records[n - 5].joinKind, quorvel::kJoinWindow);
                EXPECT_EQ(list.records[n - 4].name, "World Boss");
                EXPECT_EQ(list.records[n - 4].joinKind, quorvel::kJoinWorldBoss);
                EXPECT_EQ(list.records[n - 3].joinKind, quorvel::kJoinEvent6500);
                EXPECT_EQ(list.records[n - 2].joinKind, quorvel::kJoinEndlessTrial);
                EXPECT_EQ(list.records[n - 1].joinKind, quorvel::kJoinEvent7000);
                for (size_t i = n - 5; i < n; ++i) EXPECT_NE(list.records[i].joinButtonStyle, 0u) << i;
                break;
            }
            case 0x3c07: {
                ASSERT_LT(join, sizeof joinKinds);
                quorvel::ActivityJoinReply r;
                ASSERT_TRUE(r.decode(p.get(), joinKinds[join]));
                EXPECT_TRUE(atEnd(p)) << "join " << join;
                if (join >= 7) {
                    EXPECT_TRUE(a.body.empty() && a.flag == 0) << "the world boss and the events ask on";
                }
                if (join == 6) {
                    EXPECT_FALSE(r.text.empty());
                }
                if (join == 5) {
                    EXPECT_EQ(r.asPopUp, 1u);
                }
                if (join == 4) {
                    EXPECT_EQ(r.windowCode, 14u) << "the wishing well";
                }
                ++join;
                break;
            }
            case 0x6201: {
                quorvel::ActivityAnswerResponse q;
                ASSERT_TRUE(q.decode(p.get()));
                EXPECT_EQ(q.questions.size(), 3u);
                EXPECT_EQ(q.startAtOnce, 0);
                EXPECT_TRUE(atEnd(p));
                break;
            }
            case 0x3c0a: {  // a reward's popup
                if (a.flag != 0) {
                    EXPECT_FALSE(quorvel::Response::readServerMessage(p.get()).empty());
                    ++refusedDetails;
                } else {
                    quorvel::PropItemDetailInfoReponse d;
                    ASSERT_TRUE(d.decode(p.get()));
                    rewardDetails.insert(d.name);
                }
                EXPECT_TRUE(atEnd(p));
                break;
            }
            default: ADD_FAILURE() << a.reply;
        }
    }
    EXPECT_EQ(join, 11u);
    EXPECT_EQ(rewardDetails, (std::set<std::string>{"Ruby", "Iron Sword", "Leather Vest", "Topaz", "Ember Blade"}));
    EXPECT_EQ(refusedDetails, 1);
    EXPECT_EQ(seen, (std::set<std::string>{"0x3c05", "0x3c01", "0x3c03", "0x3c07", "0x6201", "0x6203", "0x3c0a"}));
}

// Until its open reply the well draws nothing and the boss's and the
// events' joins only ask on: a world whose list offers them but leaves
// where they lead unanswered looks as if the joins went unanswered.
// Whatever modules the world has, each of those requests is answered, and
// once, the seal battle's way out with it.
TEST(ActivitiesStandin, TheWellsTheWorldBosssAndTheEventsJoinsLeadSomewhereInEveryWorld) {
    struct Case {
        const char* flags;
    } cases[] = {{"activities=True"}, {"activities=True, events=True"}, {"activities=True, dungeons=True"},
                 {"activities=True, events=True, dungeons=True, mounts=True"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        const std::vector<Answer> all = nettest::standinAnswers(
            std::string("import world\nfull = world.world_script(1, still=True, ") + c.flags +
            ")['replies']\ninto = {k: full.get(k, []) for k in "
                                  "('0x7801', '0x7803', '0x6900', '0x6500', '0x6504', '0x6c50', '0x7000')}\n");
        int opens = 0, wishes = 0, signUps = 0;
        std::map<std::string, int> maps;
        for (const Answer& a : all) {
            if (a.request == "0x7801" && a.reply == "0x7802") {
                ++opens;
                nettest::PacketPtr p = nettest::reply(0x7802, a.body, uint8_t(a.flag));
                auto open = quorvel::decodeReply<quorvel::WishOpenReply>(p.get(), quorvel::WishOpenReply::kTypeField);
                ASSERT_TRUE(open);
                EXPECT_FALSE(open->cards.empty());
            }
            wishes += a.request == "0x7803" && a.reply == "0x7804";
            if (a.reply == "0x9001") ++maps[a.request];
            signUps += a.request == "0x7000" && a.reply == "0x7001";
        }
        EXPECT_EQ(opens, 1);
        EXPECT_EQ(wishes, 2) << "one wish and ten";
        EXPECT_EQ(maps, (std::map<std::string, int>{{"0x6900", 1}, {"0x6500", 1}, {"0x6504", 1}, {"0x6c50", 1}}))
            << "the boss's, the seal battle's and the trial's maps, and home";
        EXPECT_EQ(signUps, 1) << "the snow battle's sign-up";
    }
}

TEST(QuizMessages, EdgesOfTheQuizRankingAndIntimacyReaders) {
    // A question without answers has none.
    nettest::Body b;
    b.u8(0).u8(0).u8(1).str("").str("").u8(0).u8(5).u32(1).u32(1).u8(1).str("Q").u8(0);
    nettest::PacketPtr p = nettest::reply(0x6201, b.bytes(), 0);
    quorvel::ActivityAnswerResponse q;
    ASSERT_TRUE(q.decode(p.get()));
    ASSERT_EQ(q.questions.size(), 1u);
    EXPECT_TRUE(q.questions[0].options.empty());
    // A count the body cannot hold is refused.
    nettest::Body big;
    big.u8(0).u8(0).u8(1).str("").str("").u8(0).u8(5).u32(1).u32(1).u8(200);
    p = nettest::reply(0x6201, big.bytes(), 0);
    EXPECT_FALSE(q.decode(p.get()));

    // A ranking of no rows is 12 bytes and empties what was held.
    quorvel::AchievementResponse rank;
    rank.rows.resize(3);
    nettest::Body none;
    none.u32(4).u32(5).u32(0);
    ASSERT_EQ(none.bytes().size(), 12u);
    p = nettest::reply(0xd05c, none.bytes(), 0);
    ASSERT_TRUE(rank.decode(p.get()));
    EXPECT_TRUE(rank.rows.empty());
    nettest::Body two;
    two.u32(4).u32(5).u32(2);
    for (int i = 0; i < 2; ++i) two.u32(1).u32(2).str("Aster").u32(3).u32(4).u32(5).u32(6);
    p = nettest::reply(0xd05c, two.bytes(), 0);
    ASSERT_TRUE(rank.decode(p.get()));
    std::vector<int64_t> numbers;
    std::vector<std::string> texts;
    rank.toArgs(numbers, texts);
    quorvel::AchievementResponse back;
    ASSERT_TRUE(back.fromArgs(numbers, texts));
    ASSERT_EQ(back.rows.size(), 2u);
    EXPECT_EQ(back.rows[1].name, "Aster");
    EXPECT_EQ(back.rows[1].value6, 6u);
    EXPECT_FALSE(back.fromArgs({1, 2, 3}, {}));

    nettest::Body intimacy;
    intimacy.u32(7).str("Rose").u16(3).u8(1).u16(9).u32(11);
    p = nettest::reply(0x7101, intimacy.bytes(), 0);
    quorvel::IntimacyResponse i;
    ASSERT_TRUE(i.decode(p.get()));
    EXPECT_EQ(i.text, "Rose");
    EXPECT_EQ(i.value5, 11u);
    p = nettest::reply(0x7103, nettest::Body().str("").bytes(), 0);
    quorvel::IntimacyUsedResponse used;
    ASSERT_TRUE(used.decode(p.get()));
    EXPECT_TRUE(used.text.empty());
}

}  // namespace
