#include "engine/quorvelsoft/ui/UILayerImage.h"

#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/graphics/IImage.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/quorvelsoft/ui/UIImageShare.h"

namespace qv {

UILayerImage::UILayerImage() : blendSrc(kBlendNormal.src), blendDst(kBlendNormal.dst) {}

UILayerImage::~UILayerImage() {
    if (share) share->releaseShare();
    share = nullptr;
}

UILayerImage* UILayerImage::create(const std::string& p) {
    IImage* img = IImage::createFromFile(p);
    if (!img) return nullptr;
    UILayerImage* l = new UILayerImage();
    l->path = p;
    l->setOwnsImage(true);
    l->setImage(img);
    const sg2d::SGSize& s = img->getTexture()->getContentSize();
    l->region = Rectangle2D(0, 0, static_cast<float>(static_cast<int>(s.width)),
                            static_cast<float>(static_cast<int>(s.height)));
    return l;
}

UILayerImage* UILayerImage::clone() {
    UILayerImage* c = new UILayerImage();
    c->image = image;
    c->path = path;
    c->region = region;
    c->ownsImage = ownsImage;
    if (share) c->share = share->acquire();
    return c;
}

void UILayerImage::setImage(IImage* img) {
    if (img == image) return;
    if (share) {
        share->releaseShare();
        share = nullptr;
    }
    image = img;
    if (ownsImage) share = UIImageShare::adopt(image);
}

void UILayerImage::setOwnsImage(bool owns) {
    if (owns == ownsImage) return;
    ownsImage = owns;
    if (owns) {
        share = UIImageShare::adopt(image);
    } else if (share) {
        share->detach();
        share = nullptr;
    }
}

void UILayerImage::draw(Graphics2D* g, float x, float y) {
    if (!g || !image) return;
    g->setBlendFunc(blendSrc, blendDst);
    g->setImage(image->getTexture());
    g->drawRegion(region.x, region.y, region.width, region.height, x, y);
}

void UILayerImage::draw(Graphics2D* g, float x, float y, float width, float height, int anchor) {
    if (!g || !image) return;
    g->setBlendFunc(blendSrc, blendDst);
    g->drawRegionAnchored(image->getTexture(), region.x, region.y, region.width, region.height, x, y, width,
                          height, anchor);
}

}  // namespace qv
