// The pick-up settings window, opened from the auto-fight settings window:
// two free options (no white, no blue items) and two that need a VIP level
// (the level is each toggle's layout "userTag"), where each VIP option
// excludes one free option and switching between them asks first.
//
//   stack->addMenu(quorvel::PickupUI::create(), 0);
//
// It saves nothing itself: the changes reach the server when the auto-fight
// settings window saves. Main thread only.
#pragma once

#include <string>

#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PickupUI : public MenuController, public ui::UECompTouchListener, public ui::ActionListener {
public:
    static constexpr const char* kLayout = "guaji/ui_fuzhubaohu_xuan.gui.xml";
    static constexpr int kPopUpId = -256;
    static constexpr int kTopUpSource = 5;

    // The player's VIP level; the VIP feature installs its own answer
    // (none: level 0).
    using VipLevelSource = int (*)();
    static void setVipLevelSource(VipLevelSource source);
    static int vipLevel();

    // Autoreleased; null when the layout cannot be loaded.
    static PickupUI* create();
    ~PickupUI() override;

    bool init() override;
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    PickupUI() = default;
    void build();
    void showVipMarks(const char* toggle, const char* reached, const char* below1, const char* below2);
    void checkVip(ui::UEPToggleButton* toggle);
    // level >= 0 fills the text's placeholder.
    void ask(int textId, const std::string& okCommand, int level = -1);

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPToggleButton* pendingToggle = nullptr;
};

}  // namespace quorvel
