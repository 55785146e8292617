// One world-mode particle: a leaf node its particle system places in the
// world node at the particle's birth, which steps and draws that particle
// where it was born and removes itself once the particle has died. It
// outlives its system safely: an orphaned node touches only itself and
// leaves at its next draw.
#pragma once

#include "engine/base/SGGeometry.h"
#include "engine/quorvelsoft/base/QVNodeLeaf.h"

namespace qv_z2u {
class ParticleLayer;
}

namespace qv {

class ParticleDisplay;
class ParticleSystem;

class ParticleDisplayNode : public QVNodeLeaf {
public:
    ParticleDisplayNode(qv_z2u::ParticleLayer* layer, ParticleDisplay* particle);
    // Tells a living owner to forget this node.
    ~ParticleDisplayNode() override;

    // Autoreleased.
    static ParticleDisplayNode* create(qv_z2u::ParticleLayer* layer, ParticleDisplay* particle);

    // Deliberately empty: the node keeps nothing to stop.
    void onExit() override;
    void draw() override;

    // Set by the system right after creation; null once it is gone.
    ParticleSystem* owner = nullptr;
    ParticleDisplay* particle;
    qv_z2u::ParticleLayer* layer;
    sg2d::SGPoint offset;

private:
    void leave();

    // Set once the particle has died under this node: the pool may hand the
    // particle to a new birth, which this node must not step again.
    bool finished = false;
};

}  // namespace qv
