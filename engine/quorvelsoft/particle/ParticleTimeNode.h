// One key of a particle layer's time line: the values a particle's alpha,
// scale and spin take at one point of its life (0 at birth, 1 at its end),
// each with the flag that puts the node into that property's track. Nodes
// keep their file order, which is their time order.
#pragma once

#include "engine/quorvelsoft/particle/Comparable.h"

namespace qv_z2u {

class ParticleTimeNode : public qv::Comparable<ParticleTimeNode*> {
public:
    // Never reordered: every pair compares equal.
    int compareTo(ParticleTimeNode* other) override;

    float position = 0.0f;
    // Read and kept; particles are not tinted.
    int color = 0;
    bool enableColor = false;
    float alpha = 0.0f;
    bool enableAlpha = false;
    float scaleX = 0.0f;
    float scaleY = 0.0f;
    bool enableSize = false;
    // Degrees (the file holds radians).
    float spin = 0.0f;
    bool enableSpin = false;
    // A second scale applied after the spin.
    float scaleEndX = 0.0f;
    float scaleEndY = 0.0f;
    bool endSize = false;
    // A second rotation after the second scale, used as read (degrees).
    float spinEnd = 0.0f;
    bool endSpin = false;
};

}  // namespace qv_z2u
