// The medal of a legion ranking's first places: frame `frame` of the game
// atlas's "youjian" pictures, drawn once and centred on a 32-pixel square
// sized to the picture. Frame 0 (no medal) and a missing picture leave the
// square empty. `who` names the window in the log. Main thread only.
//
//   if (qv::UICompoment* m = legionMedal(20, "LegionUndercityRankUI")) row->addChild(m);
#pragma once

namespace qv {
class UICompoment;
}

namespace quorvel {

qv::UICompoment* legionMedal(int frame, const char* who);

}  // namespace quorvel
