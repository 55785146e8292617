// Reference-counted base of every engine and game object.
//
// Whoever keeps a pointer retains it and releases it when done; an object
// deletes itself when its count reaches zero. Objects from `create` factories
// are autoreleased: the current pool gives their reference back at the end of
// the frame. Main thread only: no locks, no atomics.
#pragma once

#include <cstdint>

namespace sg2d {

class SGObject;
class SGNode;
class SGEvent;
class SGDataVisitor;

// Lets a base class copy its part into an object a subclass already made.
struct SGZone {
    explicit SGZone(SGObject* copyObject = nullptr) : m_pCopyObject(copyObject) {}
    SGObject* m_pCopyObject;  // not retained
};

class SGCopying {
public:
    virtual ~SGCopying() = default;
    virtual SGObject* copyWithZone(SGZone* zone);
};

// A numeric class identity for the few classes that need one.
class TypeInfo {
public:
    virtual ~TypeInfo() = default;
    virtual uint32_t getClassTypeInfo() = 0;
};

// Hash of a mangled type name: (h * 16777619) ^ toupper(c), starting at 0.
uint32_t sgTypeNameHash(const char* mangledName);

class SGObject : public SGCopying {
public:
    SGObject();
    ~SGObject() override;

    void retain() { ++m_uReference; }
    void release();
    SGObject* autorelease();
    SGObject* copy() { return copyWithZone(nullptr); }
    uint32_t retainCount() const { return m_uReference; }

    virtual bool isEqual(const SGObject* object) const { return this == object; }
    // Hands this object to the visitor's operation for its class.
    virtual void acceptVisitor(SGDataVisitor& visitor);
    virtual void update(float /*dt*/) {}

    uint32_t m_uID;
    int m_nLuaID;
    // Autorelease bookkeeping; the pool adjusts it.
    uint32_t m_uAutoReleaseCount;
    // Set once the object has been a notification target, so its death can
    // take its registrations out of the centre.
    bool m_bObserverTarget = false;

    uint32_t getReferenceCount() const { return m_uReference; }

protected:
    uint32_t m_uReference;

    SGObject(const SGObject&) = delete;
    SGObject& operator=(const SGObject&) = delete;
};

// Callbacks are a target object plus one of its member functions.
typedef void (SGObject::*SEL_SCHEDULE)(float);
typedef void (SGObject::*SEL_CallFunc)();
typedef void (SGObject::*SEL_CallFuncN)(SGNode*);
typedef void (SGObject::*SEL_CallFuncND)(SGNode*, void*);
typedef void (SGObject::*SEL_CallFuncO)(SGObject*);
typedef void (SGObject::*SEL_MenuHandler)(SGObject*);
typedef void (SGObject::*SEL_EventHandler)(SGEvent*);
typedef int (SGObject::*SEL_Compare)(SGObject*);

#define schedule_selector(_SELECTOR) static_cast<sg2d::SEL_SCHEDULE>(&_SELECTOR)
#define callfunc_selector(_SELECTOR) static_cast<sg2d::SEL_CallFunc>(&_SELECTOR)
#define callfuncN_selector(_SELECTOR) static_cast<sg2d::SEL_CallFuncN>(&_SELECTOR)
#define callfuncND_selector(_SELECTOR) static_cast<sg2d::SEL_CallFuncND>(&_SELECTOR)
#define callfuncO_selector(_SELECTOR) static_cast<sg2d::SEL_CallFuncO>(&_SELECTOR)
#define menu_selector(_SELECTOR) static_cast<sg2d::SEL_MenuHandler>(&_SELECTOR)
#define event_selector(_SELECTOR) static_cast<sg2d::SEL_EventHandler>(&_SELECTOR)
#define compare_selector(_SELECTOR) static_cast<sg2d::SEL_Compare>(&_SELECTOR)

// Convenience for setters: retain the new, release the old.
#define SG_SAFE_RELEASE(p) do { if (p) { (p)->release(); } } while (0)
#define SG_SAFE_RELEASE_NULL(p) do { if (p) { (p)->release(); (p) = nullptr; } } while (0)
#define SG_SAFE_RETAIN(p) do { if (p) { (p)->retain(); } } while (0)
#define SG_SAFE_DELETE(p) do { delete (p); (p) = nullptr; } while (0)

}  // namespace sg2d
