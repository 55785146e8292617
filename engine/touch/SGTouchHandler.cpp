/*
 * Ties a touch delegate to a priority and keeps the delegate alive while the tie lasts. Each
 * factory builds a handler, runs its init and returns it autoreleased, so a caller that means to
 * keep it must retain it. The base init stores the delegate through setDelegate, which moves the
 * reference from the old delegate to the new one, and the destructor gives the last reference
 * back. The targeted kind runs the same base init and adds a set for claimed touches.
 */
#include "engine/touch/SGTouchHandler.h"

#include "engine/base/SGSet.h"
#include "engine/platform/SGCommon.h"
#include "engine/touch/SGTouchDelegate.h"

namespace sg2d {

// The cast goes across the class hierarchy and is settled at run time. A null delegate gives null,
// so callers may pass one that was never set.
SGObject* sgTouchDelegateObject(SGTouchDelegate* pDelegate) {
    return dynamic_cast<SGObject*>(pDelegate);
}

SGTouchHandler::SGTouchHandler() : m_pDelegate(nullptr), m_nPriority(0) {}

SGTouchHandler::~SGTouchHandler() {
    if (SGObject* o = sgTouchDelegateObject(m_pDelegate)) {
        o->release();
    }
}

SGTouchHandler* SGTouchHandler::handlerWithDelegate(SGTouchDelegate* pDelegate, int nPriority) {
    SGTouchHandler* handler = new SGTouchHandler();
    // Until autorelease is called nothing else refers to the handler, so a failed init ends in a
    // plain delete.
    if (!handler->initWithDelegate(pDelegate, nPriority)) {
        delete handler;
        return nullptr;
    }
    handler->autorelease();
    return handler;
}

void SGTouchHandler::setDelegate(SGTouchDelegate* pDelegate) {
    if (pDelegate == m_pDelegate) {
        return;
    }
    // The new delegate is retained before the old one is released, so a release that destroys the
    // old one cannot take the new one with it.
    if (SGObject* o = sgTouchDelegateObject(pDelegate)) {
        o->retain();
    }
    if (SGObject* o = sgTouchDelegateObject(m_pDelegate)) {
        o->release();
    }
    m_pDelegate = pDelegate;
}

bool SGTouchHandler::initWithDelegate(SGTouchDelegate* pDelegate, int nPriority) {
    if (pDelegate == nullptr) {
        SGLog("SGTouchHandler: no delegate");
        return false;
    }
    setDelegate(pDelegate);
    m_nPriority = nPriority;
    return true;
}

SGStandardTouchHandler* SGStandardTouchHandler::handlerWithDelegate(SGTouchDelegate* pDelegate,
                                                                    int nPriority) {
    SGStandardTouchHandler* handler = new SGStandardTouchHandler();
    if (!handler->initWithDelegate(pDelegate, nPriority)) {
        delete handler;
        return nullptr;
    }
    handler->autorelease();
    return handler;
}

SGTargetedTouchHandler::SGTargetedTouchHandler()
    : m_bSwallowsTouches(false), m_pClaimedTouches(nullptr) {}

SGTargetedTouchHandler::~SGTargetedTouchHandler() {
    SG_SAFE_RELEASE(m_pClaimedTouches);
}

SGTargetedTouchHandler* SGTargetedTouchHandler::handlerWithDelegate(SGTouchDelegate* pDelegate,
                                                                    int nPriority, bool bSwallow) {
    SGTargetedTouchHandler* handler = new SGTargetedTouchHandler();
    if (!handler->initWithDelegate(pDelegate, nPriority, bSwallow)) {
        delete handler;
        return nullptr;
    }
    handler->autorelease();
    return handler;
}

bool SGTargetedTouchHandler::initWithDelegate(SGTouchDelegate* pDelegate, int nPriority,
                                              bool bSwallow) {
    // The base runs first: a null delegate is refused before any set is made or replaced.
    if (!SGTouchHandler::initWithDelegate(pDelegate, nPriority)) {
        return false;
    }
    // A repeated init starts with a fresh, empty set, and the set of the earlier init is given
    // back.
    SG_SAFE_RELEASE(m_pClaimedTouches);
    m_pClaimedTouches = new SGSet();
    m_bSwallowsTouches = bSwallow;
    return true;
}

}  // namespace sg2d
