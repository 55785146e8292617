// A clipping component that shows a window onto a larger content area and
// lets the finger drag it: flick inertia, an elastic spring back at the
// edges, optional paging, fading scroll bars and programmatic scrolling. The
// content lives in a PanelContainer, a child of the view moved to the
// negative of the scroll offset, which draws only the children meeting the
// window. The view holds the touches for its content: a child that captures
// a touch keeps it until the finger has moved far enough to scroll, is
// cancelled then, and otherwise gets the touch's end.
//
//   auto* list = qv::UIScrollView::create(200, 300);
//   list->scrollX = false;
//   for (int i = 0; i < rows; ++i) {
//       row->setPosition(sg2d::SGPoint(0, i * 40));
//       list->addContent(row);
//   }
//   list->setScrollStopCallback(owner, node_callback_selector(Owner::onListStopped));
//
// Axes are numbered 1 (horizontal) and 2 (vertical). Positions are in the
// component's frame (x right, y down). Everything moves once per drawn frame.
// Main thread only.
#pragma once

#include "engine/nodes/SGNode.h"
#include "engine/quorvelsoft/graphics/Point2D.h"
#include "engine/quorvelsoft/graphics/Rectangle2D.h"
#include "engine/quorvelsoft/ui/UICompoment.h"

namespace qv {

class PanelContainer;

class UIScrollView : public UICompoment {
public:
    enum State { kIdle = 0, kTracking = 1, kInertia = 2, kSpringBack = 3, kAnimating = 4, kStopping = 5 };

    UIScrollView(unsigned int width, unsigned int height);
    ~UIScrollView() override;

    static UIScrollView* create(unsigned int width, unsigned int height);

    void update(float dt) override;
    void setContentSize(const sg2d::SGSize& size) override;
    using UICompoment::addChild;
    // Only the view's own container is taken; content goes through addContent.
    void addChild(sg2d::SGNode* child, int z, int tag) override;
    void onEnter() override;
    void onExit() override;
    void draw() override;
    void visit() override;
    sg2d::SGNode* hitTestTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) override;
    void touchMovedCaptured(sg2d::SGTouch* touch, sg2d::SGEvent* event) override;
    void touchEndedCaptured(sg2d::SGTouch* touch, sg2d::SGEvent* event) override;
    void onTouchBegan(const TouchEvent* event) override;
    void setCascadeAlpha(bool cascade) override;
    void setSize(unsigned int width, unsigned int height) override;
    void drawAfterChildren() override;

    virtual PanelContainer* createContainer();
    virtual void setSpringDivisor(float divisor);
    virtual void setScrollBarFadeFrames(float frames);
    virtual void setDeceleration(float factor);
    virtual Rectangle2D getViewRect();
    virtual void scrollTo(float x, float y, bool centred);
    virtual void scrollToNode(sg2d::SGNode* node, int axis);
    virtual void setBearingTarget(float x, float y);
    virtual void setBearingCentre(float x, float y);
    virtual float getBearing();
    virtual void addContent(sg2d::SGNode* node);
    virtual void updateContentBounds();
    virtual void removeContent(sg2d::SGNode* node, bool cleanup);
    virtual void removeContentByTag(int tag, bool cleanup);
    virtual void removeAllContent(bool cleanup);
    virtual unsigned int getContentCount();
    virtual sg2d::SGArray* getContentChildren();
    virtual sg2d::SGNode* getContentByTag(int tag);
    // Each non-null layer replaces (deleting) the current one.
    virtual void setScrollBarLayers(UILayerRect* vertical, UILayerRect* horizontal);
    virtual void setChildTouchBlocked(bool blocked);
    // Axis bits 1 horizontal, 2 vertical: any requested scrolling axis whose
    // offset lies outside the children.
    virtual bool isOutOfRange(int axes);
    virtual Rectangle2D getClampedTarget();
    virtual Rectangle2D getPageSnapRect(bool forced, float x, float y);
    virtual int checkContentX(float x);
    virtual int checkContentY(float y);
    virtual int checkOffsetX();
    virtual int checkOffsetY();
    virtual void drawScrollBars(Graphics2D* g);

    PanelContainer* getContainer();
    void setPagingEnabled(bool enabled) { pagingEnabled = enabled; }
    void setPageTurnByDistance(bool enabled, bool immediate, float distance);
    // (null, null) clears it; the target is not retained.
    void setScrollStopCallback(sg2d::SGObject* target, sg2d::SEL_NodeCallback callback);
    int getPageCount(int axis);
    int getCurrentPage(int axis);
    void nextPage(int axis, bool animated);
    void prevPage(int axis, bool animated);
    void scrollToPage(int axis, int page, bool animated);
    bool finishScroll(bool force, bool animate);
    bool isScrolling() const { return scrolling; }
    Rectangle2D getContentBounds();
    Rectangle2D getChildrenBounds();
    float getScrolledLeft();
    float getRemainingRight();
    float getScrolledTop();
    float getRemainingBottom();
    int getState() const { return state; }
    int getVisibleChildCount() const { return visibleChildCount; }
    sg2d::SGNode* getCapturedChild() const { return capturedChild; }
    Point2D getVelocity() const { return velocity; }
    float getScrollBarAge() const { return scrollBarAge; }

    bool scrollX = true;
    bool scrollY = true;
    bool elastic = true;
    bool showScrollBars = true;
    bool pagingEnabled = false;
    bool cullChildren = true;
    float dragThreshold = 15.0f;
    float pageVelocity = 50.0f;
    Rectangle2D pageRect;
    float scrollBarWidth = 8.0f;

protected:
    friend class PanelContainer;

    void beginTracking(const Point2D& p);
    void dragTo(const Point2D& p);
    void releaseAt(const Point2D& p);
    void springStep();
    void stop();
    void applyPosition();
    void clampOffset();
    // Cancels the captured child (when it is still content) and forgets it.
    void cancelCapturedChild();
    void setCapturedChild(sg2d::SGNode* node);
    bool isInSubtree(sg2d::SGNode* node);
    // How long the finger must rest on a captured child before its long press fires.
    float holdTimeOf(sg2d::SGNode* child) const;
    float viewWidth() const { return viewRect.width; }
    float viewHeight() const { return viewRect.height; }

    PanelContainer* container = nullptr;
    int visibleChildCount = 0;
    Point2D startOffset;
    Point2D touchStart;
    Point2D lastTouchPoint;
    Point2D velocity;
    Rectangle2D target;
    Point2D bearingTarget;
    Point2D bearingCentre;
    float bearing = -1.0f;
    float dragDistance = 0.0f;
    bool scrolling = false;
    Rectangle2D viewRect;
    Rectangle2D frameRect;
    sg2d::SGObject* stopTarget = nullptr;
    sg2d::SEL_NodeCallback stopCallback = nullptr;
    int16_t currentPage = -1;
    bool pageTurnByDistance = false;
    float pageTurnDistance = 0.0f;
    bool pageTurnImmediate = false;
    float deceleration = 0.9f;
    float springDivisor = 4.0f;
    float scrollBarFadeFrames = 30.0f;
    float scrollBarAge = 0.0f;
    bool childTouchBlocked = false;
    sg2d::SGNode* capturedChild = nullptr;
    UILayerRect* verticalBar = nullptr;
    UILayerRect* horizontalBar = nullptr;
    int state = kIdle;
};

}  // namespace qv
