// The endless trial's HUD panel (scene kind 13): the trial number in label
// "2", the percent in "4", the shop button "slsd" with its glow, and the
// server's red notices, announcements and countdown messages; at a run's
// end it opens the result window. One panel at a time: the HUD root adds
// sharedInstance() as a child each time it is built on the trial map
// (GameMenu's scene panel maker), and the panel forgets itself when the
// HUD goes:
//
//   hud->addChild(EndlessTrialInfoUI::sharedInstance());
//
// A new panel starts from the store's trial number and "100%". Its
// registrations leave with it. Main thread only.
#pragma once

#include <string>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/SharedPanel.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class EndlessTrialInfoUI : public ui::UIComponent,
                           public NetPackageListener,
                           public ui::UECompTouchListener,
                           public ui::SharedPanel<EndlessTrialInfoUI> {
public:
    static constexpr const char* kLayout = "shilian/ui_shilian3.gui.xml";
    static constexpr const char* kGlowEffect = "uieffect/effect_000245/output/effect.xml";
    static constexpr const char* kGlowSprite = "000245";
    static constexpr int kGlowTag = 633;
    static constexpr int kNoticeSeconds = 2;

    // sharedInstance(): null when the layout is missing.
    ~EndlessTrialInfoUI() override;

    bool init() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;

    // Once on "slsd": nothing when it glows already.
    void showShopGlow();
    ui::UEPButton* getShopButton() const { return shopButton; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    friend class ui::InstanceSlot<EndlessTrialInfoUI>;
    EndlessTrialInfoUI();

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPButton* shopButton = nullptr;
    ui::UEPLabel* numberLabel = nullptr;
    ui::UEPLabel* percentLabel = nullptr;
    ListenerTable listening;
};

// A countdown message of the trial or the seal battle: the message, the
// seconds and the title on the game scene's countdown line.
void showTrialCountdown(const std::string& message, float seconds, const std::string& title);

}  // namespace quorvel
