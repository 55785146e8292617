// A component's look behind its content: a layer that draws itself into a
// rectangle in one of eleven styles: nothing, a solid colour with a border,
// an animated cell sprite, or a picture cut into corner, edge and centre
// pieces that are stretched or repeated to any size.
//
//   qv::UILayerRect* bg = qv::UILayerRect::createWithImage(img, qv::UILayerRect::IMAGE_STYLE_ALL_9, 10);
//   component->setBackground(bg);            // the component owns it
//   bg->render(g, 0, 0, 100, 40);            // what the component does
//
// The picture is not owned unless setOwnsImage(true); a copy (`clone`) of an
// owning layer shares the picture by count, and the last holder deletes it.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/graphics/Rectangle2D.h"

namespace qv {

class CSpriteMeta;
class Graphics2D;
class IImage;
class UIImageShare;
class UILayerImage;

class UILayerRect {
public:
    enum Style {
        STYLE_NULL = 0,
        STYLE_COLOR = 1,
        STYLE_SPRITE = 2,
        IMAGE_STYLE_ALL_9 = 3,
        IMAGE_STYLE_ALL_8 = 4,
        IMAGE_STYLE_H_012 = 5,
        IMAGE_STYLE_V_036 = 6,
        IMAGE_STYLE_HLM = 7,
        IMAGE_STYLE_VTM = 8,
        IMAGE_STYLE_BACK_4 = 9,
        IMAGE_STYLE_BACK_4_CENTER = 10,
    };

    explicit UILayerRect(int style);
    virtual ~UILayerRect();
    UILayerRect(const UILayerRect&) = delete;
    UILayerRect& operator=(const UILayerRect&) = delete;

    // A new layer of the same style, colours, picture, region, corner size
    // and repeat flag; the sprite is not copied.
    virtual UILayerRect* clone();
    virtual void render(Graphics2D* g, float x, float y, float width, float height);

    // Style 1 with border width 0: only the fill is drawn.
    static UILayerRect* createColor(const QVColor4F& fill, const QVColor4F& border);
    // Without an image: a style-1 layer with the default colours.
    static UILayerRect* createWithImage(IImage* image, int style, int cornerSize);

    void setSprite(CSpriteMeta* sprite, int animation);
    void setImage(const std::string& path, IImage* image, int cornerSize, const Rectangle2D& rect);
    void setImage(const std::string& path, IImage* image, int cornerSize);
    void setImage(IImage* image);
    // Takes a temporary layer image's picture, path and region and deletes
    // the temporary. A picture the temporary owned becomes this layer's own,
    // so it is freed once; a cached picture stays its cache's.
    void adoptImage(UILayerImage* temp, int cornerSize);
    std::string getPath() const { return path; }
    IImage* getImage() const { return image; }
    Rectangle2D getClipSize() const { return Rectangle2D(0, 0, region.width, region.height); }

    // Whether the layer (with its copies) deletes the picture.
    void setOwnsImage(bool owns);
    bool isOwnsImage() const { return ownsImage; }
    int getStyle() const { return style; }
    void setStyle(int s) { style = s; }
    const Rectangle2D& getRegion() const { return region; }
    void setRegion(const Rectangle2D& r) { region = r; }
    const QVColor4F& getFillColor() const { return fillColor; }
    void setFillColor(const QVColor4F& c) { fillColor = c; }
    const QVColor4F& getBorderColor() const { return borderColor; }
    void setBorderColor(const QVColor4F& c) { borderColor = c; }
    uint16_t getBorderWidth() const { return borderWidth; }
    void setBorderWidth(uint16_t w) { borderWidth = w; }
    uint16_t getCornerSize() const { return cornerSize; }
    void setCornerSize(uint16_t t) { cornerSize = t; }
    bool isRepeat() const { return repeat; }
    void setRepeat(bool r) { repeat = r; }
    void setPath(const std::string& p) { path = p; }
    void setBlendFunc(unsigned int src, unsigned int dst) {
        blendSrc = src;
        blendDst = dst;
    }
    CSpriteMeta* getSprite() const { return sprite; }
    int getAnimation() const { return animation; }
    int getFrame() const { return frame; }

protected:
    // Stretched, or repeated from the top-left when `repeat` is set.
    void drawPiece(Graphics2D* g, float sx, float sy, float sw, float sh, float dx, float dy, float dw,
                   float dh);
    void renderImage(Graphics2D* g, float w, float h);
    // Replaces the picture, keeping the count of an owning layer right.
    void changeImage(IImage* next);
    void regionFromImage();

    IImage* image = nullptr;
    unsigned int blendSrc;
    unsigned int blendDst;
    CSpriteMeta* sprite = nullptr;
    int16_t animation = 0;
    int16_t frame = 0;
    Rectangle2D region{0, 0, 0, 0};
    bool ownsImage = false;
    int style;
    QVColor4F fillColor{0.5f, 0.5f, 0.5f, 1.0f};
    QVColor4F borderColor{1.0f, 1.0f, 1.0f, 1.0f};
    uint16_t borderWidth = 2;
    uint16_t cornerSize = 0;
    std::string path;
    bool repeat = false;

private:
    UIImageShare* share = nullptr;
};

}  // namespace qv
