/*
 * Runs the dialog with an NPC: it asks the server for the data, builds the window once every
 * needed part is in, and then turns clicks, pop-up answers and replies into requests or further
 * windows. The ready flags and the missions pointer form a gate that update checks each frame, so
 * the replies may come in any order. Button clicks enter through onComponentClicked and pop-up
 * commands through actionPerformed; both match entries by the label texts that initFor loads.
 * Replies enter through onReceived, which offers them to handleDialogReply first and then to the
 * handler of one service. The NPC is kept by id and looked up again when needed, because it can
 * leave the map between frames.
 */
#include "game/features/npc_services/NpcMenu.h"
#include "game/ui/CloseWithPopUps.h"
#include "game/ui/SetUpMaker.h"

#include <utility>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/npc_services/NpcEntries.h"
#include "game/features/npc_services/NpcMenuUI.h"
#include "game/features/npc_services/NpcQuestion.h"
#include "game/net/NpcReplies.h"
#include "game/features/npc_services/NpcTransfer.h"
#include "game/net/ActivityMessages.h"
#include "game/net/AllQuestions.h"
#include "game/net/BattlefieldMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/NpcMissionList.h"
#include "game/net/NpcPackRequest.h"
#include "game/net/NpcPackResponse.h"
#include "game/net/Response.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/CloseChild.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/NpcServicePanels.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextColours.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/WaitedReply.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "game/world/OwnPlayer.h"

namespace quorvel {

namespace {

// Set by create before the setup runs. The destructor clears it only if it still points at the
// dying menu, so an older menu going away does not hide a newer one.
NpcMenu* s_current = nullptr;
// One hook for all menus. While it is null, pauseAutoFight still tracks the state but tells
// nobody.
NpcMenu::AutoFightPause s_pauseHook = nullptr;

// Replies the dialog listens to while it is on screen; the goods reply
// joins them with the first shop request.
constexpr uint16_t kMissions = NpcMissionList::kTypeField;
constexpr uint16_t kTalk = msg::npc::kTalkReply;
constexpr uint16_t kTopics = NpcTopics::kType;
constexpr uint16_t kQuestions = AllQuestions::kTypeField;
constexpr uint16_t kBattlefields = msg::activities::kBattlefieldListReply;
constexpr uint16_t kArena = msg::activities::kArenaMenuReply;
constexpr uint16_t kDivorceAsked = msg::npc::kDivorceAsked;
constexpr uint16_t kForcedDivorceAsked = ForcedDivorceInfo::kType;
constexpr uint16_t kDivorced = msg::npc::kDivorced;
constexpr uint16_t kForcedDivorced = msg::npc::kForcedDivorced;
constexpr uint16_t kRanking = NpcRankingInfo::kType;
constexpr uint16_t kWorshipped = msg::npc::kWorshipped;
constexpr uint16_t kShopGoods = NpcPackResponse::kTypeField;
// onEnter and onExit both walk this array, so a type added here is registered and removed without
// further code. It also needs a case in handleDialogReply or onReceived, or its reply is dropped
// silently.
constexpr uint16_t kListened[] = {kMissions,           kTalk,     kTopics,         kQuestions,
                                  kBattlefields,       kArena,    kDivorceAsked,   kForcedDivorceAsked,
                                  kDivorced,           kForcedDivorced, kRanking,  kWorshipped};

// Map types the leave entry knows.
constexpr uint8_t kSealBattleMap = 15;
constexpr uint8_t kWorldBossMap = 14;
constexpr uint8_t kEndlessTrialMap = 13;
constexpr uint8_t kQuizMap = 18;
constexpr uint8_t kWeddingMap = 17;

// The kText numbers are ids in the kWarning text table and are read through warning().
constexpr int kTextLeaveWorldBoss = 289;
constexpr int kTextLeaveEndless = 93;
constexpr int kTextLeaveQuiz = 328;
constexpr int kTextDivorced = 336;
constexpr int kTextForcedDivorced = 337;
constexpr int kTextForcedNamed = 333;
constexpr int kTextForcedKind2 = 347;
constexpr int kTextForcedKind3 = 348;
constexpr int kDivorcePopUp = 16;
constexpr int kForcedDivorcePopUp = 18;

// Shop kinds 0 to 4 open as they are, 5 opens as 6; others open nothing.
constexpr uint8_t kLastPlainShop = 4;
constexpr uint8_t kShopFive = 5;
constexpr int64_t kShopFiveOpensAs = 6;
// The label-48 shop stands for the shop numbered 4, not for the NPC.
constexpr uint32_t kNumberedShop = 4;

// Numbers of texts in the kNpcMenu table, counted from 1. An entry is recognised by comparing the
// clicked name with the text of its number, so if two labels had the same text, the branch tested
// first would take both.
enum Label {
    kRepair = 3,
    kShop4 = 4,
    kDepotLabel = 5,
    kBattlefields8 = 8,
    kShop9 = 9,
    kLegionNpc = 10,
    kMarryMessageLabel = 12,
    kTeleports = 13,
    kLegionBattle = 14,
    kBoards = 15,
    kMarketLabel = 16,
    kGiftCodes = 17,
    kArenaLabel = 18,
    kLeave = 19,
    kSupplyLabel = 21,
    kShop22 = 22,
    kTowerOfFate = 24,
    kShop26 = 26,
    kCoinExchangeLabel = 28,
    kRepairAll = 30,
    kMarryAppLabel = 39,
    kMarryHallLabel = 40,
    kDivorce = 41,
    kForcedDivorce = 42,
    kBoardsPage6 = 47,
    kNumberedShopLabel = 48,
    kBoardsPage5 = 49,
    kWorship = 50,
    kRankingBoards = 51,
    // Also the base for the tip texts: the rank kind is added to it, so kind 2 reads text 54.
    kRankingTipLabel = 52,
};

PopUpNode* popUpNode() { return GameScene::currentPopUps(); }

std::string warning(int id) { return UITextLookup::get(UITextLookup::kWarning, id); }

// The page of each ranking kind's leaderboard; 0 for none.
int rankingPage(uint8_t kind) {
    // Kind 3 goes to page 5, so the page cannot be worked out from the kind by arithmetic. The
    // caller takes 0 as "open nothing".
    switch (kind) {
        case 1: return 1;
        case 2: return 2;
        case 3: return 5;
        default: return 0;
    }
}

}  // namespace

// The ranking record exists from the start, so getRankingInfo can dereference it before any reply
// has come.
NpcMenu::NpcMenu() : rankingInfo(std::make_unique<NpcRankingInfo>()) {
    ownStack = std::make_unique<MenuManage>(this);
}

NpcMenu* NpcMenu::create(Npc* npc, int64_t tipValue) {
    // initFor copies the id through this pointer, so both the NPC and its id must exist before a
    // menu is made.
    if (npc == nullptr || npc->getUnitId() == nullptr) {
        sg2d::SGLogWarning("NpcMenu: no NPC to talk to");
        return nullptr;
    }
    auto* menu = new NpcMenu();
    s_current = menu;
    return ui::SetUpMaker::setUpOrDrop(menu, &NpcMenu::initFor, npc, tipValue);
}

NpcMenu* NpcMenu::getInstance() { return s_current; }

void NpcMenu::setAutoFightPause(AutoFightPause hook) { s_pauseHook = hook; }

NpcMenu::~NpcMenu() {
    // Pop-ups keep this menu as their listener; one left open would send its button press to a
    // destroyed object.
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    SendHandler::removeListenerFromAll(this);
    // Has no effect if onExit or close already lifted the pause, because a repeated value is
    // ignored.
    pauseAutoFight(false);
    // The stack's windows are children of the menu and go with it.
    ownStack.reset();
    // Counted objects: the menu gives back its reference instead of deleting them.
    if (missions != nullptr) missions->release();
    if (shopGoods != nullptr) shopGoods->release();
    if (s_current == this) s_current = nullptr;
}

bool NpcMenu::initFor(Npc* npc, int64_t tipValue) {
    labels.reserve(kNpcLabelCount);
    // Label n is stored at index n - 1; getLabel makes the same shift when reading.
    for (int n = 1; n <= kNpcLabelCount; ++n) labels.push_back(UITextLookup::get(UITextLookup::kNpcMenu, n));
    npcId = *npc->getUnitId();
    pendingTip = tipValue;
    // rankingInfoReady starts as true, so an NPC without a rank kind does not hold the window
    // back. For the others it drops here and rises again with a readable ranking reply.
    if (npc->getRankKind() != 0) {
        rankingInfoReady = false;
        SendHandler::sendBattlefield5C42(npc->getRankKind());
    }
    requestNpcData(npc);
    // update makes the check that builds the window, so without this the dialog would never
    // appear.
    scheduleUpdate();
    return true;
}

// With three labels loaded, 3 gives labels[2], while 0 and 4 give the empty text. That text is
// static, so the returned reference stays valid after the call.
const std::string& NpcMenu::getLabel(int n) const {
    static const std::string none;
    return n >= 1 && n <= int(labels.size()) ? labels[size_t(n - 1)] : none;
}

// Turns the NPC's functions into entries and asks only for the data the plan needs. Whatever is
// not asked for is marked as present at once, or update would wait for a reply that nobody
// requested.
void NpcMenu::requestNpcData(Npc* npc) {
    const NpcEntryPlan plan = planNpcEntries(npc->getFunctions());
    if (plan.asksTopics) {
        SendHandler::sendNpcQuestion3604(npcId);
    } else {
        topicsReady = true;
    }
    for (const NpcEntry& e : plan.entries) {
        // Labels and icons are filled in step: the same index in both lists describes one entry.
        entryLabels.push_back(getLabel(e.label));
        entryIcons.push_back(e.icon);
        sg2d::SGLogDebug("NpcMenu: entry %s", entryLabels.back().c_str());
    }
    if (plan.asksMissions) {
        SendHandler::sendNpcMissionListQuery(npcId);
    } else {
        // An empty list rather than null, because update reads null as "still waiting".
        missions = new NpcMissionList();
    }
}

Npc* NpcMenu::getNpc() const {
    GameWorld* w = worldscene::currentWorld();
    // The cast gives null for a unit that is not an Npc, so callers treat a missing world, a
    // missing unit and a unit of another kind alike.
    return w != nullptr ? dynamic_cast<Npc*>(w->findUnit(&npcId)) : nullptr;
}

qv_uiedit::UEComponent* NpcMenu::findEntryButton(const std::string& name) const {
    return window != nullptr ? window->findEntryButton(name) : nullptr;
}

void NpcMenu::onEnter() {
    // Listening starts before the request below goes out, so its reply cannot arrive unheard.
    for (uint16_t type : kListened) SendHandler::addListener(type, this);
    MenuController::onEnter();
    SendHandler::sendNpcQuestion3606(npcId);
    if (GameMenu::isOnHook()) pauseAutoFight(true);
}

void NpcMenu::onExit() {
    // The goods type is not in kListened and has to be removed by itself. Clearing the flag lets
    // shopRequest register again if the menu comes back on screen.
    SendHandler::removeListener(kShopGoods, this);
    shopListening = false;
    for (uint16_t type : kListened) SendHandler::removeListener(type, this);
    MenuController::onExit();
    pauseAutoFight(false);
}

void NpcMenu::pauseAutoFight(bool on) {
    // Only changes are passed on, so close, onExit and the destructor can each lift the pause
    // while the hook hears of it once.
    if (on == autoFightPaused) return;
    autoFightPaused = on;
    if (s_pauseHook != nullptr) s_pauseHook(kAutoFightPause, on);
}

void NpcMenu::update(float) {
    if (isClosing()) return;
    // The menu's own stack is driven from here; its windows get no update through it once the menu
    // is closing.
    ownStack->update();
    Npc* npc = getNpc();
    if (npc == nullptr) {
        sg2d::SGLog("NpcMenu: the NPC left the map, the dialog closes");
        close();
        return;
    }
    // Any negative value means no tip, so 0 still counts as one. The value is cleared before the
    // window opens, which keeps the tip to a single showing: 7 opens it with numbers {7}, and the
    // next frame finds -1.
    if (pendingTip >= 0) {
        const int64_t tip = pendingTip;
        pendingTip = -1;
        openOnHud(kRankingTip, MenuArgs{{tip}, {}});
    }
    // The last missing part opens this gate at the next update, and windowBuilt then shuts it for
    // good. A refused talk or topic reply counts as arrived, so the dialog can still open with
    // less in it.
    if (windowBuilt || missions == nullptr || !talkReceived || !topicsReady || !rankingInfoReady) return;
    buildWindow();
}

void NpcMenu::buildWindow() {
    Npc* npc = getNpc();
    setupWindow(true, ui::getVisibleSize());
    // Missions, topics and ranking are handed over as plain pointers; the menu remains their
    // owner.
    NpcDialogData data;
    data.talkText = talkText;
    data.entryLabels = entryLabels;
    data.entryIcons = entryIcons;
    data.missions = missions;
    data.topics = topics.get();
    data.ranking = rankingInfo.get();
    window = NpcMenuUI::create(npc, data, this);
    // Set even when no window came back, so update does not try again every frame.
    windowBuilt = true;
    if (window != nullptr) addChild(window, 0, kWindowTag);
}

void NpcMenu::close() {
    // The pause ends as soon as closing is accepted, without waiting for onExit.
    if (ui::closeWithPopUps(*this)) pauseAutoFight(false);
}

void NpcMenu::closeChild(int mode, sg2d::SGNode* child) {
    if (mode == 1) {
        close();
        return;
    }
    // The delayed removal reports back to this menu through onCloseChild.
    if (child != nullptr) CloseChild::closeLater(child, 0, this, true);
}

void NpcMenu::onCloseChild(int) {
    // Counterpart of hideWindow: the dialog was hidden when the child opened and would otherwise
    // stay out of sight.
    if (window != nullptr) window->setVisible(true);
}

void NpcMenu::openLegionPanel(Npc* npc) {
    NpcServicePanels::Factory make = NpcServicePanels::legionPanel();
    // A missing factory and a factory that returns null end the same way, with the dialog still
    // visible, because hiding it comes last.
    sg2d::SGNode* panel = make != nullptr ? make(this, npc) : nullptr;
    if (panel == nullptr) {
        sg2d::SGLog("NpcMenu: the legion NPC dialog is not there yet");
        return;
    }
    addChild(panel, 1);
    hideWindow();
}

void NpcMenu::hideWindow() {
    if (window != nullptr) window->setVisible(false);
}

MenuManage* NpcMenu::hudStack() const {
    // The stack this menu belongs to comes first; the scene's current windows stand in when it has
    // none.
    if (getMenuManage() != nullptr) return getMenuManage();
    return GameScene::currentWindows();
}

// Builds the argument order the service windows expect, with the NPC first: npcArgs({6}) gives the
// numbers {id, 6}.
MenuArgs NpcMenu::npcArgs(std::vector<int64_t> more) const {
    MenuArgs args;
    // The id keeps its 64 bits in the cast, so a very large one appears negative here and must be
    // cast back to unsigned when read.
    args.numbers.push_back(int64_t(npcId.toU64()));
    args.numbers.insert(args.numbers.end(), more.begin(), more.end());
    return args;
}

MenuController* NpcMenu::openOwn(const char* name, const MenuArgs& args) {
    return MenuOpeners::open(ownStack.get(), name, args);
}

MenuController* NpcMenu::openOnHud(const char* name, const MenuArgs& args) {
    return MenuOpeners::open(hudStack(), name, args);
}

void NpcMenu::shopRequest(const UnitId& id) {
    // Repeated clicks must not register the menu twice. The listener is in place before the
    // request is sent, so the goods find it.
    if (!shopListening) {
        SendHandler::addListener(kShopGoods, this);
        shopListening = true;
    }
    NpcPackRequest request(&id);
    SendHandler::sendRequest(&request);
}

void NpcMenu::openLeaderBoards(int page) {
    if (openOwn(kLeaderBoards, npcArgs({page})) == nullptr) {
        sg2d::SGLog("NpcMenu: no leaderboards to open");
    }
}

// ---- Entries

void NpcMenu::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    // A click can still come in while the menu is closing and must not open anything new.
    if (isClosing()) return;
    // Service entries carry their label text as their name, while "close", "task" and
    // "questiontopic" are fixed names that do not depend on the text table.
    const auto is = [&](int label) { return name == getLabel(label); };
    Npc* npc = getNpc();
    if (npc == nullptr) return;
    if (name == "close") {
        close();
    } else if (is(kLeave)) {
        leave();
    } else if (name == "task") {
        // Mission rows do nothing here.
    } else if (is(kShop4) || is(kShop9)) {
        shopRequest(npcId);
    } else if (is(kDepotLabel)) {
        openOnHud(kDepot, npcArgs());
    } else if (is(kMarketLabel)) {
        openOwn(kMarket, npcArgs());
    } else if (is(kSupplyLabel)) {
        openOwn(kSupply, npcArgs());
    } else if (is(kCoinExchangeLabel)) {
        openOwn(kCoinExchange, npcArgs());
    } else if (name == "questiontopic") {
        // The button's tag is the index into the topic list. A missing component gives -1, which
        // the range check below rejects together with a tag beyond the list.
        const int index = component != nullptr ? component->getTag() : -1;
        if (topics == nullptr || index < 0 || size_t(index) >= topics->topics.size()) {
            sg2d::SGLogWarning("NpcMenu: no question topic %d", index);
            return;
        }
        // Remembered for onQuestions, which writes it into the record that the question dialog
        // receives.
        chosenTopicId = topics->topics[size_t(index)].id;
        SendHandler::sendNpcQuestionTopicQuery(chosenTopicId);
        notice::startWaiting();
    } else if (is(kRepair) || is(kRepairAll)) {
        // The repair controller asks the cost, confirms and repairs here.
        openOwn(MenuOpeners::kRepair, MenuArgs{{is(kRepair) ? 1 : 2, int64_t(npcId.toU64())}, {}});
    } else if (is(kBattlefields8)) {
        SendHandler::sendBattlefieldListQuery();
        notice::startWaiting();
    } else if (is(kGiftCodes)) {
        openOwn(kGiftCode, MenuArgs{});
    } else if (is(kBoards)) {
        openOwn(kLeaderBoards, npcArgs({0}));
    } else if (is(kLegionNpc)) {
        openLegionPanel(npc);
    } else if (is(kLegionBattle)) {
        // Hidden only when a window really opened, or the player would be left with an empty
        // screen.
        if (openOwn(kLegionBattleNpc, npcArgs()) != nullptr) hideWindow();
    } else if (is(kShop22)) {
        shopRequest(npcId);
    } else if (is(kTeleports)) {
        if (NpcTransfer* list = NpcTransfer::create(this, npc)) {
            // Drawn at order 1, above the dialog, which sits at order 0.
            addChild(list, 1);
            hideWindow();
        }
    } else if (is(kArenaLabel)) {
        SendHandler::sendBattlefield5C27();
    } else if (is(kTowerOfFate)) {
        openOwn(MenuOpeners::kTowerOfFate, MenuArgs{{0}, {}});
    } else if (is(kShop26)) {
        shopRequest(npcId);
    } else if (is(kMarryMessageLabel)) {
        openOnHud(kMarryMessage, MenuArgs{});
    } else if (is(kMarryAppLabel)) {
        openOnHud(kMarryApp, MenuArgs{});
    } else if (is(kMarryHallLabel)) {
        openOnHud(kMarryHall, MenuArgs{});
    } else if (is(kDivorce)) {
        SendHandler::sendMarriage7217();
        notice::startWaiting();
    } else if (is(kForcedDivorce)) {
        SendHandler::sendMarriage7221();
        notice::startWaiting();
    } else if (is(kBoardsPage6)) {
        openLeaderBoards(6);
    } else if (is(kNumberedShopLabel)) {
        shopRequest(UnitId(kNumberedShop));
    } else if (is(kBoardsPage5)) {
        openLeaderBoards(5);
    } else if (is(kWorship)) {
        notice::startWaiting();
        SendHandler::sendBattlefield5C40(npc->getRankKind());
    } else if (is(kRankingBoards)) {
        // Page 0 is false in this condition, so a kind without a leaderboard opens nothing.
        if (const int page = rankingPage(npc->getRankKind())) openLeaderBoards(page);
    } else if (is(kRankingTipLabel)) {
        PopUpUI* tip =
            PopUpNode::addPopUp(popUpNode(), "specilatips", "",
                                UITextLookup::get(UITextLookup::kNpcMenu, kRankingTipLabel + npc->getRankKind()), this,
                                0, 0, 0, 0, false, ui::kWhite);
        if (tip != nullptr) tip->setOwnerKey(reinterpret_cast<intptr_t>(this));
    }
}

void NpcMenu::leave() {
    // Without user data the type is 0, which matches no branch below, so the entry does nothing.
    const uint8_t mapType = g_userData != nullptr ? g_userData->scene().sceneKind : 0;
    // The two names return as commands in actionPerformed. The "exit" ones send the request there;
    // the "back" ones have no branch, so declining sends nothing.
    const auto exitPopUp = [this](const char* ok, const char* cancel, int text) {
        PopUpNode::addPopUp(popUpNode(), ok, cancel, warning(text), this, 0, 0, 0, 0, false, ui::kWhite);
    };
    // The seal battle and the wedding map send their request at once; the other three ask the
    // player first.
    if (mapType == kSealBattleMap) {
        SendHandler::sendEvent6504(npcId);
    } else if (mapType == kWorldBossMap) {
        exitPopUp("exitworldboss", "backworldboss", kTextLeaveWorldBoss);
    } else if (mapType == kEndlessTrialMap) {
        exitPopUp("exitendless", "backendless", kTextLeaveEndless);
    } else if (mapType == kQuizMap) {
        exitPopUp("exitanswer", "backanswer", kTextLeaveQuiz);
    } else if (mapType == kWeddingMap) {
        SendHandler::sendMarriage7227();
    }
}

void NpcMenu::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || isClosing()) return;
    const std::string& command = action->getCommand();
    sg2d::SGLogDebug("NpcMenu: is %s", command.c_str());
    const auto is = [&](int label) { return command == getLabel(label); };
    if (command == "close") {
        close();
    } else if (command == "exitworldboss") {
        notice::startWaiting();
        SendHandler::sendWorldBossLeave(nullptr);
    } else if (command == "exitendless") {
        notice::startWaiting();
        SendHandler::sendEndlessTrialJoin(nullptr);
    } else if (command == "exitanswer") {
        notice::startWaiting();
        SendHandler::sendQuizLeave();
    } else if (command == "task") {
        const int i = action->getValue();
        // A row index outside the list, or a list not yet there, only empties the logged name.
        const bool known = missions != nullptr && i >= 0 && size_t(i) < missions->missions.size();
        sg2d::SGLogDebug("NpcMenu: do task-->%s", known ? missions->missions[size_t(i)].name.c_str() : "");
    } else if (is(kShop4)) {
        shopRequest(npcId);
    } else if (is(kDepotLabel)) {
        // The HUD's current window is hidden before the depot opens on that same stack.
        if (MenuManage* hud = hudStack()) hud->setCurrentMenuVisible(false);
        openOnHud(kDepot, npcArgs());
    } else if (is(kMarketLabel)) {
        openOwn(kMarket, npcArgs());
    } else if (is(kSupplyLabel)) {
        openOwn(kSupply, npcArgs());
    } else if (command == "questiontopic") {
        // The value here is the topic's id itself, not an index into the list as in
        // onComponentClicked.
        chosenTopicId = uint32_t(action->getValue());
        SendHandler::sendNpcQuestionTopicQuery(chosenTopicId);
        notice::startWaiting();
    } else if (is(kRepair) || is(kRepairAll)) {
        // Mode 1 is the kRepair entry and 2 is kRepairAll, the same numbers the repair window gets
        // in onComponentClicked.
        SendHandler::sendRepairQuery(is(kRepair) ? 1 : 2, npcId);
        notice::startWaiting();
    } else if (command == "repairok") {
        SendHandler::sendRepair(uint8_t(action->getValue()), npcId);
        notice::startWaiting();
    } else if (is(kBattlefields8)) {
        SendHandler::sendBattlefieldListQuery();
        notice::startWaiting();
    } else if (command == "devorce_ok") {
        SendHandler::sendMarriageDivorce();
        notice::startWaiting();
    } else if (command == "enforc_ok") {
        SendHandler::sendMarriageForcedDivorce();
        notice::startWaiting();
    }
}

// ---- Replies

void NpcMenu::onReceived(NetPackage* packet) {
    if (packet == nullptr || isClosing()) return;
    // Data for the dialog itself is used up here, even when it was refused or damaged, and does
    // not reach the service cases.
    if (handleDialogReply(packet)) return;
    // Any flag but 0 counts as a refusal here; onServiceList judges the flag by its own rule.
    const bool failed = packet->getFlag() != 0;
    switch (packet->getType()) {
        case kShopGoods: onShopGoods(packet); return;
        case kQuestions: onQuestions(packet); return;
        case kBattlefields: onServiceList(packet, kBattlefieldList); return;
        case kArena: onServiceList(packet, kArenaMenu); return;
        case kWorshipped: onWorshipped(packet); return;
        case kDivorceAsked: onDivorceAsked(packet); return;
        case kForcedDivorceAsked: onForcedDivorceAsked(packet); return;
        case kDivorced:
        case kForcedDivorced:
            notice::stopWaiting();
            if (failed) {
                notice::redServer(Response::readServerMessage(packet));
            } else {
                // Both outcomes share this case, so the packet type decides which success text is
                // shown.
                notice::own(warning(packet->getType() == kDivorced ? kTextDivorced : kTextForcedDivorced), ui::kGreen);
            }
            return;
        default: return;
    }
}

// The four replies the dialog waits for before it is built.
bool NpcMenu::handleDialogReply(NetPackage* packet) {
    const bool failed = packet->getFlag() != 0;
    switch (packet->getType()) {
        case kTalk:
            // Set before the flag is looked at: the greeting is optional, and a refused one must
            // not keep the dialog from opening.
            talkReceived = true;
            talkText = failed ? std::string() : packet->readString();
            // Validity is known only after the read, so a text that was cut short is dropped whole
            // instead of being shown in part.
            if (!packet->isValid()) talkText.clear();
            return true;
        case kTopics: {
            // Topics are optional as well: a refusal or damage still lets the dialog open, without
            // new topics.
            topicsReady = true;
            if (failed) return true;
            // Read into a fresh object, so that a damaged reply cannot spoil a list already held.
            auto next = std::make_unique<NpcTopics>();
            if (next->read(packet)) {
                topics = std::move(next);
            } else {
                sg2d::SGLogWarning("NpcMenu: damaged topic list dropped");
            }
            return true;
        }
        case kMissions: {
            ReplyHolder<NpcMissionList> list =
                ui::answer<NpcMissionList>(packet, kMissions, "NpcMenu", "a damaged mission list closes the dialog");
            if (!list) {
                // Without its missions the dialog would never show: say why and close.
                close();
                return true;
            }
            // The two releases differ: this one gives up the old list's reference, while the
            // holder's hands the new list over to the menu.
            if (missions != nullptr) missions->release();
            missions = list.release();
            return true;
        }
        case kRanking: {
            // A ranking that was asked for is required. The ready flag would stay false and the
            // window would never be built, so a refusal or damage closes the menu.
            if (failed) {
                notice::redServer(Response::readServerMessage(packet));
                close();
                return true;
            }
            NpcRankingInfo next;
            if (!next.read(packet)) {
                sg2d::SGLogWarning("NpcMenu: damaged ranking reply");
                close();
                return true;
            }
            *rankingInfo = next;
            rankingInfoReady = true;
            return true;
        }
        default: return false;
    }
}

// The caller becomes the owner and has to release the goods. A second call gives null until
// another goods reply has come in.
NpcPackResponse* NpcMenu::takeShopGoods() {
    NpcPackResponse* out = shopGoods;
    shopGoods = nullptr;
    return out;
}

void NpcMenu::onShopGoods(NetPackage* packet) {
    ReplyHolder<NpcPackResponse> goods =
        ui::answer<NpcPackResponse>(packet, kShopGoods, "NpcMenu", "damaged goods open no shop");
    if (!goods) return;
    ownStack->closeMenu();
    // The shop kind follows the goods record in the packet, so it can be read only after the
    // record has been decoded.
    const uint8_t kind = packet->readByte();
    if (!packet->isValid()) {
        sg2d::SGLogWarning("NpcMenu: goods reply without its shop kind");
        return;
    }
    // Goods that no window collected are released here. The new ones are stored before the shop
    // opens, so that it can fetch them through takeShopGoods.
    if (shopGoods != nullptr) shopGoods->release();
    shopGoods = goods.release();
    // Kind 3 opens as 3 and kind 5 as 6. Kind 7 leaves -1 and opens nothing; its goods stay with
    // the menu until the next reply or the destructor.
    int64_t opensAs = -1;
    if (kind <= kLastPlainShop) opensAs = kind;
    if (kind == kShopFive) opensAs = kShopFiveOpensAs;
    if (opensAs < 0) return;
    openOwn(kShop, npcArgs({opensAs}));
}

void NpcMenu::onQuestions(NetPackage* packet) {
    notice::stopWaiting();
    if (packet->getFlag() != 0) return;
    std::string message;
    ReplyHolder<AllQuestions> questions = decodeReply<AllQuestions>(packet, kQuestions, &message);
    if (!questions) return;
    questions->npcNumber = chosenTopicId;
    Npc* npc = getNpc();
    // The dialog takes over the questions with this call. The NPC window is hidden only if a
    // dialog was really made.
    if (NpcQuestion* dialog = NpcQuestion::create(this, npc, questions.release())) {
        addChild(dialog, 1);
        hideWindow();
    }
}

void NpcMenu::onServiceList(NetPackage* packet, const char* opener) {
    notice::stopWaiting();
    // These two also count flag 2 as success.
    const uint8_t flag = packet->getFlag();
    // Flag 2 goes on to decoding like 0; any other value shows the server's message and leaves the
    // open windows as they are.
    if (flag != 0 && flag != 2) {
        notice::redServer(Response::readServerMessage(packet));
        return;
    }
    // The record travels whole to the window opened by name.
    ReplyHolder<PvpMenuRecord> record(std::string(opener) == kBattlefieldList ? static_cast<PvpMenuRecord*>(new BattlefieldListResponse())
                                                                 : new PvpResponseToMenuInfo());
    if (!record->decode(packet)) {
        sg2d::SGLogWarning("NpcMenu: a damaged %s record dropped", opener);
        return;
    }
    // Comes after decoding, so a damaged reply does not cost the player the window already open.
    ownStack->closeMenu();
    MenuArgs args = npcArgs();
    // The window gets the record's content as arguments, so the record need not outlive this
    // function.
    args.reply = record->toArgs();
    if (openOwn(opener, args) != nullptr) hideWindow();
}

void NpcMenu::onWorshipped(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    // Read only to step over it: the tip is the second number, so a reply holding 5 and 120 gives
    // the tip 120.
    packet->readInt();
    const uint32_t tip = packet->readInt();
    // One check after both reads covers either number being missing.
    if (!packet->isValid()) {
        sg2d::SGLogWarning("NpcMenu: damaged worship reply");
        return;
    }
    GameScene* scene = GameScene::getInstance();
    // The scene rebuilds the dialog on the next frame: not from inside this callback.
    if (scene != nullptr) scene->openNpcMenuLater(npcId, int64_t(tip));
}

// Middle step of a divorce: the server's question becomes a pop-up, "devorce_ok" returns to
// actionPerformed and sends the actual request, and kDivorced later reports the outcome. The
// "devorce_no" command has no branch, so nothing is sent.
void NpcMenu::onDivorceAsked(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    const std::string text = packet->readString();
    if (!packet->isValid()) return;
    // The text comes from the server and is escaped so that its characters are shown as they are
    // instead of being read as markup.
    PopUpUI* shown = PopUpNode::addPopUp(popUpNode(), "devorce_ok", "devorce_no", qv::escapeMarkup(text), this, 1,
                                         kDivorcePopUp, 0, 0, false, ui::kWhite);
    if (shown != nullptr) shown->disableTouch();
}

void NpcMenu::onForcedDivorceAsked(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    ForcedDivorceInfo info;
    if (!info.read(packet)) {
        sg2d::SGLogWarning("NpcMenu: damaged forced-divorce reply");
        return;
    }
    std::string text;
    // Kinds 2 and 3 have fixed texts, and the named kind fills a name and a number into its
    // template. Any other kind leaves the text empty, and no question is shown.
    if (info.kind == 3) {
        text = warning(kTextForcedKind3);
    } else if (info.kind == 2) {
        text = warning(kTextForcedKind2);
    } else if (info.kind == ForcedDivorceInfo::kKindNamed) {
        // Only the name is escaped; the template comes from the game's own text table and may
        // carry markup.
        text = qv::formatPlaceholders(warning(kTextForcedNamed), qv::escapeMarkup(info.name), int(info.number));
    }
    if (text.empty()) return;
    PopUpUI* shown = PopUpNode::addPopUp(popUpNode(), "enforc_ok", "enforc_no", text, this, 0, kForcedDivorcePopUp, 0,
                                         0, false, ui::kWhite);
    if (shown != nullptr) shown->disableTouch();
}

}  // namespace quorvel
