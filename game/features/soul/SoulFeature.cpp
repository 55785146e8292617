/*
 * Plugs the soul windows into the menu openers, the soul menu hooks and the guide's tables as
 * plain function pointers, so that callers reach them without knowing their classes.
 * registerSoulFeature has to run before those tables are used for soul windows. The lookups start
 * from the node they are given or from the window open now, keep no pointer of their own, and
 * answer null or false when a step on the way is missing.
 */
#include "game/features/Features.h"
#include "game/features/items/ItemShow.h"
#include "game/features/soul/CCardpack.h"
#include "game/features/soul/CDivine.h"
#include "game/features/soul/CLicensing.h"
#include "game/features/soul/CSwallowUI.h"
#include "game/features/soul/SoulMenu.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/soul/SoulSkill.h"
#include "game/features/soul/SoulStoneMenu.h"
#include "game/features/soul/StarMainUI.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/world/guide/GuideSwallowHook.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

// Always on the pack's tab, whoever asks.
MenuController* openSoulMenu(const MenuArgs&) { return SoulMenu::open(SoulMenu::kPackTab); }

bool isSoulMenu(MenuController* window) { return dynamic_cast<SoulMenu*>(window) != nullptr; }

// False means that the window is no soul menu or that its tree page is not made yet, and exp is
// then left untouched. exp may be null when just that answer is wanted.
bool soulExpOf(MenuController* window, uint32_t* exp) {
    auto* frame = dynamic_cast<SoulMenu*>(window);
    SoulSkill* tree = frame != nullptr ? frame->getSoulSkill() : nullptr;
    if (tree == nullptr) return false;
    if (exp != nullptr) *exp = tree->getSoulExp();
    return true;
}

sg2d::SGNode* treeNodeButton(int index) {
    SoulMenu* frame = SoulMenu::getCurrent();
    SoulSkill* tree = frame != nullptr ? frame->getSoulSkill() : nullptr;
    return tree != nullptr ? tree->getTreeItemButton(index) : nullptr;
}

// The divining window, made when there is none; null below its level.
MenuController* openDivine(const MenuArgs&) { return CDivine::getInstance(); }

// The guide asks the open divining window only: asking makes none.
sg2d::SGNode* firstDraggableCard(bool* built) {
    CDivine* window = CDivine::peekInstance();
    CCardpack* pack = window != nullptr ? window->getCardPack() : nullptr;
    // built is handed on to the pack, so without a window or a pack it keeps the caller's value.
    return pack != nullptr ? pack->findFirstDraggableCell(built) : nullptr;
}

sg2d::SGNode* firstSwallowCard() {
    CDivine* window = CDivine::peekInstance();
    CSwallowUI* devour = window != nullptr ? window->getSwallowWindow() : nullptr;
    return devour != nullptr ? devour->findFirstCardIcon() : nullptr;
}

bool isItemIcon(sg2d::SGNode* node) { return dynamic_cast<ItemShow*>(node) != nullptr; }

// The soul menu's stone tab and the tower-of-fate frame's page 1.
MenuController* makeStonePage(const MenuArgs&) { return SoulStoneMenu::create(); }

sg2d::SGNode* stoneButton(ui::UESurfaceNode* surface, const std::string& canvas) {
    auto* page = surface != nullptr ? dynamic_cast<SoulStoneMenu*>(surface->getParent()) : nullptr;
    // The surface must be the page's own: another surface that merely has the page as its parent
    // is refused.
    return page != nullptr && page->getSurface() == surface ? page->getCanvasFirstChild(canvas) : nullptr;
}

// The tower-of-fate frame's page 2.
MenuController* makeStarPage(const MenuArgs&) { return StarMainUI::create(); }

}  // namespace

void registerSoulFeature() {
    MenuOpeners::add(MenuOpeners::kSoulMenu, &openSoulMenu);
    SoulMenuHooks& hooks = soulMenuHooks();
    hooks.isSoulMenu = &isSoulMenu;
    hooks.soulExp = &soulExpOf;
    hooks.treeButton = &treeNodeButton;
    MenuOpeners::add(MenuOpeners::kDivine, &openDivine);
    GuideWindows& guide = NewPlayerHelper::windows();
    guide.bloodSoulFirstCard = &firstDraggableCard;
    guide.isItemIcon = &isItemIcon;
    guide::swallowCardHook() = &firstSwallowCard;
    // SoulMenu makes its stone page through this entry and checks for it before it shows a wait.
    MenuOpeners::add(skillwindows::kSoulStoneMenu, &makeStonePage);
    hooks.stoneButton = &stoneButton;
    MenuOpeners::add(skillwindows::kStarMainUI, &makeStarPage);
}

}  // namespace quorvel
