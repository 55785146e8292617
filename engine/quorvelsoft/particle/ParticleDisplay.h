// A particle of a running system: the motion state plus its age, whether it
// is in use, and the sprite frame rule copied from its spawn layer at birth.
// Particles live in their spawn layer's pool and are reused, never freed
// before the layer.
#pragma once

#include "engine/quorvelsoft/particle/ParticleAffectNode.h"

namespace qv {

class ParticleDisplay : public qv_z2u::ParticleAffectNode {
public:
    // age / life; 1 for a life of 0 or less, so no track sees 0 / 0.
    float lifeRatio() override;
    // The motion step, then the sprite frame of the layer's appearance for
    // this particle, then one frame of age.
    void update(qv_z2u::ParticleLayer& layer) override;
    virtual bool isDead();
    virtual void start();
    virtual void kill();

    float age = 0.0f;
    bool alive = false;
    bool fixedFrame = false;
    int fixedAnimate = 0;
    int frameOffset = 0;
};

}  // namespace qv
