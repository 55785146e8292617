#include "game/ui/UIContainer.h"
#include "game/ui/SetUpMaker.h"

#include <algorithm>

#include "engine/base/SGArray.h"
#include "engine/base/SGGeometry.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/ui/TouchEvent.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/UIResourcesManage.h"

namespace ui {

namespace {
const sg2d::sgColor3B kWhite{255, 255, 255};

bool within(float v, float lo, float hi) { return v >= lo && v <= hi; }

// Each visible child that scrolls with the content: all but the background.
template <class Fn>
void forEachScrolling(sg2d::SGNode* container, Fn fn) {
    sg2d::SGArray* children = container->getChildren();
    const unsigned count = children ? container->getChildrenCount() : 0;
    for (unsigned i = 0; i < count; ++i) {
        auto* child = static_cast<sg2d::SGNode*>(children->objectAtIndex(i));
        if (!child || !child->isVisible() || child->getTag() == UIComponent::kBackgroundSpriteTag) continue;
        fn(child);
    }
}
}  // namespace

UIContainer::UIContainer() : UIComponent(0, 0) {}

UIContainer::~UIContainer() {
    delete scrollState;
    scrollState = nullptr;
}

UIContainer* UIContainer::create(int width, int height) {
    return ui::SetUpMaker::setUpOrDrop(new UIContainer(), &UIContainer::initWithSize, width, height);
}

UIContainer* UIContainer::createWithImage(const char* path) {
    return ui::SetUpMaker::setUpOrDrop(new UIContainer(), &UIContainer::initWithImage, path);
}

bool UIContainer::init() { return true; }

bool UIContainer::initWithSize(int width, int height) {
    if (!init()) return false;
    setContentSize(sg2d::SGSize(static_cast<float>(std::max(width, 0)), static_cast<float>(std::max(height, 0))));
    return true;
}

bool UIContainer::initWithImage(const char* path) {
    if (!init()) return false;
    return initWithSprite(UIResourcesManage::createSprite(path), 0);
}

bool UIContainer::initWithSpriteFrame(const char* frameName) {
    if (!init()) return false;
    return initWithSprite(UIResourcesManage::createSpriteFromFrameCache(frameName), 0);
}

bool UIContainer::initWithSprite(sg2d::SGSprite* sprite, int tag) {
    if (!init() || !sprite) return false;
    setContentSize(sprite->getContentSize());
    sprite->setPosition(sg2d::SGPoint(getContentSize().width / 2, getContentSize().height / 2));
    addChild(sprite, 0, tag);
    return true;
}

void UIContainer::setContentSize(const sg2d::SGSize& size) { UIComponent::setContentSize(size); }

void UIContainer::onEnter() {
    UIComponent::onEnter();
    if (scrollMode >= 2 && scrollMode <= 4) rescan();
}

void UIContainer::onExit() { UIComponent::onExit(); }

void UIContainer::setClip(bool c) {
    clip = c;
    // The component's own clipping scissors the drawing and the children's
    // hit tests to this rectangle.
    setClipChildren(c);
}

void UIContainer::setColor(const sg2d::sgColor3B& c) {
    colour = c;
    fillColour = true;
}

void UIContainer::setColor(uint8_t r, uint8_t g, uint8_t b) { setColor(sg2d::sgColor3B{r, g, b}); }

void UIContainer::getBlendFunc(int& source, int& destination) {
    source = blendSource;
    destination = blendDestination;
}

void UIContainer::setBlendFunc(int source, int destination) {
    blendSource = source;
    blendDestination = destination;
}

const sg2d::sgColor3B& UIContainer::getDisplayedColor() { return kWhite; }

void UIContainer::setScrollMode(int mode, int priority) {
    (void)priority;
    scrollMode = mode;
    if (mode == 0) return;
    if (mode == 1) {
        setTouchEnabled(true);
        return;
    }
    setClip(true);
    if (mode > 4) return;
    if (!scrollState) scrollState = new Extent();
    setTouchEnabled(true);
}

void UIContainer::setClickTarget(sg2d::SGObject* target, SEL_ContainerClick selector) {
    clickTarget = target;
    clickSelector = selector;
}

void UIContainer::setClickFunction(void (*function)(UIContainer*)) { clickFunction = function; }

void UIContainer::draw() {
    if (fillColour) {
        qv::Graphics2D* g = qv::Graphics2D::getInstance();
        g->setBlendFunc(770, 771);
        g->setColor(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, opacity / 255.0f);
        g->fillRect(0, 0, getContentSize().width, getContentSize().height);
    }
    UIComponent::draw();
}

void UIContainer::visit() { UIComponent::visit(); }

bool UIContainer::isTouchInside(const qv::TouchEvent* event) {
    if (scrollMode == 0) scrollMode = 1;
    if (scrollMode >= 2 && scrollMode <= 4 && getChildrenCount() == 0) return false;
    return UIComponent::isTouchInside(event);
}

sg2d::SGNode* UIContainer::hitTestTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) {
    if (scrollMode >= 2 && scrollMode <= 4) {
        qv::TouchEvent e(this, touch);
        if (isTouchInside(&e)) {
            touching = true;
            scrolled = false;
            rescan();
            lastTouchPoint = e.localPoint;
        }
    }
    return UIComponent::hitTestTouchBegan(touch, event);
}

void UIContainer::touchMovedCaptured(sg2d::SGTouch* touch, sg2d::SGEvent* event) {
    // The move is applied once, by onTouchMoved; here only the point of the
    // last move is kept.
    UIComponent::touchMovedCaptured(touch, event);
    if (touching) lastTouchPoint = qv::TouchEvent(this, touch).localPoint;
}

void UIContainer::touchEndedCaptured(sg2d::SGTouch* touch, sg2d::SGEvent* event) {
    UIComponent::touchEndedCaptured(touch, event);
    touching = false;
}

void UIContainer::onTouchBegan(const qv::TouchEvent*) {}

void UIContainer::onTouchMoved(const qv::TouchEvent* event) {
    if (!event || scrollMode < 2 || scrollMode > 4) return;
    const sg2d::SGPoint d = filtered(event->localPoint.x - event->previousLocalPoint.x,
                                     event->localPoint.y - event->previousLocalPoint.y);
    const sg2d::SGPoint c = clampDelta(d.x, d.y);
    applyDelta(c.x, c.y);
}

void UIContainer::onTouchEnded(const qv::TouchEvent*) {
    if (scrollMode != 1) return;
    if (clickTarget && clickSelector) {
        (clickTarget->*clickSelector)(this);
    } else if (clickFunction) {
        clickFunction(this);
    } else {
        fireAction();
    }
}

void UIContainer::onTouchCancelled(const qv::TouchEvent*) {
    scrolled = false;
    touching = false;
}

sg2d::SGPoint UIContainer::filtered(float dx, float dy) const {
    if (scrollMode == 2) dx = 0;
    if (scrollMode == 3) dy = 0;
    return sg2d::SGPoint(dx, dy);
}

sg2d::SGPoint UIContainer::scrollBy(float dx, float dy) {
    if (!scrollState) return sg2d::SGPoint(0, 0);
    rescan();
    const sg2d::SGPoint f = filtered(dx, dy);
    const sg2d::SGPoint c = clampDelta(f.x, f.y);
    applyDelta(c.x, c.y);
    return c;
}

void UIContainer::rescan() {
    if (!scrollState) return;
    Extent e;
    forEachScrolling(this, [&e](sg2d::SGNode* child) {
        // In this container's coordinates; the view is (0, 0, width, height).
        const sg2d::SGRect box = child->boundingBox();
        const float x0 = box.origin.x, x1 = box.origin.x + box.size.width;
        const float y0 = box.origin.y, y1 = box.origin.y + box.size.height;
        if (!e.found) {
            e.found = true;
            e.left = x0;
            e.right = x1;
            e.top = y0;
            e.bottom = y1;
            return;
        }
        e.left = std::min(e.left, x0);
        e.right = std::max(e.right, x1);
        e.top = std::min(e.top, y0);
        e.bottom = std::max(e.bottom, y1);
    });
    *scrollState = e;
    if (e.found) sg2d::SGLogDebug("UIContainer: y1 = %f, y2 = %f", e.bottom, e.top);
}

sg2d::SGPoint UIContainer::clampDelta(float dx, float dy) {
    if (!scrollState || !scrollState->found) return sg2d::SGPoint(0, 0);
    const Extent& e = *scrollState;
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    // The vertical part first: the content's near edge in the direction of
    // travel stops at the view's edge, however far one move goes.
    if (dy > 0) {
        if (within(e.top, 0, h)) dy = 0;
        else if (e.top < 0) dy = std::min(dy, -e.top);
    } else if (dy < 0) {
        if (within(e.bottom, 0, h)) dy = 0;
        else if (e.bottom > h) dy = std::max(dy, h - e.bottom);
    }
    if (dx < 0) {
        if (within(e.right, 0, w)) dx = 0;
        else if (e.right > w) dx = std::max(dx, w - e.right);
    } else if (dx > 0) {
        if (within(e.left, 0, w)) dx = 0;
        else if (e.left < 0) dx = std::min(dx, -e.left);
    }
    return sg2d::SGPoint(dx, dy);
}

void UIContainer::applyDelta(float dx, float dy) {
    if (dx == 0 && dy == 0) return;
    scrolled = true;
    forEachScrolling(this, [dx, dy](sg2d::SGNode* child) {
        const sg2d::SGPoint p = child->getPosition();
        child->setPosition(sg2d::SGPoint(p.x + dx, p.y + dy));
    });
    if (scrollState && scrollState->found) {
        scrollState->left += dx;
        scrollState->right += dx;
        scrollState->top += dy;
        scrollState->bottom += dy;
    }
}

}  // namespace ui
