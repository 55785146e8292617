/*
 * Runs one layer's particle pool. A particle goes from obtain() to its caller, which starts it,
 * then through reclaimDead() into the free ring and back out of obtain(). The particle list keeps
 * each object for the life of the pool, while the ring only borrows pointers to those that are
 * dead.
 */
#include "engine/quorvelsoft/particle/ParticleSpawnLayer.h"

#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/particle/ParticleAppearance.h"
#include "engine/quorvelsoft/particle/ParticleDisplay.h"
#include "engine/quorvelsoft/particle/ParticleLayer.h"

namespace qv {

ParticleSpawnLayer::ParticleSpawnLayer(qv_z2u::ParticleLayer* l)
    : layer(l), capacity(static_cast<uint16_t>(l ? l->particlesCapacity : 0)) {
    particles.assign(capacity, nullptr);
    freeRing.assign(capacity, nullptr);
}

ParticleSpawnLayer::~ParticleSpawnLayer() {
    // Queued particles are in this list too, so deleting through the ring as well would free them
    // twice.
    for (int i = 0; i < count; ++i) delete particles[i];
}

void ParticleSpawnLayer::updateAndDraw(Graphics2D& g) {
    if (!layer || !layer->appearance || !layer->appearance->prepare(g)) return;
    for (int i = 0; i < count; ++i) {
        ParticleDisplay* p = particles[i];
        if (!p->alive) continue;
        p->update(*layer);
        p->draw(g, *layer);
    }
}

void ParticleSpawnLayer::reclaimDead() {
    for (int i = 0; i < count; ++i) {
        ParticleDisplay* p = particles[i];
        // Dead particles stay in the list, so the alive test keeps a queued one from being queued
        // again; this relies on kill() clearing the flag. The push wraps round: with capacity 4,
        // head 3 and size 2, the slot is 5 % 4 = 1.
        if (p->alive && p->isDead()) {
            p->kill();
            // Only live particles are queued, so the ring never overflows.
            freeRing[(freeHead + freeSize) % capacity] = p;
            ++freeSize;
        }
    }
}

ParticleDisplay* ParticleSpawnLayer::obtain(const Rectangle2D* area) {
    if (!layer) return nullptr;
    ParticleDisplay* p = nullptr;
    // Reuse comes before growth. With a capacity of 0 neither branch is entered, so the modulo by
    // capacity is not reached and the caller gets null.
    if (freeSize > 0 && freeRing[freeHead]) {
        p = freeRing[freeHead];
        freeRing[freeHead] = nullptr;
        freeHead = (freeHead + 1) % capacity;
        --freeSize;
    } else if (count < capacity) {
        p = new ParticleDisplay();
        particles[count++] = p;
    } else {
        return nullptr;
    }
    layer->initParticle(*p, area);
    p->fixedFrame = fixedFrame;
    p->fixedAnimate = fixedAnimate;
    p->frameOffset = fixedFrameIndex;
    return p;
}

}  // namespace qv
