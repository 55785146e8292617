// Shared pieces of the particle runtime tests: effects read from test XML,
// sprite appearances bound to a sprite of a given number of frames (drawn
// from a tile group without pictures, so nothing reaches the screen), an
// affect that records what it sees, and the particles-enabled switch put
// back after a test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/graphics/TilesGroup.h"
#include "engine/quorvelsoft/particle/ParticleAffect.h"
#include "engine/quorvelsoft/particle/ParticleAffectNode.h"
#include "engine/quorvelsoft/particle/ParticleSystem.h"
#include "engine/quorvelsoft/particle/TEffect.h"
#include "tests/engine/quorvelsoft/particle/EffectTestXml.h"

namespace particletest {

std::unique_ptr<qv_z2u::TEffect> readEffect(const std::vector<effecttest::Layer>& layers);

// A layer that plays: a sprite appearance and a ring of radius 0 at (0, 0),
// at rest (velocity 0, damping 1), life 10, one particle per frame.
effecttest::Layer restingLayer();

// Binds every sprite appearance of the effect to `meta`.
void bindSprites(qv_z2u::TEffect& effect, qv::CSpriteMeta* meta);

struct Seen {
    float ratio;
    const qv_z2u::ParticleAffectNode* particle;
    float alpha;
};

class RecordingAffect : public qv_z2u::ParticleAffect {
public:
    explicit RecordingAffect(std::vector<Seen>* out) : seen(out) {}
    bool read(const qv::XMLNode*) override { return true; }
    void apply(float lifeRatio, qv_z2u::ParticleAffectNode& particle) override {
        seen->push_back(Seen{lifeRatio, &particle, particle.alpha});
    }

private:
    std::vector<Seen>* seen;
};

// Sprites of n frames on an empty tile group.
class SpriteSource {
public:
    explicit SpriteSource(int frames);
    qv::CSpriteMeta* meta() { return meta_.get(); }

private:
    qv::TilesGroup tiles_{"none", 1};
    std::unique_ptr<qv::CSpriteMeta> meta_;
};

struct EnabledGuard {
    ~EnabledGuard() { qv::ParticleSystem::setParticlesEnabled(true); }
};

}  // namespace particletest
