/*
 * Drives the game's top-level flow: start-up, scene switches, session resets and the platform's
 * login callbacks. Scene switches go through changeScene, which stops packet dispatch, prepares
 * shared state when the target is login, then builds the scene from its registered factory. The
 * ways back to login first set static flags for the clearing of data and, on some paths, the entry
 * mode, because the new scene is built inside the changeScene call. Login and player records are
 * process-wide pointers that init creates and shutdown deletes, so many methods test them for
 * null.
 */
#include "game/core/MainController.h"

#include <algorithm>
#include <vector>

#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/layers_scenes/SGTransitionZoomFlipX.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/DungeonModes.h"
#include "game/core/GameSetData.h"
#include "game/net/HookList.h"
#include "game/net/LoginInfo.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/net/ServerAddressConfig.h"
#include "game/ui/UiStartupConfig.h"
#include "game/core/UserData.h"
#include "game/ui/hud/HudMarks.h"
#include "game/ui/hud/MailRepair.h"
#include "game/net/SendHandler.h"
#include "game/net/SocketController.h"

namespace quorvel {

namespace {

// Constant-initialised, so the table is ready before the static initialisers of other source files
// register their scenes in it.
MainController::SceneFactory s_factories[MainController::kSceneCodeCount] = {};
// Moved only by changeScene and resetToStart; init leaves it at 0 and sets just the member
// sceneCode.
int32_t s_currentSceneCode = 0;
uint8_t s_clearDataPending = 0;
uint8_t s_loginEntryMode = 0;
uint8_t s_loginFirstEntry = 1;
MainController* s_instance = nullptr;

}  // namespace

MainController* MainController::getInstance() {
    // Made once and kept for the whole process: the platform's callbacks
    // may arrive at any point of the run.
    if (s_instance == nullptr) s_instance = new MainController();
    return s_instance;
}

MainController* MainController::peekInstance() { return s_instance; }

MainController::MainController() {
    PublicConst::getInstance()->initMemoryBudget(0);
}

MainController::~MainController() = default;

void MainController::registerSceneFactory(int code, SceneFactory factory) {
    // Valid codes run from 0 to 7; kSceneCodeCount itself, 8, is refused. Registering a code again
    // replaces its factory.
    if (code < 0 || code >= kSceneCodeCount) {
        sg2d::SGLog("MainController: no scene code %d to register", code);
        return;
    }
    s_factories[code] = factory;
}

MainController::SceneFactory MainController::getSceneFactory(int code) {
    return code >= 0 && code < kSceneCodeCount ? s_factories[code] : nullptr;
}

int32_t MainController::getCurrentSceneCode() { return s_currentSceneCode; }
bool MainController::isPackageDispatchEnabled() { return SocketController::isPackageDispatchEnabled(); }
uint8_t MainController::isClearDataPending() { return s_clearDataPending; }
void MainController::setClearDataPending(uint8_t v) { s_clearDataPending = v; }
uint8_t MainController::getLoginEntryMode() { return s_loginEntryMode; }
void MainController::setLoginEntryMode(uint8_t v) { s_loginEntryMode = v; }
uint8_t MainController::isLoginFirstEntry() { return s_loginFirstEntry; }
void MainController::setLoginFirstEntry(uint8_t v) { s_loginFirstEntry = v; }

void MainController::enablePackageDispatch() {
    SocketController::setPackageDispatchEnabled(true);
}

sg2d::SGScene* MainController::buildScene(int code) {
    SceneFactory factory = getSceneFactory(code);
    if (factory == nullptr) {
        return nullptr;
    }
    sg2d::SGScene* scene = factory();
    // Only the logo scene is wrapped in a transition, lasting 1.5 seconds. A factory that returned
    // null is passed on unwrapped so that the caller can see the failure.
    if (scene != nullptr && code == kSceneLogo) {
        scene = sg2d::SGTransitionZoomFlipX::create(1.5f, scene);
    }
    return scene;
}

sg2d::SGScene* MainController::init() {
    // Each record is created only if absent, so a repeated init keeps the existing login, player
    // and socket objects.
    if (g_loginInfo == nullptr) {
        g_loginInfo = new LoginInfo();
    }
    if (g_userData == nullptr) {
        g_userData = UserData::create();
    }
    GameSetData::getInstance();
    if (socketController == nullptr) {
        socketController = new SocketController();
    }
    UiStartupConfig::get() = UiStartupConfig::gameDefaults();
    loadChannelConfig();
    sg2d::SGLog("MainController: var Main Init");
    // The channel configuration is loaded just before this, ahead of the channel id being read for
    // the SDK.
    SdkChannel::initSdk(PublicConst::getInstance()->getChannelId());

    sg2d::SGScene* first = buildScene(kSceneUpdate);
    // The login scene is built only when the update scene gave null, whether for want of a factory
    // or because its factory failed.
    if (first == nullptr && (first = buildScene(kSceneLogin)) != nullptr) {
        sg2d::SGLog("MainController: no update scene registered, starting with the login scene");
    }
    if (first == nullptr) {
        sg2d::SGLog("MainController: no first scene registered, starting with an empty one");
        first = sg2d::SGScene::create();
    }
    sceneCode = kSceneUpdate;
    PlatformHelper::setIdleTimerDisabled(true);
    return first;
}

void MainController::changeScene(int code) {
    // Dispatch stops before the old scene is replaced, so packets wait for a scene that is ready
    // to handle them.
    SocketController::setPackageDispatchEnabled(false);
    sg2d::SGLogDebug("MainController: var changeScene");
    sceneCode = code;
    if (code < 0 || code >= kSceneCodeCount || getSceneFactory(code) == nullptr) {
        sg2d::SGLog("MainController: no scene for code %d, nothing changed", code);
        return;
    }
    s_currentSceneCode = code;
    // The login clean-up comes before buildScene, because the factory runs inside that call and
    // the new scene may read this state while it is set up.
    if (code == kSceneLogin && g_userData != nullptr) {
        g_userData->resetSceneFlags();
        g_userData->setStripHintVisible(1);
    }
    if (code == kSceneLogin) MailRepair::setTimedEventActive(false);
    if (code == kSceneLogin) HudMarks::clearAll();
    // The dungeon modes chosen last hold only until the next login.
    if (code == kSceneLogin) DungeonModes::clear();
    sg2d::SGScene* scene = buildScene(code);
    if (scene == nullptr) {
        sg2d::SGLog("MainController: the scene of code %d could not be built", code);
        return;
    }
    sg2d::SGDirector::sharedDirector()->replaceScene(scene);
}

void MainController::goSlicedDownload(std::vector<std::string> parts) {
    // The parts are stored before changeScene, since the download scene is built within it and may
    // ask for them at once.
    handedParts = std::move(parts);
    partsHanded = true;
    SendHandler::sendEnterSlicedDownload();
    changeScene(kSceneSlicedDownload);
}

void MainController::goSlicedDownload() {
    clearSlicedDownloadParts();
    SendHandler::sendEnterSlicedDownload();
    changeScene(kSceneSlicedDownload);
}

void MainController::clearSlicedDownloadParts() {
    handedParts.clear();
    partsHanded = false;
}

void MainController::resetToStart() {
    // Clears flow state only; the login record, the player data and the socket controller stay as
    // they are.
    sceneCode = 0;
    s_currentSceneCode = 0;
    s_clearDataPending = 0;
    s_loginEntryMode = 0;
    s_loginFirstEntry = 1;
    clearSlicedDownloadParts();
}

std::vector<std::string> MainController::slicedDownloadParts() const {
    // The flag, not the list's size, decides: an empty list handed over stays empty instead of
    // falling back to the store's missing parts.
    if (partsHanded) return handedParts;
    return g_userData != nullptr ? g_userData->getMissingParts() : std::vector<std::string>();
}

int MainController::quitGame() {
    // The SDK exit is tried only where the channel has one; a result of 0 means it took over, and
    // anything else ends the application here.
    if (SdkChannel::hasSdkExit() && SdkChannel::exitWithSdk() == 0) {
        return 0;
    }
    sg2d::SGDirector::sharedDirector()->exitApplication();
    return 0;
}

void MainController::createUserData() {
    // The tutorial mark is read before the old store is deleted and written into the new one, so
    // it outlives the replacement. With no old store it starts at 0.
    const uint8_t tutorialTried = g_userData != nullptr ? g_userData->session().tutorialTried : 0;
    delete g_userData;
    g_userData = UserData::create();
    g_userData->setTutorialTried(tutorialTried);
    // A new session starts with no button marked.
    HudMarks::clearAll();
}

namespace {
HookList<MainController::ClearHook>& clearHooks() {
    // A function-local static is built on first use, so hooks can be added from static
    // initialisers in any order.
    static HookList<MainController::ClearHook> hooks;
    return hooks;
}
}  // namespace

void MainController::addClearHook(ClearHook hook) { clearHooks().add(hook); }

void MainController::ClearAllData() {
    sg2d::SGLogDebug("MainController: the session's data cleared");
    if (g_userData != nullptr) {
        g_userData->reset();
    }
    clearHooks().runAll();
}

void MainController::clearPendingData() {
    if (s_clearDataPending == 0) return;
    // The flag goes down before the clearing, so a hook that calls back in here returns at once
    // instead of clearing again.
    s_clearDataPending = 0;
    ClearAllData();
}

void MainController::clearLoginServerFields() {
    if (g_loginInfo != nullptr) {
        g_loginInfo->roleId = 0;
        g_loginInfo->serverNumber = 0;
        g_loginInfo->serverId = 0;
    }
}

// Leaves the login entry mode untouched, unlike logoutToLogin, which sets it to 1, and sends no
// logout.
void MainController::resetGame() {
    clearLoginServerFields();
    s_clearDataPending = 1;
    changeScene(kSceneLogin);
}

void MainController::backToLoginMenu() {
    sg2d::SGLog("MainController: resetGame 4");
    resetGame();
}

bool MainController::returnToLoginFromTutorial() {
    // Applies only to single mode or a scene with useSingleUser equal to 1; otherwise nothing
    // changes and the caller gets false. The role and server fields are kept on this path.
    if (g_userData == nullptr || !(g_userData->isSingleMode() || g_userData->scene().useSingleUser == 1)) {
        return false;
    }
    sg2d::SGLog("MainController: clearFlag true3");
    s_clearDataPending = 1;
    s_loginEntryMode = 3;
    changeScene(kSceneLogin);
    return true;
}

void MainController::logoutToLogin() {
    // The logout is sent first, while the role and server fields of the session are still in
    // place.
    SendHandler::sendLogout();
    sg2d::SGLog("MainController: clearFlag true5");
    s_loginEntryMode = 1;
    clearLoginServerFields();
    s_clearDataPending = 1;
    changeScene(kSceneLogin);
}

void MainController::readServerAddress() {
    std::string host;
    int port = 0;
    // No repair is saved: only the account service reads a saved copy, and
    // the login server's port there would send it to the wrong peer.
    ServerAddressConfig::read(ServerAddressConfig::kDefaultPath, host, port, ServerAddressConfig::kBuiltInPort, false);
    // Without a login record the address that was read is simply dropped.
    if (g_loginInfo != nullptr) {
        g_loginInfo->serverHost = host;
        g_loginInfo->serverPort = port;
    }
}

void MainController::connectIfNeeded() {
    // The address is refreshed even when a transport already exists; in that case only the stored
    // host and port change and the connection stays.
    readServerAddress();
    if (SocketController::getTransport() == nullptr && g_loginInfo != nullptr) {
        SocketController::connect(g_loginInfo->serverHost, static_cast<uint16_t>(g_loginInfo->serverPort), 0);
    }
}

void MainController::reconnectGameServer() {
    // Login type 1 is the only one that reconnects here; for others the stored address is not even
    // reread.
    if (PublicConst::getInstance()->getLoginType() != 1 || g_loginInfo == nullptr) {
        return;
    }
    readServerAddress();
    SocketController::reconnect(g_loginInfo->serverHost, static_cast<uint16_t>(g_loginInfo->serverPort), 0);
}

void MainController::closeConnection() {
    SocketController::close();
}

void MainController::connectAndSendDeviceInfo() {
    connectIfNeeded();
    SendHandler::sendDeviceInfo(PlatformHelper::getDeviceId());
}

void MainController::shutdown() {
    if (GameSetData* settings = GameSetData::peekInstance()) {
        // Settings are saved while the instance still exists; it is destroyed at the end. The
        // pointers are set to null after deletion, so a later init would build the records afresh.
        settings->save();
    }
    delete socketController;
    socketController = nullptr;
    delete g_loginInfo;
    g_loginInfo = nullptr;
    delete g_userData;
    g_userData = nullptr;
    GameSetData::destroyInstance();
}

void MainController::onSdkLoginResult(int type, const std::string& userId, const std::string& token,
                                      const std::string& version) {
    // A login result arriving outside the login scene ends the running session first. The new
    // identity is stored after that, so it is written on top of the reset.
    if (s_currentSceneCode != kSceneLogin) {
        s_loginFirstEntry = 0;
        logoutToLogin();
    }
    if (g_loginInfo != nullptr) {
        // The ticket is emptied because it belongs to the previous login, not to the identity
        // stored below.
        g_loginInfo->serverTicket.clear();
        g_loginInfo->platformUserId = userId;
        g_loginInfo->platformToken = token;
        g_loginInfo->platformSdkVersion = version;
    }
    sg2d::SGLog("MainController: platform login of kind %d handed to the login scene", type);
}

void MainController::onSdkLogout() {
    if (s_currentSceneCode == kSceneLogin) {
        // The login scene shows its login menu again itself.
        return;
    }
    logoutToLogin();
}

std::string MainController::sdkTokenExpansion(const std::string& token, const std::string& secret,
                                              const std::string& code) {
    // Platform texts are escaped: a quote in a token must not end its string.
    return "{" +
           qv::formatPlaceholders("\"token\":\"{0%s}\",\"secret\":\"{1%s}\",\"code\":\"{2%s}\"",
                                  PlatformHelper::jsonEscape(token), PlatformHelper::jsonEscape(secret),
                                  PlatformHelper::jsonEscape(code)) +
           "}";
}

void MainController::onSdkToken(const std::string&, const std::string&, const std::string&) {
    // The token and secret are never logged.
    sg2d::SGLog("MainController: begin sdk");
}

int MainController::getChannelId() {
    return PublicConst::getInstance()->getChannelId();
}

void MainController::onSdkExit() {
    // The logout is sent before the application is told to exit.
    SendHandler::sendLogout();
    sg2d::SGDirector::sharedDirector()->exitApplication();
}

void MainController::onSdkQuit() {
    onSdkExit();
}

void MainController::onRegisterResult(int failed, const std::string& message) {
    if (failed == 0) {
        sg2d::SGLog("MainController: register succeed");
        // A successful registration resets the entry and server-switch marks, the ticket and the
        // platform server code, so nothing of an earlier login carries over in them. A failure
        // leaves the record alone.
        if (g_loginInfo != nullptr) {
            g_loginInfo->enteredGame = 0;
            g_loginInfo->switchingServer = 0;
            g_loginInfo->serverTicket.clear();
            g_loginInfo->platformServerCode = -1;
        }
    } else {
        sg2d::SGLog("MainController: registration failed: %s", message.c_str());
    }
}

void MainController::onTwLogin(int failed, const std::string& userName) {
    if (failed == 0) {
        if (g_loginInfo != nullptr) {
            g_loginInfo->twUserName = userName;
        }
    } else {
        // On failure the second argument is only logged, and the stored name is kept.
        sg2d::SGLog("MainController: regional login failed: %s", userName.c_str());
    }
}

void MainController::onModifyPasswordResult(int failed) {
    sg2d::SGLog("MainController: %s", failed == 0 ? "Modify success" : "Modify failure");
}

void MainController::closeWaiting() {}

}  // namespace quorvel
