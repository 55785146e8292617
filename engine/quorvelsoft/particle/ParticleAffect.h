// A force of a particle layer, applied to every living particle once per
// frame after its motion and time-line step. Affects are read from the
// effect file, chosen by their element's name, and owned by their layer.
#pragma once

namespace qv {
class XMLNode;
}

namespace qv_z2u {

class ParticleAffectNode;

class ParticleAffect {
public:
    virtual ~ParticleAffect() = default;
    virtual bool read(const qv::XMLNode* element) = 0;
    // lifeRatio is the particle's age over its life; no force uses it yet.
    virtual void apply(float lifeRatio, ParticleAffectNode& particle) = 0;
};

}  // namespace qv_z2u
