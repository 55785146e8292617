// The caravan windows' shared rules, kept out of the windows so a table test
// can hold them: the time texts, the cart name colours, the road's lanes and
// where a cart stands and how long it still travels, the own player's name
// and id, and label colouring.
//
//   label->setText(quorvel::caravan::hoursMinutes(3700));   // "1 h1 min"
//   quorvel::caravan::CartMove m = quorvel::caravan::cartMove(roadW, cartW, total, remaining);
//
// Main thread only (the texts come from the string tables).
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/UiForward.h"

namespace quorvel::caravan {

inline constexpr int kLanes = 4;
inline constexpr int kLaneParts = 5;
inline constexpr int kRobPercent = 71;
inline constexpr int kRobSeconds = 300;

// "m min" below an hour, "h hm min" from an hour; "" below 0. Seconds
// below a minute are dropped.
std::string hoursMinutes(int seconds);
// The countdown's words: "< 1 min" below a minute, else hoursMinutes.
std::string countdownText(float seconds);
// The owner name's colour of a cart kind (0xRRGGBB).
int kindRgb(int kind);
// Lane of the i-th cart: 1, 2, 3, 4, 1, ...
int laneOf(int index);

// Where a cart starts on a road `freeWidth` wide (road minus cart) and for
// how many seconds it moves to the end. A cart with no total, or a road no
// wider than the cart, stands at the end without a move.
struct CartMove {
    float startX = 0;
    float endX = 0;
    float seconds = 0;
    bool moves = false;
};
CartMove cartMove(float roadWidth, float cartWidth, float totalSeconds, float remainingSeconds);

// The own player's name and role id ("" and 0 without a world).
std::string ownName();
uint32_t ownId();

}  // namespace quorvel::caravan
