// Vortex: pushes the particle by `force` in the direction of its velocity
// turned by `angle` radians, every frame.
#pragma once

#include "engine/quorvelsoft/particle/ParticleAffect.h"

namespace qv_z2u {

class ParticleAffectVortex : public ParticleAffect {
public:
    static constexpr const char* kTypeTag = "com.z2u.display.particle.affects.Vortex";

    bool read(const qv::XMLNode* element) override;
    void apply(float lifeRatio, ParticleAffectNode& particle) override;

    float angle = 0.0f;
    float force = 0.0f;
};

}  // namespace qv_z2u
