#include "engine/quorvelsoft/particle/ParticleAppearanceImage.h"

#include "engine/quorvelsoft/cellres/CellResource.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/graphics/ITiles.h"
#include "engine/quorvelsoft/particle/EditorXml.h"

namespace qv_z2u {

ParticleAppearanceImage::ParticleAppearanceImage()
    : blendSrc(qv::kBlendPremultiplied.src), blendDst(qv::kBlendPremultiplied.dst) {}

bool ParticleAppearanceImage::read(const qv::XMLNode* element) {
    projectName = editorText(element, "cpj__project__name");
    spriteName = editorText(element, "cpj__sprite__name");
    imageIndex = editorInt(element, "cpj__image__id");
    readBlend(element, blendSrc, blendDst);
    resourceKind = readResourceKind(element);
    return true;
}

bool ParticleAppearanceImage::prepare(qv::Graphics2D& g) {
    if (resource) resource->notifyUse();
    if (!tiles) return false;
    g.setBlendFunc(blendSrc, blendDst);
    tiles->beginDraw(g);
    return true;
}

void ParticleAppearanceImage::render(qv::Graphics2D& g) {
    if (tiles)
        tiles->drawTile(g, static_cast<unsigned int>(imageIndex), drawOffset[0], drawOffset[1], qv::TRANS_NONE);
}

bool ParticleAppearanceImage::setResource(void* picture, qv::CellResource* r) {
    qv::ITiles* t = static_cast<qv::ITiles*>(picture);
    // An index the set does not have is never bound: drawing would read
    // past the tile table.
    if (t && (imageIndex < 0 || static_cast<unsigned int>(imageIndex) >= t->getCount())) t = nullptr;
    tiles = t;
    resource = t ? r : nullptr;
    drawOffset[0] = drawOffset[1] = 0.0f;
    if (tiles) {
        drawOffset[0] = -tiles->getWidth(static_cast<unsigned int>(imageIndex)) * 0.5f;
        drawOffset[1] = -tiles->getHeight(static_cast<unsigned int>(imageIndex)) * 0.5f;
    }
    return true;
}

}  // namespace qv_z2u
