// What the world's question, command and arena files share, and the
// features' message handlers with them: the HUD and its pop-up node as the
// running game scene has them, the short-body check, the rows that only
// show the server's text and the server's questions as two-button pop-ups
// the world answers; their notices are game/ui/Notices.h.
#pragma once

#include <string>

namespace quorvel {

class GameMenu;
class GameWorld;
class MenuManage;
class NetPackage;
class PopUpNode;
class PopUpUI;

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

// One question of the server's, as a pop-up whose buttons' commands the
// world runs (GameWorld::runCommand, with the commands features add). A
// countdown also switches the pop-up's own touch handling off; its buttons
// still work.
struct Ask {
    std::string ok;
    std::string cancel;
    std::string text;
    bool answered = true;  // the world hears the buttons
    int priority = 0;
    int id = 0;
    int okValue = 0;
    int cancelValue = 0;
    int seconds = -1;  // below 0: no countdown
    bool lapseToWorld = false;
    bool closeOnLapse = true;
    bool touchOff = false;
};
// Null when the pop-up was not made.
PopUpUI* ask(GameWorld* world, const Ask& a);
// A question whose body is one server text: read, escaped into the text of
// `a` and asked of the dispatching world; a short body asks nothing.
void askServerText(NetPackage* packet, Ask a);
// A timed question: asked now, or once the player is free, with the
// seconds its answer has left (HeldOffers).
void offer(GameWorld* world, const Ask& a);
// Closes the pop-up of that id when there is one.
void closePopUp(int id);

}  // namespace worldmessages
}  // namespace quorvel
