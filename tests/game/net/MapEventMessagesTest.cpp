// The special maps' messages: the snow battle's result and pushes, the
// endless trial's run end, number, countdowns and potion list, and the seal
// battle's values, decoded from bodies written here by their wire layouts;
// every prefix refused, and forged counts the body cannot hold allocate
// nothing.
#include <gtest/gtest.h>

#include <memory>

#include "game/net/EndlessTrialMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/SealBattleMessages.h"
#include "game/net/SnowBattleMessages.h"
#include "tests/game/net/NetTestSupport.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;

namespace {

// Builds a snow battle result whose announced counts are separate from the number of records
// really written, so one helper serves both honest and forged bodies.
Body snowResult(uint32_t fighters, int fighterRecords, uint32_t rewards, int rewardRecords) {
    Body b;
    b.u32(77).u8(2).u32(fighters);
    // Record i has the name F<i>, the score 10 + i and the mvp byte i % 2, so fighter 2 is "F2"
    // with 12 points and fighter 1 carries the mvp mark.
    for (int i = 0; i < fighterRecords; ++i) b.str("F" + std::to_string(i)).u32(uint32_t(10 + i)).u8(uint32_t(i % 2));
    b.u32(rewards);
    // Reward i has item id 900 + i and count i + 1; the second one is therefore item 901 with a
    // count of 2.
    for (int i = 0; i < rewardRecords; ++i) b.u32(uint32_t(900 + i)).u32(5).u32(3).u32(uint32_t(i + 1)).str("Gift");
    return b;
}

// Holds only the potion fields that differ between cases; potions() fills in the rest with fixed
// values.
struct Potion {
    uint32_t id;
    uint32_t cost;
    uint8_t state;
};

// The count is passed apart from the records, which lets a case announce a negative number or more
// potions than follow.
Body potions(uint32_t listValue, uint32_t count, const std::vector<Potion>& records) {
    Body b;
    b.u32(listValue).u32(count);
    for (const Potion& p : records) {
        // The cost and the state come last, after the four texts, so a text read wrongly would
        // shift both of them.
        b.u32(p.id).u32(4).str("Elixir").u32(1).str("Heals").str("Grade").str("two").u32(p.cost).u8(p.state);
    }
    return b;
}

// Decodes `body` (of `type`, flag 0) with `decode`, and every prefix too,
// which must all be refused.
template <class F>
void wholeAndEveryPrefix(uint16_t type, const Body& body, F decode) {
    nettest::PacketPtr whole = nettest::reply(type, body);
    EXPECT_TRUE(decode(whole.get())) << "the whole body of 0x" << std::hex << type;
    // Starts with an empty body and ends one byte short. Callers build a new response inside the
    // callback, so nothing read from the whole body can carry over to a prefix.
    for (size_t n = 0; n < body.size(); ++n) {
        nettest::PacketPtr p = nettest::reply(type, body.prefix(n));
        // The two lengths are streamed before std::hex, which stays in force and would otherwise
        // print them in base 16.
        EXPECT_FALSE(decode(p.get())) << n << " of " << body.size() << " bytes of 0x" << std::hex << type;
    }
}

}  // namespace

TEST(MapEventMessages, TheSnowResultReadsFightersAndRewardsAndRefusesForgedCounts) {
    SBResultResponse r;
    nettest::PacketPtr p = nettest::reply(msg::snow::kResult, snowResult(3, 3, 2, 2));
    ASSERT_TRUE(r.decode(p.get()));
    // The expected numbers follow from snowResult: 77 and 2 are its fixed opening fields, the
    // others come from the record index.
    EXPECT_EQ(r.matchValue, 77u);
    EXPECT_EQ(r.result, 2);
    ASSERT_EQ(r.fighters.size(), 3u);
    EXPECT_EQ(r.fighters[2].name, "F2");
    EXPECT_EQ(r.fighters[2].score, 12u);
    EXPECT_EQ(r.fighters[1].mvp, 1);
    ASSERT_EQ(r.rewards.size(), 2u);
    EXPECT_EQ(r.rewards[1].itemId, 901u);
    EXPECT_EQ(r.rewards[1].count, 2u);
    EXPECT_EQ(r.rewards[1].name, "Gift");

    wholeAndEveryPrefix(msg::snow::kResult, snowResult(1, 1, 1, 1), [](NetPackage* packet) {
        SBResultResponse one;
        return one.decode(packet);
    });
    // Counts the bytes cannot hold: refused before anything is made.
    for (const Body& forged : {snowResult(0xFFFFFFFFu, 0, 0, 0), snowResult(1, 1, 0x40000000u, 0)}) {
        // The first body forges the fighter count. The second has one valid fighter and then
        // 0x40000000 rewards, a number that wraps to 0 in 32 bits when multiplied by a record size
        // of 16, so a size check has to survive large products.
        SBResultResponse bad;
        nettest::PacketPtr q = nettest::reply(msg::snow::kResult, forged);
        EXPECT_FALSE(bad.decode(q.get()));
        EXPECT_TRUE(bad.rewards.empty());
    }
}

TEST(MapEventMessages, TheSmallPushesReadTheirFieldsAndRefuseShortBodies) {
    wholeAndEveryPrefix(msg::snow::kScores, Body().u32(3).u32(7), [](NetPackage* p) {
        SnowBattleScores s;
        // The field checks are part of the callback's result, so the whole body passes only if it
        // decodes and its values match.
        return s.decode(p) && s.teamA == 3 && s.teamB == 7;
    });
    wholeAndEveryPrefix(msg::snow::kEnd, Body().u32(900), [](NetPackage* p) {
        SnowBattleValue v;
        return v.decode(p) && v.value == 900;
    });
    wholeAndEveryPrefix(msg::snow::kCountdown, Body().u32(20).str("Go"), [](NetPackage* p) {
        SnowBattleText t;
        // With true passed to decode, a text is read after the seconds.
        return t.decode(p, true) && t.seconds == 20 && t.text == "Go";
    });
    wholeAndEveryPrefix(msg::trial::kRunEnd, Body().u32(1).u32(2).u32(3).u32(0xFFFFFFFFu), [](NetPackage* p) {
        EndlessTrialRunEnd e;
        // The values are signed, so 0xFFFFFFFF on the wire arrives as -1.
        return e.decode(p) && e.values[0] == 1 && e.values[3] == -1;
    });
    // An empty text still occupies its length on the wire. The prefix that holds only the number
    // must be refused instead of being read as an empty announcement.
    wholeAndEveryPrefix(msg::trial::kNumber, Body().u32(4).str(""), [](NetPackage* p) {
        EndlessTrialNumber n;
        return n.decode(p) && n.number == 4 && n.announcement.empty();
    });
    // The balance may be negative: uint32_t(-3) is sent as 0xFFFFFFFD and has to come back as -3.
    wholeAndEveryPrefix(msg::seal::kValues, Body().u32(12).u32(4).u32(uint32_t(-3)), [](NetPackage* p) {
        SealBattleValues v;
        return v.decode(p) && v.text1Value == 12 && v.text2Value == 4 && v.balance == -3;
    });
}

TEST(MapEventMessages, ACountdownTextPartsAtItsFirstLineBreak) {
    struct Case {
        const char* text;
        const char* message;
        const char* title;
    } cases[] = {
        {"a<br/>b", "a", "b"},
        {"plain", "plain", ""},
        {"a<br/>b<br/>c", "a", "b<br/>c"},
        {"<br/>", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        TimedText t;
        t.text = c.text;
        // What stands before the first break becomes the message and everything after it the
        // title, so "a<br/>b<br/>c" keeps its second break inside the title. Without a break the
        // title is empty.
        const TimedText::Parts parts = t.split();
        EXPECT_EQ(parts.message, c.message) << c.text;
        EXPECT_EQ(parts.title, c.title) << c.text;
    }
}

TEST(MapEventMessages, ThePotionListAsTheHeaderFlagSaysAndItsCounts) {
    struct Case {
        const char* what;
        bool success;
        Body body;
        bool decodes;
        size_t potions;
        uint32_t listValue;
        std::string message;
    };
    // 0xFFFFFFFE is -2 when read as signed and gives an empty list with the list value still set.
    // A count of 3 with one record is refused.
    const Case cases[] = {
        {"two potions", true, potions(9, 2, {{1, 50, 0}, {2, 70, 2}}), true, 2, 9, ""},
        {"count 0: empty, the value set", true, potions(14, 0, {}), true, 0, 14, ""},
        {"a negative count: empty", true, potions(5, 0xFFFFFFFEu, {}), true, 0, 5, ""},
        {"a count past the bytes", true, potions(5, 3, {{1, 50, 0}}), false, 0, 5, ""},
        {"a refusal: the message only", false, Body().str("Closed"), true, 0, 0, "Closed"},
    };
    for (const Case& c : cases) {
        ETDrugResponse r;
        // The outcome is set on the response before decode, and the packet's flag is chosen to
        // agree with it: 0 for success, 1 for a refusal, whose body is only a text.
        r.setSuccess(c.success);
        nettest::PacketPtr p = nettest::reply(msg::trial::kPotionsReply, c.body, c.success ? 0 : 1);
        EXPECT_EQ(r.decode(p.get()), c.decodes) << c.what;
        // After a refused decode the contents are not compared, so the remaining columns of such a
        // row have no effect.
        if (!c.decodes) continue;
        EXPECT_EQ(r.potions.size(), c.potions) << c.what;
        EXPECT_EQ(r.getListValue(), c.listValue) << c.what;
        EXPECT_EQ(r.getMessage(), c.message) << c.what;
    }
    ETDrugResponse top;
    top.setSuccess(true);
    nettest::PacketPtr p = nettest::reply(msg::trial::kPotionsReply, potions(1, 1, {{8, 333, 2}}));
    ASSERT_TRUE(top.decode(p.get()));
    EXPECT_EQ(top.potions[0].potionId, 8u);
    // The state byte 2 equals kHighest, yet the cost is still present on the wire and must be
    // kept, not cleared.
    EXPECT_EQ(top.potions[0].upgradeState, ETDrugResponse::kHighest);
    EXPECT_EQ(top.potions[0].upgradeCost, 333u) << "the highest grade keeps its cost";
    EXPECT_EQ(top.potions[0].textB, "two");

    wholeAndEveryPrefix(msg::trial::kPotionsReply, potions(1, 1, {{8, 333, 2}}), [](NetPackage* packet) {
        ETDrugResponse one;
        // Each call starts with a new response, so success has to be set again before every
        // decode.
        one.setSuccess(true);
        return one.decode(packet);
    });
}

TEST(MapEventMessages, TheUpgradeAnswerAndTheTwoRequests) {
    ETDrugUpdateResponse ok;
    ok.setSuccess(true);
    nettest::PacketPtr empty = nettest::reply(msg::trial::kUpgradeReply, Body());
    // A granted upgrade has no body at all, so decoding zero bytes must succeed and leave the
    // message empty.
    EXPECT_TRUE(ok.decode(empty.get()));
    EXPECT_TRUE(ok.getMessage().empty());
    ETDrugUpdateResponse refused;
    refused.setSuccess(false);
    nettest::PacketPtr text = nettest::reply(msg::trial::kUpgradeReply, Body().str("No"), 1);
    // A refused upgrade also decodes to true, because its text was read completely.
    EXPECT_TRUE(refused.decode(text.get()));
    EXPECT_EQ(refused.getMessage(), "No");

    ETDrugRequest tab(3);
    EXPECT_EQ(tab.getType(), msg::trial::kPotions);
    EXPECT_EQ(nettest::requestBody(tab), "03000000");
    // Replacing field 0 changes the next serialisation of the same request: 03000000 becomes
    // 04000000, lowest byte first.
    tab.set<0>(4);
    EXPECT_EQ(nettest::requestBody(tab), "04000000");
    ETDrugUpdateRequest up(0x01020304);
    EXPECT_EQ(up.getType(), msg::trial::kUpgrade);
    EXPECT_EQ(nettest::requestBody(up), "04030201");
}
