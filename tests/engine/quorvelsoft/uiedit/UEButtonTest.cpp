// Buttons, toggle buttons, labels, check boxes and gauges: their looks read
// back as pixels, their states and their inner labels.
#include <gtest/gtest.h>

#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "engine/quorvelsoft/uiedit/UECheckBox.h"
#include "engine/quorvelsoft/uiedit/UEGauge.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "engine/quorvelsoft/uiedit/UEToggleButton.h"
#include "tests/engine/quorvelsoft/uiedit/UIEditTestSupport.h"

namespace {

using sg2dtest::RGBA;
using uiedittest::kBlue;
using uiedittest::kGreen;
using uiedittest::kRed;

// Fixture for the button, toggle button, label and check box tests, and the base of the gauge
// cases further down. A test assembles layout text with element and wrap, lets build turn it into
// a component tree and fetches the parts by name with child. It then checks getters, or draws with
// frame and reads single pixels with at. Touches are fed in with down, moveTo and up at the same
// coordinates. Pixels show the last frame drawn, so a state change needs another frame before its
// look can be checked.
class UEButtonTest : public uiedittest::LayoutFixture {
protected:
    // Writes one self-closing layer element of a plain colour. The tag chooses the state the layer
    // serves, such as layout_down for the pressed look. The colour has alpha first, so "ff00ff00"
    // is opaque green. Both strings are pasted in unescaped and must hold no quotes or markup.
    static std::string colour(const char* tag, const char* argb) {
        return std::string("<") + tag + " style=\"COLOR\" bgc=\"" + argb + "\"/>";
    }
};

}  // namespace

TEST_F(UEButtonTest, PressedTextAndRelease) {
    // The button covers x 10..69 and y 10..39, so a touch at (20, 20) hits it and one at (100,
    // 100) misses.
    auto* root = build(wrap(element("UEButton", "name=\"b\" visible=\"true\" enable=\"true\" enable_focus=\"true\" "
                                                "width=\"60\" height=\"30\" x=\"10\" y=\"10\" text=\"Go\" textDown=\"\"")));
    auto* b = child<qv_uiedit::UEButton>(root, "b");
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->getLabel(), nullptr);
    frame();
    down(20, 20);
    EXPECT_TRUE(b->isPressed());
    // An empty textDown does not blank a pressed button: the normal text stays.
    EXPECT_STREQ(b->getLabel()->getString(), "Go");
    // While the button is held, a new pressed text reaches the label at once.
    b->setTextDown("Going");
    EXPECT_STREQ(b->getLabel()->getString(), "Going");
    // Emptying it again leaves the label as it is, since an empty pressed text puts nothing in its
    // place. The label goes back to "Go" on the release.
    b->setTextDown("");
    EXPECT_STREQ(b->getLabel()->getString(), "Going");
    // Off the button: released, and coming back does not press it again.
    moveTo(100, 100);
    EXPECT_FALSE(b->isPressed());
    EXPECT_STREQ(b->getLabel()->getString(), "Go");
    moveTo(20, 20);
    EXPECT_FALSE(b->isPressed());
    up(20, 20);
    EXPECT_FALSE(b->isPressed());
    // With the button up, setText changes both the stored text and what the label shows.
    b->setText("Stop");
    EXPECT_EQ(b->getText(), "Stop");
    EXPECT_STREQ(b->getLabel()->getString(), "Stop");
}

TEST_F(UEButtonTest, DisabledButtonDrawsOnlyItsDisabledLayer) {
    // The 10 x 10 blue picture sits in the top left corner, so local (2, 2) samples the picture
    // and local (30, 15) samples the layer behind it.
    writePicture("up.png", 10, 10, 0, 0, 255);
    const std::string inner = colour("layout", "ff00ff00") + colour("layout_down", "ff0000ff") +
                              colour("disable_layout", "ffff0000");
    // Both buttons carry the same three layers and the same picture. The first has no enable
    // attribute and so counts as disabled.
    auto* root = build(wrap(element("UEButton", "name=\"off\" visible=\"true\" width=\"40\" height=\"20\" "
                                                "imageTextUp=\"up.png\" imageAnchor=\"L_T\"", inner) +
                            element("UEButton", "name=\"on\" visible=\"true\" enable=\"true\" enable_focus=\"true\" "
                                                "y=\"40\" width=\"40\" height=\"20\" imageTextUp=\"up.png\" "
                                                "imageAnchor=\"L_T\"", inner)));
    auto* off = child<qv_uiedit::UEButton>(root, "off");
    auto* on = child<qv_uiedit::UEButton>(root, "on");
    ASSERT_TRUE(off && on);
    // Pressing the disabled button from code must not bring up its blue layout_down layer or its
    // picture: both samples stay red.
    off->setPressed(true);
    frame();
    EXPECT_EQ(at(2, 2), kRed);
    EXPECT_EQ(at(30, 15), kRed);
    // The second button starts at y 40, so these are its local points (2, 2) and (30, 15).
    EXPECT_EQ(at(2, 42), kBlue);    // the picture
    EXPECT_EQ(at(30, 55), kGreen);  // the normal layer
    on->setPressed(true);
    frame();
    EXPECT_EQ(at(30, 55), kBlue);  // the pressed layer
}

TEST_F(UEButtonTest, LabelAlignment) {
    // The first button names no text_anchor and shows the default, the second is anchored top left
    // with offsets 3 and 4.
    auto* root = build(wrap(element("UEButton", "name=\"c\" width=\"60\" height=\"30\" text=\"A\"") +
                            element("UEButton", "name=\"lt\" width=\"60\" height=\"30\" text=\"A\" text_anchor=\"L_T\" "
                                                "text_offset_x=\"3\" text_offset_y=\"4\"")));
    auto* c = child<qv_uiedit::UEButton>(root, "c");
    auto* lt = child<qv_uiedit::UEButton>(root, "lt");
    ASSERT_TRUE(c && c->getLabel() && lt && lt->getLabel());
    // The label is drawn flipped top to bottom, which reverses the meaning of its vertical anchor:
    // for the top left button below, the top is 1 and not 0.
    EXPECT_EQ(c->getLabel()->getScaleY(), -1.0f);
    // Without an anchor the label is centred: half of 60 x 30 is (30, 15).
    EXPECT_EQ(c->getLabel()->getPosition().x, 30);
    EXPECT_EQ(c->getLabel()->getPosition().y, 15);
    EXPECT_EQ(c->getLabel()->getAnchorPoint().x, 0.5f);
    // getTextAnchor fills in the default of 4, the centre, where the layout names no anchor.
    EXPECT_EQ(c->getTextAnchor(), 4);
    // The start value of -5 makes the check for 0 fail if getTextLayout leaves the variable
    // unwritten.
    int anchor = -5, ox = 0, oy = 0;
    c->getTextLayout(&anchor, &ox, &oy);
    EXPECT_EQ(anchor, 0);  // reported as read, without the default
    // The offsets count from the corner the anchor names, here (0, 0), which gives (3, 4).
    EXPECT_EQ(lt->getLabel()->getPosition().x, 3);
    EXPECT_EQ(lt->getLabel()->getPosition().y, 4);
    EXPECT_EQ(lt->getLabel()->getAnchorPoint().x, 0.0f);
    EXPECT_EQ(lt->getLabel()->getAnchorPoint().y, 1.0f);  // flipped label: its top is anchor 1
    EXPECT_EQ(lt->getTextLayout(&anchor, &ox, &oy), "A");
    EXPECT_EQ(ox, 3);
    EXPECT_EQ(oy, 4);
}

// A toggle marked as checked in the layout takes its pressed layer without being touched. The
// state changes when the touch ends: it is still checked after down and unchecked after up.
TEST_F(UEButtonTest, CheckedToggleDrawsPressedFromTheFirstFrame) {
    const std::string inner = colour("layout", "ff00ff00") + colour("layout_down", "ffff0000");
    auto* root = build(wrap(element("UEToggleButton", "name=\"t\" visible=\"true\" enable=\"true\" enable_focus=\"true\" "
                                                      "width=\"40\" height=\"20\" isChecked=\"true\"", inner)));
    auto* t = child<qv_uiedit::UEToggleButton>(root, "t");
    ASSERT_NE(t, nullptr);
    frame();
    EXPECT_EQ(at(20, 10), kRed);
    down(20, 10);
    EXPECT_TRUE(t->isChecked());
    up(20, 10);
    EXPECT_FALSE(t->isChecked());
    frame();
    EXPECT_EQ(at(20, 10), kGreen);
}

TEST_F(UEButtonTest, LabelsTakeNoTouchesAndSwitchTheirOutline) {
    // The text mode is set ahead of build because build creates the labels.
    director->setLayoutTextMode(1);
    auto* root = build(wrap(
        element("UELabel", "name=\"plain\" visible=\"true\" enable=\"true\" enable_focus=\"true\" width=\"60\" "
                           "height=\"20\" text=\"Hi\" textColor=\"ff102030\" textBorderColor=\"ff000000\" "
                           "textBorderAlpha=\"0\"") +
        element("UELabel", "name=\"outlined\" width=\"60\" height=\"20\" text=\"Hi\" textColor=\"ff102030\" "
                           "textBorderColor=\"ff405060\" textBorderAlpha=\"50\" text_anchor=\"R_B\"")));
    auto* plain = child<qv_uiedit::UELabel>(root, "plain");
    auto* outlined = child<qv_uiedit::UELabel>(root, "outlined");
    ASSERT_TRUE(plain && plain->getLabel() && outlined && outlined->getLabel());
    // A label refuses touches for itself and its children even though the layout sets enable and
    // enable_focus.
    EXPECT_FALSE(plain->isTouchEnabled());
    EXPECT_FALSE(plain->isChildrenTouchEnabled());
    // Both labels name a border colour. The border alpha decides: 0 leaves the outline off, 50
    // turns it on.
    EXPECT_FALSE(plain->getLabel()->isStroke());
    // "ff102030" is alpha ff, red 10, green 20, blue 30, all in hex.
    EXPECT_EQ(plain->getLabel()->getColor().r, 0x10);
    EXPECT_EQ(plain->getLabel()->getColor().b, 0x30);
    EXPECT_TRUE(outlined->getLabel()->isStroke());
    EXPECT_EQ(outlined->getLabel()->getStrokeColor().r, 0x40);
    EXPECT_EQ(outlined->getText(), "Hi");
    // R_B puts the label at the lower right corner, which is the full size (60, 20), as y grows
    // downwards.
    EXPECT_EQ(outlined->getLabel()->getPosition().x, 60);
    EXPECT_EQ(outlined->getLabel()->getPosition().y, 20);
}

// A window draws its own picture in a label by clearing it first; the label
// is read and written after (the HUD's checks, a refresh): its text node
// went with the children, so the label holds none.
TEST_F(UEButtonTest, ALabelClearedOfItsChildrenForgetsItsTextNode) {
    director->setLayoutTextMode(1);
    auto* root = build(wrap(element("UELabel", "name=\"all\" width=\"60\" height=\"20\" text=\"Hi\"") +
                            element("UELabel", "name=\"one\" width=\"60\" height=\"20\" text=\"Hi\"") +
                            element("UELabel", "name=\"kept\" width=\"60\" height=\"20\" text=\"Hi\"")));
    auto* all = child<qv_uiedit::UELabel>(root, "all");
    auto* one = child<qv_uiedit::UELabel>(root, "one");
    auto* kept = child<qv_uiedit::UELabel>(root, "kept");
    ASSERT_TRUE(all && all->getLabel() && one && one->getLabel() && kept && kept->getLabel());
    // The text node can go in two ways, with all the component's children or by removing itself
    // from its parent. Both must leave getLabel null.
    all->removeAllChildrenWithCleanup(true);
    one->getLabel()->removeFromParent();
    // Another child going leaves the text node alone.
    sg2d::SGNode* picture = sg2d::SGNode::create();
    kept->addChild(picture);
    kept->removeChild(picture, true);
    for (qv_uiedit::UELabel* cleared : {all, one}) {
        EXPECT_EQ(cleared->getLabel(), nullptr);
        EXPECT_EQ(cleared->getText(), "");
        // With no text node these setters must do nothing. The text is not stored for later
        // either, so it still reads back empty.
        cleared->setText("Bye");
        cleared->setTextColor(qv::QVColor4F{1, 0, 0, 1});
        cleared->setBorderColor(qv::QVColor4F{0, 0, 1, 1});
        cleared->alignText(4);
        EXPECT_EQ(cleared->getText(), "");
    }
    ASSERT_NE(kept->getLabel(), nullptr);
    kept->setText("Bye");
    EXPECT_EQ(kept->getText(), "Bye");
    frame();
}

// A window that puts a text of its own on a button clears the button's
// children first: its press and its texts after that touch no freed label.
TEST_F(UEButtonTest, AButtonClearedOfItsChildrenForgetsItsLabel) {
    // The first button has a pressed text, so a press has a reason to write to the label that is
    // gone.
    auto* root = build(wrap(element("UEButton", "name=\"all\" visible=\"true\" enable=\"true\" enable_focus=\"true\" "
                                                "width=\"60\" height=\"30\" x=\"10\" y=\"10\" text=\"Go\" textDown=\"Going\"") +
                            element("UEButton", "name=\"one\" visible=\"true\" width=\"60\" height=\"30\" y=\"50\" text=\"Go\"")));
    auto* all = child<qv_uiedit::UEButton>(root, "all");
    auto* one = child<qv_uiedit::UEButton>(root, "one");
    ASSERT_TRUE(all && all->getLabel() && one && one->getLabel());
    all->removeAllChildrenWithCleanup(true);
    one->getLabel()->removeFromParent();
    // The window's own label, as the purchase order form adds one.
    all->addChild(sg2d::SGLabelTTF::create("0", "Arial", 16));
    frame();
    // The label added from outside is not taken for the button's own, so getLabel stays null.
    EXPECT_EQ(all->getLabel(), nullptr);
    EXPECT_EQ(one->getLabel(), nullptr);
    down(20, 20);
    EXPECT_TRUE(all->isPressed());
    up(20, 20);
    all->setText("Stop");
    one->setTextDown("Going");
    one->alignText(4, 1, 1);
    // A button keeps its text itself and returns it without a label, unlike UELabel, which reads
    // back empty.
    EXPECT_EQ(all->getText(), "Stop");
    frame();
}

// The check box changes state on down, whereas the toggle button waits for up.
TEST_F(UEButtonTest, CheckBoxFlipsWhenATouchBegins) {
    writePicture("on.png", 6, 6, 255, 0, 0);
    writePicture("off.png", 6, 6, 0, 255, 0);
    auto* root = build(wrap(element("UECheckBox", "name=\"cb\" visible=\"true\" width=\"40\" height=\"20\" "
                                                  "imagePathChecked=\"on.png\" imagePathUnchecked=\"off.png\" "
                                                  "imageAnchor=\"L_T\" imageOffsetX=\"0\" imageOffsetY=\"0\"")));
    auto* cb = child<qv_uiedit::UECheckBox>(root, "cb");
    ASSERT_NE(cb, nullptr);
    // The layout has no enable attribute here, yet the check box takes touches.
    EXPECT_TRUE(cb->isTouchEnabled());
    frame();
    EXPECT_EQ(at(2, 2), kGreen);
    down(10, 10);
    EXPECT_TRUE(cb->isChecked());
    // The release at (120, 100) is outside the 40 x 20 box and must neither undo the change nor
    // repeat it.
    up(120, 100);
    EXPECT_TRUE(cb->isChecked());
    frame();
    EXPECT_EQ(at(2, 2), kRed);
}

namespace {

// One gauge set-up and its expected look. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores. The two flags say whether the fill colour
// shows near the left and the right end.
struct GaugeCase {
    const char* name;
    const char* attrs;
    bool leftFilled, rightFilled;
};

// Derives from UEButtonTest to have its colour helper beside the case parameter.
class UEGaugeFill : public UEButtonTest, public ::testing::WithParamInterface<GaugeCase> {};

}  // namespace

// The gauge is 100 pixels wide, so one percent is one pixel. At 50 percent, filled from the left,
// the fill covers x 0..49: the sample at 2 is red and the one at 97 is not.
TEST_P(UEGaugeFill, FillsByValueAndOrientation) {
    const GaugeCase& c = GetParam();
    auto* root = build(wrap(element("UEGauge", std::string("name=\"g\" visible=\"true\" width=\"100\" height=\"10\" ") +
                                                   c.attrs,
                                    colour("custom_layout_up", "ffff0000"))));
    auto* g = child<qv_uiedit::UEGauge>(root, "g");
    ASSERT_NE(g, nullptr);
    frame();
    // Comparing with the flag asks only whether the fill is there, without fixing the colour of
    // the empty part.
    EXPECT_EQ(at(2, 5) == kRed, c.leftFilled);
    EXPECT_EQ(at(97, 5) == kRed, c.rightFilled);
}

// A maximum of 10 with a minimum of 110 is read as the range 10..110. In it 200 counts as full, 10
// as empty, and 10.9 is 0.9 percent, which is cut to 0. A range of 5..5 has no width to divide by
// and draws empty. Orientation is matched by its exact text: RIGTH_2_LEFT fills from the right,
// while RIGHT_2_LEFT is not recognised and fills from the left.
INSTANTIATE_TEST_SUITE_P(
    Gauges, UEGaugeFill,
    ::testing::Values(
        GaugeCase{"swappedFull", "gaugeMax=\"10\" gaugeMin=\"110\" gaugeValue=\"200\"", true, true},
        GaugeCase{"atMinimum", "gaugeMax=\"10\" gaugeMin=\"110\" gaugeValue=\"10\"", false, false},
        GaugeCase{"belowOnePercent", "gaugeMax=\"10\" gaugeMin=\"110\" gaugeValue=\"10.9\"", false, false},
        GaugeCase{"emptyRange", "gaugeMax=\"5\" gaugeMin=\"5\" gaugeValue=\"5\"", false, false},
        GaugeCase{"half", "gaugeMax=\"100\" gaugeMin=\"0\" gaugeValue=\"50\"", true, false},
        GaugeCase{"rightToLeft", "gaugeMax=\"100\" gaugeMin=\"0\" gaugeValue=\"50\" render_orientation=\"RIGTH_2_LEFT\"",
                  false, true},
        GaugeCase{"rightSpelledRight",
                  "gaugeMax=\"100\" gaugeMin=\"0\" gaugeValue=\"50\" render_orientation=\"RIGHT_2_LEFT\"", true,
                  false}),
    [](const ::testing::TestParamInfo<GaugeCase>& info) { return std::string(info.param.name); });

TEST_F(UEButtonTest, GaugeRangeIsPutInOrder) {
    auto* root = build(wrap(element("UEGauge", "name=\"g\" gaugeMax=\"10\" gaugeMin=\"110\" gaugeValue=\"10.9\"")));
    auto* g = child<qv_uiedit::UEGauge>(root, "g");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getMaximum(), 110);
    EXPECT_EQ(g->getMinimum(), 10);
    // (10.9 - 10) / 100 is 0.9 percent, and the fill percent is a whole number, so it reads 0.
    EXPECT_EQ(g->getFillPercent(), 0);
    EXPECT_FALSE(g->isTouchEnabled());
}
