#include "engine/quorvelsoft/cellsprite/CCellWorldSprite.h"

#include "engine/quorvelsoft/graphics/GraphicsDefs.h"

namespace qv {

CCellWorldSprite::CCellWorldSprite(CSpriteMeta* m, const WorldObjectSprite& u) : CCellSprite(m), unit(u) {
    blendSrc = kBlendNormal.src;
    blendDst = kBlendNormal.dst;
    setPosition(static_cast<float>(unit.x), static_cast<float>(unit.y));
    setAnimateFrame(unit.animateId, unit.frameId);
}

CCellWorldSprite::~CCellWorldSprite() = default;

// The stepping timer lives only while the node is running: a timer made at
// construction would keep the node retained by the scheduler, so a sprite
// that never entered a scene could never be freed.
void CCellWorldSprite::onEnter() {
    CCellSprite::onEnter();
    schedule(schedule_selector(CCellWorldSprite::stepAnimation), kStepInterval);
}

void CCellWorldSprite::onExit() {
    unschedule(schedule_selector(CCellWorldSprite::stepAnimation));
    CCellSprite::onExit();
}

void CCellWorldSprite::stepAnimation(float /*dt*/) { nextCycFrame(); }

}  // namespace qv
