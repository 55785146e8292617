// The pet-card messages: every request's body, every reply read whole from
// a golden body and refused at each shorter prefix, the quality class and
// colours, the material lists' cleared fields, the magic array's optional
// main card and its signed counts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/net/PetCardListRequest.h"
#include "game/net/PetCardMessages.h"
#include "game/net/PetCardReplies.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/PetCardBodies.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;
using pettest::Card;

namespace {

// The hex text is the same id in little-endian byte order: its lowest byte, 18, comes first. Both
// constants have to be changed together.
constexpr uint64_t kId = 0x1112131415161718ull;
const char* kIdHex = "1817161514131211";

// Each row pairs a request with its type and its expected body in hex. Dismiss and call share type
// 0x6606 and differ only in the last byte, 00 or 01.
TEST(PetCardRequests, EachWritesItsFieldsInOrder) {
    struct Row {
        const char* name;
        // A factory rather than an instance, so the request is created inside the loop and
        // released there.
        std::function<Request*()> make;
        uint16_t type;
        std::string body;
    };
    // Numbers are little-endian, so the preview's 0x01020304 is expected as 04030201. The upgrade
    // takes its target card last in the constructor but writes it first, followed by a 16-bit
    // count and the eight-byte source ids. The sale has no target and starts with the count. Skill
    // learn widens 0x0a0b to 32 bits, hence 0b0a0000.
    const std::string id = kIdHex;
    const std::vector<Row> rows = {
        {"list", [] { return new PetCardListRequest(); }, 0x6600, ""},
        {"detail", [] { return new PetCardDetailRequest(kId, 3); }, 0x6602, id + "03"},
        {"discard", [] { return new PetCardDiscardRequest(kId); }, 0x6604, id},
        {"dismiss", [] { return new PetCardDismissRequest(kId); }, 0x6606, id + "00"},
        {"call", [] { return new PetCardCallRequest(kId); }, 0x6606, id + "01"},
        {"obtain info", [] { return new PetCardObtainInfoRequest(); }, 0x6608, ""},
        {"obtain one", [] { return new PetCardObtainOneRequest(2); }, 0x660a, "02"},
        {"obtain ten", [] { return new PetCardObtainTenRequest(1); }, 0x660c, "01"},
        {"lock", [] { return new PetCardLockRequest(kId, 1); }, 0x660e, id + "01"},
        {"upgrade sources", [] { return new PetCardUpSListRequest(); }, 0x6612, ""},
        {"upgrade preview", [] { return new PetCardUpPRequest(kId, 0x01020304); }, 0x6614, id + "04030201"},
        {"upgrade", [] { return new PetCardUpCRequest({1, 0x0200000000000003ull}, kId); }, 0x6616,
         id + "0200" "0100000000000000" "0300000000000002"},
        {"skills", [] { return new PetCardSkillRequest(kId); }, 0x661a, id},
        {"skill detail", [] { return new PetCardSkillDetailRequest(kId, 9); }, 0x661c, id + "09000000"},
        {"skill learn", [] { return new PetCardSkillLearnRequest(kId, 0x0a0b); }, 0x661e, id + "0b0a0000"},
        {"reset preview", [] { return new PetCardSkillRPreviewRequest(kId); }, 0x6620, id},
        {"reset", [] { return new PetCardSkillResetRequest(kId); }, 0x6622, id},
        {"clear learn", [] { return new PetCardSkillCLearnRequest(kId); }, 0x6624, id},
        {"evolution preview", [] { return new PetCardEvoPreviewRequest(kId); }, 0x6628, id},
        {"evolution sources", [] { return new PetCardEvoSListRequest(kId); }, 0x662a, id},
        {"evolve none", [] { return new PetCardEvoConfirmRequest({}, kId); }, 0x662c, id + "0000"},
        {"clean new", [] { return new PetCardCleanNew(); }, 0x662f, ""},
        {"sale list", [] { return new PetCardSaleListRequest(); }, 0x6630, ""},
        {"sale", [] { return new PetCardSaleConfirmRequest({kId}); }, 0x6632, "0100" + id},
        {"array", [] { return new PetMagicArrayInfoRequest(); }, 0x6634, ""},
        {"magic skills", [] { return new PetMagicSkillInfoRequest(kId); }, 0x6636, id},
        {"add assist", [] { return new PetMagicAddAssitRequest(3, kId); }, 0x6638, "03000000" + id},
        {"remove assist", [] { return new PetMagicRemoveAssitRequest(2); }, 0x663a, "02000000"},
        {"magic skill detail", [] { return new PetMagicSkillDetailRequest(kId, 5); }, 0x663c, id + "05000000"},
    };
    for (const Row& row : rows) {
        Request* r = row.make();
        EXPECT_EQ(r->getType(), row.type) << row.name;
        EXPECT_EQ(nettest::requestBody(*r), row.body) << row.name;
        // The factory hands over a new request, and this drops the only reference the test has.
        r->release();
    }
}

TEST(PetCardQuality, ClassesAndColours) {
    // The pairs are grade and class, picked at the edges of the ranges: 3 to 6 give class 3, 7 to
    // 10 class 4, 11 to 14 class 5. Grades 15, 16 and 17 start again at 2, 3 and 4, and from there
    // the tested grades 18 and 255 give 0.
    const std::pair<unsigned, int> classes[] = {{0, 0},  {1, 1},  {2, 2},  {3, 3},  {6, 3},  {7, 4},
                                                {10, 4}, {11, 5}, {14, 5}, {15, 2}, {16, 3}, {17, 4},
                                                {18, 0}, {255, 0}};
    for (const auto& [grade, cls] : classes) EXPECT_EQ(petCardQualityClass(grade), cls) << grade;
    EXPECT_EQ(petCardColour(5), 0xEB6100u);
    EXPECT_EQ(petCardColour(2), 0x3D84DCu);
    // Values past the known colours, here 6 and 255, come out white.
    EXPECT_EQ(petCardColour(6), 0xFFFFFFu);
    EXPECT_EQ(petCardColour(255), 0xFFFFFFu);
}

// A golden reply: its body, the class decoding it, and what it must hold.
struct Golden {
    // The row's type goes on the packet, while decode asks for the type its response class
    // declares.
    const char* name;
    uint16_t type;
    Body body;
    std::function<bool(NetPackage*)> decode;  // false on a refused decode
};

// Hides the response type behind a plain function so that all replies fit in one table. T has to
// be named at the call, since it cannot be deduced from a lambda. An empty check means the row
// only tests that the body decodes and its prefixes do not.
template <class T>
std::function<bool(NetPackage*)> decoder(std::function<void(const T&)> check) {
    return [check](NetPackage* p) {
        ReplyHolder<T> r = decodeReply<T>(p, T::kTypeField);
        if (!r) return false;
        // A failing ASSERT inside a check leaves only that lambda. The decode still returns true,
        // and the failure is recorded by the test framework.
        if (check) check(*r);
        return true;
    };
}

// One evolution stage as it stands on the wire. The preview carries two of them back to back, the
// present one and the next.
Body evoStage(uint8_t grade, const std::string& name) {
    return Body().u8(grade).u16(4).u16(1).u16(10).str(name).str("t").u8(3);
}

std::vector<Golden> goldens() {
    // Summoned, locked and needExp are all set to non-zero values, so a reply that clears one of
    // them on reading can be told from one that keeps it.
    Card locked;
    locked.summoned = 1;
    locked.locked = 1;
    locked.needExp = 500;
    std::vector<Golden> g;
    // The note flags are 1 and 0 here and 0 and 1 in the card changed row, so between them the two
    // rows catch swapped flags.
    g.push_back({"card list", 0x6601, pettest::list(50, {Card{}, locked}, 1, 0),
                 decoder<PetCardListResponse>([](const PetCardListResponse& r) {
                     EXPECT_EQ(r.capacity, 50);
                     ASSERT_EQ(r.cards.size(), 2u);
                     EXPECT_EQ(r.cards[0]->name, "Aster");
                     EXPECT_EQ(r.cards[0]->grade, 12);
                     EXPECT_EQ(r.cards[0]->extraValueC, 99u);
                     EXPECT_EQ(r.cards[1]->summoned, 1);
                     // This is the 500 written as needExp; the card list keeps it, whereas the
                     // material lists further down read it as 0.
                     EXPECT_EQ(r.cards[1]->extraValueA, 500u);
                     EXPECT_EQ(r.cards[1]->noteFlagA, 1);
                 })});
    // Only the first skill is given, so the other three are filler and the fourth is still named
    // Bite. The bonus 0x0123 has two different bytes, which makes a swapped order visible as
    // 0x2301.
    g.push_back({"detail", 0x6603, pettest::detail(3, locked, 2, 1, {{"Bite", 0, 5, "x", 1}}, 0x0123),
                 decoder<PetCardDetailResponse>([](const PetCardDetailResponse& r) {
                     EXPECT_EQ(r.mode, 3);
                     EXPECT_EQ(r.card.locked, 1);
                     EXPECT_EQ(r.optionA, 2);
                     EXPECT_EQ(r.skills[0].hasExtra, 1);
                     EXPECT_EQ(r.skills[3].name, "Bite");
                     EXPECT_EQ(r.expBonusPercent, 0x0123);
                     EXPECT_EQ(r.description, "A <f color=\"ffff0000\">fast</f> pet");
                 })});
    // The draw count is the only 16-bit value among 32-bit ones, so reading it at the wrong width
    // shifts the costs and counts after it.
    g.push_back({"obtain info", 0x6609, Body().u32(100).u16(3).u32(900).u32(4).u32(5).u32(6),
                 decoder<PetCardObtainInfoResponse>([](const PetCardObtainInfoResponse& r) {
                     EXPECT_EQ(r.drawCount, 3);
                     EXPECT_EQ(r.costTen, 900u);
                     EXPECT_EQ(r.stockCount, 4u);
                     EXPECT_EQ(r.expNeed, 6u);
                 })});
    g.push_back({"ten draws", 0x660d, Body().u16(1).u64(kId).u8(2).u8(11).u16(8).str("Fox").str("t").u8(5).u32(40),
                 decoder<PetCardObtainTenResponse>([](const PetCardObtainTenResponse& r) {
                     ASSERT_EQ(r.cards.size(), 1u);
                     // The class comes from the grade byte 11, which gives 5. The byte before it
                     // is 2 and would give class 2, so mixing them up is noticed.
                     EXPECT_EQ(r.cards[0]->qualityClass(), 5);
                     EXPECT_EQ(r.cards[0]->score, 40u);
                 })});
    {
        Body b;
        b.u16(1);
        // A source card is a plain card followed by two more 32-bit values, read into expValue and
        // extraValueD.
        pettest::card(b, locked).u32(30).u32(8);
        g.push_back({"upgrade sources", 0x6613, b,
                     decoder<PetCardUpSListResponse>([](const PetCardUpSListResponse& r) {
                         ASSERT_EQ(r.cards.size(), 1u);
                         // The body says summoned 1 and needExp 500, yet both read as 0 here while
                         // the lock survives. The values must still be consumed, or the fields
                         // behind them would shift.
                         EXPECT_EQ(r.cards[0]->summoned, 0);
                         EXPECT_EQ(r.cards[0]->locked, 1) << "a locked material keeps its mark";
                         EXPECT_EQ(r.cards[0]->extraValueA, 0u);
                         EXPECT_EQ(r.cards[0]->expValue, 30u);
                         EXPECT_EQ(r.cards[0]->extraValueD, 8u);
                     })});
    }
    // The card id comes first, then the levels gained in one byte and three 32-bit results.
    g.push_back({"upgrade preview", 0x6615, Body().u64(kId).u8(2).u32(3).u32(4).u32(5),
                 decoder<PetCardUpPResponse>([](const PetCardUpPResponse& r) {
                     EXPECT_EQ(r.levelsGained, 2);
                     EXPECT_EQ(r.resultValueC, 5u);
                 })});
    {
        // One body, a lone card, serves two replies. The second row has no check of its own and
        // tests only decoding and refusal.
        Body b;
        pettest::card(b, locked);
        g.push_back({"upgraded", 0x6617, b, decoder<PetCardUpCResponse>([](const PetCardUpCResponse& r) {
                         EXPECT_EQ(r.card.locked, 1);
                     })});
        g.push_back({"cleared", 0x6625, b, decoder<PetCardSkillCLearnResponse>(nullptr)});
    }
    {
        Body b;
        b.u64(kId).u16(4).u16(9).u16(7).u8(16).str("Aster");
        // Each of the five slots takes 12 bytes, one 32-bit value and four 16-bit ones. Only the
        // last slot has its extra set, so finding it at index 4 shows that the four before it were
        // read at the right size.
        for (int i = 0; i < 5; ++i) b.u32(uint32_t(i)).u16(2).u16(uint32_t(i)).u16(3).u16(i == 4 ? 1 : 0);
        b.u32(250);
        g.push_back({"skills", 0x661b, b, decoder<PetCardSkillResponse>([](const PetCardSkillResponse& r) {
                         EXPECT_EQ(r.grade, 16);
                         EXPECT_EQ(r.slots[4].extra, 1);
                         EXPECT_EQ(r.resetCost, 250u);
                     })});
    }
    g.push_back({"skill detail", 0x661d,
                 Body().str("Bite").str("Active").str("desc").u16(3).u16(4).u8(1).u8(2).u32(60).str("cond"),
                 decoder<PetCardSkillDetailResponse>([](const PetCardSkillDetailResponse& r) {
                     EXPECT_EQ(r.costKind, 2);
                     EXPECT_EQ(r.conditionText, "cond");
                 })});
    // The whole body is one string, so the prefixes cut either its length or its text.
    g.push_back({"reset preview", 0x6621, Body().str("Reset?"),
                 decoder<PetCardSkillRPreviewResponse>([](const PetCardSkillRPreviewResponse& r) {
                     EXPECT_EQ(r.text, "Reset?");
                 })});
    // The single slot has the same layout as those in the skills reply, one 32-bit id and four
    // 16-bit values, with the reset cost after it.
    g.push_back({"reset", 0x6623, Body().u64(kId).u32(5).u16(1).u16(0).u16(3).u16(0).u32(12),
                 decoder<PetCardSkillResetResponse>([](const PetCardSkillResetResponse& r) {
                     EXPECT_EQ(r.slot.skillId, 5u);
                     EXPECT_EQ(r.resetCost, 12u);
                 })});
    {
        Body b;
        // Three grades are in play: 3 and 16 in the stages and 12 after them. The next stage gives
        // class 3 from 16 and the reply itself class 5 from 12, so neither can be reading the
        // other's grade.
        b.u64(kId).append(evoStage(3, "Now")).append(evoStage(16, "Next")).u8(12).str("Stone").u16(2).u8(2);
        g.push_back({"evolution preview", 0x6629, b,
                     decoder<PetCardEvoPreviewResponse>([](const PetCardEvoPreviewResponse& r) {
                         EXPECT_EQ(r.next.name, "Next");
                         EXPECT_EQ(r.next.qualityClass(), 3);
                         EXPECT_EQ(r.qualityClass(), 5);
                         EXPECT_EQ(r.materialCount, 2);
                         EXPECT_EQ(r.evolveState, 2);
                     })});
    }
    {
        Body b;
        // The list has its own header before the cards: a byte, a text and a 16-bit value. The
        // count follows that value, so 4 is the header's and 1 is the number of cards.
        b.u8(1).str("head").u16(4).u16(1);
        pettest::card(b, locked);
        g.push_back({"evolution sources", 0x662b, b,
                     decoder<PetCardEvoSListResponse>([](const PetCardEvoSListResponse& r) {
                         EXPECT_EQ(r.headerValue, 4);
                         ASSERT_EQ(r.cards.size(), 1u);
                         // Treated like the upgrade sources: summoned and extraValueA are cleared
                         // and the lock is kept.
                         EXPECT_EQ(r.cards[0]->summoned, 0);
                         EXPECT_EQ(r.cards[0]->locked, 1) << "a locked material keeps its mark";
                         EXPECT_EQ(r.cards[0]->extraValueA, 0u);
                     })});
        Body s;
        s.u16(1);
        pettest::card(s, locked);
        g.push_back({"sale list", 0x6631, s, decoder<PetCardSaleListResponse>([](const PetCardSaleListResponse& r) {
                         ASSERT_EQ(r.cards.size(), 1u);
                         // Unlike the upgrade and evolution lists, the sale list keeps the
                         // summoned mark. Only extraValueA is cleared, so the lists cannot share
                         // one clearing rule.
                         EXPECT_EQ(r.cards[0]->summoned, 1);
                         EXPECT_EQ(r.cards[0]->locked, 1);
                         EXPECT_EQ(r.cards[0]->extraValueA, 0u);
                         // These cards come without note flags, so the field keeps its zero.
                         EXPECT_EQ(r.cards[0]->noteFlagA, 0);
                     })});
    }
    // A bare text again, with no check on what it holds.
    g.push_back({"sold", 0x6633, Body().str("Sold"), decoder<PetCardSaleConfirmResponse>(nullptr)});
    {
        Card assist;
        // The slot is set so that the assist card can be told from the main one, which has the
        // same name.
        assist.assistSlot = 2;
        Body b;
        // The leading 1 says that a main card follows. After it come three lists, each behind its
        // own 16-bit count: one assist card, one skill (id 8 and three 16-bit values, the last
        // being the maximum level 5) and two texts.
        b.u8(1);
        pettest::card(b, Card{}).u16(1);
        pettest::card(b, assist).u16(1).u32(8).u16(3).u16(1).u16(5).u16(2).str("a").str("b");
        g.push_back({"array", 0x6635, b, decoder<PetMagicArrayInfoResponse>([](const PetMagicArrayInfoResponse& r) {
                         EXPECT_EQ(r.mainCard.name, "Aster");
                         ASSERT_EQ(r.assistCards.size(), 1u);
                         EXPECT_EQ(r.assistCards[0].assistSlot, 2u);
                         ASSERT_EQ(r.skills.size(), 1u);
                         EXPECT_EQ(r.skills[0].maxLevel, 5);
                         EXPECT_EQ(r.texts, (std::vector<std::string>{"a", "b"}));
                     })});
    }
    // The name follows its skill on the wire but is kept in a list apart, under the same index.
    g.push_back({"magic skills", 0x6637, Body().u16(1).u32(8).u16(3).u16(0).u16(5).str("Storm"),
                 decoder<PetMagicSkillInfoResponse>([](const PetMagicSkillInfoResponse& r) {
                     ASSERT_EQ(r.names.size(), 1u);
                     EXPECT_EQ(r.names[0], "Storm");
                     EXPECT_EQ(r.skills[0].skillId, 8u);
                 })});
    // Three 16-bit numbers in a row hold 3, 4 and 5, all different, so the check for 5 fixes which
    // of them is the extra number.
    g.push_back({"magic skill detail", 0x663d, Body().str("Storm").u8(1).u16(3).u16(4).u16(5).str("d").str("c"),
                 decoder<PetMagicSkillDetailResponse>([](const PetMagicSkillDetailResponse& r) {
                     EXPECT_EQ(r.extraNumber, 5);
                     EXPECT_EQ(r.conditionText, "c");
                 })});
    {
        Body b;
        // The push sends one card without a count, with the two note flags directly behind it.
        pettest::card(b, locked).u8(0).u8(1);
        g.push_back({"card changed", 0x663e, b, decoder<PetCardChangedPush>([](const PetCardChangedPush& r) {
                         EXPECT_EQ(r.card.summoned, 1);
                         EXPECT_EQ(r.card.noteFlagB, 1);
                     })});
    }
    // Grade 16 gives class 3, the same result as in the quality table above.
    g.push_back({"card obtained", 0x662e, Body().u16(4).str("Cat").u8(16),
                 decoder<PetCardObtainedPush>([](const PetCardObtainedPush& r) {
                     EXPECT_EQ(r.name, "Cat");
                     EXPECT_EQ(r.qualityClass(), 3);
                 })});
    return g;
}

// The row's name is put in the trace because a failing prefix number alone would not say which
// reply it belongs to. The checks run only for the whole body, as a refused decode returns before
// them.
TEST(PetCardReplies, GoldenBodiesReadWholeAndEveryPrefixIsRefused) {
    for (const Golden& g : goldens()) {
        SCOPED_TRACE(g.name);
        nettest::PacketPtr whole = nettest::reply(g.type, g.body);
        EXPECT_TRUE(g.decode(whole.get()));
        for (size_t n = 0; n < g.body.size(); ++n) {
            nettest::PacketPtr cut = nettest::reply(g.type, g.body.prefix(n));
            EXPECT_FALSE(g.decode(cut.get())) << "prefix " << n;
        }
    }
}

TEST(PetCardReplies, AnEmptyListKeepsItsCapacityAndAnOversizedCountIsRefused) {
    nettest::PacketPtr empty = nettest::reply(0x6601, Body().u16(50).u16(0));
    ReplyHolder<PetCardListResponse> none = decodeReply<PetCardListResponse>(empty.get(), 0x6601);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->capacity, 50);
    EXPECT_TRUE(none->cards.empty());
    Body big = pettest::list(50, {Card{}});
    // Claims three cards but brings the bytes of one. The copy starts at index 4 to skip the
    // capacity and count of the real list, two bytes each, which the new header replaces.
    Body claimed;
    claimed.u16(50).u16(3);
    for (size_t i = 4; i < big.size(); ++i) claimed.u8(big.bytes()[i]);
    nettest::PacketPtr p = nettest::reply(0x6601, claimed);
    EXPECT_FALSE(decodeReply<PetCardListResponse>(p.get(), 0x6601));
}

TEST(PetCardReplies, TheArrayWithoutMainCardAndSignedCounts) {
    Card assist;
    assist.assistSlot = 4;
    Body b;
    // The leading 0 means no main card, and the assist count follows at once. The main card then
    // stays at its defaults, with id 0 and an empty name, and a caller can tell its absence by
    // that.
    b.u8(0).u16(1);
    pettest::card(b, assist).u16(0).u16(0);
    nettest::PacketPtr p = nettest::reply(0x6635, b);
    ReplyHolder<PetMagicArrayInfoResponse> r = decodeReply<PetMagicArrayInfoResponse>(p.get(), 0x6635);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mainCard.cardId, 0u);
    EXPECT_TRUE(r->mainCard.name.empty());
    ASSERT_EQ(r->assistCards.size(), 1u);
    EXPECT_EQ(r->assistCards[0].assistSlot, 4u);
    // 0x8000 and above read as none, the rest of the body as it comes.
    nettest::PacketPtr negative = nettest::reply(0x6635, Body().u8(0).u16(0x8000).u16(0xffff).u16(0x9000));
    // All three counts have the top bit set and are negative as signed 16-bit numbers; 0xffff is
    // -1. Each reads as an empty list, and the next count is taken from the two bytes right after
    // it.
    ReplyHolder<PetMagicArrayInfoResponse> n = decodeReply<PetMagicArrayInfoResponse>(negative.get(), 0x6635);
    ASSERT_TRUE(n);
    EXPECT_TRUE(n->assistCards.empty() && n->skills.empty() && n->texts.empty());
    // The same rule for a single count: 0x8001 is -32767 and gives no skills, so the body may end
    // there.
    nettest::PacketPtr skills = nettest::reply(0x6637, Body().u16(0x8001));
    ReplyHolder<PetMagicSkillInfoResponse> s = decodeReply<PetMagicSkillInfoResponse>(skills.get(), 0x6637);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->skills.empty());
}

// The upgrade result is copied into the first argument. What must survive in it is given a value
// different from the result's, so an overwrite shows: summoned 1 against 0, tag colour 4 against
// 1, extraValueC 5 against 77.
TEST(PetCardRecords, CopyUpgradedKeepsSummonedTagColourExtraCAndTail) {
    PetCardInfo kept;
    kept.summoned = 1;
    kept.tagColor = 4;
    kept.extraValueC = 5;
    // The result never sets a bonus, so finding 0x0203 again afterwards shows that the copy stops
    // short of it.
    kept.setExpBonusPercent(0x0203);
    PetCardInfo result;
    result.name = "New";
    result.level = 9;
    result.summoned = 0;
    result.tagColor = 1;
    result.extraValueC = 77;
    PetCardInfo::copyUpgraded(kept, result);
    EXPECT_EQ(kept.name, "New");
    EXPECT_EQ(kept.level, 9);
    EXPECT_EQ(kept.summoned, 1);
    EXPECT_EQ(kept.tagColor, 4);
    EXPECT_EQ(kept.extraValueC, 5u);
    EXPECT_EQ(kept.expBonusPercent(), 0x0203);
}

}  // namespace
