// The outer frame of the two tabbed screen families: the character frame
// (group 1: attributes, bag, skills, tasks, blood soul) and the social
// frame (group 4: mail, nearby players, team, two friend lists). The frame
// is a window of the main stack; it draws the tab strip from its layout and
// shows the selected tab's page as a window of a second, inner stack that it
// owns and runs. Pages come from the features through the window openers
// (MenuOpeners::tabPage names them by their tab's user tag); a tab whose
// page no feature registered leaves the page area empty.
//
//   gameMenu->getMenuManage()->addMenu(quorvel::ChildMenuUI::create(1, 22, nullptr), 0);
//
// A group other than 1 and 4 gives an empty frame that still closes like
// any window. Main thread only.
#pragma once

#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ChildMenuUI : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr int kCharacterGroup = 1;
    static constexpr int kSocialGroup = 4;
    static constexpr const char* kCharacterLayout = "kuang/ui_waikuang.gui.xml";
    static constexpr const char* kSocialLayout = "shejiao/ui_shejiao_kuang.gui.xml";
    // The canvas holding the tab toggles.
    static constexpr const char* kTabStrip = "uimenulist";
    // The tabs' user tags of both families.
    static constexpr int kFirstTab = 20;
    static constexpr int kLastTab = 29;

    // Autoreleased; the tab (0: the first) is selected and its page shown:
    // `content` when given, else a new page of that tab.
    static ChildMenuUI* create(int group, int tab, MenuController* content);
    ~ChildMenuUI() override;

    void close() override;
    void update(float dt) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    void showTab(int tab, MenuController* content);
    void openTabPage(int tag);

    int getGroup() const { return group; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    MenuManage* getInnerManage() const { return innerManage; }
    // The user tag of the checked tab; 0 when none is.
    int getSelectedTab() const;

private:
    ChildMenuUI();
    bool initWithGroup(int group);

    ui::UESurfaceNode* surface = nullptr;
    MenuManage* innerManage = nullptr;
    int group = 0;
};

}  // namespace quorvel
