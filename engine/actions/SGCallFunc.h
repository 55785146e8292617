// Instant actions that call back into game code.
//
// The callback is a member function of a selector target, which the action
// retains so it cannot go away before the call. `SGCallFunc` calls it with no
// argument; `SGCallFuncN` passes the node the action runs on; `SGCallFuncND`
// passes the node and a caller-owned data pointer. A null callback makes the
// action a no-op that still completes.
#pragma once

#include "engine/actions/SGActionInstant.h"

namespace sg2d {

using SEL_CallFunc = void (SGObject::*)();
using SEL_CallFuncN = void (SGObject::*)(SGNode*);
using SEL_CallFuncND = void (SGObject::*)(SGNode*, void*);

#define callfunc_selector(_SELECTOR) static_cast<sg2d::SEL_CallFunc>(&_SELECTOR)
#define callfuncN_selector(_SELECTOR) static_cast<sg2d::SEL_CallFuncN>(&_SELECTOR)
#define callfuncND_selector(_SELECTOR) static_cast<sg2d::SEL_CallFuncND>(&_SELECTOR)

class SGCallFunc : public SGActionInstant {
public:
    SGCallFunc();
    ~SGCallFunc() override;

    static SGCallFunc* create(SGObject* selectorTarget, SEL_CallFunc callback);

    SGObject* copyWithZone(SGZone* zone) override;
    void update(float t) override;
    SGFiniteTimeAction* reverse() override;

    // Retains the new selector target and releases the previous one.
    virtual bool initWithTarget(SGObject* selectorTarget);
    virtual void execute();

    SGObject* getTargetCallback() const { return m_pSelectorTarget; }
    int getScriptHandler() const { return m_nScriptHandler; }

protected:
    void setSelectorTarget(SGObject* selectorTarget);
    // The script engine's call-function event, when a handler is set.
    void sendScriptEvent(SGObject* node);

    SGObject* m_pSelectorTarget;  // retained
    int m_nScriptHandler;
    SEL_CallFunc m_pCallFunc;
};

}  // namespace sg2d
