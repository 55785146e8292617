// Pet-card bodies as the server writes them, for the decoder and window
// tests: a card's 21 fields in wire order.
#pragma once

#include <cstdint>
#include <string>

#include "tests/game/net/TestBody.h"

namespace pettest {

// The default card is neither summoned nor locked, and the bytes of its id all differ so that a
// wrong byte order shows. Two fields have other names once decoded: needExp is read into
// extraValueA and extraC into extraValueC.
struct Card {
    uint64_t id = 0x0102030405060708ull;
    std::string name = "Aster";
    uint16_t icon = 7;
    uint8_t level = 3, maxLevel = 30, grade = 12;
    uint32_t rangeMin = 10, rangeMax = 20;
    std::string info = "Swift";
    uint32_t score = 900;
    uint8_t notSummonable = 0, summoned = 0, locked = 0;
    uint32_t needExp = 55;
    uint8_t badge = 0;
    uint32_t saleValue = 77;
    std::string tag = "Wind";
    uint8_t tagColor = 2;
    uint32_t assistSlot = 0, actor = 12, extraC = 99;
};

// Returns the body it was given, so a message's own fields can be chained straight after the card.
inline nettest::Body& card(nettest::Body& b, const Card& c) {
    return b.u64(c.id).str(c.name).u16(c.icon).u8(c.level).u8(c.maxLevel).u8(c.grade).u32(c.rangeMin)
        .u32(c.rangeMax).str(c.info).u32(c.score).u8(c.notSummonable).u8(c.summoned).u8(c.locked)
        .u32(c.needExp).u8(c.badge).u32(c.saleValue).str(c.tag).u8(c.tagColor).u32(c.assistSlot)
        .u32(c.actor).u32(c.extraC);
}

// 0x6601: capacity, then the cards with note flags (a, b).
inline nettest::Body list(uint16_t capacity, const std::vector<Card>& cards, uint8_t noteA = 0, uint8_t noteB = 0) {
    nettest::Body b;
    b.u16(capacity).u16(uint32_t(cards.size()));
    // Every card in the list gets the same pair of note flags.
    for (const Card& c : cards) card(b, c).u8(noteA).u8(noteB);
    return b;
}

// The defaults double as filler for the skills a detail body is not given.
struct Skill {
    std::string name = "Bite";
    uint16_t level = 1, maxLevel = 5;
    std::string text = "Bites hard";
    uint8_t extra = 0;
};

// 0x6603: mode, card, options, four skills, bonus, description.
inline nettest::Body detail(uint8_t mode, const Card& c, uint8_t optionA = 1, uint8_t optionB = 1,
                            const std::vector<Skill>& skills = {{}, {}, {}, {}}, uint16_t bonus = 15,
                            const std::string& description = "A <f color=\"ffff0000\">fast</f> pet") {
    nettest::Body b;
    b.u8(mode);
    card(b, c).u8(optionA).u8(optionB);
    // The wire format has exactly four skills. Missing ones are filled with the default and any
    // past the fourth are left out, so a test may pass just the one it cares about.
    for (size_t i = 0; i < 4; ++i) {
        const Skill s = i < skills.size() ? skills[i] : Skill{};
        b.str(s.name).u16(s.level).u16(s.maxLevel).str(s.text).u8(s.extra);
    }
    return b.u16(bonus).str(description);
}

}  // namespace pettest
