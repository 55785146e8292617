// The root of a tree of UI components. It keeps what must be single per
// tree: the focused component, the component being dragged and the finger's
// position during the drag, the distance a finger must travel before a drag
// starts, the listeners told about drags, and the stack of clip rectangles
// through which nested clipping components intersect their rectangles. It
// draws the dragged component's image at the finger above everything else.
//
//   qv::UIStage* stage = qv::UIStage::create();     // frame-sized
//   stage->addChild(flippedLayer);                   // components inside
//   stage->addDragDropListener(&bag);
//
// Neither focus nor drag retains its component; a component leaving the
// scene or dying clears them. Main thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <set>

#include "engine/base/SGPoint.h"
#include "engine/quorvelsoft/base/QVNode.h"
#include "engine/quorvelsoft/graphics/Rectangle2D.h"

namespace sg2d {
class SGTouch;
struct SGIMEKeyboardNotificationInfo;
}  // namespace sg2d

namespace qv {

class IDragDropListener;
class UICompoment;

class UIStage : public QVNode {
public:
    UIStage();
    ~UIStage() override;

    static UIStage* create();
    // The window's whole area in design units (a new stage's clip).
    static Rectangle2D visibleArea();

    void draw() override;
    void visit() override;

    virtual void popClip();
    virtual void pushClip();
    // The node's rectangle in world space, intersected with the current clip.
    virtual void setClipRect(sg2d::SGNode* node, float x, float y, float width, float height);
    // The same rectangle, replacing the current clip.
    virtual void setClipRectAbsolute(sg2d::SGNode* node, float x, float y, float width, float height);
    // A text input's keyboard came up or went away; the game's stages react.
    virtual void onInputKeyboard(UICompoment* input, sg2d::SGIMEKeyboardNotificationInfo& info);
    virtual void onInputDetached(UICompoment* input);
    virtual void applyClip(const Rectangle2D& rect);

    void startDrag(UICompoment* component, sg2d::SGTouch* touch);
    void endDrag(sg2d::SGTouch* touch, UICompoment* component);
    bool findDropTarget(sg2d::SGTouch* touch, sg2d::SGNode* node, UICompoment* source, UICompoment*& target);
    void addDragDropListener(IDragDropListener* listener);

    UICompoment* getFocused() const { return focused; }
    UICompoment* getDragged() const { return dragged; }
    const sg2d::SGPoint& getDragLocation() const { return dragLocation; }
    float getDragThreshold() const { return dragThreshold; }
    void setDragThreshold(float threshold) { dragThreshold = threshold; }
    const Rectangle2D& getClipRect() const { return clipRect; }
    size_t getClipDepth() const { return clipStack.size(); }
    size_t getDragDropListenerCount() const { return dragDropListeners.size(); }

protected:
    // The rectangle of setClipRect before any intersection.
    Rectangle2D worldRect(sg2d::SGNode* node, float x, float y, float width, float height);

    UICompoment* focused = nullptr;
    UICompoment* dragged = nullptr;
    sg2d::SGPoint dragLocation;
    float dragThreshold = 16.0f;
    std::set<IDragDropListener*> dragDropListeners;
    std::deque<Rectangle2D> clipStack;
    Rectangle2D clipRect;

private:
    friend class IDragDropListener;
    friend class UICompoment;
    void forgetDragDropListener(IDragDropListener* listener) { dragDropListeners.erase(listener); }
    void detachComponents(sg2d::SGNode* node);
};

}  // namespace qv
