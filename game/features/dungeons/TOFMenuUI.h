// The tower of fate's frame: three tabs ("num1" to "num3") over one page
// at a time, page 0 the tower's main window, page 1 the soul seal stones,
// page 2 the twelve constellations. The pages come from their features by
// name and live in the frame's own window stack, which the frame never
// steps: a switch destroys the shown page at once and builds the chosen
// one, which asks the server afresh; a page's own close request waits for
// the next switch. The tower's two pending-count badges sit on "num1".
//
// Opened on page 0 by the main menu, the NPC menu and the task list (the
// name MenuOpeners::kTowerOfFate), and on page 1 or 2 by the tip
// (TOFContentTip). Closing it also closes a tip still lying below it.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MenuManage;

class TOFMenuUI : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "mingyunzhita/ui_myzt_kuang.gui.xml";
    enum Page : int { kTowerPage = 0, kStonePage = 1, kStarPage = 2 };
    static constexpr int kTabs = 3;
    // The badges of the tower's waiting rewards (0x435e, 0x433a).
    static constexpr int kBadgeKinds[] = {11, 19};
    static constexpr float kBadgeOverhang = 8;

    static TOFMenuUI* create(int page);
    // The frame now open, or null.
    static TOFMenuUI* getInstance();
    ~TOFMenuUI() override;

    bool init() override;
    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    // Destroys the shown page and builds page p (its low 8 bits); another
    // value leaves no page and the tabs as they were.
    void showPage(int p);

    int getPage() const { return page; }
    MenuController* getShownPage() const;
    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UEPToggleButton* getTab(int n) const { return n >= 0 && n < kTabs ? tabs[n] : nullptr; }

private:
    explicit TOFMenuUI(int page);
    void checkTab(int p);
    void addBadges();

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPToggleButton* tabs[kTabs] = {};
    std::unique_ptr<MenuManage> pages;
    int page = 0;
};

}  // namespace quorvel
