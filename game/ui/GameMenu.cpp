/*
 * Builds and runs the HUD layer: the constructor makes the window manager and the effect player,
 * init() adds the item layer, the main UI, the scene's own panel and the message lines, and
 * update() drives the window manager each frame. It also keeps two countdowns, places the post bar
 * and the achievement tip around the HUD's pieces, and reacts to clicks and removals on decoded
 * surfaces. Links to the bag, the on-hook state and the scene panels are static function pointers,
 * so they can be set without a GameMenu and outlast each one.
 */
#include "game/ui/GameMenu.h"
#include "game/ui/SetUpMaker.h"

#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/ui/AttactWarning.h"
#include "game/ui/CDCartoon.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/ImageButton.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/NodeBox.h"
#include "game/ui/ResultWindowProbe.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PvpPanels.h"
#include "game/ui/ShowItemLayer.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/hud/AchievementTip.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/hud/BottomMessage.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/MainMenuUI.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/Post.h"
#include "game/ui/hud/TouchHeroIcon.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"

namespace quorvel {

namespace {

// The null test matters while no main menu exists: without it a null window would equal a null
// instance and count as the panel.
bool isMainMenuPanel(MenuController* window) { return window != nullptr && window == MainMenuUI::getInstance(); }

bool (*s_mainMenuProbe)(MenuController*) = &isMainMenuPanel;
MenuController* (*s_openBag)() = nullptr;
void (*s_focusBagItem)(const UnitId&) = nullptr;
// The character frame, on its first tab: the bag.
constexpr int kBagFrameGroup = 1;
bool (*s_onHookQuery)() = nullptr;
// One slot for each value of a uint8_t scene kind, so indexing by kind cannot leave the table.
GameMenu::ScenePanelFactory s_scenePanels[256] = {};

constexpr int kCloseSound = 10;
constexpr int kButtonSound = 11;

// Scene kinds that raise a flag of the store while the HUD is built in them.
void applySceneFlags(UserData* store) {
    // Writes all four flags on each call, so entering kind 14 raises one and also clears whichever
    // an earlier scene left set.
    if (!store) return;
    const uint8_t kind = store->scene().sceneKind;
    store->setEndlessTrialFlag(kind == 13 ? 1 : 0);
    store->setWorldBossFlag(kind == 14 ? 1 : 0);
    store->setSealBattleFlag(kind == 15 ? 1 : 0);
    store->setQuizFlag(kind == 18 ? 1 : 0);
}

}  // namespace

GameMenu::GameMenu() {
    menuManage = new MenuManage(this);
    // Updates use menuManage without a null check, so it is created first, here rather than in
    // init().
    scheduleUpdate();
    effectCartoon = EffectCartoon::create();
    if (effectCartoon) addChild(effectCartoon, kZEffectCartoon);
    ui::UEEditDecode::shared()->addDecodeListener(this);
}

GameMenu::~GameMenu() {
    // Pairs with addDecodeListener() in the constructor; the shared decoder outlives this layer
    // and would otherwise call a dead one.
    ui::UEEditDecode::shared()->removeDecodeListener(this);
    delete menuManage;
    menuManage = nullptr;
    if (PopUpNode::getInstance()) PopUpNode::removeInstance();
    unschedule(schedule_selector(GameMenu::onTimeLeftTick));
    unschedule(schedule_selector(GameMenu::onRunBusinessTick));
}

GameMenu* GameMenu::create() {
    return ui::SetUpMaker::setUpOrDrop(new GameMenu(), &GameMenu::init);
}

bool GameMenu::init() {
    if (!sg2d::SGLayer::init()) {
        sg2d::SGLogError("GameMenu: layer init failed");
        return false;
    }
    // From here on y runs downwards for this layer's children. Text and nodes drawn with y up need
    // a second flip of their own, as mainUI and the time-left label get.
    setScaleY(-1);
    showItemLayer = ShowItemLayer::create();
    if (showItemLayer) addChild(showItemLayer, kZShowItemLayer);
    // Done before the main UI is created, so its pieces can read the flags of the current scene.
    applySceneFlags(g_userData);
    mainUI = MainUI::create();
    mainUI->init();
    mainUI->setScaleY(-1);
    // After its second flip mainUI draws upwards from its origin, so the origin goes to y = window
    // height, the bottom edge in this layer.
    mainUI->setPosition(sg2d::SGPoint(0, sg2d::SGDirector::sharedDirector()->getWinSize().height));
    addChild(mainUI, kZBase, kMainUITag);
    // No user data, or a kind without a factory, simply adds no panel; a factory may return null
    // as well.
    const ScenePanelFactory panelFactory = g_userData != nullptr ? s_scenePanels[g_userData->scene().sceneKind] : nullptr;
    if (sg2d::SGNode* panel = panelFactory != nullptr ? panelFactory() : nullptr) addChild(panel, kZBase);
    TopMessage* top = TopMessage::create();
    if (top) {
        addChild(top, kZTopMessage);
        top->setMessageTop(kNoticeLineTop);
    }
    addChild(BottomMessage::create(), kZBottomMessage);
    pvppanels::showKept(this);
    return true;
}


BottomMessage* GameMenu::getBottomMessage() { return BottomMessage::getInstance(); }

// The bar is a shared instance: the first call places and adds it, and later ones just append
// their text. Without a hero panel the anchor is (0, 0), and the bar takes the full visible width.
void GameMenu::showPost(const std::string& text) {
    TouchHeroIcon* hero = mainUI != nullptr ? mainUI->getHeroIcon() : nullptr;
    const sg2d::SGPoint anchor = hero != nullptr ? hero->getMessageAnchor() : sg2d::SGPoint();
    // As far from the window's right edge as the anchor is from its left:
    // the window may show more than the design screen's width.
    const float width = ui::getVisibleSize().width - 2 * anchor.x;
    Post* post = Post::getInstance(sg2d::sgColor3B{0, 0, 0}, width, kPostHeight);
    if (post == nullptr) return;
    if (post->getParent() == nullptr) {
        // Under the hero panel, which stands at the window's top edge, not
        // at the design's (they part when the window is taller).
        const sg2d::SGPoint origin = ui::getVisibleOrigin();
        post->setPosition(sg2d::SGPoint(anchor.x + origin.x, anchor.y + origin.y));
        addChild(post, kZPost);
    }
    post->addText(text);
}

void GameMenu::showAchievementTip(const std::string& markup) {
    TouchHeroIcon* hero = mainUI != nullptr ? mainUI->getHeroIcon() : nullptr;
    const float heroWidth = hero != nullptr ? hero->getPanelWidth() : 0;
    if (AchievementTip* tip = AchievementTip::create(markup, heroWidth, topPieces())) addChild(tip, kZAchievementTip);
}

// Gathers the boxes of the HUD's visible top pieces for the achievement tip to take into account.
// Null and hidden nodes are left out, and without a main UI the list is empty.
std::vector<sg2d::SGRect> GameMenu::topPieces() {
    std::vector<sg2d::SGRect> boxes;
    // A node's box in this layer's space (y down, as the HUD draws).
    auto add = [this, &boxes](sg2d::SGNode* node) {
        if (node != nullptr && node->isVisible()) boxes.push_back(ui::boxIn(this, node));
    };
    if (mainUI == nullptr) return boxes;
    if (TouchHeroIcon* hero = mainUI->getHeroIcon()) add(hero->find("totalcontainers"));
    for (int i = 0; i < MainUI::kButtonCount; ++i) add(mainUI->getFunctionButton(i));
    if (MailRepair* strip = mainUI->getStrip()) {
        for (qv_uiedit::UEComponent* icon : strip->shownIcons()) add(icon);
    }
    // The announcement bar's rows once it was made, shown or between
    // announcements: one may start while the banner shows.
    if (Post* bar = Post::peekInstance(); bar != nullptr && bar->getParent() == this) add(bar);
    return boxes;
}

void GameMenu::update(float dt) {
    menuManage->update();
    if (MailRepair* strip = MailRepair::getInstance()) strip->update(dt);
}

TopMessage* GameMenu::getTopMessage() { return TopMessage::getInstance(); }

void GameMenu::stopWaiting() { notice::stopWaiting(); }

// Made on first use and again after removePopUpNode(), so callers should ask each time rather than
// keep the pointer.
PopUpNode* GameMenu::getPopUpNode() {
    PopUpNode* node = PopUpNode::getInstance();
    if (!node) {
        node = PopUpNode::createInstance();
        addChild(node, kZPopUpNode);
    }
    return node;
}

void GameMenu::removePopUpNode() { PopUpNode::removeInstance(); }

void GameMenu::offerPackageToMenus(NetPackage* package) { menuManage->offerPackage(package); }

// Only a call with query set can return true. Without it an open window triggers the attack
// warning, unless the player is on hook, and the answer is false. The main menu panel does not
// count as a window either way.
bool GameMenu::isWindowOpen(bool query) {
    if (menuManage->isEmpty()) return false;
    if (s_mainMenuProbe && s_mainMenuProbe(menuManage->getCurrentMenu())) return false;
    if (query) return true;
    if (!(s_onHookQuery && s_onHookQuery())) {
        AttactWarning* warning = AttactWarning::getInstance(true);
        sg2d::SGScene* scene = sg2d::SGDirector::sharedDirector()->getRunningScene();
        if (warning) {
            // Goes into the running scene when it has no parent yet; later triggers reuse it where
            // it stands.
            if (!warning->getParent() && scene) scene->addChild(warning, 3);
            warning->trigger();
        }
    }
    return false;
}

// The tag keeps it to one countdown. A call while one is showing changes nothing, so a new time
// needs a call with 0 first to remove the old one.
void GameMenu::showCountdown(int seconds, int x, int y) {
    if (seconds < 1) {
        if (getChildByTag(kCountdownTag)) removeChildByTag(kCountdownTag, true);
        return;
    }
    if (getChildByTag(kCountdownTag)) return;
    CDCartoon* cd = CDCartoon::create(seconds);
    if (!cd) return;
    cd->start();
    cd->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    cd->setPosition(sg2d::SGPoint(static_cast<float>(x), static_cast<float>(y)));
    addChild(cd, kZCountdown, kCountdownTag);
}

// 0 stops the ticking but the label stays and shows zero; the refresh at the end shows the new
// time at once instead of a second later.
void GameMenu::setTimeLeft(int seconds) {
    timeLeftSeconds = seconds;
    if (seconds != 0) {
        schedule(schedule_selector(GameMenu::onTimeLeftTick), 1.0f);
    } else {
        unschedule(schedule_selector(GameMenu::onTimeLeftTick));
    }
    refreshTimeLeft();
}

// Counts down without a label. From 3 it goes 2, 1, 0 and unschedules itself on the third tick.
void GameMenu::setRunBusinessCountdown(uint32_t seconds) {
    runBusinessSeconds = seconds;
    if (seconds > 0) {
        schedule(schedule_selector(GameMenu::onRunBusinessTick), 1.0f);
    } else {
        unschedule(schedule_selector(GameMenu::onRunBusinessTick));
    }
}

void GameMenu::onRunBusinessTick(float) {
    if (runBusinessSeconds > 0) --runBusinessSeconds;
    if (runBusinessSeconds == 0) unschedule(schedule_selector(GameMenu::onRunBusinessTick));
}

void GameMenu::onTimeLeftTick(float) {
    if (timeLeftSeconds > 0) --timeLeftSeconds;
    // Tests <= 0 because the value is signed: a negative start is not counted further and stops at
    // the first tick.
    if (timeLeftSeconds <= 0) unschedule(schedule_selector(GameMenu::onTimeLeftTick));
    refreshTimeLeft();
}

// 125 seconds become 2 and 5, each followed by its caption. The label is made on the first call
// and afterwards only gets a new string; if creation fails the pointer stays null, so the next
// refresh tries again.
void GameMenu::refreshTimeLeft() {
    const std::string text = qv::formatPlaceholders("{0%d}{1%s}{2%d}{3%s}", timeLeftSeconds / 60,
                                                    UITextLookup::get(1, 161), timeLeftSeconds % 60,
                                                    UITextLookup::get(1, 63));
    if (!timeLeftLabel) {
        timeLeftLabel =
            sg2d::SGLabelTTF::createWithStringFontStyle(text.c_str(), "Arial", 16.0f, 8, 0xFFFF0000u, 0xFF000000u);
        if (!timeLeftLabel) {
            sg2d::SGLogWarning("GameMenu: no time-left label");
            return;
        }
        timeLeftLabel->setPosition(sg2d::SGPoint(getContentSize().width - 235, 100));
        timeLeftLabel->setScaleY(-1);
        addChild(timeLeftLabel, kZBase);
        return;
    }
    timeLeftLabel->setString(text.c_str());
}

void GameMenu::keyBackClicked() { sg2d::SGDirector::sharedDirector()->exitApplication(); }

void GameMenu::keyMenuClicked() {}

void GameMenu::onSurfaceEnter(ui::UESurfaceNode*) {}

void GameMenu::onComponentClicked(ui::UESurfaceNode*, qv_uiedit::UEComponent* component) {
    if (!component) return;
    // Tested by name before the type, so a close button gets the close sound and not the button
    // sound as well. Components that are neither button type stay silent.
    if (component->getName() == "close") {
        SoundController::getInstance(1)->playEffectByKind(kCloseSound);
    } else if (dynamic_cast<ui::UEPButton*>(component) || dynamic_cast<ui::UEPToggleButton*>(component)) {
        SoundController::getInstance(1)->playEffectByKind(kButtonSound);
    }
}

// Shows the world again when the surface had a modal background, while the root layer's cover is
// shown for a removed surface of either sort.
void GameMenu::onSurfaceRemoved(ui::UESurfaceNode* surface) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    if (surface != nullptr && surface->hasModalBackground()) {
        if (GameWorld* world = scene->getGameWorld()) world->setVisible(true);
    }
    if (sg2d::SGLayer* root = scene->getRootLayer()) {
        if (sg2d::SGNode* cover = root->getChildByTag(kRootCoverTag)) cover->setVisible(true);
    }
}

void GameMenu::setRoleBagHooks(MenuController* (*openBag)(), void (*focusItem)(const UnitId& item)) {
    s_openBag = openBag;
    s_focusBagItem = focusItem;
}

// Uses the bag that the hook reports, or opens the tabbed frame on the bag when there is none. The
// focus item is handed over last, after the bag was opened in either branch, and a null focus
// leaves the selection alone.
void GameMenu::openRoleBag(const UnitId* focus) {
    MenuController* bag = s_openBag != nullptr ? s_openBag() : nullptr;
    if (bag != nullptr) {
        bag->closeNext();
        // The bag may sit inside a tabbed frame, which has windows of its own to close; findMenu()
        // leads from the bag to that frame.
        if (auto* frame = dynamic_cast<ChildMenuUI*>(menuManage->findMenu(bag))) frame->closeNext();
    } else {
        if (resultWindowOpen()) {
            // A result window is hidden rather than closed, so it still exists behind the bag.
            menuManage->setCurrentMenuVisible(false);
        } else {
            menuManage->closeMenu();
        }
        MenuArgs args;
        args.numbers = {kBagFrameGroup, 0};
        MenuOpeners::open(menuManage, MenuOpeners::kTabbedFrame, args);
    }
    if (focus != nullptr && s_focusBagItem != nullptr) s_focusBagItem(*focus);
}

void GameMenu::setMainMenuProbe(bool (*probe)(MenuController*)) {
    // Null restores the built-in test, so the probe is not left empty.
    s_mainMenuProbe = probe != nullptr ? probe : &isMainMenuPanel;
}

void GameMenu::setOnHookQuery(bool (*query)()) { s_onHookQuery = query; }

// A later factory for the same kind replaces the earlier one, and null removes it. init() reads
// the table once, so a change shows in the next GameMenu.
void GameMenu::setScenePanelFactory(uint8_t kind, ScenePanelFactory factory) { s_scenePanels[kind] = factory; }

bool GameMenu::isOnHook() { return s_onHookQuery != nullptr && s_onHookQuery(); }

}  // namespace quorvel
