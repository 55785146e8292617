/*
 * Runs the window chain through currentMenu, its top, and replacedMenus, windows already unlinked
 * but still on screen. Adding links a window and attaches its root to the owner at once;
 * requestClose and requestCloseAll only set flags, which update reads. A pass of update first
 * removes replaced windows marked closing, then handles either a close-all or one closing window.
 * Links are mended before a window is removed, since removal may destroy it.
 */
#include "game/ui/MenuManage.h"

#include <algorithm>

#include "engine/nodes/SGNode.h"
#include "engine/platform/SGCommon.h"
#include "game/ui/MenuController.h"

namespace quorvel {

namespace {
void (*s_guideAnimationRemover)() = nullptr;
}

void MenuManage::setGuideAnimationRemover(void (*remover)()) { s_guideAnimationRemover = remover; }

MenuManage::MenuManage(sg2d::SGNode* o) : owner(o) {
    sg2d::SGLogDebug("MenuManage: new MenuManage %p", static_cast<void*>(this));
}

MenuManage::~MenuManage() {
    sg2d::SGLogDebug("MenuManage: del MenuManage %p", static_cast<void*>(this));
    // Window destructors call forgetWindow through this pointer, so it is cleared before a window
    // can outlive the stack.
    for (MenuController* m : replacedMenus) m->setMenuManage(nullptr);
    replacedMenus.clear();
    if (currentMenu) {
        for (MenuController* m = currentMenu->getFirstMenu(); m; m = m->getNextMenu()) m->setMenuManage(nullptr);
        currentMenu->onManageDestroyed();
    }
    closeMenu();
}

void MenuManage::forgetWindow(MenuController* window) {
    replacedMenus.erase(std::remove(replacedMenus.begin(), replacedMenus.end(), window), replacedMenus.end());
    if (currentMenu == window) currentMenu = window->getPreviousMenu();
}

void MenuManage::addMenu(MenuController* window, int replace) {
    if (!window) return;
    sg2d::SGNode* root = window->getRootNode();
    if (!root || root->getParent()) return;
    window->setMenuManage(this);
    if (replace == 1 && currentMenu) {
        // The old window stays on screen until update purges it: with A-B open, replacing by C
        // gives A-C at once and leaves B unlinked in replacedMenus.
        currentMenu->requestClose();
        replaceCurrent(currentMenu, window);
    } else {
        window->setPreviousMenu(currentMenu);
        currentMenu = window;
    }
    window->setNextMenu(nullptr);
    sg2d::SGLogDebug("MenuManage: %p add new MenuController %p  this=%p", static_cast<void*>(currentMenu),
                     static_cast<void*>(window), static_cast<void*>(this));
    // Opening the main menu keeps the guide's pointer: the guide points
    // into it.
    if (s_guideAnimationRemover && !window->keepsGuideAnimation()) s_guideAnimationRemover();
    if (owner) owner->addChild(currentMenu->getRootNode());
}

void MenuManage::replaceCurrent(MenuController* old, MenuController* window) {
    if (!old) return;
    replacedMenus.push_back(old);
    MenuController* below = old->getPreviousMenu();
    if (window) {
        // This also points below's next link at the new window, so the old one's links can be
        // cleared without touching the chain.
        window->setPreviousMenu(below);
        currentMenu = window;
    } else {
        currentMenu = below;
        if (below) below->setNextMenu(nullptr);
    }
    old->setPreviousMenu(nullptr);
    old->setNextMenu(nullptr);
}

void MenuManage::addMenuReplacing(MenuController* window, MenuController* from) {
    if (!window) return;
    sg2d::SGNode* root = window->getRootNode();
    if (!root || root->getParent()) return;
    if (from && currentMenu) {
        for (MenuController* m = currentMenu->getFirstMenu(); m; m = m->getNextMenu()) {
            if (m != from) continue;
            // With A-B-C open and `from` = B, A becomes the top, then C and B are removed and the
            // new window goes over A. A `from` outside the chain closes nothing.
            currentMenu = from->getPreviousMenu();
            if (currentMenu) currentMenu->setNextMenu(nullptr);
            from->setPreviousMenu(nullptr);
            from->closeWithNext();
            break;
        }
    }
    addMenu(window, 0);
}

bool MenuManage::requestCloseAll() {
    sg2d::SGLogDebug("MenuManage: closeMenu %p", static_cast<void*>(this));
    if (!currentMenu) return false;
    closeAllRequested = true;
    return true;
}

void MenuManage::closeMenu() {
    sg2d::SGLogDebug("MenuManage: closeMenu %p", static_cast<void*>(this));
    if (!currentMenu) return;
    MenuController* top = currentMenu;
    // Cleared first, so code that runs during the removal finds the stack empty.
    currentMenu = nullptr;
    top->closeWithPrevious();
}

bool MenuManage::purgeReplacedWindow() {
    for (auto it = replacedMenus.begin(); it != replacedMenus.end(); ++it) {
        MenuController* m = *it;
        if (!m->isClosing()) continue;
        // Erased before the close, which may destroy the window; returning right away avoids using
        // the invalidated iterator.
        replacedMenus.erase(it);
        m->closeWithNext();
        return true;
    }
    return false;
}

void MenuManage::update() {
    while (!replacedMenus.empty() && purgeReplacedWindow()) {
    }
    if (!currentMenu) return;
    if (closeAllRequested) {
        closeAllRequested = false;
        closeMenu();
        return;
    }
    // Searches from the bottom and handles one window a pass: if B and C are both marked in A-B-C,
    // B is found and takes C with it unless it closes alone.
    MenuController* closing = currentMenu->getFirstMenu();
    while (closing && !closing->isClosing()) closing = closing->getNextMenu();
    if (!closing) return;

    // Read now, as closeWithNext may destroy the window.
    const int type = closing->getMenuType();
    const int result = closing->getResultCode();
    MenuController* below = closing->getPreviousMenu();
    MenuController* above = closing->getNextMenu();
    if (closing->isCloseAlone() && above) {
        if (below) {
            below->setVisible(true);
            below->onResume(result);
        }
        currentMenu = above->getLastMenu();
        // Joins the neighbours, so A-B-C without B becomes A-C; with both of B's links cleared,
        // closeWithNext removes B alone.
        above->setPreviousMenu(below);
        closing->setPreviousMenu(nullptr);
        closing->setNextMenu(nullptr);
        closing->closeWithNext();
        return;
    }
    if (!below) {
        closeMenu();
        return;
    }
    currentMenu = below;
    below->setNextMenu(nullptr);
    closing->setPreviousMenu(nullptr);
    closing->closeWithNext();
    below->setVisible(true);
    below->onResume(result);
    if (type != 0) below->onChildClosed(type, result);
}

void MenuManage::setCurrentMenuVisible(bool visible) {
    if (currentMenu) currentMenu->setVisible(visible);
}

MenuController* MenuManage::findMenu(MenuController* probe) {
    if (!currentMenu || !probe) return nullptr;
    for (MenuController* m = currentMenu->getFirstMenu(); m; m = m->getNextMenu()) {
        // The probe decides the match, and the lowest matching window wins.
        if (probe->isSameMenu(m)) return m;
    }
    return nullptr;
}

void MenuManage::offerPackage(NetPackage* package) {
    for (MenuController* m = currentMenu; m; m = m->getPreviousMenu()) {
        if (m->handlePackage(package)) return;
    }
}

}  // namespace quorvel
