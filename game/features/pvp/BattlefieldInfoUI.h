// The battlefield map's panel over the HUD: the enemy's and the own side's
// score against the target, the start countdown in "daojishi" (phase 1) and
// the time left once the fight runs (phase 2). It takes no taps; all comes
// from the server's pushes (0x5c05-0x5c08, 0x3706). One panel is kept for
// the whole battlefield so that it outlives the HUD's rebuilding: the HUD
// shows it (pvppanels::showBattlefieldInfo), the result (0x5c04) and a map
// of another kind release it.
//
//   BattlefieldInfoUI* panel = BattlefieldInfoUI::sharedInstance();
//   BattlefieldInfoUI::purgeInstance();
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/SharedPanel.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class BattlefieldInfoUI : public ui::UIComponent,
                          public ui::UECompTouchListener,
                          public NetPackageListener,
                          public ui::SharedPanel<BattlefieldInfoUI, ui::PanelHold::kBySlot> {
public:
    static constexpr const char* kLayout = "zhanchang/ui_zhanchang_xinxi.gui.xml";
    static constexpr int kCountdownTag = 1003;
    // Table 0: the enemy's and the own score lines (score, target), the
    // countdown message and the last second.
    static constexpr int kEnemyText = 169, kOwnText = 170, kCountdownText = 168, kLastSecondText = 167;

    // Kept with one reference by its slot; purgeInstance() lets it go and it
    // stays on screen until its layer goes.
    ~BattlefieldInfoUI() override;

    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    void refreshSide(int sideIndex);
    void onComponentClicked(const std::string&, qv_uiedit::UEComponent*) override {}
    void onReceived(NetPackage* packet) override;

    // The time-left line for what is left of the fight.
    static std::string timeLeftText(float seconds);

    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UEPLabel* getTimeLabel() const { return timeLabel; }
    ui::UEPLabel* getOwnLabel() const { return ownLabel; }
    ui::UEPLabel* getEnemyLabel() const { return enemyLabel; }
    uint8_t getPhase() const { return phase; }
    float getCountdown() const { return countdown; }

private:
    friend class ui::InstanceSlot<BattlefieldInfoUI>;
    BattlefieldInfoUI();
    void onState(NetPackage* packet);
    void onTimeLeft(NetPackage* packet);
    void startCountdown();
    void drawSide(ui::UEPLabel* label, int text, int score);

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPLabel* timeLabel = nullptr;
    ui::UEPLabel* enemyLabel = nullptr;
    ui::UEPLabel* ownLabel = nullptr;
    int32_t lastShownSeconds = 0;
    uint8_t stateByte = 0;
    uint8_t phase = 0;
    float countdown = 0;
    int8_t ownSide = 0;
    int16_t scores[2] = {0, 0};
    int16_t targetScore = 0;
    ListenerTable listening;
};

}  // namespace quorvel
