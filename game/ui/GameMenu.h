// The game scene's layer above the map: it owns the main window stack and
// runs it every frame, offers it the packages nobody else handled, keeps
// the pop-up container, the item-gain notices, the feedback effects and the
// top notice line at their z orders (ZOrder), shows countdowns and the time
// left, and plays the click sounds of every layout-built surface.
// Its y axis runs down from the top of the screen (vertical scale -1).
//
//   GameMenu* hud = GameMenu::create();
//   scene->addChild(hud, 1);
//   hud->getMenuManage()->addMenu(window, 0);
//   hud->offerPackageToMenus(package);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/SGRect.h"

#include "engine/layers_scenes/SGLayer.h"
#include "game/ui/UEDecodeListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class BottomMessage;
class UnitId;

class EffectCartoon;
class MainUI;
class MenuController;
class MenuManage;
class NetPackage;
class PopUpNode;
class ShowItemLayer;
class TopMessage;

class GameMenu : public sg2d::SGLayer, public ui::UEDecodeListener {
public:
    static constexpr int kCountdownTag = 101;
    static constexpr int kNoticeLineTop = 45;
    static constexpr int kMainUITag = 520;
    // The root layer's child that full-screen windows hide with the map.
    static constexpr int kRootCoverTag = 8;
    static constexpr float kPostHeight = 32;

    // The z orders of the layer's children, bottom to top. The main HUD,
    // the scene panels, the windows of the stack and the time-left label sit
    // at kZBase in the order they arrive.
    enum ZOrder {
        kZBase = 0,
        kZCountdown = 1,
        // Questions stand over the gains and effects that may come with them.
        kZPopUpNode = 7,
        kZBattlefieldResult = 4,
        kZShowItemLayer = 5,
        kZEffectCartoon = 6,
        kZPost = 98,
        kZTopMessage = 99,
        kZAchievementTip = 100,
        kZBottomMessage = 101,
    };

    GameMenu();
    ~GameMenu() override;
    // Autoreleased and initialised; null when the layer cannot initialise.
    static GameMenu* create();

    bool init() override;
    void update(float dt) override;

    MenuManage* getMenuManage() const { return menuManage; }
    MainUI* getMainUI() const { return mainUI; }
    EffectCartoon* getEffectCartoon() const { return effectCartoon; }
    ShowItemLayer* getShowItemLayer() const { return showItemLayer; }
    static TopMessage* getTopMessage();
    static BottomMessage* getBottomMessage();
    static void stopWaiting();
    // The announcement banner over the hero panel's line (made and added
    // on first use) queues the text.
    void showPost(const std::string& text);
    // A passing achievement banner of the server's markup; none for an
    // empty text.
    void showAchievementTip(const std::string& markup);

    // Made on first use and added at kZPopUpNode; never null.
    PopUpNode* getPopUpNode();
    void removePopUpNode();
    void offerPackageToMenus(NetPackage* package);

    // With query set: whether a window other than the main menu is open.
    // With query clear the player is warned of an attack instead (unless
    // fighting automatically) and the answer is false.
    bool isWindowOpen(bool query);
    // Seconds below 1 remove the countdown; a countdown already shown stays.
    void showCountdown(int seconds, int x, int y);
    // Minutes and seconds at the top right, counting down each second.
    void setTimeLeft(int seconds);
    int getTimeLeft() const { return timeLeftSeconds; }
    // The caravan run's countdown the server pushes: kept and ticked each
    // second; 0 stops it.
    void setRunBusinessCountdown(uint32_t seconds);
    uint32_t getRunBusinessCountdown() const { return runBusinessSeconds; }
    sg2d::SGLabelTTF* getTimeLeftLabel() const { return timeLeftLabel; }

    void keyBackClicked() override;
    void keyMenuClicked() override;

    void onSurfaceEnter(ui::UESurfaceNode* surface) override;
    void onComponentClicked(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) override;
    void onSurfaceRemoved(ui::UESurfaceNode* surface) override;

    // Whether a window counts as the main menu panel (by default: it is
    // the open MainMenuUI) and whether the player fights automatically
    // (by default never; the world installs the automatic fight's query).
    // Null restores the default.
    static void setMainMenuProbe(bool (*probe)(MenuController*));
    // Opens the bag frame (or closes what covers an open bag screen) and
    // lets the bag show the focus item. The bag feature registers how to
    // find its open screen and how to scroll to an item.
    void openRoleBag(const UnitId* focus);
    static void setRoleBagHooks(MenuController* (*openBag)(), void (*focusItem)(const UnitId& item));
    static void setOnHookQuery(bool (*query)());
    // A special map's panel comes from its feature: the maker registered
    // for the scene kind gives the node init adds (null: none); null
    // removes the maker.
    using ScenePanelFactory = sg2d::SGNode* (*)();
    static void setScenePanelFactory(uint8_t sceneKind, ScenePanelFactory factory);
    static bool isOnHook();

private:
    void onTimeLeftTick(float dt);
    void onRunBusinessTick(float dt);
    void refreshTimeLeft();
    // What an achievement banner must not cover: the hero panel, the
    // announcement bar's rows, the top buttons and the strip's icons.
    std::vector<sg2d::SGRect> topPieces();

    MenuManage* menuManage = nullptr;
    MainUI* mainUI = nullptr;
    EffectCartoon* effectCartoon = nullptr;
    ShowItemLayer* showItemLayer = nullptr;
    sg2d::SGLabelTTF* timeLeftLabel = nullptr;
    int32_t timeLeftSeconds = 0;
    uint32_t runBusinessSeconds = 0;
};

}  // namespace quorvel
