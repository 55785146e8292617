/*
 * Draws a quick slot in layers on contentNode, with frame and icon at z 0 and the cooldown cover
 * at z 1, while the count badge hangs on the button itself. The entry is looked up through
 * hud::quickSlot on each use and never stored. buildWith makes the layers and calls refresh, which
 * swaps icon and badge when the slot changes; update then moves only the cover, frame by frame.
 */
#include "game/ui/hud/SkillButton.h"
#include "game/ui/SetUpMaker.h"

#include "engine/actions/SGScaleTo.h"
#include "engine/actions/SGSequence.h"
#include "engine/labels/SGLabelAtlas.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/Fast.h"
#include "game/core/ItemFast.h"
#include "game/core/UserData.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/hud/HudControlRules.h"
#include "game/ui/hud/HudControls.h"
#include "game/world/User.h"

namespace quorvel {

namespace hud {

// The player's slots win once they exist; before that the data store answers. The index is passed
// on unchecked.
Fast* quickSlot(int index) {
    if (User* u = ownPlayer(); u != nullptr && u->getQuickSlots() != nullptr) return u->getQuickSlot(index);
    return g_userData != nullptr ? g_userData->getQuickSlot(index) : nullptr;
}

int countOf(Fast* entry) {
    // The cast gives null both for a null entry and for one that is not an item, so either counts
    // as 0.
    auto* item = dynamic_cast<ItemFast*>(entry);
    return item != nullptr ? item->getCount() : 0;
}

bool isSnowBattle() { return g_userData != nullptr && g_userData->scene().sceneKind == kSnowBattleKind; }

}  // namespace hud

namespace {

// Works for a child of any size, since its middle is put on the parent's: in an 80 by 60 parent it
// stands at (40, 30).
void centreIn(sg2d::SGNode* parent, sg2d::SGNode* child) {
    const sg2d::SGSize s = parent->getContentSize();
    child->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    child->setPosition(sg2d::SGPoint(s.width / 2, s.height / 2));
}

}  // namespace

SkillButton* SkillButton::create(int slot) {
    return ui::SetUpMaker::setUpOrDrop(new SkillButton(), &SkillButton::build, slot);
}

SkillButton::~SkillButton() = default;

bool SkillButton::build(int index) {
    if (!buildWith(index, kFramePicture, kCoverPicture, kPressedPicture, kTopPicture, "SkillButton")) return false;
    // Scheduled only after the layers are built, so a failed build leaves no update running.
    scheduleUpdate();
    return true;
}

bool SkillButton::buildWith(int index, const char* framePicture, const char* coverPicture, const char* pressedPicture,
                            const char* topPicture, const char* who) {
    // Stored before anything else because refresh, at the end, looks up the entry by it.
    slot = index;
    sg2d::SGSprite* frame = ui::UIResourcesManage::createSprite(framePicture);
    if (frame == nullptr) {
        sg2d::SGLogError("%s: no picture %s", who, framePicture);
        return false;
    }
    contentNode = sg2d::SGSprite::create();
    // The empty sprite takes the frame's size, as centreIn places every layer by the size of
    // contentNode.
    contentNode->setContentSize(frame->getContentSize());
    contentNode->setAnchorPoint(frame->getAnchorPoint());
    centreIn(contentNode, frame);
    contentNode->addChild(frame);
    // Cover and top picture are optional: without a cover cooldownCover stays null and update does
    // nothing.
    if (sg2d::SGSprite* cover = ui::UIResourcesManage::createSprite(coverPicture)) {
        cooldownCover = sg2d::SGProgressTimer::create(cover);
        cooldownCover->setType(sg2d::kSGProgressTimerTypeRadial);
        cooldownCover->setPercentage(0);
        centreIn(contentNode, cooldownCover);
        contentNode->addChild(cooldownCover, 1, kCoverTag);
    }
    if (!setImages(contentNode, ui::UIResourcesManage::createSprite(pressedPicture))) return false;
    if (sg2d::SGSprite* top = ui::UIResourcesManage::createSprite(topPicture)) addCentered(this, top);
    setKeepNormalVisible(true);
    refresh();
    return true;
}

Fast* SkillButton::getFast() const { return hud::quickSlot(slot); }

bool SkillButton::showsCount(Fast* entry) const {
    return entry != nullptr && !entry->isEmpty() && (entry->isItem() || hud::isSnowBattle());
}

void SkillButton::refresh() {
    if (icon != nullptr) {
        // The old icon goes before the lookup, so an emptied slot or an entry without an icon
        // leaves just the frame.
        icon->removeFromParentAndCleanup(true);
        icon = nullptr;
    }
    Fast* entry = getFast();
    refreshBadge();
    icon = entry != nullptr && !entry->isEmpty() ? entry->createIcon() : nullptr;
    if (icon != nullptr) {
        centreIn(contentNode, icon);
        contentNode->addChild(icon, 0, kIconTag);
    }
}

void SkillButton::refreshBadge() {
    Fast* entry = getFast();
    if (showsCount(entry)) {
        setCount(hud::countOf(entry));
    } else {
        // The 0 is not shown: setCount makes the same showsCount test and removes the badge. An
        // item whose count is 0 takes the other branch and does show "0".
        setCount(0);
    }
}

// Shows the number given, not the entry's own count, and makes the badge the first time one is
// needed.
void SkillButton::setCount(int count) {
    Fast* entry = getFast();
    if (!showsCount(entry)) {
        if (countBadge != nullptr) {
            countBadge->removeFromParentAndCleanup(true);
            countBadge = nullptr;
        }
        return;
    }
    if (countBadge == nullptr) {
        countBadge = sg2d::SGLabelAtlas::create("0", kCountFont, kCountWidth, kCountHeight, '0');
        if (countBadge == nullptr) {
            sg2d::SGLogWarning("SkillButton: no count font %s", kCountFont);
            return;
        }
        // The badge is flipped for the y-down button, so later scale actions must keep its y scale
        // negative.
        countBadge->setScaleY(-1);
        countBadge->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
        countBadge->setPosition(sg2d::SGPoint(getContentSize().width / 2, getContentSize().height - 5));
        addChild(countBadge);
    }
    countBadge->setString(qv::formatPlaceholders("{0%d}", count).c_str());
    // Pops only when the given count is above the entry's own: 4 against a stored 3 pops, 3 does
    // not. refreshBadge passes the stored count, so it never pops. An entry that is not an item
    // stores 0, so any positive count pops.
    if (hud::isSnowBattle() && hud::countOf(entry) < count) {
        // A pop still running is stopped first, so that two don't pull at the scale together; the
        // new one ends at (1, -1) wherever the old one stood.
        countBadge->stopAllActions();
        countBadge->runAction(sg2d::SGSequence::create(sg2d::SGScaleTo::create(kPopSeconds, kPopScale, -kPopScale),
                                                       sg2d::SGScaleTo::create(kPopBackSeconds, 1, -1), nullptr));
    }
}

void SkillButton::update(float) {
    Fast* entry = getFast();
    if (entry == nullptr || cooldownCover == nullptr) return;
    const float cover = hud::cooldownCoverPercent(entry->getCooldownRemaining(), entry->getCooldownTotal(),
                                                  entry->getCostMet() != 0, entry->getStateFlag());
    // A negative result means no change, and the cover stays as it is.
    if (cover >= 0) cooldownCover->setPercentage(cover);
}

void SkillButton::onEnter() { ui::ImageButton::onEnter(); }

void SkillButton::onExit() {
    ui::ImageButton::onExit();
    // Ends the per-frame update that build started, so a button off the scene no longer looks up
    // entries.
    unscheduleUpdate();
    unscheduleAllSelectors();
}

}  // namespace quorvel
