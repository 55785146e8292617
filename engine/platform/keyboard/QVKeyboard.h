// The keyboard overlay: one edit session laid over the game while the
// player types into a text field. It holds the text being edited (filled
// from the field, then fed by the host's text input), and reports the whole
// text to the GL view's current IME delegate exactly once: Done (Enter)
// gives textinputControlWillOk then textinputControlWillClose, Cancel
// (Escape) textinputControlWillCancel then textinputControlWillClose.
// Closing happens at most once. Main thread only.
#pragma once

#include <string>

namespace sg2d {

class SGGLViewTextInput;

class QVKeyboard {
public:
    QVKeyboard(SGGLViewTextInput* superView, bool multiLine);

    void setContent(const char* text);
    const std::string& getContent() const { return m_text; }
    bool isMultiLine() const { return m_multiLine; }

    // Editing from the host's text input.
    void insertText(const char* text, int len);
    void deleteBackward();

    void okAction();
    void cancelAction();
    void willCloseIME();
    void closeIME();
    bool isClosed() const { return m_isClosed; }

    int keyboardType() const { return m_keyboardType; }
    void setKeyboardType(int type) { m_keyboardType = type; }
    int returnKeyType() const { return m_returnKeyType; }
    void setReturnKeyType(int type) { m_returnKeyType = type; }
    bool isSecureTextEntry() const { return m_secure; }
    void setSecureTextEntry(bool secure) { m_secure = secure; }
    SGGLViewTextInput* textViewDelegate() const { return m_textViewDelegate; }
    void setTextViewDelegate(SGGLViewTextInput* d) { m_textViewDelegate = d; }

    // Input font size: 35 points on tablets, 18 otherwise.
    static float fontSize(bool tablet) { return tablet ? 35.0f : 18.0f; }

private:
    SGGLViewTextInput* m_superView;
    SGGLViewTextInput* m_textViewDelegate;
    std::string m_text;
    bool m_multiLine;
    bool m_isClosed;
    int m_keyboardType;
    int m_returnKeyType;
    bool m_secure;
};

}  // namespace sg2d
