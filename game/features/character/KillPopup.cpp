/*
 * Runs the death window from loading the layout to sending the player's choice. init picks the
 * normal, world-boss or snow-battle look from the scene kind, and the two flags it sets steer
 * which countdown holder and price parts later calls touch. setCountdown and setLevelThresholds
 * only store numbers, so they belong before startCountdown, which draws them and starts the
 * one-second tick. Clicks become revive requests, a question or the social frame, and the answer
 * to the question comes back through actionPerformed.
 */
#include "game/features/character/KillPopup.h"

#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/UserData.h"
#include "game/features/character/CharacterSupport.h"
#include "game/net/SendHandler.h"
#include "game/ui/LabelText.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TextShow.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

using ui::setText;

// The window built last, or null. It owns nothing: the constructor sets it and the destructor
// clears it.
KillPopup* g_killPopup = nullptr;

constexpr int kWorldBossMap = 14;
constexpr int kSnowBattleMap = 16;
constexpr int kKillerModeNoRevenge = 1;
constexpr int kTextLeaveWorldBoss = 289;
constexpr int kTextKilledBy = 322;
constexpr int kTextKilledByFoe = 323;
constexpr int kSocialGroup = 4;
constexpr int kFoeTab = 29;
constexpr int kBlackList = 1;
constexpr float kSecond = 1.0f;
constexpr float kNormalOffset = 10;
constexpr const char* kLeaveCommand = "exitworldboss";
constexpr const char* kStayCommand = "backworldboss";
const float kBlack[4] = {0, 0, 0, 1};

std::string number(int v) { return qv::formatPlaceholders("{0%d}", v); }

}  // namespace

KillPopup* KillPopup::create() {
    return ui::inited(new KillPopup());
}

KillPopup::KillPopup() {
    sg2d::SGLogDebug("KillPopup: KillPopup");
    g_killPopup = this;
}

KillPopup::~KillPopup() {
    // The timer and any open question have this object as their target, so both are ended before
    // it dies; otherwise a tick or an answer could reach freed memory.
    unschedule(schedule_selector(KillPopup::countDown));
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    // The test protects a newer window: if a second one was built while this one still lived, the
    // pointer already names the second and must stay.
    if (g_killPopup == this) g_killPopup = nullptr;
}

KillPopup* KillPopup::getInstance() { return g_killPopup; }

bool KillPopup::init() {
    setupWindow(true, ui::getVisibleSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "KillPopup");
    if (surface == nullptr) return false;
    // Without user data the kind is 0, which matches neither special map, so the normal look is
    // kept.
    const int kind = g_userData != nullptr ? g_userData->scene().sceneKind : 0;
    worldBoss = kind == kWorldBossMap;
    snowBattle = kind == kSnowBattleMap;
    // Both parts start hidden. setKillerInfo reveals "fuchoubut" for a named killer, and the
    // world-boss branch below swaps "miao" and "b1" for "miao1" and "b3".
    ui::UESurfaceNode::setShown(surface, "fuchoubut", false);
    ui::UESurfaceNode::setShown(surface, "miao1", false);
    if (worldBoss) {
        for (const char* name : {"miao", "b1"}) ui::UESurfaceNode::setShown(surface, name, false);
        for (const char* name : {"miao1", "b3"}) ui::UESurfaceNode::setShown(surface, name, true);
    }
    if (snowBattle) {
        for (const char* name : {"gs", "jiage", "gs1", "biankuang", "b2"}) {
            ui::UESurfaceNode::setShown(surface, name, false);
        }
    }
    setText(surface, "diamondshowed", number(g_userData != nullptr ? g_userData->getDiamond() : 0));
    return true;
}

// startCountdown and countDown both find the holder through here, so the label is looked for where
// it was put. It depends on worldBoss, which init must have set.
const char* KillPopup::countdownHolder() const { return worldBoss ? "miaosh1" : "miaosh"; }

// Stores one second less than given: 30 becomes 29, and 29 is the first number drawn. A 0 leaves
// the stored value alone instead of turning it into -1.
void KillPopup::setCountdown(int seconds) {
    if (seconds != 0) countdown = seconds - 1;
}

void KillPopup::setTexts(const std::string& first, const std::string& second) {
    firstText = first;
    secondText = second;
}

void KillPopup::setLevelThresholds(int first, int second) {
    firstLevelThreshold = first;
    secondLevelThreshold = second;
}

void KillPopup::startCountdown() {
    schedule(schedule_selector(KillPopup::countDown), kSecond);
    if (qv_uiedit::UEComponent* holder = surface->findComponent(countdownHolder())) {
        // An earlier label is removed first, so a second call does not leave two numbers under one
        // tag.
        holder->removeChildByTag(kCountdownTag, true);
        if (sg2d::SGLabelTTF* label =
                sg2d::SGLabelTTF::createWithStringFontStyle(number(countdown).c_str(), "Arial", 18, 8, 0xFF0000, 0)) {
            const sg2d::SGSize& size = holder->getContentSize();
            label->setAnchorPoint(sg2d::SGPoint(1, 0.5f));
            // The anchor is the right edge, so longer numbers grow to the left. In a holder 80
            // wide the number ends at 40 on a world-boss map and at 30 elsewhere.
            label->setPosition(sg2d::SGPoint(size.width / 2 - (worldBoss ? 0 : kNormalOffset), size.height / 2));
            label->setScaleY(-1);
            holder->addChild(label, 1, kCountdownTag);
        }
    }
    User* me = character::localPlayer();
    const int level = me != nullptr ? me->getLevel() : 0;
    const struct {
        int threshold;
        const char* label;
    } notices[] = {{firstLevelThreshold, "djbz"}, {secondLevelThreshold, "djbz1"}};
    // A notice is written only when the level is below its threshold: level 25 against 30 writes
    // "25", against 20 it writes nothing. Without a player the level counts as 0.
    for (const auto& n : notices) {
        if (level < n.threshold) setText(surface, n.label, number(level));
    }
}

// Both counters stop at 0 while the timer runs on, so the label rests at 0 and nothing is sent
// from here. The label is found by its tag on each tick; if it or its holder is absent, only the
// drawing is skipped.
void KillPopup::countDown(float) {
    if (countdown > 0) --countdown;
    if (secondCounter > 0) --secondCounter;
    qv_uiedit::UEComponent* holder = surface->findComponent(countdownHolder());
    if (auto* label = holder != nullptr ? dynamic_cast<sg2d::SGLabelTTF*>(holder->getChildByTag(kCountdownTag))
                                        : nullptr) {
        label->setString(number(countdown).c_str());
    }
}

void KillPopup::setRevivePrice(int itemCount) {
    // init hid the price parts for the snow battle, and returning here keeps them hidden.
    if (snowBattle) return;
    if (surface->findComponent("jiage") == nullptr || surface->findComponent("gs") == nullptr ||
        surface->findComponent("gs1") == nullptr) {
        sg2d::SGLogWarning("KillPopup: the price components are missing");
        return;
    }
    // A count of 0 shows "jiage" alone. Any other count shows "gs" and "gs1" instead, so 3 hides
    // "jiage" and writes "3".
    ui::UESurfaceNode::setShown(surface, "jiage", itemCount == 0);
    ui::UESurfaceNode::setShown(surface, "gs", itemCount != 0);
    ui::UESurfaceNode::setShown(surface, "gs1", itemCount != 0);
    if (itemCount != 0) setText(surface, "gs1", number(itemCount));
}

// Mode 1 takes the plain line and hides the revenge button; another mode with a name takes the foe
// line and shows it. Another mode without a name leaves textId at 0, so the button and any earlier
// line stay as they were.
void KillPopup::setKillerInfo(int mode, const std::string& killerName) {
    int textId = 0;
    if (mode == kKillerModeNoRevenge) {
        ui::UESurfaceNode::setShown(surface, "fuchoubut", false);
        textId = kTextKilledBy;
    } else if (!killerName.empty()) {
        ui::UESurfaceNode::setShown(surface, "fuchoubut", true);
        ui::UESurfaceNode::setShown(surface, "mianzhantixing", true);
        textId = kTextKilledByFoe;
    }
    qv_uiedit::UEComponent* holder = surface->findComponent("sharenxinxi");
    if (textId == 0 || holder == nullptr) return;
    holder->removeChildByTag(kKillerLineTag, true);
    // The name is the server's: it never opens a tag of the line.
    const std::string line = "<f color=\"ffffffff\">" +
                             qv::formatPlaceholders(character::text(UITextLookup::kWarning, textId),
                                                    qv::escapeMarkup(killerName)) +
                             "</f>";
    TextShow* show = TextShow::create(0, 0, kBlack);
    if (show == nullptr) return;
    const int centre = 1;
    show->appendXml(line.c_str(), &centre);
    show->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    const sg2d::SGSize& size = holder->getContentSize();
    show->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    holder->addChild(show, 0, kKillerLineTag);
}

// "close" and "b1" send the request and close at once. "b2" puts up the waiting indicator and
// leaves the window open, and "b3" sends nothing until its question is answered.
void KillPopup::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close" || name == "b1") {
        SendHandler::sendRevive(kReviveAtPoint);
        requestClose();
    } else if (name == "b2") {
        notice::startWaiting();
        SendHandler::sendRevive(kReviveInPlace);
    } else if (name == "b3") {
        PopUpNode::addPopUp(character::popUps(), kLeaveCommand, kStayCommand,
                            character::text(UITextLookup::kWarning, kTextLeaveWorldBoss), this, 0, 0, 0, 0, false,
                            ui::kWhite);
    } else if (name == "fuchoubut") {
        // The black list opened on its foe page, as the frame's tab.
        MenuController* page = MenuOpeners::make(MenuOpeners::kFriendList, MenuArgs{{kBlackList, 0, 1}, {}});
        if (MenuManage* stack = getMenuManage(); stack != nullptr && page != nullptr) {
            stack->addMenu(ChildMenuUI::create(kSocialGroup, kFoeTab, page), 0);
        }
    }
}

// Only the leave command acts. The stay command, or an event without an action, sends nothing and
// leaves the window up.
void KillPopup::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || action->getCommand() != kLeaveCommand) return;
    notice::startWaiting();
    SendHandler::sendWorldBossLeave(nullptr);
}

}  // namespace quorvel
