// The game's panel widget: fills itself with a colour, can carry a centred
// picture, can act as a plain touchable area (scroll mode 1: a touch end
// calls its click callback, else fires its action), or scrolls its direct
// children by dragging (2 vertical, 3 horizontal, 4 both), clipped to its
// rectangle and held so the content's edges stop at the view's edges.
// Item icons, cards, NPC panels and the pop-up backdrop are built on it.
//
//   ui::UIContainer* list = ui::UIContainer::create(200, 300);
//   list->setScrollMode(2, 0);
//   list->addChild(row);                      // rows laid out downwards
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"
#include "game/ui/UncascadedRGBA.h"

namespace sg2d {
class SGObject;
}  // namespace sg2d

namespace ui {

class UIContainer;
typedef void (sg2d::SGObject::*SEL_ContainerClick)(UIContainer*);
#define container_selector(_SELECTOR) (ui::SEL_ContainerClick)(&_SELECTOR)

class UIContainer : public UIComponent, public UncascadedRGBA {
public:
    UIContainer();
    ~UIContainer() override;

    static UIContainer* create(int width, int height);
    static UIContainer* createWithImage(const char* path);

    bool init() override;
    void setContentSize(const sg2d::SGSize& size) override;
    void onEnter() override;
    void onExit() override;
    void draw() override;
    void visit() override;
    sg2d::SGNode* hitTestTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) override;
    void touchMovedCaptured(sg2d::SGTouch* touch, sg2d::SGEvent* event) override;
    void touchEndedCaptured(sg2d::SGTouch* touch, sg2d::SGEvent* event) override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void onTouchCancelled(const qv::TouchEvent* event) override;
    bool isTouchInside(const qv::TouchEvent* event) override;

    virtual bool getSpareFlag() { return spareFlag; }
    virtual void setSpareFlag(bool f) { spareFlag = f; }
    virtual bool isClip() { return clip; }
    virtual void setClip(bool c);
    uint8_t getOpacity() override { return opacity; }
    void setOpacity(uint8_t o) override { opacity = o; }
    virtual bool isFillColour() { return fillColour; }
    virtual void setFillColour(bool f) { fillColour = f; }
    const sg2d::sgColor3B& getColor() override { return colour; }
    void setColor(const sg2d::sgColor3B& c) override;
    void setColor(uint8_t r, uint8_t g, uint8_t b);
    virtual void getBlendFunc(int& source, int& destination);
    virtual void setBlendFunc(int source, int destination);
    virtual bool isTopDownLayout() { return topDownLayout; }
    virtual void setTopDownLayout(bool t) { topDownLayout = t; }
    virtual bool hasScrolled() { return scrolled; }
    virtual bool initWithSprite(sg2d::SGSprite* sprite, int tag);
    virtual bool initWithSize(int width, int height);
    virtual bool initWithImage(const char* path);
    virtual bool initWithSpriteFrame(const char* name);

    const sg2d::sgColor3B& getDisplayedColor() override;
    void setOpacityModifyRGB(bool) override {}
    bool isOpacityModifyRGB() override { return false; }

    // 0 none, 1 touchable area, 2 vertical, 3 horizontal, 4 both; 2 and
    // above clip. The priority is accepted for callers' sake only.
    void setScrollMode(int mode, int priority);
    int getScrollMode() const { return scrollMode; }
    // Mode-1 callbacks: the target's member first, else the function.
    void setClickTarget(sg2d::SGObject* target, SEL_ContainerClick selector);
    void setClickFunction(void (*function)(UIContainer*));
    void setName(const std::string& n) { name = n; }
    const std::string& getName() const { return name; }

    // Moves the content by (dx, dy), held at the view's edges (what a drag
    // does); answers the delta applied.
    sg2d::SGPoint scrollBy(float dx, float dy);
    // Measures the content again (children changed).
    void rescan();

private:
    struct Extent {
        bool found = false;
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    sg2d::SGPoint clampDelta(float dx, float dy);
    void applyDelta(float dx, float dy);
    sg2d::SGPoint filtered(float dx, float dy) const;

    bool spareFlag = false;
    bool clip = false;
    uint8_t opacity = 255;
    bool fillColour = false;
    sg2d::sgColor3B colour{0, 0, 0};
    int blendSource = 1;
    int blendDestination = 771;
    bool topDownLayout = true;
    bool scrolled = false;
    int32_t scrollMode = 0;
    std::string name;
    sg2d::SGObject* clickTarget = nullptr;
    SEL_ContainerClick clickSelector = nullptr;
    void (*clickFunction)(UIContainer*) = nullptr;
    Extent* scrollState = nullptr;
    qv::Point2D lastTouchPoint;
    bool touching = false;
};

}  // namespace ui
