#include "engine/quorvelsoft/particle/ParticleAppearanceSprite.h"

#include "engine/quorvelsoft/cellres/CellResource.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/particle/EditorXml.h"

namespace qv_z2u {

ParticleAppearanceSprite::ParticleAppearanceSprite()
    : blendSrc(qv::kBlendPremultiplied.src), blendDst(qv::kBlendPremultiplied.dst) {}

bool ParticleAppearanceSprite::read(const qv::XMLNode* element) {
    projectName = editorText(element, "cpj__project__name");
    spriteName = editorText(element, "cpj__sprite__name");
    animate = editorInt(element, "sprite__anim");
    frame = editorInt(element, "sprite__frame");
    autoPlay = editorBool(element, "auto__play");
    readBlend(element, blendSrc, blendDst);
    resourceKind = readResourceKind(element);
    return true;
}

bool ParticleAppearanceSprite::prepare(qv::Graphics2D& g) {
    if (resource) resource->notifyUse();
    if (!spriteMeta) return false;
    g.setBlendFunc(blendSrc, blendDst);
    return true;
}

void ParticleAppearanceSprite::render(qv::Graphics2D& g) {
    if (spriteMeta) spriteMeta->render(&g, animate, frame);
}

bool ParticleAppearanceSprite::setResource(void* picture, qv::CellResource* r) {
    spriteMeta = static_cast<qv::CSpriteMeta*>(picture);
    resource = r;
    return true;
}

}  // namespace qv_z2u
