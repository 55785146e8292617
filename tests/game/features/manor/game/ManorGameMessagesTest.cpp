// The manor's field records and mini-game replies decoded from bodies
// written from their wire layouts: values scaled as stored, whole bodies
// read to their end, cut bodies and impossible counts refused.
#include <gtest/gtest.h>

#include "game/net/ManorFieldRecords.h"
#include "game/net/ManorGameMessages.h"
#include "game/net/ManorSeedListReply.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/TestBody.h"

namespace {

using nettest::Body;

// Writes one complete game reply in wire order: plays left, restore time, plant look, the
// show-rules byte and the text, then rules, insects, the forced threshold, formations and the two
// reward values. Each list starts with a count byte. The order must match the decoder, since
// nothing in the body names its values.
Body gameBody() {
    Body b;
    b.u8(2).u32(60).u32(21).u8(1).str("<t>Tap</t>");
    // Two rules of interval, count and lifetime. Both times are stored in tenths of a second, so
    // 10 and 20 decode to 1.0 and 2.0, and 5 to 0.5.
    b.u8(2).u16(10).u32(3).u16(20).u16(5).u32(0).u16(15);
    // Two insects of kind, picture, chance and score. Chance is stored in hundredths, so 35
    // decodes to 0.35.
    b.u8(2).u8(1).u32(1).u8(35).u16(10).u8(2).u32(2).u8(5).u16(50);
    b.u8(3);
    // One formation: threshold 30, field mask 5, and a lifetime in tenths, 15 giving 1.5.
    b.u8(1).u16(30).u16(5).u16(15);
    // The exponent is stored in thousandths, 1500 giving 1.5, while the cap of 500 is taken as it
    // stands.
    b.u16(1500).u16(500);
    return b;
}

template <class T>
quorvel::ReplyHolder<T> decode(const Body& body, uint8_t flag = 0, std::string* text = nullptr) {
    // The packet stays in a local because decodeReply gets only a raw pointer to it.
    nettest::PacketPtr p = nettest::reply(T::kTypeField, body, flag);
    return quorvel::decodeReply<T>(p.get(), T::kTypeField, text);
}

TEST(ManorGameMessages, TheGameReplyKeepsItsScaledValues) {
    quorvel::ReplyHolder<quorvel::ManorGameReply> g = decode<quorvel::ManorGameReply>(gameBody());
    ASSERT_TRUE(g);
    EXPECT_EQ(g->playsLeft, 2);
    EXPECT_FLOAT_EQ(g->restoreSeconds, 60);
    EXPECT_EQ(g->plantLook, 21u);
    EXPECT_TRUE(g->showRules);
    EXPECT_EQ(g->ruleText, "<t>Tap</t>");
    ASSERT_EQ(g->rules.size(), 2u);
    EXPECT_FLOAT_EQ(g->rules[0].interval, 1.0f);
    EXPECT_EQ(g->rules[0].count, 3u);
    EXPECT_FLOAT_EQ(g->rules[0].lifetime, 2.0f);
    EXPECT_FLOAT_EQ(g->rules[1].interval, 0.5f);
    EXPECT_EQ(g->rules[1].count, 0u);
    ASSERT_EQ(g->insects.size(), 2u);
    EXPECT_FLOAT_EQ(g->insects[0].chance, 0.35f);
    EXPECT_EQ(g->insects[1].kind, 2);
    EXPECT_EQ(g->insects[1].imageId, 2u);
    EXPECT_EQ(g->insects[1].score, 50);
    EXPECT_EQ(g->forcedThreshold, 3);
    ASSERT_EQ(g->formations.size(), 1u);
    EXPECT_EQ(g->formations[0].threshold, 30);
    EXPECT_EQ(g->formations[0].fieldMask, 5);
    EXPECT_FLOAT_EQ(g->formations[0].lifetime, 1.5f);
    EXPECT_FLOAT_EQ(g->rewardExponent, 1.5f);
    EXPECT_FLOAT_EQ(g->rewardCap, 500.0f);
}

TEST(ManorGameMessages, CutBodiesAndImpossibleCountsAreRefused) {
    const Body whole = gameBody();
    // A cut of 0 leaves nothing, 5 ends right after the restore time (1 + 4 bytes), 20 falls
    // before the end of the rule text, and the last cut drops a single byte of the reward cap.
    for (size_t n : {size_t(0), size_t(5), size_t(20), whole.size() - 1}) {
        nettest::PacketPtr p = nettest::reply(0xd072, whole.prefix(n));
        quorvel::ReplyHolder<quorvel::ManorGameReply> g =
            quorvel::decodeReply<quorvel::ManorGameReply>(p.get(), quorvel::ManorGameReply::kTypeField);
        EXPECT_FALSE(g) << n;
    }
    // 200 rules in a body of a few bytes.
    EXPECT_FALSE(decode<quorvel::ManorGameReply>(Body().u8(0).u32(0).u32(0).u8(0).str("").u8(200).u16(1)));
    // The count byte promises nine entries, but the bytes of only one follow.
    EXPECT_FALSE(decode<quorvel::ManorTimeReductionReply>(Body().u8(9).u8(1).u32(5)));
    // A u16 stands where the four bytes of the restore time are due, so the body ends two bytes
    // short.
    EXPECT_FALSE(decode<quorvel::ManorPlaysReply>(Body().u8(1).u16(2)));
}

TEST(ManorGameMessages, PlaysReductionsAndRefusals) {
    quorvel::ReplyHolder<quorvel::ManorPlaysReply> plays = decode<quorvel::ManorPlaysReply>(Body().u8(4).u32(1800));
    ASSERT_TRUE(plays);
    EXPECT_EQ(plays->playsLeft, 4);
    EXPECT_FLOAT_EQ(plays->restoreSeconds, 1800);

    // Each entry is a field byte and a u32 of seconds. Zero seconds and the highest field, 10, are
    // ordinary values and must come through.
    quorvel::ReplyHolder<quorvel::ManorTimeReductionReply> r =
        decode<quorvel::ManorTimeReductionReply>(Body().u8(2).u8(1).u32(60).u8(10).u32(0));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->entries.size(), 2u);
    EXPECT_EQ(r->entries[0].fieldIndex, 1);
    EXPECT_EQ(r->entries[0].seconds, 60u);
    EXPECT_EQ(r->entries[1].fieldIndex, 10);
    EXPECT_EQ(r->entries[1].seconds, 0u);

    std::string text;
    // With this flag the body is only a message. The holder comes back empty as it does for a cut
    // body, so the text is what tells the two apart.
    EXPECT_FALSE(decode<quorvel::ManorGameReply>(Body().str("Pay 5?"), quorvel::msg::manor::kGamePaidPlay, &text));
    EXPECT_EQ(text, "Pay 5?");
}

TEST(ManorGameMessages, FieldRecordsReadTheirVariants) {
    // Four records lie back to back in one body. A reader that takes a byte too many or too few
    // shifts those after it, so the later checks also guard the earlier reads.
    Body b;
    // The second 3 is no slip: the seed part begins with its own field byte, after the record's
    // index and the planted byte.
    b.u8(3).u8(1).u8(3).u32(501).str("Wheat").u32(90).u32(11).u32(4).u8(2).u32(100);  // planted
    b.u8(4).u8(0).str("Level 20");                                                      // locked
    b.u8(5).u8(7).str("");                                                              // open: any other value
    b.u8(6).u8(2).u32(30).u8(1);                                                        // a friend's
    nettest::PacketPtr p = nettest::reply(0xd046, b);
    quorvel::ManorOwnFieldRecord a, c, d;
    a.read(p.get());
    c.read(p.get());
    d.read(p.get());
    quorvel::ManorFriendFieldRecord f;
    f.read(p.get());
    ASSERT_TRUE(p->isValid());
    // Nothing may be left over: together the four reads took exactly what was written.
    EXPECT_EQ(p->remaining(), 0u);
    EXPECT_TRUE(a.planted);
    EXPECT_EQ(a.index, 3);
    EXPECT_EQ(a.seed.name, "Wheat");
    EXPECT_FLOAT_EQ(a.seed.remaining, 90);
    EXPECT_EQ(a.seed.plantLook, 11u);
    EXPECT_EQ(a.seed.auxValue, 4u);
    EXPECT_EQ(a.seed.quality, 2);
    EXPECT_EQ(a.seed.totalTime, 100u);
    EXPECT_FALSE(c.planted);
    EXPECT_EQ(c.lockText, "Level 20");
    EXPECT_FALSE(d.planted);
    EXPECT_EQ(d.lockText, "");
    EXPECT_EQ(f.index, 6);
    EXPECT_EQ(f.state, 2);
    EXPECT_EQ(f.plantLook, 30u);
    EXPECT_TRUE(f.canWater);
    // Indexes count from 1 to 10, so 0 and 11 are the nearest values outside.
    EXPECT_FALSE(quorvel::ManorFieldRecords::isFieldIndex(0));
    EXPECT_TRUE(quorvel::ManorFieldRecords::isFieldIndex(10));
    EXPECT_FALSE(quorvel::ManorFieldRecords::isFieldIndex(11));
}

TEST(ManorGameMessages, TheSeedListHandsItsRecordsOver) {
    Body b;
    b.u8(2);
    nettest::ItemFields one;
    one.templateId = 601;
    // This is above 32767, the top of a signed 16-bit number, so a count read as signed would turn
    // negative.
    one.count = 65000;
    nettest::itemRecord(b, one, true);
    nettest::ItemFields two;
    two.templateId = 602;
    nettest::itemRecord(b, two, true);
    quorvel::ReplyHolder<quorvel::ManorSeedListReply> list = decode<quorvel::ManorSeedListReply>(b);
    ASSERT_TRUE(list);
    // Ownership moves to the caller here. The list is empty afterwards, and each record must be
    // released by hand, as the loop below does.
    std::vector<quorvel::PropItemDisplay*> seeds = list->takeSeeds();
    ASSERT_EQ(seeds.size(), 2u);
    EXPECT_EQ(seeds[0]->templateId, 601u);
    EXPECT_EQ(seeds[0]->count, 65000);
    EXPECT_EQ(seeds[1]->templateId, 602u);
    EXPECT_EQ(list->size(), 0u);
    for (quorvel::PropItemDisplay* s : seeds) s->release();
    EXPECT_FALSE(decode<quorvel::ManorSeedListReply>(Body().u8(3)));
}

}  // namespace
