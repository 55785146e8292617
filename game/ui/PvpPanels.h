// The PvP panels the HUD layer carries: the battlefield's kept panel (z
// kZBase) and result window (z kZBattlefieldResult), made when missing and
// moved onto the given HUD layer; and what a newly built HUD does for them
// (shows the kept battlefield panels again while on the battlefield, asks
// the arena's battle-again queue). The PvP feature makes them through
// PvpHooks; without its hooks these do nothing.
//
//   quorvel::pvppanels::showBattlefieldInfo(hud);
//
// Main thread only.
#pragma once

namespace quorvel {

class GameMenu;

namespace pvppanels {

void showBattlefieldInfo(GameMenu* hud);
void showBattlefieldResult(GameMenu* hud);
// The HUD's build step.
void showKept(GameMenu* hud);

}  // namespace pvppanels
}  // namespace quorvel
