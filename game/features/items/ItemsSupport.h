// What the item windows share: the action table of the popup's sources,
// the label images and own buttons of the actions, the quality colours, the
// HUD helpers (boxes, sounds), and the names under which the
// popup opens the windows of other features (each feature registers its
// opener; until then MenuOpeners logs the name and opens nothing).
//
//   const std::vector<int>& ids = quorvel::items::actionsOf(source);
//   quorvel::items::openWindow(quorvel::items::hudStack(), quorvel::items::kRenameDialog, args);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/UnitId.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class GameMenu;
class MenuController;
class MenuManage;
class PopUpNode;
class PropItemDisplay;
struct MenuArgs;

namespace items {

// Windows of other features the actions open, by name.
inline constexpr const char* kEnhancementFrame = "ItemMenuUI";      // numbers: location
inline constexpr const char* kGemComposition = "ItemComp";
inline constexpr const char* kRenameDialog = "ModifyName";  // numbers: unit id
inline constexpr const char* kGiftWindow = "SendInput";  // numbers: goods id, unit price; reply: the detail record
inline constexpr const char* kQuickSlotChooser = "FastShow";
inline constexpr const char* kEquipComposition = "ComposeEquip";
inline constexpr const char* kFashionComposition = "FashionComp";  // numbers: inBag, level
inline constexpr const char* kEngraving = "ItemLettering";  // numbers: unit id, location; texts: name markup
inline constexpr const char* kGemConversion = "ItemChange";
inline constexpr const char* kGemExchange = "ItemExchange";
inline constexpr const char* kIntimacyWindow = "IntimacyToolsUsed";  // reply: its IntimacyResponse
inline constexpr const char* kCouponWarning = "CouponWarning";
inline constexpr const char* kRoleBag = "RoleBag";

// The source's action ids in list order; empty for a source outside 0-28.
const std::vector<int>& actionsOf(int source);
// The "dongtai" image of a generated button's label.
int labelImageOf(int action);
// "but2" to "but10" for the actions with art of their own, else "".
const char* ownButtonOf(int action);
// "FFRRGGBB" of quality 0-5; any other quality is white.
std::string qualityColour(int quality);
uint32_t qualityRgb(int quality);

std::string text(int table, int id);
GameMenu* hud();
MenuManage* hudStack();
// The record of an item popup on the HUD's stack for that unit id, topmost
// first; null when none shows it.
PropItemDisplay* popupItem(const UnitId& uid);
PopUpNode* popUpNode();
// Opens a window of another feature by name on the stack; logs when absent.
MenuController* openWindow(MenuManage* stack, const char* name, const MenuArgs& args);
// The own player's level and gender byte (0 without a world).
int playerLevel();
int playerGender();
void playSound(const std::string& name);
void playFeedback(int effect);

// The page the open enhancement frame shows (1 sockets, 2 inlay, 4
// awakening, ...), -1 with no frame open: a gem popup's result asks that
// page again. The enhancement feature tells how when it registers.
void setEnhancePageQuery(int (*query)());
int openEnhancePage();

}  // namespace items
}  // namespace quorvel
