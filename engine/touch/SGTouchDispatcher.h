// Carries touch sets from the view to registered delegates. Every phase is
// first offered to the director's touch capture; what it does not take goes
// to the targeted handlers (one touch at a time, by ascending priority; a
// handler claims a touch at began and may swallow it) and then to the
// standard handlers (whole sets).
//
// Registrations made while a dispatch runs are deferred and applied right
// after it: removals, then additions, then a remove-all.
//
//   SGTouchDispatcher* d = SGDirector::sharedDirector()->getTouchDispatcher();
//   d->addTargetedDelegate(layer, -128, true);
//   ...
//   d->removeDelegate(layer);
#pragma once

#include <vector>

#include "engine/base/SGObject.h"
#include "engine/touch/EGLTouchDelegate.h"

namespace sg2d {

class SGArray;
class SGEvent;
class SGSet;
class SGTouchDelegate;
class SGTouchHandler;

enum {
    SGTOUCHBEGAN = 0,
    SGTOUCHMOVED = 1,
    SGTOUCHENDED = 2,
    SGTOUCHCANCELLED = 3,
    sgTouchMax = 4,
};

class SGTouchDispatcher : public SGObject, public EGLTouchDelegate {
public:
    SGTouchDispatcher();
    ~SGTouchDispatcher() override;

    // The director's dispatcher.
    static SGTouchDispatcher* sharedDispatcher();

    bool init();

    bool isDispatchEvents() const { return m_bDispatchEvents; }
    void setDispatchEvents(bool bDispatchEvents) { m_bDispatchEvents = bDispatchEvents; }

    void addStandardDelegate(SGTouchDelegate* pDelegate, int nPriority);
    void addTargetedDelegate(SGTouchDelegate* pDelegate, int nPriority, bool bSwallowsTouches);
    void removeDelegate(SGTouchDelegate* pDelegate);
    void removeAllDelegates();

    SGTouchHandler* findHandler(SGTouchDelegate* pDelegate);
    SGTouchHandler* findHandler(SGArray* pArray, SGTouchDelegate* pDelegate);

    void touches(SGSet* pTouches, SGEvent* pEvent, unsigned int uIndex);

    void touchesBegan(SGSet* touches, SGEvent* pEvent) override;
    void touchesMoved(SGSet* touches, SGEvent* pEvent) override;
    void touchesEnded(SGSet* touches, SGEvent* pEvent) override;
    void touchesCancelled(SGSet* touches, SGEvent* pEvent) override;

    // For tests and diagnostics.
    SGArray* getTargetedHandlers() const { return m_pTargetedHandlers; }
    SGArray* getStandardHandlers() const { return m_pStandardHandlers; }
    bool isLocked() const { return m_bLocked; }

protected:
    void forceRemoveDelegate(SGTouchDelegate* pDelegate);
    void forceAddHandler(SGTouchHandler* pHandler, SGArray* pArray);
    void forceRemoveAllDelegates();

    SGArray* m_pTargetedHandlers;
    SGArray* m_pStandardHandlers;
    bool m_bLocked;
    bool m_bToAdd;
    bool m_bToRemove;
    SGArray* m_pHandlersToAdd;
    std::vector<SGTouchDelegate*> m_pHandlersToRemove;
    bool m_bToQuit;
    bool m_bDispatchEvents;
    int m_sHandlerHelperData[sgTouchMax];
};

}  // namespace sg2d
