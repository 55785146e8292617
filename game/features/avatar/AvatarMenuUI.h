// The avatar frame: four tabs over one page at a time (attributes,
// skills, synchronisation, profession change) and a close button. The
// pages live in the frame's own window stack, so closing the frame takes
// the shown page with it. The HUD strip's avatar button and the world's
// first-profession confirmation open it on the HUD's stack:
//
//   quorvel::MenuOpeners::open(hud, quorvel::MenuOpeners::kAvatar);
//
// The change page comes with the server's answer to its tab (0x730f),
// which the frame hears for its whole life; a refusal closes the frame.
// A tab's page is made by the table kTabs, so a page added later (the
// skill tree, by the opener name kSkillPage) needs no change here. One
// frame at a time (getInstance). Main thread only.
#pragma once

#include <string>

#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MenuManage;

class AvatarMenuUI : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "huashen/ui_hs_kuang.gui.xml";
    // The skills tab's page, opened by name.
    static constexpr const char* kSkillPage = "AvatarSkill";
    static constexpr const char* kFirstTab = "num1";
    static constexpr const char* kSkillsTab = "num2";
    static constexpr const char* kChangeTab = "num4";
    static constexpr float kBadgeOverhang = 8;

    // A tab's page, made for the frame's stack; null shows none.
    using PageFactory = MenuController* (*)(MenuManage* pages);
    struct Tab {
        const char* name;
        PageFactory make;  // null: the page comes with a reply
    };

    static AvatarMenuUI* create();
    static AvatarMenuUI* getInstance();
    ~AvatarMenuUI() override;

    void update(float dt) override;
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    // Closes the shown page and opens the named tab's.
    void switchPage(const std::string& name);

    ui::UESurfaceNode* getSurface() const { return surface; }
    MenuManage* getPages() const { return pages; }
    ui::UEPToggleButton* getCurrentTab() const { return currentTab; }

private:
    AvatarMenuUI();
    bool init() override;
    void addBadges();
    void onChangeList(NetPackage* packet);

    ui::UESurfaceNode* surface = nullptr;
    MenuManage* pages = nullptr;
    ui::UEPToggleButton* currentTab = nullptr;
};

}  // namespace quorvel
