// Panels another feature shows inside the NPC dialog in place of the
// dialog's own page (the legion NPC's entries). The owning feature sets the
// factory at start-up; the dialog asks it when the player picks the entry
// and hides its page while the panel is there. The panel closes itself
// through CloseChild with the dialog as listener, which shows the page
// again. Without a factory the entry logs and shows nothing.
//
//   quorvel::NpcServicePanels::setLegionPanel(&makeLegionPanel);
//
// Main thread only.
#pragma once

#include "game/ui/UiForward.h"

namespace quorvel {

class CloseChildListner;
class Npc;

class NpcServicePanels {
public:
    // Makes the panel (autoreleased) for the dialog `owner`, or null.
    using Factory = sg2d::SGNode* (*)(CloseChildListner* owner, Npc* npc);

    static void setLegionPanel(Factory factory);
    static Factory legionPanel();
};

}  // namespace quorvel
