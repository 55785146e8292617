// The window stack of one owner layer: the open windows form a chain from
// the bottom window to the current (top) one. Windows are added on top;
// closes, replacements and close-all take effect on the stack's next
// update, which the owner calls once per frame. The stack never retains a
// window: a window lives while its root node is a child of the owner.
//
//   quorvel::MenuManage stack(hudLayer);
//   stack.addMenu(window, 0);
//   ...                      // window->requestClose()
//   stack.update();          // next frame: removed, the one below resumes
//
// Code below the features opens a feature's window by name instead
// (MenuOpeners::open). Main thread only.
#pragma once

#include <vector>

#include "game/ui/UiForward.h"

namespace quorvel {

class MenuController;
class NetPackage;

class MenuManage {
public:
    explicit MenuManage(sg2d::SGNode* owner);
    virtual ~MenuManage();
    MenuManage(const MenuManage&) = delete;
    MenuManage& operator=(const MenuManage&) = delete;

    // replace 1: the current window is closed on the next update and the new
    // one takes its place in the chain.
    void addMenu(MenuController* window, int replace);
    void replaceCurrent(MenuController* old, MenuController* window);
    // Closes `from` and everything above it now, then opens the window.
    void addMenuReplacing(MenuController* window, MenuController* from);
    bool requestCloseAll();
    // Closes the whole chain now.
    void closeMenu();
    bool purgeReplacedWindow();
    void update();

    MenuController* getCurrentMenu() const { return currentMenu; }
    bool isEmpty() const { return currentMenu == nullptr; }
    void setCurrentMenuVisible(bool visible);
    MenuController* findMenu(MenuController* probe);
    // Top window first, down the chain, until one takes it.
    void offerPackage(NetPackage* package);
    sg2d::SGNode* getOwner() const { return owner; }
    // A window dying while the stack still names it: it is forgotten.
    void forgetWindow(MenuController* window);

    // Called when a window other than the main menu panel opens: the
    // new-player guide drops its pointer animation. None by default.
    static void setGuideAnimationRemover(void (*remover)());

private:
    sg2d::SGNode* owner;
    MenuController* currentMenu = nullptr;
    bool closeAllRequested = false;
    std::vector<MenuController*> replacedMenus;
};

}  // namespace quorvel
