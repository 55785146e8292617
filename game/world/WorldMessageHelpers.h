// What the world's question, command and arena files share: the HUD and its
// pop-up node as the running game scene has them, the short-body check and
// the top notices (server text escaped, table text as it is).
#pragma once

#include <string>

namespace quorvel {

class GameMenu;
class MenuManage;
class NetPackage;
class PopUpNode;

namespace worldmessages {

inline constexpr int kRed = 0xFF0000;
inline constexpr int kYellow = 0xFFFF00;

// Null outside a running game scene.
GameMenu* hud();
MenuManage* windows();
// The HUD's node, else the process-wide one.
PopUpNode* popUpNode();
// True (and logged) when the body came short.
bool isShort(NetPackage* packet);
void notice(const std::string& serverText, int colour);
void warning(int table, int id);

}  // namespace worldmessages
}  // namespace quorvel
