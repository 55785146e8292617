// The sample world's player rankings over the wire (tools/standin/
// world_rankings.py, world_pvp.py): the own line, the own row and the window
// where the player earns the figure say one number, read with the client's
// own readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/net/ArenaMessages.h"
#include "game/net/BattlefieldMessages.h"
#include "game/net/MountMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/QuizMessages.h"
#include "game/net/RankingMessages.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/TestBody.h"
#include "tests/support/net/WorldStandin.h"

using namespace quorvel;

namespace ranking_figures {

using qvtest::lastOf;
using qvtest::WorldFrame;

// A player ranking as the windows draw it, whichever reply it came in.
struct Row {
    // The replies name and type their fields differently; this common form lets one set of checks
    // serve them all.
    int32_t rank = 0;
    uint32_t roleId = 0;
    std::string name;
    uint32_t profession = 0, nation = 0, first = 0, second = 0;
};
struct Standing {
    // False when the reply could not be decoded. The other fields then hold just their defaults,
    // so check this first.
    bool read = false;
    int32_t ownFigure = 0, ownRank = 0;
    std::vector<Row> rows;
};

template <class Reply>
Standing chartOf(NetPackage* p) {
    Standing s;
    // The packet's own type is given as the expected one, because the same arena record comes
    // under two reply types: this week's charts and 0xd05f for last week's.
    auto r = decodeReply<Reply>(p, p->getType());
    if (r == nullptr) return s;
    s.read = true;
    s.ownFigure = r->ownFigure;
    s.ownRank = r->ownRank;
    for (const LBBattleRow& e : r->rows) {
        s.rows.push_back({e.rank, e.roleId, e.name, e.profession, e.nation, e.firstNumber, e.secondNumber});
    }
    return s;
}

Standing achievementOf(NetPackage* p) {
    Standing s;
    // Here the type is fixed, as there is one achievement reply. Its fields have only numbered
    // names, so the order below decides what they mean: in a row value1 is the rank and value2 the
    // role's id, and in the head value1 is the figure and value2 the rank.
    auto r = decodeReply<AchievementResponse>(p, AchievementResponse::kTypeField);
    if (r == nullptr) return s;
    s.read = true;
    s.ownFigure = int32_t(r->value1);
    s.ownRank = int32_t(r->value2);
    for (const auto& e : r->rows) s.rows.push_back({int32_t(e.value1), e.value2, e.name, e.value3, e.value4, e.value5, e.value6});
    return s;
}

// The player's standing in the arena or the battlefield as its menu shows
// it (p2 points, p4 wins, p6 rank).
struct MenuFigures {
    bool read = false;
    uint32_t points = 0, wins = 0;
    int32_t rank = 0;
};

// Works for any record that has decode and the three valueP fields. If decoding fails, the result
// keeps read as false.
template <class Record>
MenuFigures menuOf(NetPackage* p) {
    MenuFigures m;
    Record r;
    if (!r.decode(p)) return m;
    return {true, r.valueP2, r.valueP4, r.valueP6};
}

// Turns a received frame back into a packet with the same type and flag, so the client's own
// readers work on it as on a live reply.
nettest::PacketPtr packetOf(const WorldFrame& f) { return nettest::reply(f.type, f.body, f.flag); }

class RankingFiguresStandinTest : public qvtest::WorldStandinTest {
protected:
    void SetUp() override {
        // The switches choose which parts of the sample world the server offers. Each test below
        // needs some of them, so a dropped one shows up as a reply that never comes.
        ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--bag", "--rankings", "--pvp", "--rewards", "--mounts"}));
        // The player's own data comes while entering the world, so it is looked up among the
        // frames kept from then.
        const WorldFrame* info = lastOf(entered, 0x2101);
        ASSERT_NE(info, nullptr);
        nettest::PacketPtr p = packetOf(*info);
        name = p->readString();
        // This byte is not used, but it has to be read: the reads go strictly in order, and
        // without it nation and profession would each be taken from the wrong place.
        p->readByte();
        nation = p->readByte();
        profession = p->readByte();
    }

    // Sends a request without a body and waits for its reply, passing over other frames. If the
    // reply does not come, the result is an empty packet of type 0 with flag 0xff and not null, so
    // the caller can still hand it to a reader and then fail on its own check.
    nettest::PacketPtr ask(uint16_t type, uint16_t reply) {
        client.send(type);
        const std::vector<WorldFrame> frames = client.readUntil(reply);
        if (frames.empty() || frames.back().type != reply) return nettest::reply(0, std::vector<uint8_t>(), 0xff);
        return packetOf(frames.back());
    }

    // The list in order, the player on its own rank's row alone, with the
    // own line's figure, the entered role's id, profession and nation.
    void expectOneFigure(const Standing& s) {
        ASSERT_TRUE(s.read);
        // These two checks make the index below valid: rank 1 is row 0, and a rank of 0 or past
        // the list's end would read outside it.
        ASSERT_GT(s.ownRank, 0) << "ranked";
        ASSERT_LE(size_t(s.ownRank), s.rows.size());
        const Row& own = s.rows[size_t(s.ownRank - 1)];
        EXPECT_EQ(own.name, name);
        EXPECT_EQ(own.roleId, qvtest::kSampleRole);
        EXPECT_EQ(int32_t(own.first), s.ownFigure) << "the own row against the own line";
        EXPECT_EQ(own.profession, profession);
        EXPECT_EQ(own.nation, nation);
        for (size_t i = 0; i < s.rows.size(); ++i) {
            EXPECT_EQ(s.rows[i].rank, int32_t(i) + 1);
            // Both sides must agree for every row. With own rank 3, the third row has to carry the
            // player's name and no other row may, so a player listed twice fails too.
            EXPECT_EQ(s.rows[i].name == name, int32_t(i) + 1 == s.ownRank) << "row " << i + 1;
            if (i > 0) {
                // Equal figures next to each other are allowed; only a rise down the list is
                // wrong.
                EXPECT_LE(s.rows[i].first, s.rows[i - 1].first) << "row " << i + 1;
            }
        }
    }

    // The frames up to one of type `until`, the stand-in's scripted pauses
    // ended as they come (held on game time, told on).
    std::vector<WorldFrame> pastPauses(uint16_t until) {
        std::vector<WorldFrame> out;
        // Each turn moves the server's time on by 1000 and then listens for up to 250 ms, so a
        // result that never comes ends the loop after 40 turns, about ten seconds. A failed
        // tellTime ends it at once. In both cases the frames so far are returned, so callers must
        // check the type of the last one.
        for (int turn = 1; turn <= 40; ++turn) {
            if (server->tellTime(1000.0 * turn, true) < 0) break;
            const std::vector<WorldFrame> more = client.read(until, std::chrono::milliseconds(250));
            out.insert(out.end(), more.begin(), more.end());
            if (!out.empty() && out.back().type == until) break;
        }
        return out;
    }

    std::string name;
    uint32_t nation = 0, profession = 0;
};

TEST_F(RankingFiguresStandinTest, TheOwnLineTheOwnRowAndTheMenuSayOneFigure) {
    struct Case {
        const char* what;
        uint16_t request, reply;
        // A plain function pointer, so each row of the table can name the reader that fits its
        // reply, and one loop serves all of them.
        Standing (*read)(NetPackage*);
        uint16_t menu, menuReply;  // 0: no menu shows this week's figures
        MenuFigures (*readMenu)(NetPackage*);
    };
    const Case cases[] = {
        {"arena", msg::arena::kCharts, msg::arena::kChartsReply, chartOf<PVPResponseToCharts>, msg::arena::kMenu,
         msg::arena::kMenuReply, menuOf<PvpResponseToMenuInfo>},
        {"arena, last week", 0x5c39, 0xd05f, chartOf<PVPResponseToCharts>, 0, 0, nullptr},
        {"battlefield", msg::ranking::kBattle, msg::ranking::kBattleReply, chartOf<LBBattleResponse>,
         msg::battlefield::kList, msg::battlefield::kListReply, menuOf<BattlefieldListResponse>},
        {"achievements", msg::ranking::kAchievement, msg::ranking::kAchievementReply, achievementOf, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nettest::PacketPtr p = ask(c.request, c.reply);
        const Standing s = c.read(p.get());
        // A failed ASSERT inside the helper leaves only the helper. The wrapper stops the test as
        // well, which the index by ownRank further down relies on.
        ASSERT_NO_FATAL_FAILURE(expectOneFigure(s));
        // No menu shows these figures, so readMenu is null and must not be called.
        if (c.menu == 0) continue;
        nettest::PacketPtr mp = ask(c.menu, c.menuReply);
        const MenuFigures m = c.readMenu(mp.get());
        ASSERT_TRUE(m.read);
        EXPECT_EQ(int32_t(m.points), s.ownFigure);
        EXPECT_EQ(m.rank, s.ownRank);
        // The second number of an arena or battlefield row is the count of wins, so it has to
        // match the menu's.
        EXPECT_EQ(m.wins, s.rows[size_t(s.ownRank - 1)].second);
    }
}

// A won fight's gain joins the points its result shows, and the ranking and
// the menu show them next: the figure, the own row, a win more.
TEST_F(RankingFiguresStandinTest, AWonFightsGainIsTheRankingsAndTheMenusNext) {
    struct Case {
        const char* what;
        uint16_t enter, result;
        // The player's gain and, where the result shows it, the points after.
        void (*read)(NetPackage*, const std::string& name, int32_t* gain, int32_t* shown);
        uint16_t request, reply;
        Standing (*standing)(NetPackage*);
        uint16_t menu, menuReply;
        MenuFigures (*readMenu)(NetPackage*);
    };
    const Case cases[] = {
        {"arena", 0x5c24, PVPNotifyToFightResult::kTypeField,
         [](NetPackage* p, const std::string& name, int32_t* gain, int32_t* shown) {
             // ASSERT can only be used in a function that returns nothing, so the lambda hands its
             // results out through the pointers. The caller's ASSERT_NO_FATAL_FAILURE then stops
             // the test if one fails.
             auto r = decodeReply<PVPNotifyToFightResult>(p, PVPNotifyToFightResult::kTypeField);
             ASSERT_NE(r, nullptr);
             ASSERT_EQ(r->first.name, name);
             *gain = r->first.change;
             *shown = int32_t(r->first.value6);
         },
         msg::arena::kCharts, msg::arena::kChartsReply, chartOf<PVPResponseToCharts>, msg::arena::kMenu,
         msg::arena::kMenuReply, menuOf<PvpResponseToMenuInfo>},
        {"battlefield", 0x5c03, msg::battlefield::kResult,
         [](NetPackage* p, const std::string& name, int32_t* gain, int32_t*) {
             auto r = decodeReply<BattlefieldResultResponse>(p, BattlefieldResultResponse::kTypeField);
             ASSERT_NE(r, nullptr);
             ASSERT_FALSE(r->firstCamp.empty());
             ASSERT_EQ(r->firstCamp[0].name, name);
             *gain = int32_t(r->firstCamp[0].values[6]);
         },
         msg::ranking::kBattle, msg::ranking::kBattleReply, chartOf<LBBattleResponse>, msg::battlefield::kList,
         msg::battlefield::kListReply, menuOf<BattlefieldListResponse>},
    };
    // Must come before the first fight: from here on the server's pauses end only when pastPauses
    // tells it the time, so the test does not depend on how fast the machine is.
    ASSERT_TRUE(server->holdPauses());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The packet lives only until the end of this statement. That is enough, because a
        // Standing holds its own copies.
        const Standing before = c.standing(ask(c.request, c.reply).get());
        ASSERT_NO_FATAL_FAILURE(expectOneFigure(before));
        client.send(c.enter, {1});
        const std::vector<WorldFrame> fight = pastPauses(c.result);
        ASSERT_FALSE(fight.empty());
        ASSERT_EQ(fight.back().type, c.result) << "the fight's result";
        // The battlefield's result does not show the points, so its reader leaves shown at -1 and
        // the comparison below is skipped. The gain starts at 0, so a reader that found none fails
        // the check for a won fight.
        int32_t gain = 0, shown = -1;
        nettest::PacketPtr rp = packetOf(fight.back());
        ASSERT_NO_FATAL_FAILURE(c.read(rp.get(), name, &gain, &shown));
        ASSERT_GT(gain, 0) << "a won fight";

        const Standing after = c.standing(ask(c.request, c.reply).get());
        ASSERT_NO_FATAL_FAILURE(expectOneFigure(after));
        // The fight must add its gain exactly once: 100 points and a gain of 12 have to read 112
        // in the ranking and in the menu.
        EXPECT_EQ(after.ownFigure, before.ownFigure + gain);
        if (shown >= 0) {
            EXPECT_EQ(shown, after.ownFigure) << "the result's points";
        }
        // Not strictly better, since a small gain may not be enough to pass the next player.
        EXPECT_LE(after.ownRank, before.ownRank);
        // The player may have moved up, so each list is read at its own rank and not at one shared
        // row.
        EXPECT_EQ(after.rows[size_t(after.ownRank - 1)].second, before.rows[size_t(before.ownRank - 1)].second + 1)
            << "a win more";
        const MenuFigures m = c.readMenu(ask(c.menu, c.menuReply).get());
        ASSERT_TRUE(m.read);
        EXPECT_EQ(int32_t(m.points), after.ownFigure);
        EXPECT_EQ(m.rank, after.ownRank);
        EXPECT_EQ(m.wins, after.rows[size_t(after.ownRank - 1)].second);
    }
}

// The mount ranking's own rows are the stable's mounts with the powers the
// stable shows, and its own figure the strongest one's.
TEST_F(RankingFiguresStandinTest, TheMountRankingListsTheStablesMountsWithTheirPowers) {
    auto stable = decodeReply<MountListResponse>(ask(0x6001, 0x6002).get(), MountListResponse::kTypeField);
    ASSERT_NE(stable, nullptr);
    ASSERT_FALSE(stable->mounts.empty());
    auto ranking = decodeReply<LBRidingResponse>(ask(msg::ranking::kRiding, msg::ranking::kRidingReply).get(),
                                                 LBRidingResponse::kTypeField);
    ASSERT_NE(ranking, nullptr);
    uint32_t strongest = 0;
    size_t ranked = 0;
    for (const MountRecord& m : stable->mounts) strongest = std::max(strongest, m.power);
    EXPECT_EQ(uint32_t(ranking->ownFigure), strongest);
    // There is one entry for each mount in the stable, also for those that did not make the
    // ranking. Their rank is below 1 and the loop skips them.
    EXPECT_EQ(ranking->ownRanks.size(), stable->mounts.size());
    for (int32_t rank : ranking->ownRanks) {
        if (rank < 1) continue;
        // Checked before the row is taken, as a rank past the end of the list would read outside
        // it.
        ASSERT_LE(size_t(rank), ranking->rows.size());
        const LBRidingRow& row = ranking->rows[size_t(rank - 1)];
        EXPECT_EQ(row.second, name) << "rank " << rank;
        // In a row, first is the mount's name and second its owner's. The mount is looked up by
        // name, so this relies on the stable not holding two of the same name with different
        // powers.
        const auto mount = std::find_if(stable->mounts.begin(), stable->mounts.end(),
                                        [&row](const MountRecord& m) { return m.name == row.first; });
        ASSERT_NE(mount, stable->mounts.end()) << row.first;
        EXPECT_EQ(row.figure, mount->power) << row.first;
        ++ranked;
    }
    // Without this the test would pass even if every mount were skipped as unranked, and no power
    // would have been compared.
    EXPECT_GT(ranked, 0u);
    for (size_t i = 0; i < ranking->rows.size(); ++i) {
        EXPECT_EQ(ranking->rows[i].rank, i + 1);
        if (i > 0) {
            EXPECT_LE(ranking->rows[i].figure, ranking->rows[i - 1].figure) << "row " << i + 1;
        }
    }
}

// The achievement points are the bag's and the rewards hub's: a claimed
// entry's points raise the ranking's figure and move the player up.
TEST_F(RankingFiguresStandinTest, TheAchievementRankingWeighsThePointsTheBagCounts) {
    const Standing before = achievementOf(ask(msg::ranking::kAchievement, msg::ranking::kAchievementReply).get());
    ASSERT_NO_FATAL_FAILURE(expectOneFigure(before));
    nettest::PacketPtr bag = ask(0x3523, 0x3524);
    // The bag's reply begins with the points, so one read is enough.
    EXPECT_EQ(int32_t(bag->readInt()), before.ownFigure);

    client.send(0x5304, {1, 0, 0, 0, 12, 0, 0, 0});
    // Waiting for this reply makes sure the claim has been handled before the ranking is asked for
    // again. Otherwise the old figure could come back.
    ASSERT_NE(lastOf(client.readUntil(0x531c), 0x531c), nullptr) << "the claim's points";
    const Standing after = achievementOf(ask(msg::ranking::kAchievement, msg::ranking::kAchievementReply).get());
    ASSERT_NO_FATAL_FAILURE(expectOneFigure(after));
    // The bag has to be asked again, as the earlier packet holds the count from before the claim.
    bag = ask(0x3523, 0x3524);
    EXPECT_EQ(int32_t(bag->readInt()), after.ownFigure);
    EXPECT_GT(after.ownFigure, before.ownFigure);
    // Strictly better, unlike after a fight. This depends on the sample data: the player must not
    // be first beforehand, and the claimed points must be enough to pass the next one up. Keep
    // that in mind when changing the sample world's rankings.
    EXPECT_LT(after.ownRank, before.ownRank) << "more points, a better rank";
}

}  // namespace ranking_figures
