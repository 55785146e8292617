// What the world's question, command and arena files share: the HUD and its
// pop-up node as the running game scene has them and the short-body check;
// their notices are game/ui/Notices.h.
#pragma once

#include <string>

namespace quorvel {

class GameMenu;
class MenuManage;
class NetPackage;
class PopUpNode;

namespace worldmessages {

// Null outside a running game scene.
GameMenu* hud();
MenuManage* windows();
// The HUD's node, else the process-wide one.
PopUpNode* popUpNode();
// True (and logged) when the body came short.
bool isShort(NetPackage* packet);

}  // namespace worldmessages
}  // namespace quorvel
