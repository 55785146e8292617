/*
 * Checks the on-hook settings in both directions: a 0x5909 body is decoded into an
 * OnHookSetResponse, and an OnHookSetRequest built on that record writes it back as 0x590a. The
 * price update 0x590b changes part of the same record, and 0x5913 brings a separate list of items
 * to choose from. Damaged input is made by cutting a valid body at each length short of the whole,
 * and a failed read of the settings must leave the record untouched. Some bytes change meaning on
 * the way, being read as signed or inverted, so the tests compare fields as well as saved bytes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/net/NetPackage.h"
#include "game/net/OnHookSelectItemResponse.h"
#include "game/net/OnHookSetRequest.h"
#include "game/net/OnHookSetResponse.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;

namespace {

// The members stand in wire order, and the constants below fill them by position, so reordering
// them would silently change what those constants mean.
struct Entry {
    uint8_t enabled, threshold;
    std::string name;
    uint32_t icon;
    uint8_t quality;
    uint32_t cooldown, price, item;
};

Body& entry(Body& b, const Entry& e) {
    return b.u8(e.enabled).u8(e.threshold).str(e.name).u32(e.icon).u8(e.quality).u32(e.cooldown).u32(e.price).u32(
        e.item);
}

// A whole 0x5909 body: the leading switches, the text, the pick-up bytes,
// two entries, the nine switches, then the two inverted bytes.
Body settingsBody(const Entry& health, const Entry& mana, uint8_t four, uint8_t nine) {
    // The two entries are told apart only by their place: the first ends up in potions[0], the
    // second in potions[1].
    Body b;
    b.u8(1).u8(0).u8(1).str("afk");
    b.u8(1).u8(0).u8(1).u8(0);
    entry(b, health);
    entry(b, mana);
    b.u8(1).u8(1).u8(0).u8(1).u8(0).u8(1).u8(1).u8(0).u8(1);
    return b.u8(four).u8(nine);
}

const Entry kHealth{1, 40, "Red potion", 501, 2, 3, 100, 9001};
// The threshold 200 does not fit a signed byte and comes out as 200 - 256 = -56, which gives the
// tests a negative threshold.
const Entry kMana{0, 200, "Blue potion", 502, 1, 4, 120, 9002};

// In the expected bytes an entry is 00, 32, then four zero bytes: disabled, threshold 0x32 = 50,
// no item. Changing a default in the record changes this string.
TEST(OnHookSetResponse, AFreshRecordWritesItsDefaults) {
    OnHookSetResponse fresh;
    OnHookSetRequest request(&fresh);
    EXPECT_EQ(request.getType(), 0x590a);
    // Three switches, the empty text (count and trailer), four pick-up bytes,
    // (enabled, threshold, item) twice, five switches, then 1 - 0 twice.
    EXPECT_EQ(nettest::requestBody(request),
              "000000" "000045" "00000000" "003200000000" "003200000000" "0000000000" "0101");
}

TEST(OnHookSetResponse, ReadsEveryFieldInWireOrderAndSavesWhatItLoaded) {
    Body b = settingsBody(kHealth, kMana, 0, 0);
    nettest::PacketPtr p = nettest::reply(0x5909, b);
    OnHookSetResponse r;
    // The timers are not in the body. They get values other than their defaults before the read,
    // so a decode that rebuilt the entries from scratch would be noticed.
    r.potions[0].useTimer = 2.5f;
    r.potions[1].noticeTimer = 7.0f;
    ASSERT_TRUE(r.decode(p.get()));
    EXPECT_EQ(p->remaining(), 0u);
    EXPECT_EQ(r.autoRevive, 1);
    EXPECT_EQ(r.autoAnswerInvites, 0);
    EXPECT_EQ(r.autoReply, 1);
    EXPECT_EQ(r.autoReplyText, "afk");
    EXPECT_EQ(r.noPickupWhite, 1);
    EXPECT_EQ(r.pickupFlagC, 1);
    const OnHookProtectEntry& h = r.potions[0];
    EXPECT_EQ(h.enabled, 1);
    EXPECT_EQ(h.threshold, 40);
    EXPECT_EQ(h.itemName, "Red potion");
    EXPECT_EQ(h.iconId, 501u);
    EXPECT_EQ(h.quality, 2u);
    // The cooldown travels as a whole 32-bit number and is kept as a float, so it is converted by
    // value: 3 becomes 3.0.
    EXPECT_FLOAT_EQ(h.cooldown, 3.0f);
    EXPECT_EQ(h.price, 100u);
    EXPECT_EQ(h.itemId, 9001u);
    // The client's own timers survive the read.
    EXPECT_FLOAT_EQ(h.useTimer, 2.5f);
    EXPECT_FLOAT_EQ(r.potions[1].noticeTimer, 7.0f);
    // Byte 200 is a signed -56: the entry is off.
    EXPECT_EQ(r.potions[1].threshold, -56);
    EXPECT_EQ(r.autoBuy, 1);
    EXPECT_EQ(r.keptFlagA, 1);
    EXPECT_EQ(r.useSpecialSkill, 0);
    EXPECT_EQ(r.autoBuyAllowed, 1);
    EXPECT_EQ(r.keptFlagB, 0);
    EXPECT_EQ(r.offerExchange, 1);
    EXPECT_EQ(r.specialSkillAllowed, 1);
    EXPECT_EQ(r.vipWhite, 0);
    EXPECT_EQ(r.vipBlue, 1);
    // Both last bytes read as on when 0, and a save sends 0 back for each.
    EXPECT_EQ(r.optionFour, 1);
    EXPECT_EQ(r.optionNine, 1);
    OnHookSetRequest save(&r);
    const std::string hex = nettest::requestBody(save);
    // Four hex digits are the last two bytes. Each was 0 on the wire, became 1 - 0 = 1 in the
    // record and is saved as 1 - 1 = 0.
    EXPECT_EQ(hex.substr(hex.size() - 4), "0000");
}

// The inversion on reading and the one on saving have to cancel out; dropping either would flip
// the stored option with each load and save. The mixed pairs 0,1 and 1,0 also catch the two bytes
// being swapped.
TEST(OnHookSetResponse, TheLastTwoBytesRoundTripAsLoaded) {
    for (uint8_t four : {0, 1}) {
        for (uint8_t nine : {0, 1}) {
            nettest::PacketPtr p = nettest::reply(0x5909, settingsBody(kHealth, kMana, four, nine));
            OnHookSetResponse r;
            ASSERT_TRUE(r.decode(p.get()));
            OnHookSetRequest save(&r);
            const std::string hex = nettest::requestBody(save);
            // Four hex digits and the terminating zero.
            char tail[5];
            std::snprintf(tail, sizeof tail, "%02x%02x", four, nine);
            // The casts make a failure print numbers; a uint8_t would be streamed as a character.
            EXPECT_EQ(hex.substr(hex.size() - 4), tail) << int(four) << int(nine);
        }
    }
}

// The body's first byte is 1 and its first threshold is 40, yet the record must still show 0 and
// 50 after a cut. A decode that wrote fields while reading would fail here from the first byte on,
// so values may be stored only once the whole body has been read.
TEST(OnHookSetResponse, EveryShortBodyFailsAndLeavesTheRecordAsItWas) {
    Body b = settingsBody(kHealth, kMana, 1, 1);
    for (size_t n = 0; n < b.size(); ++n) {
        nettest::PacketPtr p = nettest::reply(0x5909, b.prefix(n));
        OnHookSetResponse r;
        r.autoReplyText = "kept";
        r.potions[1].itemId = 77;
        EXPECT_FALSE(r.decode(p.get())) << n;
        EXPECT_EQ(r.autoReplyText, "kept") << n;
        EXPECT_EQ(r.autoRevive, 0) << n;
        EXPECT_EQ(r.potions[0].threshold, 50) << n;
        EXPECT_EQ(r.potions[1].itemId, 77u) << n;
    }
}

// The order is the reverse of the 0x5909 entry, where the cooldown comes before the price. Only
// these two fields change; the item name stays.
TEST(OnHookSetResponse, PricesArePriceThenCooldownPerEntry) {
    Body b;
    b.u32(100).u32(5).u32(150).u32(8);
    OnHookSetResponse r;
    r.potions[0].itemName = "kept";
    for (size_t n = 0; n < b.size(); ++n) {
        nettest::PacketPtr cut = nettest::reply(0x590b, b.prefix(n));
        EXPECT_FALSE(r.readPrices(cut.get())) << n;
        // From four bytes on the first price is complete, but it must not be stored until all
        // sixteen bytes are there. The same record is used for all cuts, so a leaked value would
        // stay visible.
        EXPECT_EQ(r.potions[0].price, 0u) << n;
    }
    nettest::PacketPtr p = nettest::reply(0x590b, b);
    ASSERT_TRUE(r.readPrices(p.get()));
    EXPECT_EQ(r.potions[0].price, 100u);
    EXPECT_FLOAT_EQ(r.potions[0].cooldown, 5.0f);
    EXPECT_EQ(r.potions[1].price, 150u);
    EXPECT_FLOAT_EQ(r.potions[1].cooldown, 8.0f);
    EXPECT_EQ(r.potions[0].itemName, "kept");
}

// Two rows behind a 32-bit row count. The second has an item count of 0 and must still appear as a
// row.
Body choicesBody() {
    Body b;
    b.u32(2);
    b.u32(9001).u32(3).str("Red potion").u8(2).u32(501);
    b.u32(9002).u32(0).str("Blue potion").u8(1).u32(502);
    return b;
}

TEST(OnHookSelectItemResponse, RowsAreIdCountNameQualityIcon) {
    Body b = choicesBody();
    nettest::PacketPtr p = nettest::reply(0x5913, b);
    OnHookSelectItemResponse r;
    EXPECT_EQ(r.getType(), 0x5913);
    ASSERT_TRUE(r.decode(p.get()));
    ASSERT_EQ(r.items.size(), 2u);
    EXPECT_EQ(r.items[0].itemId, 9001u);
    EXPECT_EQ(r.items[0].count, 3u);
    EXPECT_EQ(r.items[0].name, "Red potion");
    EXPECT_EQ(r.items[0].quality, 2);
    EXPECT_EQ(r.items[0].iconId, 501u);
    EXPECT_EQ(r.items[1].iconId, 502u);
    for (size_t n = 0; n < b.size(); ++n) {
        nettest::PacketPtr cut = nettest::reply(0x5913, b.prefix(n));
        OnHookSelectItemResponse damaged;
        EXPECT_FALSE(damaged.decode(cut.get())) << n;
    }
}

TEST(OnHookSelectItemResponse, ACountBelowOneIsEmptyAndOneTooLargeFails) {
    // The row count is signed: 0xFFFFFFFF is -1 and 0x80000000 is the lowest 32-bit value. Both
    // are treated like 0, and the four bytes that follow are no reason to fail.
    for (uint32_t n : {0u, 0xFFFFFFFFu, 0x80000000u}) {
        nettest::PacketPtr p = nettest::reply(0x5913, Body().u32(n).u32(1));
        OnHookSelectItemResponse r;
        ASSERT_TRUE(r.decode(p.get())) << n;
        EXPECT_TRUE(r.items.empty()) << n;
    }
    // More rows than the bytes left can hold, and more than the list takes.
    for (uint32_t n : {3u, 40000u}) {
        // The filler is as long as the two rows of choicesBody(), its size less the four count
        // bytes.
        nettest::PacketPtr p = nettest::reply(0x5913, Body().u32(n).fill(choicesBody().size() - 4, 1));
        OnHookSelectItemResponse r;
        EXPECT_FALSE(r.decode(p.get())) << n;
        EXPECT_TRUE(r.items.empty()) << n;
    }
}

}  // namespace
