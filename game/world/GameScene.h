// The scene of the playing state (scene code 3). It holds the world layer
// (z 0 of its root layer) and the HUD (z 1), pumps the received packages
// every 0.3 seconds (the four re-login replies it handles itself, the rest
// go to the world's dispatcher and, when not taken, to the HUD's windows),
// sends the heartbeat every 10 seconds, turns a lost link into a dialog that
// goes back to login or reconnects, answers the back key with an exit
// confirmation and brackets every frame's drawing with the resource
// manager's use tracking.
//
//   GameScene* scene = GameScene::getInstance();      // null outside its life
//   GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
//   GameMenu* hud = scene != nullptr ? scene->getGameMenu() : nullptr;
//
// The world and the HUD exist from onEnter to onExit. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/layers_scenes/SGScene.h"
#include "engine/nodes/SGTouchEventListener.h"
#include "game/net/DataProcess.h"
#include "game/net/UnitId.h"
#include "game/ui/ActionListener.h"
#include "game/ui/WaitingListener.h"

namespace sg2d {
class SGLayer;
}

namespace quorvel {

class GameMenu;
class GameMessCountdown;
class GameWorld;
class MenuManage;
class Npc;
class PopUpNode;
class SingleController;

class GameScene : public sg2d::SGScene,
                  public DataProcess,
                  public ui::ActionListener,
                  public sg2d::SGTouchEventListener,
                  public WaitingListener {
public:
    // Answers are taken every frame (a third of a second added to each one
    // is a wait a player feels); the voice step, auto-fight and the lost-link
    // check keep this pace.
    static constexpr float kPumpInterval = 0.3f;
    static constexpr float kTickInterval = 10.0f;
    static constexpr int kReconnectSeconds = 20;
    static constexpr int kReconnectWaitTag = 1000;
    static constexpr int kExitDialogTag = 99;
    static constexpr int kExitLayerZ = 99;
    // The scene kind of a caravan map: coming back from one reopens the
    // caravan window.
    static constexpr int kCaravanSceneKind = 11;

    GameScene();
    ~GameScene() override;
    // Autoreleased; also the process-wide current scene from here on.
    static GameScene* create();
    // The factory of scene code 3.
    static sg2d::SGScene* scene();
    static GameScene* getInstance();
    // The current scene's HUD and its window stack (null without a scene),
    // and the pop-up node the HUD shows (the process-wide one without it).
    static GameMenu* currentHud();
    static MenuManage* currentWindows();
    static PopUpNode* currentPopUps();

    GameWorld* getGameWorld() const { return world; }
    GameMenu* getGameMenu() const { return menu; }
    // The prologue's controller in single mode, else null.
    SingleController* getSingleController() const { return singleController; }
    sg2d::SGLayer* getRootLayer() const { return rootLayer; }
    sg2d::SGNode* getWorldParent() const;
    sg2d::SGLayer* getExitLayer() const { return exitLayer; }

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void visit() override;
    // The 0.3-second pump (a timer, not the per-frame update).
    void update(float dt) override;
    // The 10-second heartbeat.
    virtual void tick(float dt);

    void processData(NetPackage* packet) override;
    void processHttpData(HttpResponseRecord*) override {}
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onWaitTimeout() override;
    void onAnyTouchEnded() override { wakeUp(0); }
    void onAnyTouchBegan() override { wakeUp(0); }

    // The main-menu toggle: slides an open main menu out, else closes the
    // pop-ups and every window and opens the menu (the settings window in
    // single mode).
    void openMainMenu();
    // The NPC dialog: closes the pop-ups of priority 0 and every window of
    // the HUD's stack, then opens the NPC menu there by name. The later form
    // does the same on the next frame, for a menu that rebuilds itself from
    // inside its own callback (an NPC gone by then opens nothing); a tip
    // value of 0 or more opens the ranking tip above the new menu.
    void openNpcMenu(Npc* npc, int64_t tipValue = -1);
    // Closes the pop-ups and windows as for an NPC, then opens the chat
    // window by name on that tab (0 all, else private).
    void openChatRoom(int tab);
    void openNpcMenuLater(const UnitId& npcId, int64_t tipValue);

    // A countdown widget at the top centre of the root layer.
    GameMessCountdown* showMessCountdown();
    void showAttackWarning();
    void doBackKey();
    void openExitPopNode();
    void wakeUp(uint8_t mode);
    void reconnect();
    void showNetClose(const std::string& text);
    void showReconnect(const std::string& text);

    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

private:
    void reopenCaravan();
    void handleLostLink(int32_t code);
    void onServerAssigned(NetPackage* packet);
    void onServerLoginReply(NetPackage* packet);
    void closeExitLayerWhenDone();
    void openPendingNpcMenu(float dt);
    void pacedStep(float dt);

    GameWorld* world = nullptr;
    SingleController* singleController = nullptr;
    GameMenu* menu = nullptr;
    sg2d::SGLayer* rootLayer = nullptr;
    sg2d::SGLayer* exitLayer = nullptr;
    uint8_t powerSavingMode = 0;
    int32_t idleCounter = 0;
    float sincePacedStep = 0;
    UnitId pendingNpc;
    int64_t pendingNpcTip = -1;
};

}  // namespace quorvel
