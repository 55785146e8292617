/*
 * Moves the choice through the caller's own pointer, which may start null; a null tap fails the
 * cast and changes nothing.
 */
#include "game/ui/TabChoice.h"

#include "game/ui/UEPToggleButton.h"

namespace ui {

bool chooseTab(UEPToggleButton*& chosen, qv_uiedit::UEComponent* tapped) {
    auto* tab = dynamic_cast<UEPToggleButton*>(tapped);
    if (tab == nullptr || tab == chosen) return false;
    if (chosen != nullptr) chosen->setChecked(false);
    chosen = tab;
    tab->setChecked(true);
    tab->setKeepChecked(true);
    return true;
}

}  // namespace ui
