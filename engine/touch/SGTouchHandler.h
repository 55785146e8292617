// Registrations of the touch dispatcher: a delegate (retained through its
// SGObject side) with its priority. The targeted kind also remembers whether
// it swallows the touches it claims, and which touches it claimed.
//
// The three small handler classes live together: they only make sense as a
// family and are created by the dispatcher alone.
#pragma once

#include "engine/base/SGObject.h"

namespace sg2d {

class SGSet;
class SGTouchDelegate;

class SGTouchHandler : public SGObject {
public:
    SGTouchHandler();
    ~SGTouchHandler() override;

    static SGTouchHandler* handlerWithDelegate(SGTouchDelegate* pDelegate, int nPriority);

    virtual bool initWithDelegate(SGTouchDelegate* pDelegate, int nPriority);

    SGTouchDelegate* getDelegate() const { return m_pDelegate; }
    void setDelegate(SGTouchDelegate* pDelegate);
    int getPriority() const { return m_nPriority; }
    void setPriority(int nPriority) { m_nPriority = nPriority; }

protected:
    SGTouchDelegate* m_pDelegate;
    int m_nPriority;
};

class SGStandardTouchHandler : public SGTouchHandler {
public:
    static SGStandardTouchHandler* handlerWithDelegate(SGTouchDelegate* pDelegate, int nPriority);
};

class SGTargetedTouchHandler : public SGTouchHandler {
public:
    SGTargetedTouchHandler();
    ~SGTargetedTouchHandler() override;

    static SGTargetedTouchHandler* handlerWithDelegate(SGTouchDelegate* pDelegate, int nPriority,
                                                       bool bSwallow);
    bool initWithDelegate(SGTouchDelegate* pDelegate, int nPriority, bool bSwallow);
    using SGTouchHandler::initWithDelegate;

    bool isSwallowsTouches() const { return m_bSwallowsTouches; }
    void setSwallowsTouches(bool bSwallowsTouches) { m_bSwallowsTouches = bSwallowsTouches; }
    SGSet* getClaimedTouches() const { return m_pClaimedTouches; }

private:
    bool m_bSwallowsTouches;
    SGSet* m_pClaimedTouches;
};

// The SGObject side of a delegate, or null when it has none.
SGObject* sgTouchDelegateObject(SGTouchDelegate* pDelegate);

}  // namespace sg2d
