// The plain text colours many windows share, as 0xRRGGBB, named once: a
// label, a notice or a pop-up's text takes them from here. A colour with a
// meaning of its own (a title, a member, a quality) stays beside the window
// that gives it that meaning.
//
//   ui::setLabel(row->findLabel("2"), name, ui::kWhite);
#pragma once

namespace ui {

inline constexpr int kWhite = 0xFFFFFF;
inline constexpr int kRed = 0xFF0000;
inline constexpr int kGreen = 0x00FF00;
inline constexpr int kYellow = 0xFFFF00;

}  // namespace ui
