// The soul menu: the frame of the character's soul features, with three
// tabs and one page per tab: the soul skill pack (tab 0), the soul skill
// tree with the soul experience (tab 1) and the soul seal stones (tab 2).
// The frame switches the pages, holds the tree behind a player level, hands
// a child window's close to the pack and lets others find the open frame.
//
//   hud->getMenuManage()->addMenu(quorvel::SoulMenu::open(0), 0);
//
// At most one frame lives at a time: open() makes it when there is none,
// else switches the open one to the tab; the caller stacks it. A page is
// made the first time its tab is shown and then only hidden and shown; the
// tree fetches itself again on every visit. Windows the pages open go on
// the frame's stack above it. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class SoulPack;
class SoulSkill;

class SoulMenu : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "hunji/ui_huiji_kuang.gui.xml";
    enum Tab : uint8_t { kPackTab = 0, kTreeTab = 1, kStoneTab = 2 };
    // Text table 6: the tree's level, the pop-up below it.
    static constexpr int kTextTreeLevel = 550;
    static constexpr int kTextTreeTooLow = 551;
    static constexpr const char* kTooLowCommand = "zhuhun_ok";

    static SoulMenu* open(uint8_t tab);
    static SoulMenu* getCurrent();
    ~SoulMenu() override;

    void switchTab(uint8_t tab);
    void close() override;
    void onChildClosed(int childType, int resultCode) override;
    bool isSameMenu(MenuController* other) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    SoulSkill* getSoulSkill() const { return treePage; }
    SoulPack* getSoulPack() const { return packPage; }
    ui::UIComponent* getStonePage() const { return stonePage; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    uint8_t getCurrentTab() const { return currentTab; }

private:
    SoulMenu();
    void showPack();
    void showTree();
    void showStones();
    void onTreeTab();
    void checkTabs();

    ui::UESurfaceNode* surface = nullptr;
    uint8_t currentTab = kPackTab;
    SoulPack* packPage = nullptr;
    SoulSkill* treePage = nullptr;
    ui::UIComponent* stonePage = nullptr;
};

}  // namespace quorvel
