#include "game/features/pvp/SBSkillButton.h"

#include "engine/actions/SGScaleTo.h"
#include "engine/actions/SGSequence.h"
#include "engine/labels/SGLabelAtlas.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/Fast.h"
#include "game/core/SkillFast.h"
#include "game/ui/UIResourcesManage.h"

namespace quorvel {

namespace {

void centreIn(sg2d::SGNode* parent, sg2d::SGNode* child) {
    const sg2d::SGSize s = parent->getContentSize();
    child->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    child->setPosition(sg2d::SGPoint(s.width / 2, s.height / 2));
}

// On the snow map a skill's count travels in its extra value.
int entryCount(Fast* entry) {
    if (entry == nullptr || entry->isEmpty()) return 0;
    return entry->isItem() ? hud::countOf(entry) : entry->getExtraValue();
}

}  // namespace

SBSkillButton* SBSkillButton::create(int slot) {
    auto* b = new SBSkillButton();
    if (!b->buildSnowball(slot)) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

bool SBSkillButton::buildSnowball(int index) {
    slot = index;
    sg2d::SGSprite* face = ui::UIResourcesManage::createSprite(kFacePicture);
    if (face == nullptr) {
        sg2d::SGLogError("SBSkillButton: no picture %s", kFacePicture);
        return false;
    }
    contentNode = sg2d::SGSprite::create();
    contentNode->setContentSize(face->getContentSize());
    contentNode->setAnchorPoint(face->getAnchorPoint());
    centreIn(contentNode, face);
    contentNode->addChild(face);
    if (sg2d::SGSprite* coverPicture = ui::UIResourcesManage::createSprite(kCoverPicture)) {
        cooldownCover = sg2d::SGProgressTimer::create(coverPicture);
        cooldownCover->setType(sg2d::kSGProgressTimerTypeRadial);
        cooldownCover->setPercentage(0);
        centreIn(contentNode, cooldownCover);
        contentNode->addChild(cooldownCover, 1, kCoverTag);
    }
    if (!setImages(contentNode, ui::UIResourcesManage::createSprite(kPressedPicture))) return false;
    if (sg2d::SGSprite* top = ui::UIResourcesManage::createSprite(kTopPicture)) addCentered(this, top);
    setKeepNormalVisible(true);
    refresh();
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
