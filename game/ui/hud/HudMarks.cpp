/*
 * Holds one on/off flag per mark in a static array; an out-of-range mark reads as off, and setting
 * it changes nothing.
 */
#include "game/ui/hud/HudMarks.h"

namespace quorvel {

namespace {

bool s_marks[HudMarks::kCount] = {};

bool valid(HudMarks::Mark mark) { return mark >= 0 && mark < HudMarks::kCount; }

}  // namespace

bool HudMarks::isOn(Mark mark) { return valid(mark) && s_marks[mark]; }

void HudMarks::set(Mark mark, bool on) {
    if (valid(mark)) s_marks[mark] = on;
}

void HudMarks::clearAll() {
    for (bool& mark : s_marks) mark = false;
}

}  // namespace quorvel
