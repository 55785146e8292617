// What the world's question, command and arena files share, and the
// features' message handlers with them: the HUD and its pop-up node as the
// running game scene has them, the short-body check and the rows that only
// show the server's text; their notices are game/ui/Notices.h.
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

// How a message whose body is one server text shows it (red unless named).
enum class TextRule {
    OnError,         // when the flag is set
    Always,          // whatever the flag
    OnSuccess,       // when the flag is 0
    NotEmpty,        // when not empty
    WaitThenAlways,  // stop waiting, then show it
    ByFlag           // green when the flag is 0, red when it is set
};
// Reads the text (only when the rule shows it) and shows it; a short body
// is logged and shows nothing. Shared by the world's and the features' rows.
void showServerText(NetPackage* packet, TextRule rule);

}  // namespace worldmessages
}  // namespace quorvel
