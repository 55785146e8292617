#include "engine/quorvelsoft/particle/ParticleAffectNode.h"

#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/particle/ParticleAffect.h"
#include "engine/quorvelsoft/particle/ParticleAppearance.h"
#include "engine/quorvelsoft/particle/ParticleLayer.h"
#include "engine/quorvelsoft/particle/ParticleTimeNode.h"

namespace qv_z2u {

ParticleAffectNode::~ParticleAffectNode() = default;

bool ParticleAffectNode::stepCursor(TrackCursor& c, const std::vector<ParticleTimeNode*>& track, float t,
                                    const ParticleTimeNode*& a, const ParticleTimeNode*& b, float& f) {
    const size_t end = track.size();
    if (c.current >= end) return false;
    if (c.current == c.next) c.next = c.current + 1;
    if (c.next >= end) {
        a = b = track[c.current];
        f = 1.0f;
        return true;
    }
    if (track[c.next]->position <= t) {
        ++c.current;
        ++c.next;
        if (c.current >= end || c.next >= end) return false;
    }
    a = track[c.current];
    b = track[c.next];
    const float d = b->position - a->position;
    if (d == 0.0f) {
        f = 1.0f;
    } else {
        f = (t - a->position) / d;
        if (f > 1.0f) f = 1.0f;
        if (f < 0.0f) f = 0.0f;
    }
    return true;
}

void ParticleAffectNode::update(ParticleLayer& layer) {
    position[0] += velocity[0];
    position[1] += velocity[1];
    velocity[0] = (velocity[0] + acceleration[0]) * damping;
    velocity[1] = (velocity[1] + acceleration[1]) * damping;
    const float t = lifeRatio();

    const ParticleTimeNode* a = nullptr;
    const ParticleTimeNode* b = nullptr;
    float f = 0.0f;
    if (stepCursor(alphaCursor, layer.alphaTrack, t, a, b, f)) alpha = a->alpha + f * (b->alpha - a->alpha);
    if (stepCursor(sizeCursor, layer.sizeTrack, t, a, b, f)) {
        scale[0] = a->scaleX + f * (b->scaleX - a->scaleX);
        scale[1] = a->scaleY + f * (b->scaleY - a->scaleY);
    }
    if (stepCursor(spinCursor, layer.spinTrack, t, a, b, f)) spin = a->spin + f * (b->spin - a->spin);
    if (stepCursor(endSizeCursor, layer.endSizeTrack, t, a, b, f)) {
        endScale[0] = a->scaleEndX + f * (b->scaleEndX - a->scaleEndX);
        endScale[1] = a->scaleEndY + f * (b->scaleEndY - a->scaleEndY);
    }
    if (stepCursor(endSpinCursor, layer.endSpinTrack, t, a, b, f)) endSpin = a->spinEnd + f * (b->spinEnd - a->spinEnd);

    for (ParticleAffect* affect : layer.affects) affect->apply(t, *this);
}

void ParticleAffectNode::draw(qv::Graphics2D& g, ParticleLayer& layer) {
    g.pushMatrix();
    drawInPlace(g, layer);
    g.popMatrix();
}

void ParticleAffectNode::drawInPlace(qv::Graphics2D& g, ParticleLayer& layer) {
    g.setAlpha(alpha);
    g.translate(position[0], position[1]);
    g.scale(scale[0], scale[1]);
    g.rotate(spin);
    g.scale(endScale[0], endScale[1]);
    g.rotate(endSpin);
    if (layer.appearance) layer.appearance->render(g);
}

}  // namespace qv_z2u
