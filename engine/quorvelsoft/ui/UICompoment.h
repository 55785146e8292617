// The base of every UI element: an engine node turned into a rectangle of a
// given width and height (the node's content size) that
//   - captures a touch beginning inside it and then gets that touch's moves
//     and end (engine touch capture), told to overridable hooks and to the
//     attached touch listeners with points in its own coordinates;
//   - becomes the focused component of its stage when it captures a touch;
//   - can be dragged (on movement or after a long press) and dropped onto
//     components that accept drops;
//   - can clip its drawing and its children's hit tests to its rectangle;
//   - multiplies the drawing alpha of its subtree by its own alpha and can
//     pass that alpha on to plain engine children as their opacity;
//   - draws an owned background layer under its content.
//
// Inside a component the origin is the top-left corner and y grows
// downwards: screens put their component trees under a layer flipped
// vertically (scale y -1), and the clip computations rely on it.
//
//   auto* button = qv::UICompoment::create(120, 40);
//   button->setTouchEnabled(true);
//   button->setBackground(qv::UILayerRect::createColor(fill, border));
//   button->addTouchListener(&clicks);
//   flippedLayer->addChild(button);
//
// Main thread only.
#pragma once

#include <cstddef>
#include <set>

#include "engine/base/SGPoint.h"
#include "engine/quorvelsoft/base/QVNode.h"
#include "engine/quorvelsoft/graphics/Point2D.h"
#include "engine/quorvelsoft/ui/TouchEvent.h"

namespace sg2d {
class SGEvent;
class SGTouch;
}  // namespace sg2d

namespace qv {

class Graphics2D;
class ITouchListener;
class UILayerRect;
class UIStage;

class UICompoment : public QVNode {
public:
    UICompoment(int width, int height);
    ~UICompoment() override;
    UICompoment(const UICompoment&) = delete;
    UICompoment& operator=(const UICompoment&) = delete;

    // Allocated, initialised and autoreleased.
    static UICompoment* create(int width, int height);

    void update(float dt) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void draw() override;
    void visit() override;
    sg2d::SGNode* hitTestTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) override;
    void touchMovedCaptured(sg2d::SGTouch* touch, sg2d::SGEvent* event) override;
    void touchEndedCaptured(sg2d::SGTouch* touch, sg2d::SGEvent* event) override;
    void copyPropertiesTo(sg2d::SGNode* target) override;
    void beginTransform() override;
    void endTransform() override;
    void drawAfterChildren() override;

    virtual void addTouchListener(ITouchListener* listener);
    virtual void removeTouchListener(ITouchListener* listener);
    virtual bool tryStartDragDrop();
    virtual void onTouchBegan(const TouchEvent* event);
    virtual void onTouchMoved(const TouchEvent* event);
    virtual void onTouchEnded(const TouchEvent* event);
    virtual void onTouchCancelled(const TouchEvent* event);
    virtual void onFocused();
    virtual void onLostFocus();
    // Takes its stage's focus as a touch on it does (a form's Tab moving on
    // to this field); nothing outside a stage or when it has the focus.
    void requestFocus();
    virtual void touchDelegateRetain();
    virtual void touchDelegateRelease();
    virtual void onStartDragDrop();
    // `target` is null when nothing took the drop.
    virtual void onStopDragDrop(UICompoment* target);
    virtual void onAcceptDragDrop(UICompoment* source);
    virtual bool tryAcceptDragDrop(UICompoment* source);
    virtual void applyClipScissor();
    virtual bool isTouchInside(const TouchEvent* event);
    virtual bool isTouchEndAccepted(const TouchEvent* event);
    virtual void setCascadeAlpha(bool cascade);
    virtual bool isCascadeAlpha();
    virtual void drawDragImage(Graphics2D* g);
    virtual void drawBackground(Graphics2D* g);
    virtual void setAlpha(float a);
    virtual float getAlpha();
    // Takes ownership of `layer` (may be null); the previous one is deleted.
    virtual void setBackground(UILayerRect* layer);
    virtual void setSize(unsigned int width, unsigned int height);
    virtual void reservedIntHook(int value);

    int getWidth();
    int getHeight();
    bool isTouchEnabled() const { return touchEnabled; }
    void setTouchEnabled(bool enabled) { touchEnabled = enabled; }
    bool isChildrenTouchEnabled() const { return childrenTouchEnabled; }
    void setChildrenTouchEnabled(bool enabled) { childrenTouchEnabled = enabled; }
    bool isClipChildren() const { return clipChildren; }
    void setClipChildren(bool clip) { clipChildren = clip; }
    void setDragEnabled(bool enabled);
    void setDragEnabled(bool enabled, int type);
    void setDragEnabled(bool enabled, int type, bool onLongPress);
    bool isDragEnabled() const { return dragEnabled; }
    bool isDragOnLongPress() const { return dragOnLongPress; }
    int getDragType() const { return dragType; }
    void setAcceptDrop(bool accept, int dropType);
    bool isAcceptDrop() const { return acceptDrop; }
    int getAcceptDropType() const { return acceptDropType; }
    void setLongPressTime(float seconds) { longPressTime = seconds; }
    float getLongPressTime() const { return longPressTime; }
    float getLongPressElapsed() const { return longPressElapsed; }
    bool isLongPressFired() const { return longPressFired; }
    float getTouchX() const { return lastTouch.localPoint.x; }
    float getTouchY() const { return lastTouch.localPoint.y; }
    const TouchEvent& getLastTouch() const { return lastTouch; }
    const Point2D& getTouchBeganPoint() const { return touchBeganPoint; }
    // 0 <= x <= width and 0 <= y <= height.
    bool containsPoint(float x, float y);
    UILayerRect* getBackground() const { return background; }
    UIStage* getStage() const { return stage; }
    sg2d::SGTouch* getActiveTouch() const { return activeTouch; }
    size_t getTouchListenerCount() const { return touchListeners.size(); }

protected:
    // Touchable, visible, running, and every ancestor visible with its
    // children open to touches.
    bool isTouchableChain();
    // False when the view point falls outside any clipping component on the
    // way from this one to the root.
    bool isInsideClippingAncestors(const sg2d::SGPoint& viewPoint);
    // Phase 0 began, 1 moved, 2 ended; listeners that leave meanwhile are
    // skipped.
    void notifyTouchListeners(int phase, const TouchEvent* event);
    void runLongPress();
    void cascadeOpacity(float alphaValue);

    TouchEvent lastTouch;
    std::set<ITouchListener*> touchListeners;
    Point2D touchBeganPoint;
    UIStage* stage = nullptr;
    bool clipChildren = false;
    bool touchEnabled = false;
    bool childrenTouchEnabled = true;
    bool dragEnabled = false;
    bool dragOnLongPress = false;
    float longPressTime = 1.5f;
    float longPressElapsed = -1.0f;
    int dragType = 0;
    bool acceptDrop = false;
    int acceptDropType = 0;
    Point2D dragStartPoint;
    sg2d::SGPoint dragStartLocation;
    bool longPressFired = false;
    sg2d::SGTouch* activeTouch = nullptr;
    float alpha = 1.0f;
    bool cascadeAlpha = false;
    UILayerRect* background = nullptr;

private:
    friend class ITouchListener;
    friend class UIStage;
    void forgetTouchListener(ITouchListener* listener) { touchListeners.erase(listener); }
    void leaveStage();
};

// The first of `node` and its ancestors that is a stage, or null.
UIStage* findEnclosingStage(sg2d::SGNode* node);

}  // namespace qv
