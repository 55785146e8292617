// A sprite unit placed in an editor world: a cell sprite standing at the
// unit's position on the unit's animation and step, looping that animation
// at 10 steps per second while it is in a running scene.
//
//   auto* s = new qv::CCellWorldSprite(meta, world->unitSprites.at(3));
//   s->autorelease();
//   layer->addChild(s);   // starts stepping on enter, stops on exit
#pragma once

#include "engine/quorvelsoft/cell/WorldObjects.h"
#include "engine/quorvelsoft/cellsprite/CCellSprite.h"

namespace qv {

class CCellWorldSprite : public CCellSprite {
public:
    static constexpr float kStepInterval = 0.1f;

    CCellWorldSprite(CSpriteMeta* meta, const WorldObjectSprite& unit);
    ~CCellWorldSprite() override;

    void onEnter() override;
    void onExit() override;

    // The record that placed the sprite (a copy).
    WorldObjectSprite unit;

private:
    void stepAnimation(float dt);
};

}  // namespace qv
