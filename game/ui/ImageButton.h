// A button of one picture (and an optional pressed picture) that fires its
// action when a touch ends inside it. The pictures are centred children
// drawn upright in the component's top-down coordinates (y scale -1). The
// HUD skill and soul buttons derive from it.
//
//   auto* b = ui::ImageButton::create(normal, pressed);
//   b->setAction("fast", pad);
#pragma once

#include "game/ui/UIButton.h"
#include "game/ui/UiForward.h"

namespace ui {

class ImageButton : public UIButton {
public:
    ImageButton();
    ~ImageButton() override;

    // Null (nothing kept) without a normal sprite.
    static ImageButton* create(sg2d::SGSprite* normal, sg2d::SGSprite* pressed);
    static ImageButton* create(sg2d::SGSprite* normal, sg2d::SGSprite* pressed, const sg2d::SGSize& size);
    static ImageButton* createWithImage(const char* path);

    bool init() override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void onTouchCancelled(const qv::TouchEvent* event) override;

    virtual sg2d::SGSprite* getNormalSprite() { return normalSprite; }
    virtual sg2d::SGSprite* getPressedSprite() { return pressedSprite; }
    virtual bool initWithSize(const sg2d::SGSize& size);
    virtual void setSize(const sg2d::SGSize& size);
    using UIButton::setSize;

    // For subclasses made by the plain constructor: true with a normal sprite.
    bool setImages(sg2d::SGSprite* normal, sg2d::SGSprite* pressed);
    void setButtonSize(const sg2d::SGSize& size) { setSize(size); }
    void setKeepNormalVisible(bool keep) { keepNormalVisible = keep; }
    // Centred in `parent`, upright, added to it (badges, icons).
    static void addCentered(sg2d::SGNode* parent, sg2d::SGNode* child);

private:
    void showNormal();

    bool keepNormalVisible = false;
    sg2d::SGSprite* normalSprite = nullptr;
    sg2d::SGSprite* pressedSprite = nullptr;
};

}  // namespace ui
