/*
 * Joins a text input to the scroll view that holds it: each change of the text goes to the base
 * class first, then grow() resizes the input, refreshes the view's bounds and scrolls. Opening and
 * closing do not follow the usual focus calls but the end of a tap, which calls the
 * SimpleTextInputArea versions directly and records the state in expanded. Without an owner the
 * input still takes text, but grow() does nothing.
 */
#include "game/ui/ComboxTextInputArea.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"

namespace quorvel {

ComboxTextInputArea::ComboxTextInputArea(int width, int height) : TextInputAreaUI(width, height) {}

ComboxTextInputArea::~ComboxTextInputArea() = default;

ComboxTextInputArea* ComboxTextInputArea::create(int width, int height, qv::UIScrollView* view) {
    auto* t = new ComboxTextInputArea(width, height);
    t->init();
    t->autorelease();
    t->owner = view;
    if (view) {
        t->setPosition(sg2d::SGPoint(0, 0));
        view->addContent(t);
    }
    return t;
}

// The view's height is the lower limit: in a view 80 high, text of 50 gives 80 and text of 120
// gives 120. The scroll aims at the text's height while expanded and at 0 otherwise.
void ComboxTextInputArea::grow(float height) {
    if (!owner) return;
    const float ownerHeight = owner->getContentSize().height;
    const float w = owner->getContentSize().width;
    const float h = std::max(height, ownerHeight);
    // A negative float has no defined conversion to unsigned, so sizes are held at 0 first.
    setSize(static_cast<unsigned>(w > 0 ? w : 0), static_cast<unsigned>(h > 0 ? h : 0));
    sg2d::SGLogDebug("ComboxTextInputArea: =============%f %f", w, h);
    owner->updateContentBounds();
    owner->scrollTo(w / 2, expanded ? textLayer.getHeight() : 0, true);
}

sg2d::SGNode* ComboxTextInputArea::hitTestTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) {
    // Marks the base's hit test, so a focus loss raised inside it is ignored by onLostFocus() and
    // the tap's end still finds expanded as it was.
    hitTesting = true;
    sg2d::SGNode* hit = TextInputAreaUI::hitTestTouchBegan(touch, event);
    hitTesting = false;
    return hit;
}

void ComboxTextInputArea::touchMovedCaptured(sg2d::SGTouch* touch, sg2d::SGEvent* event) {
    TextInputAreaUI::touchMovedCaptured(touch, event);
}

void ComboxTextInputArea::touchEndedCaptured(sg2d::SGTouch* touch, sg2d::SGEvent* event) {
    if (isTouchEnabled()) {
        if (expanded) {
            qv::SimpleTextInputArea::onLostFocus();
            expanded = false;
        } else if (!owner || !owner->isScrolling()) {
            qv::SimpleTextInputArea::onFocused();
            // Set before grow(), which reads it to choose the scroll target.
            expanded = true;
            grow(textLayer.getHeight());
        }
    }
    TextInputAreaUI::touchEndedCaptured(touch, event);
}

// Empty on purpose of the tap logic: gaining focus by itself opens nothing, touchEndedCaptured()
// does.
void ComboxTextInputArea::onFocused() {}

void ComboxTextInputArea::onLostFocus() {
    if (hitTesting) return;
    qv::SimpleTextInputArea::onLostFocus();
    expanded = false;
}

void ComboxTextInputArea::insertText(const char* text, int length) {
    TextInputAreaUI::insertText(text, length);
    // A leading line break adds one average line to the height: 3 lines of 60 in total give 60 +
    // 20 = 80. The line count is checked first because it is the divisor.
    if (text && length > 0 && text[0] == '\n' && textLayer.getLineCount() > 0) {
        grow(textLayer.getHeight() + textLayer.getHeight() / static_cast<float>(textLayer.getLineCount()));
    } else {
        grow(textLayer.getHeight());
    }
}

void ComboxTextInputArea::deleteBackward() {
    TextInputAreaUI::deleteBackward();
    grow(textLayer.getHeight());
}

void ComboxTextInputArea::textinputControlWillOk(const char* text, int length) {
    TextInputAreaUI::textinputControlWillOk(text, length);
    grow(textLayer.getHeight());
}

void ComboxTextInputArea::setText(const std::string& text) {
    TextInputAreaUI::setText(text);
    grow(textLayer.getHeight());
}

}  // namespace quorvel
