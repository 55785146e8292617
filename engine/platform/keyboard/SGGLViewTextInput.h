// The GL view's keyboard side: the view as a keyboard client (inserted
// text, deletions and marked text go to the IME dispatcher), the keyboard
// overlay it opens for a text field, and the keyboard's show/hide notices
// passed on in design coordinates.
//
// The engine's GL view (SGEGLView) forwards its IME operations here. In a
// window, SDL2 text input feeds the view: text-input events insert,
// text-editing events set the marked text, Backspace deletes, and while the
// overlay is open Enter is Done and Escape is Cancel. Headless runs (and
// tests) call the same entry points directly. The open overlay is drawn by
// the view over each finished frame and takes the touches that land on it.
// Main thread only.
//
//   SGGLViewTextInput* v = SGGLViewTextInput::sharedTextInput();
//   v->setIMEKeyboardOverlayState(true, field, field->getString(), false);
//   v->insertText("abc", 3);                  // into the overlay while it is open
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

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
    // The current IME delegate; null once it has been destroyed (a delegate
    // that died while the overlay was open gets no report).
    SGIMEDelegate* getIMEDelegate() const;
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
    // Test and host entry: one SDL event. Keys a desktop form answers
    // (Escape and Enter while nothing is typed into, Tab always) go to the
    // keypad delegates as back, Enter and Tab.
    void handleSDLEvent(const void* sdlEvent);

    // Called by the overlay once it has closed.
    void overlayClosed(QVKeyboard* overlay);
    // Bracket an overlay's report to its delegate: closed overlays are
    // freed only when no report is running (the delegate may open the next
    // overlay from inside one).
    void beginOverlayReport() { ++m_reportDepth; }
    void endOverlayReport() { --m_reportDepth; }

    // The GL view's size in points and its pixels per point (1 without a
    // platform view); zero size without a director's view.
    SGSize viewSizeInPoints() const;
    float pixelsPerPoint() const;
    // Draws the open overlay in the director's projection (called by the
    // view before presenting a frame).
    void drawOverlay();
    // Touches of one phase (0 began, 1 moved, 2 ended, 3 cancelled; view
    // pixels): those that began on the open overlay are kept from the game
    // (a touch that begins and ends on a button presses it); the others are
    // copied to the out arrays (room for `num`), and their count returned.
    int filterTouches(int phase, int num, const int ids[], const float xs[], const float ys[],
                      int outIds[], float outXs[], float outYs[]);
    // Touches held by the overlay now.
    int overlayTouchCount() const { return static_cast<int>(m_overlayTouches.size()); }

private:
    SGGLViewTextInput();
    // The IME dispatcher's leave handler: the open edit's text goes to
    // the delegate that loses the keyboard, when the edit is its.
    static void delegateLeaving(SGIMEDelegate* leaving);
    // True when the key went to the keypad delegates.
    bool formKey(int key, bool repeat, bool typing);
    void applyDelegateSettings(SGIMEDelegate* delegate);
    void dropMarkedText();
    void freeClosedOverlays();

    SGIMEDelegate* m_pIMEDelegate;
    std::unique_ptr<QVKeyboard> m_overlay;
    // Closed overlays waiting to be freed (see beginOverlayReport).
    std::vector<std::unique_ptr<QVKeyboard>> m_closedOverlays;
    int m_reportDepth;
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
    // Platform touch id -> the button it went down on (0 none).
    std::map<int, int> m_overlayTouches;
};

}  // namespace sg2d
