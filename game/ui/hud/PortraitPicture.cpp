/*
 * Adds the portrait for a nation and gender to the caller's box, which must not be null.
 */
#include "game/ui/hud/PortraitPicture.h"

#include "engine/sprites/SGSprite.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/hud/HudControlRules.h"

namespace quorvel::hud {

void putPortrait(sg2d::SGNode* box, uint8_t nation, uint8_t gender) {
    sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(portraitOf(nation, gender));
    if (picture == nullptr) return;
    picture->setScaleY(-1);
    // Scaling turns about the anchor, so the picture's top edge stays at y 0.
    picture->setAnchorPoint(sg2d::SGPoint(0, 1));
    box->addChild(picture);
}

}  // namespace quorvel::hud
