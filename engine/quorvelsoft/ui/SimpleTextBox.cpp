#include "engine/quorvelsoft/ui/SimpleTextBox.h"

#include <algorithm>
#include <cstdio>

#include "engine/quorvelsoft/ui/TextLayerClickInfo.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"

namespace qv {

namespace {

// -(value within 0..upper), an upper end below 0 counting as 0.
float scrolledOffset(float value, float upper) {
    return -std::clamp(value, 0.0f, std::max(upper, 0.0f));
}

}  // namespace

SimpleTextBox::SimpleTextBox(unsigned short width, unsigned short height)
    : UICompoment(width, height), textLayer(static_cast<float>(width), 0) {
    setBackground(new UILayerRect(UILayerRect::STYLE_NULL));
    clipChildren = true;
}

SimpleTextBox::~SimpleTextBox() = default;

SimpleTextBox* SimpleTextBox::create(unsigned short width, unsigned short height) {
    auto* box = new SimpleTextBox(width, height);
    if (box->init()) {
        box->autorelease();
        return box;
    }
    box->release();
    return nullptr;
}

void SimpleTextBox::setSize(unsigned int width, unsigned int height) {
    UICompoment::setSize(width, height);
    textLayer.setWidth(static_cast<float>(width));
}

void SimpleTextBox::appendText(const AttributedString& text) { textLayer.appendText(text); }

void SimpleTextBox::clear() { textLayer.removeText(0, textLayer.getTextRef().length()); }

float SimpleTextBox::getTextWidth() { return textLayer.getWidth(); }

float SimpleTextBox::getTextHeight() { return textLayer.getHeight(); }

float SimpleTextBox::setScrollX(float x) {
    if (scrollX) offset.x = scrolledOffset(x, textLayer.getWidth() - static_cast<float>(getWidth()));
    return offset.x;
}

float SimpleTextBox::setScrollY(float y) {
    if (scrollY) offset.y = scrolledOffset(y, textLayer.getHeight() - static_cast<float>(getHeight()));
    return offset.y;
}

void SimpleTextBox::onTextClicked(const TouchEvent* /*event*/, const TextLayerClickInfo* /*info*/) {}

void SimpleTextBox::drawBackground(Graphics2D* g) {
    UICompoment::drawBackground(g);
    textLayer.render(g, offset.x, offset.y, static_cast<float>(getWidth()),
                     static_cast<float>(getHeight()), -offset.x, -offset.y);
}

void SimpleTextBox::onTouchBegan(const TouchEvent* event) {
    if (!event) return;
    dragging = true;
    touchStart = event->localPoint;
    startOffset = offset;
    TextLayerClickInfo info;
    if (textLayer.hitTest(event->localPoint.x - offset.x, event->localPoint.y - offset.y, &info)) {
        onTextClicked(event, &info);
    }
}

void SimpleTextBox::onTouchMoved(const TouchEvent* event) {
    if (!dragging || !event) return;
    if (scrollX) offset.x = startOffset.x + (event->localPoint.x - touchStart.x);
    if (scrollY) offset.y = startOffset.y + (event->localPoint.y - touchStart.y);
}

void SimpleTextBox::onTouchEnded(const TouchEvent* /*event*/) { dragging = false; }

void SimpleTextBox::onTouchCancelled(const TouchEvent* /*event*/) {
    std::puts("onTouchCancelled");
}

}  // namespace qv
