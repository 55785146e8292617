// A tabbed frame's choice of tab: the tapped toggle becomes the chosen one,
// checked and kept so (a second tap on it changes nothing), and the one
// chosen before it is unchecked. The frame then shows the tab's page.
//
//   if (!ui::chooseTab(currentTab, component)) return;
//   showPage(name);
//
// Main thread only.
#pragma once

#include "game/ui/UiForward.h"

namespace ui {

// True when the tap chose another tab; false, with nothing changed, for a
// tap on no toggle or on the tab already chosen.
bool chooseTab(UEPToggleButton*& chosen, qv_uiedit::UEComponent* tapped);

}  // namespace ui
