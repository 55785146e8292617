// The NPC dialog frame the battlefield list and the arena menu are drawn
// in, with the arena's texts, for the test beds of the windows that open
// them (the activity list, the VIP panel).
#pragma once

#include <string>

namespace bftest {

// "shangdian/ui_npc.gui.xml": rows as inline file nodes, "pvpneirong" with
// its figures.
std::string frameLayout();
// The frame and "txt/pvp_arena.txt" in a pack written at `packPath`,
// mounted; false when either failed.
bool mountListFrame(const std::string& packPath);

}  // namespace bftest
