/*
 * Runs the login screen: it holds the menu, account input, server list and role layers and moves
 * between them by tag as replies arrive. A login leaves through startLogin(), over the socket or
 * over HTTP by login type. HTTP replies enter at processHttpData() and lead to the server choice;
 * socket replies enter at processData() and lead through server assignment, server login, role
 * list and role entry to the loading scene. Connection faults are picked up in update(). The
 * record g_loginInfo and its switchingServer flag steer both paths.
 */
#include "game/core/LoginScene.h"
#include "game/ui/SceneOf.h"
#include "game/ui/SetUpMaker.h"

#include <algorithm>

#include <memory>

#include "engine/base/SGDirector.h"
#include "engine/keypad/SGKeypadDispatcher.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/net/NetWork.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "engine/quorvelsoft/uiedit/UEToggleButton.h"
#include "engine/sprites/SGSprite.h"
#include "engine/actions/SGMoveTo.h"
#include "engine/actions/SGRepeatForever.h"
#include "engine/actions/SGSequence.h"
#include "engine/textures/SGTextureCache.h"
#include "game/core/AccountRegistrationScene.h"
#include "game/core/AccountSafe.h"
#include "game/core/AccountReply.h"
#include "game/core/LastLoginFile.h"
#include "game/core/LoadingScene.h"
#include "game/net/HookList.h"
#include "game/net/LoginInfo.h"
#include "game/core/LoginMenu.h"
#include "game/core/LoginReplies.h"
#include "game/core/LoginRules.h"
#include "game/core/MainController.h"
#include "game/core/MyResourceManager.h"
#include "game/core/PublicConst.h"
#include "game/core/RecomAndLastLoginUi.h"
#include "game/core/RoleDeleteConfirm.h"
#include "game/core/RoleSelectScene.h"
#include "game/core/SelectServerListScene.h"
#include "game/core/SelectServerNewListScene.h"
#include "game/core/SdkChannel.h"
#include "game/core/ServerList.h"
#include "game/core/SoundController.h"
#include "game/core/TextInputScene.h"
#include "game/core/UserData.h"
#include "game/net/HttpResponseRecord.h"
#include "game/net/HttpServiceController.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/net/SocketController.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

// Lets chooseFirstLayer() start the SDK login by itself. In entry mode 3 init() clears it, because
// a role list is asked for instead, and on SDK channels chooseFirstLayer() sets it again after
// that one skip.
uint8_t sdkAutoLoginArmed = 1;
// Tag of the layer that onWaitTimeout() brings back when an entry reply stays away; 0 means none.
// It is set by openServerList() and onRoleListReply() while a server switch keeps those layers
// hidden.
uint8_t entryFallbackTag = 0;
// A one-shot request: onEnterTransitionDidFinish() clears it and confirms the account input's
// login, on channels without an SDK login.
uint8_t quickEntryOnEnter = 0;
std::string platformLoginToken;
std::string platformLoginSecret;
std::string platformLoginExtra;

namespace {

LoginScene* s_instance = nullptr;

// Flag of a role list reply that carries a place in the queue instead of roles.
constexpr uint8_t kQueuedFlag = 4;
// A registration the account service accepted: its table text, in green.
constexpr int kRegisteredText = 160;
constexpr int kSuccessColour = 0x33FF33;
// The download texts' table, and its line that the map wants the
// high-level parts.
constexpr int kDownloadTexts = 9, kTextPartsNeeded = 37;

std::string text(int table, int id) { return UITextLookup::get(table, id); }

// The connection-fault text, shown when an account reply does not parse.
// The service gave no reply at all.
constexpr int kCannotReachText = 217;

// The failed reply's text, read from the body's start.
std::string replyText(NetPackage* packet) { return packet->readString(); }

// Scene code 1 is the login scene wherever this code is linked in.
const bool s_registered = [] {
    MainController::registerSceneFactory(MainController::kSceneLogin, &LoginScene::scene);
    // The login road leads into the loading scene: keep it linked in.
    MainController::registerSceneFactory(MainController::kSceneLoading, &LoadingScene::scene);
    return true;
}();

}  // namespace

LoginScene::LoginScene() {
    if (SoundController* sound = SoundController::getInstance(1)) {
        sound->preloadMusic(5000);
    }
    // This is how the scene hears clicks on surfaces it did not build. The destructor takes the
    // listener out again, as the shared decoder can outlive the scene.
    ui::UEEditDecode::shared()->addDecodeListener(this);
    PublicConst::getInstance()->loadTexts();
    // Set in the constructor and not after init(), since LoginMenuLayer::addLogo() looks the scene
    // up while init() is still running.
    s_instance = this;
}

LoginScene::~LoginScene() {
    // A new login scene may be built before the old one is destroyed; the check keeps the old one
    // from clearing the new one's pointer.
    if (s_instance == this) {
        s_instance = nullptr;
    }
    ui::UEEditDecode::shared()->removeDecodeListener(this);
    if (PopUpNode::getInstance() != nullptr) {
        PopUpNode::removeInstance();
    }
    // The shared cache would otherwise keep the cloud pictures loaded after the scene. Slots of
    // pictures that failed to load are null.
    for (sg2d::SGTexture2D* texture : cloudTextures) {
        if (texture != nullptr) {
            sg2d::SGTextureCache::sharedTextureCache()->removeTexture(texture);
        }
    }
    sg2d::SGDirector::sharedDirector()->getKeypadDispatcher()->removeDelegate(this);
}

sg2d::SGScene* LoginScene::scene() {
    return ui::sceneOf(create());
}

LoginScene* LoginScene::create() {
    return ui::SetUpMaker::setUpOrDrop(new LoginScene(), &LoginScene::init);
}

LoginScene* LoginScene::getInstance() { return s_instance; }

bool LoginScene::init() {
    if (MyResourceManager* resources = MyResourceManager::getInstance(1)) {
        resources->resetUsage();
        resources->releaseUnusedResources(100);
    }
    // Must come before the layers are chosen, as chooseFirstLayer() decides by the account on
    // record.
    if (g_loginInfo != nullptr) {
        LastLoginFile::read(*g_loginInfo);
    }
    const sg2d::SGSize visibleSize = ui::getVisibleSize();
    const sg2d::SGPoint visibleOrigin = ui::getVisibleOrigin();

    background = sg2d::SGSprite::create("res://fonts/loadbg.jpg");
    if (background != nullptr) {
        const sg2d::SGSize picture = background->getContentSize();
        background->setAnchorPoint(sg2d::SGPoint(0, 0));
        background->setPosition(visibleOrigin);
        // An empty picture would mean a division by zero, so it keeps its own scale. The axes
        // scale apart to fill the visible area: an 800 x 600 picture on 1600 x 900 gets 2 and 1.5.
        // The y factor is used again for the clouds and the logo.
        if (picture.width > 0 && picture.height > 0) {
            background->setScaleX(visibleSize.width / picture.width);
            background->setScaleY(visibleSize.height / picture.height);
        }
        addChild(background, -101);
    }
    addClouds(background != nullptr ? background->getScaleY() : 1.0f);
    scheduleUpdate();

    // Without its layout the menu is not built; the account input then
    // stands in its place.
    LoginMenu* menu = new LoginMenu();
    // Gives up this function's reference, so the window object goes with the autorelease pool. Its
    // layer lives on because addChild() below takes a reference of its own.
    menu->autorelease();
    loginMenuRoot = menu->getRootNode();
    if (loginMenuRoot != nullptr) {
        // The tag doubles as the z-order, here and for the other tagged layers, so a higher tag is
        // drawn over a lower one.
        addChild(loginMenuRoot, kTagLoginMenu, kTagLoginMenu);
        loginMenuRoot->setVisible(false);
    }

    const sg2d::SGSize win = sg2d::SGDirector::sharedDirector()->getWinSize();
    topMessage = TopMessage::create();
    if (topMessage != nullptr) {
        // Every login notice stands on this line.
        topMessage->setMessageTop(kNoticeLine);
        // The flip mirrors the node about its own origin, so it is then moved up by the window
        // height to land on the screen: in a window 640 high, y 100 inside the node shows at 540.
        topMessage->setScaleY(-1);
        topMessage->setPosition(sg2d::SGPoint(0, win.height));
        addChild(topMessage, kZTopMessage);
    }

    accountInput = TextInputScene::create();
    const uint8_t mode = MainController::getLoginEntryMode();
    if (accountInput != nullptr) {
        // This is a first setting only: chooseFirstLayer() below may change it, and the group A
        // channels then override both.
        if (mode == 0) {
            accountInput->setVisible(false);
        } else if (mode == 1) {
            accountInput->setVisible(!SdkChannel::hasSdkLogin());
        }
    }
    if (mode == 1 && SdkChannel::hasSdkLogin() && loginMenuRoot != nullptr) {
        loginMenuRoot->setVisible(true);
    }
    if (mode == 3 && g_loginInfo != nullptr) {
        if (accountInput != nullptr) {
            accountInput->setVisible(false);
        }
        if (loginMenuRoot != nullptr) {
            loginMenuRoot->setVisible(false);
        }
        // Entry mode 3 skips the login forms: the record already names server and account, so the
        // role list is asked for at once.
        SendHandler::sendGetRoleList(g_loginInfo->serverId, g_loginInfo->account);
        notice::startWaiting(nullptr, 60, -1);
        // Keeps chooseFirstLayer() from starting an SDK login on top of the role list request.
        sdkAutoLoginArmed = 0;
    }
    // The input must be a child before chooseFirstLayer() runs, because that finds layers by tag.
    if (accountInput != nullptr) {
        addChild(accountInput, kTagAccountInput, kTagAccountInput);
    }
    setKeypadEnabled(true);
    chooseFirstLayer();
    // Comes after chooseFirstLayer() so that it has the last word: on these channels the account
    // input shows even where the menu was picked.
    if (SdkChannel::isTwGroupA()) {
        if (loginMenuRoot != nullptr) {
            loginMenuRoot->setVisible(false);
        }
        if (accountInput != nullptr) {
            accountInput->setVisible(true);
        }
    }
    return sg2d::SGLayer::init();
}

// Draws the clouds in bands of two sprites. Both sprites of a band run the same closed path one
// picture width apart, so one covers the space the other leaves as it drifts to the right.
void LoginScene::addClouds(float scale) {
    const float speeds[kCloudBands] = {20, 10, 20, 30};
    const sg2d::SGSize visibleSize = ui::getVisibleSize();
    const sg2d::SGPoint origin = ui::getVisibleOrigin();
    // Top edge of the visible area; with the anchor in their top left corner the clouds hang down
    // from it.
    const float y = visibleSize.height + origin.y;
    sg2d::SGTextureCache* cache = sg2d::SGTextureCache::sharedTextureCache();
    for (int band = 0; band < kCloudBands; ++band) {
        const std::string path = "maininterface/cloud" + std::to_string(band) + ".png";
        cloudTextures[band] = cache->addImage(path.c_str());
        if (cloudTextures[band] == nullptr) {
            continue;
        }
        for (int k = 0; k < 2; ++k) {
            sg2d::SGSprite* cloud = sg2d::SGSprite::createWithTexture(cloudTextures[band]);
            if (cloud == nullptr) {
                continue;
            }
            cloud->setScale(scale);
            cloud->setAnchorPoint(sg2d::SGPoint(0, 1));
            const float width = cloud->getContentSize().width * scale;
            // The second sprite waits one picture width left of the first.
            const float start = k == 0 ? origin.x : origin.x - width;
            cloud->setPosition(sg2d::SGPoint(start, y));
            addChild(cloud, -100 + band);
            // Two slots belong to each band: band 2 fills clouds[4] and clouds[5].
            clouds[band * 2 + k] = cloud;
            const float v = speeds[band];
            const float left = origin.x - width;
            // A picture wider than the screen turns back only once its left
            // edge has gone one width on: turning at the screen's edge would
            // lay it over its partner and double the band there.
            const float right = std::max(visibleSize.width, origin.x + width);
            // Each time is distance over speed, so the pace stays even. With origin 0, width 1000,
            // a screen of 800 and speed 20, the first sprite goes from 0 to 1000 in 50 seconds,
            // jumps to -1000 and is back at 0 after 50 more. The second starts at -1000, so its
            // first leg takes 100 seconds and its last none.
            cloud->runAction(sg2d::SGRepeatForever::create(sg2d::SGSequence::create(
                sg2d::SGMoveTo::create((right - start) / v, sg2d::SGPoint(right, y)),
                sg2d::SGMoveTo::create(0, sg2d::SGPoint(left, y)),
                sg2d::SGMoveTo::create((start - left) / v, sg2d::SGPoint(start, y)), nullptr)));
        }
    }
}

void LoginScene::showMaintenancePopUp() {
    // No listener is passed, so the dialog's command does not come back to this scene.
    PopUpNode::addPopUp(getPopUpNode(getInstance()), "weifu_ok", "", text(6, 182), nullptr, 0, 0, 0, 0, false,
                        0xFFFFFF);
}

void LoginScene::showLoginEntry() {
    // Brings up the entry screen that suits the channel. It hides nothing, so a layer already
    // showing stays.
    if (SdkChannel::hasSdkLogin()) {
        if (sg2d::SGNode* menu = getChildByTag(kTagLoginMenu)) {
            menu->setVisible(true);
        }
    } else if (accountInput != nullptr) {
        accountInput->setVisible(true);
        accountInput->refreshHints();
    }
}

// The order decides. An SDK channel gets the menu and returns early. Otherwise a later layer that
// is still showing wins, then the menu for a player without an account on record, then the account
// input.
void LoginScene::chooseFirstLayer() {
    const uint8_t mode = MainController::getLoginEntryMode();
    if (SdkChannel::hasSdkLogin()) {
        if (loginMenuRoot != nullptr) {
            loginMenuRoot->setVisible(true);
        }
        // Signs in again by itself only with an account on record; without one the player starts
        // from the menu.
        if (g_loginInfo != nullptr && !g_loginInfo->account.empty() && sdkAutoLoginArmed) {
            SdkChannel::login(mode != 1 ? 1 : 0);
        }
        // The flag skips a single automatic login, so it is set again here whether or not one was
        // started.
        sdkAutoLoginArmed = 1;
        return;
    }
    bool laterLayerShown = false;
    // A tag without a child counts as not shown. During init() none of these layers has been added
    // yet, so the choice then falls to the branches below.
    for (int tag : {kTagServerList, kTagRoleSelect, kTagRoleCreation, kTagRegistration, kTagAccountSafe}) {
        laterLayerShown = laterLayerShown || isChildShown(tag);
    }
    if (laterLayerShown) {
        showChild(kTagLoginMenu, false);
        showChild(kTagAccountInput, false);
    } else if (loginMenuRoot != nullptr && (g_loginInfo == nullptr || g_loginInfo->account.empty())) {
        loginMenuRoot->setVisible(true);
        showChild(kTagAccountInput, false);
    } else if (accountInput != nullptr) {
        // Without the login menu the account input stands in its place.
        showChild(kTagLoginMenu, false);
        accountInput->setVisible(true);
    }
    // Reached only on channels without an SDK login, as the branch above returned. Both forms stay
    // hidden while the role list is awaited, and the mode goes back to 0 so that it holds for one
    // entry.
    if (mode == 3) {
        showChild(kTagLoginMenu, false);
        showChild(kTagAccountInput, false);
        MainController::setLoginEntryMode(0);
    }
}

TopMessage* LoginScene::getTopMessage() {
    TopMessage* top = TopMessage::getInstance();
    if (top == nullptr) {
        return nullptr;
    }
    // The line is set again on each call, so a caller can show its message at once.
    top->setMessageTop(kNoticeLine);
    return top;
}

// Returns the shared pop-up node, made on first need. An existing node is returned where it is and
// not added to the given scene, so the dialogs that must stand on this scene remove the old
// instance first. With a null scene a new node gets no parent.
PopUpNode* LoginScene::getPopUpNode(LoginScene* scene) {
    PopUpNode* node = PopUpNode::getInstance();
    if (node == nullptr) {
        node = PopUpNode::createInstance();
        if (node == nullptr) {
            return nullptr;
        }
        node->setScaleY(-1);
        node->setPosition(sg2d::SGPoint(0, sg2d::SGDirector::sharedDirector()->getWinSize().height));
        if (scene != nullptr) {
            scene->addChild(node, kZPopUpNode);
        }
    }
    return node;
}

void LoginScene::showChild(int tag, bool visible) {
    if (sg2d::SGNode* child = getChildByTag(tag)) {
        child->setVisible(visible);
    }
}

bool LoginScene::isChildShown(int tag) {
    sg2d::SGNode* child = getChildByTag(tag);
    return child != nullptr && child->isVisible();
}

void LoginScene::removeChild(int tag) {
    // Looking first makes the removal of an absent layer a quiet step, so callers need not check.
    if (getChildByTag(tag) != nullptr) {
        removeChildByTag(tag, true);
    }
}

void LoginScene::hideAllLayers() {
    // The recommended panel is not on this list and keeps its state.
    for (int tag : {kTagAccountInput, kTagAccountSafe, kTagRegistration, kTagRoleSelect, kTagRoleCreation,
                    kTagServerList, kTagLoginMenu}) {
        showChild(tag, false);
    }
}

void LoginScene::update(float dt) {
    (void)dt;
    process();
    const int32_t error = SocketController::getLastError();
    // Values below 1 mean no fault. For two server notices processData() stores 2 here itself, so
    // those are handled like a fault of the link.
    if (error < 1) {
        return;
    }
    const int32_t loginType = PublicConst::getInstance()->getLoginType();
    // Login type 1 shows one red line and keeps the screen; type 0 goes on to choose between a
    // dialog and closing the link.
    if (loginType == 1) {
        notice::red(6, 217);
        SocketController::setLastError(-1);
        return;
    }
    if (loginType != 0) {
        return;
    }
    // With the account input or the menu showing, only a missing network brings up the dialog, as
    // the player can try again from there. With neither showing, each fault does, since a later
    // screen has lost its server.
    bool popUp;
    if (!isChildShown(kTagAccountInput)) {
        // With the login menu gone the account input is the only entry
        // screen; a hidden menu means a later screen is showing.
        popUp = error == SocketController::kErrorNoNetwork || !isChildShown(kTagLoginMenu);
    } else {
        popUp = error == SocketController::kErrorNoNetwork;
    }
    if (popUp) {
        showConnectionPopUp(error);
    } else {
        if (g_loginInfo != nullptr) {
            // The chosen role and server are cleared along with the link, so they do not carry
            // over to the next attempt.
            g_loginInfo->roleId = 0;
            g_loginInfo->serverNumber = 0;
            g_loginInfo->serverId = 0;
        }
        MainController::getInstance()->closeConnection();
        // The player tapped "Log in" and must learn why nothing follows.
        if (isChildShown(kTagAccountInput)) {
            notice::stopWaiting();
            notice::red(6, 217);
        }
    }
    // Marks the fault as handled; without this the next frame would report it again.
    SocketController::setLastError(-1);
}

void LoginScene::showConnectionPopUp(int32_t error) {
    std::string message;
    switch (error) {
        // The transport could not connect: the network may be up and the
        // server away, so say what is known.
        case 1: message = text(6, 217); break;
        case 2:
            // The text depends on the notice that came before: closedBy2028 wins if both flags are
            // set, and with neither the line is the same as the default one.
            message = closedBy2028 ? text(6, 194) : closedBy1114 ? text(6, 217) : text(6, 196);
            break;
        case 7: message = text(6, 195); break;
        case 8: message = text(9, 39); break;
        default: message = text(6, 196); break;
    }
    // With the old node gone, getPopUpNode() makes a new one and adds it to this scene, and
    // dialogs do not pile up.
    if (PopUpNode::getInstance() != nullptr) {
        PopUpNode::removeInstance();
    }
    PopUpNode* node = getPopUpNode(this);
    PopUpUI* popUp = PopUpNode::addPopUp(node, "netclose", "", message, this, 0, 0, 0, 0, false, 0xFFFFFF);
    // Cleared once the text is chosen, so a later fault is not explained by an old notice.
    closedBy2028 = 0;
    closedBy1114 = 0;
    if (popUp != nullptr) {
        popUp->setButtonTexts(text(0, 200), text(0, 201));
    }
}

void LoginScene::showExitConfirm() {
    if (PopUpNode::getInstance() != nullptr) {
        PopUpNode::removeInstance();
    }
    PopUpNode* node = getPopUpNode(this);
    // The dialog answers through actionPerformed(): "exitConfirm" quits the game, "back" only
    // stops the waiting notice.
    PopUpNode::addPopUp(node, "exitConfirm", "back", text(6, 145), this, 0, 0, 0, 0, false, 0xFFFFFF);
}

void LoginScene::keyBackClicked() {
    // The registration and security forms go back to the form they came
    // from; only the login's own screens ask whether to leave the game.
    auto* registration = dynamic_cast<AccountRegistrationScene*>(getChildByTag(kTagRegistration));
    // Visibility has to be checked as well, because closeRegistration() hides the form but leaves
    // it a child.
    if (registration != nullptr && registration->isVisible()) {
        registration->goBack();
        return;
    }
    auto* safe = dynamic_cast<AccountSafe*>(getChildByTag(kTagAccountSafe));
    if (safe != nullptr && safe->isVisible()) {
        safe->goBack();
        return;
    }
    showExitConfirm();
}

void LoginScene::keyMenuClicked() { showExitConfirm(); }

void LoginScene::actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) {
    (void)source;
    if (event == nullptr || event->getAction() == nullptr) {
        return;
    }
    // The commands are the names given to PopUpNode::addPopUp() with this scene as listener. A new
    // dialog needs its name handled here, or its buttons have no effect in this scene.
    const std::string& command = event->getAction()->getCommand();
    if (command == "exitConfirm") {
        MainController::getInstance()->quitGame();
    } else if (command == "netclose") {
        sg2d::SGLog("LoginScene: the lost link's dialog starts the game again");
        MainController::getInstance()->resetGame();
    } else if (command == "back") {
        notice::stopWaiting();
    } else if (command == "slicedDownload") {
        MainController::getInstance()->goSlicedDownload();
    }
}

void LoginScene::onWaitTimeout() {
    TopMessage* top = TopMessage::getInstance();
    const int tag = top != nullptr ? TopMessage::waitingMessageType : -1;
    // Acts for these two replies only. The login reply's wait also names this scene as listener,
    // but its end changes no layer here. Without a message node the tag is -1 and nothing happens.
    if (tag != msg::kEnterGameReply && tag != msg::kRoleListReply) {
        return;
    }
    if (qv::NetWork* link = SocketController::getTransport()) {
        sg2d::SGLogWarning("LoginScene: reply 0x%x from %s:%u did not come in time", unsigned(tag),
                           link->getHost().c_str(), unsigned(link->getPort()));
    }
    if (g_loginInfo != nullptr) {
        // The server switch is given up, so later replies take the normal path and show their
        // screens.
        g_loginInfo->switchingServer = 0;
    }
    // Returns to the remembered layer if it still exists. The server list serves both replies; the
    // role selection serves the enter-game reply alone, as it is built from a role list that has
    // already come.
    if (entryFallbackTag == kTagServerList && getChildByTag(kTagServerList) != nullptr) {
        showChild(kTagAccountInput, false);
        showChild(kTagServerList, true);
    } else if (tag == msg::kEnterGameReply && entryFallbackTag == kTagRoleSelect &&
               getChildByTag(kTagRoleSelect) != nullptr) {
        showChild(kTagAccountInput, false);
        showChild(kTagRoleSelect, true);
    }
    entryFallbackTag = 0;
}

void LoginScene::onComponentClicked(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) {
    if (component == nullptr) {
        return;
    }
    // Compared with the live queue window, since other surfaces may have a component of this name.
    // The window is only hidden, so showQueue() can use it again.
    if (component->getName() == "but1" && surface != nullptr && surface == getQueueSurface()) {
        notice::startWaiting();
        SendHandler::sendLeaveServer();
        surface->setVisible(false);
    }
    // From here on only a sound is chosen: "close" by its name, buttons and toggle buttons by
    // type, and other components stay silent.
    SoundController* sound = SoundController::getInstance(1);
    if (sound == nullptr) {
        return;
    }
    if (component->getName() == "close") {
        sound->playEffectByKind(10);
    } else if (dynamic_cast<qv_uiedit::UEButton*>(component) != nullptr ||
               dynamic_cast<qv_uiedit::UEToggleButton*>(component) != nullptr) {
        sound->playEffectByKind(11);
    }
}

void LoginScene::onEnter() {
    // The scene left behind has closed by now, whichever it was.
    MainController::getInstance()->clearPendingData();
    if (MyResourceManager* resources = MyResourceManager::getInstance(1)) {
        resources->releaseUnusedResources(100);
    }
    sg2d::SGLayer::onEnter();
}

void LoginScene::onEnterTransitionDidFinish() {
    sg2d::SGLayer::onEnterTransitionDidFinish();
    MainController* controller = MainController::getInstance();
    // Enabled here and not in onEnter(), so this step waits until the transition is over.
    controller->enablePackageDispatch();
    if (SoundController* sound = SoundController::getInstance(1)) {
        sound->playMusic();
    }
    // Role and map information are handed to g_userData and skipped while it is null, so the user
    // data is made ready before a login can get that far.
    controller->createUserData();
    if (quickEntryOnEnter && accountInput != nullptr && !SdkChannel::hasSdkLogin()) {
        // Cleared before the login is confirmed, so a later entry into the scene does not log in
        // by itself again.
        quickEntryOnEnter = 0;
        accountInput->confirmLogin();
    }
}

void LoginScene::onExit() {
    MainController::setClearDataPending(0);
    unscheduleUpdate();
    sg2d::SGLayer::onExit();
}

// ---------------------------------------------------------------------------
// The login road.

uint8_t LoginScene::accountTypeOf(const std::string& account) {
    return login::accountTypeOf(account, SdkChannel::isQvSdkChannel() != 0);
}

const std::string& LoginScene::userName() const {
    // Regional channels keep the platform's user name apart from the account. The result refers
    // into g_loginInfo, which is not checked here, so callers make sure that it exists.
    return SdkChannel::isTw() ? g_loginInfo->twUserName : g_loginInfo->account;
}

void LoginScene::startLogin(uint8_t accountType) {
    if (g_loginInfo == nullptr) {
        return;
    }
    uint8_t type = accountType;
    // The type is worked out from the account's channel text. An empty account gives the same
    // value back, and then no login is sent.
    if (type == login::kDeriveAccountType) {
        type = accountTypeOf(g_loginInfo->account);
        if (type == login::kDeriveAccountType) {
            return;
        }
    }
    sg2d::SGLog("LoginScene: login account=%s, accountType=%d", g_loginInfo->account.c_str(), type);
    const login::LoginFields fields = login::loginFieldsFor(type, *g_loginInfo, lastLoginAccount);
    PublicConst* constants = PublicConst::getInstance();
    const int32_t loginType = constants->getLoginType();
    // Login type 1 goes over the socket and is answered in processData(); type 0 asks the account
    // service over HTTP and is answered in processHttpData() as request code 2.
    if (loginType == 1) {
        MainController::getInstance()->connectIfNeeded();
        SendHandler::sendLogin(type, fields.user, fields.password, static_cast<uint32_t>(constants->getOsType()),
                               static_cast<uint32_t>(constants->getVersionNumber()),
                               static_cast<uint16_t>(constants->getChannelId()), PlatformHelper::getDeviceId());
        notice::startWaiting(this, 20, msg::kLoginReply);
    } else if (loginType == 0) {
        // The expansion carries a platform token: only whether there is one.
        sg2d::SGLogDebug("LoginScene: sdkExpansion is %s", fields.expansion.empty() ? "empty" : "set");
        if (SdkChannel::isTw()) {
            // The regional platform's own login comes with its bridge.
            sg2d::SGLog("LoginScene: regional platform login not available");
        } else {
            HttpServiceController::getInstance()->login(
                fields.user, fields.password, constants->getAppId(), constants->getChannelId(), type,
                constants->getOsType(), constants->getVersionNumber(), fields.expansion, fields.sdkVersion);
        }
        notice::startWaiting();
    }
}

void LoginScene::loginToGameServer(const std::string& host, int32_t port) {
    if (g_loginInfo == nullptr) {
        return;
    }
    // The link is changed before the login is sent, as the message must go to the new server. It
    // carries the sign and time that readLoginReply() took from the account service, in place of a
    // password.
    SocketController::reconnect(host, static_cast<uint16_t>(port), 0);
    notice::startWaiting();
    PublicConst* constants = PublicConst::getInstance();
    SendHandler::sendReconnectLogin(userName(), g_loginInfo->serverNumber, g_loginInfo->serverId,
                                    g_loginInfo->loginTime, g_loginInfo->sign,
                                    static_cast<uint32_t>(constants->getOsType()),
                                    static_cast<uint16_t>(constants->getChannelId()),
                                    static_cast<uint32_t>(constants->getSvn()), PlatformHelper::getDeviceId());
}

void LoginScene::reportRegionalServer(int serverPicture) {
    const std::string code = login::regionalServerCode(PublicConst::getInstance()->getChannelId(), serverPicture);
    // Channels without a regional platform have an empty code and nothing to report.
    if (code.empty()) {
        return;
    }
    // The regional platform's server report comes with its bridge.
    Sdk_tw::getInstance(true);
    sg2d::SGLog("LoginScene: regional server %s", code.c_str());
}

void LoginScene::saveLoginInfo() {
    if (g_loginInfo != nullptr) {
        LastLoginFile::save(*g_loginInfo);
    }
}

void LoginScene::setQueueSurface(ui::UESurfaceNode* surface) {
    // Only a weak link is kept, so once the window is destroyed with its host layer
    // getQueueSurface() gives null instead of a dangling pointer.
    queueSurface = surface != nullptr ? surface->getLink() : std::weak_ptr<ui::UESurfaceNode*>();
}

ui::UESurfaceNode* LoginScene::getQueueSurface() const {
    std::shared_ptr<ui::UESurfaceNode*> link = queueSurface.lock();
    return link != nullptr ? *link : nullptr;
}

void LoginScene::showQueue(uint32_t position, uint32_t time) {
    sg2d::SGNode* host = nullptr;
    // The window hangs under the list that is showing, with the recommended panel tried first. It
    // moves and disappears with that host; with neither showing there is no queue window.
    if (isChildShown(kTagRecommended)) {
        host = getChildByTag(kTagRecommended);
    } else if (isChildShown(kTagServerList)) {
        host = getChildByTag(kTagServerList);
    }
    if (host == nullptr) {
        return;
    }
    // A window already under this host is used again, so a repeated queue answer only changes its
    // numbers.
    auto* window = dynamic_cast<ui::UESurfaceNode*>(host->getChildByTag(kTagQueueWindow));
    if (window == nullptr) {
        ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
        window = decoder->loadSurface(kQueueLayout);
        if (window == nullptr) {
            sg2d::SGLog("LoginScene: no layout %s", kQueueLayout);
            return;
        }
        // The socket list hears its own "but1"; elsewhere this scene does,
        // as it hears every surface's clicks.
        if (auto* list = dynamic_cast<SelectServerListScene*>(host)) {
            decoder->bindCurrentSurface(list);
        }
        host->addChild(window, 0, kTagQueueWindow);
    }
    setQueueSurface(window);
    if (qv_uiedit::UEComponent* canvas = window->findComponent("totalcontainers ")) {
        canvas->setTouchEnabled(false);
    }
    if (ui::UEPLabel* label = window->findLabel("weizhi")) {
        label->setText(std::to_string(position));
    }
    if (ui::UEPLabel* label = window->findLabel("shijian")) {
        label->setText(std::to_string(time));
    }
    window->setVisible(true);
}

void LoginScene::startTutorial(uint8_t gender, uint8_t nation, uint8_t profession) {
    // The choice is stored before the scene change. Without user data the loading scene is still
    // started, but no choice is recorded.
    if (g_userData != nullptr) {
        g_userData->setSingleMode(1);
        g_userData->setSingleChoice(gender, nation, profession);
    }
    sg2d::SGLog("LoginScene: tutorial choice %d %d %d", gender, nation, profession);
    MainController::getInstance()->changeScene(MainController::kSceneLoading);
}

template <class List>
List* LoginScene::placeServerList() {
    // Both kinds of server list use the same tag, so the old one goes first and they never stand
    // side by side. If the new list cannot be built, none is left and the caller gets null.
    removeChild(kTagServerList);
    List* list = List::create();
    if (list != nullptr) addChild(list, kTagServerList, kTagServerList);
    return list;
}

void LoginScene::bringForward(sg2d::SGNode* list) {
    // The list must not be null; both callers check it first. The registration form goes through
    // closeRegistration(), so it is emptied as well as hidden.
    list->setVisible(true);
    showChild(kTagAccountInput, false);
    showChild(kTagRoleSelect, false);
    closeRegistration();
}

void LoginScene::openServerList() {
    SelectServerNewListScene* list = placeServerList<SelectServerNewListScene>();
    if (list == nullptr) {
        return;
    }
    // During a server switch the list is only something to fall back on: it stays hidden, and
    // onWaitTimeout() shows it if the entry replies do not come.
    if (g_loginInfo != nullptr && g_loginInfo->switchingServer) {
        entryFallbackTag = kTagServerList;
        list->setVisible(false);
        return;
    }
    bringForward(list);
}

void LoginScene::showRecommendedPanel() {
    if (g_loginInfo == nullptr) {
        return;
    }
    // Built before the old panel is removed, so a failure keeps the one that is showing.
    RecomAndLastLoginUi* panel = RecomAndLastLoginUi::create(g_loginInfo->recommendedServers);
    if (panel == nullptr) {
        return;
    }
    removeChild(kTagRecommended);
    addChild(panel, kTagRecommended, kTagRecommended);
    showChild(kTagAccountInput, false);
    closeRegistration();
}

void LoginScene::closeRegistration() {
    if (auto* registration = dynamic_cast<AccountRegistrationScene*>(getChildByTag(kTagRegistration))) {
        // Empties the form but keeps the layer as a child. Code that needs the typed texts, such
        // as onRegistered(), has to read them before this.
        registration->resetForm();
        registration->setVisible(false);
    }
}

namespace {

// The account service's reply: its elements are children of one root. The
// service client already hands the text wrapped; a second wrapper would
// hide every element.
std::unique_ptr<qv::XMLNode> parseReply(const std::string& text) {
    // Looks at the very start of the text only, so a "<root>" further in does not count as a
    // wrapper.
    const bool wrapped = text.rfind("<root>", 0) == 0;
    return std::unique_ptr<qv::XMLNode>(qv::XMLNode::parseReply(wrapped ? text : "<root>" + text + "</root>"));
}

// Gives an empty text for a null root, a missing element and an empty one alike, so callers cannot
// tell these apart.
std::string childText(const qv::XMLNode* root, const char* name) {
    const qv::XMLNode* child = root != nullptr ? root->findChild(name) : nullptr;
    return child != nullptr ? child->getText() : std::string();
}

// Only status 1 is success; a missing root or a missing status counts as a refusal.
bool replySucceeded(const qv::XMLNode* root) {
    const qv::XMLNode* status = root != nullptr ? root->findChild("status") : nullptr;
    return status != nullptr && status->getTextInt() == 1;
}

// A refused login: the service's message, or, when it gave none (an empty
// or unreadable body), the line that says the answer could not be read.
void showRefusal(const qv::XMLNode* root) {
    const std::string message = childText(root, "message");
    if (message.empty()) {
        notice::unreadable();
    } else {
        notice::redServer(message);
    }
}

}  // namespace

void LoginScene::processHttpData(HttpResponseRecord* record) {
    if (record == nullptr) {
        return;
    }
    sg2d::SGLogDebug("LoginScene: type is %d", record->requestCode);
    if (record->unreachable) {
        notice::stopWaiting();
        notice::red(6, kCannotReachText);
        return;
    }
    // Code 2 answers a login, 3 a registration and 4 a request for the server list. Code 8 shows
    // its reply's message whatever the outcome.
    switch (record->requestCode) {
        case 2: {
            notice::stopWaiting();
            sg2d::SGLogDebug("LoginScene: login");
            // Parsed here only to judge the reply; readLoginReply() takes the body and parses it
            // again.
            std::unique_ptr<qv::XMLNode> root = parseReply(record->body);
            sg2d::SGLogDebug("LoginScene: parse begin");
            if (root == nullptr) {
                // A garbled reply is an error, never a login with an empty list.
                notice::unreadable();
                return;
            }
            if (!replySucceeded(root.get())) {
                showRefusal(root.get());
                return;
            }
            if (SdkChannel::isTw()) {
                notice::redServer("Login succeed");
            }
            readLoginReply(record->body);
            // Has to follow readLoginReply(), which fills recommendedServers: the panel is built
            // from that text.
            showRecommendedPanel();
            break;
        }
        case 3: {
            notice::stopWaiting();
            const AccountReply reply = AccountReply::parse(record->body);
            if (!reply.accepted()) {
                if (reply.parsed) notice::redServer(reply.message);
                else notice::unreadable();
                break;
            }
            // The service's own word for success is no message for a player.
            notice::own(text(6, kRegisteredText), kSuccessColour);
            // Goes straight on to a login with the new account.
            onRegistered();
            break;
        }
        case 4: {
            std::unique_ptr<qv::XMLNode> root = parseReply(record->body);
            // While the recommended panel is a child, the reply only refreshes that panel and its
            // server list is left unread.
            if (auto* panel = dynamic_cast<RecomAndLastLoginUi*>(getChildByTag(kTagRecommended))) {
                if (g_loginInfo != nullptr) {
                    g_loginInfo->recommendedServers = childText(root.get(), "recom");
                    panel->rebuild(g_loginInfo->recommendedServers);
                }
                break;
            }
            const std::string list = childText(root.get(), "srvlist");
            // An empty store means the first list, which is parsed and opened. Later replies only
            // update the states of known servers, and the areas are redrawn only when
            // updateServerStates() answers 1.
            if (accountServerList.empty()) {
                parseServerList(list);
                openServerList();
            } else if (updateServerStates(list) == 1) {
                if (auto* areas = dynamic_cast<SelectServerNewListScene*>(getChildByTag(kTagServerList))) {
                    areas->drawAreas();
                }
            }
            break;
        }
        case 8:
            notice::stopWaiting();
            {
                const AccountReply reply = AccountReply::parse(record->body);
                if (reply.parsed) notice::redServer(reply.message);
                else notice::unreadable();
            }
            break;
        default: break;
    }
}

// Both registration replies end here, HTTP code 3 and the socket's kRegisterReply. The form's
// texts are copied into the account input and the record, and then submitted as an ordinary login.
void LoginScene::onRegistered() {
    auto* registration = dynamic_cast<AccountRegistrationScene*>(getChildByTag(kTagRegistration));
    if (registration == nullptr || accountInput == nullptr || g_loginInfo == nullptr) {
        return;
    }
    const std::string account =
        registration->getNameInput() != nullptr ? registration->getNameInput()->getText() : std::string();
    const std::string password =
        registration->getPasswordInput() != nullptr ? registration->getPasswordInput()->getText() : std::string();
    if (TextInputUI* entry = accountInput->getAccountInput()) {
        entry->setText(account);
    }
    if (TextInputUI* entry = accountInput->getPasswordInput()) {
        entry->setText(password);
    }
    g_loginInfo->account = account;
    g_loginInfo->password = password;
    // Traces of an earlier entry are cleared; with switchingServer left on, the coming replies
    // would be taken as part of a server switch.
    g_loginInfo->enteredGame = 0;
    g_loginInfo->switchingServer = 0;
    g_loginInfo->platformServerCode = -1;
    accountInput->clearMarks();
    accountInput->updateLoginButton();
    accountInput->submitLogin();
}

void LoginScene::readLoginReply(const std::string& reply) {
    std::unique_ptr<qv::XMLNode> root = parseReply(reply);
    const bool ok = replySucceeded(root.get());
    const std::string user = childText(root.get(), "username");
    if (SdkChannel::isTw()) {
        g_loginInfo->twUserName = user;
    } else if (!user.empty()) {
        g_loginInfo->account = user;
    }
    // A missing sign overwrites the old one with an empty text, while time and position below keep
    // their old values when the reply lacks them.
    g_loginInfo->sign = childText(root.get(), "sign");
    parseServerList(childText(root.get(), "srvlist"));
    if (const qv::XMLNode* time = root != nullptr ? root->findChild("time") : nullptr) {
        g_loginInfo->loginTime = time->getTextUInt64();
    }
    int32_t first = 0;
    int32_t second = 0;
    if (login::parsePosition(childText(root.get(), "position"), first, second)) {
        g_loginInfo->positionFirst = first;
        g_loginInfo->positionSecond = second;
    }
    g_loginInfo->recommendedServers = childText(root.get(), "recom");
    if (!ok) {
        notice::stopWaiting();
        showRefusal(root.get());
    }
    // A server switch already knows its target and goes on at once: state 0 brings up the
    // maintenance text, another state connects to the server on record.
    if (g_loginInfo->switchingServer) {
        if (g_loginInfo->serverState == 0) {
            showMaintenancePopUp();
        } else {
            loginToGameServer(g_loginInfo->serverHost, g_loginInfo->serverPort);
        }
    }
}

bool LoginScene::readSocketServerList(NetPackage* packet) { return quorvel::readSocketServerList(*packet); }

bool LoginScene::readRoleList(NetPackage* packet) { return RoleListEntry::readList(*packet, roles); }

void LoginScene::processData(NetPackage* packet) {
    if (packet == nullptr || g_loginInfo == nullptr) {
        return;
    }
    // Flag 0 is success for the replies below. Other values are failures, apart from 4 on a role
    // list, which means that the account is queued.
    const bool ok = packet->getFlag() == 0;
    switch (packet->getType()) {
        case msg::kLoginReply: onLoginReply(packet, ok); break;
        case msg::kServerAssigned:
        case msg::kReconnectAssigned: onServerAssigned(packet, ok); break;
        case msg::kServerLoginReply: onServerLoginReply(ok); break;
        case msg::kRoleListReply: onRoleListReply(packet, ok); break;
        case msg::kEnterGameReply: onEnterGameReply(packet, ok); break;
        case UserData::kRoleInfoType:
            if (g_userData != nullptr) {
                g_userData->readRoleInfo(packet);
            }
            break;
        case UserData::kMapInfoType: onMapInfo(packet); break;
        case msg::kLinkNotice:
            // The flag only records the reason. On login type 0 the error set below is picked up
            // by update(), and showConnectionPopUp() then chooses its text by the flag.
            closedBy1114 = 1;
            if (PublicConst::getInstance()->getLoginType() == 0) {
                SocketController::setLastError(2);
            }
            break;
        case msg::kCreateRoleReply:
            if (ok) {
                // The index selected at this moment becomes the record's role index; without a
                // role selection layer it stays as it was.
                if (RoleSelectScene* selection = dynamic_cast<RoleSelectScene*>(getChildByTag(kTagRoleSelect))) {
                    g_loginInfo->roleIndex = static_cast<uint8_t>(selection->getSelectedIndex());
                }
            } else {
                // A refusal carries a number before its text, which must be read past or the text
                // would be taken from the wrong place.
                packet->readInt();
                notice::redServer(packet->readString());
            }
            break;
        case RoleDeleteConfirm::kDeleteReply:
            // The wait ends for either outcome. After a success a new one covers the role list
            // request, whose reply builds the role selection anew.
            notice::stopWaiting();
            if (ok) {
                notice::startWaiting();
                SendHandler::sendGetRoleList(g_loginInfo->serverId, g_loginInfo->account);
            }
            break;
        case msg::kRegisterRefusal:
            if (!ok) {
                notice::redServer(replyText(packet));
            }
            break;
        case msg::kRegisterReply:
            notice::stopWaiting();
            // The reply's text is shown for success and refusal alike; only a success goes on to
            // log in.
            notice::redServer(replyText(packet));
            if (ok) {
                onRegistered();
            }
            break;
        case msg::kPasswordChangeReply:
            notice::stopWaiting();
            notice::redServer(replyText(packet));
            break;
        case msg::kServerNotice:
            // Handled like kLinkNotice but with its own flag, which comes first when the dialog
            // text is chosen.
            closedBy2028 = 1;
            if (PublicConst::getInstance()->getLoginType() == 0) {
                SocketController::setLastError(2);
            }
            break;
        default: break;
    }
    // Runs after each packet that got past the check at the top, unknown types included.
    afterPackage();
}

void LoginScene::onLoginReply(NetPackage* packet, bool ok) {
    notice::stopWaiting();
    // The value is not used, but the byte stands before the refusal text and the names, so it must
    // be read first.
    packet->readByte();
    if (!ok) {
        setVisible(true);
        // On SDK channels the layers stay as they are. Elsewhere they all give way to the account
        // input with its marks refreshed, so the player can correct what was typed.
        if (!SdkChannel::hasSdkLogin()) {
            hideAllLayers();
            if (accountInput != nullptr) {
                accountInput->refreshAccountMark();
                accountInput->refreshPasswordMark();
                accountInput->setVisible(true);
            }
        }
        notice::redServer(replyText(packet));
        return;
    }
    const std::string user = packet->readString();
    g_loginInfo->platformToken = packet->readString();
    if (!packet->isValid()) {
        sg2d::SGLog("LoginScene: login reply too short");
        return;
    }
    if (SdkChannel::isTw()) {
        sg2d::SGLog("LoginScene: Login Ok");
        g_loginInfo->enteredGame = 0;
        g_loginInfo->twUserName = user;
        saveLoginInfo();
    } else {
        g_loginInfo->account = user;
        sg2d::SGLog("LoginScene: tarvikAccount %s", user.c_str());
        // Another account than last time has not entered the game yet, so the flag is cleared
        // before the record is saved. During a server switch it is kept.
        if (!g_loginInfo->switchingServer && g_loginInfo->account != lastLoginAccount) {
            g_loginInfo->enteredGame = 0;
        }
        saveLoginInfo();
    }
    // Without a switch the rest of the packet is the server list, and an unreadable or empty one
    // opens nothing. In a switch the server is already known and is selected straight away.
    if (!g_loginInfo->switchingServer) {
        if (accountInput != nullptr && readSocketServerList(packet) && !socketServerList.empty()) {
            openSocketServerScene();
        }
    } else {
        if (SdkChannel::isTw()) {
            reportRegionalServer(g_loginInfo->platformServerCode);
        }
        SendHandler::sendSelectServer(userName(), g_loginInfo->serverNumber, g_loginInfo->serverId);
    }
}

void LoginScene::onServerAssigned(NetPackage* packet, bool ok) {
    if (!ok) {
        notice::stopWaiting();
        notice::redServer(replyText(packet));
        return;
    }
    if (g_loginInfo->switchingServer) {
        if (TopMessage* top = getTopMessage()) {
            top->showCenterMessage(text(6, 185));
        }
    }
    // The fields come in a fixed order. Those not kept must still be read, so that the next ones
    // are found in the right place and the validity check covers them all.
    packet->readString();
    packet->readInt();
    const std::string host = packet->readString();
    // Held as a signed value and cast back for the connection, which restores it: 40000 becomes
    // -25536 here and 40000 again in reconnect().
    const int16_t port = static_cast<int16_t>(packet->readShort());
    const std::string ticket = packet->readString();
    packet->readInt();
    packet->readInt();
    if (!packet->isValid()) {
        // A short assignment names no server to go to.
        notice::stopWaiting();
        sg2d::SGLog("LoginScene: server assignment too short");
        return;
    }
    g_loginInfo->serverTicket = ticket;
    // The link is changed only when host or port differ from the record; otherwise the current one
    // is kept. The login with the new ticket is sent in both cases.
    if (host != g_loginInfo->serverHost || port != g_loginInfo->serverPort) {
        SocketController::reconnect(host, static_cast<uint16_t>(port), g_loginInfo->serverNumber);
    }
    SendHandler::sendServerLogin(userName(), g_loginInfo->serverTicket);
    if (SdkChannel::isTw()) {
        saveLoginInfo();
    }
}

void LoginScene::onServerLoginReply(bool ok) {
    if (ok) {
        notice::startWaiting();
    }
    // A switch names the reply it waits for, so onWaitTimeout() can recognise a missing role list
    // and bring back the fallback layer.
    if (g_loginInfo->switchingServer) {
        notice::startWaiting(this, 0, msg::kRoleListReply);
    }
    SendHandler::sendGetRoleList(g_loginInfo->serverId, g_loginInfo->account);
}

void LoginScene::onRoleListReply(NetPackage* packet, bool ok) {
    notice::stopWaiting();
    if (ok) {
        if (!readRoleList(packet)) {
            // A list that does not fit its body is a failed reply.
            sg2d::SGLog("LoginScene: role list refused");
            return;
        }
        // A switch can go on by itself only with the role on record. If that role is not in the
        // new list, the switch is dropped and the selection is shown as after an ordinary login.
        bool remembered = false;
        for (const RoleListEntry& role : roles) {
            remembered = remembered || role.roleId == g_loginInfo->roleId;
        }
        if (g_loginInfo->switchingServer && !remembered) {
            g_loginInfo->switchingServer = 0;
        }
        // The selection is built from the roles just read, so an older one has to go first.
        removeChild(kTagRoleSelect);
        openRoleSelection();
        if (!g_loginInfo->switchingServer) {
            showChild(kTagAccountInput, false);
            showChild(kTagLoginMenu, false);
            showChild(kTagServerList, false);
            removeChild(kTagRecommended);
            // An account without roles goes on to role creation. That opens through the selection
            // layer, which is why the selection was built even for an empty list.
            if (roles.empty()) {
                openRoleCreation();
            }
        } else {
            // In a switch the selection is built but hidden: the remembered role enters by itself,
            // and this layer comes back if the reply fails or stays away.
            entryFallbackTag = kTagRoleSelect;
            showChild(kTagRoleSelect, false);
            enterWithRememberedRole();
        }
        return;
    }
    if (MainController::getLoginEntryMode() == 3) {
        if (SdkChannel::hasSdkLogin()) {
            showChild(kTagLoginMenu, true);
        } else {
            showChild(kTagAccountInput, true);
        }
        return;
    }
    // A queued account is no longer switching. With a list showing, the queue window hangs on it;
    // without one there is nothing to carry the window, so the login is started again from the
    // account on record.
    if (packet->getFlag() == kQueuedFlag) {
        g_loginInfo->switchingServer = 0;
        int host = 0;
        if (isChildShown(kTagRecommended)) {
            host = kTagRecommended;
        } else if (isChildShown(kTagServerList)) {
            host = kTagServerList;
        }
        if (host != 0) {
            uint32_t position = 0;
            uint32_t time = 0;
            if (!login::readQueueAnswer(*packet, position, time)) {
                // A queue answer without its numbers is a failed reply.
                sg2d::SGLog("LoginScene: queue answer too short");
                return;
            }
            showQueue(position, time);
            SendHandler::sendHeartbeat();
        } else {
            notice::startWaiting();
            startLogin(login::kDeriveAccountType);
        }
    }
}

void LoginScene::enterWithRememberedRole() {
    if (TopMessage* top = getTopMessage()) {
        top->showCenterMessage(text(6, 186));
    }
    g_loginInfo->serverPicture = static_cast<uint32_t>(g_loginInfo->platformServerCode);
    sg2d::SGLog("MainController: loginData ->roleId=%d", static_cast<int>(g_loginInfo->roleId));
    // The wait names its reply and this scene, so a missing answer leads onWaitTimeout() back to
    // the role selection that onRoleListReply() left hidden.
    notice::startWaiting(this, 0, msg::kEnterGameReply);
    if (SdkChannel::isTw()) {
        reportRegionalServer(g_loginInfo->platformServerCode);
    }
    PublicConst* constants = PublicConst::getInstance();
    SendHandler::sendEnterGame(userName(), g_loginInfo->serverTicket, g_loginInfo->serverId,
                               PlatformHelper::getDeviceId(), static_cast<uint32_t>(constants->getOsType()),
                               static_cast<uint32_t>(constants->getChannelId()));
}

void LoginScene::onEnterGameReply(NetPackage* packet, bool ok) {
    notice::stopWaiting();
    if (ok) {
        // Set before the save, so the record is saved with it. The scene does not change yet: that
        // waits for the map information in onMapInfo().
        g_loginInfo->enteredGame = 1;
        saveLoginInfo();
        g_loginInfo->switchingServer = 0;
        return;
    }
    notice::redServer(replyText(packet));
    // Also covers a refused server switch, where the role selection was built but kept hidden.
    // Without that layer only the red text appears.
    if (getChildByTag(kTagRoleSelect) != nullptr) {
        hideAllLayers();
        showChild(kTagRoleSelect, true);
    }
}

void LoginScene::onMapInfo(NetPackage* packet) {
    if (g_userData == nullptr) {
        return;
    }
    // There are three outcomes. An accepted map leads on to the loading scene; a refused map in a
    // sound packet offers the download; a packet that ran short is only logged.
    if (g_userData->readMapInfo(packet)) {
        MainController::getInstance()->changeScene(MainController::kSceneLoading);
        requestEntryData();
        return;
    }
    if (!packet->isValid()) {
        sg2d::SGLog("LoginScene: map information refused");
        return;
    }
    // The store's notice says why (the level that needs the high-level
    // parts); the download text's own line where it holds none.
    std::string notice = g_userData->getPartsPrompt();
    if (notice.empty()) notice = text(kDownloadTexts, kTextPartsNeeded);
    PopUpNode::addPopUp(getPopUpNode(this), "slicedDownload", "", notice, this, 1, 0, 0, 0, false, 0xFFFFFF);
}

namespace {
HookList<LoginScene::EntryRequest>& entryRequests() {
    // Built on first use, so other source files can call addEntryRequest() from their own static
    // initialisers, in whatever order those run.
    static HookList<LoginScene::EntryRequest> all;
    return all;
}
}  // namespace

// The list is shared by all login scenes and outlives them, and nothing in this class takes a
// request out again, so a request should be added once per run and not once per scene.
void LoginScene::addEntryRequest(EntryRequest request) { entryRequests().add(request); }

void LoginScene::requestEntryData() {
    // The chat store joins this batch with its screen.
    SendHandler::sendItem2800();
    SendHandler::sendBagEntryQuery();
    SendHandler::sendFashionBag6800();
    SendHandler::sendSkillStateQuery();
    // The requests added by other code go out last, after the fixed ones.
    entryRequests().runAll();
}

void LoginScene::openSocketServerScene() {
    if (SelectServerListScene* list = placeServerList<SelectServerListScene>()) bringForward(list);
}

void LoginScene::openRoleSelection() {
    // Does not remove an older layer with this tag; the caller does that first, as
    // onRoleListReply() shows.
    if (RoleSelectScene* selection = RoleSelectScene::create(roles)) {
        addChild(selection, kTagRoleSelect, kTagRoleSelect);
    }
}

void LoginScene::openRoleCreation() {
    // Without a selection layer this does nothing, since role creation is opened through it.
    if (RoleSelectScene* selection = dynamic_cast<RoleSelectScene*>(getChildByTag(kTagRoleSelect))) {
        selection->openRoleCreation();
    }
}

}  // namespace quorvel
