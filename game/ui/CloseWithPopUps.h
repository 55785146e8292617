// A window's close, once: the pop-ups it opened go first (answered after
// the window went, they would call into it), then the window stack is
// asked to remove it. The window keeps its own `closed` flag; a second
// call does nothing and says so, so that the window's own last steps run
// once too.
//
//   void CMountsUI::close() { ui::closeWithPopUps(*this, closed); }
//   void NpcMenu::close() {
//       if (ui::closeWithPopUps(*this, closed)) pauseAutoFight(false);
//   }
//
// Main thread only.
#pragma once

#include "game/ui/ActionListener.h"
#include "game/ui/PopUpNode.h"

namespace ui {

// False when the window had closed already. W is a window of the stack
// that listens to its pop-ups (a MenuController and an ActionListener).
template <class W>
bool closeWithPopUps(W& window, bool& closed) {
    if (closed) return false;
    closed = true;
    quorvel::PopUpNode::closePopUpsOfListener(static_cast<ActionListener*>(&window));
    window.requestClose();
    return true;
}

}  // namespace ui
