/*
 * Turns finger movement and page requests into one scroll offset, `viewRect`, and places the
 * content container at its negative. A touch enters through `hitTestTouchBegan`, moves the offset
 * in `dragTo`, and ends in `releaseAt`, which picks the next `state`. From then on `visit`
 * advances that state one step per call until `stop` returns it to idle and runs the stop
 * callback. `target` is where spring and page motion are heading, so it has to be set before
 * either state is entered. Drawing adds the bars and counts the long press of the child that holds
 * the touch.
 */
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/ui/UIScrollMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/nodes/SGTouchCapture.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/ui/PanelContainer.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/ui/UIStage.h"

namespace qv {

namespace {
bool s_scrollMotionSeen = false;
}  // namespace

bool takeScrollMotionSeen() {
    // Reading clears the flag, so with two callers only the first would learn of a given motion.
    const bool seen = s_scrollMotionSeen;
    s_scrollMotionSeen = false;
    return seen;
}

namespace {

// Below this a spring is at its target and a flick has stopped: floating
// point would otherwise run invisible motion for many frames.
constexpr float kRestEpsilon = 0.01f;

}  // namespace

UIScrollView::UIScrollView(unsigned int width, unsigned int height)
    : UICompoment(static_cast<int>(width), static_cast<int>(height)) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // A page starts out as large as the view; `setContentSize` keeps the two equal until
    // `pageRect` is given another size.
    pageRect = Rectangle2D(0, 0, w, h);
    target = Rectangle2D(0, 0, w, h);
    viewRect = Rectangle2D(0, 0, w, h);
    frameRect = Rectangle2D(0, 0, w, h);
    bearingTarget = Point2D(w / 2, h / 2);
    bearingCentre = Point2D(w / 2, h / 2);
    verticalBar = UILayerRect::createColor(kColorWhite, kColorGray);
    horizontalBar = UILayerRect::createColor(kColorWhite, kColorGray);
    setBackground(nullptr);
    clipChildren = true;
    longPressElapsed = 0.0f;
    activeTouch = nullptr;
}

UIScrollView::~UIScrollView() {
    delete verticalBar;
    delete horizontalBar;
    verticalBar = horizontalBar = nullptr;
    // Balances the retain made in `setCapturedChild`.
    if (capturedChild) capturedChild->release();
    capturedChild = nullptr;
}

UIScrollView* UIScrollView::create(unsigned int width, unsigned int height) {
    UIScrollView* v = new UIScrollView(width, height);
    if (v->init()) {
        v->autorelease();
        return v;
    }
    v->release();
    return nullptr;
}

// ---- content -----------------------------------------------------------------

PanelContainer* UIScrollView::createContainer() { return PanelContainer::create(); }

PanelContainer* UIScrollView::getContainer() {
    if (!container) {
        PanelContainer* c = createContainer();
        if (!c) return nullptr;
        c->setOwner(this);
        // Must be assigned before `addChild`, because the override drops any node that is not
        // `container`.
        container = c;
        addChild(c, 0, c->getTag());
    }
    return container;
}

void UIScrollView::addChild(sg2d::SGNode* child, int z, int tag) {
    if (!child || child != container) return;
    UICompoment::addChild(child, z, tag);
}

void UIScrollView::addContent(sg2d::SGNode* node) {
    if (!node) return;
    getContainer()->addChild(node);
    updateContentBounds();
}

void UIScrollView::updateContentBounds() { getContainer()->updateBounds(); }

void UIScrollView::removeContent(sg2d::SGNode* node, bool cleanup) {
    if (!node) return;
    // The touch is let go before the node leaves. A captured node deeper inside the removed one is
    // not matched here; `isInSubtree` finds it gone at the next move or end.
    if (capturedChild == node) setCapturedChild(nullptr);
    getContainer()->removeChild(node, cleanup);
    updateContentBounds();
}

void UIScrollView::removeContentByTag(int tag, bool cleanup) {
    removeContent(getContainer()->getChildByTag(tag), cleanup);
}

void UIScrollView::removeAllContent(bool cleanup) {
    setCapturedChild(nullptr);
    getContainer()->removeAllChildrenWithCleanup(cleanup);
}

unsigned int UIScrollView::getContentCount() { return getContainer()->getChildrenCount(); }

sg2d::SGArray* UIScrollView::getContentChildren() { return getContainer()->getChildren(); }

sg2d::SGNode* UIScrollView::getContentByTag(int tag) { return getContainer()->getChildByTag(tag); }

Rectangle2D UIScrollView::getContentBounds() { return getContainer()->getContentBounds(); }

Rectangle2D UIScrollView::getChildrenBounds() { return getContainer()->getChildrenBounds(); }

// ---- settings ----------------------------------------------------------------

void UIScrollView::update(float) {}

// Each step covers 1/divisor of the remaining way. Below 1 a step would overshoot the target, and
// 0 would divide by zero; at exactly 1 the offset arrives in one step.
void UIScrollView::setSpringDivisor(float divisor) { springDivisor = std::max(divisor, 1.0f); }

// `drawScrollBars` divides by this count, so it must not reach zero.
void UIScrollView::setScrollBarFadeFrames(float frames) { scrollBarFadeFrames = std::max(frames, 1.0f); }

// A factor above 1 would make a flick gain speed. At 1 it keeps its speed until it meets an edge,
// and at 0 `visit` skips the move and the flick ends on its first step.
void UIScrollView::setDeceleration(float factor) { deceleration = std::min(factor, 1.0f); }

Rectangle2D UIScrollView::getViewRect() { return viewRect; }

void UIScrollView::setBearingTarget(float x, float y) { bearingTarget = Point2D(x, y); }

void UIScrollView::setBearingCentre(float x, float y) { bearingCentre = Point2D(x, y); }

float UIScrollView::getBearing() { return bearing; }

void UIScrollView::setScrollBarLayers(UILayerRect* vertical, UILayerRect* horizontal) {
    // The view takes ownership and deletes the bars in its destructor. Passing the current layer
    // again is skipped, since it would otherwise be deleted and then kept.
    if (vertical && vertical != verticalBar) {
        delete verticalBar;
        verticalBar = vertical;
    }
    if (horizontal && horizontal != horizontalBar) {
        delete horizontalBar;
        horizontalBar = horizontal;
    }
}

void UIScrollView::setChildTouchBlocked(bool blocked) { childTouchBlocked = blocked; }

void UIScrollView::setCascadeAlpha(bool cascade) { getContainer()->setCascadeAlpha(cascade); }

void UIScrollView::setSize(unsigned int width, unsigned int height) { UICompoment::setSize(width, height); }

void UIScrollView::setPageTurnByDistance(bool enabled, bool immediate, float distance) {
    pageTurnByDistance = enabled;
    pageTurnImmediate = immediate;
    pageTurnDistance = distance;
}

void UIScrollView::setScrollStopCallback(sg2d::SGObject* t, sg2d::SEL_NodeCallback callback) {
    stopTarget = t;
    stopCallback = callback;
}

void UIScrollView::setContentSize(const sg2d::SGSize& size) {
    const sg2d::SGSize old = getContentSize();
    UICompoment::setContentSize(size);
    // The page follows the view only while it still has the view's old size; a page size set
    // separately survives a resize.
    if (pageRect.width == old.width && pageRect.height == old.height) {
        pageRect.width = size.width;
        pageRect.height = size.height;
    }
    // The window size must change before the clamp below, which reads it through `viewWidth` and
    // `viewHeight`.
    viewRect.width = frameRect.width = size.width;
    viewRect.height = frameRect.height = size.height;
    target = getClampedTarget();
    if (container) updateContentBounds();
}

void UIScrollView::onEnter() {
    UICompoment::onEnter();
    touchEnabled = true;
    // Bounds are brought up to date before the offset is applied, so the view enters with its
    // content already in place.
    updateContentBounds();
    applyPosition();
}

void UIScrollView::onExit() {
    touchEnabled = false;
    UICompoment::onExit();
}

// ---- ranges ------------------------------------------------------------------

int UIScrollView::checkContentX(float x) {
    // Places a single point against the children: -1 before them, 1 behind them, 0 on them. With
    // children from 0 to 300, 299 gives 0 and 300 gives 1, so a page starting exactly at the end
    // does not count as content.
    const Rectangle2D& b = getContainer()->getChildrenBounds();
    if (x < b.x) return -1;
    if (x > b.x + b.width - 1) return 1;
    return 0;
}

int UIScrollView::checkContentY(float y) {
    const Rectangle2D& b = getContainer()->getChildrenBounds();
    if (y < b.y) return -1;
    if (y > b.y + b.height - 1) return 1;
    return 0;
}

int UIScrollView::checkOffsetX() {
    // Tests both edges of the window against the content bounds, unlike `checkContentX`, which
    // tests one point. With content from 0 to 500 and a window 200 wide, offset 300 gives 0 and
    // offset 301 gives 1.
    const Rectangle2D& b = getContainer()->getContentBounds();
    if (viewRect.x < b.x) return -1;
    if (viewRect.x + viewWidth() > b.x + b.width) return 1;
    return 0;
}

int UIScrollView::checkOffsetY() {
    const Rectangle2D& b = getContainer()->getContentBounds();
    if (viewRect.y < b.y) return -1;
    if (viewRect.y + viewHeight() > b.y + b.height) return 1;
    return 0;
}

bool UIScrollView::isOutOfRange(int axes) {
    bool out = false;
    // Only the window's left or top edge is tested, so a window that starts on the children but
    // runs past their end still counts as in range. An axis that does not scroll is ignored.
    if ((axes & 1) && scrollX) out = out || checkContentX(viewRect.x) != 0;
    if ((axes & 2) && scrollY) out = out || checkContentY(viewRect.y) != 0;
    return out;
}

Rectangle2D UIScrollView::getClampedTarget() {
    Rectangle2D r = viewRect;
    if (!container) return r;
    const Rectangle2D& b = container->getContentBounds();
    // Moves the window back inside the content on the scrolling axes and leaves the others as they
    // are. With content from 0 to 500 and a window 200 wide, offset 350 ends at 550, so it becomes
    // 500 - 200 = 300.
    if (scrollX) {
        if (r.x < b.x) r.x = b.x;
        if (r.x + viewWidth() > b.x + b.width) r.x = b.x + b.width - viewWidth();
    }
    if (scrollY) {
        if (r.y < b.y) r.y = b.y;
        if (r.y + viewHeight() > b.y + b.height) r.y = b.y + b.height - viewHeight();
    }
    return r;
}

Rectangle2D UIScrollView::getPageSnapRect(bool forced, float x, float y) {
    Rectangle2D r = viewRect;
    // An axis snaps only if it moved since the touch began, unless `forced`; otherwise it keeps
    // its offset.
    if ((viewRect.x != startOffset.x || forced) && pageRect.width > 0) {
        // Rounds to the nearest page, then steps back until the page start lies on the children.
        // With pages of 100 and children from 0 to 250, x = 260 gives 2.6 + 0.5, so index 3; 300
        // is past the children, so the result is page 2 at 200.
        int index = static_cast<int>(std::floor(std::max(x, 0.0f) / pageRect.width + 0.5f));
        while (index > 0 && checkContentX(static_cast<float>(index) * pageRect.width) != 0) --index;
        r.x = static_cast<float>(index) * pageRect.width;
    }
    if ((viewRect.y != startOffset.y || forced) && pageRect.height > 0) {
        int index = static_cast<int>(std::floor(std::max(y, 0.0f) / pageRect.height + 0.5f));
        while (index > 0 && checkContentY(static_cast<float>(index) * pageRect.height) != 0) --index;
        r.y = static_cast<float>(index) * pageRect.height;
    }
    return r;
}

// ---- position ----------------------------------------------------------------

void UIScrollView::applyPosition() {
    // Scrolling forward moves the content backward, hence the minus. An axis that does not scroll
    // is pinned to 0 whatever `viewRect` holds.
    getContainer()->setPosition(sg2d::SGPoint(scrollX ? -viewRect.x : 0.0f, scrollY ? -viewRect.y : 0.0f));
    // The angle in degrees from the centre, shifted by the scroll offset, to the target, clockwise
    // from straight up because y grows downward. A target directly to the right gives 90; one
    // directly to the left gives -90, which becomes 270.
    float b = std::atan2(bearingTarget.x - (bearingCentre.x + viewRect.x), (bearingCentre.y + viewRect.y) - bearingTarget.y) *
              180.0f / 3.1415926f;
    if (b < 0) b += 360.0f;
    bearing = b;
}

void UIScrollView::clampOffset() {
    const Rectangle2D& b = getContainer()->getContentBounds();
    // Unlike `getClampedTarget`, this changes the live offset and covers both axes, including one
    // that does not scroll.
    viewRect.x = std::max(viewRect.x, b.x);
    viewRect.x = std::min(viewRect.x, b.x + b.width - viewWidth());
    viewRect.y = std::max(viewRect.y, b.y);
    viewRect.y = std::min(viewRect.y, b.y + b.height - viewHeight());
}

bool UIScrollView::isInSubtree(sg2d::SGNode* node) { return node && findParentOf(node) != nullptr; }

void UIScrollView::setCapturedChild(sg2d::SGNode* node) {
    if (node == capturedChild) return;
    // Held while it holds the touch, so a child removed meanwhile is never
    // reached through a dead pointer.
    if (node) node->retain();
    if (capturedChild) capturedChild->release();
    capturedChild = node;
}

void UIScrollView::cancelCapturedChild() {
    // A child that has left the content gets no cancel call and is simply released. While
    // scrolling, `dragTo` comes here on every move; after the first there is no child left to
    // cancel.
    if (capturedChild && isInSubtree(capturedChild)) {
        capturedChild->on_ccTouchForceCancel();
        sg2d::SGDirector::sharedDirector()->forgetLastTouchTarget(capturedChild);
    }
    setCapturedChild(nullptr);
    activeTouch = nullptr;
}

// ---- touches -----------------------------------------------------------------

void UIScrollView::beginTracking(const Point2D& p) {
    touchStart = p;
    lastTouchPoint = p;
    velocity = Point2D(0, 0);
    startOffset = Point2D(viewRect.x, viewRect.y);
    if (state != kIdle) {
        // A finger landing during a spring or page animation finishes it at once by jumping to the
        // target, whereas a glide is halted where it is.
        if (state == kSpringBack || state == kAnimating) {
            viewRect.x = target.x;
            viewRect.y = target.y;
        }
        // Runs the stop callback and sets the state to idle, so `kTracking` has to be assigned
        // after it.
        stop();
        applyPosition();
    }
    target = getClampedTarget();
    state = kTracking;
    scrolling = false;
    dragDistance = 0;
}

void UIScrollView::onTouchBegan(const TouchEvent*) {}

sg2d::SGNode* UIScrollView::hitTestTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) {
    // With both axes off the view behaves as a plain component; the move and end handlers make the
    // same test, so a touch is handled one way throughout.
    if (!scrollX && !scrollY) return UICompoment::hitTestTouchBegan(touch, event);
    TouchEvent e(this, touch);
    if (!isTouchInside(&e)) return nullptr;
    beginTracking(e.localPoint);
    // Each touch's hold counts from its own start: a touch that a swipe
    // cancelled never reached its end, and what it held must not shorten
    // the next one's.
    longPressElapsed = 0.0f;
    longPressFired = false;
    bool told = false;
    if (!childTouchBlocked) {
        sg2d::SGNode* hit = UICompoment::hitTestTouchBegan(touch, event);
        // The view's own began steps already told its listeners.
        told = hit == this;
        // The child that was hit is only remembered. The view returns itself as the target, so
        // moves and the end arrive here first and are passed on while the child keeps the touch.
        setCapturedChild(hit != this ? hit : nullptr);
        activeTouch = touch;
    }
    if (!told) {
        onTouchBegan(&e);
        notifyTouchListeners(0, &e);
    }
    scrolling = false;
    return this;
}

void UIScrollView::dragTo(const Point2D& p) {
    // Finger movement and offset run opposite ways: a finger going from x = 100 to 60 gives dx =
    // 40 and moves the window 40 to the right. A locked axis adds nothing, so a swipe along it
    // cannot start a scroll.
    float dx = scrollX ? touchStart.x - p.x : 0.0f;
    float dy = scrollY ? touchStart.y - p.y : 0.0f;
    if (!scrolling) {
        dragDistance = std::sqrt(dx * dx + dy * dy);
        if (dragDistance < dragThreshold) return;
        scrolling = true;
        // Tested only on the move that crosses the drag threshold. The page then turns with the
        // finger still down, and since `releaseAt` leaves `kTracking`, later moves of this touch
        // no longer drag.
        if (pagingEnabled && pageTurnByDistance && pageTurnImmediate && dragDistance >= pageTurnDistance) {
            releaseAt(p);
            return;
        }
        // The content does not jump by the threshold when scrolling begins.
        touchStart = p;
        dx = dy = 0;
    }
    // From here the gesture is a scroll, so the child loses the touch and will not see its end as
    // a tap.
    cancelCapturedChild();
    viewRect.x = scrollX ? startOffset.x + dx : 0.0f;
    viewRect.y = scrollY ? startOffset.y + dy : 0.0f;
    // At most half a view past the start (or past the end of the content).
    const float half = frameRect.height / 2;
    const Rectangle2D& b = getContainer()->getContentBounds();
    // With content from 0 to 1000, a view 200 high and a drag begun at 100, this is 800, and y may
    // run from -100 to 900. Including `startOffset.y` keeps a drag begun beyond the end from being
    // pulled back at once. Only the vertical axis has this limit.
    const float lastTop = std::max(startOffset.y, b.y + b.height - viewHeight());
    viewRect.y = std::min(std::max(viewRect.y, -half), lastTop + half);
    // The distance between the last two scrolling moves, which `visit` then adds once per step. On
    // the first scrolling move it spans everything since the touch began, because `lastTouchPoint`
    // is not updated below the threshold.
    velocity = Point2D(lastTouchPoint.x - p.x, lastTouchPoint.y - p.y);
    lastTouchPoint = p;
}

void UIScrollView::releaseAt(const Point2D& p) {
    // Three outcomes: a touch that never scrolled goes idle, free scrolling or an offset off the
    // children glides, and paging inside the children snaps to a page.
    if (!scrolling) {
        state = kIdle;
    } else if (!pagingEnabled || isOutOfRange(3)) {
        state = kInertia;
    } else {
        float tx = viewRect.x, ty = viewRect.y;
        if (scrollX) {
            const float drx = touchStart.x - p.x;
            if (velocity.x > pageVelocity || (pageTurnByDistance && drx > pageTurnDistance)) {
                // Half a page pushes the rounding in `getPageSnapRect` to the next page. With
                // pages of 200 and offset 230, a forward flick gives 330, which rounds to page 2;
                // without the flick 230 rounds to page 1.
                tx += pageRect.width / 2;
            } else if (-velocity.x > pageVelocity || (pageTurnByDistance && drx < -pageTurnDistance)) {
                // The extra 1 matters because halves round up: from offset 200, going back 100
                // gives 0.5 pages and returns to page 1, while going back 101 gives 99 and lands
                // on page 0.
                tx -= pageRect.width / 2 + 1;
            }
        }
        if (scrollY) {
            const float dry = touchStart.y - p.y;
            if (velocity.y > pageVelocity || (pageTurnByDistance && dry > pageTurnDistance)) {
                ty += pageRect.height / 2;
            } else if (-velocity.y > pageVelocity || (pageTurnByDistance && dry < -pageTurnDistance)) {
                ty -= pageRect.height / 2 + 1;
            }
        }
        cancelCapturedChild();
        sg2d::SGDirector::sharedDirector()->cancelTouchesOf(this, 1);
        target = getPageSnapRect(pageTurnImmediate, tx, ty);
        // If the offset already sits on the page, the state goes straight to idle, and the stop
        // callback does not run.
        const bool moves = (scrollX && target.x != viewRect.x) || (scrollY && target.y != viewRect.y);
        state = moves ? kAnimating : kIdle;
    }
    scrolling = false;
}

void UIScrollView::touchMovedCaptured(sg2d::SGTouch* touch, sg2d::SGEvent* event) {
    if (!scrollX && !scrollY) {
        UICompoment::touchMovedCaptured(touch, event);
        return;
    }
    // The content may have changed since the last event; a child no longer in it must not get
    // further moves.
    if (capturedChild && !isInSubtree(capturedChild)) setCapturedChild(nullptr);
    if (state == kTracking) {
        TouchEvent e(this, touch);
        dragTo(e.localPoint);
        touchDelegateRetain();
        onTouchMoved(&e);
        notifyTouchListeners(1, &e);
        // Reached when the view is not tracking, for example after an immediate page turn: a child
        // whose long press has fired may still start its drag from a move.
        touchDelegateRelease();
    } else if (longPressFired) {
        UICompoment* child = dynamic_cast<UICompoment*>(capturedChild);
        if (child && child->isDragEnabled() && child->tryStartDragDrop()) {
            if (UIStage* s = findEnclosingStage(child)) s->startDrag(child, activeTouch);
        }
    }
    // If `dragTo` has just begun to scroll, the child was released there and this passes nothing
    // on.
    if (capturedChild) capturedChild->touchMovedCaptured(touch, event);
}

void UIScrollView::touchEndedCaptured(sg2d::SGTouch* touch, sg2d::SGEvent* event) {
    if (!scrollX && !scrollY) {
        UICompoment::touchEndedCaptured(touch, event);
        return;
    }
    touchDelegateRetain();
    TouchEvent e(this, touch);
    // An immediate page turn has already released the drag, so lifting the finger must not do it a
    // second time.
    if (state == kTracking) releaseAt(e.localPoint);
    onTouchEnded(&e);
    notifyTouchListeners(2, &e);
    // A tap: the child that took the touch gets its end.
    if (capturedChild && isInSubtree(capturedChild)) {
        // The local pointer and its own retain keep the child alive even if its handler clears
        // `capturedChild`, which drops the view's retain.
        sg2d::SGNode* child = capturedChild;
        child->retain();
        sg2d::SGDirector::sharedDirector()->dispatchCapturedTouch(child, sg2d::SGTouchCapture::kPhaseEnded, touch,
                                                                  event);
        child->release();
    }
    setCapturedChild(nullptr);
    activeTouch = nullptr;
    longPressElapsed = 0;
    longPressFired = false;
    touchDelegateRelease();
}

// ---- motion ------------------------------------------------------------------

void UIScrollView::springStep() {
    // Arrival is noticed on the step after the last move. The exact comparison works because
    // `step` sets the offset equal to the target once it is within `kRestEpsilon`.
    if (viewRect.x == target.x && viewRect.y == target.y) {
        state = kStopping;
        return;
    }
    auto step = [&](float& offset, float to) {
        if (offset == to) return;
        scrollBarAge = 0;
        // Covers a fixed share of what is left, so the motion slows toward the end: from 0 to 100
        // with divisor 4 the offsets are 25, 43.75 and about 57.8.
        offset += (to - offset) / springDivisor;
        if (std::fabs(to - offset) < kRestEpsilon) offset = to;
    };
    step(viewRect.x, target.x);
    step(viewRect.y, target.y);
}

void UIScrollView::stop() {
    state = kIdle;
    // Forgets the requested page, so `getCurrentPage` works from the offset again.
    currentPage = -1;
    // Runs last, with the state already idle, so the callback can itself call `scrollToPage`,
    // which refuses any other state.
    if (stopTarget && stopCallback) (stopTarget->*stopCallback)(this);
}

void UIScrollView::visit() {
    switch (state) {
        case kInertia: {
            if (deceleration > 0) {
                // The move comes before the slowdown. A speed of 10 with factor 0.9 adds 10, 9,
                // 8.1 and so on, about 100 in all.
                if (scrollX) viewRect.x += velocity.x;
                if (scrollY) viewRect.y += velocity.y;
            }
            velocity.x *= deceleration;
            velocity.y *= deceleration;
            if (std::fabs(velocity.x) < kRestEpsilon && std::fabs(velocity.y) < kRestEpsilon) velocity = Point2D(0, 0);
            const bool out = (scrollX && checkOffsetX() != 0) || (scrollY && checkOffsetY() != 0);
            // Crossing an edge ends the glide whatever speed is left. An elastic view goes through
            // `kSpringBack` even when it is inside the content; there the spring finds nothing to
            // do and passes on to `kStopping`.
            if (out || (velocity.x == 0 && velocity.y == 0)) {
                if (elastic) {
                    state = kSpringBack;
                    target = getClampedTarget();
                } else {
                    state = kStopping;
                }
            }
            scrollBarAge = 0;
            break;
        }
        case kSpringBack:
            springStep();
            scrollBarAge = 0;
            break;
        case kAnimating:
            springStep();
            break;
        case kStopping:
            stop();
            break;
        default:
            break;
    }
    // Page motion is exempt, since a snapped page need only start on the children and its window
    // may reach past the content. An inelastic glide that crossed an edge is put back here in the
    // same visit, so the overshoot is not drawn.
    if (!elastic && state != kAnimating) clampOffset();
    // Must come before the base visit, so the children are drawn at this step's offset.
    applyPosition();
    if (state != kIdle || (showScrollBars && scrollBarAge < scrollBarFadeFrames)) s_scrollMotionSeen = true;
    UICompoment::visit();
}

void UIScrollView::draw() {
    Graphics2D g;
    drawBackground(&g);
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    const float hold = holdTimeOf(capturedChild);
    // Time counts only while the view holds the touch and a child is captured; scrolling drops the
    // child and so ends the count. A hold time of 0 switches the long press off.
    if (hold > 0 && capturedChild && director->isCapturingTouch(this)) {
        longPressElapsed += director->getDeltaTime();
        if (longPressElapsed >= hold && isInSubtree(capturedChild)) {
            longPressFired = true;
            UICompoment* child = dynamic_cast<UICompoment*>(capturedChild);
            if (child && child->isDragEnabled() && child->tryStartDragDrop()) {
                if (UIStage* s = findEnclosingStage(child)) s->startDrag(child, activeTouch);
            }
        }
    }
}

float UIScrollView::holdTimeOf(sg2d::SGNode* child) const {
    // A child picked up by a long press (a bag cell) is held for its own
    // time: the view's would make the finger wait twice as long, and a
    // drag begun before it turns the view's page instead.
    auto* c = dynamic_cast<UICompoment*>(child);
    // The child's own time applies only if the view's long press is on. A view time of 1.0 and a
    // draggable child's 0.5 give 0.5, but a view time of 0 stays 0, and `draw` then does no
    // timing.
    if (longPressTime > 0 && c != nullptr && c->isDragEnabled() && c->isDragOnLongPress() && c->getLongPressTime() > 0) {
        return c->getLongPressTime();
    }
    return longPressTime;
}

void UIScrollView::drawAfterChildren() {
    if (!showScrollBars) return;
    Graphics2D g;
    drawScrollBars(&g);
}

void UIScrollView::drawScrollBars(Graphics2D* g) {
    float a;
    if (scrollBarAge < scrollBarFadeFrames) {
        // Age counts drawn frames, not seconds: with 30 fade frames, age 0 is opaque and age 15 is
        // half transparent.
        a = 1.0f - scrollBarAge / scrollBarFadeFrames;
    } else if (scrolling) {
        a = 1.0f;
    } else {
        return;
    }
    const float old = g->getAlpha();
    g->setAlpha(a);
    const Rectangle2D& b = getContainer()->getContentBounds();
    if (scrollX && horizontalBar && b.width > 0) {
        // The window's start and end as fractions of the content. Offset 300 in content 1000 wide
        // with a window of 200 gives 0.3 and 0.5, so in a frame 200 wide the bar starts at 60 and
        // is 40 long.
        const float l = (viewRect.x - b.x) / b.width;
        const float u = (viewRect.x + viewWidth() - b.x) / b.width;
        horizontalBar->render(g, frameRect.x + frameRect.width * l, frameRect.y + frameRect.height - scrollBarWidth,
                              frameRect.width * (u - l), scrollBarWidth);
    }
    if (scrollY && verticalBar && b.height > 0) {
        const float l = (viewRect.y - b.y) / b.height;
        const float u = (viewRect.y + viewHeight() - b.y) / b.height;
        verticalBar->render(g, frameRect.x + frameRect.width - scrollBarWidth, frameRect.y + frameRect.height * l,
                            scrollBarWidth, frameRect.height * (u - l));
    }
    g->setAlpha(old);
    // Glide and spring steps set this back to 0, so the fade begins when they end. It advances
    // only when bars are drawn.
    scrollBarAge += 1;
}

// ---- programmatic scrolling --------------------------------------------------

void UIScrollView::scrollTo(float x, float y, bool centred) {
    viewRect.x = centred ? x - viewWidth() / 2 : x;
    viewRect.y = centred ? y - viewHeight() / 2 : y;
    // The offset is clamped at once and no animation follows: centring x = 500 in a window 200
    // wide asks for 400, less if the content ends sooner.
    target = getClampedTarget();
    viewRect = target;
    if (state == kTracking) {
        // The finger must pass the threshold again from the new offset.
        startOffset = Point2D(viewRect.x, viewRect.y);
        // Leaves `kTracking` first. For a touch that has not scrolled this means idle, so
        // `beginTracking` does not run the stop callback.
        releaseAt(Point2D(viewRect.x, viewRect.y));
        beginTracking(touchStart);
    }
    applyPosition();
}

void UIScrollView::scrollToNode(sg2d::SGNode* node, int axis) {
    if (!node) return;
    target = viewRect;
    // The jump is immediate; this state makes the next visit call `stop`, so the callback still
    // runs.
    state = kStopping;
    // Going through world space gives the node's origin in the container's own coordinates, which
    // are those of the offset, however deeply the node is nested. That origin, not the node's
    // middle, is centred on the chosen axis.
    sg2d::SGPoint p = getContainer()->convertToNodeSpace(node->convertToWorldSpace(sg2d::SGPoint(0, 0)));
    if (axis == 1) viewRect.x = p.x - viewWidth() / 2;
    if (axis == 2) viewRect.y = p.y - viewHeight() / 2;
    target = getClampedTarget();
    viewRect = target;
    applyPosition();
}

int UIScrollView::getPageCount(int axis) {
    if (!pagingEnabled) return 0;
    const Rectangle2D& b = getContainer()->getContentBounds();
    // A partly filled last page counts: content 450 wide in a view of 200 gives 2.25, so 3 pages.
    if (axis == 1 && viewWidth() > 0) return static_cast<int>(std::ceil(b.width / viewWidth()));
    if (axis == 2 && viewHeight() > 0) return static_cast<int>(std::ceil(b.height / viewHeight()));
    return 0;
}

int UIScrollView::getCurrentPage(int axis) {
    if (!pagingEnabled) return 0;
    // While a requested page turn is under way this answers with its destination, not the page
    // being passed.
    if (currentPage > 0) return currentPage;
    // Cuts off the fraction, so with pages of 200 the offset 390 is still page 1.
    if (axis == 1 && pageRect.width > 0) return static_cast<int>(viewRect.x / pageRect.width);
    if (axis == 2 && pageRect.height > 0) return static_cast<int>(viewRect.y / pageRect.height);
    return 0;
}

void UIScrollView::nextPage(int axis, bool animated) {
    if (!pagingEnabled) return;
    const int next = getCurrentPage(axis) + 1;
    if (next < getPageCount(axis)) scrollToPage(axis, next, animated);
}

void UIScrollView::prevPage(int axis, bool animated) {
    if (!pagingEnabled) return;
    const int prev = getCurrentPage(axis) - 1;
    if (prev >= 0) scrollToPage(axis, prev, animated);
}

void UIScrollView::scrollToPage(int axis, int page, bool animated) {
    // Requests made during a touch or any motion are dropped, not queued.
    if (!pagingEnabled || state != kIdle) return;
    Point2D p;
    if (axis == 1) {
        p = Point2D(static_cast<float>(page) * pageRect.width, 0);
    } else if (axis == 2) {
        p = Point2D(0, static_cast<float>(page) * pageRect.height);
    } else {
        return;
    }
    // A page beyond the children steps back to the last that starts on them: with pages of 200 and
    // children from 0 to 600, page 5 ends at 400. The snap is forced on both axes, and the axis
    // not asked for is given 0.
    target = getPageSnapRect(true, p.x, p.y);
    if (animated) {
        state = kAnimating;
    } else {
        viewRect.x = target.x;
        viewRect.y = target.y;
        state = kStopping;
    }
    currentPage = static_cast<int16_t>(page);
}

bool UIScrollView::finishScroll(bool force, bool animate) {
    // Without `force` this acts only on a touch in progress. `target` then normally still holds
    // the clamped offset from when tracking began, so the view goes back there.
    if (!force && state != kTracking) return false;
    if (animate) {
        state = kSpringBack;
    } else {
        viewRect.x = target.x;
        viewRect.y = target.y;
        state = kStopping;
    }
    return true;
}

float UIScrollView::getScrolledLeft() { return viewRect.x - getContainer()->getContentBounds().x; }

float UIScrollView::getRemainingRight() {
    const Rectangle2D& b = getContainer()->getContentBounds();
    // With content from 0 to 1000, a window 200 wide and offset 300, 500 remain to the right and
    // `getScrolledLeft` gives 300. Either value turns negative while the window is pulled past
    // that edge.
    return b.x + b.width - (viewRect.x + viewWidth());
}

float UIScrollView::getScrolledTop() { return viewRect.y - getContainer()->getContentBounds().y; }

float UIScrollView::getRemainingBottom() {
    const Rectangle2D& b = getContainer()->getContentBounds();
    return b.y + b.height - (viewRect.y + viewHeight());
}

}  // namespace qv
