// The names the tower of fate's windows are opened by (MenuOpeners), kept
// apart from MenuOpeners.h so that adding one rebuilds only their callers:
// the game scene opens the tip when an ordinary map has finished entering
// with tips pending, the tower's main window opens the two rewards. The
// frame itself is MenuOpeners::kTowerOfFate.
//
//   quorvel::MenuOpeners::open(stack, quorvel::towerwindows::kTip);
#pragma once

namespace quorvel::towerwindows {

inline constexpr const char* kTip = "TOFContentTip";
inline constexpr const char* kProgressReward = "TOFReward";
inline constexpr const char* kRecallReward = "TOFCountReward";

}  // namespace quorvel::towerwindows
