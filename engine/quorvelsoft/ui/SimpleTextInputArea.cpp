#include "engine/quorvelsoft/ui/SimpleTextInputArea.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGApplication.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGEGLView.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/text/Encodings.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/ui/UIStage.h"

namespace qv {

namespace {

constexpr size_t kContentBufferSize = 4096;
char g_contentBuffer[kContentBufferSize];

TextAttribute defaultTypedStyle() {
    const float white[4] = {1, 1, 1, 1};
    const float size = 12;
    return TextAttribute(white, &size, "song", std::string(), std::string(), std::string());
}

sg2d::SGEGLView* glView() {
    sg2d::SGDirector* d = sg2d::SGDirector::peekSharedDirector();
    return d ? d->getOpenGLView() : nullptr;
}

bool onTablet() {
    sg2d::SGApplication* app = sg2d::SGApplication::peekSharedApplication();
    return app && app->getTargetPlatform() == sg2d::kTargetTablet;
}

}  // namespace

SimpleTextInputArea::SimpleTextInputArea(int width, int height)
    : UICompoment(width, height), textLayer(static_cast<float>(width), 0), textStyle(defaultTypedStyle()) {
    caret = UILayerRect::createColor(QVColor4F{1, 1, 1, 1}, QVColor4F{1, 1, 1, 1});
    if (caret) caret->setBorderWidth(0);
    clipChildren = true;
}

SimpleTextInputArea::~SimpleTextInputArea() {
    delete caret;
    caret = nullptr;
    detachWithIME();
}

SimpleTextInputArea* SimpleTextInputArea::create(int width, int height) {
    auto* area = new SimpleTextInputArea(width, height);
    if (area->init()) {
        area->autorelease();
        return area;
    }
    area->release();
    return nullptr;
}

void SimpleTextInputArea::onTouchBegan(const TouchEvent* /*event*/) {}
void SimpleTextInputArea::onTouchMoved(const TouchEvent* /*event*/) {}
void SimpleTextInputArea::onTouchEnded(const TouchEvent* /*event*/) {}
void SimpleTextInputArea::onTouchCancelled(const TouchEvent* /*event*/) {}

void SimpleTextInputArea::onFocused() { attachWithIME(); }

void SimpleTextInputArea::onLostFocus() { detachWithIME(); }

void SimpleTextInputArea::setSize(unsigned int width, unsigned int height) {
    UICompoment::setSize(width, height);
    textLayer.setWidth(static_cast<float>(width));
}

void SimpleTextInputArea::setTextStyle(const TextAttribute& style) {
    textStyle = style;
    const int n = textLayer.getTextRef().length();
    if (n == 0) return;
    AttributedString restyled = textLayer.getText();
    restyled.setAttributes(0, n, style);
    textLayer.removeText(0, n);
    textLayer.appendText(restyled);
}

TextAttribute SimpleTextInputArea::getTextStyle() { return textStyle; }

TextLayer* SimpleTextInputArea::getTextLayer() { return &textLayer; }

void SimpleTextInputArea::setMaxLength(int length) { maxLength = length; }

int SimpleTextInputArea::getMaxLength() { return maxLength; }

void SimpleTextInputArea::addIMEListener(IMEListener* listener) { imeListeners.insert(listener); }

void SimpleTextInputArea::removeIMEListener(IMEListener* listener) { imeListeners.erase(listener); }

bool SimpleTextInputArea::attachWithIME() {
    if (!sg2d::SGIMEDelegate::attachWithIME()) return false;
    inputOpen = true;
    if (sg2d::SGEGLView* view = glView()) {
        const std::string content = textLayer.getTextRef().toUtf8();
        view->setIMEKeyboardOverlayState(true, this, content.c_str(), true);
    }
    attachEvent(this);
    return true;
}

bool SimpleTextInputArea::detachWithIME() {
    if (!sg2d::SGIMEDelegate::detachWithIME()) return false;
    inputOpen = false;
    keyboardShown = false;
    if (sg2d::SGEGLView* view = glView()) view->setIMEKeyboardOverlayState(false, this, nullptr, true);
    detachEvent(this);
    return true;
}

bool SimpleTextInputArea::canAttachWithIME() {
    if (!attached) {
        attached = true;
        imeListeners.tellAttached(this);
    }
    return true;
}

bool SimpleTextInputArea::canDetachWithIME() {
    if (attached) {
        if (UIStage* s = findEnclosingStage(this)) s->onInputDetached(this);
        attached = false;
        imeListeners.tellDetached(this);
    }
    return true;
}

void SimpleTextInputArea::keyboardWillShow(sg2d::SGIMEKeyboardNotificationInfo& info) {
    if (!inputOpen) return;
    keyboardShown = true;
    if (UIStage* s = findEnclosingStage(this)) s->onInputKeyboard(this, info);
}

void SimpleTextInputArea::keyboardWillHide(sg2d::SGIMEKeyboardNotificationInfo& /*info*/) {}

void SimpleTextInputArea::keyboardDidHide(sg2d::SGIMEKeyboardNotificationInfo& /*info*/) {
    if (!onTablet() || !keyboardShown) return;
    UIStage* s = findEnclosingStage(this);
    if (!s) return;
    detachWithIME();
    s->onInputDetached(this);
}

void SimpleTextInputArea::textinputControlWillOk(const char* text, int length) { resetText(text, length); }

void SimpleTextInputArea::textinputControlWillClose(const char* /*text*/, int /*length*/) { detachWithIME(); }

void SimpleTextInputArea::textinputControlWillCancel(const char* /*text*/, int /*length*/) {}

// The platform's default return key: a line break.
int SimpleTextInputArea::returnKeyType() { return 0; }

void SimpleTextInputArea::cutToMaxLength() {
    const int n = textLayer.getTextRef().length();
    if (maxLength != -1 && n > maxLength) textLayer.removeText(std::max(maxLength, 0), n - std::max(maxLength, 0));
}

void SimpleTextInputArea::insertText(const char* text, int length) {
    if (!text || length <= 0) return;
    std::string piece(text, static_cast<size_t>(length));
    const size_t lf = piece.find('\n');
    const bool hadLineFeed = lf != std::string::npos;
    if (hadLineFeed) piece.resize(lf);
    if (!piece.empty()) {
        const U32String chars = utf8ToUtf32(piece);
        const long n = textLayer.getTextRef().length();
        if (maxLength == -1 || n + static_cast<long>(chars.size()) <= maxLength) {
            textLayer.appendText(AttributedString(chars, textStyle));
        }
        cutToMaxLength();
    }
    if (hadLineFeed) {
        const AttributedString& current = textLayer.getTextRef();
        const TextAttribute feedStyle = current.empty() ? TextAttribute::defaultAttribute()
                                                        : current.attributeAt(current.length() - 1);
        textLayer.appendText(AttributedString(U32String(1, 10u), feedStyle));
        cutToMaxLength();
    }
}

void SimpleTextInputArea::deleteBackward() {
    const int n = textLayer.getTextRef().length();
    if (n > 0) textLayer.removeText(n - 1, 1);
}

void SimpleTextInputArea::resetText(const char* text, int length) {
    if (length < 0) return;
    const std::string bytes = text ? std::string(text, static_cast<size_t>(length)) : std::string();
    textLayer.setText(AttributedString(utf8ToUtf32(bytes), textStyle));
    cutToMaxLength();
}

const char* SimpleTextInputArea::getContentText() {
    const std::string utf8 = textLayer.getTextRef().toUtf8();
    std::memset(g_contentBuffer, 0, kContentBufferSize);
    const size_t n = std::min(utf8.size(), kContentBufferSize - 1);
    std::memcpy(g_contentBuffer, utf8.data(), n);
    // The length only: typed text is the player's and stays out of logs.
    sg2d::SGLog("SimpleTextInputArea: getContentText %zu bytes", n);
    return g_contentBuffer;
}

void SimpleTextInputArea::drawBackground(Graphics2D* g) {
    UICompoment::drawBackground(g);
    const float w = static_cast<float>(getWidth());
    const float h = static_cast<float>(getHeight());
    textLayer.render(g, 0, 0, w, h, 0, 0);
    if (!attached || !caret || !g) return;
    const float oldAlpha = g->getAlpha();
    g->pushColor();
    g->setAlpha(std::sin(caretPhase) * 0.5f + 0.5f);
    const Rectangle2D r = textLayer.getCharRect(textLayer.getTextRef().length() - 1);
    float cx = 0, cy = 0, ch = textStyle.size;
    if (r.height != 0) {
        cx = r.x + r.width;
        cy = r.y;
        ch = r.height;
    }
    caret->render(g, cx, cy, 2, ch);
    caretPhase += 0.314f;
    g->setAlpha(oldAlpha);
    g->popColor();
}

}  // namespace qv
