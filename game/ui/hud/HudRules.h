// The HUD's countdown arithmetic and texts as plain functions, so the
// tick rules are tested without a screen:
//
//   label->setText(quorvel::hud::clockText(seconds));
//
// Main thread only (the unit words come from the text tables).
#pragma once

#include <cstdint>
#include <string>

namespace quorvel::hud {

// The dungeon highlight's counter after a tick: the whole seconds left,
// never below 0.
int32_t dungeonCounterAfter(int32_t counter, float dt);

// "hh:mm:ss" from an hour up, else "mm:ss".
std::string clockText(int32_t seconds);

// The online gift's seconds after a tick of about one second (one second
// off), never below 0.
int32_t onlineGiftAfterTick(int32_t seconds, float dt);

// The first top-up offer's seconds after a tick; a tick longer than the
// time left ends it at 0.
uint64_t firstRechargeAfterTick(uint64_t seconds, float dt);

// The two largest units of the time left; white while a day or more is
// left, red after.
struct OfferTime {
    std::string text;
    bool white = false;
};
OfferTime offerTimeText(uint64_t seconds);

}  // namespace quorvel::hud
