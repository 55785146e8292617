#include "engine/quorvelsoft/particle/ParticleDisplay.h"

#include <cstdint>

#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/particle/ParticleAppearanceSprite.h"
#include "engine/quorvelsoft/particle/ParticleLayer.h"

namespace qv {

float ParticleDisplay::lifeRatio() { return life > 0.0f ? age / life : 1.0f; }

void ParticleDisplay::update(qv_z2u::ParticleLayer& layer) {
    ParticleAffectNode::update(layer);
    if (auto* sprite = dynamic_cast<qv_z2u::ParticleAppearanceSprite*>(layer.appearance)) {
        if (fixedFrame) {
            sprite->animate = fixedAnimate;
            sprite->frame = frameOffset;
        } else if (CSpriteMeta* meta = sprite->getSpriteMeta()) {
            const int n = meta->getFrameCount(sprite->animate);
            if (n > 0) {
                const uint32_t step = static_cast<uint32_t>(static_cast<int64_t>(age)) +
                                      static_cast<uint32_t>(frameOffset);
                sprite->frame = static_cast<int>(step % static_cast<uint32_t>(n));
            }
        }
    }
    age += 1.0f;
}

bool ParticleDisplay::isDead() { return age > life; }

void ParticleDisplay::start() {
    age = 0.0f;
    alive = true;
}

void ParticleDisplay::kill() { alive = false; }

}  // namespace qv
