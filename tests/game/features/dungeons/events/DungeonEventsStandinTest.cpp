// The sample world's dungeon events (tools/standin/world_dungeons.py,
// written from the wire layouts) decode with the client's own readers to
// their end: the stars after a dungeon's run, the sacrifice offer and the
// quiz's questions and verdicts, the join offer of its loop, and the world
// boss's map with its rankings and countdown notice.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/core/UserData.h"
#include "game/net/DungeonEventMessages.h"
#include "game/net/EndlessTrialMessages.h"
#include "game/net/LegoinUnderCitySacrificeRespose.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"

namespace {

using Answer = nettest::StandinAnswer;

// Runs the sample world's answers through the client's decoders and tallies them by reply type. A
// reply counts only when its case has read it, and the tally at the end shows that none was
// missing.
TEST(DungeonEventsStandin, EveryEventAnswerDecodesToItsEnd) {
    // The script starts from the event replies and adds the quiz, the end of a run and one loop
    // step. The keys it assigns are request types, and each comes back in an answer's request
    // field.
    const std::vector<Answer> all = nettest::standinAnswers(
        "import world, world_dungeons\n"
        "into = world_dungeons.event_replies()\n"
        "into['0x790d'] = world_dungeons.quiz_replies()\n"
        "into['0x3417'] = world_dungeons.run_end()\n"
        "into['0x2006'] = world_dungeons.loops()[0]['steps'][0]\n");
    std::map<std::string, int> count;
    std::vector<size_t> rankings;
    for (const Answer& a : all) {
        SCOPED_TRACE(a.request + " -> " + a.reply);
        // The reply type arrives as text such as "0x4379"; base 16 accepts the 0x in front.
        const uint16_t type = uint16_t(std::stoi(a.reply, nullptr, 16));
        nettest::PacketPtr p = nettest::reply(type, a.body, uint8_t(a.flag));
        switch (type) {
            case 0x4379: {
                quorvel::DungeonStars s;
                ASSERT_TRUE(s.decode(p.get()));
                EXPECT_EQ(s.count, 2);
                break;
            }
            // There is no decoder class in this case: the two numbers are read only to get past
            // them to the text.
            case 0x7921: p->readLong(); p->readInt(); EXPECT_FALSE(p->readString().empty()); break;
            case 0x790c: {
                auto q = quorvel::decodeReply<quorvel::LegoinUnderCitySacrificeRespose>(p.get(), 0x790c);
                ASSERT_TRUE(q);
                EXPECT_FALSE(q->getQuestionText().empty());
                EXPECT_GT(q->getSecondValue(), q->getFirstValue());
                break;
            }
            case 0x790e: {
                std::string refusal;
                // With a flag other than 0 the body is a refusal: decodeReply gives no verdict and
                // puts the server's text into refusal.
                auto v = quorvel::decodeReply<quorvel::SacrificeVerdict>(p.get(), 0x790e, &refusal);
                EXPECT_EQ(!v, a.flag != 0);
                if (a.flag != 0) {
                    EXPECT_EQ(refusal, "Too late.");
                }
                break;
            }
            case 0x6c60: {
                quorvel::EndlessJoinOffer o;
                ASSERT_TRUE(o.decode(p.get()));
                EXPECT_EQ(o.third, 50u);
                break;
            }
            case 0x6906: {
                quorvel::WorldBossRanking r;
                ASSERT_TRUE(r.decode(p.get()));
                // Only the row counts are kept, in the order of the answers, for the comparison at
                // the end.
                rankings.push_back(r.records.size());
                break;
            }
            case 0x6904: {
                quorvel::TimedText t;
                ASSERT_TRUE(t.decode(p.get()));
                EXPECT_FALSE(t.split().title.empty());
                break;
            }
            case 0x9001: {
                // Other requests are answered with a map too. Only the answer to 0x6900 is the
                // world boss's, so the rest are left out of the tally.
                if (a.request != "0x6900") continue;
                quorvel::UserData data;
                (void)data.readMapInfo(p.get());
                EXPECT_EQ(data.scene().sceneKind, 14) << "the world boss's map";
                ++count[a.reply];
                // continue belongs to the for loop, so the map is counted here and skips the
                // end-of-packet checks below.
                continue;
            }
            default:
                // A reply type without a case is passed over uncounted, so it cannot upset the
                // tally.
                continue;
        }
        ++count[a.reply];
        // The two checks belong together: isValid catches a decoder that reads too far, remaining
        // one that stops too early.
        EXPECT_TRUE(p->isValid());
        EXPECT_EQ(p->remaining(), 0u) << "read to its end";
    }
    // The whole map is compared, so a missing type and a surplus reply both fail. Without it, an
    // empty set of answers would pass the loop.
    EXPECT_EQ(count, (std::map<std::string, int>{{"0x4379", 1}, {"0x7921", 1}, {"0x790c", 3}, {"0x790e", 4},
                                                  {"0x6c60", 1}, {"0x6906", 3}, {"0x6904", 1}, {"0x9001", 1}}));
    // The first ranking, or the later one for an account that saw it; then the later.
    EXPECT_EQ(rankings, (std::vector<size_t>{3, 2, 2})) << "three rows, then two";
}

}  // namespace
