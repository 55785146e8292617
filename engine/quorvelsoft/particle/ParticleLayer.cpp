/*
 * Computes the birth state of a particle and frees what a layer owns. A birth first resets what an
 * earlier life may have left in the particle, then has the origin shape pick a point, carries that
 * point through the layer's own transform, and last derives launch velocity, acceleration, damping
 * and life from base values with random spreads. The layer is only read during this, so several
 * systems can share it.
 */
#include "engine/quorvelsoft/particle/ParticleLayer.h"

#include <cmath>

#include "engine/quorvelsoft/particle/ParticleAffect.h"
#include "engine/quorvelsoft/particle/ParticleAffectNode.h"
#include "engine/quorvelsoft/particle/ParticleAppearance.h"
#include "engine/quorvelsoft/particle/ParticleOriginShape.h"
#include "engine/quorvelsoft/particle/ParticleTimeNode.h"
#include "engine/quorvelsoft/text/StringUtils.h"

namespace qv_z2u {

ParticleLayer::ParticleLayer() = default;

ParticleLayer::~ParticleLayer() {
    // The property tracks hold these same pointers, so the time nodes are deleted through this
    // list alone.
    for (ParticleTimeNode* n : timeNodes) delete n;
    for (ParticleAffect* a : affects) delete a;
    delete appearance;
    delete originShape;
}

void ParticleLayer::reloadResources() {
    if (appearance) appearance->reloadResource();
}

void ParticleLayer::initParticle(ParticleAffectNode& p, const qv::Rectangle2D* area) {
    p.alpha = 1.0f;
    p.scale[0] = p.scale[1] = 1.0f;
    p.spin = 0.0f;
    p.endScale[0] = p.endScale[1] = 1.0f;
    p.endSpin = 0.0f;
    // This must come before the origin shape runs: the ring adds to the point it is given, so a
    // reused particle would otherwise start from its old position.
    p.position[0] = p.position[1] = 0.0f;
    p.velocity[0] = p.velocity[1] = 0.0f;
    p.acceleration[0] = p.acceleration[1] = 0.0f;

    if (originShape) originShape->placeSpawnPoint(p.position, area);
    // The order is scale, rotate, translate. With scale 2, a quarter turn and origin (5, 5), the
    // point (10, 0) becomes (20, 0), then (0, 20), then (5, 25).
    float x = p.position[0] * originScaleX;
    float y = p.position[1] * originScaleY;
    const float ca = std::cos(originRotationAngle), sa = std::sin(originRotationAngle);
    p.position[0] = x * ca - y * sa + originX;
    p.position[1] = x * sa + y * ca + originY;

    const float direction = spawnOrginAngle ? std::atan2(p.position[1], p.position[0])
                                            : spawnAngle + qv::randomFloat(-spawnAngleRange, spawnAngleRange);
    const float speed = spawnVelocity + qv::randomFloat(-spawnVelocityRange, spawnVelocityRange);
    p.velocity[0] += speed * std::cos(direction);
    p.velocity[1] += speed * std::sin(direction);

    // Move (0, 0) towards the velocity by len, stopping at the velocity.
    const float len = spawnAcc + qv::randomFloat(-spawnAccRange, spawnAccRange);
    // For velocity (3, 4), a len of 6 exceeds both components and gives (3, 4), while a len of 2
    // gives (1.2, 1.6). A negative len fails the test and points the acceleration against the
    // velocity.
    if (len > std::fabs(p.velocity[0]) && len > std::fabs(p.velocity[1])) {
        p.acceleration[0] = p.velocity[0];
        p.acceleration[1] = p.velocity[1];
    } else {
        const float theta = std::atan2(p.velocity[1], p.velocity[0]);
        p.acceleration[0] = len * std::cos(theta);
        p.acceleration[1] = len * std::sin(theta);
    }

    p.damping = spawnDamp + qv::randomFloat(-spawnDampRange, spawnDampRange);
    p.life = qv::randomFloat(static_cast<float>(particleMinAge), static_cast<float>(particleMaxAge));

    // A recycled particle has to read its tracks from the first key again.
    p.alphaCursor = p.sizeCursor = p.spinCursor = p.endSizeCursor = p.endSpinCursor =
        ParticleAffectNode::TrackCursor{};
}

}  // namespace qv_z2u
