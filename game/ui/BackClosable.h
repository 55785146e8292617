// A piece over the game that is no window of the stack (a pop-up hung on
// the HUD or on the scene's root layer) yet closes on the back key as a
// window does. The scene asks the topmost shown one before it closes the
// stack's windows or asks whether to leave the game.
//
//   class MissionDetailPop : public ui::UIComponent, public quorvel::BackClosable {
//       bool closeOnBack() override { ...; return true; }
//   };
//   if (quorvel::BackClosable::closeTopmost({hud, rootLayer})) return;
//
// Main thread only.
#pragma once

#include <initializer_list>

namespace sg2d {
class SGNode;
}

namespace quorvel {

class BackClosable {
public:
    virtual ~BackClosable() = default;
    // True when it was open and now closes.
    virtual bool closeOnBack() = 0;

    // The shown closable child of those parents highest in the drawing
    // order (the later parent's first on a tie) closed; false when none
    // took the key.
    static bool closeTopmost(std::initializer_list<sg2d::SGNode*> parents);
};

}  // namespace quorvel
