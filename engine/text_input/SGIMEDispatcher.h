// The registry of text receivers: every SGIMEDelegate alive, and the one
// attached to the keyboard, to which typed text and deletions go. Keyboard
// show/hide notices go to every registered delegate. Main thread only.
//
//   field->attachWithIME();
//   SGIMEDispatcher::sharedDispatcher()->dispatchInsertText("abc", 3);
#pragma once

#include <cstddef>
#include <vector>

#include "engine/text_input/SGIMEKeyboardNotificationInfo.h"

namespace sg2d {

class SGIMEDelegate;

class SGIMEDispatcher {
public:
    static SGIMEDispatcher* sharedDispatcher();

    void addDelegate(SGIMEDelegate* delegate);
    void removeDelegate(SGIMEDelegate* delegate);
    bool attachDelegateWithIME(SGIMEDelegate* delegate);
    bool detachDelegateWithIME(SGIMEDelegate* delegate);
    void dispatchInsertText(const char* text, int len);
    void dispatchDeleteBackward();
    void dispatchKeyboardWillShow(SGIMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(SGIMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(SGIMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(SGIMEKeyboardNotificationInfo& info);

    SGIMEDelegate* getCurrentDelegate() const { return m_pCurrent; }
    // Told just before the attached delegate lets the keyboard go (another
    // takes it, or it detaches), while it still holds it: the platform's
    // open edit hands its text over first, so a field the player leaves
    // keeps what was typed.
    using LeaveHandler = void (*)(SGIMEDelegate* leaving);
    void setLeaveHandler(LeaveHandler handler) { m_leaveHandler = handler; }
    bool isRegistered(SGIMEDelegate* delegate) const;
    size_t delegateCount() const { return m_delegates.size(); }

private:
    SGIMEDispatcher() = default;
    template <typename F>
    void forEach(F call);

    std::vector<SGIMEDelegate*> m_delegates;
    SGIMEDelegate* m_pCurrent = nullptr;
    LeaveHandler m_leaveHandler = nullptr;
};

}  // namespace sg2d
