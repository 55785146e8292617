// What the skill tree page and the skill detail window share: the HUD's
// stacks and pop-up layer, the string tables, the top notices and the
// waiting indicator, and the two refusals of the special maps.
#pragma once

#include <string>

namespace quorvel {

class GameMenu;
class MenuManage;
class PopUpNode;

namespace skills {

// The atlas of the prerequisite lines and the detail window's buttons.
constexpr const char* kAtlas = "atlas_game/output/game1.xml";
constexpr const char* kAtlasSet = "dongtai";

std::string text(int table, int id);
GameMenu* hud();
MenuManage* hudStack();
PopUpNode* popUps();

// Scene kinds 16 and 18 take no skill changes; true after the refusal
// notice was shown.
bool refusedHere();

}  // namespace skills
}  // namespace quorvel
