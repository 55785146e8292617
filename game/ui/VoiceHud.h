// The HUD's hold-to-talk button as the floors below the chat feature see
// it: the HUD makes it once through the factory the feature registers at
// start-up and keeps it; whoever changes what it depends on (the team, the
// legion, the private partner, the voice switches) asks it to choose its
// channel again:
//
//   quorvel::VoiceHud::refresh();   // nothing without a HUD or a button
//
// Main thread only.
#pragma once

#include "game/ui/UiForward.h"

namespace quorvel {

class VoiceHud {
public:
    // An autoreleased button node, or null.
    using Factory = sg2d::SGNode* (*)();

    virtual ~VoiceHud();
    virtual void updateChannel() = 0;

    static void setFactory(Factory factory);
    // The HUD's button, made once by the HUD (null without a factory); it
    // is the current one until it goes.
    static sg2d::SGNode* make();
    static VoiceHud* current();
    // The HUD's button picks its channel again.
    static void refresh();
};

}  // namespace quorvel
