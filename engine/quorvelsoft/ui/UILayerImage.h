// A picture drawn inside a component (image boxes, buttons, game widgets):
// one region of an image, unscaled, at a point or aligned in a box.
//
//   qv::UILayerImage* icon = qv::UILayerImage::create("res://ui/icon.png");
//   if (icon) icon->draw(g, 0, 0, width, height, qv::CENTER);
//
// A layer made by `create` owns its picture; a copy shares it by count and
// the last holder deletes it. Main thread only.
#pragma once

#include <string>

#include "engine/quorvelsoft/graphics/Rectangle2D.h"

namespace qv {

class Graphics2D;
class IImage;
class UIImageShare;

class UILayerImage {
public:
    UILayerImage();
    virtual ~UILayerImage();
    UILayerImage(const UILayerImage&) = delete;
    UILayerImage& operator=(const UILayerImage&) = delete;

    // Null when the picture cannot be loaded.
    static UILayerImage* create(const std::string& path);
    UILayerImage* clone();

    void draw(Graphics2D* g, float x, float y);
    // Aligned in the box by an anchor code of the drawing context.
    void draw(Graphics2D* g, float x, float y, float width, float height, int anchor);

    IImage* getImage() const { return image; }
    // Not owned unless setOwnsImage(true).
    void setImage(IImage* img);
    void setOwnsImage(bool owns);
    bool isOwnsImage() const { return ownsImage; }
    const Rectangle2D& getRegion() const { return region; }
    void setRegion(const Rectangle2D& r) { region = r; }
    const std::string& getPath() const { return path; }
    void setPath(const std::string& p) { path = p; }
    void setBlendFunc(unsigned int src, unsigned int dst) {
        blendSrc = src;
        blendDst = dst;
    }

protected:
    bool ownsImage = false;
    IImage* image = nullptr;
    Rectangle2D region;
    std::string path;
    unsigned int blendSrc;
    unsigned int blendDst;

private:
    UIImageShare* share = nullptr;
};

}  // namespace qv
