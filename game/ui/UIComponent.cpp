/*
 * Gives engine components a tap action, touch tests that respect their ancestors, and backgrounds
 * loaded from resources. The setAction overloads store one owned Action and a weakly held
 * listener, and fireAction later wraps the action in an event for that listener and then for the
 * delegates. The touch tests narrow the engine's own bounds check: isTouchInside can also demand
 * that the point lies within the parents, and isTouchEndAccepted looks at a scrolled container.
 */
#include "game/ui/UIComponent.h"

#include "engine/quorvelsoft/ui/TouchEvent.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UIResourcesManage.h"

namespace ui {

UIComponent::UIComponent() : qv::UICompoment(0, 0) {}

UIComponent::UIComponent(int width, int height) : qv::UICompoment(width, height) {}

UIComponent::~UIComponent() {
    if (action) {
        action->release();
        action = nullptr;
    }
}

UIComponent* UIComponent::create() {
    UIComponent* c = new UIComponent();
    c->autorelease();
    return c;
}

UIComponent* UIComponent::create(int width, int height) {
    UIComponent* c = new UIComponent(width, height);
    c->autorelease();
    return c;
}

void UIComponent::setContentSize(const sg2d::SGSize& size) { qv::UICompoment::setContentSize(size); }
void UIComponent::onEnter() { qv::UICompoment::onEnter(); }
void UIComponent::onExit() { qv::UICompoment::onExit(); }
void UIComponent::draw() { qv::UICompoment::draw(); }
void UIComponent::setBackground(qv::UILayerRect* layer) { qv::UICompoment::setBackground(layer); }

uint8_t UIComponent::getUserFlag() { return userFlag; }
void UIComponent::setUserFlag(uint8_t flag) { userFlag = flag; }
bool UIComponent::reservedQueryA() { return false; }
bool UIComponent::reservedQueryB() { return false; }

void UIComponent::setActionListener(ActionListener* listener) { actionListener.reset(listener); }

// Takes over the caller's reference without retaining, so a caller that goes on using the action
// needs a reference of its own. Setting the current action again changes no count.
void UIComponent::setAction(Action* a) {
    if (a == action) return;
    if (action) action->release();
    action = a;
}

void UIComponent::setAction(const std::string& command, ActionListener* listener) {
    setAction(new Action(command));
    setActionListener(listener);
}

void UIComponent::setAction(int value, ActionListener* listener, const std::string& command) {
    Action* a = new Action(command);
    a->setValue(value);
    setAction(a);
    setActionListener(listener);
}

int UIComponent::getActionValue() const { return action ? action->getValue() : 0; }

void UIComponent::fireAction() {
    // A listener may close the window or replace the action; both stay
    // valid until every listener has been told.
    retain();
    Action* fired = action;
    if (fired) fired->retain();
    // fired may be null: listeners are told of the tap even when no action was set.
    ActionEvent event(this, fired);
    if (ActionListener* l = actionListener.get()) l->actionPerformed(this, &event);
    actionDelegates(this, &event);
    if (fired) fired->release();
    release();
}

bool UIComponent::isInsideAncestors(const qv::TouchEvent* event) {
    if (!event) return false;
    // One world point serves the whole walk; each parent converts it into its own space.
    const sg2d::SGPoint world = convertToWorldSpace(sg2d::SGPoint(event->localPoint.x, event->localPoint.y));
    sg2d::SGNode* current = this;
    do {
        auto* parent = dynamic_cast<qv::UICompoment*>(current->getParent());
        // A parent that is not an engine UI component ends the walk and counts as inside, so
        // clipping does not reach beyond it.
        if (!parent) return true;
        const sg2d::SGPoint p = parent->convertToNodeSpace(world);
        if (!parent->containsPoint(p.x, p.y)) return false;
        // Without touchClipAllAncestors the loop body runs once and checks the direct parent
        // alone.
        current = parent;
    } while (touchClipAllAncestors);
    return true;
}

bool UIComponent::isTouchInside(const qv::TouchEvent* event) {
    if (touchClipToParent && !isInsideAncestors(event)) return false;
    return qv::UICompoment::isTouchInside(event);
}

bool UIComponent::isTouchEndAccepted(const qv::TouchEvent* event) {
    if (!event) return false;
    auto* box = dynamic_cast<UIContainer*>(getParent());
    // After a scroll the component may lie partly outside its box, so a release there must also
    // fall within the box.
    if (box && box->getScrollMode() >= 2 && box->hasScrolled()) {
        const qv::Point2D p = qv::convertViewToLocal(box, event->locationInView);
        if (!box->containsPoint(p.x, p.y)) return false;
    }
    // Calls the engine test directly, so the touchClipToParent check is not applied to the end of
    // a touch.
    return qv::UICompoment::isTouchInside(event);
}

void UIComponent::setBackgroundFromResource(qv::UILayerRect* layer, const std::string& dir) {
    if (layer && layer->getStyle() == qv::UILayerRect::IMAGE_STYLE_BACK_4_CENTER) {
        const std::string name = layer->getPath();
        sg2d::SGSprite* sprite = UIResourcesManage::createSpriteFromFrameCache(name.c_str());
        if (!sprite) sprite = UIResourcesManage::createSprite((dir + "/" + name).c_str());
        if (sprite) {
            sprite->setScaleY(-1);
            // The negative z order puts the sprite behind the other children.
            addChild(sprite, -1, kBackgroundSpriteTag);
            // The centre is worked out once, so the content size should be set before this call.
            sprite->setPosition(sg2d::SGPoint(getContentSize().width / 2, getContentSize().height / 2));
        }
    }
    setBackground(layer);
}

}  // namespace ui
