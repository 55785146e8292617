// The game's angle-bracket text markup, read into runs: coloured spans,
// linked item and mission names, line breaks, and reward entries (money,
// experience, coupons, items) that a reward panel shows apart from the text.
//
//   std::vector<quorvel::MarkupRun> runs = quorvel::parseLinkMarkup("<color=0xff0000|red> plain", 0xffffff);
//
// An element is "<attributes|content>": the attributes end at the last "|"
// before the first nested bracket; "<br>" breaks the line; a "<" without its
// ">" is plain text. Pure functions, any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/GameUtils.h"

namespace quorvel {

struct MarkupRun {
    enum Kind : uint8_t { kText = 0, kMoney = 1, kExperience = 2, kItems = 3, kCoupons = 4 };

    uint8_t lt = kText;
    uint32_t colour = 0;  // 0xRRGGBB
    std::string text;     // "\n" for a line break
    int32_t id = 0;       // link id; 0 no link
    int32_t icon = 0;
    int32_t type = 0;
    int32_t value = 0;

    bool isReward() const { return lt >= kMoney && lt <= kCoupons; }
    bool operator==(const MarkupRun&) const = default;
};

// The runs of the markup in order; an element's colour starts from
// defaultColour, not from its parent's.
std::vector<MarkupRun> parseLinkMarkup(const std::string& markup, uint32_t defaultColour);

// A number of the markup: "0x" then hexadecimal digits (any other
// character, or none, gives 0), else the leading decimal number (0 when
// none), clamped to 32 bits.
int32_t readMarkupNumber(const std::string& text);

// The colour of an item link's quality (the two-field id form).
uint32_t markupQualityColour(int32_t quality);

}  // namespace quorvel
