/*
 * Feeds attributed text to one qv::TextLayer, draws it, and turns taps on linked runs into
 * listener calls. Plain text goes through appendRuns, and markup through richTextFromXml and
 * appendRichText; both paths end in layoutAppended, which resizes an auto-height view. textRect
 * follows the content size and is shared by drawing and touch tests. The font must be set before
 * text is added, because the style is built at that moment. clear replaces the layer, so a pointer
 * from getTextLayer must not be kept across it.
 */
#include "game/ui/TextShow.h"

#include <memory>

#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/text/Encodings.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "engine/quorvelsoft/ui/TextAttribute.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "engine/quorvelsoft/ui/TextLayerClickInfo.h"
#include "engine/quorvelsoft/ui/TextLayerLine.h"
#include "engine/quorvelsoft/ui/TouchEvent.h"
#include "game/ui/TextLinkListener.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {
// A touch may end up to 10 units from its start on each axis and still count as a tap.
const float kMoveSlop = 10.0f;
}

TextShow::TextShow() = default;

TextShow::~TextShow() {
    // The view owns this raw pointer; initView and clear also delete the old layer before they
    // make another.
    delete textLayer;
    textLayer = nullptr;
}

TextShow* TextShow::create(int width, int effect, const float* colour) {
    return create(sg2d::SGSize(static_cast<float>(width), 0), effect, colour);
}

TextShow* TextShow::create(const sg2d::SGSize& size, int effect, const float* colour) {
    TextShow* t = new TextShow();
    t->initView(size, effect, colour);
    t->autorelease();
    return t;
}

void TextShow::initView(const sg2d::SGSize& size, int effect, const float* colour) {
    float w = size.width;
    if (w <= 0) w = ui::getVisibleSize().width;
    // Decided from the requested height before any text exists; layoutAppended reads the flag
    // after each append.
    autoHeight = size.height <= 0;
    delete textLayer;
    textLayer = new qv::TextLayer(w, 0);
    setContentSize(sg2d::SGSize(w, size.height > 0 ? size.height : 0));
    // With effect 0 the colour argument is ignored and effectColour keeps its value.
    if (effect != 0) setTextEffect(effect, colour);
}

void TextShow::setContentSize(const sg2d::SGSize& size) {
    ui::UIComponent::setContentSize(size);
    // Only the extent changes; the origin in textRect[0] and textRect[1] stays at 0.
    textRect[2] = size.width;
    textRect[3] = size.height;
}

void TextShow::setTextEffect(int effect, const float* colour) {
    textEffect = effect;
    // The colour must point to four floats, which are copied; null keeps the colour set before.
    if (colour) {
        for (int i = 0; i < 4; ++i) effectColour[i] = colour[i];
    }
    if (textLayer) textLayer->setEffect(effect, effectColour);
}

void TextShow::setFont(int size, const std::string& name) {
    // Only stored here: text already in the layer keeps its style, and later appendRuns calls use
    // the new font.
    fontSize = size;
    fontName = name;
}

void TextShow::setLinkListener(TextLinkListener* listener) {
    linkListener.reset(listener);
    // Taps need touch input, so this turns it on; passing a null listener does not turn it off.
    setTouchEnabled(true);
}

void TextShow::setBackgroundColor(const float* colour) {
    if (!colour) return;
    for (int i = 0; i < 4; ++i) backgroundColour[i] = colour[i];
    hasBackground = true;
}

void TextShow::setUnderline(bool on, const float* colour) {
    hasUnderline = on;
    if (colour) {
        for (int i = 0; i < 4; ++i) underlineColour[i] = colour[i];
    }
}

void TextShow::applyAlignment(const int* alignment) {
    // A null alignment sets the layer back to 0 rather than keeping the previous value.
    if (textLayer) textLayer->setAlignment(alignment ? *alignment : 0);
}

void TextShow::layoutAppended() {
    if (autoHeight && textLayer) setContentSize(sg2d::SGSize(textLayer->getWidth(), textLayer->getHeight()));
}

void TextShow::appendText(const std::string& text, const int* rgb, const int* alignment,
                          const qv::TextAttribute* extra) {
    // back() is undefined on an empty string, hence the empty test first; an empty text is
    // appended as a lone line feed.
    if (!text.empty() && text.back() == '\n') {
        appendRuns(text, rgb, alignment, extra);
    } else {
        appendRuns(text + "\n", rgb, alignment, extra);
    }
}

void TextShow::appendRuns(const std::string& text, const int* rgb, const int* alignment,
                          const qv::TextAttribute* extra) {
    if (!textLayer) return;
    // Null means white. The three bytes are scaled to 0..1 with alpha fixed at 1: 0xFF8000 gives
    // 1.0, about 0.502 and 0.
    const int c = rgb ? *rgb : 0xffffff;
    const float colour[4] = {((c >> 16) & 0xff) / 255.0f, ((c >> 8) & 0xff) / 255.0f, (c & 0xff) / 255.0f, 1.0f};
    const float size = static_cast<float>(fontSize);
    qv::TextAttribute style(colour, &size, fontName, "", "", "");
    if (extra) style.merge(*extra, 1);
    qv::AttributedString rich(qv::utf8ToUtf32(text), style);
    applyAlignment(alignment);
    textLayer->appendText(rich);
    layoutAppended();
}

void TextShow::appendRichText(qv::AttributedString* rich, const int* alignment, const qv::TextAttribute* extra,
                              int mergeMode) {
    // Ownership is taken before the early return, so rich is freed even when there is no layer to
    // receive it. The caller must not use it afterwards.
    std::unique_ptr<qv::AttributedString> owned(rich);
    if (!rich || !textLayer) return;
    if (extra) rich->applyAttribute(*extra, mergeMode);
    applyAlignment(alignment);
    textLayer->appendText(*rich);
    layoutAppended();
}

qv::AttributedString* TextShow::richTextFromXml(const char* markup) {
    if (!markup) return nullptr;
    std::string error;
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseDocument(markup, true, &error));
    if (!root) return nullptr;
    return qv::AttributedString::createFromXML(root.get());
}

// Null entries are skipped, and a null array or a count of 0 gives an empty object, not null. The
// caller owns the result and still owns the parts.
qv::AttributedString* TextShow::joinRichText(int count, qv::AttributedString** parts) {
    auto* joined = new qv::AttributedString();
    for (int i = 0; parts && i < count; ++i) {
        if (parts[i]) joined->append(*parts[i]);
    }
    return joined;
}

void TextShow::appendXml(const char* markup, const int* alignment) {
    qv::AttributedString* rich = richTextFromXml(markup);
    if (!rich) return;
    appendRichText(rich, alignment, nullptr, 1);
}

void TextShow::setText(const std::string& text, int rgb, int alignment, TextLinkListener* listener) {
    // No line feed is added here, unlike appendText. A null listener leaves the current one in
    // place.
    clear();
    appendRuns(text, &rgb, &alignment, nullptr);
    if (listener) setLinkListener(listener);
}

void TextShow::clear() {
    // The width is read before the layer is deleted, so wrapping stays as it was, including a
    // width set directly on the layer. The effect has to be applied again to the new layer;
    // alignment is set by the next append.
    const float w = textLayer ? textLayer->getWidth() : getContentSize().width;
    delete textLayer;
    textLayer = new qv::TextLayer(w, 0);
    if (textEffect != 0) textLayer->setEffect(textEffect, effectColour);
    layoutAppended();
}

void TextShow::fitWidth() {
    if (!textLayer) return;
    float w = 0;
    // With no first line the width becomes 0. The layer's own wrap width is untouched, so in an
    // auto-height view the next append or clear brings the layer's width back; call this after the
    // text is complete.
    if (qv::TextLayerLine* line = textLayer->getLine(0)) w = line->width;
    setContentSize(sg2d::SGSize(w, getContentSize().height));
}

std::string TextShow::getPlainText() const { return textLayer ? textLayer->getTextRef().toUtf8() : std::string(); }

void TextShow::draw() {
    ui::UIComponent::draw();
    if (!textLayer || textLayer->getHeight() < 0) return;
    qv::Graphics2D* g = qv::Graphics2D::getInstance();
    g->setBlendFunc(1, 771);
    // The background is filled before the text is rendered, so that it lies behind it.
    if (hasBackground) {
        g->setColor(backgroundColour[0], backgroundColour[1], backgroundColour[2], backgroundColour[3]);
        g->fillRect(textRect[0], textRect[1], textRect[2], textRect[3]);
    }
    // A width or height that is not positive falls back to the text's own: the widest line and the
    // layer's height.
    textLayer->render(g, textRect[0], textRect[1], textRect[2] > 0 ? textRect[2] : textLayer->getWidestLine(),
                      textRect[3] > 0 ? textRect[3] : textLayer->getHeight(), 0, 0);
    if (hasUnderline) {
        float w = 0;
        if (qv::TextLayerLine* line = textLayer->getLine(0)) w = line->width;
        g->setColor(underlineColour[0], underlineColour[1], underlineColour[2], underlineColour[3]);
        g->drawLine(0, textRect[1], w, textRect[1]);
    }
}

bool TextShow::isTouchInside(const qv::TouchEvent* event) {
    if (!ui::UIComponent::isTouchInside(event)) return false;
    // Besides answering the hit test, this stores the start point that onTouchEnded measures
    // against. It is stored even when the point then falls outside the text area; the edges count
    // as inside.
    touchBegin = event->localPoint;
    return touchBegin.x >= textRect[0] && touchBegin.x <= textRect[0] + textRect[2] && touchBegin.y >= textRect[1] &&
           touchBegin.y <= textRect[1] + textRect[3];
}

void TextShow::onTouchEnded(const qv::TouchEvent* event) {
    if (!event || !textLayer) return;
    const qv::Point2D& p = event->localPoint;
    // Tells a tap from a drag: a touch that began at x 50 passes when it ends at 60 and is dropped
    // at 61.
    if (p.x < touchBegin.x - kMoveSlop || p.x > touchBegin.x + kMoveSlop || p.y < touchBegin.y - kMoveSlop ||
        p.y > touchBegin.y + kMoveSlop) {
        return;
    }
    qv::TextLayerClickInfo info;
    // The layer works from the text area's corner, hence the subtraction. The link is looked up
    // where the touch ended, while the listener is given the point where it began.
    if (!textLayer->hitTest(p.x - textRect[0], p.y - textRect[1], &info)) return;
    if (info.attribute.link.empty()) return;
    if (TextLinkListener* l = linkListener.get()) {
        l->onTextLinkClicked(info.attribute.link, convertToWorldSpace(sg2d::SGPoint(touchBegin.x, touchBegin.y)));
    }
}

}  // namespace quorvel
