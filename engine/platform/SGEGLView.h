// The engine's view object: the platform half of SGEGLViewProtocol, one
// per process (sharedOpenGLView), forwarding to the shared EAGLView. Its
// frame and design size start as the shared EAGLView's size in pixels.
//
// Its keyboard side is forwarded to the GL view's text input
// (SGGLViewTextInput): the IME keyboard states, the keyboard overlay for a
// delegate, and the view as a keyboard client (inserted text, deletions,
// marked text). Window text input (SDL2 events) enters through
// handleTextInputEvent; headless runs call the same operations directly:
//
//   SGEGLView& v = SGEGLView::sharedOpenGLView();
//   v.setIMEKeyboardStateWithDelegate(true, field);
//   v.insertText("abc", 3);          // reaches field->insertText
//
// While the overlay is open it is drawn over each frame before presenting,
// and touches that land on it are kept from the game.
#pragma once

#include <string>

#include "engine/platform/SGEGLViewProtocol.h"

namespace sg2d {

class SGEGLView : public SGEGLViewProtocol {
public:
    // A view apart from the shared one (the director owns and deletes it
    // when it is replaced).
    SGEGLView();
    ~SGEGLView() override;

    static SGEGLView& sharedOpenGLView();
    bool isSharedView() const;

    void end() override;
    bool isOpenGLReady() override;
    void swapBuffers() override;
    void setIMEKeyboardState(bool bOpen) override;

    void handleTouchesBegin(int num, int ids[], float xs[], float ys[]) override;
    void handleTouchesMove(int num, int ids[], float xs[], float ys[]) override;
    void handleTouchesEnd(int num, int ids[], float xs[], float ys[]) override;
    void handleTouchesCancel(int num, int ids[], float xs[], float ys[]) override;

    void setIMEKeyboardOverlayState(bool bOpen, SGIMEDelegate* pDelegate, const char* content,
                                    bool multiLine) override;
    void setIMEKeyboardStateWithDelegate(bool bOpen, SGIMEDelegate* pDelegate) override;
    virtual bool isRetinaCapable();
    virtual SGIMEDelegate* getIMEDelegate();
    virtual bool setContentScaleFactor(float contentScaleFactor);

    // The view as keyboard client.
    bool canBecomeFirstResponder();
    bool becomeFirstResponder();
    bool resignFirstResponder();
    bool isFirstResponder() const;
    bool hasText() const { return false; }
    int autocapitalizationType() const { return 0; }
    void insertText(const char* text, int len);
    void deleteBackward();
    void setMarkedText(const char* text);
    void unmarkText();
    // The text being composed, null when there is none.
    const std::string* markedText() const;
    int keyboardType() const;
    int returnKeyType() const;
    bool isSecureTextEntry() const;
    bool isKeyboardShown() const;
    // Keyboard notices: 0 will show, 1 did show, 2 will hide, 3 did hide;
    // frames in view pixels (y down from the top).
    void onKeyboardNotification(int kind, const SGRect& begin, const SGRect& end, float duration);
    // One SDL event (an SDL_Event*): text input, text editing and the keys
    // that edit (Backspace, Return, Escape).
    void handleTextInputEvent(const void* sdlEvent);

private:
    void forwardTouches(int phase, int num, int ids[], float xs[], float ys[]);
};

}  // namespace sg2d
