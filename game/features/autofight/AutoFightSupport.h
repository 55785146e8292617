// What the two auto-fight windows share: the potion icon drawn into a
// canvas, the settings record they edit, and the stacks and pop-up node they
// open things on.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/UiForward.h"

namespace quorvel {

class MenuController;
class MenuManage;
class PopUpNode;
class ProtectionAI;

namespace autofightui {

// The child tag of the icon inside its canvas.
constexpr int kIconTag = 9;

// The protection AI of the data store (null before the store exists).
ProtectionAI* protection();
// The HUD's window stack and pop-up node (null outside the game scene).
MenuManage* hudStack();
PopUpNode* popUpNode();

// Puts (once) an item icon centred in the canvas, tag kIconTag, and shows
// the item's picture, quality frame and count (always shown, also 0).
void showItemIcon(sg2d::SGNode* canvas, uint32_t iconId, uint32_t count, uint32_t quality);
void removeItemIcon(sg2d::SGNode* canvas);
// The number of items of the template in the player's bag (0 without bag).
uint32_t bagCount(uint32_t itemId);

void setToggle(ui::UEPToggleButton* toggle, bool on);

// A settings window's start: the window made screen-sized and touchable, its
// layout loaded and bound to it (clicks to listener); null, logged under
// who, without the layout or without a settings record to show.
ui::UESurfaceNode* loadSettingsLayout(MenuController* window, ui::UECompTouchListener* listener, const char* layout,
                                      const char* who);

}  // namespace autofightui
}  // namespace quorvel
