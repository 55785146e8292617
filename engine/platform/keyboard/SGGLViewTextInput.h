// The GL view's keyboard side: the view as a keyboard client (inserted
// text, deletions and marked text go to the IME dispatcher), the keyboard
// overlay it opens for a text field, and the keyboard's show/hide notices
// passed on in design coordinates.
//
// In a window, SDL2 text input feeds it: text-input events insert,
// text-editing events set the marked text, Backspace deletes, and while the
// overlay is open Enter is Done and Escape is Cancel. Headless runs (and
// tests) call the same entry points directly. Main thread only.
//
//   SGGLViewTextInput* v = SGGLViewTextInput::sharedTextInput();
//   v->setIMEKeyboardOverlayState(true, field, field->getString(), false);
//   v->insertText("abc", 3);                  // into the overlay while it is open
#pragma once

#include <memory>
#include <string>

#include "engine/base/SGRect.h"

namespace sg2d {

class QVKeyboard;
class SGIMEDelegate;

class SGGLViewTextInput {
public:
    static SGGLViewTextInput* sharedTextInput();
    ~SGGLViewTextInput();

    // The engine view's operations.
    void setIMEKeyboardState(bool open);
    void setIMEKeyboardStateWithDelegate(bool open, SGIMEDelegate* delegate);
    void setIMEKeyboardOverlayState(bool open, SGIMEDelegate* delegate, const char* content,
                                    bool multiLine);
    SGIMEDelegate* getIMEDelegate() const { return m_pIMEDelegate; }
    // The open overlay (tag 255), null when none is open.
    QVKeyboard* getOverlay() const;

    // The view as keyboard client.
    bool canBecomeFirstResponder();
    bool becomeFirstResponder();
    bool resignFirstResponder();
    bool isFirstResponder() const { return m_firstResponder; }
    // Text typed: into the open overlay, else (when first responder or
    // asked directly) to the IME dispatcher.
    void insertText(const char* text, int len);
    void deleteBackward();
    void setMarkedText(const char* text);
    void unmarkText();
    const std::string* markedText() const { return m_hasMarked ? &m_markedText : nullptr; }

    // Keyboard notices: 0 will show, 1 did show, 2 will hide, 3 did hide;
    // frames in view pixels (y down from the top).
    void onKeyboardNotification(int kind, const SGRect& begin, const SGRect& end, float duration);
    bool isKeyboardShown() const { return m_isKeyboardShown; }
    const SGRect& caretRect() const { return m_caretRect; }

    int keyboardType() const { return m_keyboardType; }
    int returnKeyType() const { return m_returnKeyType; }
    bool isSecureTextEntry() const { return m_isPassword; }

    // Feeds SDL text events (installed on first use when SDL video runs).
    void installSDLWatch();
    // Test and host entry: one SDL event.
    void handleSDLEvent(const void* sdlEvent);

    // Called by the overlay once it has closed.
    void overlayClosed(QVKeyboard* overlay);

private:
    SGGLViewTextInput();
    void applyDelegateSettings(SGIMEDelegate* delegate);
    void dropMarkedText();

    SGIMEDelegate* m_pIMEDelegate;
    std::unique_ptr<QVKeyboard> m_overlay;
    std::unique_ptr<QVKeyboard> m_closedOverlay;
    bool m_isUseUITextField;
    bool m_firstResponder;
    bool m_hasMarked;
    std::string m_markedText;
    SGRect m_caretRect;
    bool m_isKeyboardShown;
    int m_keyboardType;
    int m_returnKeyType;
    bool m_isPassword;
    bool m_watchInstalled;
};

}  // namespace sg2d
