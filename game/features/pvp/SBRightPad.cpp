/*
 * Turns the plain skill pad into the snow map's: after the base layout loads it strips the guide
 * areas, then it puts the snowball button at the main button's position. Nothing holds a pointer
 * to that button; it is found by its tag each time.
 */
#include "game/features/pvp/SBRightPad.h"
#include "game/ui/SetUpMaker.h"

#include "game/features/pvp/SBSkillButton.h"
#include "game/ui/hud/HudControls.h"

namespace quorvel {

SBRightPad* SBRightPad::create() {
    return ui::SetUpMaker::setUpOrDrop(new SBRightPad(), &SBRightPad::init);
}

bool SBRightPad::loadLayout() {
    if (!RightPad::loadLayout()) return false;
    // The plain pad's hidden guide areas have no place here.
    for (int slot = kFirstZoneSlot; slot < kSlotCount; ++slot) removeChildByTag(kFirstZoneTag + slot, true);
    return true;
}

void SBRightPad::buildMainButton() {
    SBSkillButton* b = SBSkillButton::create(SBSkillButton::kSlot);
    if (b == nullptr) return;
    b->setPosition(mainButtonPosition);
    b->setAnchorPoint(sg2d::SGPoint(0, 0));
    b->setAction(SBSkillButton::kSlot, hud::worldListener(), kFastCommand);
    b->setScaleY(-1);
    addChild(b, 0, kSnowballTag);
}

void SBRightPad::setTarget(Unit*, bool) {}

void SBRightPad::setSlotCount(int count, int slot) {
    // Counts for slot 23 stop here even when there is no snowball button; the other slots go on to
    // the base pad.
    if (slot == SBSkillButton::kSlot) {
        if (SBSkillButton* b = getSnowball()) b->showCount(count);
        return;
    }
    RightPad::setSlotCount(count, slot);
}

// Null when buildMainButton made no button, so callers must test it.
SBSkillButton* SBRightPad::getSnowball() { return dynamic_cast<SBSkillButton*>(getChildByTag(kSnowballTag)); }

}  // namespace quorvel
