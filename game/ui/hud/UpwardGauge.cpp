/*
 * Builds the gauge in one call, giving up before a timer is made if the sprite is missing.
 */
#include "game/ui/hud/UpwardGauge.h"

#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/UIResourcesManage.h"

namespace quorvel::hud {

sg2d::SGProgressTimer* makeUpwardGauge(const char* picture) {
    sg2d::SGSprite* bar = ui::UIResourcesManage::createSprite(picture);
    if (bar == nullptr) return nullptr;
    sg2d::SGProgressTimer* gauge = sg2d::SGProgressTimer::create(bar);
    gauge->setType(sg2d::kSGProgressTimerTypeBar);
    gauge->setMidpoint(sg2d::SGPoint(0.5f, 0));
    // No change across keeps full width: at 40 percent the lowest 40 percent shows.
    gauge->setBarChangeRate(sg2d::SGPoint(0, 1));
    return gauge;
}

}  // namespace quorvel::hud
