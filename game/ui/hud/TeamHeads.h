// The team heads of the HUD's task/team panel as the panel sees them: it
// makes them once on its own surface through the factory the team feature
// registers at start-up, shows them with its team tab and hands them the
// touches on "nk1" to "nk3".
//
//   heads.reset(quorvel::TeamHeads::make(surface));   // null before a factory
//   if (heads) heads->onHeadTouched(0);
//
// Main thread only.
#pragma once

#include "game/ui/UiForward.h"

namespace quorvel {

class TeamHeads {
public:
    using Factory = TeamHeads* (*)(ui::UESurfaceNode* surface);

    virtual ~TeamHeads() = default;
    virtual void setHeadsVisible(bool shown) = 0;
    virtual void refresh() = 0;
    // index 0 to 2: "nk1" to "nk3".
    virtual void onHeadTouched(int index) = 0;

    static void setFactory(Factory factory);
    // Owned by the caller; null without a factory.
    static TeamHeads* make(ui::UESurfaceNode* surface);
};

}  // namespace quorvel
