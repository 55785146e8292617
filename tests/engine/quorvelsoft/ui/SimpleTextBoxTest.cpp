// The rich-text box: scrolling within the text's range, dragging without
// limits, taps on characters, clipping and re-wrapping. Its glyphs are
// inline pictures of known sizes, so the geometry does not depend on fonts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/quorvelsoft/ui/SimpleTextBox.h"
#include "engine/quorvelsoft/ui/TextLayerClickInfo.h"
#include "support/qv/QVTestRoots.h"
#include "tests/engine/quorvelsoft/texture/QVTexTestSupport.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

using qv::AttributedString;
using qv::SimpleTextBox;
using qv::TextAttribute;
using sg2dtest::RGBA;

namespace {

class ClickBox : public SimpleTextBox {
public:
    static ClickBox* make(unsigned short w, unsigned short h) {
        auto* b = new ClickBox(w, h);
        b->init();
        b->setTouchEnabled(true);
        b->autorelease();
        return b;
    }
    void onTextClicked(const qv::TouchEvent*, const qv::TextLayerClickInfo* info) override {
        clicked.push_back(info->index);
        links.push_back(info->attribute.link);
    }
    std::vector<int> clicked;
    std::vector<std::string> links;

private:
    ClickBox(unsigned short w, unsigned short h) : SimpleTextBox(w, h) {}
};

class SimpleTextBoxTest : public uitest::UIFixture {
protected:
    void SetUp() override {
        uitest::UIFixture::SetUp();
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("g.png"), qvtex::solidPNG(10, 16, 0, 255, 0, 255)));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("s.png"), qvtex::solidPNG(10, 8, 255, 0, 0, 255)));
    }
    // n pictures of one kind ("g" 10 x 16 green, "s" 10 x 8 red).
    AttributedString pics(int n, const char* kind, const std::string& link = "") {
        TextAttribute a = TextAttribute::defaultAttribute();
        a.img = std::string("res://") + kind + ".png";
        a.link = link;
        return AttributedString(qv::U32String(static_cast<size_t>(n), '*'), a);
    }
    // Line feeds of size 16: n empty lines, 16 high each.
    AttributedString feeds(int n) {
        TextAttribute a = TextAttribute::defaultAttribute();
        a.size = 16;
        return AttributedString(qv::U32String(static_cast<size_t>(n), 10u), a);
    }
    RGBA at(int x, int y) { return sg2dtest::readPixel(x, kH - 1 - y); }
    qvtest::QVTestRoots roots;
};

const RGBA kBoxGreen{0, 255, 0, 255};

}  // namespace

TEST_F(SimpleTextBoxTest, ScrollStaysWithinTheTextsRange) {
    SimpleTextBox* box = place(SimpleTextBox::create(200, 50), 0, 0);
    box->appendText(feeds(10));
    ASSERT_EQ(box->getTextHeight(), 160);
    struct Case {
        float y, offset;
    } cases[] = {{50, -50}, {-10, 0}, {110, -110}, {500, -110}, {0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(box->setScrollY(c.y), c.offset) << c.y;
        EXPECT_EQ(box->getOffset().y, c.offset) << c.y;
    }
    EXPECT_EQ(box->setScrollX(30), 0) << "horizontal scrolling is off by default";
    box->setScrollXEnabled(true);
    EXPECT_EQ(box->setScrollX(30), 0) << "the text is no wider than the box";
    box->clear();
    EXPECT_EQ(box->setScrollY(20), 0) << "a text shorter than the box does not scroll";
}

TEST_F(SimpleTextBoxTest, DragMovesTheTextWithoutLimitAndClipsIt) {
    ClickBox* box = place(ClickBox::make(100, 50), 0, 0);
    box->appendText(feeds(2));
    box->appendText(pics(3, "g"));  // row 2: y 32 to 48
    down(50, 40);
    moveTo(58, 10);
    EXPECT_EQ(box->getOffset().y, -30);
    EXPECT_EQ(box->getOffset().x, 0) << "no horizontal drag by default";
    up(58, 10);
    EXPECT_FALSE(box->isDragging());
    frame();
    EXPECT_EQ(at(5, 3), kBoxGreen);
    EXPECT_EQ(at(5, 17), kBoxGreen);
    EXPECT_NE(at(5, 19), kBoxGreen);

    down(50, 45);
    moveTo(50, -255);  // far past the end: not limited
    up(50, -255);
    EXPECT_EQ(box->getOffset().y, -330);
    frame();
    EXPECT_NE(at(5, 5), kBoxGreen);
    // The box clips: a picture below the box does not show under it.
    box->setScrollY(0);
    box->setSize(100, 40);
    frame();
    EXPECT_EQ(at(5, 35), kBoxGreen);
    EXPECT_NE(at(5, 42), kBoxGreen) << "cut at the box's bottom edge";
}

TEST_F(SimpleTextBoxTest, TapsOnCharactersReachTheHookAndGapsDoNot) {
    ClickBox* box = place(ClickBox::make(100, 60), 10, 10);
    box->appendText(pics(1, "g", "first"));
    box->appendText(pics(1, "s", "short"));
    // Row 0 is 16 high; the short picture fills only its lower half.
    tap(15, 12);
    tap(25, 22);
    tap(25, 12);  // above the short picture
    tap(15, 30);  // below the last line
    EXPECT_EQ(box->clicked, (std::vector<int>{0, 1}));
    EXPECT_EQ(box->links, (std::vector<std::string>{"first", "short"}));
    box->appendText(feeds(1));
    box->appendText(pics(1, "g", "second"));
    box->setScrollY(10);
    tap(15, 10 + 20);  // row 1 (16..32) seen at 6..22
    EXPECT_EQ(box->links.back(), "second");
}

TEST_F(SimpleTextBoxTest, ResizingReWrapsTheText) {
    SimpleTextBox* box = place(SimpleTextBox::create(100, 40), 0, 0);
    box->appendText(pics(15, "g"));
    EXPECT_EQ(box->getTextLayer()->getLineCount(), 2);
    box->setSize(50, 40);
    EXPECT_EQ(box->getTextWidth(), 50);
    EXPECT_EQ(box->getTextLayer()->getLineCount(), 3);
    EXPECT_EQ(box->getTextHeight(), 48);
}
