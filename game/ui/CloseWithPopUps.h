// A window's close, once: the pop-ups it opened go first (answered after
// the window went, they would call into it), then the window stack
// removes it. It runs on the window's own closing mark (beginClose), so a
// second call does nothing and says so, the window's own last steps run
// once too, and the window's guards read isClosing().
//
//   void CMountsUI::close() { ui::closeWithPopUps(*this); }
//   void NpcMenu::close() {
//       if (ui::closeWithPopUps(*this)) pauseAutoFight(false);
//   }
//
// Main thread only.
#pragma once

#include "game/ui/ActionListener.h"
#include "game/ui/PopUpNode.h"

namespace ui {

// False when the window was closing already. W is a window of the stack
// that listens to its pop-ups (a MenuController and an ActionListener).
template <class W>
bool closeWithPopUps(W& window) {
    // The mark is also the stack's cue: it removes the window on its next
    // update, after the pop-ups below have gone.
    if (!window.beginClose()) return false;
    quorvel::PopUpNode::closePopUpsOfListener(static_cast<ActionListener*>(&window));
    return true;
}

}  // namespace ui
