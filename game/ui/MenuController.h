// The base of every feature window. A window lives in the window stack
// (MenuManage) of one owner layer as a link of a doubly linked chain;
// requestClose marks it and the stack removes it on its next update, then
// tells the window below (onResume, and onChildClosed when the closed
// window has a type). Subclasses set their type and size in the
// constructor, register their message types there and remove them in the
// destructor.
//
//   class BagUI : public quorvel::MenuController { void close() override { requestClose(); } };
//   gameMenu->getMenuManage()->addMenu(BagUI::create(), 0);
//
// Main thread only.
#pragma once

#include <cstdint>

#include "game/ui/UIComponent.h"

namespace quorvel {

class MenuManage;
class NetPackage;

class MenuController : public ui::UIComponent {
public:
    MenuController();
    ~MenuController() override;

    // The node the stack adds to and removes from the owner layer.
    virtual sg2d::SGNode* getRootNode();
    virtual void setPreviousMenu(MenuController* previous);
    virtual void close() = 0;
    virtual bool handlePackage(NetPackage* package);
    // Removes the chain below first (the bottom window first), then itself.
    virtual void closeWithPrevious();
    // Removes the chain above first (the top window first), then itself.
    virtual void closeWithNext();
    virtual void onManageDestroyed();
    // Opening a window clears the guide's pointer unless the guide points
    // into that window.
    virtual bool keepsGuideAnimation() const { return false; }
    virtual void setupWindow(bool touchEnabled, const sg2d::SGSize& size);
    virtual void onChildClosed(int childType, int resultCode);
    virtual bool isSameMenu(MenuController* other);
    virtual void onResume(int resultCode);
    // Leaving the screen is leaving for good here: the window's onLeave
    // runs, unless its close() ran it already.
    void onExit() override;

    void requestClose() { closing = true; }
    // Marks the window closing; false when it already was, so a close() that starts with it runs once.
    bool beginClose() {
        if (closing) return false;
        closing = true;
        return true;
    }
    void setClosing(bool c) { closing = c; }
    bool isClosing() const { return closing; }
    void setCloseAlone(bool c) { closeAlone = c; }
    bool isCloseAlone() const { return closeAlone; }
    void setMenuType(int t) { menuType = t; }
    int getMenuType() const { return menuType; }
    void setResultCode(int r) { resultCode = r; }
    int getResultCode() const { return resultCode; }
    void setMenuManage(MenuManage* m) { menuManage = m; }
    MenuManage* getMenuManage() const { return menuManage; }
    MenuController* getPreviousMenu() const { return previousMenu; }
    MenuController* getNextMenu() const { return nextMenu; }
    void setNextMenu(MenuController* next) { nextMenu = next; }
    MenuController* getFirstMenu();
    MenuController* getLastMenu();
    void closeNext();

protected:
    // What a window must do as it goes, however it goes: from its close(),
    // or as it leaves the screen when the back key or another window taking
    // the HUD removes its whole chain without a close(). Through leaveOnce(),
    // once.
    virtual void onLeave() {}
    void leaveOnce() {
        if (left) return;
        left = true;
        onLeave();
    }

    bool closeAlone = false;
    bool closing = false;
    int32_t menuType = 0;
    int32_t resultCode = 0;
    MenuManage* menuManage = nullptr;
    MenuController* previousMenu = nullptr;
    MenuController* nextMenu = nullptr;

private:
    bool left = false;
    // Out of the stack and off the screen, after the chain on one side.
    void leaveStack();
};

}  // namespace quorvel
