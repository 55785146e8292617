/*
 * Builds the strip from its layout and runs its first row, its taps and the hall-of-heroes prompt.
 * build records where the first row's icons sit, then feeds the notices kept in the user data
 * through the same setters that later calls use. Those setters change an icon and its glow and
 * hand over to layoutFirstRow, which works out each shown icon's x from the recorded positions.
 * Taps arrive in onComponentClicked by component name and mostly leave through open, while update
 * only makes the mail icon hop.
 */
#include "game/ui/Notices.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/hud/MailRepair.h"

#include <cmath>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/net/SendHandler.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/hud/GoElsewhere.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Player.h"

namespace quorvel {

namespace {

// Set by create once build has succeeded and reset by the destructor, so getInstance still returns
// null while build runs.
MailRepair* s_instance = nullptr;

// The first row, in the order its positions are kept.
constexpr const char* kRowNames[MailRepair::kFirstRowCount] = {"youjian", "naijiu", "jiantou", "chengshu",
                                                               "zbtx",    "smsd",   "paoshang"};
// The second row's frames, right to left.
constexpr const char* kSecondRowNames[] = {"hskuang", "zxljkuang", "gxyl", "sckuang"};
// Index of "naijiu" in kRowNames. layoutFirstRow skips this entry, so the two must change
// together.
constexpr int kWearIndex = 1;
constexpr int kMailSound = 2;
constexpr int kArrowFreeLevel = 10;
constexpr int kRunBusinessLevel = 34;
constexpr int kTextRunBusinessLevel = 287;
constexpr int kTextPkRobotSurrender = 253;
constexpr int kTextPkRobotLevel = 548;
constexpr int kTextPkRobotTooLow = 549;
// The strip repairs all worn equipment, wherever the player stands.
constexpr int kRepairEverywhere = 2;
constexpr uint8_t kHallOfHeroesKind = 10;
constexpr const char* kHallOfHeroes = "PKRobotManage";
constexpr int64_t kHallOfHeroesStartTab = 1;
// Groups and tabs of the tabbed frames the strip opens.
constexpr int kSocialGroup = 4;
constexpr int kMailTab = 25;
constexpr int kCharacterGroup = 1;
constexpr int kSkillTab = 22;

constexpr sg2d::sgColor3B kWearWorn{192, 112, 7};
constexpr sg2d::sgColor3B kWearBroken{179, 15, 20};
constexpr sg2d::sgColor3B kWearOther{123, 123, 123};

// True when some slot has a nonzero wear state. It decides both whether "naijiu" shows and how far
// layoutFirstRow shifts the row at the start, so the two agree.
bool anyWear() {
    if (g_userData == nullptr) return false;
    for (uint8_t state : g_userData->notices().equipWearStates) {
        if (state != 0) return true;
    }
    return false;
}

// Returns 0 without a local player, which the skill arrow and trading run checks then treat as too
// low a level.
int localLevel() {
    Player* p = Player::getLocalPlayer();
    return p != nullptr ? p->getLevel() : 0;
}

ui::SimpleAnimat* loopingAnimation(const char* file, const char* sprite) {
    return ui::SimpleAnimat::createLooping(file, sprite, "MailRepair");
}

GameMenu* hud() {
    GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getGameMenu() : nullptr;
}

// Prefers the HUD's own pop-up node and falls back to the shared instance when there is no scene
// or no menu.
PopUpNode* popUps() {
    GameMenu* menu = hud();
    return menu != nullptr ? menu->getPopUpNode() : PopUpNode::getInstance();
}

}  // namespace

MailRepair* MailRepair::create() {
    if (s_instance != nullptr) return s_instance;
    // A strip whose build fails is never registered, so a later call tries again from the start.
    MailRepair* strip = ui::SetUpMaker::setUpOrDrop(new MailRepair(), &MailRepair::build);
    if (strip != nullptr) s_instance = strip;
    return strip;
}

MailRepair* MailRepair::getInstance() { return s_instance; }

MailRepair::~MailRepair() {
    // Only the registered strip clears the pointer; one dropped after a failed build leaves it
    // alone.
    if (s_instance == this) s_instance = nullptr;
    unschedule(schedule_selector(MailRepair::onOnlineGiftTick));
    unschedule(schedule_selector(MailRepair::onAvatarTick));
    unschedule(schedule_selector(MailRepair::onFirstRechargeTick));
}

bool MailRepair::build() {
    // Mirrors the strip vertically and moves it up by the window height, so y in the layout grows
    // downwards. Sprites added by code need a scale of -1 of their own to stand upright, as in
    // refreshDurability.
    setScaleY(-1);
    setPosition(sg2d::SGPoint(0, sg2d::SGDirector::sharedDirector()->getWinSize().height));
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "MailRepair");
    if (surface == nullptr) return false;
    surface->setSwallowTouches(false);

    for (const char* name : {"youjian", "jiantou", "lb1", "lb2"}) {
        if (qv_uiedit::UEComponent* c = find(name)) c->setTouchEnabled(true);
    }
    for (const char* name : {"erpaikuang", "pbk", "yjfbk"}) {
        if (qv_uiedit::UEComponent* c = find(name)) c->setTouchEnabled(false);
    }
    setShown("lb1", false);
    setShown("jyt", false);
    setShown("lb2", false);

    // Both calls look up their button and label on the surface, so they have to follow the layout
    // load and its null check.
    initAvatarEntry();
    initFirstRechargeEntry();
    if (g_userData != nullptr && g_userData->isInSpecialScene()) {
        for (const char* name : {"gxyl", "zxljkuang", "sckuang", "pbk"}) setShown(name, false);
    }
    restoreTimedEntries();

    // The positions must be recorded before the setters below run: they call layoutFirstRow, which
    // places icons at the recorded position plus a shift and would otherwise start from unset
    // points.
    for (int i = 0; i < kFirstRowCount; ++i) {
        if (qv_uiedit::UEComponent* c = find(kRowNames[i])) savedPositions[i] = c->getPosition();
    }
    // The count is read as a signed 16-bit number, so 0xFFFF counts as -1 and shows no mail. Using
    // setShown instead of setMailVisible keeps the new-mail sound quiet while the strip is being
    // built.
    setShown("youjian", g_userData != nullptr && static_cast<int16_t>(g_userData->notices().unreadMailCount) > 0);
    for (const char* name : {"chengshu", "zbtx", "smsd", "paoshang"}) setShown(name, false);
    // Brings a fresh strip in line with the stored notices. The mystery shop and trading run have
    // no stored notice read here and stay hidden until their setters are called.
    if (g_userData != nullptr) {
        setSkillArrowVisible(g_userData->notices().skillArrowVisible != 0);
        setEquipTipVisible(g_userData->notices().rewardNotice != 0);
        setManorRipeVisible(g_userData->notices().manorRipe != 0);
    }
    refreshDurability();
    setGxylVisible(false);
    for (const char* name : {"yjfbk", "sjwz", "sjnum", "cswz", "csnum"}) setShown(name, false);
    return true;
}

// Null means either that the layout has no such component or that no surface was loaded; callers
// treat both alike and skip the icon.
qv_uiedit::UEComponent* MailRepair::find(const std::string& name) const {
    return surface != nullptr ? surface->findComponent(name) : nullptr;
}

// Lists first-row icons and then second-row frames, each in the order of its name table. It tests
// the component's own visible flag.
std::vector<qv_uiedit::UEComponent*> MailRepair::shownIcons() const {
    std::vector<qv_uiedit::UEComponent*> shown;
    for (const char* name : kRowNames) {
        if (qv_uiedit::UEComponent* c = find(name); c != nullptr && c->isVisible()) shown.push_back(c);
    }
    for (const char* name : kSecondRowNames) {
        if (qv_uiedit::UEComponent* c = find(name); c != nullptr && c->isVisible()) shown.push_back(c);
    }
    return shown;
}

void MailRepair::setShown(const char* name, bool visible) {
    if (qv_uiedit::UEComponent* c = find(name)) c->setVisible(visible);
}

void MailRepair::onEnter() {
    ui::UIComponent::onEnter();
    schedule(schedule_selector(MailRepair::onUndercityTick), 1.0f);
}

void MailRepair::onExit() {
    // Stops the second-row ticks along with the undercity one, so no timer of the strip fires
    // after it has left the scene.
    unscheduleAllSelectors();
    ui::UIComponent::onExit();
}

void MailRepair::setMailVisible(bool visible) {
    qv_uiedit::UEComponent* mail = find("youjian");
    // The old visibility has to be read before it is changed: the sound belongs to the step from
    // hidden to shown, and repeating the call with true stays silent.
    if (visible && mail != nullptr && !mail->isVisible()) {
        if (SoundController* sound = SoundController::getInstance(1)) sound->playEffectByKind(kMailSound);
    }
    if (mail != nullptr) mail->setVisible(visible);
    layoutFirstRow();
}

void MailRepair::setSkillArrowVisible(bool visible) {
    // Below level 10 a request to show the arrow is dropped and the stored flag cleared, so the
    // next strip does not ask again. The icon and the row are left as they are.
    if (visible && localLevel() < kArrowFreeLevel) {
        if (g_userData != nullptr) g_userData->setSkillArrowVisible(0);
        return;
    }
    if (qv_uiedit::UEComponent* arrow = find("jiantou")) {
        arrow->setVisible(visible);
        // The tag tells whether the animation is already there, so repeated calls never stack a
        // second one.
        if (visible && arrow->getChildByTag(kArrowEffectTag) == nullptr) {
            if (ui::SimpleAnimat* a = loopingAnimation("uieffect/mainui/levelup/jineng.xml", "unamed_Sprite")) {
                const sg2d::SGSize s = arrow->getContentSize();
                a->setPosition(sg2d::SGPoint(std::trunc(s.width / 2), std::trunc(s.height / 2 + 16)));
                arrow->addChild(a, 0, kArrowEffectTag);
            }
        } else if (!visible && arrow->getChildByTag(kArrowEffectTag) != nullptr) {
            arrow->removeChildByTag(kArrowEffectTag, true);
        }
    }
    layoutFirstRow();
}

void MailRepair::setManorRipeVisible(bool visible) {
    if (qv_uiedit::UEComponent* ripe = find("chengshu")) {
        if (visible) {
            ripe->setVisible(true);
            // Showing the icon twice keeps the running glow instead of adding another.
            if (ripe->getChildByTag(kManorEffectTag) == nullptr) {
                if (ui::SimpleAnimat* a = loopingAnimation("uieffect/manor/shouhuo.xml", "gif")) {
                    const sg2d::SGSize s = ripe->getContentSize();
                    a->setPosition(sg2d::SGPoint(s.width / 2, s.height / 2));
                    ripe->addChild(a, 0, kManorEffectTag);
                }
            }
        } else {
            // Only the glow goes: the icon's own picture and word stay.
            if (ripe->getChildByTag(kManorEffectTag) != nullptr) ripe->removeChildByTag(kManorEffectTag, true);
            ripe->setVisible(false);
        }
    }
    layoutFirstRow();
}

// Shared by the equipment, mystery shop and trading run icons. The old glow is removed first in
// either case, so showing an icon again restarts its animation and at most one glow carries the
// tag. If the animation can't be created, the icon still shows, just without a glow.
void MailRepair::showCanvasEffect(bool visible, const char* name, const char* file, const char* sprite) {
    qv_uiedit::UEComponent* canvas = find(name);
    if (canvas == nullptr) return;
    // Only the glow is the strip's own: wiping every child took the icon's
    // picture and word with it and left a blank tile.
    if (canvas->getChildByTag(kCanvasEffectTag) != nullptr) canvas->removeChildByTag(kCanvasEffectTag, true);
    if (!visible) {
        canvas->setVisible(false);
        return;
    }
    canvas->setVisible(true);
    if (ui::SimpleAnimat* a = loopingAnimation(file, sprite)) {
        const sg2d::SGSize s = canvas->getContentSize();
        a->setPosition(sg2d::SGPoint(s.width / 2, s.height / 2));
        canvas->addChild(a, 0, kCanvasEffectTag);
    }
}

void MailRepair::setEquipTipVisible(bool visible) {
    // The suggestion shows only in scenes of kind 0. Elsewhere a request to show it hides the
    // icon, while the stored notice stays unchanged.
    const bool show = visible && g_userData != nullptr && g_userData->scene().sceneKind == 0;
    showCanvasEffect(show, "zbtx", "uieffect/equip_change_popup/output/paimaihang.xml", "gif");
    layoutFirstRow();
}

void MailRepair::setMysteryShopVisible(int visible) {
    showCanvasEffect(visible != 0, "smsd", "uieffect/shenmishangdian/output/effect.xml", "shenmishangdian");
    layoutFirstRow();
}

void MailRepair::setRunBusinessVisible(int visible) {
    showCanvasEffect(visible != 0, "paoshang", "uieffect/effect_xiaoxi1/output/effect.xml", "xiaoxi1");
    layoutFirstRow();
}

void MailRepair::setSecondRowFrameVisible(bool visible) { setShown("erpaikuang", visible); }

// Redraws the wear display from the stored states. The boxes are the components named "1" to "7",
// and box n takes its state from index n - 1 and its picture from zjm followed by n. Pictures are
// created once and afterwards only recoloured.
void MailRepair::refreshDurability() {
    const bool worn = anyWear();
    setShown("naijiu", worn);
    for (int n = 1; n <= kWearSlots; ++n) {
        qv_uiedit::UEComponent* box = find(qv::formatPlaceholders("{0%d}", n));
        if (box == nullptr) continue;
        // With no wear anywhere the boxes are emptied, and the next wear creates their pictures
        // anew.
        if (!worn) {
            box->removeAllChildrenWithCleanup(true);
            continue;
        }
        // No null check is needed here: worn is true only if anyWear found user data.
        const uint8_t state = g_userData->notices().equipWearStates[n - 1];
        // State 0 also takes the grey colour, so once one slot shows wear all the others are drawn
        // too. With states 0 and 2 in the first two slots, box 1 is grey and box 2 red.
        const sg2d::sgColor3B colour = state == 1 ? kWearWorn : state == 2 ? kWearBroken : kWearOther;
        // The cast yields null both for an empty tag and for a child that is no sprite; the latter
        // is removed before a new picture takes its tag.
        auto* picture = dynamic_cast<sg2d::SGSprite*>(box->getChildByTag(kWearPictureTag));
        if (picture == nullptr) {
            if (box->getChildByTag(kWearPictureTag) != nullptr) box->removeChildByTag(kWearPictureTag, true);
            const std::string path = qv::formatPlaceholders("txtimg/zjm{0%d}.png", n);
            picture = ui::UIResourcesManage::createSprite(path.c_str());
            if (picture == nullptr) {
                sg2d::SGLogWarning("MailRepair: no picture %s", path.c_str());
                continue;
            }
            const sg2d::SGSize s = box->getContentSize();
            picture->setPosition(sg2d::SGPoint(s.width / 2, s.height / 2));
            picture->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            picture->setScaleY(-1);
            box->addChild(picture, 0, kWearPictureTag);
        }
        picture->setColor(colour);
    }
    // Showing or hiding "naijiu" changes the starting shift, so the row has to be packed again.
    layoutFirstRow();
}

// Closes the gaps of hidden icons. The shift starts at the width of "naijiu" when no wear shows,
// and each hidden icon adds its own width for the icons after it in kRowNames. With a wear width
// of 60 and a hidden mail icon of 40, an arrow recorded at x 300 goes to 400. Working from
// recorded positions rather than current ones means repeated calls don't add up.
void MailRepair::layoutFirstRow() {
    int shift = 0;
    if (!anyWear()) {
        if (qv_uiedit::UEComponent* wear = find("naijiu")) shift = static_cast<int>(wear->getContentSize().width);
    }
    for (int i = 0; i < kFirstRowCount; ++i) {
        if (i == kWearIndex) continue;
        qv_uiedit::UEComponent* icon = find(kRowNames[i]);
        if (icon == nullptr) continue;
        if (icon->isVisible()) {
            icon->setPosition(sg2d::SGPoint(savedPositions[i].x + shift, savedPositions[i].y));
        } else {
            shift = static_cast<int>(shift + icon->getContentSize().width);
        }
    }
}

// Switches the mail icon between two heights once more than 0.3 seconds have built up: first 5
// above its recorded y, then 0, then 5 again. Nothing builds up while the icon is hidden.
void MailRepair::update(float dt) {
    qv_uiedit::UEComponent* mail = find("youjian");
    if (mail == nullptr || !mail->isVisible()) return;
    mailHopElapsed += dt;
    if (mailHopElapsed <= kHopSeconds) return;
    mailHopElapsed = 0;
    // Only y is set here; x belongs to layoutFirstRow and is carried over, so a hop never undoes
    // the packing.
    mail->setPosition(sg2d::SGPoint(mail->getPositionX(), savedPositions[0].y + mailHopOffset));
    mailHopOffset = mailHopOffset == kHopHeight ? 0 : kHopHeight;
}

void MailRepair::open(const char* window, int a, int b, bool withNumbers) {
    GameMenu* menu = hud();
    MenuArgs args;
    // Numbers are passed only on request, so a window opened without them gets an empty list
    // rather than two zeros.
    if (withNumbers) args.numbers = {a, b};
    MenuOpeners::open(menu != nullptr ? menu->getMenuManage() : nullptr, window, args);
}

// Maps a component name to its action; unknown names do nothing. Names must match both the layout
// and the setters above.
void MailRepair::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "youjian") {
        open(MenuOpeners::kMail, kSocialGroup, kMailTab, true);
    } else if (name == "jiantou") {
        // The window now open is closed first, then the character frame opens at the skill tab.
        if (GameMenu* menu = hud()) menu->getMenuManage()->closeMenu();
        open(MenuOpeners::kTabbedFrame, kCharacterGroup, kSkillTab, true);
        setSkillArrowVisible(false);
    } else if (name == "chengshu") {
        setManorRipeVisible(false);
        open(MenuOpeners::kManor);
    } else if (name == "naijiu") {
        open(MenuOpeners::kRepair, kRepairEverywhere, 0, true);
    } else if (name == "zbtx") {
        setEquipTipVisible(false);
        // build reads this notice, so clearing it keeps the suggestion from coming back on the
        // next strip.
        if (g_userData != nullptr) g_userData->setRewardNotice(0);
        open(MenuOpeners::kEquipChange);
    } else if (name == "smsd") {
        open(MenuOpeners::kMysteryShop);
    } else if (name == "paoshang") {
        // The level check comes before the place check, so a player who is too low sees the level
        // warning and mayGoElsewhere isn't asked.
        if (localLevel() < kRunBusinessLevel) {
            notice::red(UITextLookup::kWarning, kTextRunBusinessLevel);
            return;
        }
        if (!mayGoElsewhere()) return;
        open(MenuOpeners::kRunBusiness);
    } else if (name == "lb1" || name == "lb2") {
        // The phase and the seconds are read at the moment of the tap, so the window starts from
        // the current countdown.
        open(MenuOpeners::kOnlineGift, getOnlineGiftPhase(), getOnlineGiftSeconds(), true);
    } else if (name == "hs") {
        // A nonzero avatar state opens the window directly; otherwise a request goes to the server
        // and nothing opens here.
        if (g_userData != nullptr && g_userData->session().avatarState != 0) {
            open(MenuOpeners::kAvatar);
        } else {
            SendHandler::sendAvatar7302();
        }
    } else if (name == "gxyl") {
        open(MenuOpeners::kUpdateGift);
    } else if (name == "scrk") {
        open(MenuOpeners::kFirstRecharge);
        // Opening the offer ends its highlight. The stored hint is cleared as well, because
        // initFirstRechargeEntry reads it to decide whether a new strip glows.
        if (firstRechargeButton != nullptr && firstRechargeButton->getChildByTag(kFirstRechargeHighlightTag)) {
            firstRechargeButton->removeChildByTag(kFirstRechargeHighlightTag, true);
        }
        if (g_userData != nullptr) g_userData->setStripHintVisible(0);
    } else if (name == "dl") {
        notice::startWaiting();
        open(MenuOpeners::kLoginReward);
    }
}

// Runs through its checks in order and stops at the first that applies: already in the hall,
// forbidden by the player's current state, level too low. Only when none applies does the hall's
// window open.
void MailRepair::showPkRobotPrompt() {
    if (g_userData == nullptr) return;
    if (g_userData->scene().sceneKind == kHallOfHeroesKind) {
        GameScene* scene = GameScene::getInstance();
        // The game world is handed to the pop-up as its listener for the surrender question, and
        // is null without a scene.
        ui::ActionListener* world = scene != nullptr ? scene->getGameWorld() : nullptr;
        PopUpNode::addPopUp(popUps(), "pkrobot_surrender", "pkrobot_sback",
                            UITextLookup::get(UITextLookup::kWarning, kTextPkRobotSurrender), world, 0, 0, 0, 0, false,
                            ui::kWhite);
        return;
    }
    // A nonzero reason doubles as the id of the warning text to show.
    const int reason = g_userData->getForbiddenReason(false, false, false, false, true, false);
    if (reason != 0) {
        notice::red(UITextLookup::kWarning, reason);
        return;
    }
    // The minimum level is itself an entry in the warning texts, read as a number. If it held 30,
    // level 29 would get the pop-up and level 30 would pass.
    const int least = qv::toInt(UITextLookup::get(UITextLookup::kWarning, kTextPkRobotLevel));
    if (localLevel() < least) {
        PopUpNode::addPopUp(popUps(), "yinld_ok", "", UITextLookup::get(UITextLookup::kWarning, kTextPkRobotTooLow),
                            nullptr, 0, 0, 0, 0, false, ui::kWhite);
        return;
    }
    GameMenu* menu = hud();
    if (menu != nullptr) MenuOpeners::open(menu->getMenuManage(), kHallOfHeroes, MenuArgs{{kHallOfHeroesStartTab}});
}

}  // namespace quorvel
