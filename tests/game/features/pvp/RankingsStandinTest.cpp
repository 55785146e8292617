// The sample world's ranking answers (tools/standin/world_rankings.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end, with the player in some lists.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/net/ArenaMessages.h"
#include "game/net/BattlefieldMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/QuizMessages.h"
#include "game/net/RankingMessages.h"
#include "game/net/Response.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using namespace quorvel;

// Decodes a table and checks that its row count lies between least and most, both included. A
// count out of range fails the test but still returns true, so the result speaks for decoding
// alone.
template <class T>
bool decodeAs(NetPackage* p, size_t least, size_t most) {
    T r;
    // The type is set before decoding because one class can serve two messages: 0xd05a and 0xd05f
    // share a reader, as do 0xd05d and 0xd05e.
    r.setType(p->getType());
    if (!r.decode(p)) return false;
    EXPECT_GE(r.rows.size(), least);
    EXPECT_LE(r.rows.size(), most);
    return true;
}

TEST(RankingsStandin, EveryAnswerDecodesToItsEnd) {
    const auto all = nettest::standinAnswers("import world, world_rankings\ninto = world_rankings.merge({})\n");
    std::map<std::string, int> refusals;
    bool playerListed = false;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer& a, NetPackage* p) {
        // Refusals are taken out first, since they carry a message instead of a table and the
        // readers below do not apply. An empty message counts as a failure.
        if (Response::isErrorReply(p)) {
            ++refusals[a.reply];
            return !Response::readServerMessage(p).empty();
        }
        switch (p->getType()) {
            case 0xd055: {
                LBCapableResponse r;
                if (!r.decode(p)) return false;
                EXPECT_EQ(r.rows.size(), 40u);
                // A power no gear moves, above every other player's.
                EXPECT_EQ(r.ownRank, 1);
                playerListed |= r.rows[0].name == "Aster";
                return true;
            }
            case 0xd057: return decodeAs<LBLegionResponse>(p, 30, 30);
            case 0xd059: {
                LBRidingResponse r;
                if (!r.decode(p)) return false;
                EXPECT_EQ(r.ownRanks.size(), 3u) << "the stable's three mounts";
                EXPECT_EQ(r.rows.size(), 50u);
                return true;
            }
            case 0xd05a: case 0xd05f: return decodeAs<PVPResponseToCharts>(p, 30, 120);
            case 0xd05d: case 0xd05e: return decodeAs<LBBattleResponse>(p, 30, 120);
            case 0x5c37: {
                AwardsArticlesResponse r;
                if (!r.decode(p)) return false;
                EXPECT_EQ(r.groups.size(), 3u);
                return true;
            }
            case 0xd05c: {
                AchievementResponse r;
                if (!r.decode(p)) return false;
                // value2 is the player's own rank, and zero would mean not ranked.
                EXPECT_GT(r.value2, 0u) << "the player ranked";
                EXPECT_EQ(r.rows.size(), 25u);
                return true;
            }
            // A type without a case here is reported as not decoded, so a new kind of answer needs
            // a case as well as an entry in the set below.
            default: return false;
        }
    });
    // The set must match exactly, so an answer that goes missing fails as surely as an unexpected
    // one. Repeated types count once, which is why refusals are counted in a map of their own.
    EXPECT_EQ(seen, (std::set<std::string>{"0xd055", "0xd057", "0xd059", "0xd05a", "0xd05f", "0xd05d", "0xd05e",
                                            "0x5c37", "0xd05c"}));
    EXPECT_EQ(refusals, (std::map<std::string, int>{{"0xd057", 1}})) << "the legion ranking refuses first";
    EXPECT_TRUE(playerListed);
}

}  // namespace
