// The endless trial's shop: four tabs ("yj", "sc", "sw", "qh", potion
// kinds 1 to 4), each showing the potion list panel of its kind as the
// shop's child with tag 100; "sc" is shown first, a checked tab ignores
// taps, "close" closes. The trial panel's "slsd" opens it on the HUD's
// stack:
//
//   if (EndlessTrialShop* shop = EndlessTrialShop::create()) stack->addMenu(shop, 0);
//
// The potion list panel comes from its own feature through
// setPotionPanelFactory; until one is set the tabs show no list (logged).
// Main thread only.
#pragma once

#include <string>

#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class EndlessTrialShop : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "shilian/ui_shiliankuang.gui.xml";
    static constexpr int kPanelTag = 100;
    static constexpr int kFirstKind = 2;

    using PotionPanelFactory = ui::UIComponent* (*)(int kind);
    static void setPotionPanelFactory(PotionPanelFactory factory);

    static EndlessTrialShop* create();
    ~EndlessTrialShop() override;

    bool init() override;
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage*) override {}

    ui::UEPToggleButton* getCurrentTab() const { return currentTab; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    EndlessTrialShop() = default;
    void showPanel(int kind);

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPToggleButton* currentTab = nullptr;
};

}  // namespace quorvel
