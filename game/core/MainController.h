// The one game controller: it builds the process-wide records at start (the
// login record, the player data store, the local settings, the socket
// controller), gives the application its first scene, switches between the
// top-level scenes by code, owns the connection helpers of the login
// screens, resets the game on the way back to the login scene and answers
// the outside platform's callbacks.
//
// Scenes come from factories the scenes' own code registers by scene code
// (0 logo, 1 login, 2 loading, 3 game, 4 download, 5 update, 6 test, 7 sliced
// download); a code without a factory is refused like an unknown one. Every
// switch holds received packets back until the new scene calls
// enablePackageDispatch; none is dropped.
//
//   MainController::registerSceneFactory(MainController::kSceneLogin, &LoginScene::scene);
//   director->runWithScene(MainController::getInstance()->init());
//   MainController::getInstance()->changeScene(MainController::kSceneLoading);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/SGObject.h"
#include "game/core/Sdk2GameBridge_Login.h"
#include "game/core/Sdk2GameBridge_TW.h"

namespace sg2d {
class SGScene;
}

namespace quorvel {

class SocketController;

class MainController : public sg2d::SGObject, public Sdk2GameBridge_Login, public Sdk2GameBridge_TW {
public:
    enum SceneCode {
        kSceneLogo = 0,
        kSceneLogin = 1,
        kSceneLoading = 2,
        kSceneGame = 3,
        kSceneDownload = 4,
        kSceneUpdate = 5,
        kSceneTest = 6,
        kSceneSlicedDownload = 7,
        kSceneCodeCount = 8,
    };
    // An autoreleased scene, or null when it cannot be built.
    using SceneFactory = sg2d::SGScene* (*)();

    static MainController* getInstance();
    // Null until the first getInstance.
    static MainController* peekInstance();

    static void registerSceneFactory(int code, SceneFactory factory);
    static SceneFactory getSceneFactory(int code);

    virtual void enablePackageDispatch();
    // The first scene (autoreleased): the update scene, else the login
    // scene until an update scene is registered, else an empty one.
    virtual sg2d::SGScene* init();
    virtual void changeScene(int code);
    virtual void shutdown();

    void onSdkLoginResult(int type, const std::string& userId, const std::string& token,
                          const std::string& version) override;
    void onSdkLogout() override;
    void onSdkToken(const std::string& token, const std::string& secret, const std::string& code) override;
    int getChannelId() override;
    void onSdkExit() override;
    void onSdkQuit() override;
    void onRegisterResult(int failed, const std::string& message) override;
    void onTwLogin(int failed, const std::string& userName) override;
    void onModifyPasswordResult(int failed) override;
    void closeWaiting() override;

    // The download fetches the parts the store wants (the map's, the
    // login's), or those handed here.
    void goSlicedDownload();
    void goSlicedDownload(std::vector<std::string> parts);
    std::vector<std::string> slicedDownloadParts() const;
    // Forgets the parts handed last: the download fetches the store's again.
    void clearSlicedDownloadParts();
    // Back to how a fresh start finds the controller: no scene switched to,
    // the login flags at their first values, no parts handed.
    void resetToStart();
    // 0 when the platform's exit dialog takes over; otherwise the process ends.
    int quitGame();
    void createUserData();
    void ClearAllData();
    // Called by ClearAllData after the user data is reset (features' own
    // stores that live for one game, registered at start-up; a hook is
    // added once).
    using ClearHook = void (*)();
    static void addClearHook(ClearHook hook);
    // The end of a session a logout or a return to role selection asked
    // for (the clear flag): ClearAllData once, the flag down. The game
    // scene calls it as it closes; the login scene as it opens, for a
    // logout that left from another scene (the loading scene).
    void clearPendingData();
    void resetGame();
    void backToLoginMenu();
    bool returnToLoginFromTutorial();
    void logoutToLogin();
    void readServerAddress();
    void connectIfNeeded();
    void reconnectGameServer();
    void closeConnection();
    void connectAndSendDeviceInfo();

    // The JSON object of a platform token: "token", "secret", "code".
    static std::string sdkTokenExpansion(const std::string& token, const std::string& secret,
                                         const std::string& code);

    int32_t getSceneCode() const { return sceneCode; }
    SocketController* getSocketController() const { return socketController; }

    static int32_t getCurrentSceneCode();
    static bool isPackageDispatchEnabled();
    static uint8_t isClearDataPending();
    static void setClearDataPending(uint8_t v);
    static uint8_t getLoginEntryMode();
    static void setLoginEntryMode(uint8_t v);
    static uint8_t isLoginFirstEntry();
    static void setLoginFirstEntry(uint8_t v);

private:
    MainController();
    ~MainController() override;
    void clearLoginServerFields();
    sg2d::SGScene* buildScene(int code);

    int32_t sceneCode = 0;
    SocketController* socketController = nullptr;
    std::vector<std::string> handedParts;
    bool partsHanded = false;
};

}  // namespace quorvel
