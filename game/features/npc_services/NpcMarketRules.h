// The auction market's rules that need no window: the publishing fee, the
// time-left column, an item name's row markup, the sort keys' codes and the
// level filter's number. Plain functions, tested by tables.
//
//   std::string fee = std::to_string(quorvel::market::publishFee(value, rate, count));
#pragma once

#include <cstdint>
#include <string>

namespace quorvel::market {

// The least fee the market takes.
inline constexpr uint64_t kLeastFee = 100;

// value × rate / 100 (whole) × count, in 64 bits so no product wraps;
// never below kLeastFee.
uint64_t publishFee(uint32_t itemValue, uint8_t ratePercent, uint32_t count);

// The minutes word of text table 1. The time columns count whole minutes;
// text 75 of the same table is the hours word, which would read "90h" for
// an hour and a half.
inline constexpr int kMinutesWord = 161;

// Whole minutes and the unit text; "<1" under a minute.
std::string timeLeftText(uint32_t seconds, const std::string& unit);

// The row markup of an item's name: size 18 in its quality colour; items of
// kind 1 add a green "+n" for a refine level and a red "(suffix)". The name
// is outside text and is escaped.
std::string nameMarkup(const std::string& name, uint8_t kind, uint8_t quality, uint8_t refineLevel,
                       uint8_t suffixFlag, const std::string& suffix);

// The next sort code of key n: 2n when the arrow was not checked (it then
// is), 2n - 1 when it was (it then is not).
uint8_t nextSortCode(int key, bool arrowChecked);

// The leading decimal number of a level entry ("30-39" gives 30); 0 when
// none, at most 255.
uint8_t leadingNumber(const std::string& text);

}  // namespace quorvel::market
