// The layer of the login scene (scene code 1): everything between the update
// check and the loading scene happens inside it. It hosts the login screens
// as child layers found by tag, owns the top-message layer (z 20) and the
// pop-up node (z 21) while it lives, drains the socket and HTTP reply queues
// every frame and runs the login road on the replies: account, server list,
// game-server assignment, role list, entering and the map information.
//
//   MainController::registerSceneFactory(MainController::kSceneLogin, &LoginScene::scene);
//   LoginScene::getInstance()->startLogin(login::kDeriveAccountType);
//
// Server texts reach notices and pop-ups through qv::escapeMarkup. Main
// thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/layers_scenes/SGLayer.h"
#include "game/core/RoleListEntry.h"
#include "game/net/DataProcess.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UEDecodeListener.h"
#include "game/ui/UiForward.h"
#include "game/ui/WaitingListener.h"

namespace sg2d {
class SGScene;
class SGTexture2D;
}  // namespace sg2d

namespace quorvel {

class PopUpNode;
class TextInputScene;
class TopMessage;

// Process-wide values of the login flow.
extern uint8_t sdkAutoLoginArmed;   // 1 at start
extern uint8_t entryFallbackTag;    // layer shown when a quick entry is given up (6 or 7)
extern uint8_t quickEntryOnEnter;   // the account input confirms once the scene has entered
extern std::string platformLoginToken;
extern std::string platformLoginSecret;
extern std::string platformLoginExtra;

class LoginScene : public sg2d::SGLayer,
                   public DataProcess,
                   public ui::ActionListener,
                   public WaitingListener,
                   public ui::UEDecodeListener,
                   public ui::UECompTouchListener {
public:
    enum ChildTag {
        kTagLoginMenu = 1,
        kTagAccountSafe = 2,
        kTagAccountInput = 3,
        kTagRegistration = 4,
        kTagRoleCreation = 5,
        kTagRoleSelect = 6,
        kTagServerList = 7,
        kTagRecommended = 8,
    };
    static constexpr int kTagQueueWindow = 100;
    static constexpr const char* kQueueLayout = "denglu_ui/ui_paidui.gui.xml";
    static constexpr int kZTopMessage = 20;
    static constexpr int kZPopUpNode = 21;
    static constexpr int kNoticeLine = 123;
    static constexpr int kCloudBands = 4;

    LoginScene();
    ~LoginScene() override;

    static sg2d::SGScene* scene();
    // Requests of the features that join the batch sent on entering the
    // game (the legion state); a request is added once.
    using EntryRequest = void (*)();
    static void addEntryRequest(EntryRequest request);
    static LoginScene* create();
    static LoginScene* getInstance();

    bool init() override;
    void update(float dt) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void keyBackClicked() override;
    void keyMenuClicked() override;

    // Notice line at 123; null only when no top-message layer can be made.
    TopMessage* getTopMessage();
    static PopUpNode* getPopUpNode(LoginScene* scene);
    // The one-button pop-up of a server in maintenance (text 6/182).
    static void showMaintenancePopUp();
    sg2d::SGSprite* getBackground() const { return background; }
    void hideAllLayers();
    // Back from a server screen: the login menu under an SDK login, else the
    // account input with its hints refreshed.
    void showLoginEntry();
    void showExitConfirm();

    // The login road.
    void startLogin(uint8_t accountType);
    static uint8_t accountTypeOf(const std::string& account);
    void loginToGameServer(const std::string& host, int32_t port);
    void reportRegionalServer(int serverPicture);
    void saveLoginInfo();
    void requestEntryData();
    bool readSocketServerList(NetPackage* packet);
    bool readRoleList(NetPackage* packet);
    void showQueue(uint32_t position, uint32_t time);
    void startTutorial(uint8_t gender, uint8_t nation, uint8_t profession);
    bool isEntryAfterCreateDeferred() const { return false; }
    void openServerList();
    void showRecommendedPanel();

    void processData(NetPackage* packet) override;
    void processHttpData(HttpResponseRecord* record) override;
    void readLoginReply(const std::string& text);
    void onWaitTimeout() override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onSurfaceEnter(ui::UESurfaceNode*) override {}
    void onComponentClicked(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) override;
    using ui::UECompTouchListener::onComponentClicked;
    void onSurfaceRemoved(ui::UESurfaceNode*) override {}

    TextInputScene* getAccountInput() const { return accountInput; }
    // Null when the menu layout is missing.
    sg2d::SGNode* getLoginMenuRoot() const { return loginMenuRoot; }
    // The roles of the last successful role list, in reply order.
    const std::vector<RoleListEntry>& getRoles() const { return roles; }
    sg2d::SGSprite* getCloud(int band, int which) const { return clouds[band * 2 + which]; }
    uint8_t isClosedBy2028() const { return closedBy2028; }
    uint8_t isClosedBy1114() const { return closedBy1114; }
    void setQueueSurface(ui::UESurfaceNode* surface);
    // Null once the window's host is gone.
    ui::UESurfaceNode* getQueueSurface() const;

private:
    void chooseFirstLayer();
    void addClouds(float scale);
    void showConnectionPopUp(int32_t error);
    void showChild(int tag, bool visible);
    bool isChildShown(int tag);
    void removeChild(int tag);
    using sg2d::SGLayer::removeChild;
    void onLoginReply(NetPackage* packet, bool ok);
    void onServerAssigned(NetPackage* packet, bool ok);
    void onServerLoginReply(bool ok);
    void onRoleListReply(NetPackage* packet, bool ok);
    void onEnterGameReply(NetPackage* packet, bool ok);
    void onMapInfo(NetPackage* packet);
    void enterWithRememberedRole();
    // A registration was accepted: log in with the new account.
    void onRegistered();
    // A later screen takes over: the registration forgets its entries.
    void closeRegistration();
    // A new server list of that kind where the last one stood; null when it
    // cannot be made.
    template <class List>
    List* placeServerList();
    // The server list in front of the account input and role selection, the
    // registration closed.
    void bringForward(sg2d::SGNode* list);
    // Stand-ins for the screens that come later; they log and add nothing.
    void openSocketServerScene();
    void openRoleSelection();
    void openRoleCreation();
    const std::string& userName() const;

    sg2d::SGNode* loginMenuRoot = nullptr;
    TextInputScene* accountInput = nullptr;
    uint8_t closedBy2028 = 0;
    uint8_t closedBy1114 = 0;
    // The queue window dies with its host layer: held weakly.
    std::weak_ptr<ui::UESurfaceNode*> queueSurface;
    sg2d::SGSprite* background = nullptr;
    sg2d::SGTexture2D* cloudTextures[kCloudBands] = {};
    // Two sprites a band, children of the scene.
    sg2d::SGSprite* clouds[kCloudBands * 2] = {};
    TopMessage* topMessage = nullptr;
    std::vector<RoleListEntry> roles;
};

}  // namespace quorvel
