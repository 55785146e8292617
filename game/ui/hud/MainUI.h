// The heads-up display over the map: the row of five function buttons at
// the top right (reward centre, activity list, dungeon or function menu,
// auto-fight settings, stop auto-fight), the notification strip and the
// target panel of the local player's target, the movement wheel, the hero
// panel, the soul button and the right skill pad. The HUD root layer builds
// it once per game scene; everyone else reaches it through getInstance:
//
//   if (quorvel::MainUI* hud = quorvel::MainUI::getInstance()) hud->highlightFunctionButton(1);
//
// Inside the node coordinates are y-up design coordinates (the root layer is
// flipped, this node flips back); its UI children take scale y -1 to stand
// upright. Pads and panels of later features are looked up when present and
// skipped when not; a control whose pictures or layout are missing is left
// out. The node registers as the local player's target listener
// and leaves in its destructor. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/nodes/SGNode.h"
#include "game/ui/ActionListener.h"
#include "game/world/TargetListner.h"

namespace ui {
class ImageButton;
}

namespace quorvel {

class MailRepair;
class RightPad;
class SoulButton;
class TargetUI;
class TouchHeroIcon;
class TouchWheel;

class MainUI : public sg2d::SGNode, public ui::ActionListener, public TargetListner {
public:
    static constexpr int kButtonCount = 5;
    static constexpr int kFirstButtonTag = 4095;
    static constexpr int kHighlightTag = 600;
    static constexpr int kStripTag = 11;
    static constexpr int kTaskPanelTag = 10;
    static constexpr float kDungeonTickSeconds = 1.0f;
    static constexpr const char* kCommand = "function";
    static constexpr const char* kDungeonClosedCommand = "mainui_ok";
    static constexpr int kActivityBadgeKind = 13;
    static constexpr float kBadgeRight = 8;
    static constexpr float kBadgeUp = -3;

    // What each button's action value asks for.
    enum Function {
        kShop = 0,
        kAutoFightSettings = 1,
        kDungeon = 2,
        kRewardCentre = 3,
        kFunctionMenu = 4,
        kStopAutoFight = 5,
        kActivityList = 6,
    };

    // Autoreleased, not initialised (the HUD root layer calls init).
    static MainUI* create();
    static MainUI* getInstance();
    ~MainUI() override;

    // The task and team panel comes with the missions feature: it registers
    // the panel's maker, which gets the remembered shown flag; null none.
    using TaskPanelFactory = sg2d::SGNode* (*)();
    static void setTaskPanelFactory(TaskPanelFactory factory);

    bool init() override;

    // The child with tag 4095 + index, or null.
    ui::ImageButton* getFunctionButton(int index);
    // One highlight at most per button.
    void highlightFunctionButton(int index);
    void removeFunctionButtonHighlight(int index);
    void setDungeonHighlight(bool on);
    void hideAll();
    // The menu panel hides the buttons, the strip's second row and the
    // panels while it is open.
    void setHudVisible(bool visible);
    void refreshOnHookButtons();

    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onTargetSelected(Unit* target) override;
    void onTargetCleared() override;

    MailRepair* getStrip() const { return strip; }
    TouchWheel* getWheel() const { return wheel; }
    TouchHeroIcon* getHeroIcon() const { return heroIcon; }
    SoulButton* getSoulButton() const { return soulButton; }
    RightPad* getRightPad() const { return skillPad; }
    TargetUI* getTargetPanel() const { return targetPanel; }
    // The chat strip comes from the chat feature (null: no strip).
    using PartFactory = sg2d::SGNode* (*)();
    static void setChatStripFactory(PartFactory factory);
    // A special map's own skill pad comes from its feature (the snow
    // battle's on kind 16): the maker registered for the scene kind builds
    // it; without one, or when it gives null, the plain pad is built.
    using SkillPadFactory = RightPad* (*)();
    static void setSkillPadFactory(uint8_t sceneKind, SkillPadFactory factory);
    static constexpr int kChatStripTag = 12;
    // The dungeon highlight's one-second tick; public for the tests' clock.
    void onDungeonTick(float dt);

    MainUI(const MainUI&) = delete;
    MainUI& operator=(const MainUI&) = delete;

private:
    MainUI();
    ui::ImageButton* addFunctionButton(int index, int value, int normal, int pressed, float x, float y);
    bool autoFightRuleHolds() const;
    void openDungeon();
    void openFunctionMenu();

    void addControls();
    // The minimap and the activity button's pending-count badge.
    void addPeriphery(const sg2d::SGSize& visible, const sg2d::SGPoint& offset);

    MailRepair* strip = nullptr;
    TouchHeroIcon* heroIcon = nullptr;
    TargetUI* targetPanel = nullptr;
    RightPad* skillPad = nullptr;
    SoulButton* soulButton = nullptr;
    TouchWheel* wheel = nullptr;
};

}  // namespace quorvel
