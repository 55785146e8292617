// What the HUD's controls share: the listener their buttons fire to (the
// game world's, or one a test puts in its place), the own player, the red
// notice, and the hold set through which a running automatic fight waits
// while a finger steers or holds the soul button.
//
//   button->setAction(new ui::Action("ok"));
//   button->setActionListener(quorvel::hud::worldListener());
//
// Main thread only.
#pragma once

namespace ui {
class ActionListener;
}

namespace quorvel {

class GameWorld;
class User;

// The automatic fight's hold set as the HUD sees it: the fight acts only
// while no entry is held; resetHome re-anchors it at the player.
class OnHookHold {
public:
    virtual ~OnHookHold() = default;
    virtual void addSkill(int entry) = 0;
    virtual void removeSkill(int entry) = 0;
    virtual void resetHome() = 0;
};

namespace hud {

// Hold entries of the HUD's controls.
constexpr int kWheelHold = 1;
constexpr int kSoulHold = 6;

// The game world's action listener, unless another one was given.
ui::ActionListener* worldListener();
// Null gives the world back.
void setWorldListener(ui::ActionListener* listener);
GameWorld* world();
// The world's own player, else the local player when it is one.
User* ownPlayer();
// The running fight's hold set: null while no automatic fight runs or none
// is there to hold.
OnHookHold* onHookHold();
void setOnHookHold(OnHookHold* hold);

}  // namespace hud
}  // namespace quorvel
