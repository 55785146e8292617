// What the character, profession and death windows share: the string tables,
// the HUD's stack and pop-up layer, the local player, red top notices, the
// waiting indicator and a few layout helpers.
#pragma once

#include <string>

#include "game/ui/UiForward.h"

namespace quorvel {

class MenuManage;
class PopUpNode;
class User;

namespace character {

std::string text(int table, int id);
MenuManage* hudStack();
PopUpNode* popUps();
User* localPlayer();

// Label (or button) text by name; a missing component is skipped.
void setText(ui::UESurfaceNode* surface, const char* name, const std::string& value);

}  // namespace character
}  // namespace quorvel
