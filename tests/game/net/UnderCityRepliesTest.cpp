// The dungeon window's decoders against bodies written from the wire
// layouts: the list's mode extension, the fixed limit and step, counts of 0
// or below, the drop list's 32767 cap, short bodies, refusals.
#include <gtest/gtest.h>

#include <string>

#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/UnderCityReplies.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;

namespace {

// Appends one list entry and hands the same body back, so that cities() can build several in a
// row. The constants come back as expectations in the first test: 55 as resourcePackId, "bonus" as
// extraRewardText.
Body& city(Body& b, uint16_t id, const std::string& name) {
    b.u16(id).str(name).u32(7);
    // Each number tells its place: for id 2 the eleven values run 12, 22, up to 112, so a field
    // read one place too early or late is off by 10.
    for (uint32_t v = 1; v <= 11; ++v) b.u32(v * 10 + id);
    // The second flag byte is 2, not 0, because the decoder must take 1 alone as true: highlighted
    // reads true and cleared false.
    return b.u8(1).u8(2).u32(55).str("bonus");
}

// Writes a list body as far as the mode and no further. What a mode of 1 calls for after that is
// left to the caller to append, or the body is short.
Body cities(int n, uint32_t mode) {
    Body b;
    b.u32(uint32_t(n));
    for (int i = 0; i < n; ++i) city(b, uint16_t(i + 1), "city" + std::to_string(i));
    // The all-ones u32 must come back as activeId -1. The two flag bytes differ, so canBuyEnergy
    // and canQuickClear cannot be swapped unnoticed.
    b.u32(0xFFFFFFFFu).u32(4).u32(5).u32(900).u8(1).u8(0).str("Crypt").u32(mode);
    return b;
}

TEST(UnderCitiesResponse, TheModeDecidesWhatFollowsAndTheFixedValuesAreSet) {
    struct Case {
        int cities;
        uint32_t mode;
        size_t extension;
    };
    // The third number counts the extension by hand: five single bytes, two for each city and one
    // at the end, so 6 for no city and 12 for three. Modes 0 and 2 add nothing.
    const Case cases[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 1, 4 + 1 + 1}, {3, 1, 4 + 1 + 2 * 3 + 1}};
    for (const Case& c : cases) {
        Body b = cities(c.cities, c.mode);
        const size_t plain = b.size();
        if (c.mode == 1) {
            // Only the 3, 3 and 2 are compared later. The 9 and 0xEE still have to be consumed, or
            // the pairs after them would shift.
            b.u8(9).u8(3).u8(3).u8(2).u8(0xEE);
            // One pair for each city in list order, with different values: city 2 gets 2 for
            // challengeShown and 3 for challengesDone.
            for (int i = 0; i < c.cities; ++i) b.u8(uint32_t(i)).u8(uint32_t(i + 1));
            b.u8(1);
        }
        // Checks the test's own body against the hand count first, so a slip in building it is not
        // taken for a decoder error.
        ASSERT_EQ(b.size() - plain, c.extension);
        nettest::PacketPtr p = nettest::reply(0x4301, b);
        ReplyHolder<UnderCitiesResponse> r = decodeReply<UnderCitiesResponse>(p.get(), UnderCitiesResponse::kTypeField);
        ASSERT_NE(r, nullptr) << c.cities << " " << c.mode;
        // Nothing left over shows that the extension was read whole in mode 1 and not looked for
        // in the others.
        EXPECT_EQ(p->remaining(), 0u) << c.cities << " " << c.mode;
        // The body carries neither 300 nor 10; the reply has to supply both itself.
        EXPECT_EQ(r->limit, 300u);
        EXPECT_EQ(r->step, 10u);
        ASSERT_EQ(r->entries.size(), size_t(c.cities));
        EXPECT_EQ(r->activeId, -1);
        EXPECT_EQ(r->energy, 4u);
        EXPECT_EQ(r->energyMax, 5u);
        EXPECT_EQ(r->combatPower, 900u);
        EXPECT_TRUE(r->canBuyEnergy);
        EXPECT_FALSE(r->canQuickClear);
        EXPECT_EQ(r->activeName, "Crypt");
        EXPECT_EQ(r->giftShown, c.mode == 1 ? 1 : 0);
        if (c.mode == 1) {
            EXPECT_EQ(r->sharedUsed, 3);
            EXPECT_EQ(r->sharedTotal, 3);
            EXPECT_EQ(r->sharedExtra, 2);
        }
        for (int i = 0; i < c.cities; ++i) {
            const UnderCityEntry& e = r->entries[size_t(i)];
            EXPECT_EQ(e.id, i + 1);
            EXPECT_EQ(e.requiredPower, uint32_t(10 + i + 1));
            EXPECT_EQ(e.minLevel, uint32_t(20 + i + 1));
            EXPECT_EQ(e.levelHigh, uint32_t(110 + i + 1));
            EXPECT_TRUE(e.highlighted);
            EXPECT_FALSE(e.cleared) << "only exactly 1 is true";
            EXPECT_EQ(e.resourcePackId, 55u);
            EXPECT_EQ(e.extraRewardText, "bonus");
            EXPECT_EQ(e.challengeShown, c.mode == 1 ? i : 0);
            EXPECT_EQ(e.challengesDone, c.mode == 1 ? i + 1 : 0);
        }
    }
}

TEST(UnderCitiesResponse, AShortBodyOrAnImpossibleCountFails) {
    Body b = cities(2, 1);
    // Ten bytes complete the extension for two cities (5 + 2 * 2 + 1), so only the cuts below can
    // make this body fail.
    b.u8(0).u8(1).u8(1).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0);
    // The cuts fall inside the leading count, in the middle, and just before the last byte.
    for (size_t cut : {size_t(3), b.size() / 2, b.size() - 1}) {
        nettest::PacketPtr p = nettest::reply(0x4301, b.prefix(cut));
        EXPECT_EQ(decodeReply<UnderCitiesResponse>(p.get(), 0x4301), nullptr) << cut;
    }
    Body huge;
    // Announces 268435456 entries with only a little filler behind them; decoding must end in a
    // null reply.
    huge.u32(0x10000000u).fill(80);
    nettest::PacketPtr p = nettest::reply(0x4301, huge);
    EXPECT_EQ(decodeReply<UnderCitiesResponse>(p.get(), 0x4301), nullptr);
    // A flagged reply carries the server's text, not a list.
    std::string text;
    nettest::PacketPtr refused = nettest::reply(0x4301, Body().str("Closed <b>now</b>"), 1);
    // The optional last argument receives the refusal's text, with its markup left as sent.
    EXPECT_EQ(decodeReply<UnderCitiesResponse>(refused.get(), 0x4301, &text), nullptr);
    EXPECT_EQ(text, "Closed <b>now</b>");
}

TEST(UnderCitiesRecoverPowerResponse, ReadsFourNumbersAndKeepsTheOldOnAShortBody) {
    UnderCitiesRecoverPowerResponse r;
    nettest::PacketPtr p = nettest::reply(0x4324, Body().u32(3).u32(10).u32(61).u32(2));
    ASSERT_TRUE(r.decode(p.get()));
    EXPECT_EQ(r.energy, 3u);
    EXPECT_EQ(r.energyMax, 10u);
    EXPECT_FLOAT_EQ(r.secondsToNext, 61.0f);
    EXPECT_EQ(r.pointsPerRecovery, 2u);
    // Three of the four numbers: decode reports failure, and energy still holds the 3 from before,
    // not the 9 this body starts with.
    nettest::PacketPtr cut = nettest::reply(0x4324, Body().u32(9).u32(9).u32(9));
    EXPECT_FALSE(r.decode(cut.get()));
    EXPECT_EQ(r.energy, 3u);
}

// Writes both counts as given, even below zero, while the loops then add no records: -1 goes out
// as four 0xFF bytes with nothing behind it.
Body drops(int32_t n, int32_t m) {
    Body b;
    b.u32(uint32_t(n));
    // 0xFE must come back as quality -2, a signed byte. The closing u32 has to be consumed too,
    // yet the test expects count to stay 0.
    for (int i = 0; i < n; ++i) b.u32(uint32_t(100 + i)).str("drop").u8(0xFE).u32(0x12345);
    b.u32(uint32_t(m));
    for (int i = 0; i < m; ++i) b.u32(uint32_t(200 + i)).u16(31).u16(4).u32(77).str("one").str("two");
    return b;
}

TEST(UnderCitiesQueryResponse, ListsInWireOrderNegativeCountsEmptyAndTheCapHolds) {
    struct Case {
        int32_t drops;
        int32_t skills;
        bool ok;
        size_t expectDrops;
        size_t expectSkills;
    };
    // 32768 is one past the cap and must be refused, whereas -1 and -7 decode as empty lists.
    const Case cases[] = {{5, 2, true, 5, 2}, {0, 0, true, 0, 0}, {-1, -7, true, 0, 0}, {32768, 0, false, 0, 0}};
    for (const Case& c : cases) {
        // Twelve bytes is the smallest drop: 4 for the id, 3 for an empty string, 1 and 4. The
        // filler thus has room for all the drops announced.
        Body b = c.drops == 32768 ? Body().u32(32768).fill(32768 * 12) : drops(c.drops, c.skills);
        nettest::PacketPtr p = nettest::reply(0x4322, b);
        ReplyHolder<UnderCitiesQueryResponse> r = decodeReply<UnderCitiesQueryResponse>(p.get(), 0x4322);
        ASSERT_EQ(r != nullptr, c.ok) << c.drops;
        if (!c.ok) continue;
        EXPECT_EQ(p->remaining(), 0u);
        ASSERT_EQ(r->drops.size(), c.expectDrops);
        ASSERT_EQ(r->skills.size(), c.expectSkills);
        // Indexes 4 and 1 exist only in the row with five drops and two skills, the single row
        // that gets in here.
        if (c.expectDrops > 0) {
            EXPECT_EQ(r->drops[4].itemId, 104u);
            EXPECT_EQ(r->drops[4].quality, -2);
            EXPECT_EQ(r->drops[4].count, 0);
            EXPECT_EQ(r->skills[1].skillId, 201u);
            EXPECT_EQ(r->skills[1].skillIcon, 31);
            EXPECT_EQ(r->skills[1].skillText2, "two");
        }
    }
    Body b = drops(2, 1);
    // Two bytes off the end break the last skill's second string, after everything else has been
    // read.
    nettest::PacketPtr cut = nettest::reply(0x4322, b.prefix(b.size() - 2));
    EXPECT_EQ(decodeReply<UnderCitiesQueryResponse>(cut.get(), 0x4322), nullptr);
}

// The ten numbers are their own positions, so dropId is 1, minLevel 2 and detailValue 10; the
// picture is 40 plus the id, 42 for the second entry.
Body& legionEntry(Body& b, uint32_t id) {
    b.u32(id).str("Hall " + std::to_string(id));
    for (uint32_t v = 1; v <= 10; ++v) b.u32(v);
    return b.u8(1).str("Help text").u32(40 + id);
}

TEST(LegionUnderCityMessages, ListSettingsAndRankingDecodeWholeAndCountsBelowOneReadNone) {
    Body list;
    list.u32(6).u32(10).u32(2);
    legionEntry(list, 1);
    legionEntry(list, 2);
    nettest::PacketPtr p = nettest::reply(0x7902, list);
    ReplyHolder<LegionUnderCityResponse> r = decodeReply<LegionUnderCityResponse>(p.get(), 0x7902);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(p->remaining(), 0u);
    EXPECT_EQ(r->getBarValue(), 6u);
    EXPECT_EQ(r->getBarMax(), 10u);
    ASSERT_EQ(r->getEntryCount(), 2);
    const LegionUnderCityEntry& e = r->entries[1];
    EXPECT_EQ(e.id, 2u);
    EXPECT_EQ(e.dropId, 1u);
    EXPECT_EQ(e.minLevel, 2u);
    EXPECT_EQ(e.openMinute, 4u);
    EXPECT_EQ(e.stars, 5u);
    EXPECT_EQ(e.totalCount, 9u);
    EXPECT_EQ(e.detailValue, 10u);
    EXPECT_EQ(e.settable, 1);
    EXPECT_EQ(e.description, "Help text");
    EXPECT_EQ(e.pictureId, 42u);

    // Read as signed, 0x80000000 is the lowest 32-bit number, so it must count as no entries and
    // not as two billion.
    for (uint32_t none : {0u, 0x80000000u}) {
        nettest::PacketPtr empty = nettest::reply(0x7902, Body().u32(1).u32(2).u32(none));
        ReplyHolder<LegionUnderCityResponse> n = decodeReply<LegionUnderCityResponse>(empty.get(), 0x7902);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->getEntryCount(), 0);
        nettest::PacketPtr noRanks = nettest::reply(0xd0a1, Body().u32(none));
        ASSERT_NE(decodeReply<LegionUndercityRankResponse>(noRanks.get(), 0xd0a1), nullptr);
    }

    Body settings;
    // Four plain values, a count of 1, then the single entry: 8, 9 and its text.
    settings.u32(1).u32(2).u32(3).u32(4).u32(1).u32(8).u32(9).str("slot");
    nettest::PacketPtr s = nettest::reply(0x7908, settings);
    ReplyHolder<LegionUndercitySetInfoRespose> set = decodeReply<LegionUndercitySetInfoRespose>(s.get(), 0x7908);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->values[3], 4u);
    ASSERT_EQ(set->entries.size(), 1u);
    EXPECT_EQ(set->entries[0].text, "slot");

    Body ranks;
    // A count of 1, then one row whose numbers run 1 to 5 around the name, so fifth must be 5.
    ranks.u32(1).u32(1).u32(2).str("Aster").u32(3).u32(4).u32(5);
    nettest::PacketPtr k = nettest::reply(0xd0a1, ranks);
    ReplyHolder<LegionUndercityRankResponse> rank = decodeReply<LegionUndercityRankResponse>(k.get(), 0xd0a1);
    ASSERT_NE(rank, nullptr);
    ASSERT_EQ(rank->getEntryCount(), 1);
    EXPECT_EQ(rank->entries[0].fifth, 5u);
    nettest::PacketPtr cut = nettest::reply(0xd0a1, ranks.prefix(ranks.size() - 1));
    EXPECT_EQ(decodeReply<LegionUndercityRankResponse>(cut.get(), 0xd0a1), nullptr);
    // Leaves one byte of the last entry's picture id; a list that is whole but for that is still
    // refused.
    nettest::PacketPtr cutList = nettest::reply(0x7902, list.prefix(list.size() - 3));
    EXPECT_EQ(decodeReply<LegionUnderCityResponse>(cutList.get(), 0x7902), nullptr);
}

}  // namespace
