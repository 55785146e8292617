// An origin ring: a random angle and a random distance between the two
// radii. With a spawn area the distance runs towards half the area's width.
#pragma once

#include "engine/quorvelsoft/particle/ParticleOriginShape.h"

namespace qv_z2u {

class ParticleOriginRing : public ParticleOriginShape {
public:
    static constexpr const char* kTypeTag = "com.z2u.display.particle.OriginShape$Ring";

    bool read(const qv::XMLNode* element) override;
    // Adds the offset to the point it is given.
    void placeSpawnPoint(float point[2], const qv::Rectangle2D* area) override;

    float innerRadius = 0.0f;
    float outerRadius = 0.0f;
};

}  // namespace qv_z2u
