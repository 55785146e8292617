#include "engine/quorvelsoft/particle/ParticleAffectVortex.h"

#include <cmath>

#include "engine/quorvelsoft/particle/EditorXml.h"
#include "engine/quorvelsoft/particle/ParticleAffectNode.h"

namespace qv_z2u {

bool ParticleAffectVortex::read(const qv::XMLNode* element) {
    angle = editorFloat(element, "angle");
    force = editorFloat(element, "force");
    return true;
}

void ParticleAffectVortex::apply(float /*lifeRatio*/, ParticleAffectNode& particle) {
    const float phi = std::atan2(particle.velocity[1], particle.velocity[0]) + angle;
    particle.velocity[0] += force * std::cos(phi);
    particle.velocity[1] += force * std::sin(phi);
}

}  // namespace qv_z2u
