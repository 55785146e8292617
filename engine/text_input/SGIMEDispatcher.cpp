/*
 * Keeps the list of live delegates and passes the keyboard between them. Attaching first lets the
 * leave handler run, then asks the current holder and the newcomer, and only then changes the
 * current pointer and notifies both. Typed text goes to the current delegate alone, while keyboard
 * notices go round the whole list. The list holds plain pointers, so a delegate must be removed
 * before it dies.
 */
#include "engine/text_input/SGIMEDispatcher.h"

#include <algorithm>

#include "engine/text_input/SGIMEDelegate.h"

namespace sg2d {

SGIMEDispatcher* SGIMEDispatcher::sharedDispatcher() {
    // Never destroyed: delegates that die during static destruction still
    // unregister from it.
    static SGIMEDispatcher* instance = new SGIMEDispatcher();
    return instance;
}

bool SGIMEDispatcher::isRegistered(SGIMEDelegate* delegate) const {
    return std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
}

void SGIMEDispatcher::addDelegate(SGIMEDelegate* delegate) {
    if (delegate == nullptr || isRegistered(delegate)) return;
    m_delegates.push_back(delegate);
}

void SGIMEDispatcher::removeDelegate(SGIMEDelegate* delegate) {
    auto it = std::find(m_delegates.begin(), m_delegates.end(), delegate);
    if (it == m_delegates.end()) return;
    // Cleared along with the entry, so later text is not sent to a delegate that is going away.
    if (m_pCurrent == delegate) m_pCurrent = nullptr;
    m_delegates.erase(it);
}

bool SGIMEDispatcher::attachDelegateWithIME(SGIMEDelegate* delegate) {
    if (delegate == nullptr || !isRegistered(delegate)) return false;
    // The handler runs before either side is asked, so it is also told when the change is then
    // refused. It may change the current delegate itself, which is why the pointer is tested again
    // below.
    if (m_pCurrent != nullptr && m_pCurrent != delegate && m_leaveHandler != nullptr) m_leaveHandler(m_pCurrent);
    if (m_pCurrent != nullptr) {
        if (!m_pCurrent->canDetachWithIME() || !delegate->canAttachWithIME()) return false;
        SGIMEDelegate* old = m_pCurrent;
        // Cleared before the callback, so the old delegate already sees that nobody holds the
        // keyboard.
        m_pCurrent = nullptr;
        old->didDetachWithIME();
    } else if (!delegate->canAttachWithIME()) {
        return false;
    }
    m_pCurrent = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool SGIMEDispatcher::detachDelegateWithIME(SGIMEDelegate* delegate) {
    if (delegate == nullptr || delegate != m_pCurrent) return false;
    if (m_leaveHandler != nullptr) m_leaveHandler(delegate);
    // The handler may have ended the attachment, so the pointers are compared again before the
    // delegate is called.
    if (delegate != m_pCurrent || !delegate->canDetachWithIME()) return false;
    m_pCurrent = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void SGIMEDispatcher::dispatchInsertText(const char* text, int len) {
    if (m_pCurrent != nullptr && text != nullptr && len > 0) m_pCurrent->insertText(text, len);
}

void SGIMEDispatcher::dispatchDeleteBackward() {
    if (m_pCurrent != nullptr) m_pCurrent->deleteBackward();
}

template <typename F>
void SGIMEDispatcher::forEach(F call) {
    // A copy: a delegate may unregister while it is told.
    const std::vector<SGIMEDelegate*> delegates = m_delegates;
    for (SGIMEDelegate* d : delegates) {
        // If the first delegate's callback destroys the second, the copy still holds its pointer;
        // this check skips it. Delegates added during the loop are not told.
        if (isRegistered(d)) call(d);
    }
}

void SGIMEDispatcher::dispatchKeyboardWillShow(SGIMEKeyboardNotificationInfo& info) {
    forEach([&](SGIMEDelegate* d) { d->keyboardWillShow(info); });
}

void SGIMEDispatcher::dispatchKeyboardDidShow(SGIMEKeyboardNotificationInfo& info) {
    forEach([&](SGIMEDelegate* d) { d->keyboardDidShow(info); });
}

void SGIMEDispatcher::dispatchKeyboardWillHide(SGIMEKeyboardNotificationInfo& info) {
    forEach([&](SGIMEDelegate* d) { d->keyboardWillHide(info); });
}

void SGIMEDispatcher::dispatchKeyboardDidHide(SGIMEKeyboardNotificationInfo& info) {
    forEach([&](SGIMEDelegate* d) { d->keyboardDidHide(info); });
}

}  // namespace sg2d
