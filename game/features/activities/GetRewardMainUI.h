// The rewards hub: a full-screen frame of four tabs (activity points,
// rewards, gift code, daily sign-in) that shows one page below its tab
// strip. The pages are other windows, made by name into the hub's own
// window stack; the hub itself sends and hears nothing. The sign-in tab
// carries a pending-count badge.
//
//   quorvel::MenuOpeners::open(hud, quorvel::MenuOpeners::kRewardCentre, {{1, 0}});  // the rewards page
//   quorvel::GetRewardMainUI::createOnTab(1);                                        // activity points
//
// On the HUD's stack; at most one is tracked (getCurrent). Its "close"
// button closes it and shows the world again; other windows close it
// through RewardHubCloser. Main thread only.
#pragma once

#include "engine/base/SGGeometry.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MenuManage;
struct MenuArgs;

class GetRewardMainUI : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "lingjiang/ui_lingjiang_kuang.gui.xml";
    static constexpr const char* kAppStoreLayout = "ui_app/ui_app_lingjiang_kuang.gui.xml";
    // The pages, by name.
    static constexpr const char* kActivityPage = "CActiveUI";
    static constexpr const char* kRewardsPage = "JiangliUI";
    static constexpr const char* kGiftCodePage = "CDKeyExchange";
    static constexpr const char* kSignInPage = "SignIn";
    // Tab indexes (the strip's order).
    enum Tab { kTabActivity = 0, kTabRewards = 1, kTabGiftCode = 2, kTabSignIn = 3, kTabCount = 4 };
    // createOnTab's numbering of the opening page.
    enum OpeningTab { kOpenRewards = 0, kOpenActivity = 1, kOpenGiftCode = 2 };
    static constexpr int kSignInBadgeKind = 23;
    static constexpr float kBadgeX = 8, kBadgeY = -3;

    static GetRewardMainUI* getCurrent();
    // The hub on the rewards page with both values.
    static GetRewardMainUI* create(int first, int second);
    // The hub with the values (1, 0) on openingTab (OpeningTab); any other
    // value opens no page.
    static GetRewardMainUI* createOnTab(int openingTab);

    ~GetRewardMainUI() override;
    bool initWithTab(int openingTab);
    void close() override;
    void update(float dt) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    // Marks the tab of that index; one outside 0..3 clears all four.
    void selectTab(int index);
    void showActivityPage();
    void showRewardsPage(int first, int second);
    void showGiftCodePage();
    void showSignInPage();

    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UEPToggleButton* getTab(int index) const;
    MenuManage* getPages() const { return pages; }
    int getFirst() const { return first; }
    int getSecond() const { return second; }

private:
    GetRewardMainUI(int first, int second);
    void showPage(int tab, const char* name, const MenuArgs& args);

    int first = 0;
    int second = 0;
    ui::UEPToggleButton* tabs[kTabCount] = {};
    ui::UESurfaceNode* surface = nullptr;
    MenuManage* pages = nullptr;
    sg2d::SGSize windowSize;
};

}  // namespace quorvel
