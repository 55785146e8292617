// Gravity: adds (x, y) to the particle's velocity every frame.
#pragma once

#include "engine/quorvelsoft/particle/ParticleAffect.h"

namespace qv_z2u {

class ParticleAffectGravity : public ParticleAffect {
public:
    static constexpr const char* kTypeTag = "com.z2u.display.particle.affects.Gravity";

    bool read(const qv::XMLNode* element) override;
    void apply(float lifeRatio, ParticleAffectNode& particle) override;

    float x = 0.0f;
    float y = 0.0f;
};

}  // namespace qv_z2u
