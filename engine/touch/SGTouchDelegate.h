// The interfaces of touch receivers. A targeted delegate gets one touch at a
// time and claims it by answering true from sgTouchBegan; a standard
// delegate gets whole sets. Every delegate is also an SGObject (the
// dispatcher's handler retains it), so implementers derive from both.
#pragma once

namespace sg2d {

class SGEvent;
class SGSet;
class SGTouch;

class SGTouchDelegate {
public:
    virtual ~SGTouchDelegate() = default;

    virtual bool sgTouchBegan(SGTouch* /*pTouch*/, SGEvent* /*pEvent*/) { return false; }
    virtual void sgTouchMoved(SGTouch* /*pTouch*/, SGEvent* /*pEvent*/) {}
    virtual void sgTouchEnded(SGTouch* /*pTouch*/, SGEvent* /*pEvent*/) {}
    virtual void sgTouchCancelled(SGTouch* /*pTouch*/, SGEvent* /*pEvent*/) {}

    virtual void sgTouchesBegan(SGSet* /*pTouches*/, SGEvent* /*pEvent*/) {}
    virtual void sgTouchesMoved(SGSet* /*pTouches*/, SGEvent* /*pEvent*/) {}
    virtual void sgTouchesEnded(SGSet* /*pTouches*/, SGEvent* /*pEvent*/) {}
    virtual void sgTouchesCancelled(SGSet* /*pTouches*/, SGEvent* /*pEvent*/) {}
};

class SGTargetedTouchDelegate : public SGTouchDelegate {};

class SGStandardTouchDelegate : public SGTouchDelegate {};

}  // namespace sg2d
