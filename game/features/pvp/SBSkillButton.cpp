#include "game/features/pvp/SBSkillButton.h"
#include "game/ui/SetUpMaker.h"

#include "engine/actions/SGScaleTo.h"
#include "engine/actions/SGSequence.h"
#include "engine/labels/SGLabelAtlas.h"
#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/Fast.h"
#include "game/core/SkillFast.h"

namespace quorvel {

namespace {

// On the snow map a skill's count travels in its extra value.
int entryCount(Fast* entry) {
    if (entry == nullptr || entry->isEmpty()) return 0;
    return entry->isItem() ? hud::countOf(entry) : entry->getExtraValue();
}

}  // namespace

SBSkillButton* SBSkillButton::create(int slot) {
    return ui::SetUpMaker::setUpOrDrop(new SBSkillButton(), &SBSkillButton::buildSnowball, slot);
}

bool SBSkillButton::buildSnowball(int index) {
    if (!buildWith(index, kFacePicture, kCoverPicture, kPressedPicture, kTopPicture, "SBSkillButton")) return false;
    if (dynamic_cast<SkillFast*>(getFast()) != nullptr) showCount(entryCount(getFast()));
    scheduleUpdate();
    return true;
}

void SBSkillButton::showCount(int count) {
    setCount(count);
    if (countBadge == nullptr) return;
    // The plain button measures growth against the entry, which on the
    // snow map still holds the old count: the pulse is decided here.
    countBadge->stopAllActions();
    countBadge->setScaleX(1);
    countBadge->setScaleY(-1);
    if (count > shownCount) {
        countBadge->runAction(sg2d::SGSequence::create(sg2d::SGScaleTo::create(kPopSeconds, kPopScale, -kPopScale),
                                                       sg2d::SGScaleTo::create(kPopBackSeconds, 1, -1), nullptr));
    }
    shownCount = count;
}

}  // namespace quorvel
