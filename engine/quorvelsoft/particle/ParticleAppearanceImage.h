// A particle drawn as one image of an image set, centred on the particle.
#pragma once

#include "engine/quorvelsoft/particle/ParticleAppearance.h"

namespace qv {
class ITiles;
}

namespace qv_z2u {

class ParticleAppearanceImage : public ParticleAppearance {
public:
    static constexpr const char* kTypeTag = "com.cell.rpg.particle.ParticleAppearanceType$DisplayNodeImage";

    ParticleAppearanceImage();

    bool read(const qv::XMLNode* element) override;
    bool prepare(qv::Graphics2D& g) override;
    void render(qv::Graphics2D& g) override;
    // picture is a qv::ITiles; the draw offset centres image imageIndex.
    bool setResource(void* picture, qv::CellResource* resource) override;

    qv::ITiles* getTiles() const { return tiles; }
    qv::CellResource* getResource() const { return resource; }

    int imageIndex = 0;
    unsigned int blendSrc;
    unsigned int blendDst;
    float drawOffset[2] = {0.0f, 0.0f};

private:
    qv::ITiles* tiles = nullptr;
};

}  // namespace qv_z2u
