// Whether the player may now start something that takes him elsewhere (the
// caravan, a dungeon, the tower of fate): when his state forbids it (a
// battlefield, the arena, a queued activity ...), the reason's warning
// shows in red and the answer is no. The HUD's buttons and the activity
// windows ask it alike before they open such a window.
//
//   if (!quorvel::mayGoElsewhere()) return;
//   open(MenuOpeners::kRunBusiness);
//
// Main thread only.
#pragma once

namespace quorvel {

bool mayGoElsewhere();

}  // namespace quorvel
