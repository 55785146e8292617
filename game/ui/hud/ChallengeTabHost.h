// Where the HUD's task and team panel (the missions feature's) and the
// challenge goal panel (the dungeons feature's) meet: the task panel's
// slide state (a challenge row opens nothing while the panel slides), a
// switch to its challenge tab, and the goal panel's maker, which the task
// panel calls on the first showing of that tab. The task panel is the main
// HUD's child with tag MainUI::kTaskPanelTag.
//
//   quorvel::ChallengeTabHost::setPanelFactory(&makeGoalPanel);      // at start-up
//   if (quorvel::ChallengeTabHost* host = quorvel::ChallengeTabHost::ofHud()) host->switchToChallengeTab();
//
// Main thread only.
#pragma once

#include "game/ui/UiForward.h"

namespace quorvel {

class ChallengeTabHost {
public:
    enum SlideState { kHidden = 0, kShown = 1, kSliding = 2 };

    virtual ~ChallengeTabHost() = default;
    virtual int getSlideState() const = 0;
    // "tiaozhan2" switched on, the challenge goal panel shown (made on first use).
    virtual void switchToChallengeTab() = 0;

    // The main HUD's task and team panel, or null.
    static ChallengeTabHost* ofHud();

    // The goal panel's maker (null: the challenge tab shows no panel).
    using PanelFactory = sg2d::SGNode* (*)();
    static void setPanelFactory(PanelFactory factory);
    // A new goal panel (autoreleased), or null.
    static sg2d::SGNode* makePanel();
};

}  // namespace quorvel
