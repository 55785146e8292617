/*
 * Shows the own player's portrait, name, level, health, mana, experience and buffs, and the
 * progress bars for casting, channelling and gathering. init binds the layout's components and
 * registers the panel as the player's buff listener. From then on update looks the player up anew
 * each frame and copies the current values into the bars, while buff icons come through the
 * listener calls. Casting and channelling share mainBar, so their two update methods step aside
 * for each other and must run in their given order. Gathering has a bar of its own.
 */
#include "game/ui/hud/PortraitPicture.h"
#include "game/ui/hud/TouchHeroIcon.h"
#include "game/ui/SetUpMaker.h"

#include <algorithm>
#include <cmath>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/UserData.h"
#include "game/net/SendHandler.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/hud/BufferIcon.h"
#include "game/ui/hud/ChargeUI.h"
#include "game/ui/hud/HudControlRules.h"
#include "game/ui/hud/HudControls.h"
#include "game/ui/hud/UpwardGauge.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/State.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

constexpr const char* kExpPicture = "ui_edit/res/big_picture/bui/zjm47.png";
constexpr uint8_t kTransformed = 2;
// Channel and cast bars use the same ChargeUI kind; only gathering differs.
constexpr int kChannelKind = 1;
constexpr int kGatherKind = 0;
constexpr int kDefaultCastKind = 1;

// Cuts both sizes down to whole units: a width of 57.8 becomes 57. A missing box is ignored.
void resize(qv_uiedit::UEComponent* box, float width) {
    if (box == nullptr) return;
    box->setContentSize(sg2d::SGSize(float(int(width)), float(int(box->getContentSize().height))));
}

}  // namespace

TouchHeroIcon* TouchHeroIcon::create() {
    return ui::SetUpMaker::setUpOrDrop(new TouchHeroIcon(), &TouchHeroIcon::init);
}

TouchHeroIcon::~TouchHeroIcon() { withdrawListener(); }

// Looks the player up again instead of keeping a pointer, and clears the listener only if it is
// still this panel. Both onExit and the destructor call it; the second call then finds nothing to
// do.
void TouchHeroIcon::withdrawListener() {
    if (User* u = hud::ownPlayer(); u != nullptr && u->getBufferListener() == this) u->clearBufferListener();
}

void TouchHeroIcon::onExit() {
    withdrawListener();
    sg2d::SGNode::onExit();
}

qv_uiedit::UEComponent* TouchHeroIcon::find(const std::string& name) const {
    return surface != nullptr ? surface->findComponent(name) : nullptr;
}

// Only a missing layout or a failed base init stops it; single components may be absent. Without a
// player the panel still comes up, but the name, the portrait and the buff listener are set
// nowhere else, whereas update fills in the numbers, bars and level later.
bool TouchHeroIcon::init() {
    if (!sg2d::SGNode::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "TouchHeroIcon");
    if (surface == nullptr) return false;
    surface->setAcceptsExtraTouches(true);
    surface->setSwallowTouches(false);
    User* user = hud::ownPlayer();

    if (qv_uiedit::UEComponent* portrait = find("touxiang")) {
        portrait->setTag(kPortraitTag);
        if (user != nullptr) hud::putPortrait(portrait, user->getNation(), user->getGender());
    }
    nameLabel = surface->findLabel("mingzi");
    if (nameLabel != nullptr && user != nullptr) nameLabel->setText(user->getName());

    if (qv_uiedit::UEComponent* place = find("jingyan")) {
        if ((expGauge = hud::makeUpwardGauge(kExpPicture)) != nullptr) {
            expGauge->setPercentage(0);
            // The y flip around the lower-left anchor makes the gauge reach from this point
            // towards smaller y. A box 60 high puts that point at y 59. The box is measured here
            // because it is removed a few lines below.
            expGauge->setPosition(
                sg2d::SGPoint(place->getPositionX() - 1, place->getContentSize().height - 1));
            expGauge->setAnchorPoint(sg2d::SGPoint(0, 0));
            expGauge->setScaleY(-1);
            if (sg2d::SGNode* parent = place->getParent()) parent->addChild(expGauge, -1);
            place->removeFromParentAndCleanup(true);
            // A maximum of 0 would mean dividing by zero, so the gauge then stays at 0.
            if (user != nullptr && user->getExpMax() != 0) {
                expGauge->setPercentage(float(hud::wholePercent(user->getExp(), user->getExpMax())));
            }
        }
    }

    levelLabel = surface->findLabel("dengji");
    healthBox = find("xue");
    healthText = surface->findLabel("xue1");
    manaBox = find("lan");
    manaText = surface->findLabel("lan1");
    if (healthBox != nullptr) {
        // The layout's width stands for a full bar and must be read before the first resize
        // narrows the box. Clipping then cuts the box's children at its edge.
        healthFullWidth = healthBox->getContentSize().width;
        healthBox->setClipChildren(true);
    }
    if (manaBox != nullptr) manaFullWidth = manaBox->getContentSize().width;
    // The first fill goes straight to its width, without the step limit of updateBars. With a full
    // width of 200, 300 of 400 health gives 150; health above the maximum is capped at 200.
    if (user != nullptr && user->getMaxHp() > 0 && healthBox != nullptr) {
        resize(healthBox, std::min(healthFullWidth, float(user->getHp()) * healthFullWidth / float(user->getMaxHp())));
    }
    if (user != nullptr && user->getMaxMp() > 0 && manaBox != nullptr) {
        manaBox->setClipChildren(true);
        resize(manaBox, std::min(manaFullWidth, float(user->getMp()) * manaFullWidth / float(user->getMaxMp())));
    }

    leaveTeamButton = find("tuizu");
    buffRow = ui::UIComponent::create();
    buffRow->setScaleY(-1);
    if (qv_uiedit::UEComponent* holder = find("tm")) holder->addChild(buffRow);
    // Comes after the row is made, since the listener calls add their icons to it.
    if (user != nullptr) user->setBufferListener(this);

    transformMark = find("hs");
    if (transformMark != nullptr) transformMark->setVisible(false);
    // Also gives the buff row its first position, so it cannot run before the row exists.
    refreshTransformMark();
    // The team's leader is not known to the client yet: the mark waits for
    // the team to say so through setLeaderMark.
    setLeaderMark(false);
    scheduleUpdate();
    return true;
}

void TouchHeroIcon::showAll(sg2d::SGArray* states) {
    if (states == nullptr) return;
    for (unsigned i = 0; i < states->count(); ++i) stateAdded(dynamic_cast<State*>(states->objectAtIndex(i)));
}

void TouchHeroIcon::stateAdded(State* state) { hud::addBuffIcon(buffRow, state, false); }

void TouchHeroIcon::stateRemoved(const UnitId* id) { hud::removeBuffIcon(buffRow, id); }

void TouchHeroIcon::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    // The button kept as leaveTeamButton sends a team list query here, not a request to leave.
    if (name == "tuizu") {
        SendHandler::sendTeamListQuery();
    } else if (name == "nk2") {
        if (GameScene* scene = GameScene::getInstance()) scene->openMainMenu();
    }
}

void TouchHeroIcon::setLeaderMark(bool shown) {
    if (qv_uiedit::UEComponent* mark = find("dz")) mark->setVisible(shown);
}

// Shows or hides the mark and moves the buff row to make room for it. With "lan" at (80, 40) and
// 12 high, the row's y is 75; its x is 115 beside a mark 30 wide and 100 without one. update does
// not call this, so a change of avatar state appears only after a call.
void TouchHeroIcon::refreshTransformMark() {
    qv_uiedit::UEComponent* lan = find("lan");
    if (buffRow == nullptr || lan == nullptr) return;
    User* user = hud::ownPlayer();
    const bool transformed = user != nullptr && user->getAvatarState() == kTransformed;
    const float below = lan->getPositionY() + lan->getContentSize().height + 23;
    if (transformMark != nullptr) transformMark->setVisible(transformed);
    if (transformed && transformMark != nullptr) {
        buffRow->setPosition(sg2d::SGPoint(lan->getPositionX() + transformMark->getContentSize().width + 5, below));
    } else {
        buffRow->setPosition(sg2d::SGPoint(lan->getPositionX() + 20, below));
    }
}

void TouchHeroIcon::setMenuPartVisible(bool visible) {
    if (qv_uiedit::UEComponent* part = find("nk1")) part->setVisible(visible);
}

// Measured from the container's own corner: its position is not added, unlike in the target
// panel's menu anchor.
sg2d::SGPoint TouchHeroIcon::getMessageAnchor() {
    qv_uiedit::UEComponent* total = find("totalcontainers");
    if (total == nullptr) return sg2d::SGPoint();
    return sg2d::SGPoint(total->getContentSize().width * kAnchorShare, total->getContentSize().height);
}

float TouchHeroIcon::getPanelWidth() {
    qv_uiedit::UEComponent* total = find("totalcontainers");
    return total != nullptr ? total->getContentSize().width : 0;
}

// The cast bar goes before the channel bar. When both totals are 0 the channel step finishes
// whatever mainBar is left, so run first it would end a cast bar without its jump to 100 and
// without removing the line effect.
void TouchHeroIcon::update(float) {
    User* user = hud::ownPlayer();
    if (user == nullptr) return;
    updateCastBar(user);
    updateChannelBar(user);
    updateGatherBar(user);
    updateBars(user);
    updateLevel(user);
}

// Half the window width is cut to a whole number: 1135 gives 567. The bar becomes a child of this
// panel, and the caller keeps only a plain pointer.
ChargeUI* TouchHeroIcon::makeBar(int kind, const std::string& text) {
    const float x = std::trunc(sg2d::SGDirector::sharedDirector()->getWinSize().width * 0.5f);
    ChargeUI* bar = ChargeUI::create(unsigned(x), unsigned(kChargeY), kind, text);
    addChild(bar);
    return bar;
}

// Starts the bar's ending once and clears the caller's field through the reference. The node is
// not removed here, and the next action makes a new bar.
void TouchHeroIcon::finishBar(ChargeUI*& bar) {
    if (!bar->isFinishing()) bar->finish();
    bar = nullptr;
}

void TouchHeroIcon::updateCastBar(User* user) {
    // A running channel owns mainBar, so the cast step leaves it alone.
    if (user->getHoldTotal() > 0) return;
    const float total = user->getCastTotal();
    if (total > 0) {
        if (mainBar == nullptr) {
            mainBar = makeBar(kDefaultCastKind, user->getCastText());
            chargeMode = kCastBar;
        }
        // Fills up: with 0.5 of 2 seconds left it shows 75. The lower bound of 0 matters when the
        // time left exceeds the total, because a negative float must not be converted to unsigned.
        mainBar->setProgress(unsigned(std::max(0.0f, (total - user->getCastLeft()) * 100 / total)));
        return;
    }
    if (mainBar == nullptr || chargeMode != kCastBar) return;
    // Only a cast that fired jumps to 100; one that was broken off ends at the progress it had
    // reached.
    if (user->hasFired() != 0) mainBar->setProgress(100);
    if (!mainBar->isFinishing()) {
        if (GameWorld* world = hud::world()) world->removeLineEffect();
    }
    finishBar(mainBar);
}

void TouchHeroIcon::updateChannelBar(User* user) {
    if (user->getCastTotal() > 0) return;
    const float total = user->getHoldTotal();
    if (total > 0) {
        if (mainBar == nullptr) {
            mainBar = makeBar(kChannelKind, user->getCastText());
            chargeMode = kChannelBar;
        }
        // Runs the other way from a cast and empties: 0.5 of 2 seconds left shows 25.
        mainBar->setProgress(unsigned(std::max(0.0f, user->getHoldLeft() * 100 / total)));
        return;
    }
    if (mainBar != nullptr) finishBar(mainBar);
}

// Needs both a total and a running timer. The timer holds what is left, so 1 of 4 shows 75. When
// either reaches 0 the bar is finished, jumping to 100 first if the gathering was completed.
void TouchHeroIcon::updateGatherBar(User* user) {
    const float total = user->getGatherTotal();
    if (total > 0 && user->getGatherTimer() > 0) {
        if (gatherBar == nullptr) {
            gatherBar = makeBar(kGatherKind, user->getGatherText());
            chargeMode = kGatherBar;
        }
        gatherBar->setProgress(unsigned(std::max(0.0f, (total - user->getGatherTimer()) * 100 / total)));
        return;
    }
    if (gatherBar == nullptr) return;
    if (user->isGatherDone()) gatherBar->setProgress(100);
    finishBar(gatherBar);
}

void TouchHeroIcon::updateBars(User* user) {
    // Negative values become 0 before the conversion, which would otherwise turn them into huge
    // numbers.
    const uint32_t hp = uint32_t(std::max(0, user->getHp()));
    const uint32_t maxHp = uint32_t(std::max(0, user->getMaxHp()));
    if (hp != shownHealth || maxHp != shownMaxHealth) {
        shownHealth = hp;
        shownMaxHealth = maxHp;
        if (healthText != nullptr) healthText->setText(hud::pairText(hp, maxHp));
    }
    // Kept outside the change test above, because the bar goes on sliding for several frames after
    // the numbers have settled.
    if (shownMaxHealth != 0 && healthBox != nullptr) {
        healthBox->setClipChildren(true);
        const float target =
            std::min(healthFullWidth, float(shownHealth) * healthFullWidth / float(shownMaxHealth));
        const float now = healthBox->getContentSize().width;
        // Moves at most kBarStepPerFrame per frame. If that step were 5, a bar going from 200 to
        // 120 would show 195, then 190, until the target comes within reach.
        resize(healthBox, std::clamp(target, now - kBarStepPerFrame, now + kBarStepPerFrame));
    }
    const uint32_t mp = uint32_t(std::max(0, user->getMp()));
    const uint32_t maxMp = uint32_t(std::max(0, user->getMaxMp()));
    if (mp != shownMana || maxMp != shownMaxMana) {
        shownMana = mp;
        shownMaxMana = maxMp;
        if (manaText != nullptr) manaText->setText(hud::pairText(mp, maxMp));
    }
    if (shownMaxMana != 0 && manaBox != nullptr) {
        manaBox->setClipChildren(true);
        // Mana has no step limit and jumps to its new width.
        resize(manaBox, std::min(manaFullWidth, float(shownMana) * manaFullWidth / float(shownMaxMana)));
    }
    if (leaveTeamButton != nullptr) leaveTeamButton->setVisible(g_userData != nullptr && g_userData->getTeam() != nullptr);
}

void TouchHeroIcon::updateLevel(User* user) {
    if (levelLabel != nullptr) levelLabel->setText(std::to_string(user->getLevel()));
    // While the maximum is 0 the gauge keeps its last value.
    if (expGauge != nullptr && user->getExpMax() != 0) {
        expGauge->setPercentage(float(hud::wholePercent(user->getExp(), user->getExpMax())));
    }
}

}  // namespace quorvel
