// The motion and look of one particle: position, velocity, acceleration and
// damping per frame, and alpha, scale and spin driven by the layer's time
// line. A cursor per track remembers which pair of time nodes the particle
// is between; it moves on by at most one node per step.
#pragma once

#include <cstddef>
#include <vector>

namespace qv {
class Graphics2D;
}

namespace qv_z2u {

class ParticleLayer;
class ParticleTimeNode;

class ParticleAffectNode {
public:
    // Positions in one track of the layer: current and next node.
    struct TrackCursor {
        size_t current = 0;
        size_t next = 0;
    };

    virtual ~ParticleAffectNode();

    // Age over life, in [0, 1] while the particle lives.
    virtual float lifeRatio() = 0;
    // One simulation step: motion, time-line tracks, affects.
    virtual void update(ParticleLayer& layer);
    // Draws inside a pushed matrix.
    virtual void draw(qv::Graphics2D& g, ParticleLayer& layer);
    virtual void drawInPlace(qv::Graphics2D& g, ParticleLayer& layer);

    // Steps a cursor along its track at ratio t. True with the two nodes and
    // the fraction between them; false when the property keeps its value.
    static bool stepCursor(TrackCursor& cursor, const std::vector<ParticleTimeNode*>& track, float t,
                           const ParticleTimeNode*& a, const ParticleTimeNode*& b, float& f);

    float life = 0.0f;
    // Never changed and not used by drawing.
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    TrackCursor alphaCursor;
    TrackCursor sizeCursor;
    TrackCursor spinCursor;
    TrackCursor endSizeCursor;
    TrackCursor endSpinCursor;
    float alpha = 1.0f;
    float scale[2] = {1.0f, 1.0f};
    float spin = 0.0f;
    float endScale[2] = {1.0f, 1.0f};
    float endSpin = 0.0f;
    float position[2] = {0.0f, 0.0f};
    float velocity[2] = {0.0f, 0.0f};
    float acceleration[2] = {0.0f, 0.0f};
    float damping = 0.0f;
};

}  // namespace qv_z2u
