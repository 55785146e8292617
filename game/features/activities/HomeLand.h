// The homeland hub: a full-screen menu of entry buttons leading to the
// homeland's features (manor, quiz, trade run, lottery wheel, daily tasks,
// a shop, the robot challenge prompt, the mystery shop), several with a
// pending-count badge. Some entries ask for a level first and say why in a
// pop-up. It keeps no data and sends nothing; it only opens windows, by
// name.
//
//   quorvel::MenuOpeners::open(hud, quorvel::MenuOpeners::kHomeLand);
//
// On the HUD's stack until its "close" button. Main thread only.
#pragma once

#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class HomeLand : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "jiayuan/ui_jiayuan.gui.xml";
    static constexpr int kTradeRunLevel = 34;
    static constexpr int kWheelLevel = 41;
    static constexpr int kHubShopKind = 4;

    static HomeLand* create();
    bool init() override;
    void close() override { requestClose(); }
    void onSurfaceComponentClicked(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) override;
    // The entry of that name, as a tap on it.
    void press(const std::string& name);

    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    HomeLand() = default;
    void addBadges();
    static void refuse(const char* ok, int textId);

    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
