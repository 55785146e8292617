// One particle layer of an effect, as the editor wrote it: how particles
// are born (count per spawn, period, capacity, life, birth area, launch
// speed, acceleration and damping), how they look (appearance), how their
// alpha, scale and spin change over their life (time line, split into one
// track per property) and which forces push them (affects). Shared
// read-only by every particle system playing the effect.
#pragma once

#include <string>
#include <vector>

namespace qv {
class Rectangle2D;
}

namespace qv_z2u {

class ParticleAffect;
class ParticleAffectNode;
class ParticleAppearance;
class ParticleOriginShape;
class ParticleTimeNode;

class ParticleLayer {
public:
    ParticleLayer();
    virtual ~ParticleLayer();
    ParticleLayer(const ParticleLayer&) = delete;
    ParticleLayer& operator=(const ParticleLayer&) = delete;

    // The appearance reloads its pictures if they were unloaded.
    virtual void reloadResources();

    // Gives a particle its birth state: spawn point in `area` (may be
    // null), launch velocity, acceleration, damping, life, track cursors.
    void initParticle(ParticleAffectNode& particle, const qv::Rectangle2D* area);
    // Layers without an appearance or an origin shape are not played.
    bool isPlayable() const { return appearance && originShape; }

    std::string alias;
    ParticleAppearance* appearance = nullptr;
    int particleMinAge = 0;
    int particleMaxAge = 0;
    int particlesPerFrame = 0;
    // 0 or less: every frame.
    int particlesDelayFrame = 0;
    int particlesCapacity = 0;
    bool particlesContinued = false;
    bool isLocalCoordinate = false;
    float originX = 0.0f;
    float originY = 0.0f;
    float originRotationAngle = 0.0f;
    float originScaleX = 0.0f;
    float originScaleY = 0.0f;
    ParticleOriginShape* originShape = nullptr;
    // Launch away from the spawn space's origin instead of at spawnAngle.
    bool spawnOrginAngle = false;
    float spawnAngle = 0.0f;
    float spawnAngleRange = 0.0f;
    float spawnVelocity = 0.0f;
    float spawnVelocityRange = 0.0f;
    float spawnAcc = 0.0f;
    float spawnAccRange = 0.0f;
    float spawnDamp = 0.0f;
    float spawnDampRange = 0.0f;
    std::vector<ParticleAffect*> affects;
    std::vector<ParticleTimeNode*> timeNodes;
    // Views of timeNodes, in its order; not owning.
    std::vector<ParticleTimeNode*> alphaTrack;
    std::vector<ParticleTimeNode*> sizeTrack;
    std::vector<ParticleTimeNode*> spinTrack;
    std::vector<ParticleTimeNode*> endSizeTrack;
    std::vector<ParticleTimeNode*> endSpinTrack;
};

}  // namespace qv_z2u
