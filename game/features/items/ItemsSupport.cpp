/*
 * Answers the item pop-up's small questions: which actions a source offers, how an action or
 * quality looks, and what the current scene, windows and player are. The scene and player helpers
 * ask afresh on each call and keep no pointer. The one piece of changeable state is the enhance
 * page query, which must be set before openEnhancePage can give a page.
 */
#include "game/features/items/ItemsSupport.h"

#include <array>
#include <cstdio>

#include "engine/platform/SGCommon.h"
#include "game/core/SoundController.h"
#include "game/ui/MenuArgsUnit.h"
#include "game/ui/MenuManage.h"
#include "game/net/PropItemDisplay.h"
#include "game/features/items/ItemDetail.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/OwnPlayer.h"
#include "game/world/User.h"

namespace quorvel::items {

namespace {

// Must equal the number of rows in actionTable: actionsOf checks against this and then indexes
// unchecked, so a larger value would read past the end and a smaller one would hide rows.
constexpr int kSources = 29;

// The row index is the source and the entries are action ids. The table is built on first use and
// lives on, so references to its rows stay valid.
const std::vector<std::vector<int>>& actionTable() {
    static const std::vector<std::vector<int>> table = {
        {},                                                       // 0
        {0, 2, 41, 42, 43},                                       // 1
        {1, 2, 5, 30, 4, 34, 3, 37, 41, 42, 43, 44, 45, 51, 52},  // 2
        {6, 7, 8, 10, 11, 9},                                     // 3
        {12}, {13}, {18}, {15}, {16}, {17},                       // 4-9
        {28, 3}, {14}, {19, 20}, {21}, {22, 20},                  // 10-14
        {23}, {24}, {25, 26}, {27, 26}, {29, 3},                  // 15-19
        {31}, {4, 33}, {35, 40}, {36}, {38},                      // 20-24
        {1, 39}, {46}, {50, 49, 48}, {0, 2, 41, 42, 43, 47},      // 25-28
    };
    return table;
}

// The label image of any id above the table's.
constexpr int kLabelAbove = 53;

constexpr std::array<uint32_t, 6> kQualityRgb = {0xFFFFFF, 0xFFFFFF, 0x3D84DC, 0xFF00FF, 0xF19C9F, 0xEB6100};

}  // namespace

// Source 24 gives the single action 38; a source outside the table gives a shared empty list, so
// callers can loop without a check.
const std::vector<int>& actionsOf(int source) {
    static const std::vector<int> none;
    return source >= 0 && source < kSources ? actionTable()[size_t(source)] : none;
}

// Negative ids borrow the image of entry 0, which must therefore exist.
int labelImageOf(int action) {
    if (action < 0) return ItemDetail::actionEntry(0)->labelImage;
    const ItemDetail::ActionEntry* entry = ItemDetail::actionEntry(action);
    return entry != nullptr ? entry->labelImage : kLabelAbove;
}

const char* ownButtonOf(int action) {
    const ItemDetail::ActionEntry* entry = ItemDetail::actionEntry(action);
    return entry != nullptr ? entry->ownButton : "";
}

uint32_t qualityRgb(int quality) {
    return quality >= 0 && quality < int(kQualityRgb.size()) ? kQualityRgb[size_t(quality)] : 0xFFFFFF;
}

// The unsigned subtraction wraps and sets the top byte to FF: 0x3D84DC becomes FF3D84DC. The
// result is thus eight digits long without padding.
std::string qualityColour(int quality) {
    char out[16];
    std::snprintf(out, sizeof out, "%X", unsigned(qualityRgb(quality) - 0x1000000u));
    return out;
}

std::string text(int table, int id) { return UITextLookup::get(table, id); }

GameMenu* hud() { return GameScene::currentHud(); }

MenuManage* hudStack() { return GameScene::currentWindows(); }

// Walks from the current window back through the earlier ones and returns the first match, so the
// newest pop-up wins. The result is the pop-up's own record, not a copy; null when none shows that
// id.
PropItemDisplay* popupItem(const UnitId& uid) {
    MenuManage* stack = hudStack();
    for (MenuController* w = stack != nullptr ? stack->getCurrentMenu() : nullptr; w != nullptr;
         w = w->getPreviousMenu()) {
        auto* popup = dynamic_cast<ItemDetail*>(w);
        PropItemDisplay* item = popup != nullptr ? popup->getItem() : nullptr;
        if (item != nullptr && item->unitId && item->unitId->toU64() == uid.toU64()) return item;
    }
    return nullptr;
}

PopUpNode* popUpNode() { return GameScene::currentPopUps(); }

// A name nobody registered is logged and gives null, the same as a window that could not be made,
// so callers need one check.
MenuController* openWindow(MenuManage* stack, const char* name, const MenuArgs& args) {
    if (!MenuOpeners::has(name)) {
        sg2d::SGLogWarning("ItemDetail: the window %s is not there yet", name);
        return nullptr;
    }
    return MenuOpeners::open(stack, name, args);
}

namespace {
// Null until setEnhancePageQuery is called; setting null again brings back the -1 answer.
int (*g_enhancePage)() = nullptr;
}  // namespace

void setEnhancePageQuery(int (*query)()) { g_enhancePage = query; }

int openEnhancePage() { return g_enhancePage != nullptr ? g_enhancePage() : -1; }

// Level 0 stands for no player in the world.
int playerLevel() {
    User* user = worldscene::ownPlayer();
    return user != nullptr ? int(user->getLevel()) : 0;
}

int playerGender() {
    User* user = worldscene::ownPlayer();
    return user != nullptr ? int(user->getGender()) : 0;
}

void playSound(const std::string& name) {
    if (SoundController* s = SoundController::getInstance(0)) s->playEffect(name, false);
}

// Silently does nothing while there is no HUD or it has no effect player.
void playFeedback(int effect) {
    GameMenu* menu = hud();
    if (menu != nullptr && menu->getEffectCartoon() != nullptr) menu->getEffectCartoon()->play(effect);
}

}  // namespace quorvel::items
