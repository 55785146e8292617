// An origin rectangle: a random point inside it (or inside the spawn area
// when one is given), or, as a border, a random point on one of its four
// edges moved by up to the border range.
#pragma once

#include "engine/quorvelsoft/graphics/Rectangle2D.h"
#include "engine/quorvelsoft/particle/ParticleOriginShape.h"

namespace qv_z2u {

class ParticleOriginRectangle : public ParticleOriginShape {
public:
    static constexpr const char* kTypeTag = "com.z2u.display.particle.OriginShape$Rectangle";

    bool read(const qv::XMLNode* element) override;
    // Overwrites the point.
    void placeSpawnPoint(float point[2], const qv::Rectangle2D* area) override;

    qv::Rectangle2D rect;
    bool isBorder = false;
    float borderRange = 0.0f;
};

}  // namespace qv_z2u
