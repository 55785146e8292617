// The process-wide publish/subscribe hub: a member function registered under
// a notification name is called for every posting of that name.
//
// Targets are not retained. A target removes its registrations with
// removeObserver / removeAllObservers; as a safety net an object that dies
// while registered is taken out automatically, so a dead target is never
// called. Observers may add or remove registrations from inside a posting:
// the posting walks a retained copy of the list and skips any registration
// removed meanwhile. Main thread only.
#pragma once

#include "engine/base/SGObject.h"

namespace sg2d {

class SGArray;
class SGNotificationObserver;

class SGNotificationCenter : public SGObject {
public:
    SGNotificationCenter();
    ~SGNotificationCenter() override;

    static SGNotificationCenter* sharedNotificationCenter();
    static void purgeNotificationCenter();

    // Nothing when target already observes name.
    void addObserver(SGObject* target, SEL_CallFuncO selector, const char* name, SGObject* obj);
    void removeObserver(SGObject* target, const char* name);
    // Returns how many registrations were removed.
    int removeAllObservers(SGObject* target);

    void postNotification(const char* name);
    void postNotification(const char* name, SGObject* object);

    bool observerExisted(SGObject* target, const char* name);
    unsigned int observerCount() const;

    int getScriptHandler() const { return m_scriptHandler; }

    // From SGObject's destructor for objects that were ever a target.
    static void objectDied(SGObject* target);

private:
    SGArray* m_observers;
    int m_scriptHandler = 0;
};

}  // namespace sg2d
