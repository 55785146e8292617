// The hero panel in the top-left corner of the HUD, from the layout
// "kuang/ui_zhujiemian.gui.xml": the own player's portrait, name, level,
// experience gauge, health and mana bars with their numbers, buff icons,
// the team-leader and transformation marks and the leave-team button; its
// "nk2" opens and closes the main menu. It also shows the own player's cast,
// channel and gathering bars (ChargeUI).
//
//   TouchHeroIcon* hero = TouchHeroIcon::create();   // null without the layout
//   hero->setScaleY(-1);                             // its layout is y-down
//   hero->setPosition(sg2d::SGPoint(0, winHeight));
//   hud->addChild(hero);
//
// It is the own player's buffer listener from init until it leaves the
// scene or dies, whichever comes first. Main thread only.
#pragma once

#include <cstdint>

#include "engine/base/SGPoint.h"
#include "engine/nodes/SGNode.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"
#include "game/world/BufferListner.h"

namespace ui {
class UIComponent;
}  // namespace ui

namespace quorvel {

class ChargeUI;
class User;

class TouchHeroIcon : public sg2d::SGNode, public BufferListner, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "kuang/ui_zhujiemian.gui.xml";
    static constexpr int kPortraitTag = 9;
    static constexpr float kBarStepPerFrame = 3;
    static constexpr float kChargeY = 114;
    static constexpr float kAnchorShare = 0.46f;

    // Charge modes: which bar was made last.
    enum ChargeMode { kCastBar = 0, kChannelBar = 1, kGatherBar = 2 };

    static TouchHeroIcon* create();
    ~TouchHeroIcon() override;

    bool init() override;
    void update(float dt) override;
    void onExit() override;

    void showAll(sg2d::SGArray* states) override;
    void stateAdded(State* state) override;
    void stateRemoved(const UnitId* id) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    void setLeaderMark(bool shown);
    void refreshTransformMark();
    void setMenuPartVisible(bool visible);
    sg2d::SGPoint getMessageAnchor();
    // The panel's width from the window's left edge (0 without its layout).
    float getPanelWidth();

    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UIComponent* getBuffRow() const { return buffRow; }
    sg2d::SGProgressTimer* getExpGauge() const { return expGauge; }
    ChargeUI* getMainBar() const { return mainBar; }
    ChargeUI* getGatherBar() const { return gatherBar; }
    int getChargeMode() const { return chargeMode; }
    qv_uiedit::UEComponent* find(const std::string& name) const;

    TouchHeroIcon(const TouchHeroIcon&) = delete;
    TouchHeroIcon& operator=(const TouchHeroIcon&) = delete;

private:
    TouchHeroIcon() = default;
    void withdrawListener();
    void updateCastBar(User* user);
    void updateChannelBar(User* user);
    void updateGatherBar(User* user);
    void updateBars(User* user);
    void updateLevel(User* user);
    ChargeUI* makeBar(int kind, const std::string& text);
    void finishBar(ChargeUI*& bar);

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPLabel* levelLabel = nullptr;
    qv_uiedit::UEComponent* healthBox = nullptr;
    qv_uiedit::UEComponent* manaBox = nullptr;
    ui::UEPLabel* healthText = nullptr;
    ui::UEPLabel* manaText = nullptr;
    ui::UEPLabel* nameLabel = nullptr;
    float healthFullWidth = 0;
    float manaFullWidth = 0;
    sg2d::SGProgressTimer* expGauge = nullptr;
    qv_uiedit::UEComponent* leaveTeamButton = nullptr;
    qv_uiedit::UEComponent* transformMark = nullptr;
    ui::UIComponent* buffRow = nullptr;
    int chargeMode = kCastBar;
    ChargeUI* mainBar = nullptr;
    ChargeUI* gatherBar = nullptr;
    uint32_t shownHealth = 0;
    uint32_t shownMaxHealth = 0;
    uint32_t shownMana = 0;
    uint32_t shownMaxMana = 0;
};

}  // namespace quorvel
