// The base of every game widget and window: a maker's UI component with an
// attached command (ui::Action), one ActionListener told first when the
// widget fires, then a list of further delegates, and the game's touch
// rules:
//   - with touchClipToParent a touch counts only inside the parent component
//     too (with touchClipAllAncestors: inside every enclosing component);
//   - a finger lifted outside the widget, or outside a scrolling container
//     that moved during the touch, cancels instead of ending the touch.
// A style-10 background also places its picture, centred, behind the
// children (tag kBackgroundSpriteTag, skipped by scrolling and measuring).
//
//   auto* b = ui::UIComponent::create(80, 30);
//   b->setAction("buy", window);      // window->actionPerformed(b, event)
//   b->fireAction();
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/quorvelsoft/script/CMultiDelegate2.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "game/ui/WeakRef.h"

namespace ui {

class Action;
class ActionEvent;
class ActionListener;

class UIComponent : public qv::UICompoment {
public:
    typedef quorvel::delegates::CMultiDelegate2<UIComponent*, ActionEvent*> ActionDelegates;
    static constexpr int kBackgroundSpriteTag = 1048575;

    UIComponent();
    UIComponent(int width, int height);
    ~UIComponent() override;

    static UIComponent* create();
    static UIComponent* create(int width, int height);

    void setContentSize(const sg2d::SGSize& size) override;
    void onEnter() override;
    void onExit() override;
    void draw() override;
    bool isTouchInside(const qv::TouchEvent* event) override;
    bool isTouchEndAccepted(const qv::TouchEvent* event) override;
    void setBackground(qv::UILayerRect* layer) override;

    virtual uint8_t getUserFlag();
    virtual void setUserFlag(uint8_t flag);
    // Takes ownership of `layer`. Style 10: its picture (a cached frame, else
    // the file dir + "/" + name) goes centred behind the children.
    virtual void setBackgroundFromResource(qv::UILayerRect* layer, const std::string& dir);
    virtual bool reservedQueryA();
    virtual bool reservedQueryB();

    void setActionListener(ActionListener* listener);
    ActionListener* getActionListener() const { return actionListener.get(); }
    // Takes ownership; the previous action is released (unless the same).
    void setAction(Action* action);
    void setAction(const std::string& command, ActionListener* listener);
    void setAction(int value, ActionListener* listener, const std::string& command);
    Action* getAction() const { return action; }
    int getActionValue() const;
    // The listener, then the delegates (in order), then script handlers.
    void fireAction();
    ActionDelegates& getActionDelegates() { return actionDelegates; }

    void setTouchClipToParent(bool on) { touchClipToParent = on; }
    bool isTouchClipToParent() const { return touchClipToParent; }
    void setTouchClipAllAncestors(bool on) { touchClipAllAncestors = on; }
    bool isTouchClipAllAncestors() const { return touchClipAllAncestors; }
    // Whether the event's point lies inside the parent component (or every
    // enclosing one); a parent that is no UI component passes.
    bool isInsideAncestors(const qv::TouchEvent* event);

protected:
    uint8_t userFlag = 0;
    bool touchClipToParent = false;
    bool touchClipAllAncestors = false;
    WeakRef<ActionListener> actionListener;
    Action* action = nullptr;
    ActionDelegates actionDelegates;
};

}  // namespace ui
