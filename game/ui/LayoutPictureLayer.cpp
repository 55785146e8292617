/*
 * Builds an image layer over a picture the shared decoder holds, sized to the whole texture.
 */
#include "game/ui/LayoutPictureLayer.h"

#include "engine/quorvelsoft/graphics/IImage.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "game/ui/UEEditDecode.h"

namespace ui {

qv::UILayerImage* layoutPictureLayer(const std::string& name, const std::string& path) {
    UEEditDecode* decoder = UEEditDecode::shared();
    qv::IImage* image = decoder != nullptr ? decoder->loadImage(name) : nullptr;
    if (image == nullptr || image->getTexture() == nullptr) return nullptr;
    auto* layer = new qv::UILayerImage();
    layer->setImage(image);
    // The decoder keeps the picture for other users, so the layer must not release it.
    layer->setOwnsImage(false);
    layer->setPath(path);
    const sg2d::SGSize& size = image->getTexture()->getContentSize();
    // Fractions are dropped: 63.5 by 20 becomes 63 by 20.
    layer->setRegion(qv::Rectangle2D(0, 0, float(int(size.width)), float(int(size.height))));
    return layer;
}

}  // namespace ui
