// Canvas texts: the left and centre labels, where they sit, and when they
// are made again or only take the new text.
#include "game/ui/UEPCanvas.h"

#include <gtest/gtest.h>

#include "engine/labels/SGLabelTTF.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

// Puts texts on canvases of a chosen size and reads the labels back as child nodes. Left and
// centre text follow the same rule: the first call makes a label under a fixed tag, later calls
// change its string, and the recreate flag swaps it for a new one. makeCanvas() returns an
// autoreleased canvas, so a test hands it to place() at once to keep it alive. The last test looks
// at drawn pixels instead of node values.
ui::UEPCanvas* makeCanvas(int w, int h) {
    auto* c = new ui::UEPCanvas();
    c->init();
    c->setSize(static_cast<unsigned>(w), static_cast<unsigned>(h));
    c->autorelease();
    return c;
}

class UEPCanvasTest : public uitest::UIFixture {};

TEST_F(UEPCanvasTest, LeftTextSitsAtTheLeftEdgeAndIsReusedUnlessRecreated) {
    ui::UEPCanvas* c = place(makeCanvas(120, 41), 0, 0);
    // Recreate is false, but there is no label to reuse yet, so one is made all the same.
    c->setLeftText(false, "first", sg2d::sgc3(255, 255, 0), false, 1);
    sg2d::SGLabelTTF* label = c->getLeftLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getTag(), ui::UEPCanvas::kLeftTextTag);
    EXPECT_STREQ(label->getString(), "first");
    EXPECT_FLOAT_EQ(label->getPosition().x, 3);
    EXPECT_FLOAT_EQ(label->getPosition().y, 20) << "integer halving of 41";
    EXPECT_FLOAT_EQ(label->getAnchorPoint().x, 0);
    EXPECT_FLOAT_EQ(label->getAnchorPoint().y, 0.5f);
    // The label is flipped vertically, so code that reads or changes its scale has to expect a
    // negative y.
    EXPECT_FLOAT_EQ(label->getScaleY(), -1);
    EXPECT_FLOAT_EQ(label->getDimensions().width, 120);
    EXPECT_EQ(label->getHorizontalAlignment(), 1);
    EXPECT_EQ(label->getColor().g, 255);
    EXPECT_EQ(label->getColor().b, 0);
    EXPECT_EQ(label->getOutlineStyle(), 0);

    // Colour, outline and alignment differ from the first call but do not reach the reused label.
    // To change them, a caller has to pass recreate as true.
    c->setLeftText(false, "second", sg2d::sgc3(0, 0, 0), true, 0);
    EXPECT_EQ(c->getLeftLabel(), label) << "without recreate only the text changes";
    EXPECT_STREQ(label->getString(), "second");

    c->setLeftText(true, "third", sg2d::sgc3(255, 255, 255), true, 0);
    sg2d::SGLabelTTF* outlined = c->getLeftLabel();
    ASSERT_NE(outlined, nullptr);
    EXPECT_STREQ(outlined->getString(), "third");
    // The outline flag is now true and takes effect because the label is made again: white text
    // and a black outline, both with full alpha.
    EXPECT_EQ(outlined->getOutlineStyle(), 8);
    EXPECT_EQ(outlined->getTextColor(), 0xFFFFFFFFu);
    EXPECT_EQ(outlined->getOutlineColor(), 0xFF000000u);
    EXPECT_EQ(c->getChildrenCount(), 1u) << "the old label went";
}

TEST_F(UEPCanvasTest, CenterStringMakesAWhiteCentredLabelOnce) {
    ui::UEPCanvas* c = place(makeCanvas(101, 40), 0, 0);
    c->setCenterString("3 / 10");
    sg2d::SGLabelTTF* label = c->getCenterLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getTag(), ui::UEPCanvas::kCenterTextTag);
    // Integer halving again: 101 / 2 gives 50, not 50.5.
    EXPECT_FLOAT_EQ(label->getPosition().x, 50);
    EXPECT_FLOAT_EQ(label->getPosition().y, 20);
    EXPECT_FLOAT_EQ(label->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(label->getFontSize(), 16);
    EXPECT_EQ(label->getColor().r, 255);
    EXPECT_EQ(label->getColor().g, 255);
    c->setCenterString("4 / 10");
    EXPECT_EQ(c->getCenterLabel(), label);
    EXPECT_STREQ(label->getString(), "4 / 10");
    c->setCenterText(true, "big", sg2d::sgc3(255, 0, 0), 0, 24, "Arial");
    ASSERT_NE(c->getCenterLabel(), nullptr);
    // The old pointer is compared and not read, since its label may be gone by now.
    EXPECT_NE(c->getCenterLabel(), label);
    EXPECT_FLOAT_EQ(c->getCenterLabel()->getFontSize(), 24);
    // One child means that the new label took the old one's place and was not added beside it.
    EXPECT_EQ(c->getChildrenCount(), 1u);
}

TEST_F(UEPCanvasTest, ANonLabelUnderTheTagStaysAndANewLabelIsAdded) {
    ui::UEPCanvas* c = place(makeCanvas(100, 40), 0, 0);
    sg2d::SGNode* other = sg2d::SGNode::create();
    // A plain node takes the tag that the left label is looked up by. The canvas must check the
    // type before it treats the node as a label, and must not remove what it did not make.
    c->addChild(other, 0, ui::UEPCanvas::kLeftTextTag);
    c->setLeftText(false, "text", sg2d::sgc3(255, 255, 255), false, 0);
    EXPECT_EQ(other->getParent(), c);
    EXPECT_EQ(c->getChildrenCount(), 2u);
}

TEST_F(UEPCanvasTest, LeftTextIsDrawnInsideItsCanvas) {
    // The canvas covers y 30 to 90 in view coordinates. Pixel rows are counted from the other end
    // of the 120 high target, so its band starts at row 120 - 90 = 30.
    ui::UEPCanvas* c = place(makeCanvas(160, 60), 0, 30);
    c->setLeftText(true, "HHHH", sg2d::sgc3(255, 255, 255), false, 0);
    frame();
    // White text pixels within the canvas band, none above or below it.
    const int inside = sg2dtest::countPixels(0, 120 - 90, 160, 60, sg2dtest::RGBA{255, 255, 255, 255}, 60);
    // Counts the strip of view y 0 to 30, next to the canvas, which starts at pixel row 120 - 30 =
    // 90. Text placed or flipped wrongly would spill into it.
    const int outside = sg2dtest::countPixels(0, 120 - 30, 160, 30, sg2dtest::RGBA{255, 255, 255, 255}, 60);
    // The bound is loose, because the exact number of pixels depends on the font.
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

}  // namespace
