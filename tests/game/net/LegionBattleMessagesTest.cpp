// The legion battle's messages: the information reply byte for byte and
// every short body refused, the rankings' counts against the bytes left
// (and places past 127 kept whole), a refusal read as its text only, and
// the result's history amount held to the int range.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/net/LegionBattleMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/TestBody.h"

namespace {

using namespace quorvel;
using nettest::Body;
namespace lb = msg::legionbattle;

// A lead text, three groups of three text and number pairs, then four plain numbers. The groups
// fill rows, fighters and figures in that order, and 0xFFFFFFFF in the third pair must come back
// as -1.
Body infoBody() {
    Body b;
    b.str("lead").str("Dawnwatch").u32(3).str("Ironhold").u32(2).str("Oath").u32(0xFFFFFFFFu);
    b.str("Corin").u32(14).str("Aster").u32(9).str("Dalia").u32(6);
    b.str("North").u32(40).str("Mill").u32(25).str("Stone").u32(10);
    return b.u32(9).u32(310).u32(10).u32(3);
}

TEST(LegionBattleInfoResponse, ReadsEveryFieldInWireOrderAndRefusesEveryPrefix) {
    const Body body = infoBody();
    nettest::PacketPtr p = nettest::reply(lb::kInfoReply, body);
    ReplyHolder<LegionBattleInfoResponse> r = decodeReply<LegionBattleInfoResponse>(p.get(), lb::kInfoReply);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->leadText, "lead");
    EXPECT_EQ(r->rows[0].text, "Dawnwatch");
    EXPECT_EQ(r->rows[0].value, 3);
    EXPECT_EQ(r->rows[1].text, "Ironhold");
    EXPECT_EQ(r->rows[1].value, 2);
    EXPECT_EQ(r->rows[2].text, "Oath");
    EXPECT_EQ(r->rows[2].value, -1) << "numbers compare signed";
    EXPECT_EQ(r->fighters[0].text, "Corin");
    EXPECT_EQ(r->fighters[0].value, 14);
    EXPECT_EQ(r->fighters[1].text, "Aster");
    EXPECT_EQ(r->fighters[1].value, 9);
    EXPECT_EQ(r->fighters[2].text, "Dalia");
    EXPECT_EQ(r->fighters[2].value, 6);
    EXPECT_EQ(r->figures[0].text, "North");
    EXPECT_EQ(r->figures[0].value, 40);
    EXPECT_EQ(r->figures[1].text, "Mill");
    EXPECT_EQ(r->figures[1].value, 25);
    EXPECT_EQ(r->figures[2].text, "Stone");
    EXPECT_EQ(r->figures[2].value, 10);
    EXPECT_EQ(r->zjValue, 9);
    EXPECT_EQ(r->zj1Value, 310);
    EXPECT_EQ(r->countdownSeconds, 10);
    EXPECT_EQ(r->qcanValue, 3);
    EXPECT_EQ(p->remaining(), 0u);

    const std::vector<uint8_t>& all = body.bytes();
    // Any cut must lose the whole reply, even one that falls cleanly between two fields, such as
    // before the last number.
    for (size_t n = 0; n < all.size(); ++n) {
        nettest::PacketPtr cut = nettest::reply(lb::kInfoReply, std::vector<uint8_t>(all.begin(), all.begin() + n));
        EXPECT_FALSE(decodeReply<LegionBattleInfoResponse>(cut.get(), lb::kInfoReply)) << n << " bytes";
    }
}

// count is written as given and rows says how many follow, so the two can disagree. Row i is named
// N and i and has the value 100 + i: the last of ten is N9 with 109.
Body ranking(int32_t ownRank, uint32_t count, int rows) {
    Body b;
    b.u32(uint32_t(ownRank)).u32(count);
    for (int i = 0; i < rows; ++i) b.str("N" + std::to_string(i)).str("3").str("1").u32(uint32_t(100 + i));
    return b;
}

// Counts are signed 32-bit values: 0xFFFFFFF0 is -16 and gives no rows, while 1000000 with two
// rows in the body fails, as does 3 with two. Own rank is read before the count, so it is kept
// when there are no rows. 130 rows go past what a signed byte can hold; a place kept in one would
// turn 130 into -126.
TEST(LegionBattleRankings, CountAgainstTheBytesLeftPlacesWholeAndRefusalsAsText) {
    struct Case {
        const char* what;
        Body body;
        uint8_t flag;
        bool decodes;
        int32_t ownRank;
        size_t rows;
    } cases[] = {
        {"ten rows", ranking(5, 10, 10), 0, true, 5, 10},
        {"count 0 keeps the own place", ranking(7, 0, 0), 0, true, 7, 0},
        {"a negative count is no rows", ranking(2, 0xFFFFFFF0u, 0), 0, true, 2, 0},
        {"more rows than bytes", ranking(1, 1000000, 2), 0, false, 0, 0},
        {"the last row short", ranking(1, 3, 2), 0, false, 0, 0},
        {"past 127 rows", ranking(130, 130, 130), 0, true, 130, 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (uint16_t type : {lb::kPersonListReply, lb::kLegionListReply}) {
            nettest::PacketPtr p = nettest::reply(type, c.body, c.flag);
            // Both list types share this class and layout; the type is given to the constructor,
            // so one table covers the two.
            LegionBattleLBResponse r(type);
            ASSERT_EQ(r.decode(p.get()), c.decodes);
            if (!c.decodes) continue;
            EXPECT_EQ(r.ownRank, c.ownRank);
            ASSERT_EQ(r.rows.size(), c.rows);
            // The places are not in the body. The reader numbers the rows from 1 in the order they
            // arrive.
            for (size_t i = 0; i < r.rows.size(); ++i) EXPECT_EQ(r.rows[i].position, int32_t(i + 1));
            if (!r.rows.empty()) {
                EXPECT_EQ(r.rows.back().name, "N" + std::to_string(c.rows - 1));
                EXPECT_EQ(r.rows.back().detail, "3");
                EXPECT_EQ(r.rows.back().nation, "1");
                EXPECT_EQ(r.rows.back().value, uint32_t(100 + c.rows - 1));
            }
            EXPECT_EQ(p->remaining(), 0u);
        }
    }
    Body refusal;
    refusal.str("Ranking closed");
    nettest::PacketPtr p = nettest::reply(lb::kLegionListReply, refusal, 1);
    std::string message;
    // A refusal gives an empty holder, just as a broken body does. What tells them apart is the
    // text put into message and a packet that is still valid.
    EXPECT_FALSE(decodeReply<LegionBattleLegionLBResponse>(p.get(), lb::kLegionListReply, &message));
    EXPECT_EQ(message, "Ranking closed");
    EXPECT_TRUE(p->isValid());
    EXPECT_EQ(p->remaining(), 0u) << "a refusal is its text only";
}

TEST(LegionBattleResultResponse, ReadsInWireOrderAndHoldsTheHistoryAmountToTheIntRange) {
    // The amount is the sum of the first two numbers, held to the int range: -40 + 10 is -30,
    // twice INT_MAX stops at INT_MAX, and INT_MIN - 1 stops at INT_MIN. Adding them as plain ints
    // would overflow in the last two rows, which is undefined behaviour in C++.
    struct Case {
        uint32_t tx1, tx2;
        int32_t amount;
    } cases[] = {
        {120, 30, 150},
        {0, 0, 0},
        {uint32_t(-40), 10, -30},
        {uint32_t(INT_MAX), uint32_t(INT_MAX), INT_MAX},
        {uint32_t(INT_MIN), uint32_t(-1), INT_MIN},
    };
    for (const Case& c : cases) {
        Body b;
        // The leading text is not checked but has to be read past, or every number after it would
        // shift. Flag 1 would mean a refusal for a ranking; here the fields are read all the same.
        b.str("ignored").u32(c.tx1).u32(c.tx2).u32(2).u32(500).u32(uint32_t(-80));
        nettest::PacketPtr p = nettest::reply(lb::kResult, b, 1);
        LegionBattleResultResponse r;
        ASSERT_TRUE(r.decode(p.get())) << "read whatever the flag";
        EXPECT_EQ(r.tx1Value, int32_t(c.tx1));
        EXPECT_EQ(r.tx2Value, int32_t(c.tx2));
        EXPECT_EQ(r.tx22Count, 2);
        // The wire order is not that of the names: tx4Value, 500, comes before tx3Value, -80.
        EXPECT_EQ(r.tx4Value, 500);
        EXPECT_EQ(r.tx3Value, -80);
        EXPECT_EQ(r.historyAmount(), c.amount) << c.tx1 << " + " << c.tx2;
    }
    Body shortBody;
    // Only two of the five numbers are there, so the read has to fail although both parts of the
    // history amount have arrived.
    shortBody.str("ignored").u32(1).u32(2);
    nettest::PacketPtr p = nettest::reply(lb::kResult, shortBody);
    LegionBattleResultResponse r;
    EXPECT_FALSE(r.decode(p.get()));
}

TEST(LegionBattleRequests, RankingRequestsAreEmpty) {
    LegionBattlePersonLBRequest person;
    LegionBattleLegionLBRequest legion;
    EXPECT_EQ(person.getType(), lb::kPersonList);
    EXPECT_EQ(legion.getType(), lb::kLegionList);
    // These requests carry nothing but their type, so a wrong type constant is the one thing that
    // could send the wrong ranking.
    EXPECT_EQ(nettest::requestBody(person), "");
    EXPECT_EQ(nettest::requestBody(legion), "");
}

}  // namespace
