// What the view protocol hands its touch sets to (the director's touch
// dispatcher). The event is always null.
#pragma once

namespace sg2d {

class SGEvent;
class SGSet;

class EGLTouchDelegate {
public:
    virtual void touchesBegan(SGSet* touches, SGEvent* pEvent) = 0;
    virtual void touchesMoved(SGSet* touches, SGEvent* pEvent) = 0;
    virtual void touchesEnded(SGSet* touches, SGEvent* pEvent) = 0;
    virtual void touchesCancelled(SGSet* touches, SGEvent* pEvent) = 0;
    virtual ~EGLTouchDelegate() = default;
};

}  // namespace sg2d
