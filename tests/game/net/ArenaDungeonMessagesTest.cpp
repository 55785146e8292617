// The arena entry question and its answer, the dungeon's sacrifice question
// and score grades, the avatar profession list and the purchase and comment
// offers: golden bodies, every prefix refused, counts the body cannot hold.
#include <gtest/gtest.h>

#include "game/net/AvatarProfResponse.h"
#include "game/net/LegoinUnderCitySacrificeRespose.h"
#include "game/net/NetPackage.h"
#include "game/net/PVPNotifyToEntry.h"
#include "game/net/PVPRequestToReplyEntryResult.h"
#include "game/net/PurchaseOffer.h"
#include "game/net/UnderCityScoreResponse.h"
#include "tests/game/net/NetTestSupport.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;

namespace {

template <class T>
bool decodes(uint16_t type, const std::vector<uint8_t>& body, T& out) {
    nettest::PacketPtr p = nettest::reply(type, body);
    return out.decode(p.get());
}
template <class T>
bool decodes(uint16_t type, const Body& body, T& out) {
    return decodes(type, body.bytes(), out);
}

template <class T>
void everyPrefixRefused(uint16_t type, const Body& body) {
    for (size_t n = 0; n < body.size(); ++n) {
        T r;
        EXPECT_FALSE(decodes(type, body.prefix(n), r)) << n << " of " << body.size();
    }
}

TEST(ArenaMessages, TheEntryQuestionAndItsAnswer) {
    const Body body = Body().str("Enter the arena?").u32(20).u8(3);
    PVPNotifyToEntry q;
    EXPECT_EQ(q.getType(), 0x5c23);
    ASSERT_TRUE(decodes(0x5c23, body, q));
    EXPECT_EQ(q.text, "Enter the arena?");
    EXPECT_EQ(q.seconds, 20u);
    EXPECT_EQ(q.kind, 3);
    everyPrefixRefused<PVPNotifyToEntry>(0x5c23, body);

    // Its body on the wire is checked against the stand-in with the world's answers.
    for (uint8_t answer : {0, 1}) {
        PVPRequestToReplyEntryResult reply(answer);
        EXPECT_EQ(reply.getType(), 0x5c24);
        nettest::PacketPtr p(NetPackage::create());
        reply.write(p.get());
        p->setType(reply.getType());
        p->writeHeader();
        EXPECT_TRUE(p->canEncode());
    }
}

TEST(DungeonMessages, TheSacrificeQuestionReadsTwoUnitsFourValuesAndFourAnswers) {
    const Body body = Body().id(0x0100000000000011ull).u32(1).u32(2).u32(3).id(0x0300000000000022ull).u32(4).str(
        "Whom?").str("a").str("b").str("c").str("d");
    LegoinUnderCitySacrificeRespose r;
    ASSERT_TRUE(decodes(0x790c, body, r));
    EXPECT_EQ(r.getFirstUnitId().toU64(), 0x0100000000000011ull);
    EXPECT_EQ(r.getSecondUnitId().toU64(), 0x0300000000000022ull);
    EXPECT_EQ(r.getFirstValue(), 1u);
    EXPECT_EQ(r.getSecondValue(), 2u);
    EXPECT_EQ(r.getThirdValue(), 3u);
    EXPECT_EQ(r.getFourthValue(), 4u);
    EXPECT_EQ(r.getQuestionText(), "Whom?");
    EXPECT_EQ(r.getAnswers()[0], "a");
    EXPECT_EQ(r.getAnswers()[3], "d");
    everyPrefixRefused<LegoinUnderCitySacrificeRespose>(0x790c, body);
}

TEST(DungeonMessages, ScoreGradesAreFiveLessTheWireValue) {
    for (uint32_t a : {5u, 0u}) {
        Body b = Body().u32(1).u32(2).u32(a).u32(5 - a);
        for (int i = 0; i < 10; ++i) b.u32(0);
        UnderCityScoreResponse r;
        ASSERT_TRUE(decodes(0x4317, b, r));
        EXPECT_EQ(r.gradeA, int(5 - a));
        EXPECT_EQ(r.gradeB, int(a));
    }
}

TEST(AvatarMessages, TheProfessionListIsCountedAgainstItsBody) {
    AvatarProfResponse empty;
    ASSERT_TRUE(decodes(0x7303, Body().u32(0), empty));
    EXPECT_EQ(empty.getCount(), 0u);
    const Body two = Body().u32(2).u32(7).u32(9);
    AvatarProfResponse r;
    ASSERT_TRUE(decodes(0x7303, two, r));
    ASSERT_EQ(r.getCount(), 2u);
    EXPECT_EQ(r.professions[1], 9u);
    r.setCount(1);
    EXPECT_EQ(r.getCount(), 1u);
    everyPrefixRefused<AvatarProfResponse>(0x7303, two);
    AvatarProfResponse huge;
    EXPECT_FALSE(decodes(0x7303, Body().u32(0xFFFFFFFFu).u32(1), huge));
    EXPECT_EQ(huge.getCount(), 0u);
}

TEST(OfferMessages, APurchaseKeepsBothListsOrNothing) {
    const Body body = Body().u16(3).u32(900).u16(2).u32(11).u32(12).u16(1).u64(0x0102030405060708ull).str("Buy?");
    PurchaseOffer offer;
    {
        nettest::PacketPtr p = nettest::reply(0x4c16, body);
        ASSERT_TRUE(offer.read(p.get()));
    }
    EXPECT_EQ(offer.kind, 3);
    EXPECT_EQ(offer.value, 900u);
    EXPECT_EQ(offer.first, (std::vector<uint32_t>{11, 12}));
    EXPECT_EQ(offer.second, (std::vector<uint64_t>{0x0102030405060708ull}));
    EXPECT_EQ(offer.text, "Buy?");
    for (size_t n = 0; n < body.size(); ++n) {
        PurchaseOffer kept = offer;
        nettest::PacketPtr p = nettest::reply(0x4c16, body.prefix(n));
        EXPECT_FALSE(kept.read(p.get())) << n;
        EXPECT_EQ(kept.text, "Buy?") << "a short body changes nothing";
    }
    PurchaseOffer huge;
    nettest::PacketPtr p = nettest::reply(0x4c16, Body().u16(1).u32(1).u16(0xFFFF).u32(1).u16(0).str(""));
    EXPECT_FALSE(huge.read(p.get()));
    EXPECT_TRUE(huge.first.empty());
}

TEST(OfferMessages, ACommentOfferCountsItsRewards) {
    const Body body = Body().str("Rate us").u32(2).u32(101).u32(1).u32(3).u32(102).u32(5).u32(4);
    CommentOffer offer;
    {
        nettest::PacketPtr p = nettest::reply(0x4a0c, body);
        ASSERT_TRUE(offer.read(p.get()));
    }
    ASSERT_EQ(offer.rewards.size(), 2u);
    EXPECT_EQ(offer.rewards[1].item, 102u);
    EXPECT_EQ(offer.rewards[1].count, 5u);
    EXPECT_EQ(offer.rewards[1].quality, 4u);
    for (size_t n = 0; n < body.size(); ++n) {
        CommentOffer cut;
        nettest::PacketPtr p = nettest::reply(0x4a0c, body.prefix(n));
        EXPECT_FALSE(cut.read(p.get())) << n;
    }
    CommentOffer huge;
    nettest::PacketPtr p = nettest::reply(0x4a0c, Body().str("x").u32(0x40000000u).u32(1).u32(1).u32(1));
    EXPECT_FALSE(huge.read(p.get()));
    EXPECT_TRUE(huge.rewards.empty());
}

}  // namespace
