// The wedding replies' decoders: whole lists read in wire order, and counts
// the body cannot hold (or more options than have titles) refused before
// anything is read or allocated.
#include <gtest/gtest.h>

#include "game/net/MarriageMessages.h"
#include "game/net/MicroblogMessages.h"
#include "tests/game/net/NetTestSupport.h"
#include "tests/game/net/TestBody.h"

namespace {

using nettest::Body;
using quorvel::MarryOptionsResponse;
using quorvel::WeddingHallsResponse;

TEST(MarriageReplies, TheOptionsAndTheHallsReadWhole) {
    Body options;
    // Two options follow the count. The first has id 0, number 20 and two items, each of goods id,
    // icon id, count and a one-byte quality: 3001, 30, 2, 1 and then 3002, 31, 1, 2.
    options.u32(2).u8(0).u32(20).u32(2).u32(3001).u32(30).u32(2).u8(1).u32(3002).u32(31).u32(1).u8(2);
    // The second option has id 1, number 60 and no items, so an empty item list must decode as
    // well.
    options.u8(1).u32(60).u32(0);
    nettest::PacketPtr p = nettest::reply(MarryOptionsResponse::kTypeField, options);
    MarryOptionsResponse o;
    ASSERT_TRUE(o.decode(p.get()));
    ASSERT_EQ(o.options.size(), 2u);
    EXPECT_EQ(o.options[0].number, 20u);
    ASSERT_EQ(o.options[0].items.size(), 2u);
    EXPECT_EQ(o.options[0].items[1].goodsId, 3002u);
    EXPECT_EQ(o.options[0].items[1].iconId, 31u);
    EXPECT_EQ(o.options[0].items[1].quality, 2);
    EXPECT_TRUE(o.options[1].items.empty());

    Body halls;
    // The id is written lowest byte first, so 0x61 lands in unitId[0] and 0x0c in unitId[7]. The
    // end time is the last field and comes out right only if the texts before it were read to
    // their full length.
    halls.u32(1).id(0x0c00000000000061ull).str("Rose Hall").str("Aster").str("18:00").str("19:00");
    p = nettest::reply(WeddingHallsResponse::kTypeField, halls);
    WeddingHallsResponse h;
    ASSERT_TRUE(h.decode(p.get()));
    ASSERT_EQ(h.halls.size(), 1u);
    EXPECT_EQ(h.halls[0].unitId[0], 0x61);
    EXPECT_EQ(h.halls[0].unitId[7], 0x0c);
    EXPECT_EQ(h.halls[0].end, "19:00");
}

TEST(MarriageReplies, CountsTheBodyCannotHoldFail) {
    struct Case {
        const char* what;
        uint16_t type;
        Body body;
    };
    // The four options are well formed, so their number alone must refuse them. An item takes 13
    // bytes (4 + 4 + 4 + 1): the case of 0x10000000 items holds just one, and the item cut short
    // has 12 bytes, lacking its quality.
    const std::vector<Case> cases = {
        {"four options", MarryOptionsResponse::kTypeField,
         Body().u32(4).u8(0).u32(1).u32(0).u8(1).u32(1).u32(0).u8(2).u32(1).u32(0).u8(3).u32(1).u32(0)},
        {"an option count past the body", MarryOptionsResponse::kTypeField, Body().u32(0xFFFFFFFF)},
        {"an item count past the body", MarryOptionsResponse::kTypeField,
         Body().u32(1).u8(0).u32(1).u32(0x10000000).u32(1).u32(1).u32(1).u8(1)},
        {"an item cut short", MarryOptionsResponse::kTypeField, Body().u32(1).u8(0).u32(1).u32(1).u32(1).u32(1)},
        {"a hall count past the body", WeddingHallsResponse::kTypeField, Body().u32(0x7FFFFFFF).id(1)},
        {"a hall cut in its texts", WeddingHallsResponse::kTypeField, Body().u32(1).id(1).str("a").str("b")},
        {"an offer without its text", quorvel::MicroblogShareOffer::kTypeField, Body().u8(3)},
    };
    // Each case decodes into a fresh response of its own type, so nothing carries over from the
    // case before; the last branch takes the share offer.
    for (const Case& c : cases) {
        nettest::PacketPtr p = nettest::reply(c.type, c.body);
        if (c.type == MarryOptionsResponse::kTypeField) {
            MarryOptionsResponse r;
            EXPECT_FALSE(r.decode(p.get())) << c.what;
        } else if (c.type == WeddingHallsResponse::kTypeField) {
            WeddingHallsResponse r;
            EXPECT_FALSE(r.decode(p.get())) << c.what;
        } else {
            quorvel::MicroblogShareOffer r;
            EXPECT_FALSE(r.decode(p.get())) << c.what;
        }
    }
}

}  // namespace
