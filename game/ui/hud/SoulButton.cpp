/*
 * A HUD button with a soul gauge, which fires one quick slot's shortcut on a tap and uses another
 * slot's skill on a long hold. bindShortcut decides whether a tap has a target, and rebuildIcons
 * draws the icons from that. After the build, setSoulState moves the gauge and keeps the icon,
 * ready effect and sound in step with it. A touch sets pressState to kHeld in isTouchInside,
 * update times the hold, and onTouchEnded fires the tap only if the state is still kHeld.
 */
#include "game/ui/Notices.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/hud/SoulButton.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/SGFadeIn.h"
#include "engine/actions/SGFadeOut.h"
#include "engine/actions/SGSequence.h"
#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/TouchEvent.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/Fast.h"
#include "game/core/SkillFast.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/hud/HudControls.h"
#include "game/ui/hud/SkillButton.h"
#include "game/ui/hud/UpwardGauge.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

constexpr float kFlashSeconds = 0.25f;

ui::SimpleAnimat* loopingEffect(const char* file, const char* name) {
    return ui::SimpleAnimat::createLooping(file, name, "SoulButton");
}

// Centres a sprite in its parent and mirrors it vertically; the middle anchor keeps it in place
// when flipped. A null sprite comes back as null, so callers can pass a failed creation straight
// in and test the result.
sg2d::SGSprite* upright(sg2d::SGSprite* s, sg2d::SGNode* parent, int z) {
    if (s == nullptr) return nullptr;
    const sg2d::SGSize size = parent->getContentSize();
    s->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    s->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    s->setScaleY(-1);
    parent->addChild(s, z);
    return s;
}

}  // namespace

SoulButton* SoulButton::create() {
    auto* b = new SoulButton();
    // Registered before the build runs; the destructor withdraws the registration, so a button
    // dropped after a failed build leaves no dangling receiver.
    setKeySoulReceiver(b);
    return ui::SetUpMaker::setUpOrDrop(b, &SoulButton::build);
}

SoulButton::~SoulButton() {
    // Another button may have registered since, and its registration must survive this one's end.
    if (keySoulReceiver() == this) setKeySoulReceiver(nullptr);
    // A button destroyed in mid-press gets no touch end, so the hold entry is taken back here.
    if (pressState == kHeld) {
        if (OnHookHold* hold = hud::onHookHold()) hold->removeSkill(hud::kSoulHold);
    }
}

bool SoulButton::build() {
    sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(kPicture);
    sg2d::SGSprite* frame = ui::UIResourcesManage::createSprite(SkillButton::kFramePicture);
    if (picture == nullptr || frame == nullptr) {
        sg2d::SGLogError("SoulButton: no picture %s or %s", kPicture, SkillButton::kFramePicture);
        return false;
    }
    // No refresh yet: rebuildIcons adds its sprites to contentNode, which is only created further
    // down.
    bindShortcut(false);
    setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    const sg2d::SGPoint margin = ui::getVisibleOffset();
    setPosition(sg2d::SGPoint(sg2d::SGDirector::sharedDirector()->getWinSize().width - kFromRight + margin.x,
                              kFromBottom - margin.y));

    contentNode = sg2d::SGSprite::create();
    contentNode->setContentSize(picture->getContentSize());
    contentNode->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    upright(frame, contentNode, 0);
    // The gauge is optional. Without its picture getPercent stays 0, and the build still succeeds.
    if ((energyBar = hud::makeUpwardGauge(kBarPicture)) != nullptr) {
        energyBar->setPercentage(0);
        const sg2d::SGSize size = contentNode->getContentSize();
        energyBar->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        energyBar->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
        energyBar->setScaleY(-1);
        contentNode->addChild(energyBar, 1);
    }
    upright(picture, contentNode, 0);
    sg2d::SGSprite* pressed = ui::UIResourcesManage::createSprite(SkillButton::kPressedPicture);
    const std::string hint = UITextLookup::get(UITextLookup::kMenu, kHintText);
    hintLabel = sg2d::SGLabelTTF::create(hint.c_str(), "Arial", 16);
    if (hintLabel != nullptr) {
        hintLabel->setColor(sg2d::sgColor3B{255, 0, 0});
        if (pressed != nullptr) {
            const sg2d::SGSize p = pressed->getContentSize();
            hintLabel->setDimensions(sg2d::SGSize(p.width * 0.8f, p.height * 0.8f));
        }
        const sg2d::SGSize size = contentNode->getContentSize();
        hintLabel->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        hintLabel->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
        hintLabel->setScaleY(-1);
        contentNode->addChild(hintLabel, 2);
    }
    if (!setImages(contentNode, pressed)) return false;
    rebuildIcons();
    setKeepNormalVisible(true);
    // Sound is off here, so a player who already has a full soul gets the lit icon and the effect
    // in silence.
    if (User* u = hud::ownPlayer()) setSoulState(u->getSoulPercent(), 0);
    hintEffect = loopingEffect(kHintEffectFile, "kexihun");
    if (hintEffect != nullptr) {
        placeAtCentre(hintEffect, kHintEffectZ);
        hintEffect->setVisible(false);
    }
    setActionListener(hud::worldListener());
    scheduleUpdate();
    return true;
}

void SoulButton::placeAtCentre(sg2d::SGNode* node, int z) {
    const sg2d::SGSize size = getContentSize();
    node->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    addChild(node, z);
}

// The gauge itself holds the current percentage; no second copy is kept.
float SoulButton::getPercent() const { return energyBar != nullptr ? energyBar->getPercentage() : 0; }

void SoulButton::bindShortcut(bool refresh) {
    Fast* entry = hud::quickSlot(kTapSlot);
    tapBound = entry != nullptr && !entry->isEmpty();
    if (tapBound) {
        setAction(kTapSlot, hud::worldListener(), "fast");
    } else {
        setAction(nullptr);
    }
    if (refresh) rebuildIcons();
}

// Called again whenever the slot's entry changes, so the old sprites go first. The grey icon, made
// for skills only, stays visible, while the coloured one shows from 100 percent: at 60 percent
// only the grey one is seen. With no coloured icon at all, the hint text takes its place.
void SoulButton::rebuildIcons() {
    if (icon != nullptr) {
        icon->removeFromParentAndCleanup(true);
        icon = nullptr;
    }
    if (greyIcon != nullptr) {
        greyIcon->removeFromParentAndCleanup(true);
        greyIcon = nullptr;
    }
    Fast* entry = tapBound ? hud::quickSlot(kTapSlot) : nullptr;
    if (entry != nullptr) {
        if (auto* skill = dynamic_cast<SkillFast*>(entry)) greyIcon = upright(skill->createGrayIcon(), contentNode, 1);
        icon = upright(entry->createIcon(), contentNode, 1);
        if (icon != nullptr) icon->setVisible(getPercent() >= 100);
    }
    if (hintLabel != nullptr) hintLabel->setVisible(icon == nullptr);
}

void SoulButton::setSoulState(int percent, int playSound) {
    // Done before the early return below, so a report of 0 or 100 ends a running countdown even
    // when the gauge already stands there.
    if (percent == 0 || percent == 100) readyDelay = 0;
    // An unchanged value does nothing, so a repeated 100 does not play the ready sound again.
    if (float(percent) == getPercent()) return;
    if (icon != nullptr) icon->setVisible(percent == 100);
    showReadyEffect(percent == 100);
    if (energyBar != nullptr) energyBar->setPercentage(float(percent));
    if (percent == 100 && playSound == 1) {
        if (SoundController* s = SoundController::getInstance(0)) s->playEffectByKind(kReadySound);
    }
}

void SoulButton::showReadyEffect(bool on) {
    // At most one ready effect exists: switching on twice keeps the running one, and switching off
    // drops the pointer along with the node.
    if (on && readyEffect == nullptr) {
        readyEffect = loopingEffect(kReadyEffectFile, "gif");
        if (readyEffect != nullptr) placeAtCentre(readyEffect, kReadyEffectZ);
    } else if (!on && readyEffect != nullptr) {
        readyEffect->removeFromParentAndCleanup(true);
        readyEffect = nullptr;
    }
}

void SoulButton::setHintVisible(bool visible) {
    if (hintEffect == nullptr) return;
    hintEffect->setVisible(visible);
    // This overrides what rebuildIcons chose for the label, until the next rebuild.
    if (hintLabel != nullptr) hintLabel->setVisible(visible);
}

void SoulButton::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    for (sg2d::SGSprite* s : {icon, greyIcon}) {
        if (s == nullptr) continue;
        // Each sprite needs a sequence of its own, since a running action belongs to a single
        // target.
        s->runAction(sg2d::SGSequence::create(sg2d::SGFadeOut::create(kFlashSeconds),
                                              sg2d::SGFadeIn::create(kFlashSeconds), nullptr));
    }
    User* u = hud::ownPlayer();
    // The test for a zero maximum also guards the division below.
    if (u == nullptr || u->getSoulMax() == 0) return;
    const int64_t gained = int64_t(std::trunc(float(action->getValue()) + getPercent()));
    const int64_t points = std::min<int64_t>(gained, u->getSoulPoints());
    // The division rounds down, so the button does not turn ready early: 199 points of 200 give
    // 99, not 100.
    setSoulState(int(points * 100 / u->getSoulMax()), 1);
}

// More than a hit test: a true answer also starts the press, showing the pressed picture and
// restarting the hold time. The clipping check takes the point in view coordinates, the bounds
// check the local one.
bool SoulButton::isTouchInside(const qv::TouchEvent* event) {
    if (event == nullptr || !isTouchableChain() || !isInsideClippingAncestors(event->locationInView)) return false;
    if (!containsPoint(event->localPoint.x, event->localPoint.y)) return false;
    if (getNormalSprite() != nullptr) getNormalSprite()->setVisible(true);
    if (getPressedSprite() != nullptr) getPressedSprite()->setVisible(true);
    holdTime = 0;
    pressState = kHeld;
    return true;
}

void SoulButton::onTouchBegan(const qv::TouchEvent*) {
    if (OnHookHold* hold = hud::onHookHold()) hold->addSkill(hud::kSoulHold);
}

bool SoulButton::isTouchEndAccepted(const qv::TouchEvent*) {
    // Pairs with the addSkill in onTouchBegan and runs whatever pressState a long press has left.
    if (OnHookHold* hold = hud::onHookHold()) hold->removeSkill(hud::kSoulHold);
    return true;
}

void SoulButton::onTouchEnded(const qv::TouchEvent* event) {
    // After a long press the state is no longer kHeld, so lifting the finger does not fire the tap
    // as well. Sliding off the button before lifting cancels the tap.
    if (pressState == kHeld && event != nullptr && containsPoint(event->localPoint.x, event->localPoint.y)) press();
    pressState = kIdle;
    if (getPressedSprite() != nullptr) getPressedSprite()->setVisible(false);
    if (getNormalSprite() != nullptr) getNormalSprite()->setVisible(true);
    holdTime = 0;
}

// Every path leaves kHeld, so update calls this once per press, whether or not the skill could be
// used.
void SoulButton::longPress() {
    // Looked up now: the slot's entry may have been replaced since the press began.
    auto* skill = dynamic_cast<SkillFast*>(hud::quickSlot(kLongPressSlot));
    if (skill != nullptr && skill->isAnySkill()) {
        GameWorld* world = hud::world();
        if (world != nullptr && world->isRestricted() != 0) {
            notice::red(6, kBlockedText);
        } else if (world != nullptr) {
            if (User* u = hud::ownPlayer()) u->stopMove();
            // Only a result of 1 counts as used; any other falls through to kLongPressEnded.
            if (world->useSkillOnTarget(skill, 1, 1) == 1) {
                pressState = kLongPressUsed;
                return;
            }
        }
    }
    pressState = kLongPressEnded;
}

void SoulButton::update(float dt) {
    if (pressState == kHeld) {
        holdTime += dt;
        if (holdTime >= kLongPressSeconds) {
            longPress();
            if (pressState == kLongPressUsed) return;
        }
    }
    // Counts down to a full gauge: with 0.05 left and frames of 0.03, the second frame reaches
    // -0.01, and the delay is set to 0 and the gauge to 100 with sound.
    if (readyDelay > 0) {
        readyDelay -= dt;
        if (readyDelay <= 0) {
            readyDelay = 0;
            setSoulState(100, 1);
        }
    }
}

void SoulButton::press() {
    if (!tapBound) return;
    User* u = hud::ownPlayer();
    if (u == nullptr || !u->isSoulFull()) return;
    // The drawn gauge matters in single mode only. Elsewhere a full soul is enough, so a tap fires
    // even while the gauge still shows 90.
    if (g_userData != nullptr && g_userData->session().singleMode != 0 && getPercent() < 100) return;
    fireAction();
}

}  // namespace quorvel
