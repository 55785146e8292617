// The game's own font, the face its layouts are drawn in, named once: a
// label made in code names it here rather than its path again.
//
//   sg2d::SGLabelTTF::create(text.c_str(), ui::kGameFont, 18);
#pragma once

namespace ui {

inline constexpr const char* kGameFont = "fonts/123.ttf";

}  // namespace ui
