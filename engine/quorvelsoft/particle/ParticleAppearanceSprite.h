// A particle drawn as one frame of a sprite. The runtime writes `frame`
// (and, for particles with a fixed frame, `animate`) just before each
// particle is drawn.
#pragma once

#include "engine/quorvelsoft/particle/ParticleAppearance.h"

namespace qv {
class CSpriteMeta;
}

namespace qv_z2u {

class ParticleAppearanceSprite : public ParticleAppearance {
public:
    static constexpr const char* kTypeTag = "com.cell.rpg.particle.ParticleAppearanceType$DisplayNodeSprite";

    ParticleAppearanceSprite();

    bool read(const qv::XMLNode* element) override;
    bool prepare(qv::Graphics2D& g) override;
    void render(qv::Graphics2D& g) override;
    // picture is a qv::CSpriteMeta.
    bool setResource(void* picture, qv::CellResource* resource) override;

    qv::CSpriteMeta* getSpriteMeta() const { return spriteMeta; }
    qv::CellResource* getResource() const { return resource; }

    int animate = 0;
    int frame = 0;
    // Read and kept; nothing plays by itself.
    bool autoPlay = false;
    unsigned int blendSrc;
    unsigned int blendDst;

private:
    qv::CSpriteMeta* spriteMeta = nullptr;
};

}  // namespace qv_z2u
