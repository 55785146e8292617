/*
 * Draws a component tree through a scissor rectangle that nested components narrow and restore,
 * and carries one drag at a time from start to drop. visit() applies the current clip, lets the
 * base class visit the tree, then paints the dragged component's image on top. Nested clipping
 * runs pushClip, setClipRect, popClip, with clipRect as the shared current value. startDrag
 * records the component; endDrag searches the tree for a target, tells the source and the
 * listeners, and only then clears the drag. Listeners and components point back at the stage, so
 * the destructor unhooks both.
 */
#include "engine/quorvelsoft/ui/UIStage.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/nodes/SGTouchCapture.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/touch/SGTouch.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/ui/IDragDropListener.h"
#include "engine/quorvelsoft/ui/TouchEvent.h"
#include "engine/quorvelsoft/ui/UICompoment.h"

namespace qv {

UIStage::UIStage() {
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    const sg2d::SGSize frame = director->getFrameSize();
    setContentSize(frame);
    clipRect = visibleArea();
}

// The whole window in design units: a viewport centred in a larger frame
// puts the window's left and bottom edges at negative design coordinates,
// where the HUD's edge panels stand. A frame smaller than the design area
// must not cut the design off either.
Rectangle2D UIStage::visibleArea() {
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    const sg2d::SGSize frame = director->getFrameSize();
    const sg2d::SGSize design = director->getWinSize();
    const sg2d::SGSize viewport = director->getViewportSize();
    const sg2d::SGPoint at = director->getViewportOrigin();
    // Without this branch an unset viewport or design size would lead to divisions by zero below.
    if (viewport.width <= 0.0f || viewport.height <= 0.0f || design.width <= 0.0f || design.height <= 0.0f) {
        return Rectangle2D(0, 0, std::max(frame.width, design.width), std::max(frame.height, design.height));
    }
    // Scales are frame pixels per design unit. With a frame 1000 wide, a viewport 800 wide at x =
    // 100 and a design width of 400, sx is 2, left is -50 and right is (1000 - 100) / 2 = 450, so
    // the area is 500 units wide.
    const float sx = viewport.width / design.width;
    const float sy = viewport.height / design.height;
    const float left = std::min(0.0f, -at.x / sx);
    const float bottom = std::min(0.0f, -at.y / sy);
    const float right = std::max(design.width, (frame.width - at.x) / sx);
    const float top = std::max(design.height, (frame.height - at.y) / sy);
    return Rectangle2D(left, bottom, right - left, top - bottom);
}

UIStage::~UIStage() {
    // Membership is recorded on both sides, so each listener must drop this stage from its joined
    // list or keep a pointer to a destroyed object.
    for (IDragDropListener* l : dragDropListeners) {
        auto& j = l->joined;
        j.erase(std::remove(j.begin(), j.end(), this), j.end());
    }
    dragDropListeners.clear();
    // Has to happen here, while the child list still exists; the base destructor runs after this
    // body.
    detachComponents(this);
    focused = nullptr;
    dragged = nullptr;
}

UIStage* UIStage::create() {
    UIStage* s = new UIStage();
    if (s->init()) {
        s->autorelease();
        return s;
    }
    s->release();
    return nullptr;
}

// Components of the subtree that still name this stage forget it: one that
// outlives its stage must not reach back into it.
void UIStage::detachComponents(sg2d::SGNode* node) {
    // Only components naming this very stage are detached. The walk goes on through plain nodes
    // and foreign components alike, since either may have matching ones below.
    if (UICompoment* c = dynamic_cast<UICompoment*>(node); c && c->stage == this) c->leaveStage();
    sg2d::SGArray* children = node->getChildren();
    if (!children) return;
    for (unsigned int i = 0; i < children->count(); ++i) {
        if (auto* child = dynamic_cast<sg2d::SGNode*>(children->objectAtIndex(i))) detachComponents(child);
    }
}

void UIStage::draw() {}

void UIStage::visit() {
    if (!isVisible()) return;
    // This blend mode expects colours already multiplied by their alpha.
    sg2d::sgGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    applyClip(clipRect);
    QVNode::visit();
    // Tested again because the stage may have been hidden while its tree was being visited.
    if (isVisible()) {
        kmGLPushMatrix();
        // The drag image is placed in the stage's own space, the one convertToNodeSpace answers
        // in, so the stage's transform has to be in force while it is drawn.
        transform();
        if (dragged) {
            sg2d::SGPoint p = convertToNodeSpace(dragLocation);
            Graphics2D g;
            g.pushMatrix();
            g.translate(p.x, p.y);
            dragged->drawDragImage(&g);
            g.popMatrix();
        }
        kmGLPopMatrix();
    }
    glDisable(GL_SCISSOR_TEST);
}

// Saves the current clip without changing it; a setClipRect that follows can then be undone by
// popClip.
void UIStage::pushClip() { clipStack.push_back(clipRect); }

void UIStage::popClip() {
    // An unmatched pop is ignored and leaves the clip as it was.
    if (clipStack.empty()) return;
    clipRect = clipStack.back();
    clipStack.pop_back();
    applyClip(clipRect);
}

// Converts two opposite corners and drops the fraction of the extents, keeping the left and top
// edges exact. Corners (10, 50) and (30.7, 19.5) give x 10, width 20, height 30 and y = 50 - 30 =
// 20. With no node the rectangle is returned as given.
Rectangle2D UIStage::worldRect(sg2d::SGNode* node, float x, float y, float width, float height) {
    if (!node) return Rectangle2D(x, y, width, height);
    sg2d::SGPoint p1 = node->convertToWorldSpace(sg2d::SGPoint(x, y));
    sg2d::SGPoint p2 = node->convertToWorldSpace(sg2d::SGPoint(x + width, y + height));
    const float dx = std::fabs(std::trunc(p2.x - p1.x));
    const float dy = std::fabs(std::trunc(p2.y - p1.y));
    // The lower-left corner of whichever way the rectangle was given: a
    // negative extent or a mirrored transform gives the normalised clip.
    return Rectangle2D(std::min(p1.x, p2.x), std::max(p1.y, p2.y) - dy, dx, dy);
}

void UIStage::setClipRect(sg2d::SGNode* node, float x, float y, float width, float height) {
    // The intersection means a nested clip can only shrink the area, until popClip brings the
    // outer one back.
    clipRect = Rectangle2D(worldRect(node, x, y, width, height), clipRect);
    applyClip(clipRect);
}

void UIStage::setClipRectAbsolute(sg2d::SGNode* node, float x, float y, float width, float height) {
    // May reach beyond the enclosing clip, so a caller that needs the old one back must call
    // pushClip first.
    clipRect = worldRect(node, x, y, width, height);
    applyClip(clipRect);
}

void UIStage::onInputKeyboard(UICompoment*, sg2d::SGIMEKeyboardNotificationInfo&) {}

void UIStage::onInputDetached(UICompoment*) {}

// Sets the scissor only; clipRect is left to the caller to keep in step.
void UIStage::applyClip(const Rectangle2D& r) {
    sg2d::SGDirector::sharedDirector()->setScissorInDesign(r.x, r.y, r.width, r.height);
}

void UIStage::addDragDropListener(IDragDropListener* listener) {
    if (!listener) return;
    // Only a first insertion is recorded on the listener's side, so adding it twice leaves a
    // single entry in joined.
    if (dragDropListeners.insert(listener).second) listener->joined.push_back(this);
}

// A call during a running drag keeps the first component and sends no notices, but still moves
// dragLocation and with it the drawn image.
void UIStage::startDrag(UICompoment* component, sg2d::SGTouch* touch) {
    if (!dragged && component) {
        dragged = component;
        component->onStartDragDrop();
        // Callbacks may add or remove listeners, which would upset a loop over the set itself. The
        // copy keeps the loop valid, and the count check skips a listener removed in the meantime.
        std::vector<IDragDropListener*> snapshot(dragDropListeners.begin(), dragDropListeners.end());
        for (IDragDropListener* l : snapshot) {
            if (dragDropListeners.count(l)) l->onDragStart(component);
        }
    }
    dragLocation = touch ? touch->getLocation() : sg2d::SGTouchCapture::sharedTouchCapture()->getLastTouchLocation();
}

// The order is fixed: the target accepts inside findDropTarget, then the source hears of it, then
// the listeners. When nothing accepts, the source and the listeners are still told, with a null
// target.
void UIStage::endDrag(sg2d::SGTouch* touch, UICompoment* component) {
    if (UICompoment* source = dragged) {
        UICompoment* target = nullptr;
        findDropTarget(touch, this, component, target);
        source->onStopDragDrop(target);
        std::vector<IDragDropListener*> snapshot(dragDropListeners.begin(), dragDropListeners.end());
        for (IDragDropListener* l : snapshot) {
            if (dragDropListeners.count(l)) l->onDragStop(target, source);
        }
    }
    dragLocation = sg2d::SGPoint(0, 0);
    // Cleared last, so getDragged() can still answer inside the callbacks above.
    dragged = nullptr;
}

// Searches depth first, children before their parent and the last child first, so of overlapping
// siblings the later one is asked first. The search stops at the first component that accepts.
bool UIStage::findDropTarget(sg2d::SGTouch* touch, sg2d::SGNode* node, UICompoment* source,
                             UICompoment*& target) {
    if (!node) return false;
    UICompoment* c = dynamic_cast<UICompoment*>(node);
    // A component with child touches disabled hides its subtree from the drop but can still be the
    // target itself; plain nodes are always searched through.
    if (!c || c->isChildrenTouchEnabled()) {
        if (sg2d::SGArray* children = node->getChildren()) {
            for (int i = static_cast<int>(children->count()) - 1; i >= 0; --i) {
                // The count is read again because tryAcceptDragDrop may change the child list
                // during the loop.
                if (static_cast<unsigned int>(i) >= children->count()) continue;
                auto* child = dynamic_cast<sg2d::SGNode*>(children->objectAtIndex(static_cast<unsigned int>(i)));
                if (child && findDropTarget(touch, child, source, target)) return true;
            }
        }
        if (!c) return false;
    }
    TouchEvent e(c, touch);
    // The position is tested last, so tryAcceptDragDrop can be asked of a component that the
    // finger is not over; an answer of true is not yet a drop.
    if (!c->isAcceptDrop() || !c->tryAcceptDragDrop(source) || !c->isTouchInside(&e)) return false;
    c->onAcceptDragDrop(source);
    target = c;
    return true;
}

}  // namespace qv
