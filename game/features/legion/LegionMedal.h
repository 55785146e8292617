// The medal of a legion ranking's first places: frame `frame` of the game
// atlas's "youjian" pictures, drawn once and centred on a 32-pixel square
// sized to the picture. Frame 0 (no medal) and a missing picture leave the
// square empty. `who` names the window in the log. Beside it, what the
// legion rankings' rows share: the place in the label "1" (a medal for
// places 1 to 3) and the four columns "2" to "5". Main thread only.
//
//   if (qv::UICompoment* m = legionMedal(20, "LegionUndercityRankUI")) row->addChild(m);
//   showRankPlace(row, 2, rankColour(0xF5F5A0), "LegionUndercityRankUI");
#pragma once

#include <cstdint>
#include <string>

#include "engine/quorvelsoft/graphics/GraphicsDefs.h"

namespace qv {
class UICompoment;
}
namespace ui {
class UEPFileNode;
}

namespace quorvel {

// Places 1 to 3 show the frames place + 19.
inline constexpr int kRankMedalBase = 19;

qv::UICompoment* legionMedal(int frame, const char* who);

// 0xRRGGBB as a label's colour.
qv::QVColor4F rankColour(int rgb);
// The place in the row's label "1", in `colour`: places 1 to 3 as their
// medal at the label's right, any other as its number.
void showRankPlace(ui::UEPFileNode* row, int64_t place, const qv::QVColor4F& colour, const char* who);
// The row's labels "2" to "5", in `colour`.
void showRankColumns(ui::UEPFileNode* row, const std::string (&columns)[4], const qv::QVColor4F& colour);

}  // namespace quorvel
