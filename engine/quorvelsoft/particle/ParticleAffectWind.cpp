#include "engine/quorvelsoft/particle/ParticleAffectWind.h"

#include "engine/quorvelsoft/particle/EditorXml.h"
#include "engine/quorvelsoft/particle/ParticleAffectNode.h"

namespace qv_z2u {

bool ParticleAffectWind::read(const qv::XMLNode* element) {
    x = editorFloat(element, "x");
    y = editorFloat(element, "y");
    return true;
}

void ParticleAffectWind::apply(float /*lifeRatio*/, ParticleAffectNode& particle) {
    particle.position[0] += x;
    particle.position[1] += y;
}

}  // namespace qv_z2u
