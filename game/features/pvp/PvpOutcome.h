// What the battlefield's and the arena's result boards share: a fight's
// outcome (results 1 to 3) with its picture on the board and its effect,
// played once over the hidden board before the board shows, and the
// signed change of a fighter's reward.
//
//   const pvp::Outcome* shown = pvp::outcome(result);  // null outside 1 to 3
//   pvp::showOutcomePicture(board, shown);
//   pvp::playOutcomeEffect(this, *shown, kEffectTag, 1, this, simpleanimat_selector(Board::onEffectEnd));
//
// Main thread only.
#pragma once

#include <cstdint>

#include "game/ui/SimpleAnimat.h"
#include "game/ui/UiForward.h"

namespace quorvel::pvp {

struct Outcome {
    const char* picture;
    const char* effect;
    const char* sprite;
};

// The outcome of a result, or null outside 1 to 3.
const Outcome* outcome(int result);
// Only the shown outcome's picture among the three (none for null).
void showOutcomePicture(ui::UESurfaceNode* board, const Outcome* shown);
// The outcome's effect, once, in the middle of the screen, in place of
// `parent`'s child `tag` (at `z`); `atEnd` runs on `target` when it has
// played. Null when it cannot be made: the caller shows its board at once,
// so the player can leave.
ui::SimpleAnimat* playOutcomeEffect(sg2d::SGNode* parent, const Outcome& shown, int tag, int z,
                                    sg2d::SGObject* target, ui::SEL_SimpleAnimatCallback atEnd, bool restart = true);
// "+N" in green, "-N" in red, nothing for 0 (its colour left as it was).
void showChange(ui::UEPLabel* label, int32_t change);

}  // namespace quorvel::pvp
