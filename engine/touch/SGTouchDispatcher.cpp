/*
 * Hands each touch set first to targeted handlers, one touch at a time, and then passes what they
 * did not swallow to the standard handlers as a set. Both lists are kept in ascending priority
 * order, so lower numbers are served first. While a dispatch runs the lists are locked: adds,
 * removals and a full clear are only noted, and touches() applies them once its walk is over.
 * init() must run before delegates are added or touches dispatched, because the constructor leaves
 * the arrays null.
 */
#include "engine/touch/SGTouchDispatcher.h"

#include <algorithm>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/base/SGSet.h"
#include "engine/nodes/SGNode.h"
#include "engine/touch/SGTouch.h"
#include "engine/touch/SGTouchDelegate.h"
#include "engine/touch/SGTouchHandler.h"

namespace sg2d {

SGTouchDispatcher::SGTouchDispatcher()
    : m_pTargetedHandlers(nullptr),
      m_pStandardHandlers(nullptr),
      m_bLocked(false),
      m_bToAdd(false),
      m_bToRemove(false),
      m_pHandlersToAdd(nullptr),
      m_bToQuit(false),
      m_bDispatchEvents(true) {
    for (int i = 0; i < sgTouchMax; ++i) {
        m_sHandlerHelperData[i] = i;
    }
}

SGTouchDispatcher::~SGTouchDispatcher() {
    SG_SAFE_RELEASE(m_pTargetedHandlers);
    SG_SAFE_RELEASE(m_pStandardHandlers);
    SG_SAFE_RELEASE(m_pHandlersToAdd);
}

SGTouchDispatcher* SGTouchDispatcher::sharedDispatcher() {
    return SGDirector::sharedDirector()->getTouchDispatcher();
}

// Can be called again to start over: the old arrays are released, which drops their handlers, and
// pending changes are forgotten.
bool SGTouchDispatcher::init() {
    SG_SAFE_RELEASE(m_pTargetedHandlers);
    SG_SAFE_RELEASE(m_pStandardHandlers);
    SG_SAFE_RELEASE(m_pHandlersToAdd);
    m_pTargetedHandlers = new SGArray(8);
    m_pStandardHandlers = new SGArray(4);
    m_pHandlersToAdd = new SGArray(8);
    m_pHandlersToRemove.clear();
    m_pHandlersToRemove.reserve(8);
    m_bLocked = false;
    m_bToAdd = false;
    m_bToRemove = false;
    m_bToQuit = false;
    m_bDispatchEvents = true;
    for (int i = 0; i < sgTouchMax; ++i) {
        m_sHandlerHelperData[i] = i;
    }
    return true;
}

// Inserts after every handler of strictly lower priority, so among equals the newest comes first.
// With priorities -10, 0, 5 in the list, a new 0 counts only the -10, gets index 1 and lands
// before the old 0. The loop doesn't stop once the place is known, because a duplicate delegate
// may sit further on.
void SGTouchDispatcher::forceAddHandler(SGTouchHandler* pHandler, SGArray* pArray) {
    uint32_t u = 0;
    for (uint32_t i = 0; i < pArray->count(); ++i) {
        SGTouchHandler* h = static_cast<SGTouchHandler*>(pArray->objectAtIndex(i));
        if (h == nullptr) {
            break;
        }
        if (h->getDelegate() == pHandler->getDelegate()) {
            return;  // already registered: the first registration stays
        }
        if (h->getPriority() < pHandler->getPriority()) {
            ++u;
        }
    }
    pArray->insertObject(pHandler, u);
}

void SGTouchDispatcher::addStandardDelegate(SGTouchDelegate* pDelegate, int nPriority) {
    SGTouchHandler* pHandler = SGStandardTouchHandler::handlerWithDelegate(pDelegate, nPriority);
    if (pHandler == nullptr) {
        return;
    }
    if (!m_bLocked) {
        forceAddHandler(pHandler, m_pStandardHandlers);
        return;
    }
    // Adding a delegate whose removal is still pending just cancels that removal. Its existing
    // handler was never taken out of the list, so it stays with its old place and priority, and
    // the new handler isn't used.
    auto it = std::find(m_pHandlersToRemove.begin(), m_pHandlersToRemove.end(), pDelegate);
    if (it != m_pHandlersToRemove.end()) {
        m_pHandlersToRemove.erase(it);
        return;
    }
    m_pHandlersToAdd->addObject(pHandler);
    m_bToAdd = true;
}

void SGTouchDispatcher::addTargetedDelegate(SGTouchDelegate* pDelegate, int nPriority,
                                            bool bSwallowsTouches) {
    SGTouchHandler* pHandler =
        SGTargetedTouchHandler::handlerWithDelegate(pDelegate, nPriority, bSwallowsTouches);
    if (pHandler == nullptr) {
        return;
    }
    if (!m_bLocked) {
        forceAddHandler(pHandler, m_pTargetedHandlers);
        return;
    }
    // As for standard delegates, a pending removal is cancelled and the handler already registered
    // carries on, with its old priority and swallow setting.
    auto it = std::find(m_pHandlersToRemove.begin(), m_pHandlersToRemove.end(), pDelegate);
    if (it != m_pHandlersToRemove.end()) {
        m_pHandlersToRemove.erase(it);
        return;
    }
    // Both kinds wait in this one array; touches() sorts them into their lists by handler type.
    m_pHandlersToAdd->addObject(pHandler);
    m_bToAdd = true;
}

void SGTouchDispatcher::forceRemoveDelegate(SGTouchDelegate* pDelegate) {
    for (SGArray* arr : {m_pStandardHandlers, m_pTargetedHandlers}) {
        for (uint32_t i = 0; i < arr->count(); ++i) {
            SGTouchHandler* h = static_cast<SGTouchHandler*>(arr->objectAtIndex(i));
            if (h != nullptr && h->getDelegate() == pDelegate) {
                arr->removeObjectAtIndex(i);
                // Leaves only the inner loop, so a delegate registered in both lists is removed
                // from both. One match per list is enough, since forceAddHandler refuses
                // duplicates.
                break;
            }
        }
    }
}

void SGTouchDispatcher::removeDelegate(SGTouchDelegate* pDelegate) {
    if (pDelegate == nullptr) {
        return;
    }
    if (!m_bLocked) {
        forceRemoveDelegate(pDelegate);
        return;
    }
    // A delegate added during this same dispatch isn't in the live lists yet, so dropping its
    // pending handler is all that's needed.
    SGTouchHandler* pHandler = findHandler(m_pHandlersToAdd, pDelegate);
    if (pHandler != nullptr) {
        m_pHandlersToAdd->removeObject(pHandler);
        return;
    }
    // Kept as a plain pointer that is later only compared with the handlers' delegates, not called
    // through.
    m_pHandlersToRemove.push_back(pDelegate);
    m_bToRemove = true;
}

void SGTouchDispatcher::forceRemoveAllDelegates() {
    m_pStandardHandlers->removeAllObjects();
    m_pTargetedHandlers->removeAllObjects();
}

void SGTouchDispatcher::removeAllDelegates() {
    if (!m_bLocked) {
        forceRemoveAllDelegates();
    } else {
        // The walk in touches() is still using the handlers, so the clear waits until it has
        // finished.
        m_bToQuit = true;
    }
}

// Searches the live lists only, targeted first; a delegate still waiting to be added isn't found
// here.
SGTouchHandler* SGTouchDispatcher::findHandler(SGTouchDelegate* pDelegate) {
    if (SGTouchHandler* h = findHandler(m_pTargetedHandlers, pDelegate)) {
        return h;
    }
    return findHandler(m_pStandardHandlers, pDelegate);
}

SGTouchHandler* SGTouchDispatcher::findHandler(SGArray* pArray, SGTouchDelegate* pDelegate) {
    if (pArray == nullptr) {
        return nullptr;
    }
    for (uint32_t i = 0; i < pArray->count(); ++i) {
        SGTouchHandler* h = static_cast<SGTouchHandler*>(pArray->objectAtIndex(i));
        if (h == nullptr) {
            break;
        }
        if (h->getDelegate() == pDelegate) {
            return h;
        }
    }
    return nullptr;
}

namespace {
void noteTouchEnded(SGTouchDelegate* delegate) {
    // The cast gives null for a delegate that is not a node, and that null replaces the node noted
    // before.
    SGDirector::sharedDirector()->setLastTouchEndedNode(dynamic_cast<SGNode*>(delegate));
}
}  // namespace

// Runs one phase for a whole set. A null set or an index outside the phase table is ignored before
// anything is locked.
void SGTouchDispatcher::touches(SGSet* pTouches, SGEvent* pEvent, unsigned int uIndex) {
    if (pTouches == nullptr || uIndex >= static_cast<unsigned int>(sgTouchMax)) {
        return;
    }
    // From here on, callbacks that add or remove delegates only queue the change, so the indices
    // used in the loops below stay valid.
    m_bLocked = true;
    // Handlers keep their delegates alive; hold the set for the whole walk too.
    pTouches->retain();

    const uint32_t targetedCount = m_pTargetedHandlers->count();
    const uint32_t standardCount = m_pStandardHandlers->count();
    // A copy is needed only when both kinds are present: swallowed touches are taken out of it
    // while the original is still being iterated. Otherwise both names mean the same set.
    const bool needsMutableSet = targetedCount > 0 && standardCount > 0;
    SGSet* pMutableTouches = needsMutableSet ? pTouches->mutableCopy() : pTouches;
    const int phase = m_sHandlerHelperData[uIndex];

    if (targetedCount > 0) {
        for (SGObject* object : *pTouches) {
            SGTouch* pTouch = static_cast<SGTouch*>(object);
            for (uint32_t i = 0; i < m_pTargetedHandlers->count(); ++i) {
                SGTargetedTouchHandler* pHandler =
                    static_cast<SGTargetedTouchHandler*>(m_pTargetedHandlers->objectAtIndex(i));
                if (pHandler == nullptr) {
                    break;
                }
                SGTouchDelegate* delegate = pHandler->getDelegate();
                bool bClaimed = false;
                // Only the began phase offers a touch to every handler in turn. Later phases go
                // just to handlers that claimed it, so a delegate that answered false hears no
                // more of that touch.
                if (phase == SGTOUCHBEGAN) {
                    bClaimed = delegate->sgTouchBegan(pTouch, pEvent);
                    if (bClaimed) {
                        pHandler->getClaimedTouches()->addObject(pTouch);
                    }
                } else if (pHandler->getClaimedTouches()->containsObject(pTouch)) {
                    // Counts as claimed in every later phase, so a swallowed touch is hidden from
                    // standard delegates for its moves and its end as well, not only for its
                    // start.
                    bClaimed = true;
                    switch (phase) {
                        case SGTOUCHMOVED:
                            delegate->sgTouchMoved(pTouch, pEvent);
                            break;
                        case SGTOUCHENDED:
                            delegate->sgTouchEnded(pTouch, pEvent);
                            // The claim is dropped after the callback, but bClaimed stays true, so
                            // the swallow check below still applies to this last event.
                            pHandler->getClaimedTouches()->removeObject(pTouch);
                            noteTouchEnded(delegate);
                            break;
                        case SGTOUCHCANCELLED:
                            delegate->sgTouchCancelled(pTouch, pEvent);
                            pHandler->getClaimedTouches()->removeObject(pTouch);
                            break;
                        default:
                            break;
                    }
                }
                // Swallowing ends the walk for this touch. With A (priority -1, not swallowing), B
                // (0, swallowing) and C (1) all willing to claim, A and B get the touch, while C
                // and the standard delegates never see it.
                if (bClaimed && pHandler->isSwallowsTouches()) {
                    if (needsMutableSet) {
                        pMutableTouches->removeObject(pTouch);
                    }
                    break;
                }
            }
        }
    }

    // If every touch was swallowed, standard delegates get no call at all rather than an empty
    // set.
    if (standardCount > 0 && pMutableTouches->count() > 0) {
        for (uint32_t i = 0; i < m_pStandardHandlers->count(); ++i) {
            SGStandardTouchHandler* pHandler =
                static_cast<SGStandardTouchHandler*>(m_pStandardHandlers->objectAtIndex(i));
            if (pHandler == nullptr) {
                break;
            }
            SGTouchDelegate* delegate = pHandler->getDelegate();
            switch (phase) {
                case SGTOUCHBEGAN:
                    delegate->sgTouchesBegan(pMutableTouches, pEvent);
                    break;
                case SGTOUCHMOVED:
                    delegate->sgTouchesMoved(pMutableTouches, pEvent);
                    break;
                case SGTOUCHENDED:
                    delegate->sgTouchesEnded(pMutableTouches, pEvent);
                    noteTouchEnded(delegate);
                    break;
                case SGTOUCHCANCELLED:
                    delegate->sgTouchesCancelled(pMutableTouches, pEvent);
                    break;
                default:
                    break;
            }
        }
    }

    // Without a copy this is pTouches itself, and releasing it here would drop its reference
    // twice.
    if (needsMutableSet) {
        pMutableTouches->release();
    }
    pTouches->release();
    m_bLocked = false;

    // Queued changes are applied as removals, then adds, then the full clear, so a clear asked for
    // during the walk also drops delegates added in the same dispatch. The flag may be set with an
    // empty list after a cancelled removal; the loop then does nothing.
    if (m_bToRemove) {
        m_bToRemove = false;
        std::vector<SGTouchDelegate*> toRemove;
        toRemove.swap(m_pHandlersToRemove);
        for (SGTouchDelegate* d : toRemove) {
            forceRemoveDelegate(d);
        }
    }
    if (m_bToAdd) {
        m_bToAdd = false;
        SGArray* toAdd = m_pHandlersToAdd;
        // A fresh array takes over before the old one is walked, leaving the queue empty for the
        // next dispatch.
        m_pHandlersToAdd = new SGArray(8);
        for (uint32_t i = 0; i < toAdd->count(); ++i) {
            SGTouchHandler* h = static_cast<SGTouchHandler*>(toAdd->objectAtIndex(i));
            // The handler's type is the only record of which list it was meant for.
            if (dynamic_cast<SGTargetedTouchHandler*>(h) != nullptr) {
                forceAddHandler(h, m_pTargetedHandlers);
            } else {
                forceAddHandler(h, m_pStandardHandlers);
            }
        }
        toAdd->release();
    }
    if (m_bToQuit) {
        m_bToQuit = false;
        forceRemoveAllDelegates();
    }
}

void SGTouchDispatcher::touchesBegan(SGSet* touches, SGEvent* pEvent) {
    if (!m_bDispatchEvents) {
        return;
    }
    // The director sees the touches first, and a true answer here keeps them from all delegates.
    if (!SGDirector::sharedDirector()->handleTouches(touches, pEvent, SGTOUCHBEGAN)) {
        this->touches(touches, pEvent, SGTOUCHBEGAN);
    }
}

void SGTouchDispatcher::touchesMoved(SGSet* touches, SGEvent* pEvent) {
    if (!m_bDispatchEvents) {
        return;
    }
    // Unlike in the began phase, the director's answer is ignored, so delegates holding a claim
    // still get its moves. The ended and cancelled phases do the same, which lets claims be
    // cleared.
    SGDirector::sharedDirector()->handleTouches(touches, pEvent, SGTOUCHMOVED);
    this->touches(touches, pEvent, SGTOUCHMOVED);
}

void SGTouchDispatcher::touchesEnded(SGSet* touches, SGEvent* pEvent) {
    if (!m_bDispatchEvents) {
        return;
    }
    SGDirector::sharedDirector()->handleTouches(touches, pEvent, SGTOUCHENDED);
    this->touches(touches, pEvent, SGTOUCHENDED);
}

void SGTouchDispatcher::touchesCancelled(SGSet* touches, SGEvent* pEvent) {
    if (!m_bDispatchEvents) {
        return;
    }
    SGDirector::sharedDirector()->handleTouches(touches, pEvent, SGTOUCHCANCELLED);
    this->touches(touches, pEvent, SGTOUCHCANCELLED);
}

}  // namespace sg2d
