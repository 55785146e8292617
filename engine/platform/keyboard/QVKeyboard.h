// The keyboard overlay: one edit session laid over the game while the
// player types into a text field. It holds the text being edited (filled
// from the field, then fed by the host's text input), and reports the whole
// text to the GL view's current IME delegate exactly once: Done (Enter)
// gives textinputControlWillOk then textinputControlWillClose, Cancel
// (Escape) textinputControlWillCancel then textinputControlWillClose.
// Closing happens at most once.
//
// While open it is drawn by the GL view over the finished frame as a bar of
// engine nodes: a dark grey colour layer sitting on the keyboard's top edge
// (the bottom of the view where there is no on-screen keyboard), a white
// input showing the text with a caret at its end, and the "Done" and
// "Cancel" buttons. Its geometry
// is kept in points of the GL view (y down from the top), as the game's
// screens are laid out against it; touches inside the bar never reach the
// game, and a touch that begins and ends on a button presses it. Main
// thread only; the nodes are made at the first draw (GL current) and
// released at Close.
#pragma once

#include <memory>
#include <string>

#include "engine/base/SGRect.h"

namespace sg2d {

class SGGLViewTextInput;
class SGNode;

class QVKeyboard {
public:
    enum Button { kButtonNone = 0, kButtonOk = 1, kButtonCancel = 2 };

    QVKeyboard(SGGLViewTextInput* superView, bool multiLine);
    ~QVKeyboard();
    QVKeyboard(const QVKeyboard&) = delete;
    QVKeyboard& operator=(const QVKeyboard&) = delete;

    void setContent(const char* text);
    const std::string& getContent() const { return m_text; }
    bool isMultiLine() const { return m_multiLine; }

    // Editing from the host's text input.
    void insertText(const char* text, int len);
    void deleteBackward();

    void okAction();
    void cancelAction();
    // The text handed to the delegate as Done hands it, the edit left open:
    // its field loses the keyboard to another field or to a tap elsewhere.
    // Nothing once Done, Cancel or the close has begun, nor when nothing was
    // typed since the edit opened (the field's own text stands).
    void commitText();
    void willCloseIME();
    void closeIME();
    bool isClosed() const { return m_isClosed; }

    int keyboardType() const { return m_keyboardType; }
    void setKeyboardType(int type) { m_keyboardType = type; }
    int returnKeyType() const { return m_returnKeyType; }
    void setReturnKeyType(int type) { m_returnKeyType = type; }
    bool isSecureTextEntry() const { return m_secure; }
    // The most characters the edit holds (-1: no limit), as the field it
    // edits keeps: typing past it adds nothing.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }
    void setSecureTextEntry(bool secure);
    SGGLViewTextInput* textViewDelegate() const { return m_textViewDelegate; }
    void setTextViewDelegate(SGGLViewTextInput* d) { m_textViewDelegate = d; }

    // Input font size: 35 points on tablets, 18 otherwise.
    static float fontSize(bool tablet) { return tablet ? 35.0f : 18.0f; }
    // One line's height of the system font at `size` points ("A" measured
    // in a box 100 wide and 20000 tall).
    static float lineHeight(float size);
    float getFontSize() const { return m_fontSize; }

    // Placement on the keyboard's final frame, in points of the super view.
    void keyboardWillShow(const SGRect& keyboardEndFrame);
    // Multi-line only: the bar grows upwards with the text, never above
    // the super view's top.
    void adjustTextViewHeight();

    // The bar in the super view, and its parts in the bar (points, y down).
    const SGRect& frame() const { return m_frame; }
    const SGRect& inputFrame() const { return m_inputFrame; }
    const SGRect& okFrame() const { return m_okFrame; }
    const SGRect& cancelFrame() const { return m_cancelFrame; }

    // Hit tests with a point of the super view.
    bool containsPoint(const SGPoint& point) const;
    Button buttonAt(const SGPoint& point) const;

    // What the input shows: the text, or one bullet per character when the
    // entry is secure.
    std::string displayText() const;

    // Draws the bar in the current projection, whose units are the super
    // view's pixels with y up (`pixelsPerPoint` per point, `viewHeight`
    // pixels high). Nothing once closed.
    void drawBar(float pixelsPerPoint, float viewHeight);
    // The bar's root node while it is shown (null before the first draw and
    // after Close).
    SGNode* getBarNode() const;
    // The caret at the end of the text (null before the first draw).
    SGNode* getCaretNode() const;

private:
    struct Bar;

    void placeAtBottom();
    // The front of `piece` that still fits under the limit.
    std::string withinLimit(const std::string& piece) const;
    void textChanged();
    void releaseBar();
    void layoutBar(float k, float viewHeight);

    SGGLViewTextInput* m_superView;
    SGGLViewTextInput* m_textViewDelegate;
    std::string m_text;
    bool m_multiLine;
    bool m_isClosed;
    // Done, Cancel or the close has begun: the text is reported or dropped.
    bool m_isEnding;
    // Typed into since the edit opened.
    bool m_isEdited;
    int m_keyboardType;
    int m_returnKeyType;
    bool m_secure;
    int m_maxLength;

    float m_fontSize;
    float m_lineHeight;
    SGRect m_frame;
    SGRect m_inputFrame;
    SGRect m_okFrame;
    SGRect m_cancelFrame;
    // Placed against the view's bottom edge (no keyboard frame known yet),
    // for a view of this size: redone when the view's size turns out other.
    bool m_placedAtBottom;
    SGSize m_placedFor;

    std::unique_ptr<Bar> m_bar;
    bool m_barDirty;
};

}  // namespace sg2d
