// A countdown's clock, "hh:mm:ss": the hours take two digits or more, the
// minutes and seconds two; no time left (or less) reads "00:00:00". The
// windows that count down in hours (the mystery shop, the activity points,
// the heraldry's cooldown, the robot challenge, the manor) show it alike.
//
//   label->setText(ui::hoursMinutesSeconds(3725));   // "01:02:05"
#pragma once

#include <cstdint>
#include <string>

namespace ui {

std::string hoursMinutesSeconds(int64_t seconds);

}  // namespace ui
