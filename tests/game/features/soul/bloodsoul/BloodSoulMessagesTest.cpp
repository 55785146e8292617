// The blood-soul replies read as the server writes them, every one decoded
// whole and every one cut short (the decode fails and the keeper keeps what
// it had), a card block of 32 bytes with an empty name, the pack counts of
// 0 and below, and a pack list longer than the pack.
#include <gtest/gtest.h>

#include <functional>

#include "game/net/BloodSoulMessages.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/features/soul/bloodsoul/BloodSoulTestSupport.h"
#include "tests/game/net/TestBody.h"

namespace {

using namespace quorvel;
using bloodsoultest::Card;
using nettest::Body;

// Only the id and slot vary between cards; the other values are fixed, so tests can check them as
// literals.
Card card(uint64_t id, int16_t slot) {
    Card c;
    c.id = id;
    c.slot = slot;
    c.nameId = 7;
    c.name = "Ember";
    c.quality = 5;
    c.picture = 3;
    c.level = 12;
    c.exp = 300;
    c.state = 1;
    return c;
}

TEST(BloodSoulMessages, AnEmptyNamedCardBlockIsThirtyTwoBytes) {
    // The eight bytes of the id all differ, so a swapped or shifted byte would show, and slot -1
    // shows that the sign survives the 16-bit field.
    Card c = card(0x0102030405060708ull, -1);
    c.name = "";
    const Body block = bloodsoultest::cardBlock(c);
    EXPECT_EQ(block.size(), BloodSoulCard::kLeastBlockSize);
    // The literal pins the size itself: the line above would still pass if the block and the
    // constant changed together.
    EXPECT_EQ(block.size(), 32u);
    Body b;
    // One card, its block, then an empty notice.
    b.u8(1).append(block).str("");
    nettest::PacketPtr p = nettest::reply(msg::bloodsoul::kDivineReply, b);
    ReplyHolder<DivineResultResponse> r = decodeReply<DivineResultResponse>(p.get(), DivineResultResponse::kTypeField);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->cards.size(), 1u);
    const BloodSoulCard& got = r->cards[0];
    EXPECT_EQ(got.id, 0x0102030405060708ull);
    EXPECT_EQ(got.slot, -1);
    EXPECT_EQ(got.nameId, 7u);
    EXPECT_EQ(got.name, "");
    EXPECT_EQ(got.quality, 5);
    EXPECT_EQ(got.pictureId, 3u);
    EXPECT_EQ(got.level, 12);
    EXPECT_EQ(got.exp, 300u);
    EXPECT_EQ(got.state, 1);
    EXPECT_FALSE(got.worn);
    EXPECT_EQ(r->notice, "");
}

// Keeps the raw body beside its decoder, so the loop can build a new packet from any prefix of it.
struct Reply {
    const char* what;
    uint16_t type;
    Body body;
    // Decodes a packet; true when the decode held.
    std::function<bool(NetPackage*)> decode;
};

template <class T>
std::function<bool(NetPackage*)> decoder(uint16_t type) {
    // The type is captured by value because the returned function outlives this call. Only success
    // or failure is passed on; the decoded reply is dropped here.
    return [type](NetPackage* p) { return bool(decodeReply<T>(p, type)); };
}

std::vector<Reply> everyReply() {
    namespace b = msg::bloodsoul;
    Body wear;
    wear.u8(2).u64(9).str("Strength +5").u32(40);
    Body push;
    // The worn push and the pack push share this body and differ only in message type.
    push.u8(0).append(bloodsoultest::cardBlock(card(4, 2)));
    Body detail;
    detail.u64(1).u32(500).str("Attack").u32(25).u32(0).u32(3).str("Burns the foe.");
    Body devourOpen;
    // The u16 is the count of the ids that follow, here 5 and 6; the last byte is the upgrade
    // offer.
    devourOpen.u64(4).u16(2).u64(5).u64(6).u8(1);
    Body devour;
    // The leading 2 counts the id and amount pairs, (5, 10) and (6, 12); the 99 comes after them.
    devour.u8(2).u64(5).u32(10).u64(6).u32(12).u32(99);
    Body packList;
    packList.u16(2).append(bloodsoultest::cardBlock(card(1, 0))).append(bloodsoultest::cardBlock(card(2, 1)));
    Body state;
    state.u64(4).u8(1);
    Body quote;
    quote.u64(4).u32(600).u32(7);
    Body status;
    status.u32(30).u32(100).u32(50).u32(20).u8(3).str("Finish it now?");
    return {
        {"divined", b::kDivineReply, bloodsoultest::divinedBody({card(1, 3), card(2, 4)}, "Two cards."),
         decoder<DivineResultResponse>(b::kDivineReply)},
        {"state", b::kInfoReply, bloodsoultest::infoBody(20, {card(1, 0)}, 12, {card(2, 0), card(3, 1)}, 77),
         decoder<BloodSoulInfoResponse>(b::kInfoReply)},
        {"wear", b::kWearReply, wear, decoder<CardWearResponse>(b::kWearReply)},
        {"worn push", b::kWornPush, push, decoder<CardPushResponse>(b::kWornPush)},
        {"pack push", b::kPackPush, push, decoder<CardPushResponse>(b::kPackPush)},
        {"detail", b::kDetailReply, detail, decoder<CardDetailResponse>(b::kDetailReply)},
        {"devour open", b::kDevourOpenReply, devourOpen, decoder<DevourOpenResponse>(b::kDevourOpenReply)},
        {"devour", b::kDevourReply, devour, decoder<DevourResponse>(b::kDevourReply)},
        {"pack list", b::kPackListReply, packList,
         [](NetPackage* p) {
             // This reply needs its capacity before it decodes, which decoder<T> has no place to
             // set. Twelve is above the two cards sent, so both are read and every cut inside them
             // can fail.
             ReplyHolder<CardPackListResponse> r(new CardPackListResponse());
             r->capacity = 12;
             return r->decode(p);
         }},
        {"state change", b::kStateReply, state, decoder<CardStateResponse>(b::kStateReply)},
        {"quote", b::kQuoteReply, quote, decoder<UpgradeQuoteResponse>(b::kQuoteReply)},
        {"status", b::kStatusReply, status, decoder<UpgradeStatusResponse>(b::kStatusReply)},
    };
}

TEST(BloodSoulMessages, EveryReplyDecodesWholeAndFailsCutShort) {
    for (const Reply& r : everyReply()) {
        SCOPED_TRACE(r.what);
        nettest::PacketPtr whole = nettest::reply(r.type, r.body);
        EXPECT_TRUE(r.decode(whole.get()));
        // A decode can succeed and still stop early; nothing remaining shows that the reader took
        // the whole body.
        EXPECT_EQ(whole->remaining(), 0u);
        // n stops one short of the full size, so each pass lacks at least the last byte. The state
        // change body is 8 + 1 = 9 bytes and is tried at 0 to 8. Each length gets a fresh packet,
        // as decoding moves the read position.
        for (size_t n = 0; n < r.body.size(); ++n) {
            nettest::PacketPtr cut = nettest::reply(r.type, r.body.prefix(n));
            EXPECT_FALSE(r.decode(cut.get())) << "cut to " << n << " bytes";
        }
    }
}

TEST(BloodSoulMessages, TheStateSetsWornAndReadsNoPackCardsForACountOfZeroOrBelow) {
    // Both lists are built from the same kind of block, so the worn flag has to follow from the
    // list a card is in: set for the first, clear for the second.
    const Body whole = bloodsoultest::infoBody(20, {card(1, 0)}, 12, {card(2, 5)}, 77);
    nettest::PacketPtr p = nettest::reply(msg::bloodsoul::kInfoReply, whole);
    ReplyHolder<BloodSoulInfoResponse> r = decodeReply<BloodSoulInfoResponse>(p.get(), msg::bloodsoul::kInfoReply);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->unitPrice, 20u);
    ASSERT_EQ(r->wornCards.size(), 1u);
    EXPECT_TRUE(r->wornCards[0].worn);
    EXPECT_EQ(r->capacity, 12);
    ASSERT_EQ(r->packCards.size(), 1u);
    EXPECT_FALSE(r->packCards[0].worn);
    EXPECT_EQ(r->packCards[0].slot, 5);
    EXPECT_EQ(r->strength, 77u);
    // The last argument of infoBody sets the pack count while no pack cards are given, so the
    // strength must be read right after it. A -1 taken as unsigned would ask for 65535 cards;
    // -32768 is the lowest value the field can hold.
    for (int16_t m : {int16_t(0), int16_t(-1), int16_t(-32768)}) {
        SCOPED_TRACE(m);
        nettest::PacketPtr q = nettest::reply(msg::bloodsoul::kInfoReply,
                                              bloodsoultest::infoBody(20, {}, 12, {}, 88, m));
        ReplyHolder<BloodSoulInfoResponse> s = decodeReply<BloodSoulInfoResponse>(q.get(), msg::bloodsoul::kInfoReply);
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->packCards.empty());
        EXPECT_EQ(s->strength, 88u);
    }
}

TEST(BloodSoulMessages, CountsTheBodyCannotHoldFailWithoutReading) {
    Body divined;
    // Announces 255 cards but holds one. At no less than 32 bytes each they would need 8160.
    divined.u8(255).append(bloodsoultest::cardBlock(card(1, 0))).str("");
    nettest::PacketPtr p = nettest::reply(msg::bloodsoul::kDivineReply, divined);
    EXPECT_FALSE(decodeReply<DivineResultResponse>(p.get(), msg::bloodsoul::kDivineReply));
    Body devourOpen;
    // 0x7fff is 32767, the largest positive 16-bit count. At 8 bytes an id that is 262136 bytes,
    // and one id is there.
    devourOpen.u64(4).u16(0x7fff).u64(5).u8(0);
    nettest::PacketPtr q = nettest::reply(msg::bloodsoul::kDevourOpenReply, devourOpen);
    EXPECT_FALSE(decodeReply<DevourOpenResponse>(q.get(), msg::bloodsoul::kDevourOpenReply));
    // A negative count is an empty list.
    Body none;
    // 0xffff read as a signed 16-bit value is -1. The next byte must then come out as
    // upgradeOffered, which shows that no id was read in between.
    none.u64(4).u16(0xffff).u8(1);
    nettest::PacketPtr e = nettest::reply(msg::bloodsoul::kDevourOpenReply, none);
    ReplyHolder<DevourOpenResponse> r = decodeReply<DevourOpenResponse>(e.get(), msg::bloodsoul::kDevourOpenReply);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->candidateIds.empty());
    EXPECT_TRUE(r->upgradeOffered);
}

TEST(BloodSoulMessages, APackListLongerThanThePackLeavesTheRestUnread) {
    Body b;
    // The count says 3 with a capacity of 2, and one block follows so that there is something to
    // leave unread.
    b.u16(3).append(bloodsoultest::cardBlock(card(1, 0)));
    nettest::PacketPtr p = nettest::reply(msg::bloodsoul::kPackListReply, b);
    ReplyHolder<CardPackListResponse> r(new CardPackListResponse());
    r->capacity = 2;
    // A count over the capacity is not a failure: decode returns true, count keeps the 3 that was
    // sent and the list stays empty. The remaining bytes are exactly one block, so only the two
    // bytes of the count were taken.
    ASSERT_TRUE(r->decode(p.get()));
    EXPECT_EQ(r->count, 3);
    EXPECT_TRUE(r->cards.empty());
    EXPECT_EQ(p->remaining(), bloodsoultest::cardBlock(card(1, 0)).size());
}

TEST(BloodSoulMessages, ARefusalCarriesOnlyTheServersText) {
    Body b;
    b.str("Not enough gold.");
    // The 1 is the packet's flag. A flag other than 0 marks a refusal, so the body is read as the
    // server's text and not as cards, and no reply object comes back.
    nettest::PacketPtr p = nettest::reply(msg::bloodsoul::kDivineReply, b, 1);
    std::string text;
    EXPECT_FALSE(decodeReply<DivineResultResponse>(p.get(), msg::bloodsoul::kDivineReply, &text));
    EXPECT_EQ(text, "Not enough gold.");
}

TEST(BloodSoulMessages, ACardTakesItsGrowthAndKeepsWhereItIsAndWhatItIs) {
    BloodSoulCard stored;
    stored.id = 7;
    stored.slot = 3;
    stored.name = "Ember";
    stored.worn = true;
    stored.attrName = "Attack";
    // Has the same id as the stored card but another slot and name, so a copy of the whole card
    // would be caught. Its worn and attrName are not set here, so overwriting the stored ones
    // would show as well.
    BloodSoulCard newer;
    newer.id = 7;
    newer.slot = 9;
    newer.name = "Other";
    newer.nameId = 41;
    newer.quality = 4;
    newer.spareValue = 120;
    newer.pictureId = 15;
    newer.level = 12;
    newer.exp = 300;
    newer.state = BloodSoulCard::kStateUpgrading;
    stored.takeGrowth(newer);
    // From here to the state are the fields taken from the newer card; the checks after them cover
    // what the stored card keeps.
    EXPECT_EQ(stored.nameId, 41u);
    EXPECT_EQ(stored.quality, 4);
    EXPECT_EQ(stored.spareValue, 120u);
    EXPECT_EQ(stored.pictureId, 15u);
    EXPECT_EQ(stored.level, 12);
    EXPECT_EQ(stored.exp, 300u);
    EXPECT_EQ(stored.state, BloodSoulCard::kStateUpgrading);
    EXPECT_EQ(stored.slot, 3) << "the slot is the holder's";
    EXPECT_EQ(stored.name, "Ember");
    EXPECT_TRUE(stored.worn);
    EXPECT_EQ(stored.attrName, "Attack") << "the details stay";
}

}  // namespace
