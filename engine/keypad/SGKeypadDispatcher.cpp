/*
 * Sends a key to the registered delegates, each wrapped in a handler held by the delegate list.
 * dispatchKeypadMSG locks the list for the delivery; addDelegate and removeDelegate then only
 * queue the raw pointer and set a flag, and the queues are applied once the lock is off. Outside a
 * dispatch both act at once through the force methods, which do not look at the lock. Lookup is by
 * delegate pointer, and each registration needs its own removal.
 */
#include "engine/keypad/SGKeypadDispatcher.h"

#include "engine/base/SGArray.h"
#include "engine/base/SGCArray.h"
#include "engine/keypad/SGKeypadDelegate.h"
#include "engine/keypad/SGKeypadHandler.h"

namespace sg2d {

SGKeypadDispatcher::SGKeypadDispatcher()
    : m_pDelegates(nullptr),
      m_bLocked(false),
      m_bToAdd(false),
      m_bToRemove(false),
      m_pHandlersToAdd(sgCArrayNew(8)),
      m_pHandlersToRemove(sgCArrayNew(8)) {
    m_pDelegates = SGArray::create();
    // Matched by the release in the destructor.
    m_pDelegates->retain();
}

SGKeypadDispatcher::~SGKeypadDispatcher() {
    SG_SAFE_RELEASE_NULL(m_pDelegates);
    if (m_pHandlersToAdd) sgCArrayFree(m_pHandlersToAdd);
    if (m_pHandlersToRemove) sgCArrayFree(m_pHandlersToRemove);
}

void SGKeypadDispatcher::addDelegate(SGKeypadDelegate* delegate) {
    if (!delegate) return;
    if (m_bLocked) {
        sgCArrayAppendValue(m_pHandlersToAdd, delegate);
        m_bToAdd = true;
    } else {
        forceAddDelegate(delegate);
    }
}

void SGKeypadDispatcher::removeDelegate(SGKeypadDelegate* delegate) {
    if (!delegate) return;
    if (m_bLocked) {
        sgCArrayAppendValue(m_pHandlersToRemove, delegate);
        m_bToRemove = true;
    } else {
        forceRemoveDelegate(delegate);
    }
}

void SGKeypadDispatcher::forceAddDelegate(SGKeypadDelegate* delegate) {
    // When no handler comes back, nothing is registered and the caller is not told.
    if (SGKeypadHandler* handler = SGKeypadHandler::handlerWithDelegate(delegate)) m_pDelegates->addObject(handler);
}

void SGKeypadDispatcher::forceRemoveDelegate(SGKeypadDelegate* delegate) {
    for (unsigned int i = 0; i < m_pDelegates->count(); ++i) {
        SGKeypadHandler* handler = static_cast<SGKeypadHandler*>(m_pDelegates->objectAtIndex(i));
        if (!handler) break;
        if (handler->getDelegate() == delegate) {
            // Later indices shift after this, so the walk ends here; a delegate registered twice
            // keeps its second entry.
            m_pDelegates->removeObjectAtIndex(i);
            return;
        }
    }
}

bool SGKeypadDispatcher::dispatchKeypadMSG(sgKeypadMSGType msgType) {
    // Read before delivery, so a sole delegate that removes itself still gives true.
    const bool any = m_pDelegates->count() > 0;
    m_bLocked = true;
    // Walk a snapshot so a delegate that removes itself (or dies) during its
    // own call neither skips a sibling nor is called after it is gone.
    SGArray* snapshot = new SGArray();
    snapshot->initWithArray(m_pDelegates);
    for (unsigned int i = 0; i < snapshot->count(); ++i) {
        SGKeypadHandler* handler = static_cast<SGKeypadHandler*>(snapshot->objectAtIndex(i));
        // A delegate that an earlier one removed through removeDelegate still gets this key, since
        // the removal waits.
        SGKeypadDelegate* delegate = handler->getDelegate();
        if (!delegate) continue;
        if (msgType == kTypeBackClicked) {
            delegate->keyBackClicked();
        } else if (msgType == kTypeMenuClicked) {
            delegate->keyMenuClicked();
        } else if (msgType == kTypeEnterClicked) {
            delegate->keyEnterClicked();
        } else if (msgType == kTypeTabClicked) {
            delegate->keyTabClicked();
        }
    }
    snapshot->release();
    m_bLocked = false;

    // Removals are applied before additions, whatever order they were asked for, so a registered
    // delegate that does both during one key moves to the end of the list.
    if (m_bToRemove) {
        m_bToRemove = false;
        for (uint32_t i = 0; i < m_pHandlersToRemove->num; ++i)
            forceRemoveDelegate(static_cast<SGKeypadDelegate*>(m_pHandlersToRemove->arr[i]));
        // Emptied so that the next dispatch with a removal does not repeat these.
        sgCArrayRemoveAllValues(m_pHandlersToRemove);
    }
    if (m_bToAdd) {
        m_bToAdd = false;
        for (uint32_t i = 0; i < m_pHandlersToAdd->num; ++i)
            forceAddDelegate(static_cast<SGKeypadDelegate*>(m_pHandlersToAdd->arr[i]));
        sgCArrayRemoveAllValues(m_pHandlersToAdd);
    }
    return any;
}

unsigned int SGKeypadDispatcher::getDelegateCount() const { return m_pDelegates->count(); }

}  // namespace sg2d
