// The manor's time texts: a countdown clock "h:m:s" without leading zeros
// and a duration in words from the manor texts (hours, minutes, seconds,
// parts equal to 0 left out). Both round to the nearest whole second first.
//
//   quorvel::ManorClock::clock(3725.4f);     // "01:02:05"
//   quorvel::ManorClock::duration(3600.0f);  // "1" + the hours word
//
// Main thread only (the texts come from the string tables).
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

namespace ManorClock {
// The unit words of the manor's text table.
inline constexpr int kHoursWord = 20, kMinutesWord = 21, kSecondsWord = 22;

// (unsigned)(seconds + 0.5); negative times count as 0.
uint32_t wholeSeconds(float seconds);
std::string clock(float seconds);
std::string duration(float seconds);
}  // namespace ManorClock

}  // namespace quorvel
