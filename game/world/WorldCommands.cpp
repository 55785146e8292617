// The commands the world answers: the HUD's action buttons and the answers
// of the pop-ups it raised (each button carries a command and a value), the
// answers and lapses the features added for the questions they raised with
// the world as listener, the back key, the window openers other code hands
// out as callbacks and the death window.
#include <string>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "game/core/Fast.h"
#include "game/core/MainController.h"
#include "game/core/SkillFast.h"
#include "game/core/SkillShow.h"
#include "game/core/UserData.h"
#include "game/net/OwnedTable.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/GameMenu.h"
#include "game/ui/GameMessCountdown.h"
#include "game/ui/MenuManage.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/RewardHubCloser.h"
#include "game/ui/UITextLookup.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Parabola.h"
#include "game/world/User.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

constexpr int kMayNotActText = 121;
constexpr int kItemCoolingText = 125;
constexpr int kDungeonExitText = 104;
constexpr int kDungeonExitTitle = 175;
constexpr int kParabolaZ = 999;
// The windows the world opens by name; each feature registers its own.
constexpr const char* kDeathWindow = MenuOpeners::kKillPopup;
constexpr const char* kMountsWindow = "CMountsUI";
constexpr const char* kItemDetailWindow = "ItemDetail";
constexpr int kTitleTab = 20;
constexpr int kMapKindNoPrice = 16;

using worldmessages::windows;

// Closes the current window and opens the named one, unless it is already
// the current one; a name no feature registered is only logged.
void openInPlace(const char* name, const MenuArgs& args = {}) {
    MenuManage* stack = windows();
    if (stack == nullptr) return;
    if (!MenuOpeners::has(name)) {
        sg2d::SGLogWarning("GameWorld: no window registered as %s", name);
        return;
    }
    stack->closeMenu();
    MenuOpeners::open(stack, name, args, 0);
}

struct AddedCommand {
    GameWorld::CommandRun fn;
    std::string owner;
};

OwnedTable<AddedCommand, std::string>& addedCommands() {
    static OwnedTable<AddedCommand, std::string> commands{{"GameWorld", "answer", "is", "command ", "", "'s"}};
    return commands;
}

struct AddedLapse {
    GameWorld::LapseRun fn;
    std::string owner;
};

OwnedTable<AddedLapse, int>& addedLapses() {
    static OwnedTable<AddedLapse, int> lapses{{"GameWorld", "lapse", "is", "pop-up ", "'s lapse", "'s"}};
    return lapses;
}

}  // namespace

void GameWorld::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) {
        return;
    }
    runCommand(action->getCommand(), action->getValue());
}

void GameWorld::runCommand(const std::string& command, int value) {
    if (runOwnCommand(this, command, value)) return;
    if (const AddedCommand* c = addedCommands().find(command)) c->fn(value);
}

bool GameWorld::runOwnCommand(GameWorld* world, const std::string& command, int value) {
    using Run = void (*)(GameWorld&, int);
    struct Command {
        const char* name;
        Run run;
    };
    static const Command kCommands[] = {
        {"fast", [](GameWorld& w, int slot) { w.useQuickSlot(slot); }},
        // The guide's "rightpad" step ends here once the guide is built.
        {"ok", [](GameWorld& w, int) { w.onAttack(0); }},
        {"pvp", [](GameWorld&, int) { SendHandler::sendWorldAC01(); }},
        {"answer_join_ok",
         [](GameWorld&, int) {
             notice::startWaiting();
             SendHandler::sendQuiz6F03(1);
         }},
        {"answer_join_no",
         [](GameWorld&, int) {
             notice::startWaiting();
             // The store leaves the quiz as the refusal is sent.
             SendHandler::sendQuiz6F03(0);
         }},
        {"backrole", [](GameWorld& w, int) { w.backToRoleSelect(); }},
        {"backlogin", [](GameWorld& w, int) { w.returnToLogin(); }},
        {"uc_exit", [](GameWorld&, int) { SendHandler::sendLeaveInstance(); }},
        {"uc_back",
         [](GameWorld&, int) {
             PopUpUI* exitQuestion = PopUpNode::findPopUpById(kDungeonExitPopUp);
             GameScene* scene = GameScene::getInstance();
             if (exitQuestion == nullptr || scene == nullptr) return;
             if (GameMessCountdown* c = scene->showMessCountdown()) {
                 c->setMessage(UITextLookup::get(6, kDungeonExitText), exitQuestion->getCountdownLeft(),
                               UITextLookup::get(6, kDungeonExitTitle));
             }
         }},
        {"pkrobot_surrender",
         [](GameWorld&, int) {
             notice::startWaiting();
             SendHandler::sendSurrender();
         }},
        {"slicedDownload", [](GameWorld&, int) { MainController::getInstance()->goSlicedDownload(); }},
    };
    for (const Command& c : kCommands) {
        if (command == c.name) {
            if (world != nullptr) c.run(*world, value);
            return true;
        }
    }
    return false;
}

bool GameWorld::addCommand(const char* name, CommandRun run, const char* owner) {
    if (name == nullptr) return false;
    // The world's own answers come first: a feature's of the same name would never run.
    if (runOwnCommand(nullptr, name, 0)) {
        sg2d::SGLogWarning("GameWorld: command %s is the world's own, %s's refused", name,
                           owner != nullptr ? owner : "?");
        return false;
    }
    return addedCommands().add(name, AddedCommand{run, {}}, owner);
}

bool GameWorld::addLapse(int popUpId, LapseRun run, const char* owner) {
    return addedLapses().add(popUpId, AddedLapse{run, {}}, owner);
}

// The value is the slot's index on the bar: the entry is looked up here, so
// a button never hands the world a pointer that may have been replaced.
void GameWorld::useQuickSlot(int slot) {
    if (user == nullptr) {
        return;
    }
    if (user->canAct() == 0) {
        notice::red(6, kMayNotActText);
        return;
    }
    Fast* entry = user->getQuickSlot(slot);
    if (entry == nullptr) {
        sg2d::SGLogWarning("GameWorld: quick slot %d is not on the bar", slot);
        return;
    }
    if (entry->isAnySkill()) {
        SkillFast* skill = dynamic_cast<SkillFast*>(entry);
        const std::string name =
            skill != nullptr && skill->getSkillShow() != nullptr ? skill->getSkillShow()->name : std::string();
        sg2d::SGLogDebug("WorldCommands: do skill fast %s", name.c_str());
        useSkillOnTarget(skill, 0, 0);
    } else if (entry->isItem()) {
        sg2d::SGLogDebug("WorldCommands: do item fast");
        if (entry->getCooldownRemaining() <= 0) {
            user->useItemSlot(entry);
        } else {
            notice::red(6, kItemCoolingText);
        }
    }
}

void GameWorld::backToRoleSelect() {
    sg2d::SGLogDebug("MainController: clearFlag true2");
    MainController::setClearDataPending(1);
    MainController::setLoginEntryMode(3);
    MainController::getInstance()->changeScene(MainController::kSceneLogin);
}

void GameWorld::onPopUpTimeOver(int popUpId) {
    if (const AddedLapse* lapse = addedLapses().find(popUpId)) lapse->fn();
}

void GameWorld::onMicroblogShared() {
    SendHandler::sendActivity3C0D(1);
    notice::startWaiting();
}

void GameWorld::keyBackClicked() {
    if (GameScene* scene = GameScene::getInstance()) {
        scene->wakeUp(0);
        scene->doBackKey();
    }
    sg2d::SGLogDebug("WorldCommands: keyBackClicked");
}

void GameWorld::keyMenuClicked() {}

void GameWorld::showDeathWindow(int, int price, int countdown, int value2, const std::string& text1,
                                const std::string& text2, int value3, int killerValue,
                                const std::string& killerText, int mode) {
    notice::stopWaiting();
    // The own death: whatever the hero was doing ends with it.
    if (auto* own = dynamic_cast<User*>(Player::getLocalPlayer())) own->dropOrders();
    MenuManage* stack = windows();
    if (stack == nullptr) return;
    if (!MenuOpeners::has(kDeathWindow)) {
        sg2d::SGLogWarning("GameWorld: no window registered as %s", kDeathWindow);
        return;
    }
    const int shownPrice = g_userData != nullptr && g_userData->scene().sceneKind == kMapKindNoPrice ? -1 : price;
    MenuArgs args{{mode, value3, countdown, value2, shownPrice, killerValue}, {text1, text2, killerText}};
    // A guide holding the player's hand keeps the window for its end.
    NewPlayerHelper* guide = NewPlayerHelper::getInstance();
    if (guide != nullptr && guide->isForcing()) {
        guide->deferKillNotice(std::vector<int32_t>(args.numbers.begin(), args.numbers.end()), args.texts);
        return;
    }
    stack->closeMenu();
    MenuOpeners::open(stack, kDeathWindow, args, 0);
}

void GameWorld::openMounts() { openInPlace(kMountsWindow); }

void GameWorld::openSoulMenu() { openInPlace(MenuOpeners::kSoulMenu); }

void GameWorld::openPetCards() { openInPlace(MenuOpeners::kPetCardHub); }

void GameWorld::openTitleTab() {
    openInPlace(MenuOpeners::kTabbedFrame, MenuArgs{{ChildMenuUI::kCharacterGroup, kTitleTab}, {}});
    SendHandler::sendTitleListQuery();
}

// An item notice's tap is the bag feature's (its notice shower opens the
// item's detail); a node handed here names no item the world could open.
void GameWorld::openItemDetailOf(sg2d::SGNode* node) {
    if (node == nullptr) return;
    sg2d::SGLogWarning("GameWorld: no %s for a node without an item", kItemDetailWindow);
}

// A reward notice's tap: the rewards hub with the notice's two values,
// unless one is open already.
void GameWorld::openRewardWindow(uint32_t first, uint32_t second) {
    if (RewardHubCloser::isOpen()) return;
    MenuManage* stack = windows();
    if (stack == nullptr) return;
    stack->closeMenu();
    MenuOpeners::open(stack, MenuOpeners::kRewardCentre, MenuArgs{{first, second}, {}}, 0);
}

// The shortcut buttons' own updates come with the shortcut bar.
void GameWorld::stopMainUiSchedule() { sg2d::SGLogDebug("GameWorld: no shortcut bar to stop"); }

void GameWorld::throwParabola(const sg2d::SGPoint& from, const sg2d::SGPoint& to, int value,
                              ui::ActionListener* listener) {
    ui::Action* action = new ui::Action("");
    action->setValue(value);
    Parabola* p = Parabola::create(from, to, listener, action);
    action->release();
    if (p != nullptr) addChild(p, kParabolaZ);
}

}  // namespace quorvel
