#include "engine/platform/keyboard/QVKeyboard.h"

#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "engine/text_input/SGIMEDelegate.h"

namespace sg2d {

QVKeyboard::QVKeyboard(SGGLViewTextInput* superView, bool multiLine)
    : m_superView(superView),
      m_textViewDelegate(nullptr),
      m_multiLine(multiLine),
      m_isClosed(false),
      m_keyboardType(0),
      m_returnKeyType(9),
      m_secure(false) {}

void QVKeyboard::setContent(const char* text) {
    m_text = text != nullptr ? text : "";
}

void QVKeyboard::insertText(const char* text, int len) {
    if (m_isClosed || text == nullptr || len <= 0) return;
    std::string s(text, static_cast<size_t>(len));
    if (!m_multiLine) {
        // A single-line input turns Return into Done.
        const size_t nl = s.find('\n');
        if (nl != std::string::npos) {
            m_text += s.substr(0, nl);
            okAction();
            return;
        }
    }
    m_text += s;
}

void QVKeyboard::deleteBackward() {
    if (m_isClosed || m_text.empty()) return;
    size_t start = m_text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(m_text[start]) & 0xC0) == 0x80) --start;
    m_text.resize(start);
}

void QVKeyboard::okAction() {
    if (m_isClosed) return;
    if (m_textViewDelegate != nullptr) {
        if (SGIMEDelegate* d = m_textViewDelegate->getIMEDelegate()) {
            d->textinputControlWillOk(m_text.c_str(), static_cast<int>(m_text.size()));
        }
    }
    willCloseIME();
}

void QVKeyboard::cancelAction() {
    if (m_isClosed) return;
    if (m_textViewDelegate != nullptr) {
        if (SGIMEDelegate* d = m_textViewDelegate->getIMEDelegate()) {
            d->textinputControlWillCancel(m_text.c_str(), static_cast<int>(m_text.size()));
        }
    }
    willCloseIME();
}

void QVKeyboard::willCloseIME() {
    if (m_isClosed) return;
    if (m_textViewDelegate != nullptr) {
        if (SGIMEDelegate* d = m_textViewDelegate->getIMEDelegate()) {
            d->textinputControlWillClose(m_text.c_str(), static_cast<int>(m_text.size()));
        }
    }
    closeIME();
}

void QVKeyboard::closeIME() {
    if (m_isClosed) return;
    m_isClosed = true;
    if (m_superView != nullptr) m_superView->overlayClosed(this);
}

}  // namespace sg2d
