// The arithmetic of the HUD's controls (the movement wheel, the skill
// buttons, the charge bars, the hero and target panels) as plain functions,
// so each rule is tested without a screen:
//
//   const int angle = quorvel::hud::roundedAngle(std::atan2(dy, dx));
//   label->setText(quorvel::hud::snowBattlePercentText(hp, maxHp));
#pragma once

#include <cstdint>
#include <string>

namespace quorvel::hud {

// Facings of the wheel and of the own player.
enum WheelDirection : int8_t { kUp = 0, kLeft = 1, kDown = 2, kRight = 3, kNoDirection = 8 };

// The angle (radians) in degrees, rounded to a multiple of 10, halves away
// from zero (-180 to 180).
int roundedAngle(float radians);
// The facing of an offset (y up) by its larger axis; exact diagonals face
// vertically, no offset faces down.
int wheelDirection(float dx, float dy);

// The cover of a cooling shortcut in percent: all of it while unusable,
// the time left's share while usable and ready; -1 leaves it as it is (no
// cooldown length).
float cooldownCoverPercent(float timeLeft, float length, bool usable, uint8_t stateFlag);

// value / maximum in percent for a bar; an empty bar for a maximum of 0.
float barPercent(uint32_t value, uint32_t maximum);
// value x 100 / maximum in whole numbers, never above 100; 0 for a maximum
// of 0. Computed in 64 bits: a 32-bit value times 100 does not fit 32 bits.
uint32_t wholePercent(uint32_t value, uint32_t maximum);
// The snow battle's health text "n%": 100 at or above the maximum (also for
// a maximum of 0), at least 1 while the value is not 0.
std::string snowBattlePercentText(uint32_t value, uint32_t maximum);
// "value/maximum", each in the large-number form.
std::string pairText(uint32_t value, uint32_t maximum);

// What a buff icon's time label shows for the seconds left: hidden below
// 1, whole minutes in green from 60 seconds, else the seconds in white.
struct BuffTime {
    bool shown = false;
    bool minutes = false;
    int number = 0;
};
BuffTime buffTime(float secondsLeft);

// The charge bar's fill width (of 163 units) at a percentage, and the
// whole-number x of its end picture.
float chargeFillWidth(uint32_t percent);
int chargeEndX(uint32_t percent);

// The portrait picture of a player by nation and gender.
const char* portraitOf(uint8_t nation, uint8_t gender);

}  // namespace quorvel::hud
