/*
 * Implements the base node for touchable UI: it picks the component under a touch, runs its hooks
 * and listeners, and hands drags to the enclosing stage. hitTestTouchBegan returns the component
 * that captures the touch, and the two captured methods then receive its moves and its end. Long
 * presses are timed from draw, so they advance only while the component is drawn. visit applies
 * alpha and clipping around the whole subtree. The stage holds plain pointers to the focused and
 * dragged components, which leaveStage clears when a component exits or dies.
 */
#include "engine/quorvelsoft/ui/UICompoment.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/nodes/SGRGBAProtocol.h"
#include "engine/touch/SGTouch.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/ui/ITouchListener.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/ui/UILayerRectManager.h"
#include "engine/quorvelsoft/ui/UIStage.h"

namespace qv {

// The search begins with the node itself, so a stage finds itself. Null means that no stage lies
// above.
UIStage* findEnclosingStage(sg2d::SGNode* node) {
    for (sg2d::SGNode* n = node; n; n = n->getParent()) {
        if (UIStage* s = dynamic_cast<UIStage*>(n)) return s;
    }
    return nullptr;
}

UICompoment::UICompoment(int width, int height) {
    // Negative sizes become 0 before the cast, since -5 would turn into a huge unsigned value. The
    // qualified call makes plain that no subclass override runs during construction.
    UICompoment::setSize(static_cast<unsigned int>(std::max(width, 0)),
                         static_cast<unsigned int>(std::max(height, 0)));
    background = UILayerRectManager::shared()->getDefaultLayer(this);
}

UICompoment::~UICompoment() {
    leaveStage();
    delete background;
    background = nullptr;
    // Listeners keep plain pointers to the components they joined, so this one is taken out of
    // each list before it goes.
    for (ITouchListener* l : touchListeners) {
        auto& j = l->joined;
        j.erase(std::remove(j.begin(), j.end(), this), j.end());
    }
    touchListeners.clear();
}

// The result is autoreleased: a caller that neither adds it to a parent nor retains it loses it
// when the pool drains.
UICompoment* UICompoment::create(int width, int height) {
    UICompoment* c = new UICompoment(width, height);
    if (c->init()) {
        c->autorelease();
        return c;
    }
    c->release();
    return nullptr;
}

// Focus is dropped here without a call to onLostFocus. A second call does nothing, as stage is
// already null.
void UICompoment::leaveStage() {
    if (!stage) return;
    if (stage->focused == this) stage->focused = nullptr;
    if (stage->dragged == this) stage->dragged = nullptr;
    stage = nullptr;
}

void UICompoment::update(float dt) { QVNode::update(dt); }

void UICompoment::onEnter() {
    QVNode::onEnter();
    stage = findEnclosingStage(this);
}

void UICompoment::onEnterTransitionDidFinish() { QVNode::onEnterTransitionDidFinish(); }

void UICompoment::onExit() {
    QVNode::onExit();
    leaveStage();
}

int UICompoment::getWidth() { return static_cast<int>(getContentSize().width); }

int UICompoment::getHeight() { return static_cast<int>(getContentSize().height); }

// The shorter overloads leave dragType and dragOnLongPress as they were set before.
void UICompoment::setDragEnabled(bool enabled) { dragEnabled = enabled; }

void UICompoment::setDragEnabled(bool enabled, int type) {
    dragEnabled = enabled;
    dragType = type;
}

void UICompoment::setDragEnabled(bool enabled, int type, bool onLongPress) {
    dragEnabled = enabled;
    dragType = type;
    dragOnLongPress = onLongPress;
}

void UICompoment::setAcceptDrop(bool accept, int dropType) {
    acceptDrop = accept;
    acceptDropType = dropType;
}

// All four edges count as inside, so at a width of 100 both x = 0 and x = 100 hit.
bool UICompoment::containsPoint(float x, float y) {
    const sg2d::SGSize& s = getContentSize();
    return x >= 0 && x <= s.width && y >= 0 && y <= s.height;
}

void UICompoment::addTouchListener(ITouchListener* listener) {
    if (!listener) return;
    // Only a first registration enters joined, which keeps the two sides matched one to one.
    if (touchListeners.insert(listener).second) listener->joined.push_back(this);
}

void UICompoment::removeTouchListener(ITouchListener* listener) {
    if (!listener || touchListeners.erase(listener) == 0) return;
    auto& j = listener->joined;
    j.erase(std::remove(j.begin(), j.end(), this), j.end());
}

// Phase 0 is began, 1 is moved and any other value is ended. A cancelled touch reaches only the
// onTouchCancelled hook, not the listeners.
void UICompoment::notifyTouchListeners(int phase, const TouchEvent* event) {
    if (touchListeners.empty()) return;
    // A listener may detach itself or others (or die) while being told.
    std::vector<ITouchListener*> snapshot(touchListeners.begin(), touchListeners.end());
    for (ITouchListener* l : snapshot) {
        // The lookup compares pointers without touching the listener, so it also works for one
        // that has been destroyed and has left the set.
        if (touchListeners.find(l) == touchListeners.end()) continue;
        switch (phase) {
            case 0: l->onTouchBegan(this, event); break;
            case 1: l->onTouchMoved(this, event); break;
            default: l->onTouchEnded(this, event); break;
        }
    }
}

bool UICompoment::tryStartDragDrop() { return true; }
void UICompoment::onTouchBegan(const TouchEvent*) {}
void UICompoment::onTouchMoved(const TouchEvent*) {}
void UICompoment::onTouchEnded(const TouchEvent*) {}
void UICompoment::onTouchCancelled(const TouchEvent*) {}
void UICompoment::onFocused() {}
void UICompoment::onLostFocus() {}

void UICompoment::requestFocus() {
    UIStage* s = findEnclosingStage(this);
    if (s == nullptr || s->focused == this) return;
    // While both hooks run, s->focused still names the old component; it changes only after them.
    if (UICompoment* old = s->focused) old->onLostFocus();
    onFocused();
    s->focused = this;
}
void UICompoment::touchDelegateRetain() { retain(); }
void UICompoment::touchDelegateRelease() { release(); }
void UICompoment::onStartDragDrop() {}
void UICompoment::onStopDragDrop(UICompoment*) {}
void UICompoment::onAcceptDragDrop(UICompoment*) {}
bool UICompoment::tryAcceptDragDrop(UICompoment*) { return true; }
bool UICompoment::isTouchEndAccepted(const TouchEvent*) { return true; }
void UICompoment::setCascadeAlpha(bool cascade) { cascadeAlpha = cascade; }
bool UICompoment::isCascadeAlpha() { return cascadeAlpha; }
void UICompoment::setAlpha(float a) { alpha = a; }
float UICompoment::getAlpha() { return alpha; }
void UICompoment::reservedIntHook(int) {}

void UICompoment::setBackground(UILayerRect* layer) {
    // The component owns its background. Without this test, setting the same layer again would
    // delete the one being kept.
    if (layer == background) return;
    delete background;
    background = layer;
}

void UICompoment::setSize(unsigned int width, unsigned int height) {
    setContentSize(sg2d::SGSize(static_cast<float>(width), static_cast<float>(height)));
}

// Climbs to the root and needs each node on the way to be running and visible. An ancestor
// component blocks through childrenTouchEnabled alone; its own touchEnabled is not consulted, so a
// panel can ignore touches itself and still pass them to its buttons.
bool UICompoment::isTouchableChain() {
    if (!touchEnabled || !isVisible()) return false;
    sg2d::SGNode* node = this;
    for (;;) {
        if (!node->isRunning()) return false;
        sg2d::SGNode* parent = node->getParent();
        if (!parent) return true;
        if (UICompoment* c = dynamic_cast<UICompoment*>(parent); c && !c->childrenTouchEnabled) return false;
        if (!parent->isVisible()) return false;
        node = parent;
    }
}

bool UICompoment::isInsideClippingAncestors(const sg2d::SGPoint& viewPoint) {
    // The walk starts at this component, so its own clipChildren counts too. Each clipping node
    // gets the view point converted into its own space.
    for (sg2d::SGNode* node = this; node; node = node->getParent()) {
        UICompoment* c = dynamic_cast<UICompoment*>(node);
        if (!c || !c->clipChildren) continue;
        Point2D p = convertViewToLocal(c, viewPoint);
        if (!c->containsPoint(p.x, p.y)) return false;
    }
    return true;
}

bool UICompoment::isTouchInside(const TouchEvent* event) {
    if (!event || !isTouchableChain()) return false;
    if (!isInsideClippingAncestors(event->locationInView)) return false;
    return containsPoint(event->localPoint.x, event->localPoint.y);
}

sg2d::SGNode* UICompoment::hitTestTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) {
    // Children are asked first, so a hit inside a child wins over its parent.
    if (childrenTouchEnabled) {
        if (sg2d::SGNode* hit = QVNode::hitTestTouchBegan(touch, event)) return hit;
    }
    TouchEvent e(this, touch);
    // These two are stored before the inside test, so a touch that misses overwrites them as well.
    lastTouch = e;
    touchBeganPoint = e.localPoint;
    if (!isTouchInside(&e)) return nullptr;
    if (dragEnabled) {
        dragStartLocation = touch ? touch->getLocation() : sg2d::SGPoint();
        dragStartPoint = e.localPoint;
    }
    // Zero starts the long press timer; a negative value means that it is not running.
    longPressElapsed = 0.0f;
    longPressFired = false;
    // A hook may take this component out of the tree; the capture still
    // names it until the end of the frame.
    touchDelegateRetain();
    autorelease();
    onTouchBegan(&e);
    notifyTouchListeners(0, &e);
    // The stage is looked up only now because the hooks may have moved this component. Unlike
    // requestFocus, a touch on the component that already has focus runs both focus hooks again.
    if (UIStage* s = findEnclosingStage(this)) {
        if (UICompoment* old = s->focused) old->onLostFocus();
        onFocused();
        s->focused = this;
    }
    return this;
}

void UICompoment::touchMovedCaptured(sg2d::SGTouch* touch, sg2d::SGEvent*) {
    TouchEvent e(this, touch);
    lastTouch = e;
    bool mayDrag = false;
    if (dragOnLongPress) {
        // With drag on long press, moves start a drag only once the press has fired; otherwise
        // tryStartDragDrop is asked on each move.
        mayDrag = longPressFired;
    } else if (dragEnabled) {
        mayDrag = tryStartDragDrop();
    }
    if (mayDrag) {
        if (UIStage* s = findEnclosingStage(this)) {
            const float dx = e.localPoint.x - dragStartPoint.x;
            const float dy = e.localPoint.y - dragStartPoint.y;
            // The straight distance from the starting point counts: a move of 3 across and 4 down
            // is 5. Below the threshold the move is delivered as usual.
            if (std::sqrt(dx * dx + dy * dy) >= s->getDragThreshold()) {
                s->startDrag(this, touch);
                return;
            }
        }
    }
    // The hook may drop the last other reference, and the listeners are still to be told through
    // this object.
    touchDelegateRetain();
    onTouchMoved(&e);
    notifyTouchListeners(1, &e);
    touchDelegateRelease();
}

void UICompoment::touchEndedCaptured(sg2d::SGTouch* touch, sg2d::SGEvent*) {
    if (dragEnabled) {
        UIStage* s = findEnclosingStage(this);
        // A running drag takes the end of the touch, so neither onTouchEnded nor the listeners
        // hear of it.
        if (s && s->dragged == this) {
            s->endDrag(touch, this);
            return;
        }
    }
    TouchEvent e(this, touch);
    lastTouch = e;
    touchDelegateRetain();
    if (isTouchEndAccepted(&e)) {
        // The press state is already cleared when the end hooks run.
        longPressElapsed = -1.0f;
        longPressFired = false;
        onTouchEnded(&e);
        notifyTouchListeners(2, &e);
    } else {
        onTouchCancelled(&e);
        sg2d::SGDirector::sharedDirector()->cancelTouchesOf(this, 0);
    }
    touchDelegateRelease();
}

// Adds up frame times while the touch is captured: with longPressTime 0.5 and frames of 0.125 the
// press fires on the fourth. The timer then goes to -1 so that it fires once per touch, while
// longPressFired stays true for touchMovedCaptured until the touch ends. A longPressTime of 0 or
// less switches this off.
void UICompoment::runLongPress() {
    if (longPressTime <= 0) return;
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    if (director->isCapturingTouch(this)) {
        // Not timing (the touch began elsewhere or the press already fired).
        if (longPressElapsed < 0) return;
        longPressElapsed += director->getDeltaTime();
        if (longPressElapsed >= longPressTime) {
            longPressElapsed = -1.0f;
            longPressFired = true;
            if (dragOnLongPress && tryStartDragDrop()) {
                if (UIStage* s = findEnclosingStage(this)) s->startDrag(this, activeTouch);
            }
        }
    } else {
        longPressElapsed = -1.0f;
        longPressFired = false;
    }
}

// Truncates to a byte, so 0.5 becomes 127. Child components are passed over because they multiply
// the alpha in their own visit; children without the colour protocol keep their opacity.
void UICompoment::cascadeOpacity(float alphaValue) {
    if (!m_pChildren) return;
    const uint8_t opacity = static_cast<uint8_t>(std::clamp(static_cast<int>(alphaValue * 255), 0, 255));
    for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
        sg2d::SGObject* child = m_pChildren->objectAtIndex(i);
        if (!child || dynamic_cast<UICompoment*>(child)) continue;
        if (auto* rgba = dynamic_cast<sg2d::SGRGBAProtocol*>(child)) rgba->setOpacity(opacity);
    }
}

void UICompoment::draw() {
    QVNode::draw();
    Graphics2D* g = Graphics2D::getInstance();
    drawBackground(g);
    runLongPress();
    if (cascadeAlpha && g->getAlpha() != 1.0f) cascadeOpacity(g->getAlpha());
}

void UICompoment::drawAfterChildren() {
    QVNode::drawAfterChildren();
    // Puts the children back to this component's own alpha. With 0.5 here and 0.5 above, draw gave
    // them 63 and this gives them 127.
    if (cascadeAlpha && Graphics2D::getInstance()->getAlpha() != 1.0f) cascadeOpacity(alpha);
}

void UICompoment::visit() {
    Graphics2D* g = Graphics2D::getInstance();
    const float a = g->getAlpha();
    // The product applies to the subtree only; the saved value is put back at the end, so siblings
    // do not inherit this alpha.
    g->setAlpha(a * alpha);
    if (clipChildren) {
        if (stage) {
            // A local copy, because leaveStage may null the member while the children are visited
            // and popClip must reach the stage that got pushClip.
            UIStage* s = stage;
            s->pushClip();
            s->setClipRect(this, 0, 0, static_cast<float>(getWidth()), static_cast<float>(getHeight()));
            QVNode::visit();
            s->popClip();
        } else {
            // Inside another clipping component the clip is the overlap of
            // both, and the outer one holds again afterwards: a clipping row
            // of a clipping list stays inside the list.
            const bool outer = glIsEnabled(GL_SCISSOR_TEST) != GL_FALSE;
            GLint saved[4] = {0, 0, 0, 0};
            if (outer) glGetIntegerv(GL_SCISSOR_BOX, saved);
            glEnable(GL_SCISSOR_TEST);
            applyClipScissor();
            if (outer) {
                GLint own[4] = {0, 0, 0, 0};
                // The box is read back from GL so that both rectangles are in the same pixel units
                // before they are intersected.
                glGetIntegerv(GL_SCISSOR_BOX, own);
                const GLint x0 = std::max(own[0], saved[0]), y0 = std::max(own[1], saved[1]);
                const GLint x1 = std::min(own[0] + own[2], saved[0] + saved[2]);
                const GLint y1 = std::min(own[1] + own[3], saved[1] + saved[3]);
                // Boxes of 0 to 100 and 50 to 150 on an axis leave 50 to 100. Without overlap the
                // size is held at 0, since glScissor rejects a negative one and would keep the
                // previous box.
                glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
            }
            QVNode::visit();
            if (outer) {
                glScissor(saved[0], saved[1], saved[2], saved[3]);
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
        }
    } else {
        QVNode::visit();
    }
    g->setAlpha(a);
}

void UICompoment::applyClipScissor() {
    sg2d::SGPoint origin = convertToWorldSpace(sg2d::SGPoint(0, 0));
    const int w = getWidth();
    const int h = getHeight();
    // The local origin is the top-left corner while world y grows upwards, so the lower edge lies
    // a height below it: an origin at y 300 with height 80 gives 220.
    sg2d::SGDirector::sharedDirector()->setScissorInDesign(origin.x, origin.y - static_cast<float>(h),
                                                           static_cast<float>(w), static_cast<float>(h));
}

void UICompoment::drawBackground(Graphics2D* g) {
    if (background) {
        background->render(g, 0, 0, static_cast<float>(getWidth()), static_cast<float>(getHeight()));
    }
}

void UICompoment::drawDragImage(Graphics2D* g) {
    // Moves the origin by half the size, (-50, -20) for 100 by 40, and enlarges the image. Neither
    // change is undone here, so the caller has to restore the transform.
    g->translate(static_cast<float>(-(getWidth() / 2)), static_cast<float>(-(getHeight() / 2)));
    g->scale(1.5f, 1.5f);
    visitInZOrder();
}

void UICompoment::copyPropertiesTo(sg2d::SGNode* target) {
    if (UICompoment* c = dynamic_cast<UICompoment*>(target); c && c != this) {
        c->setContentSize(getContentSize());
        c->clipChildren = clipChildren;
        c->touchEnabled = touchEnabled;
        c->childrenTouchEnabled = childrenTouchEnabled;
        c->dragEnabled = dragEnabled;
        c->dragType = dragType;
        c->acceptDrop = acceptDrop;
        // The background is cloned because each component deletes its own; a shared pointer would
        // be deleted twice.
        c->setBackground(background ? background->clone() : nullptr);
        c->setPosition(getPosition());
    }
    QVNode::copyPropertiesTo(target);
}

void UICompoment::beginTransform() { QVNode::beginTransform(); }

void UICompoment::endTransform() { QVNode::endTransform(); }

}  // namespace qv
