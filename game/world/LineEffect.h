// A fire particle emitter that streams again and again along a random curve
// from a unit to the local player, while that unit is on the map. A pass
// takes 0.002 s a pixel, at least 0.4 s. The map layer holds at most one.
//
//   LineEffect* l = LineEffect::create(monsterId, world);
//   world->addChild(l, 4);
#pragma once

#include "engine/quorvelsoft/base/QVNode.h"
#include "game/net/UnitId.h"

namespace sg2d {
class SGParticleSystem;
}

namespace quorvel {

class LineEffectHost;

class LineEffect : public qv::QVNode {
public:
    LineEffect();
    ~LineEffect() override;
    // Keeps a copy of id; the host must outlive the effect.
    static LineEffect* create(const UnitId& id, LineEffectHost* host);

    void onEnter() override;
    void visit() override;

    sg2d::SGParticleSystem* getEmitter() const { return emitter; }
    const UnitId& getTargetId() const { return targetId; }
    // Seconds of the pass under way.
    float getPassTime() const { return passTime; }
    int getPassCount() const { return passCount; }

private:
    void stream();
    void streamLater(float dt);

    sg2d::SGParticleSystem* emitter = nullptr;
    UnitId targetId;
    LineEffectHost* host = nullptr;
    float passTime = 0.0f;
    int passCount = 0;
    // Its unit was gone before it reached the map: the removal is asked
    // for once it is there, so the host removes this effect and no other.
    bool retryOnEnter = false;
};

}  // namespace quorvel
