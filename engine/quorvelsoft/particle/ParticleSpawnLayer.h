// The running state of one layer of an effect inside a particle system: a
// pool of at most `capacity` particles, allocated on first need and then
// reused first-in first-out, so a running layer allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace qv_z2u {
class ParticleLayer;
}

namespace qv {

class Graphics2D;
class ParticleDisplay;
class Rectangle2D;

class ParticleSpawnLayer {
public:
    explicit ParticleSpawnLayer(qv_z2u::ParticleLayer* layer);
    virtual ~ParticleSpawnLayer();
    ParticleSpawnLayer(const ParticleSpawnLayer&) = delete;
    ParticleSpawnLayer& operator=(const ParticleSpawnLayer&) = delete;

    // Steps and draws every living particle; nothing when the appearance
    // has nothing to draw this frame.
    virtual void updateAndDraw(Graphics2D& g);
    // Living particles past their life are killed and queued for reuse.
    virtual void reclaimDead();
    // A reused or new particle given its birth state (not yet started);
    // null when the pool is full.
    virtual ParticleDisplay* obtain(const Rectangle2D* area);

    // Particles waiting for reuse.
    int getFreeCount() const { return freeSize; }

    qv_z2u::ParticleLayer* layer;
    uint16_t count = 0;
    uint16_t capacity;
    // `capacity` slots; 0 .. count - 1 in use.
    std::vector<ParticleDisplay*> particles;
    bool fixedFrame = false;
    int fixedAnimate = 0;
    int fixedFrameIndex = 0;

private:
    // The free queue, a ring of `capacity` slots: it never holds more
    // particles than the pool has, and pushing never allocates.
    std::vector<ParticleDisplay*> freeRing;
    int freeHead = 0;
    int freeSize = 0;
};

}  // namespace qv
