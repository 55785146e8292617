// The dungeon invitation frame: two tabs from which the player invites
// others to a dungeon, "haoyou" the friend list and "zudui" the team
// window. The frame draws no list itself: it opens the social feature's
// windows by name in a window stack of its own, one at a time, a new page
// on each tab change. The dungeon window's "yaoqinganiu" opens it above
// itself:
//
//   if (auto* frame = quorvel::UCInviteMainUI::create()) stack->addMenu(frame, 0);
//
// The pages go with the frame. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MenuManage;

class UCInviteMainUI : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "fuben/ui_haoyouyaoqing_kuang.gui.xml";
    static constexpr const char* kFriendTab = "haoyou";
    static constexpr const char* kTeamTab = "zudui";
    // The friend list's modes: invitations for the dungeon tab 1, and for the others.
    static constexpr int kFriendModeTabOne = 5;
    static constexpr int kFriendMode = 4;
    static constexpr int kTeamMode = 255;

    static UCInviteMainUI* create();
    ~UCInviteMainUI() override;

    bool init() override;
    void update(float dt) override;
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    // The friend list's mode for the dungeon tab the player last chose.
    static int friendMode();

    ui::UESurfaceNode* getSurface() const { return surface; }
    MenuManage* getPages() const { return pages.get(); }
    ui::UEPToggleButton* getSelectedTab() const { return selectedTab; }

private:
    UCInviteMainUI();
    void showPage(const std::string& name);

    ui::UESurfaceNode* surface = nullptr;
    std::unique_ptr<MenuManage> pages;
    ui::UEPToggleButton* selectedTab = nullptr;
};

}  // namespace quorvel
