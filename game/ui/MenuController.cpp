/*
 * Keeps a window's links in the chain and takes it out again. Closing recurses along one side of
 * the chain first, then each window clears its pointers and removes its root node from the parent.
 * That removal can end the window, so the pointers go first; the destructor repairs neighbour
 * links that are still set.
 */
#include "game/ui/MenuController.h"

#include "game/ui/MenuManage.h"

namespace quorvel {

MenuController::MenuController() : ui::UIComponent(0, 0) {}

MenuController::~MenuController() {
    if (menuManage) menuManage->forgetWindow(this);
    // A window dying while still linked leaves no dangling neighbour.
    if (previousMenu && previousMenu->nextMenu == this) previousMenu->nextMenu = nullptr;
    if (nextMenu && nextMenu->previousMenu == this) nextMenu->previousMenu = nullptr;
}

sg2d::SGNode* MenuController::getRootNode() { return this; }

void MenuController::setPreviousMenu(MenuController* previous) {
    previousMenu = previous;
    // Writes both ends of the link. Null clears this side only, so the caller must clear the old
    // neighbour's nextMenu itself.
    if (previous) previous->nextMenu = this;
}

bool MenuController::handlePackage(NetPackage*) { return false; }

void MenuController::closeWithPrevious() {
    if (previousMenu) {
        MenuController* below = previousMenu;
        below->closeWithPrevious();
        previousMenu = nullptr;
    }
    nextMenu = nullptr;
    leaveStack();
}

void MenuController::closeWithNext() {
    if (nextMenu) {
        MenuController* above = nextMenu;
        above->closeWithNext();
        nextMenu = nullptr;
    }
    previousMenu = nullptr;
    leaveStack();
}

void MenuController::leaveStack() {
    // Out of the chain for good: the stack may end before this window does.
    menuManage = nullptr;
    // Last step: the parent may hold the last reference, so no member may be touched after the
    // removal.
    sg2d::SGNode* root = getRootNode();
    if (root && root->getParent()) root->removeFromParentAndCleanup(true);
}

void MenuController::onManageDestroyed() {
    if (previousMenu) previousMenu->onManageDestroyed();
}

void MenuController::setupWindow(bool touchEnabled, const sg2d::SGSize& size) {
    // A negative side becomes 0 before the cast to unsigned: -5 by 40 gives 0 by 40.
    qv::UICompoment::setSize(static_cast<unsigned>(size.width > 0 ? size.width : 0),
                             static_cast<unsigned>(size.height > 0 ? size.height : 0));
    qv::UICompoment::setTouchEnabled(touchEnabled);
}

void MenuController::onChildClosed(int, int) {}

bool MenuController::isSameMenu(MenuController*) { return false; }

void MenuController::onResume(int) {}

void MenuController::onExit() {
    leaveOnce();
    ui::UIComponent::onExit();
}

MenuController* MenuController::getFirstMenu() {
    MenuController* m = this;
    while (m->previousMenu) m = m->previousMenu;
    return m;
}

MenuController* MenuController::getLastMenu() {
    MenuController* m = this;
    while (m->nextMenu) m = m->nextMenu;
    return m;
}

void MenuController::closeNext() {
    if (nextMenu) nextMenu->close();
}

}  // namespace quorvel
