/*
 * Runs the game itself as a scene: onEnter builds the world and the HUD under a root layer,
 * onEnterTransitionDidFinish starts the timers and lets packets through, and onExit takes it all
 * down. Login replies are handled here, while other packets go to the world and then to the open
 * menus. update works each frame in which time has passed and, at a slower pace, watches the link.
 * A lost link ends in a dialog whose button comes back through actionPerformed, either resetting
 * the game or starting the reconnect exchange. Flags that must outlast a map change live outside
 * the scene object.
 */
#include "game/world/GameScene.h"
#include "game/world/ScenePump.h"


#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGLayer.h"
#include "engine/nodes/SGTouchCapture.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/net/LoginInfo.h"
#include "game/core/MainController.h"
#include "game/core/MyResourceManager.h"
#include "game/core/PvpHooks.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/net/SocketController.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/AttactWarning.h"
#include "game/ui/BackClosable.h"
#include "game/ui/GameMenu.h"
#include "game/ui/GameMessCountdown.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/TowerWindows.h"
#include "game/ui/hud/MainMenuUI.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/AutoFightTicks.h"
#include "game/world/GameWorld.h"
#include "game/world/HeldOffers.h"
#include "game/world/TravelHooks.h"
#include "game/world/single/SingleController.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "game/world/Npc.h"

namespace quorvel {

namespace {

constexpr uint8_t kLegionBattleMap = 12;
constexpr uint8_t kHallOfHeroesFight = 10;
constexpr const char* kHallOfHeroes = "PKRobotManage";
constexpr int64_t kHallOfHeroesStartTab = 1;
// Set while the player fights in the hall of heroes; kept across map
// changes, as the scene is made again on each, and forgotten with the login.
bool s_inHeroesFight = false;

// Back from a hall-of-heroes fight the hall opens again.
void reopenHallOfHeroes(GameMenu* menu) {
    if (g_userData == nullptr) return;
    // Each arrival in the fight sets the flag, and the first arrival elsewhere clears it and opens
    // the hall, so one fight opens the hall once. The flag is cleared even without a HUD, which
    // drops the opening.
    if (g_userData->scene().sceneKind == kHallOfHeroesFight) {
        s_inHeroesFight = true;
    } else if (s_inHeroesFight) {
        s_inHeroesFight = false;
        if (menu != nullptr) {
            MenuOpeners::open(menu->getMenuManage(), kHallOfHeroes, MenuArgs{{kHallOfHeroesStartTab}});
        }
    }
}

// Set by create and cleared by the destructor, with no count held, so getInstance may give null.
GameScene* s_current = nullptr;

// A fight the last login left unfinished opens no hall for the next.
void forgetHeroesFight() { s_inHeroesFight = false; }

// Scene code 3 is the game scene wherever this code is linked in.
const bool s_registered = [] {
    // Runs during static initialisation, before main, so both calls must work that early.
    // s_registered exists just to have this executed.
    MainController::registerSceneFactory(MainController::kSceneGame, &GameScene::scene);
    MainController::addClearHook(&forgetHeroesFight);
    return true;
}();

std::string text(int table, int id) { return UITextLookup::get(table, id); }

const std::string& accountName() {
    // Reads g_loginInfo without a test; the callers here return first when it is null.
    return SdkChannel::isTw() ? g_loginInfo->twUserName : g_loginInfo->account;
}

}  // namespace

GameScene::GameScene() {
    sg2d::SGDirector::sharedDirector()->setTouchPhaseListener(this);
}

GameScene::~GameScene() {
    // Pop-ups and the waiting message hold this scene as their listener, so they are detached
    // before it is gone.
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    if (TopMessage* top = TopMessage::getInstance()) {
        top->clearWaitingListener(this);
    }
    // A later scene may have taken the listener over already.
    if (sg2d::SGTouchCapture::sharedTouchCapture()->getTouchPhaseListener() ==
        static_cast<sg2d::SGTouchEventListener*>(this)) {
        sg2d::SGDirector::sharedDirector()->setTouchPhaseListener(nullptr);
    }
    if (rootLayer != nullptr) {
        rootLayer->release();
    }
    sg2d::SGLogDebug("GameScene: release GameScene");
    // A newer scene may already have replaced this one in s_current, and its entry must stay.
    if (s_current == this) {
        s_current = nullptr;
    }
}

GameScene* GameScene::create() {
    sg2d::SGLayer* root = sg2d::SGLayer::create();
    GameScene* scene = new GameScene();
    if (root == nullptr || !scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    // Kept beyond onExit, which takes it out of the scene.
    root->retain();
    scene->rootLayer = root;
    scene->addChild(root, 0);
    s_current = scene;
    return scene;
}

sg2d::SGScene* GameScene::scene() { return create(); }

GameScene* GameScene::getInstance() { return s_current; }

GameMenu* GameScene::currentHud() { return s_current != nullptr ? s_current->menu : nullptr; }

MenuManage* GameScene::currentWindows() {
    GameMenu* hud = currentHud();
    return hud != nullptr ? hud->getMenuManage() : nullptr;
}

PopUpNode* GameScene::currentPopUps() {
    GameMenu* hud = currentHud();
    return hud != nullptr ? hud->getPopUpNode() : PopUpNode::getInstance();
}

sg2d::SGNode* GameScene::getWorldParent() const {
    return world != nullptr ? world->getParent() : nullptr;
}

bool GameScene::init() {
    if (!sg2d::SGScene::init()) {
        return false;
    }
    sg2d::SGDirector::sharedDirector()->setTouchPhaseListener(this);
    MenuManage::setGuideAnimationRemover(&NewPlayerHelper::removeGuideAnimation);
    ui::setWorldHider([] {
        // Looks the scene up when called instead of capturing this, so the hook stays valid after
        // this scene is replaced.
        if (GameWorld* world = getInstance() != nullptr ? getInstance()->getGameWorld() : nullptr) world->setVisible(false);
    });
    return true;
}

void GameScene::onEnter() {
    // World and HUD belong to the stay in the scene, not to the object: onExit removes them and
    // nulls the pointers. A failed create leaves null, which the other methods test for.
    world = GameWorld::create();
    if (world != nullptr) {
        rootLayer->addChild(world, 0);
    }
    menu = GameMenu::create();
    if (menu != nullptr) {
        rootLayer->addChild(menu, 1);
    }
    // The prologue plays above the world and the HUD.
    singleController = nullptr;
    if (g_userData != nullptr && g_userData->isSingleMode()) {
        singleController = SingleController::create();
        rootLayer->addChild(singleController, SingleController::kZOrder);
    }
    // A guide that outlived the scene's layers joins the new ones.
    if (NewPlayerHelper* guide = NewPlayerHelper::getInstance()) {
        // A guide that still has a parent is left where it is, because a node can have one parent
        // at a time.
        if (guide->getParent() == nullptr) {
            rootLayer->addChild(guide, NewPlayerHelper::kZOrder);
            guide->repostCreate();
        }
    }
    sg2d::SGScene::onEnter();
    if (singleController != nullptr) singleController->onSceneEnter();
    reopenCaravan();
}

void GameScene::reopenCaravan() {
    if (g_userData == nullptr) return;
    // The flag lives in the user data and so outlasts the scene. Entering the caravan map sets it
    // to 1; the next map of another kind resets it and opens the window, once.
    if (g_userData->scene().sceneKind == kCaravanSceneKind) {
        g_userData->setCaravanReturn(1);
    } else if (g_userData->sceneFlags().caravanReturn != 0) {
        g_userData->setCaravanReturn(0);
        if (menu != nullptr) MenuOpeners::open(menu->getMenuManage(), MenuOpeners::kRunBusiness);
    }
}

void GameScene::openMainMenu() {
    MenuManage* stack = menu != nullptr ? menu->getMenuManage() : nullptr;
    if (stack == nullptr) return;
    // Single mode gets the system window instead of the main menu. Otherwise a menu that is
    // already open slides out, so the same call opens and closes it.
    if (g_userData != nullptr && g_userData->isSingleMode()) {
        MenuOpeners::open(stack, MenuOpeners::kSystem);
        return;
    }
    if (MainMenuUI* open = MainMenuUI::getInstance()) {
        open->slideOut();
        return;
    }
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsByPriority(0);
    stack->closeMenu();
    stack->addMenu(MainMenuUI::create(), 0);
}

void GameScene::openNpcMenu(Npc* npc, int64_t tipValue) {
    MenuManage* stack = menu != nullptr ? menu->getMenuManage() : nullptr;
    if (stack == nullptr || npc == nullptr || npc->getUnitId() == nullptr) return;
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsByPriority(0);
    stack->closeMenu();
    // The window is given the unit's 64-bit id, not the pointer, so its arguments stay meaningful
    // after the Npc object is gone.
    MenuOpeners::open(stack, MenuOpeners::kNpcMenu, MenuArgs{{int64_t(npc->getUnitId()->toU64()), tipValue}, {}});
}

void GameScene::openChatRoom(int tab) {
    MenuManage* stack = menu != nullptr ? menu->getMenuManage() : nullptr;
    if (stack == nullptr) return;
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsByPriority(0);
    stack->closeMenu();
    MenuOpeners::open(stack, MenuOpeners::kChatRoom, MenuArgs{{tab}, {}});
}

void GameScene::openNpcMenuLater(const UnitId& npcId, int64_t tipValue) {
    // One request is held at a time: a second call before the timer fires replaces the first.
    // Keeping the id instead of the pointer allows for an NPC that leaves meanwhile.
    pendingNpc = npcId;
    pendingNpcTip = tipValue;
    scheduleOnce(schedule_selector(GameScene::openPendingNpcMenu), 0);
}

void GameScene::openPendingNpcMenu(float) {
    // Null when the unit has left the world or is no Npc, and the request is then dropped.
    Npc* npc = world != nullptr ? dynamic_cast<Npc*>(world->findUnit(&pendingNpc)) : nullptr;
    if (npc != nullptr) openNpcMenu(npc, pendingNpcTip);
}

void GameScene::onEnterTransitionDidFinish() {
    sg2d::SGScene::onEnterTransitionDidFinish();
    // The packets queued when a frame begins are that frame's answers (the
    // mark is harmless in the other scenes, which take what is queued).
    SocketController::markFrameStart();
    sg2d::SGDirector::setFrameStartHook(&SocketController::markFrameStart);
    schedule(schedule_selector(GameScene::update), 0);
    schedule(schedule_selector(GameScene::tick), kTickInterval);
    // Packets are let through from here on, after onEnter has built the world and menus that
    // processData hands them to.
    MainController::getInstance()->enablePackageDispatch();
    if (singleController != nullptr) singleController->start();
    if (g_userData == nullptr) {
        return;
    }
    autofight::sceneEntered();
    if (g_userData->session().onHookQueryFlag != 0) {
        SendHandler::sendOnHookQuery();
        // Reset after the query, so it is asked once for each time the flag is set.
        g_userData->setOnHookQueryFlag(0);
    }
    // The world map stays open across map changes until it is closed.
    if (travelhooks::worldMapKeptOpen() && menu != nullptr) {
        MenuOpeners::open(menu->getMenuManage(), MenuOpeners::kWorldMap);
    }
    reopenHallOfHeroes(menu);
    // Tips of the tower of fate wait for an ordinary map. The tip window
    // reads them as it is made, so they are taken from the store once it
    // stands: one that lands while it is open waits for the next arrival.
    if (g_userData->scene().sceneKind == 0 && !g_userData->notices().pendingTips.empty() && menu != nullptr) {
        if (MenuOpeners::open(menu->getMenuManage(), towerwindows::kTip) != nullptr) g_userData->clearPendingTips();
    }
    // Arriving on the battle map sets kind12Entered, and the first arrival on another map resets
    // it and asks the server for the battle info once.
    if (g_userData->scene().sceneKind == kLegionBattleMap) {
        g_userData->setKind12Entered(1);
    } else if (g_userData->sceneFlags().kind12Entered != 0) {
        g_userData->setKind12Entered(0);
        SendHandler::sendLegionBattleInfoQuery();
    }
}

void GameScene::onExit() {
    autofight::sceneLeft();
    // Leaving the game ends a guide without chaining; the next entry checks again.
    NewPlayerHelper::onSceneChange();
    // The members below point into the removed tree, so they are nulled at once; the methods of
    // this class test them for null before use.
    removeAllChildrenWithCleanup(true);
    world = nullptr;
    menu = nullptr;
    singleController = nullptr;
    exitLayer = nullptr;
    unscheduleUpdate();
    unschedule(schedule_selector(GameScene::update));
    unschedule(schedule_selector(GameScene::tick));
    sg2d::SGScene::onExit();
    MainController::getInstance()->clearPendingData();
}

void GameScene::visit() {
    MyResourceManager* resources = MyResourceManager::getInstance(0);
    if (resources != nullptr) {
        resources->resetUsage();
    }
    sg2d::SGScene::visit();
    if (resources != nullptr) {
        resources->onFrameEnd();
    }
}

void GameScene::update(float dt) {
    // A frame in which no time passed (the first after a pause, a held frame
    // of a stepped clock) takes no answers: they wait for the next frame that
    // moves the game on, so what an answer starts starts on the game's clock,
    // not after however many such frames came first. A frame takes what had
    // come when it began: an answer to a request sent earlier in this frame
    // comes in the next whether the server was quick or not.
    if (dt > 0) processFrame();
    sincePacedStep += dt;
    // The small tolerance lets a sum of float frame times that falls just short still count. The
    // step receives the time really gathered and the sum restarts at zero: with an interval of 0.1
    // and frames of 0.03, the fourth frame runs it with 0.12.
    if (sincePacedStep + 1e-4f < kPumpInterval) return;
    const float paced = sincePacedStep;
    sincePacedStep = 0;
    pacedStep(paced);
}

void GameScene::pacedStep(float dt) {
    if (ScenePump::Step voice = ScenePump::getVoiceStep()) voice();
    autofight::sceneTick(dt);
    const int32_t code = SocketController::getLastError();
    // Codes above 0 are errors to handle. Single mode ignores them, so a broken link does not
    // interrupt it with a dialog.
    if (code > 0 && !(g_userData != nullptr && g_userData->isSingleMode())) {
        // A queue asked for before the link broke is not asked again.
        if (auto disarm = PvpHooks::get().battleAgainDisarm) disarm();
        handleLostLink(code);
    }
    closeExitLayerWhenDone();
    HeldOffers::step(dt);
}

void GameScene::closeExitLayerWhenDone() {
    if (exitLayer == nullptr) {
        return;
    }
    PopUpUI* dialog = dynamic_cast<PopUpUI*>(exitLayer->getChildByTag(kExitDialogTag));
    if (dialog != nullptr && !dialog->isClosed()) {
        return;
    }
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    if (dialog != nullptr) {
        // openExitPopNode registered the buttons with the director by hand, so they are
        // unregistered by hand before their layer is removed.
        if (dialog->getOkButton() != nullptr) director->removeTouchListener(dialog->getOkButton());
        if (dialog->getCancelButton() != nullptr) director->removeTouchListener(dialog->getCancelButton());
    }
    exitLayer->removeFromParentAndCleanup(true);
    exitLayer = nullptr;
    if (PopUpNode* node = PopUpNode::getInstance()) {
        node->setVisible(true);
    }
}

void GameScene::handleLostLink(int32_t code) {
    // Windows, the waiting message and old pop-ups are cleared first, so that the dialog added
    // below is what remains on the HUD.
    if (menu != nullptr) {
        menu->getMenuManage()->closeMenu();
        notice::stopWaiting();
        menu->removePopUpNode();
    }
    const bool moveRefused = world != nullptr && world->isMoveRefused() != 0;
    const bool serverNotice = world != nullptr && world->hasServerNotice() != 0;
    const bool linkNotice = world != nullptr && world->hasLinkNotice() != 0;
    switch (code) {
        case 1:
            // The connect failed: the server, not the network, is what is known to be away.
            showReconnect(text(6, 217));
            break;
        case 2:
            // The first flag that is set picks the text, in this order: a refused move, a server
            // notice, a link notice. So with the first two set the text is 500, and with none it
            // is 196.
            showNetClose(text(6, moveRefused ? 500 : serverNotice ? 194 : linkNotice ? 217 : 196));
            break;
        case 7:
            showReconnect(text(6, 195));
            break;
        case SocketController::kErrorNoNetwork:
            showReconnect(text(9, 39));
            break;
        default:
            // A code without its own text is put into the placeholder of a general one, so it
            // reaches the player.
            showNetClose(qv::formatPlaceholders(text(6, 129), code));
            break;
    }
    // Marks the error as handled; otherwise the next pacedStep would see the same code and build
    // the dialog again.
    SocketController::setLastError(-1);
    unscheduleUpdate();
}

void GameScene::showNetClose(const std::string& message) {
    if (NewPlayerHelper* guide = NewPlayerHelper::getInstance()) guide->finish(0);
    if (menu == nullptr) {
        return;
    }
    // The string netclose comes back as the command in actionPerformed, where it resets the game.
    PopUpUI* p = PopUpNode::addPopUp(menu->getPopUpNode(), "netclose", "", message, this, 0, 0, 0, 0, false, 0xFFFFFF);
    if (p != nullptr) {
        p->setButtonTexts(text(0, 200), text(0, 201));
    }
}

void GameScene::showReconnect(const std::string& message) {
    if (PublicConst::getInstance()->getLoginType() == 1) {
        showNetClose(message);
        return;
    }
    if (menu == nullptr) {
        return;
    }
    if (NewPlayerHelper* guide = NewPlayerHelper::getInstance()) guide->finish(0);
    PopUpUI* p =
        PopUpNode::addPopUp(menu->getPopUpNode(), "netclose", "reconnect", message, this, 0, 0, 0, 0, false, 0xFFFFFF);
    if (p != nullptr) {
        p->setButtonTexts(text(0, 200), text(0, 215));
    }
}

// Reached when a wait runs out and also from processData when a login reply carries a flag other
// than 0, so a refusal and silence end in the same dialog.
void GameScene::onWaitTimeout() { showNetClose(text(6, 229)); }

void GameScene::processData(NetPackage* packet) {
    const uint16_t type = packet->getType();
    switch (type) {
        case msg::kServerAssigned:
        case msg::kReconnectAssigned:
            if (packet->getFlag() == 0) {
                onServerAssigned(packet);
            } else {
                onWaitTimeout();
            }
            break;
        case msg::kServerLoginReply:
            if (packet->getFlag() == 0) {
                onServerLoginReply(packet);
            } else {
                onWaitTimeout();
            }
            break;
        case msg::kEnterGameReply:
            if (packet->getFlag() != 0) {
                onWaitTimeout();
            }
            break;
        default:
            // The world has first claim; the menus are offered what it does not take, or
            // everything that gets here while there is no world.
            if (world == nullptr || !world->dispatchMessage(packet)) {
                if (menu != nullptr) {
                    menu->offerPackageToMenus(packet);
                }
            }
            break;
    }
    afterPackage();
    if (world != nullptr) {
        // Cleared after the packet has been handled, so the handlers of that packet can still see
        // the mark.
        world->clearJustEntered();
    }
}

void GameScene::onServerAssigned(NetPackage* packet) {
    // Fields are read in the order the packet holds them; the unused ones are read too, to reach
    // the next. Validity is asked once after the last read, before anything is stored.
    packet->readString();
    packet->readInt();
    const std::string host = packet->readString();
    const uint16_t port = packet->readShort();
    const std::string ticket = packet->readString();
    packet->readInt();
    packet->readInt();
    if (!packet->isValid() || g_loginInfo == nullptr) {
        // Nothing to log into: the wait runs out into the close dialog.
        sg2d::SGLogWarning("GameScene: server assignment is short, ignored");
        return;
    }
    g_loginInfo->serverTicket = ticket;
    // The connection is switched first, so that the login goes to the assigned server.
    SocketController::reconnect(host, port, g_loginInfo->serverNumber);
    SendHandler::sendServerLogin(accountName(), g_loginInfo->serverTicket);
}

void GameScene::onServerLoginReply(NetPackage*) {
    if (g_loginInfo == nullptr) {
        return;
    }
    PublicConst* constants = PublicConst::getInstance();
    SendHandler::sendGetRoleList(g_loginInfo->serverId, g_loginInfo->account);
    SendHandler::sendEnterGame(accountName(), g_loginInfo->serverTicket, g_loginInfo->serverId,
                               PlatformHelper::getDeviceId(), uint32_t(constants->getOsType()),
                               uint32_t(constants->getChannelId()));
}

void GameScene::tick(float dt) {
    SendHandler::sendHeartbeat();
    SendHandler::sendTickReport(dt);
}

void GameScene::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) {
        return;
    }
    const std::string& command = action->getCommand();
    if (command == "netclose") {
        sg2d::SGLogDebug("MainController: resetGame 2");
        MainController::getInstance()->resetGame();
    } else if (command == "exit") {
        // The logout has to go out before quitGame ends the program; two kinds of channel quit
        // without it.
        if (!SdkChannel::isChannel91() && !SdkChannel::isTokenLoginChannel()) {
            SendHandler::sendLogout();
        }
        SdkChannel::appStoreEvent(SdkChannel::kAppStoreEventQuit);
        MainController::getInstance()->quitGame();
    } else if (command == "reconnect") {
        reconnect();
    }
}

void GameScene::reconnect() {
    if (g_loginInfo == nullptr) {
        return;
    }
    // The scene is the wait's listener, so a server that stays silent leads to onWaitTimeout and
    // the close dialog. A good answer runs through onServerAssigned, sendServerLogin and
    // onServerLoginReply, which asks to enter the game.
    notice::startWaiting(this, kReconnectSeconds, kReconnectWaitTag);
    SdkChannel::appStoreEvent(SdkChannel::kAppStoreEventReconnect);
    SocketController::reconnect(g_loginInfo->serverHost, uint16_t(g_loginInfo->serverPort), 0);
    PublicConst* constants = PublicConst::getInstance();
    SendHandler::sendReconnectLogin(accountName(), g_loginInfo->serverNumber, g_loginInfo->serverId,
                                    g_loginInfo->loginTime, g_loginInfo->sign, uint32_t(constants->getOsType()),
                                    uint16_t(constants->getChannelId()), uint32_t(constants->getSvn()),
                                    PlatformHelper::getDeviceId());
}

GameMessCountdown* GameScene::showMessCountdown() {
    GameMessCountdown* countdown = GameMessCountdown::create();
    if (countdown == nullptr) {
        return nullptr;
    }
    // Under the chat strip where the HUD has one, else centred.
    float x = sg2d::SGDirector::sharedDirector()->getWinSize().width / 2;
    MainUI* hud = MainUI::getInstance();
    if (sg2d::SGNode* strip = hud != nullptr ? hud->getChildByTag(MainUI::kChatStripTag) : nullptr) x = strip->getPositionX();
    x = float(int(x));
    countdown->setPosition(sg2d::SGPoint(x, 80.0f));
    countdown->setAnchorPoint(sg2d::SGPoint(0.5f, 1.0f));
    rootLayer->addChild(countdown, 0);
    return countdown;
}

void GameScene::showAttackWarning() {
    // A warning that already stands is triggered again. A new one is added to the root layer at z
    // 3, above the world at 0 and the HUD at 1.
    AttactWarning* warning = AttactWarning::getInstance(false);
    if (warning == nullptr) {
        warning = AttactWarning::getInstance(true);
        if (warning != nullptr && warning->getParent() == nullptr) {
            rootLayer->addChild(warning, 3);
        }
    }
    if (warning != nullptr) {
        warning->trigger();
    }
}

void GameScene::doBackKey() {
    sg2d::SGLogDebug("GameScene: doBackKey");
    // The back key acts on the first thing that applies: guide, wait, pop-up, exit question,
    // windows. A forcing guide swallows the key without ending.
    if (NewPlayerHelper* guide = NewPlayerHelper::getInstance()) {
        // The back key ends a guide, unless it holds the player's hand.
        if (!guide->isForcing()) guide->finish(1);
        return;
    }
    TopMessage* top = TopMessage::getInstance();
    // While a wait is shown the key does nothing, so the windows stay as they are until the wait
    // is over.
    if (top != nullptr && top->isWaiting()) {
        return;
    }
    // A pop-up over the game outside the stack (a task's detail) goes
    // first, as the window on top would.
    if (exitLayer == nullptr && BackClosable::closeTopmost({menu, rootLayer})) return;
    if (menu == nullptr || menu->getMenuManage()->isEmpty()) {
        sg2d::SGLogDebug("GameScene: openExitPopNode");
        openExitPopNode();
        return;
    }
    // Reported before the windows close, because here the player closes them; the closings in
    // openMainMenu, openNpcMenu and handleLostLink make no such report.
    travelhooks::windowsClosedByPlayer();
    menu->getMenuManage()->closeMenu();
}

void GameScene::openExitPopNode() {
    if (PopUpNode* node = PopUpNode::getInstance()) {
        node->setVisible(false);
    }
    // One exit dialog at a time; exitLayer stays set until closeExitLayerWhenDone finds the dialog
    // closed or onExit clears the scene.
    if (exitLayer != nullptr) {
        return;
    }
    const std::string message = qv::formatPlaceholders(text(6, 190), text(6, 203));
    PopUpUI* dialog = PopUpUI::create("exit", "back", message, this, nullptr, -129, true, 0xFFFFFF);
    if (dialog == nullptr) {
        sg2d::SGLogWarning("GameScene: the exit confirmation could not be built");
        return;
    }
    exitLayer = sg2d::SGLayer::create();
    exitLayer->setScaleY(-1.0f);
    // The dialog's buttons take touches before anything else on screen.
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    if (dialog->getOkButton() != nullptr) director->addTouchListener(dialog->getOkButton());
    if (dialog->getCancelButton() != nullptr) director->addTouchListener(dialog->getCancelButton());
    // Centred as the pop-up layer centres its boxes: built centred on its
    // own origin, it would otherwise sit at the window's corner.
    const sg2d::SGPoint o = ui::getVisibleOrigin();
    const sg2d::SGSize v = ui::getVisibleSize();
    dialog->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    dialog->setPosition(sg2d::SGPoint(o.x + v.width / 2, o.y + v.height / 2));
    // The tag is how closeExitLayerWhenDone finds the dialog again.
    exitLayer->addChild(dialog, 0, kExitDialogTag);
    rootLayer->addChild(exitLayer, kExitLayerZ);
    dialog->setPopScale(1.0f);
}

void GameScene::wakeUp(uint8_t mode) {
    // Restarted on each call, also when the mode stays the same.
    idleCounter = 0;
    if (mode == powerSavingMode) {
        return;
    }
    powerSavingMode = mode;
    if (mode == 0) {
        // Mode 0 sets 30 frames a second. Other modes are just recorded here, and a repeated mode
        // leaves the interval alone.
        sg2d::SGDirector::sharedDirector()->setAnimationInterval(1.0 / 30);
    }
}

}  // namespace quorvel
