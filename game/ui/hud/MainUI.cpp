/*
 * Builds the in-game HUD and keeps its controls in step with the game's state. init() lays out the
 * function button row, then adds the touch controls, panels and strips, some of them made by
 * factories that must be registered before it runs. Button presses reach actionPerformed, which
 * acts on the HUD or opens windows on the game menu's stack. The local user reports target changes
 * to onTargetSelected and onTargetCleared, which keep the target panel and skill pad in agreement.
 * setHudVisible lets a menu hide and restore most of this while it covers the screen.
 */
#include "game/ui/Notices.h"
#include "game/ui/hud/MainUI.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/GameUtils.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/GameMenu.h"
#include "game/ui/ImageButton.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/VoiceHud.h"
#include "game/ui/hud/BackLog.h"
#include "game/ui/hud/GoElsewhere.h"
#include "game/ui/hud/HudMarks.h"
#include "game/ui/hud/HudRules.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/RightPad.h"
#include "game/ui/hud/SoulButton.h"
#include "game/ui/hud/TargetUI.h"
#include "game/ui/hud/TouchHeroIcon.h"
#include "game/ui/hud/TouchSmallMap.h"
#include "game/ui/hud/TouchWheel.h"
#include "game/world/GameMap.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

// Set by the constructor, so getInstance() can return a HUD whose init has not run yet and whose
// parts are still null.
MainUI* s_instance = nullptr;
MainUI::TaskPanelFactory s_taskPanelFactory = nullptr;

constexpr const char* kButtonPicture = "ui_edit/res/big_picture/bui/cd{0%d}.png";
constexpr int kDungeonLastTab = 5;
constexpr int kFunctionMenuSource = 4;
// The function menu's window type, told to a window below it as it closes.
constexpr int kFunctionMenuType = 2;
constexpr uint8_t kDungeonStateChosen = 4;
constexpr float kRowFromRight = 328;  // 128 + 240 - 40
constexpr float kRowFromTop = 40;
constexpr float kButtonStep = 60;
// Scene kinds where button 2 opens the function menu instead of the dungeon.
constexpr uint8_t kSceneKindHome = 1;
constexpr uint8_t kSceneKindCamp = 19;
constexpr uint8_t kSceneKindSnowBattle = 16;
// First level at which the auto-fight rule no longer applies: it can hold at 29 but not at 30.
constexpr int kAutoFightFreeLevel = 30;
constexpr int kVoiceButtonTag = 13;

// value is the action value that actionPerformed switches on; normal and pressed are picture
// numbers for buttonPicture.
struct ButtonSpec {
    int value;
    int normal;
    int pressed;
};
// The row's order is part of the logic. The position gives the button's tag, and other methods
// address buttons by index: 0 rewards, 1 activities, 2 dungeon, 3 and 4 the auto-fight pair.
// Reordering means changing those indices too.
constexpr ButtonSpec kButtons[MainUI::kButtonCount] = {
    {MainUI::kRewardCentre, 23, 24},     {MainUI::kActivityList, 27, 28}, {MainUI::kDungeon, 21, 22},
    {MainUI::kAutoFightSettings, 25, 26}, {MainUI::kStopAutoFight, 29, 30},
};

// Looked up afresh on each use and null while there is no scene or game menu, so callers must
// allow for null.
MenuManage* hudStack() {
    GameScene* scene = GameScene::getInstance();
    GameMenu* menu = scene != nullptr ? scene->getGameMenu() : nullptr;
    return menu != nullptr ? menu->getMenuManage() : nullptr;
}

void closeEveryWindow() {
    if (MenuManage* stack = hudStack()) stack->closeMenu();
}

// Null both when there is no local player and when that player is not a User.
User* localUser() { return dynamic_cast<User*>(Player::getLocalPlayer()); }

int localLevel() {
    Player* p = Player::getLocalPlayer();
    return p != nullptr ? p->getLevel() : 0;
}

// Reads as 0 without user data, which matches none of the special scene kinds above.
uint8_t sceneKind() { return g_userData != nullptr ? g_userData->scene().sceneKind : 0; }

sg2d::SGSprite* buttonPicture(int number) {
    const std::string path = qv::formatPlaceholders(kButtonPicture, number);
    sg2d::SGSprite* s = ui::UIResourcesManage::createSprite(path.c_str());
    if (s == nullptr) sg2d::SGLogWarning("MainUI: no picture %s", path.c_str());
    return s;
}

// A node drawn now (it and every parent shown), as a box in window pixels
// from the window's top-left, y down.
bool boxOnScreen(sg2d::SGNode* n, sg2d::SGRect* box) {
    if (n == nullptr) return false;
    // A node's own flag says nothing about its parents, so one hidden ancestor anywhere up the
    // chain rules the node out.
    for (sg2d::SGNode* p = n; p != nullptr; p = p->getParent()) {
        if (!p->isVisible()) return false;
    }
    const sg2d::SGSize size = n->getContentSize();
    if (size.width <= 0 || size.height <= 0) return false;
    // Opposite corners are converted and then sorted with min and max, because a node or parent
    // with scaleY -1 swaps top and bottom.
    const sg2d::SGPoint a = n->convertToWorldSpace(sg2d::SGPoint(0, 0));
    const sg2d::SGPoint b = n->convertToWorldSpace(sg2d::SGPoint(size.width, size.height));
    const sg2d::SGPoint origin = ui::getVisibleOrigin();
    // World y grows upwards while the box counts down from the top edge. With the origin at 0 and
    // a visible height of 640, corners at y 100 and 160 give a box top of 480 and a height of 60.
    const float top = origin.y + ui::getVisibleSize().height;
    *box = sg2d::SGRect(std::min(a.x, b.x) - origin.x, top - std::max(a.y, b.y), std::fabs(b.x - a.x),
                        std::fabs(b.y - a.y));
    return true;
}

// The controls that stand over the map wherever it scrolls: the wheel, the
// attack and skill buttons, the soul button.
std::vector<sg2d::SGRect> fixedControlBoxes() {
    std::vector<sg2d::SGRect> boxes;
    MainUI* hud = MainUI::getInstance();
    // A HUD that is not on the running stage covers nothing, so the list stays empty.
    if (hud == nullptr || !hud->isRunning()) return boxes;
    std::vector<sg2d::SGNode*> controls;
    if (TouchWheel* w = hud->getWheel()) controls.push_back(w->getBase());
    // May add a null pointer, as may the pad's buttons; boxOnScreen turns those down in the loop
    // below.
    controls.push_back(hud->getSoulButton());
    if (RightPad* pad = hud->getRightPad()) {
        controls.push_back(pad->getMainButton());
        for (int i = 0; i < RightPad::kSlotCount; ++i) controls.push_back(pad->getSlotButton(i));
    }
    sg2d::SGRect box;
    for (sg2d::SGNode* n : controls) {
        if (boxOnScreen(n, &box)) boxes.push_back(box);
    }
    return boxes;
}

}  // namespace

MainUI::MainUI() {
    s_instance = this;
    // Starts with the object itself, not with init, so the tick has to cope with missing user data
    // and missing buttons.
    schedule(schedule_selector(MainUI::onDungeonTick), kDungeonTickSeconds);
}

MainUI::~MainUI() {
    unschedule(schedule_selector(MainUI::onDungeonTick));
    // Open pop-ups that report to this HUD are closed first, or they would keep a pointer to a
    // destroyed listener.
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    // The user may already report to a newer HUD, so the listener is cleared only if it is still
    // this one.
    if (User* u = localUser(); u != nullptr && u->getTargetListener() == this) u->setTargetListener(nullptr);
    if (s_instance == this) s_instance = nullptr;
}

// Only constructs the object; the buttons and controls come from init, which is not called here.
// The result is autoreleased, so the caller has to attach or retain it to keep it.
MainUI* MainUI::create() {
    MainUI* hud = new MainUI();
    hud->autorelease();
    return hud;
}

MainUI* MainUI::getInstance() { return s_instance; }

void MainUI::setTaskPanelFactory(TaskPanelFactory factory) { s_taskPanelFactory = factory; }
namespace {
MainUI::PartFactory s_chatStripFactory = nullptr;
}  // namespace

void MainUI::setChatStripFactory(PartFactory factory) { s_chatStripFactory = factory; }

namespace {
// One slot for each value a uint8_t can take, so a scene kind is always a valid index and needs no
// range check. An empty slot means the default pad.
MainUI::SkillPadFactory s_skillPadFactories[256] = {};
}  // namespace

void MainUI::setSkillPadFactory(uint8_t kind, SkillPadFactory factory) { s_skillPadFactories[kind] = factory; }

bool MainUI::init() {
    const sg2d::SGSize size = ui::getVisibleSize();
    const sg2d::SGPoint offset = ui::getVisibleOffset();
    // The row is measured from the right edge. With a width of 960 and no offset, x0 is 632 and
    // the buttons stand at 632, 692, 752 and 812, the fifth sharing 812 with the fourth.
    const float x0 = size.width - offset.x - kRowFromRight;
    const float y = size.height - offset.y - kRowFromTop;
    for (int i = 0; i < kButtonCount; ++i) {
        const ButtonSpec& spec = kButtons[i];
        // Both auto-fight buttons share one place: only one shows at a time.
        const float x = x0 + kButtonStep * std::min(i, 3);
        int value = spec.value;
        // Only the action changes; the button keeps its index, its tag and the dungeon pictures.
        if (i == 2 && (sceneKind() == kSceneKindHome || sceneKind() == kSceneKindCamp)) value = kFunctionMenu;
        addFunctionButton(i, value, spec.normal, spec.pressed, x, y);
    }
    if (g_userData != nullptr) {
        if (HudMarks::isOn(HudMarks::kRewards)) highlightFunctionButton(0);
        if (HudMarks::isOn(HudMarks::kActivities)) highlightFunctionButton(1);
        // A counter still running means the glow is due. It is put back for this new HUD, and
        // onDungeonTick takes it off when the counter reaches 0. In home and camp scenes button 2
        // is the function menu, so it gets none.
        if (sceneKind() != kSceneKindHome && sceneKind() != kSceneKindCamp && g_userData->notices().hudCounter > 0) {
            setDungeonHighlight(true);
        }
        // Runs before the strip is made further down, which reads the changed mark to decide
        // whether to show the undercity count.
        if (sceneKind() != kSceneKindHome) {
            g_userData->setChallengeGoalsReady(0);
            g_userData->clearChallengeGoals();
            g_userData->setChallengeGoalsChanged(0);
        }
    }
    const bool onHook = GameMenu::isOnHook();
    ui::ImageButton* b3 = getFunctionButton(3);
    ui::ImageButton* b4 = getFunctionButton(4);
    if (b4 != nullptr) b4->setVisible(onHook);
    if (b3 != nullptr) b3->setVisible(autoFightRuleHolds() ? onHook : !onHook);
    addControls();

    // The destructor takes this registration back.
    if (User* u = localUser()) u->setTargetListener(this);
    if (s_chatStripFactory != nullptr) {
        if (sg2d::SGNode* chat = s_chatStripFactory()) addChild(chat, 1, kChatStripTag);
    }

    // Kept in a member because setHudVisible later switches its second row.
    strip = MailRepair::create();
    if (strip != nullptr) {
        addChild(strip, 1, kStripTag);
        if (g_userData != nullptr && g_userData->getChallengeGoalsChanged() == 1) {
            strip->showUndercityCount(g_userData->notices().undercityCountLeft, g_userData->notices().undercityCountTotal);
        }
    }
    addPeriphery(size, offset);
    // The hold-to-talk button; the HUD keeps it as a child (VoiceHud::current).
    if (sg2d::SGNode* button = VoiceHud::make()) addChild(button, 1, kVoiceButtonTag);
    return true;
}

void MainUI::addPeriphery(const sg2d::SGSize& visible, const sg2d::SGPoint& offset) {
    if (TouchSmallMap* map = TouchSmallMap::create()) {
        map->setScaleY(-1);
        map->setPosition(sg2d::SGPoint(ui::getVisibleOrigin().x, visible.height - offset.y));
        addChild(map, TouchSmallMap::kZOrder, TouchSmallMap::kTag);
    }
    // The badge becomes a child of the activity button, so it moves and hides with it. If that
    // button's picture was missing there is nothing to attach to and no badge is made.
    ui::ImageButton* activities = getFunctionButton(1);
    if (BackLog* badge = activities != nullptr ? BackLog::create(kActivityBadgeKind) : nullptr) {
        badge->setPosition(sg2d::SGPoint(
            activities->getContentSize().width - badge->getContentSize().width + kBadgeRight, kBadgeUp));
        activities->addChild(badge, 1);
    }
}

// The map receives a function, not a list: the boxes are worked out from whatever is visible when
// it asks, and the map holds no pointer to this HUD.
void MainUI::addControls() {
    // The map keeps the own figure out from under them.
    GameMap::setControlBoxes(fixedControlBoxes);
    wheel = TouchWheel::create();
    if (wheel != nullptr) addChild(wheel);
    heroIcon = TouchHeroIcon::create();
    if (heroIcon != nullptr) {
        addChild(heroIcon);
        heroIcon->setScaleY(-1);
        heroIcon->setPosition(sg2d::SGPoint(0, sg2d::SGDirector::sharedDirector()->getWinSize().height));
    }
    soulButton = SoulButton::create();
    if (soulButton != nullptr) {
        addChild(soulButton, 1);
        // Needs both the skill enabled in the role data and a scene other than the snow battle.
        // Without user data it stays hidden.
        soulButton->setVisible(g_userData != nullptr && g_userData->role().soulSkillEnabled != 0 &&
                               sceneKind() != kSceneKindSnowBattle);
    }
    const SkillPadFactory padFactory = s_skillPadFactories[sceneKind()];
    // A registered pad comes first. With no factory for this scene kind, or one that returns null,
    // the ordinary RightPad takes its place.
    skillPad = padFactory != nullptr ? padFactory() : nullptr;
    if (skillPad == nullptr) skillPad = RightPad::create();
    if (skillPad != nullptr) addChild(skillPad);
    if (sg2d::SGNode* panel = s_taskPanelFactory != nullptr ? s_taskPanelFactory() : nullptr) {
        panel->setScaleY(-1);
        // At the top; across, the panel's own slide setter has put it shown
        // or tucked away (as the player left it, or kept out by the map),
        // and its slide state says which: placing it at the left edge here
        // would show a panel whose state says hidden.
        panel->setPositionY(ui::getVisibleSize().height - ui::getVisibleOffset().y);
        addChild(panel, 0, kTaskPanelTag);
    }
}

ui::ImageButton* MainUI::addFunctionButton(int index, int value, int normal, int pressed, float x, float y) {
    sg2d::SGSprite* up = buttonPicture(normal);
    sg2d::SGSprite* down = buttonPicture(pressed);
    // Without the normal picture there is no button at all. The rest of the class copes, since
    // getFunctionButton then finds nothing for that tag and its callers test for null. A missing
    // pressed picture does not stop the button.
    ui::ImageButton* b = up != nullptr ? ui::ImageButton::create(up, down) : nullptr;
    if (b == nullptr) return nullptr;
    b->setAction(value, this, kCommand);
    b->setPosition(sg2d::SGPoint(x, y));
    b->setScaleY(-1);
    // Anchored at its centre, the button is mirrored about its own middle by the negative scale
    // and so stays on its spot.
    b->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    addChild(b, 0, kFirstButtonTag + index);
    return b;
}

// Buttons are found by tag instead of being stored, so there are no pointers to go stale. An index
// outside the row gives null, as does a button that was never made.
ui::ImageButton* MainUI::getFunctionButton(int index) {
    if (index < 0 || index >= kButtonCount) return nullptr;
    return dynamic_cast<ui::ImageButton*>(getChildByTag(kFirstButtonTag + index));
}

void MainUI::highlightFunctionButton(int index) {
    if (ui::ImageButton* b = getFunctionButton(index)) attachGlowEffect(b, kHighlightTag);
}

void MainUI::removeFunctionButtonHighlight(int index) {
    ui::ImageButton* b = getFunctionButton(index);
    if (b != nullptr && b->getChildByTag(kHighlightTag) != nullptr) b->removeChildByTag(kHighlightTag, true);
}

// Removes an existing glow before adding one, so switching it on twice leaves a single glow.
void MainUI::setDungeonHighlight(bool on) {
    removeFunctionButtonHighlight(2);
    if (on) highlightFunctionButton(2);
}

void MainUI::onDungeonTick(float dt) {
    if (g_userData == nullptr) return;
    const int32_t before = g_userData->notices().hudCounter;
    // Below 1 the countdown is idle, so the glow is removed in the tick that reaches 0 and later
    // ticks stop here.
    if (before < 1) return;
    const int32_t after = hud::dungeonCounterAfter(before, dt);
    // The glow goes out at exactly 0; other values are just stored for the next tick.
    if (after == 0) setDungeonHighlight(false);
    g_userData->setHudCounter(after);
}

// Both conditions must hold. With no local player the level counts as 0, so within that group the
// rule applies.
bool MainUI::autoFightRuleHolds() const {
    return SdkChannel::isTwGroupA() && localLevel() < kAutoFightFreeLevel;
}

void MainUI::refreshOnHookButtons() {
    // While the rule holds, both buttons keep whatever visibility they have.
    if (autoFightRuleHolds()) return;
    const bool onHook = GameMenu::isOnHook();
    if (ui::ImageButton* b = getFunctionButton(3)) b->setVisible(!onHook);
    if (ui::ImageButton* b = getFunctionButton(4)) b->setVisible(onHook);
}

// Also hides the soul button, which setHudVisible does not touch, so setHudVisible(true) does not
// bring it back.
void MainUI::hideAll() {
    for (int i = 0; i < kButtonCount; ++i) {
        if (ui::ImageButton* b = getFunctionButton(i)) b->setVisible(false);
    }
    if (soulButton != nullptr) soulButton->setVisible(false);
}

void MainUI::setHudVisible(bool visible) {
    // Just the first three follow the flag directly. The auto-fight pair shares one place, so
    // showing it has to go through refreshOnHookButtons, which chooses by the current state.
    for (int i = 0; i < 3; ++i) {
        if (ui::ImageButton* b = getFunctionButton(i)) b->setVisible(visible);
    }
    if (strip != nullptr) strip->setSecondRowFrameVisible(visible);
    if (visible) {
        refreshOnHookButtons();
    } else {
        if (ui::ImageButton* b = getFunctionButton(3)) b->setVisible(false);
        if (ui::ImageButton* b = getFunctionButton(4)) b->setVisible(false);
    }
    if (wheel != nullptr) wheel->setVisible(visible);
    if (sg2d::SGNode* panel = getChildByTag(kTaskPanelTag)) panel->setVisible(visible);
    if (heroIcon != nullptr) heroIcon->setMenuPartVisible(visible);
    // The parent check leaves the target panel alone if it is no longer attached to this HUD.
    if (targetPanel != nullptr && targetPanel->getParent() == this) targetPanel->setVisible(visible);
}

void MainUI::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    // Events without an action, or carrying another command, are not from the button row and are
    // ignored.
    if (action == nullptr || action->getCommand() != kCommand) return;
    switch (action->getValue()) {
        case kShop:
            closeEveryWindow();
            MenuOpeners::open(hudStack(), MenuOpeners::kShop);
            break;
        case kAutoFightSettings:
            closeEveryWindow();
            MenuOpeners::open(hudStack(), MenuOpeners::kAutoFightSettings);
            break;
        case kDungeon:
            // Must happen before openDungeon. The state is set even if openDungeon then turns the
            // player away.
            if (g_userData != nullptr && g_userData->notices().hudCounter >= 1) g_userData->setDungeonState(kDungeonStateChosen);
            openDungeon();
            break;
        case kRewardCentre:
            closeEveryWindow();
            MenuOpeners::open(hudStack(), MenuOpeners::kRewardCentre, MenuArgs{{1, 0}, {}});
            break;
        case kFunctionMenu:
            openFunctionMenu();
            break;
        case kStopAutoFight:
            if (g_userData != nullptr) g_userData->stopOnHook(1);
            // Follows the stop request so that the pair is chosen from the state after it.
            refreshOnHookButtons();
            break;
        case kActivityList:
            // Opens no window here: it sends the query and shows the waiting notice.
            SendHandler::sendActivityListQuery();
            notice::startWaiting();
            break;
        default:
            break;
    }
}

void MainUI::openDungeon() {
    // Asked before anything is closed, so a refusal leaves the player's windows as they were.
    if (!mayGoElsewhere()) return;
    // The dungeon window decides itself whether it opens for the player (and
    // says so when it does not).
    closeEveryWindow();
    MenuOpeners::open(hudStack(), MenuOpeners::kUndercity, MenuArgs{{kDungeonLastTab}, {}});
}

void MainUI::openFunctionMenu() {
    const int reason = g_userData != nullptr ? g_userData->getQueuedActivityReason() : 0;
    // A non-zero reason is also the id of the warning text to show. The menu is then not opened
    // and the current windows stay.
    if (reason != 0) {
        notice::red(UITextLookup::kWarning, reason);
        return;
    }
    closeEveryWindow();
    MenuArgs args;
    args.numbers.push_back(kFunctionMenuSource);
    args.listener = this;
    args.menuType = kFunctionMenuType;
    GameScene* scene = GameScene::getInstance();
    GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    // A missing world counts as unrestricted. The order of the numbers matters to the list built
    // here: a camp scene gives 4, 13 and an unrestricted scene elsewhere gives 4, 20, 21, 13.
    if (sceneKind() != kSceneKindCamp && (world == nullptr || world->isRestricted() == 0)) {
        args.numbers.push_back(20);
        args.numbers.push_back(21);
    }
    args.numbers.push_back(13);
    // The menu hangs below its button, its middle under the button's right
    // edge.
    if (ui::ImageButton* b = getFunctionButton(2)) {
        const sg2d::SGSize s = b->getContentSize();
        // The button's position is its centre, so half a width reaches the right edge and a full
        // height ends half a height below the bottom edge. A 60 by 60 button at (752, 600) gives
        // (782, 540) before conversion to world space. The result is cut to whole numbers and
        // passed as the third and fourth texts.
        const sg2d::SGPoint at =
            convertToWorldSpace(sg2d::SGPoint(b->getPositionX() + s.width * 0.5f, b->getPositionY() - s.height));
        args.texts = {"", "", std::to_string(int(at.x)), std::to_string(int(at.y)), "", "1"};
    }
    MenuOpeners::open(hudStack(), MenuOpeners::kFunctionMenu, args);
}

void MainUI::onTargetSelected(Unit* target) {
    // Clears first, so changing from one target to another never leaves two panels on the HUD.
    onTargetCleared();
    targetPanel = TargetUI::create(target);
    if (targetPanel != nullptr) {
        addChild(targetPanel);
        targetPanel->setScaleY(-1);
        targetPanel->setPosition(sg2d::SGPoint(0, sg2d::SGDirector::sharedDirector()->getWinSize().height));
    }
    // Outside the panel check: the skill pad learns the target even if no panel could be made.
    if (skillPad != nullptr) skillPad->setTarget(target, true);
}

void MainUI::onTargetCleared() {
    if (targetPanel != nullptr) {
        targetPanel->removeFromParentAndCleanup(true);
        // Reset along with the removal, because the parent may have held the last reference. It
        // also makes a second call harmless.
        targetPanel = nullptr;
    }
    if (skillPad != nullptr) skillPad->setTarget(nullptr, true);
}

}  // namespace quorvel
