#include "engine/platform/keyboard/QVKeyboard.h"

#include <algorithm>
#include <cmath>

#include "engine/labels/SGLabelTTF.h"
#include "engine/layers_scenes/SGLayerColor.h"
#include "engine/nodes/SGNode.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGTextRenderer.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "engine/text_input/SGIMEDelegate.h"
#include "engine/textures/SGTexture2D.h"

namespace sg2d {

namespace {

// The desktop cannot tell a tablet from a phone: the phone size applies.
constexpr bool kTabletIdiom = false;
constexpr float kButtonWidth = 70.0f;
constexpr float kButtonTitleSize = 15.0f;  // points
constexpr float kTextInset = 4.0f;         // points between the input's edge and its text
constexpr float kTextViewExtra = 35.0f;    // what a text view adds to its text's height
constexpr float kMeasureHeight = 20000.0f;
constexpr int kAlignLeftTop = 0x11;
// An empty font name measures and draws with the system font.
constexpr const char* kSystemFont = "";
constexpr const char* kInputFont = "Arial";
constexpr const char* kBullet = "\xE2\x80\xA2";

const sgColor4B kBarColor{85, 85, 85, 255};
const sgColor4B kBorderColor{0, 0, 0, 255};
const sgColor4B kInputColor{255, 255, 255, 255};
const sgColor4B kButtonColor{255, 255, 255, 255};
const sgColor3B kTextColor{0, 0, 0};
const sgColor4B kCaretColor{0, 0, 0, 255};
constexpr float kCaretWidth = 2.0f;  // points
const sgColor3B kTitleColor{0, 122, 255};

float measuredHeight(const char* text, float boxWidth, float size) {
    SGTextRenderer::Layout layout;
    if (!SGTextRenderer::measure(text, static_cast<int>(boxWidth), static_cast<int>(kMeasureHeight),
                                 kAlignLeftTop, kSystemFont, static_cast<int>(size), true,
                                 &layout)) {
        return -1.0f;
    }
    return layout.measuredHeight;
}

size_t utf8Count(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}

// Holds the super view's report bracket open for one report; touches only
// the super view, so it is safe even when the report closed this overlay.
class ReportScope {
public:
    explicit ReportScope(SGGLViewTextInput* view) : m_view(view) {
        if (m_view != nullptr) m_view->beginOverlayReport();
    }
    ~ReportScope() {
        if (m_view != nullptr) m_view->endOverlayReport();
    }
    ReportScope(const ReportScope&) = delete;
    ReportScope& operator=(const ReportScope&) = delete;

private:
    SGGLViewTextInput* m_view;
};

}  // namespace

struct QVKeyboard::Bar {
    SGNode* root = nullptr;  // retained; owns the rest as children
    SGLayerColor* background = nullptr;
    SGLayerColor* inputBorder = nullptr;
    SGLayerColor* inputFill = nullptr;
    SGLabelTTF* text = nullptr;
    SGLayerColor* caret = nullptr;
    SGLayerColor* cancelBack = nullptr;
    SGLabelTTF* cancelTitle = nullptr;
    SGLayerColor* okBack = nullptr;
    SGLabelTTF* okTitle = nullptr;
    float k = 0;
    float viewHeight = -1;
    bool failed = false;
};

QVKeyboard::QVKeyboard(SGGLViewTextInput* superView, bool multiLine)
    : m_superView(superView),
      m_textViewDelegate(nullptr),
      m_multiLine(multiLine),
      m_isClosed(false),
      m_isEnding(false),
      m_isEdited(false),
      m_keyboardType(0),
      m_returnKeyType(9),
      m_secure(false),
      m_maxLength(-1),
      m_fontSize(fontSize(kTabletIdiom)),
      m_lineHeight(lineHeight(m_fontSize)),
      m_placedAtBottom(false),
      m_bar(std::make_unique<Bar>()),
      m_barDirty(true) {
    placeAtBottom();
}

QVKeyboard::~QVKeyboard() {
    releaseBar();
}

float QVKeyboard::lineHeight(float size) {
    const float h = measuredHeight("A", 100.0f, size);
    if (h > 0) return h;
    SGLog("QVKeyboard: no system font to measure, line height estimated");
    return std::ceil(size * 1.2f);
}

void QVKeyboard::setContent(const char* text) {
    m_text = text != nullptr ? text : "";
    textChanged();
}

void QVKeyboard::setSecureTextEntry(bool secure) {
    m_secure = secure;
    textChanged();
}

std::string QVKeyboard::displayText() const {
    if (!m_secure) return m_text;
    std::string shown;
    const size_t n = utf8Count(m_text);
    shown.reserve(n * 3);
    for (size_t i = 0; i < n; ++i) shown += kBullet;
    return shown;
}

void QVKeyboard::insertText(const char* text, int len) {
    if (m_isClosed || text == nullptr || len <= 0) return;
    m_isEdited = true;
    std::string s(text, static_cast<size_t>(len));
    if (!m_multiLine) {
        // A single-line input turns Return into Done.
        const size_t nl = s.find('\n');
        if (nl != std::string::npos) {
            m_text += withinLimit(s.substr(0, nl));
            textChanged();
            okAction();
            return;
        }
    }
    m_text += withinLimit(s);
    textChanged();
}

std::string QVKeyboard::withinLimit(const std::string& piece) const {
    if (m_maxLength < 0) return piece;
    const size_t held = utf8Count(m_text);
    const size_t room = held < static_cast<size_t>(m_maxLength) ? m_maxLength - held : 0;
    size_t end = 0;
    for (size_t chars = 0; end < piece.size(); ++end) {
        if ((static_cast<unsigned char>(piece[end]) & 0xC0) != 0x80 && chars++ == room) break;
    }
    return piece.substr(0, end);
}

void QVKeyboard::deleteBackward() {
    if (m_isClosed || m_text.empty()) return;
    m_isEdited = true;
    size_t start = m_text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(m_text[start]) & 0xC0) == 0x80) --start;
    m_text.resize(start);
    textChanged();
}

void QVKeyboard::textChanged() {
    // The bar follows the text as it is now (the host hands over whole
    // changes, so there is no half-applied keystroke to wait for).
    if (m_multiLine) adjustTextViewHeight();
    m_barDirty = true;
}

void QVKeyboard::commitText() {
    if (m_isClosed || m_isEnding || !m_isEdited) return;
    ReportScope scope(m_superView);
    if (m_textViewDelegate != nullptr) {
        if (SGIMEDelegate* d = m_textViewDelegate->getIMEDelegate()) {
            d->textinputControlWillOk(m_text.c_str(), static_cast<int>(m_text.size()));
        }
    }
}

void QVKeyboard::okAction() {
    if (m_isClosed) return;
    m_isEnding = true;
    ReportScope scope(m_superView);
    if (m_textViewDelegate != nullptr) {
        if (SGIMEDelegate* d = m_textViewDelegate->getIMEDelegate()) {
            d->textinputControlWillOk(m_text.c_str(), static_cast<int>(m_text.size()));
        }
    }
    willCloseIME();
}

void QVKeyboard::cancelAction() {
    if (m_isClosed) return;
    m_isEnding = true;
    ReportScope scope(m_superView);
    if (m_textViewDelegate != nullptr) {
        if (SGIMEDelegate* d = m_textViewDelegate->getIMEDelegate()) {
            d->textinputControlWillCancel(m_text.c_str(), static_cast<int>(m_text.size()));
        }
    }
    willCloseIME();
}

void QVKeyboard::willCloseIME() {
    if (m_isClosed) return;
    m_isEnding = true;
    ReportScope scope(m_superView);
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
    releaseBar();
    if (m_superView != nullptr) m_superView->overlayClosed(this);
}

// ---- geometry ---------------------------------------------------------------

void QVKeyboard::placeAtBottom() {
    const SGSize size = m_superView != nullptr ? m_superView->viewSizeInPoints() : SGSize();
    // No on-screen keyboard here: its top edge is the view's bottom edge.
    keyboardWillShow(SGRect(0, size.height, size.width, 0));
    m_placedAtBottom = true;
    m_placedFor = size;
}

void QVKeyboard::keyboardWillShow(const SGRect& keyboardEndFrame) {
    const float b = m_lineHeight;
    m_placedAtBottom = false;
    m_frame = SGRect(0, keyboardEndFrame.origin.y - b - 2, keyboardEndFrame.size.width, b + 4);
    m_cancelFrame = SGRect(m_frame.size.width - kButtonWidth - 3, m_frame.size.height - b - 3,
                           kButtonWidth, b);
    m_okFrame = SGRect(m_cancelFrame.origin.x - kButtonWidth - 10, m_cancelFrame.origin.y,
                       kButtonWidth, b);
    m_inputFrame = SGRect(3, 2, m_okFrame.origin.x - 6, b);
    if (m_multiLine) adjustTextViewHeight();
    m_barDirty = true;
}

void QVKeyboard::adjustTextViewHeight() {
    if (!m_multiLine) return;
    const std::string shown = displayText();
    float h = kTextViewExtra;
    if (!shown.empty()) {
        const float text = measuredHeight(shown.c_str(), std::max(1.0f, m_inputFrame.size.width),
                                          m_fontSize);
        h = std::max(text, 0.0f) + kTextViewExtra;
    }
    float d = h - m_inputFrame.size.height;
    float top = m_frame.origin.y - d;
    if (top < 0) {
        const float excess = -top;
        d -= excess;
        h -= excess;
        top = 0;
    }
    m_frame = SGRect(m_frame.origin.x, top, m_frame.size.width, m_frame.size.height + d);
    m_inputFrame.size.height = h;
    m_cancelFrame.origin.y += d;
    m_okFrame.origin.y = m_cancelFrame.origin.y;
    m_barDirty = true;
}

bool QVKeyboard::containsPoint(const SGPoint& point) const {
    return !m_isClosed && point.x >= m_frame.getMinX() && point.x < m_frame.getMaxX() &&
           point.y >= m_frame.getMinY() && point.y < m_frame.getMaxY();
}

QVKeyboard::Button QVKeyboard::buttonAt(const SGPoint& point) const {
    if (!containsPoint(point)) return kButtonNone;
    const SGPoint local(point.x - m_frame.origin.x, point.y - m_frame.origin.y);
    auto inside = [&](const SGRect& r) {
        return local.x >= r.getMinX() && local.x < r.getMaxX() && local.y >= r.getMinY() &&
               local.y < r.getMaxY();
    };
    if (inside(m_okFrame)) return kButtonOk;
    if (inside(m_cancelFrame)) return kButtonCancel;
    return kButtonNone;
}

// ---- the drawn bar ------------------------------------------------------------

SGNode* QVKeyboard::getBarNode() const {
    return m_bar ? m_bar->root : nullptr;
}

SGNode* QVKeyboard::getCaretNode() const {
    return m_bar ? m_bar->caret : nullptr;
}

void QVKeyboard::releaseBar() {
    if (!m_bar) return;
    if (m_bar->root != nullptr) m_bar->root->release();
    const bool failed = m_bar->failed;
    *m_bar = Bar();
    m_bar->failed = failed;
}

void QVKeyboard::drawBar(float pixelsPerPoint, float viewHeight) {
    if (m_isClosed || !m_bar || m_bar->failed) return;
    const float k = pixelsPerPoint > 0 ? pixelsPerPoint : 1.0f;
    if (m_placedAtBottom && m_superView != nullptr) {
        const SGSize size = m_superView->viewSizeInPoints();
        if (!size.equals(m_placedFor)) placeAtBottom();
    }
    Bar& bar = *m_bar;
    if (bar.root == nullptr) {
        bar.root = SGNode::create();
        bar.background = SGLayerColor::create(kBarColor);
        bar.inputBorder = SGLayerColor::create(kBorderColor);
        bar.inputFill = SGLayerColor::create(kInputColor);
        bar.text = SGLabelTTF::create("", kInputFont, m_fontSize * k);
        bar.caret = SGLayerColor::create(kCaretColor);
        bar.cancelBack = SGLayerColor::create(kButtonColor);
        bar.cancelTitle = SGLabelTTF::create("Cancel", kSystemFont, kButtonTitleSize * k);
        bar.okBack = SGLayerColor::create(kButtonColor);
        bar.okTitle = SGLabelTTF::create("Done", kSystemFont, kButtonTitleSize * k);
        if (bar.root == nullptr || bar.background == nullptr || bar.inputBorder == nullptr ||
            bar.inputFill == nullptr || bar.text == nullptr || bar.caret == nullptr ||
            bar.cancelBack == nullptr ||
            bar.cancelTitle == nullptr || bar.okBack == nullptr || bar.okTitle == nullptr) {
            SGLog("QVKeyboard: the keyboard bar cannot be built; it is not drawn");
            bar = Bar();
            bar.failed = true;
            return;
        }
        bar.root->retain();
        SGNode* parts[] = {bar.background, bar.inputBorder, bar.inputFill, bar.text, bar.caret,
                           bar.cancelBack, bar.cancelTitle, bar.okBack, bar.okTitle};
        int z = 0;
        for (SGNode* part : parts) bar.root->addChild(part, z++);
        bar.text->setColor(kTextColor);
        bar.text->setHorizontalAlignment(0);  // left
        bar.text->setAnchorPoint(SGPoint(0, m_multiLine ? 1.0f : 0.5f));
        bar.cancelTitle->setColor(kTitleColor);
        bar.okTitle->setColor(kTitleColor);
        bar.cancelTitle->setAnchorPoint(SGPoint(0.5f, 0.5f));
        bar.okTitle->setAnchorPoint(SGPoint(0.5f, 0.5f));
        m_barDirty = true;
    }
    if (m_barDirty || bar.k != k || bar.viewHeight != viewHeight) {
        layoutBar(k, viewHeight);
        m_barDirty = false;
    }
    bar.root->visit();
}

void QVKeyboard::layoutBar(float k, float viewHeight) {
    Bar& bar = *m_bar;
    bar.k = k;
    bar.viewHeight = viewHeight;
    const float barH = m_frame.size.height;
    // A rectangle of the bar (points, y down) as the bar node's child (pixels, y up).
    auto place = [&](SGNode* node, const SGRect& r) {
        node->setPosition(SGPoint(r.origin.x * k, (barH - r.origin.y - r.size.height) * k));
        node->setContentSize(
            SGSize(std::max(0.0f, r.size.width) * k, std::max(0.0f, r.size.height) * k));
    };
    bar.root->setPosition(
        SGPoint(m_frame.origin.x * k, viewHeight - (m_frame.origin.y + barH) * k));
    bar.root->setContentSize(SGSize(m_frame.size.width * k, barH * k));
    place(bar.background, SGRect(0, 0, m_frame.size.width, barH));
    place(bar.inputBorder, m_inputFrame);
    const SGRect& in = m_inputFrame;
    place(bar.inputFill, SGRect(in.origin.x + 1, in.origin.y + 1, in.size.width - 2,
                                in.size.height - 2));
    place(bar.cancelBack, m_cancelFrame);
    place(bar.okBack, m_okFrame);
    auto centre = [&](SGNode* title, const SGRect& r) {
        title->setPosition(SGPoint((r.origin.x + r.size.width / 2) * k,
                                   (barH - r.origin.y - r.size.height / 2) * k));
    };
    centre(bar.cancelTitle, m_cancelFrame);
    centre(bar.okTitle, m_okFrame);

    // The text: the end of a long line stays in view, as does the last part
    // of a text taller than the text view.
    const std::string shown = displayText();
    const float availW = std::max(0.0f, in.size.width - 2 * kTextInset) * k;
    const float availH = std::max(0.0f, in.size.height - 2) * k;
    if (m_multiLine) bar.text->setDimensions(SGSize(availW, 0));
    bar.text->setString(shown.c_str());
    bar.text->setVisible(!shown.empty());
    SGTexture2D* tex = bar.text->getTexture();
    const SGSize ts = tex != nullptr ? tex->getContentSize() : SGSize();
    SGRect crop(0, 0, ts.width, ts.height);
    if (!m_multiLine && crop.size.width > availW) {
        crop.origin.x = crop.size.width - availW;
        crop.size.width = availW;
    }
    if (crop.size.height > availH) {
        crop.origin.y = m_multiLine ? crop.size.height - availH : (crop.size.height - availH) / 2;
        crop.size.height = availH;
    }
    bar.text->setTextureRect(crop);
    const float textX = (in.origin.x + kTextInset) * k;
    if (m_multiLine) {
        bar.text->setPosition(SGPoint(textX, (barH - in.origin.y - 1) * k));
    } else {
        bar.text->setPosition(SGPoint(textX, (barH - in.origin.y - in.size.height / 2) * k));
    }

    // The caret follows the shown end of a one-line text; in a text view it
    // sits after the text while that is one line, else at the start of the
    // line below it.
    const float shownW = shown.empty() ? 0.0f : crop.size.width;
    const float caretH = std::min(m_lineHeight * k, availH);
    bar.caret->setContentSize(SGSize(kCaretWidth * k, caretH));
    const float caretX = std::min(textX + shownW + 1.0f * k, (in.origin.x + in.size.width - kTextInset) * k);
    if (m_multiLine) {
        const bool oneLine = ts.height <= m_lineHeight * k * 1.5f;
        const float top = (barH - in.origin.y - 1) * k - (oneLine ? 0.0f : std::min(crop.size.height, availH - caretH));
        bar.caret->setPosition(SGPoint(oneLine ? caretX : textX, top - caretH));
    } else {
        bar.caret->setPosition(SGPoint(caretX, (barH - in.origin.y - in.size.height / 2) * k - caretH / 2));
    }
}

}  // namespace sg2d
