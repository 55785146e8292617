// The guide-link panel of the App Store edition: "bt1" opens the guide
// site's page "/mobile/index.html" in the game's web view, "bt2" the player
// forum in the browser; the panel stays open. Both addresses are settings
// of the resource tree (see SettingsSupport.h).
//
//   hud->getMenuManage()->addMenu(quorvel::AppExtendUI::create(), 0);
//
// Main thread only.
#pragma once

#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class AppExtendUI : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "ui_app/ui_app_gonglueluntan.gui.xml";
    static constexpr const char* kGuidePage = "/mobile/index.html";

    // Autoreleased; null when the layout cannot be loaded.
    static AppExtendUI* create();

    bool init() override;
    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    AppExtendUI() = default;

    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
