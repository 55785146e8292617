// A read-only multi-line rich-text component: a component of fixed size
// holding a TextLayer as wide as itself, clipped to its rectangle. A finger
// drags the text along the enabled axes (vertical only by default; a drag
// is not limited and the text stays where it is released); setScrollX /
// setScrollY place it within its range. A touch that begins on a character
// reports that character and its style to onTextClicked, where a subclass
// handles link values.
//
//   qv::SimpleTextBox* box = qv::SimpleTextBox::create(200, 120);
//   box->appendText(*rich);
//   box->setScrollY(box->getTextHeight());   // show the end
#pragma once

#include "engine/quorvelsoft/graphics/Point2D.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "engine/quorvelsoft/ui/UICompoment.h"

namespace qv {

class TextLayerClickInfo;

class SimpleTextBox : public UICompoment {
public:
    SimpleTextBox(unsigned short width, unsigned short height);
    ~SimpleTextBox() override;

    static SimpleTextBox* create(unsigned short width, unsigned short height);

    void onTouchBegan(const TouchEvent* event) override;
    void onTouchMoved(const TouchEvent* event) override;
    void onTouchEnded(const TouchEvent* event) override;
    void onTouchCancelled(const TouchEvent* event) override;
    void drawBackground(Graphics2D* g) override;
    void setSize(unsigned int width, unsigned int height) override;

    // Both answer the resulting offset (unchanged when the axis is off).
    virtual float setScrollX(float x);
    virtual float setScrollY(float y);
    virtual float getTextWidth();
    virtual float getTextHeight();
    // A touch began on a character; empty here.
    virtual void onTextClicked(const TouchEvent* event, const TextLayerClickInfo* info);

    void appendText(const AttributedString& text);
    void clear();
    TextLayer* getTextLayer() { return &textLayer; }

    bool isScrollXEnabled() const { return scrollX; }
    bool isScrollYEnabled() const { return scrollY; }
    void setScrollXEnabled(bool enabled) { scrollX = enabled; }
    void setScrollYEnabled(bool enabled) { scrollY = enabled; }
    const Point2D& getOffset() const { return offset; }
    bool isDragging() const { return dragging; }

protected:
    bool scrollX = false;
    bool scrollY = true;
    TextLayer textLayer;
    Point2D offset;
    Point2D startOffset;
    bool dragging = false;
    Point2D touchStart;
};

}  // namespace qv
