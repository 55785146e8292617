#include "engine/quorvelsoft/particle/ParticleAppearance.h"

#include <GLES2/gl2.h>

#include "engine/quorvelsoft/cellres/CellResource.h"
#include "engine/quorvelsoft/particle/EditorXml.h"
#include "engine/quorvelsoft/text/XMLNode.h"

namespace qv_z2u {

ParticleAppearance::~ParticleAppearance() = default;

void ParticleAppearance::reloadResource() {
    if (resource) resource->reload();
}

void ParticleAppearance::readBlend(const qv::XMLNode* element, unsigned int& src, unsigned int& dst) {
    const qv::XMLNode* b = editorChild(element, "blend");
    src = GL_SRC_ALPHA;
    dst = (b && b->text == "SCREEN") ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
}

int ParticleAppearance::readResourceKind(const qv::XMLNode* element) {
    const qv::XMLNode* t = editorChild(element, "res__type");
    if (t && t->text == "ACTOR") return kActor;
    if (t && t->text == "AVATAR") return kAvatar;
    return kEffect;
}

}  // namespace qv_z2u
