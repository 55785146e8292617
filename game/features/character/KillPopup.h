// The death window: who killed the player, revive at the revive point
// ("close", "b1"), revive in place for a price ("b2"), leave a world-boss map
// ("b3", after a question), revenge through the social frame ("fuchoubut"),
// and the seconds until the server revives the player by itself. Every
// revive is the server's decision: the window only asks (0x3701, 0x6902).
//
//   the world, on the death messages: MenuOpeners::open(stack, MenuOpeners::kKillPopup, args)
//
// A generic close leaves it up; "close", "b1" or the stack's close-all end
// it. getInstance answers the open one. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class KillPopup : public MenuController, public ui::ActionListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "fuben/ui_fuhuo.gui.xml";
    static constexpr int kCountdownTag = 100;
    static constexpr int kKillerLineTag = 101;
    static constexpr uint8_t kReviveAtPoint = 0;
    static constexpr uint8_t kReviveInPlace = 1;

    // Autoreleased; null without the layout.
    static KillPopup* create();
    ~KillPopup() override;
    static KillPopup* getInstance();

    void setCountdown(int seconds);
    void setSecondCounter(int value) { secondCounter = value; }
    void setTexts(const std::string& first, const std::string& second);
    void setLevelThresholds(int first, int second);
    void startCountdown();
    void setRevivePrice(int itemCount);
    void setKillerInfo(int mode, const std::string& killerName);

    void close() override {}
    void countDown(float dt);
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    int getCountdown() const { return countdown; }
    int getSecondCounter() const { return secondCounter; }

private:
    KillPopup();
    bool init() override;
    const char* countdownHolder() const;

    ui::UESurfaceNode* surface = nullptr;
    int32_t countdown = 0;
    int32_t secondCounter = 0;
    std::string firstText;
    std::string secondText;
    int32_t firstLevelThreshold = 0;
    int32_t secondLevelThreshold = 0;
    bool worldBoss = false;
    bool snowBattle = false;
};

}  // namespace quorvel
