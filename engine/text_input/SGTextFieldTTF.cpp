/*
 * Keeps the typed text apart from what the label shows: m_pInputText holds the real input, while
 * the base label holds the placeholder, a mask or the plain text. Edits arrive from the IME
 * dispatcher, are offered to the delegate, are cut to the length limit where they add text, and
 * mostly end in setString, which stores the input, refreshes the label and recounts the
 * characters. Attaching and detaching go through the dispatcher first, and the view's keyboard
 * overlay follows only when that succeeds.
 */
#include "engine/text_input/SGTextFieldTTF.h"

#include <cstring>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGEGLView.h"
#include "engine/text_input/SGIMEDispatcher.h"
#include "engine/text_input/SGTextFieldDelegate.h"

namespace sg2d {

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Byte length of the first `chars` characters (with their continuation bytes).
size_t bytesOfChars(const std::string& text, int chars) {
    size_t i = 0;
    int seen = 0;
    while (i < text.size()) {
        if (!isContinuation(static_cast<unsigned char>(text[i]))) {
            // Stops at the lead byte of the next character, not right after the last wanted one,
            // so its continuation bytes are included. For "a", C3 A9, "b" and two characters the
            // result is 3 bytes.
            if (seen == chars) break;
            ++seen;
        }
        ++i;
    }
    return i;
}

}  // namespace

SGTextFieldTTF::SGTextFieldTTF()
    : m_pDelegate(nullptr),
      m_nCharCount(0),
      m_ColorSpaceHolder{127, 127, 127},
      m_bSecureTextEntry(false),
      m_nKeyboardType(0),
      m_bPassword(false),
      m_nMaxLength(-1) {}

SGTextFieldTTF::~SGTextFieldTTF() = default;

SGTextFieldTTF* SGTextFieldTTF::textFieldWithPlaceHolder(const char* placeholder,
                                                         const char* fontName, float fontSize) {
    SGTextFieldTTF* f = new SGTextFieldTTF();
    if (!f->initWithPlaceHolder(placeholder, fontName, fontSize)) {
        delete f;
        return nullptr;
    }
    f->autorelease();
    return f;
}

SGTextFieldTTF* SGTextFieldTTF::textFieldWithPlaceHolder(const char* placeholder,
                                                         const SGSize& dimensions, int alignment,
                                                         const char* fontName, float fontSize) {
    SGTextFieldTTF* f = new SGTextFieldTTF();
    if (!f->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize)) {
        delete f;
        return nullptr;
    }
    f->autorelease();
    return f;
}

bool SGTextFieldTTF::initWithPlaceHolder(const char* placeholder, const SGSize& dimensions,
                                         int alignment, const char* fontName, float fontSize) {
    // A null placeholder keeps the one already stored.
    if (placeholder != nullptr) m_pPlaceHolder = placeholder;
    if (!SGLabelTTF::initWithString(m_pPlaceHolder.c_str(), fontName, fontSize, dimensions,
                                    alignment, 1)) {
        return false;
    }
    // The label shows the placeholder; the input itself starts empty.
    m_pInputText.clear();
    m_nCharCount = 0;
    return true;
}

bool SGTextFieldTTF::initWithPlaceHolder(const char* placeholder, const char* fontName,
                                         float fontSize) {
    return initWithPlaceHolder(placeholder, SGSizeZero, getHorizontalAlignment(), fontName,
                               fontSize);
}

int SGTextFieldTTF::countChars(const char* text, int len) {
    int n = 0;
    for (int i = 0; text != nullptr && i < len; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[i]))) ++n;
    }
    return n;
}

// Gives the label text for plain or secure input; the asterisks of m_bPassword are handled by the
// callers, which test that flag first.
std::string SGTextFieldTTF::displayFor(const std::string& input) const {
    if (m_bSecureTextEntry) {
        std::string bullets;
        for (size_t i = 0; i < input.size(); ++i) bullets += "\xE2\x80\xA2";
        return bullets;
    }
    return input;
}

// Replaces the whole input. The length limit is not applied here: insertText and resetText cut
// their text before calling, so a direct call can store more than the limit.
void SGTextFieldTTF::setString(const char* text) {
    m_pInputText = text != nullptr ? text : "";
    const std::string display = displayFor(m_pInputText);
    const int chars = countChars(m_pInputText.c_str(), static_cast<int>(m_pInputText.size()));
    if (m_pInputText.empty()) {
        SGLabelTTF::setString(m_pPlaceHolder.c_str());
    } else if (m_bPassword) {
        // The mask is capped at 255 asterisks, but m_nCharCount still gets the full count.
        SGLabelTTF::setString(std::string(static_cast<size_t>(std::min(chars, 255)), '*').c_str());
    } else {
        SGLabelTTF::setString(display.c_str());
    }
    m_nCharCount = chars;
}

const char* SGTextFieldTTF::getString() {
    return m_pInputText.c_str();
}

const char* SGTextFieldTTF::getContentText() {
    return m_pInputText.c_str();
}

void SGTextFieldTTF::setPlaceHolder(const char* text) {
    m_pPlaceHolder = text != nullptr ? text : "";
    // With input present the label is left alone; the new placeholder appears once the input
    // becomes empty.
    if (m_pInputText.empty()) SGLabelTTF::setString(m_pPlaceHolder.c_str());
}

void SGTextFieldTTF::setSecureTextEntry(bool value) {
    if (m_bSecureTextEntry == value) return;
    m_bSecureTextEntry = value;
    // The stored text is unchanged, but the label has to be rebuilt with or without the mask. The
    // copy keeps setString from reading out of the string it is overwriting.
    const std::string input = m_pInputText;
    setString(input.c_str());
}

void SGTextFieldTTF::setMaxLength(int n) {
    SGLogDebug("setMaxLength: %d", n);
    m_nMaxLength = n;
}

namespace {

// Null when there is no director, in which case attaching and detaching still work but no overlay
// is touched.
SGEGLView* glView() {
    SGDirector* director = SGDirector::peekSharedDirector();
    return director != nullptr ? director->getOpenGLView() : nullptr;
}

}  // namespace

bool SGTextFieldTTF::attachWithIME() {
    // The dispatcher asks canAttachWithIME on the way, so a refusal returns before the overlay is
    // opened.
    if (!SGIMEDelegate::attachWithIME()) return false;
    if (SGEGLView* view = glView()) {
        view->setIMEKeyboardOverlayState(true, this, m_pInputText.c_str(), false);
    }
    return true;
}

bool SGTextFieldTTF::detachWithIME() {
    // Fails when this field is not the attached one, which keeps it from closing an overlay that
    // belongs to another field.
    if (!SGIMEDelegate::detachWithIME()) return false;
    if (SGEGLView* view = glView()) {
        view->setIMEKeyboardOverlayState(false, this, nullptr, false);
    }
    return true;
}

bool SGTextFieldTTF::canAttachWithIME() {
    // The delegate returns true to refuse, hence the negation; without a delegate the answer is
    // yes.
    return m_pDelegate != nullptr ? !m_pDelegate->onTextFieldAttachWithIME(this) : true;
}

bool SGTextFieldTTF::canDetachWithIME() {
    return m_pDelegate != nullptr ? !m_pDelegate->onTextFieldDetachWithIME(this) : true;
}

// Handles the text before the first newline, then the newline itself; whatever follows it is
// dropped. "ab\ncd" inserts "ab" and then ends the editing.
void SGTextFieldTTF::insertText(const char* text, int len) {
    if (text == nullptr || len <= 0) return;
    std::string copy(text, static_cast<size_t>(len));
    const size_t newline = copy.find('\n');
    if (newline != std::string::npos) copy.resize(newline);
    const int n = static_cast<int>(copy.size());
    if (n > 0) {
        // The delegate sees the text before it is cut to the limit, so it may be offered more than
        // the field will take.
        if (m_pDelegate != nullptr && m_pDelegate->onTextFieldInsertText(this, copy.c_str(), n)) {
            return;
        }
        const int chars = countChars(copy.c_str(), n);
        if (m_nMaxLength != -1 && m_nCharCount + chars > m_nMaxLength) {
            // A full (or overfull) field takes nothing.
            const int room = m_nMaxLength - m_nCharCount;
            copy.resize(room > 0 ? bytesOfChars(copy, room) : 0);
        }
        if (!copy.empty()) {
            const std::string next = m_pInputText + copy;
            setString(next.c_str());
        }
    }
    if (newline == std::string::npos) return;
    // Reached also when the text before the newline was empty or did not fit. A delegate that
    // returns true here keeps the field attached.
    if (m_pDelegate != nullptr && m_pDelegate->onTextFieldInsertText(this, "\n", 1)) return;
    detachWithIME();
}

// Removes one whole character: from the last byte it steps back over continuation bytes to the
// lead byte. For "a", C3 A9 the start moves from 2 to 1, the delegate is offered 2 bytes, and "a"
// remains.
void SGTextFieldTTF::deleteBackward() {
    if (m_pInputText.empty()) return;
    size_t start = m_pInputText.size() - 1;
    while (start > 0 && isContinuation(static_cast<unsigned char>(m_pInputText[start]))) --start;
    const int len = static_cast<int>(m_pInputText.size() - start);
    // Asked before anything changes, since the pointer it receives points into the current input.
    if (m_pDelegate != nullptr &&
        m_pDelegate->onTextFieldDeleteBackward(this, m_pInputText.c_str() + start, len)) {
        return;
    }
    if (start == 0) {
        m_pInputText.clear();
        m_nCharCount = 0;
        SGLabelTTF::setString(m_pPlaceHolder.c_str());
        return;
    }
    const std::string rest = m_pInputText.substr(0, start);
    setString(rest.c_str());
}

// Replaces the whole input instead of adding to it. A newline only cuts the text here and does not
// detach the field.
void SGTextFieldTTF::resetText(const char* text, int len) {
    std::string copy = text != nullptr && len > 0 ? std::string(text, static_cast<size_t>(len)) : "";
    const size_t newline = copy.find('\n');
    if (newline != std::string::npos) copy.resize(newline);
    if (m_pDelegate != nullptr &&
        m_pDelegate->onTextFieldResetText(this, copy.c_str(), static_cast<int>(copy.size()))) {
        return;
    }
    const int count = countChars(copy.c_str(), static_cast<int>(copy.size()));
    m_nCharCount = count;
    // A secret's length is as private as the secret.
    if (!isPassword()) SGLogDebug("resetText: %d %d", count, m_nMaxLength);
    if (m_nMaxLength != -1 && m_nMaxLength < count) {
        // A negative limit other than -1 is treated as 0 and leaves the field empty. The count set
        // above is that of the uncut text; setString then replaces it with the final one.
        copy.resize(bytesOfChars(copy, std::max(0, m_nMaxLength)));
    }
    setString(copy.c_str());
}

// Shows text being composed after the current display. Only the label changes: the input and its
// count stay as they were, so the next setString drops the marked text.
void SGTextFieldTTF::markText(const char* text, int len) {
    std::string shown;
    if (m_pInputText.empty()) {
        shown = m_pPlaceHolder;
    } else if (m_bPassword) {
        shown = std::string(static_cast<size_t>(std::min(m_nCharCount, 255)), '*');
    } else {
        shown = displayFor(m_pInputText);
    }
    if (text != nullptr && len > 0) shown.append(text, static_cast<size_t>(len));
    SGLabelTTF::setString(shown.c_str());
}

void SGTextFieldTTF::draw() {
    if (m_pDelegate != nullptr && m_pDelegate->onDraw(this)) return;
    if (!m_pInputText.empty()) {
        SGLabelTTF::draw();
        return;
    }
    // The label has a single colour, so the placeholder's is swapped in for this draw and the
    // field's own is put back, leaving getColor unchanged for callers.
    const sgColor3B own = getColor();
    setColor(m_ColorSpaceHolder);
    SGLabelTTF::draw();
    setColor(own);
}

}  // namespace sg2d
