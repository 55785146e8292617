// One registration of the notification centre: a member function of a
// target, called for postings of one name (optionally filtered by object).
#pragma once

#include <string>

#include "engine/base/SGObject.h"

namespace sg2d {

class SGNotificationObserver : public SGObject {
public:
    // The target and the object are not retained.
    SGNotificationObserver(SGObject* target, SEL_CallFuncO selector, const char* name, SGObject* obj);
    ~SGNotificationObserver() override;

    // Calls the selector with obj, or with the registered object when obj is
    // null; nothing once the target is gone or was never set.
    void performSelector(SGObject* obj);

    virtual SGObject* getTarget() const { return m_target; }
    virtual SEL_CallFuncO getSelector() const { return m_selector; }
    virtual const char* getName() const { return m_name.c_str(); }
    virtual SGObject* getObject() const { return m_object; }
    virtual int getHandler() const { return m_nHandler; }
    virtual void setHandler(int handler) { m_nHandler = handler; }

    // The centre calls this when the registration is removed, so a copy of
    // the observer list held by a running post never reaches the target.
    void detach() { m_target = nullptr; }

private:
    SGObject* m_target;
    SEL_CallFuncO m_selector;
    std::string m_name;
    SGObject* m_object;
    int m_nHandler = 0;
};

}  // namespace sg2d
