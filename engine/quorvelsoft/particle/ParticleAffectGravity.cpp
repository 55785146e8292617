#include "engine/quorvelsoft/particle/ParticleAffectGravity.h"

#include "engine/quorvelsoft/particle/EditorXml.h"
#include "engine/quorvelsoft/particle/ParticleAffectNode.h"

namespace qv_z2u {

bool ParticleAffectGravity::read(const qv::XMLNode* element) {
    x = editorFloat(element, "x");
    y = editorFloat(element, "y");
    return true;
}

void ParticleAffectGravity::apply(float /*lifeRatio*/, ParticleAffectNode& particle) {
    particle.velocity[0] += x;
    particle.velocity[1] += y;
}

}  // namespace qv_z2u
