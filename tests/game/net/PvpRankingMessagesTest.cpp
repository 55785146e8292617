// The arena, ranking, battlefield and award messages: decoded from bodies
// written here by their wire layouts, every prefix refused, and forged
// counts that the body cannot hold allocate nothing.
#include <gtest/gtest.h>

#include <functional>

#include "game/net/ArenaMessages.h"
#include "game/net/BattlefieldMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/RankingMessages.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "tests/game/net/NetTestSupport.h"
#include "tests/game/net/RequestTableSupport.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;

namespace {

// Sends the body under the type number that out itself reports, so T must know its type before it
// is decoded. The packet is local to this call, so callers check the fields of out after the
// packet has gone out of scope.
template <class T>
bool pvpDecodes(const Body& body, T& out, uint8_t flag = 0) {
    nettest::PacketPtr p = nettest::reply(out.getType(), body, flag);
    return out.decode(p.get());
}

// Tries every length from 0 to size - 1 and leaves out the whole body, which is valid. A fresh T
// for each length keeps fields from an earlier attempt out of the next one. T cannot be deduced
// from the arguments, so callers name it.
template <class T>
void pvpEveryPrefixRefused(const Body& body) {
    for (size_t n = 0; n < body.size(); ++n) {
        T r;
        nettest::PacketPtr p = nettest::reply(r.getType(), body.prefix(n));
        EXPECT_FALSE(r.decode(p.get())) << n << " of " << body.size();
    }
}

// Appends to b in place; the returned Body is a copy that callers may ignore. The role id is
// derived from the rank as 1000 + rank, so rank 1 gives 1001 and a row can be recognised by its
// id.
Body battleRow(Body& b, int32_t rank, const std::string& name, uint32_t first = 7, uint32_t second = 9) {
    return b.u32(uint32_t(rank)).u32(1000 + uint32_t(rank)).str(name).u8(2).u8(1).u32(first).u32(second);
}

// The count byte and the number of entries written are separate, so a body can claim more than it
// holds. Entry i gets mode i + 1 and label "Go i", and the fixed trailer 4, 6, 222 shows whether
// the reader stopped at the right byte after the entries.
Body menu(uint8_t count, int entries) {
    Body b;
    b.str("Arena").u8(count);
    for (int i = 0; i < entries; ++i) b.u8(uint32_t(i + 1)).str("Go " + std::to_string(i)).u8(9).u16(8).u16(7).u8(3);
    return b.u8(4).u8(6).u32(222);
}

}  // namespace

TEST(PvpRankingMessages, MenuRecordCountsAndTrailer) {
    struct Case {
        uint8_t count;
        int entries;
        size_t expected;
    };
    // As signed bytes 0x80 is -128 and 0xff is -1, so both mean no entries and the trailer must be
    // read directly after the count.
    for (const Case c : {Case{0, 0, 0}, Case{0x80, 0, 0}, Case{0xff, 0, 0}, Case{2, 2, 2}}) {
        const Body body = menu(c.count, c.entries);
        // Both message classes share the PvpMenuRecord layout, so the same body has to give the
        // same fields through either one.
        for (bool arena : {true, false}) {
            std::unique_ptr<PvpMenuRecord> r(arena ? static_cast<PvpMenuRecord*>(new PvpResponseToMenuInfo())
                                                   : new BattlefieldListResponse());
            ASSERT_TRUE(pvpDecodes(body, *r)) << int(c.count);
            EXPECT_EQ(r->title, "Arena");
            ASSERT_EQ(r->entries.size(), c.expected);
            EXPECT_EQ(r->valueP4, 4);
            EXPECT_EQ(r->valueP6, 6);
            EXPECT_EQ(r->valueP2, 222u);
            if (c.expected == 2) {
                EXPECT_EQ(r->entries[1].mode, 2);
                EXPECT_EQ(r->entries[1].label, "Go 1");
                EXPECT_EQ(r->entries[1].icon, 3);
            }
        }
    }
    pvpEveryPrefixRefused<PvpResponseToMenuInfo>(menu(2, 2));
    pvpEveryPrefixRefused<BattlefieldListResponse>(menu(2, 2));
    // A count the body cannot hold.
    BattlefieldListResponse forged;
    // 100 is still positive as a signed byte, so it is a real count and is refused, where 0x80
    // above would mean none. The entry that is present must not be kept either.
    EXPECT_FALSE(pvpDecodes(menu(100, 1), forged));
    EXPECT_TRUE(forged.entries.empty());
}

TEST(PvpRankingMessages, MenuAndListTravelWholeToTheirWindows) {
    // Created with plain new because the object is reference counted: the test owns one reference
    // and gives it up through release below.
    auto* list = new BattlefieldListResponse();
    ASSERT_TRUE(pvpDecodes(menu(2, 2), *list));
    std::shared_ptr<AbstractMessage> args = list->toArgs();
    list->release();  // the holder's reference keeps it
    const BattlefieldListResponse* back = PvpMenuRecord::fromArgs<BattlefieldListResponse>(args);
    // The window gets the very object that was decoded, not a copy, so the pointers must be equal.
    ASSERT_EQ(back, list);
    EXPECT_EQ(back->entries.size(), 2u);
    EXPECT_EQ(back->entries[0].label, "Go 0");
    // Both classes derive from PvpMenuRecord, so the lookup has to test the exact class and not
    // just the shared base.
    EXPECT_EQ(PvpMenuRecord::fromArgs<PvpResponseToMenuInfo>(args), nullptr) << "a list is not the arena menu";
    EXPECT_EQ(PvpMenuRecord::fromArgs<PvpResponseToMenuInfo>(nullptr), nullptr);
}

TEST(PvpRankingMessages, MenuFlagTwoIsSuccessOthersCarryText) {
    // Flag 2 must be followed by a full menu body, just like flag 0.
    for (uint8_t flag : {0, 2}) {
        PvpResponseToMenuInfo r;
        EXPECT_TRUE(PvpResponseToMenuInfo::isSuccessFlag(flag));
        ASSERT_TRUE(pvpDecodes(menu(1, 1), r, flag)) << int(flag);
        EXPECT_EQ(r.entries.size(), 1u);
    }
    for (uint8_t flag : {1, 3}) {
        EXPECT_FALSE(PvpResponseToMenuInfo::isSuccessFlag(flag));
        // For the other flags the body is a single string in place of the menu, so it is read with
        // readServerMessage and not with decode.
        nettest::PacketPtr p = nettest::reply(PvpResponseToMenuInfo::kTypeField, Body().str("No arena today"), flag);
        EXPECT_EQ(Response::readServerMessage(p.get()), "No arena today");
    }
}

TEST(PvpRankingMessages, FightResultKeepsNegativeChangesAndOrder) {
    Body b;
    // The wire mixes the two fighters and runs from value6 down to value2. In each number the tens
    // digit names the field and the units digit the fighter: 61 is value6 of the first, 42 is
    // value4 of the second. The second fighter's name comes well before the first's. INT32_MIN is
    // written as -2147483647 - 1 because 2147483648 does not fit an int.
    b.u8(2).u32(61).u32(uint32_t(-15)).u32(62).u32(uint32_t(-2147483647 - 1)).str("Bea");
    b.u32(51).u32(52).u32(41).u32(42).u32(31).u32(32).u32(95).str("Al").u32(0x103).u32(21).u32(2).u32(22);
    PVPNotifyToFightResult r;
    ASSERT_TRUE(pvpDecodes(b, r));
    EXPECT_EQ(r.result, 2);
    EXPECT_EQ(r.first.change, -15);
    EXPECT_EQ(r.second.change, INT32_MIN);
    EXPECT_EQ(r.first.name, "Al");
    EXPECT_EQ(r.second.name, "Bea");
    EXPECT_EQ((std::vector<uint32_t>{r.first.value2, r.first.value3, r.first.value4, r.first.value5, r.first.value6}),
              (std::vector<uint32_t>{21, 31, 41, 51, 61}));
    EXPECT_EQ((std::vector<uint32_t>{r.second.value2, r.second.value3, r.second.value4, r.second.value5,
                                     r.second.value6}),
              (std::vector<uint32_t>{22, 32, 42, 52, 62}));
    // 0x103 needs more than one byte; a profession cut to 8 bits would come out as 3.
    EXPECT_EQ(r.first.profession, 0x103u);
    EXPECT_EQ(r.fightSeconds, 95);
    pvpEveryPrefixRefused<PVPNotifyToFightResult>(b);

    PVPNotifyToFightState s;
    ASSERT_TRUE(pvpDecodes(Body().u8(1).u32(10), s));
    EXPECT_EQ(s.state, PVPNotifyToFightState::kCountdown);
    EXPECT_EQ(s.seconds, 10u);

    PVPResponseToQueueUp q;
    ASSERT_TRUE(pvpDecodes(Body().u32(45), q));
    EXPECT_EQ(q.waitSeconds, 45u);
    PVPResponseToQueueUp refused;
    // With a refusing flag the body holds text where the wait time would be. Decoding still
    // succeeds, and refused tells the two forms apart, since the text may be empty.
    ASSERT_TRUE(pvpDecodes(Body().str(""), refused, 5));
    EXPECT_TRUE(refused.refused);
    EXPECT_EQ(refused.text, "");
}

TEST(PvpRankingMessages, RankingsDecodeInOrderAndEmptyCountsGiveNoRows) {
    // Battle power and legions: rank u8 (128-255 positive), three strings, u32.
    Body capable;
    // The own figure is signed and stays -5, while a row's figure is unsigned, so 0xFFFFFFF0 stays
    // 4294967280. A row rank of 200 read as a signed byte would become -56.
    capable.u32(uint32_t(-5)).u32(2).u16(2);
    capable.u8(200).str("Al").str("3").str("1").u32(0xFFFFFFF0u);
    capable.u8(1).str("").str("2").str("").u32(5);
    // The legion reply is used through its base class, and pvpDecodes takes the type from the
    // object, so one body travels once as 0xd055 and once as 0xd057.
    for (bool legion : {false, true}) {
        std::unique_ptr<LBCapableResponse> r(legion ? new LBLegionResponse() : new LBCapableResponse());
        ASSERT_TRUE(pvpDecodes(capable, *r));
        EXPECT_EQ(r->getType(), legion ? 0xd057 : 0xd055);
        EXPECT_EQ(r->ownFigure, -5);
        EXPECT_EQ(r->ownRank, 2);
        ASSERT_EQ(r->rows.size(), 2u);
        EXPECT_EQ(r->rows[0].rank, 200);
        EXPECT_EQ(r->rows[0].profession, "3");
        EXPECT_EQ(r->rows[0].figure, 0xFFFFFFF0u);
        // An empty string still takes its trailer: the next fields line up.
        EXPECT_EQ(r->rows[1].name, "");
        EXPECT_EQ(r->rows[1].profession, "2");
        EXPECT_EQ(r->rows[1].figure, 5u);
    }
    pvpEveryPrefixRefused<LBCapableResponse>(capable);

    Body riding;
    // Two lists with a 16-bit count each: three own ranks, then one row. An own rank of 0 is a
    // value to keep, not the end of the list.
    riding.u32(77).u16(3).u32(7).u32(3).u32(0).u16(1).u8(3).str("Wolf").str("Al").u32(900);
    LBRidingResponse m;
    ASSERT_TRUE(pvpDecodes(riding, m));
    EXPECT_EQ(m.ownRanks, (std::vector<int32_t>{7, 3, 0}));
    ASSERT_EQ(m.rows.size(), 1u);
    EXPECT_EQ(m.rows[0].first, "Wolf");
    EXPECT_EQ(m.rows[0].figure, 900u);
    pvpEveryPrefixRefused<LBRidingResponse>(riding);

    Body battle;
    battle.u32(300).u32(1).u32(2);
    battleRow(battle, 1, "Al");
    // The first number has all its bits set and must stay unsigned; the second falls back to the
    // default 9.
    battleRow(battle, 0, "Bo", 0xFFFFFFFFu);
    for (bool charts : {false, true}) {
        // Points into lb or pvp, which are declared in the same loop pass and so outlive the
        // checks below.
        const std::vector<LBBattleRow>* rows;
        LBBattleResponse lb;
        PVPResponseToCharts pvp;
        if (charts) {
            ASSERT_TRUE(pvpDecodes(battle, pvp));
            rows = &pvp.rows;
            EXPECT_EQ(pvp.ownFigure, 300);
        } else {
            ASSERT_TRUE(pvpDecodes(battle, lb));
            rows = &lb.rows;
            EXPECT_EQ(lb.ownRank, 1);
        }
        ASSERT_EQ(rows->size(), 2u);
        EXPECT_EQ((*rows)[0].roleId, 1001u);
        EXPECT_EQ((*rows)[0].profession, 2);
        EXPECT_EQ((*rows)[0].nation, 1);
        EXPECT_EQ((*rows)[1].name, "Bo");
        EXPECT_EQ((*rows)[1].firstNumber, 0xFFFFFFFFu);
        EXPECT_EQ((*rows)[1].secondNumber, 9u);
    }
    pvpEveryPrefixRefused<LBBattleResponse>(battle);
    pvpEveryPrefixRefused<PVPResponseToCharts>(battle);

    // Empty lists: a count of 0, mount own ranks 0, a battlefield count with its top bit.
    struct Empty {
        const char* what;
        Body body;
        // Each lambda names its own response type; the common signature lets different types share
        // one table.
        std::function<bool(const Body&)> decodesEmpty;
    };
    const Empty empties[] = {
        {"capable 0", Body().u32(1).u32(0).u16(0),
         [](const Body& b) { LBCapableResponse r; return pvpDecodes(b, r) && r.rows.empty(); }},
        {"riding 0/0", Body().u32(1).u16(0).u16(0),
         [](const Body& b) { LBRidingResponse r; return pvpDecodes(b, r) && r.rows.empty() && r.ownRanks.empty(); }},
        {"battle top bit", Body().u32(1).u32(0).u32(0x80000001u),
         [](const Body& b) { LBBattleResponse r; return pvpDecodes(b, r) && r.rows.empty(); }},
        {"charts 0", Body().u32(1).u32(0).u32(0),
         [](const Body& b) { PVPResponseToCharts r; return pvpDecodes(b, r) && r.rows.empty(); }},
    };
    for (const Empty& e : empties) EXPECT_TRUE(e.decodesEmpty(e.body)) << e.what;
}

TEST(PvpRankingMessages, ForgedCountsAllocateNothing) {
    PVPResponseToCharts charts;
    // Here a count with its top bit set is a huge number and fails the decode, whereas
    // LBBattleResponse reads such a count as an empty list. That is why the battle case below uses
    // 0x7FFFFFFF, the largest positive count.
    EXPECT_FALSE(pvpDecodes(Body().u32(1).u32(1).u32(0xFFFFFFFFu), charts));
    EXPECT_TRUE(charts.rows.empty());
    LBBattleResponse battle;
    EXPECT_FALSE(pvpDecodes(Body().u32(1).u32(1).u32(0x7FFFFFFFu), battle));
    EXPECT_TRUE(battle.rows.empty());
    BattlefieldResultResponse result;
    // One byte plus 20 of filler make up the fixed part, so the forged number lands on the first
    // camp's count.
    EXPECT_FALSE(pvpDecodes(Body().u8(1).fill(20).u32(0xFFFFFFFFu), result));
    EXPECT_TRUE(result.firstCamp.empty());
    AwardsArticlesResponse awards;
    // The outer count of one tier is true; the forged one is the item count inside that tier.
    EXPECT_FALSE(pvpDecodes(Body().u32(1).u8(0).u32(1).u32(1).u32(0x7FFFFFFF), awards));
}

TEST(PvpRankingMessages, BattlefieldResultCampsStartAtByte21) {
    Body b;
    // One byte and five 32-bit numbers: 1 + 5 * 4 = 21.
    b.u8(3).u32(1).u32(2).u32(3).u32(4).u32(5);
    ASSERT_EQ(b.size(), 21u);
    b.u32(1).str("Al");
    // Seven numbers follow each name, so values[6] is the last of them and holds 7.
    for (uint32_t v = 1; v <= 7; ++v) b.u32(v);
    // The second camp's count is written even when it is 0; a body that ends before it is refused,
    // not read as an empty camp.
    b.u32(0);
    BattlefieldResultResponse r;
    ASSERT_TRUE(pvpDecodes(b, r));
    EXPECT_EQ(r.outcome, 3);
    ASSERT_EQ(r.firstCamp.size(), 1u);
    EXPECT_EQ(r.firstCamp[0].name, "Al");
    EXPECT_EQ(r.firstCamp[0].values[6], 7u);
    EXPECT_TRUE(r.secondCamp.empty());
    pvpEveryPrefixRefused<BattlefieldResultResponse>(b);
}

TEST(PvpRankingMessages, AwardTiersAndItems) {
    Body b;
    b.u32(2);
    b.u8(1).u32(1).u32(1).u32(0);  // k = 0: no items
    // The second tier starts right after the first one's item count of 0. Its last item has an
    // empty name, so the longest prefix tried below cuts into the bytes of an empty string, and
    // that has to fail too.
    b.u8(0).u32(4).u32(10).u32(2).u32(8101).u32(3).u32(12).u8(2).str("Potion").u32(8102).u32(1).u32(13).u8(4).str("");
    AwardsArticlesResponse r;
    ASSERT_TRUE(pvpDecodes(b, r));
    ASSERT_EQ(r.groups.size(), 2u);
    EXPECT_EQ(r.groups[0].kind, 1);
    EXPECT_TRUE(r.groups[0].items.empty());
    EXPECT_EQ(r.groups[1].firstRank, 4);
    EXPECT_EQ(r.groups[1].lastRank, 10);
    ASSERT_EQ(r.groups[1].items.size(), 2u);
    EXPECT_EQ(r.groups[1].items[0].name, "Potion");
    EXPECT_EQ(r.groups[1].items[1].quality, 4u);
    pvpEveryPrefixRefused<AwardsArticlesResponse>(b);
    // A negative tier count: none, nothing else read.
    AwardsArticlesResponse none;
    ASSERT_TRUE(pvpDecodes(Body().u32(0xFFFFFFFFu), none));
    EXPECT_TRUE(none.groups.empty());
}

using reqtest::sendObject;

// One row per request: its name, a call that sends it, the numbers expected with it and its body
// in hex. A row with "" expects no body, so requests such as 0x5c2e and 0x5c38 differ only in
// their number. A new request needs a row here to be covered.
const std::vector<reqtest::RequestRow>& requestRows() {
    // Must be static: the lambda in the first row captures nothing and can use the array only
    // because it has static storage.
    static const uint8_t unit[8] = {0xe1, 1, 2, 3, 4, 5, 6, 7};
    static const std::vector<reqtest::RequestRow> table = {
        {"PVPRequestToQueueUp", [] { sendObject<PVPRequestToQueueUp>(unit, uint8_t(3)); }, 0x5c19, 0,
         "e101020304050607" "03"},
        {"PVPRequestToQuitQueueUp", [] { sendObject<PVPRequestToQuitQueueUp>(uint8_t(2)); }, 0x5c21, 0, "02"},
        {"PVPRequestToHelpString", [] { sendObject<PVPRequestToHelpString>(uint8_t(1)); }, 0x5c17, 0, "01"},
        {"PVPRequestToExitScene", [] { sendObject<PVPRequestToExitScene>(); }, 0x5c2b, 0, ""},
        {"LBCapableRequest", [] { sendObject<LBCapableRequest>(); }, 0xd054, 0, ""},
        {"LBLegionRequest", [] { sendObject<LBLegionRequest>(); }, 0xd056, 0, ""},
        {"LBRidingRequest", [] { sendObject<LBRidingRequest>(); }, 0xd058, 0, ""},
        {"LBBattleRequest", [] { sendObject<LBBattleRequest>(); }, 0x5c2e, 0, ""},
        {"QuLBBattleRequest", [] { sendObject<QuLBBattleRequest>(); }, 0x5c38, 0, ""},
        {"PVPRequstToCharts", [] { sendObject<PVPRequstToCharts>(); }, 0x5c29, 0, ""},
        {"QuPVPRequstToCharts", [] { sendObject<QuPVPRequstToCharts>(); }, 0x5c39, 0, ""},
    };
    return table;
}

// Adds nothing to the shared fixture; it only gives this table its own suite name.
class PvpRankingRequests : public reqtest::RequestTableTest {};

TEST_F(PvpRankingRequests, EveryRequestEncodesExactlyOnTheWire) { expectRowsOnTheWire(requestRows()); }
