// What the game scene does for the automatic fight and the protection AI:
// three calls, so the scene keeps no rules of its own about them.
//
//   autofight::installHudQuery(); // once at start-up (the auto-fight feature's registration)
//   autofight::sceneEntered();    // onEnterTransitionDidFinish
//   autofight::sceneTick(dt);     // the 0.3-second pump
//   autofight::sceneLeft();       // onExit
//
// Main thread only.
#pragma once

namespace quorvel::autofight {

// Lets the HUD ask whether the fight runs, and hold it while a finger
// steers or holds the soul button.
void installHudQuery();
// Starts the protection AI (not on scene kind 16) and releases the fight's
// scene-exit and map-change pauses.
void sceneEntered();
// Ticks the protection AI (not on scene kind 10) and the running fight.
void sceneTick(float dt);
// Stops the protection AI and pauses the running fight.
void sceneLeft();

}  // namespace quorvel::autofight
