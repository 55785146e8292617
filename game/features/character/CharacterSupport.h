// What the character, profession and death windows share: the string tables,
// the HUD's stack and pop-up layer, the local player, red top notices and the
// waiting indicator.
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

}  // namespace character
}  // namespace quorvel
