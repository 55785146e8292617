// Common attributes of layout components, search by name, removal of what
// screens add at run time, and the light drawing transform.
#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/nodes/SGNode.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "engine/quorvelsoft/uiedit/UECanvas.h"
#include "engine/quorvelsoft/uiedit/UERoot.h"
#include "tests/engine/quorvelsoft/uiedit/UIEditTestSupport.h"

namespace {

// Fixture for what layout components have in common: attributes, touch flags, name search,
// clean-up of run-time children and drawing under scale. It adds nothing to LayoutFixture except a
// suite name of its own.
class UEComponentTest : public uiedittest::LayoutFixture {};

using sg2dtest::RGBA;
using uiedittest::kGreen;
using uiedittest::kRed;

}  // namespace

TEST_F(UEComponentTest, VisibilityAndSize) {
    auto* root = build(wrap(element("UECanvas", "name=\"hidden\" width=\"30\" height=\"4a\"") +
                            element("UECanvas", "name=\"shown\" visible=\"True\" x=\"3.5\" y=\"4\"")));
    auto* hidden = child<qv_uiedit::UECanvas>(root, "hidden");
    auto* shown = child<qv_uiedit::UECanvas>(root, "shown");
    ASSERT_TRUE(hidden && shown);
    // A component with no visible attribute starts hidden. The value "True" with a capital is
    // accepted as well as "true".
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(hidden->getWidth(), 30);
    EXPECT_EQ(hidden->getHeight(), 65535);  // malformed reads -1, cut to 16 bits
    // A missing size reads as 0. Sizes are whole numbers, while positions keep their fraction, as
    // the 3.5 below shows.
    EXPECT_EQ(shown->getWidth(), 0);
    EXPECT_EQ(shown->getPositionX(), 3.5f);
    EXPECT_EQ(shown->getPositionY(), 4.0f);
    // With no anchor in the layout the component reports 4, and with no layer element it has no
    // background.
    EXPECT_EQ(shown->getUIAnchor(), 4);
    EXPECT_EQ(shown->getBackground(), nullptr);
    EXPECT_EQ(shown->getTypeTag(), "com.z2u.studio.ui.edit.gui.UECanvas");
}

TEST_F(UEComponentTest, TouchFlags) {
    // The rows fit one rule. Without a lock attribute, touch needs enable and enable_focus, and
    // children need enable and enable_childs. When lock is present, even empty, enable alone
    // decides touch and enable_childs alone decides the children. So row two has enable false and
    // still lets its children be touched.
    struct Case {
        const char* attrs;
        bool touch, children;
    } cases[] = {
        {"enable=\"false\" enable_focus=\"true\" enable_childs=\"true\"", false, false},
        {"lock=\"\" enable=\"false\" enable_childs=\"true\"", false, true},
        {"lock=\"x\" enable=\"true\"", true, false},
        {"enable=\"true\" enable_focus=\"true\" enable_childs=\"false\"", true, false},
        {"enable=\"true\" enable_childs=\"true\"", false, true},
    };
    for (const Case& c : cases) {
        auto* root = build(wrap(element("UECanvas", std::string("name=\"c\" ") + c.attrs)));
        auto* k = child<qv_uiedit::UECanvas>(root, "c");
        ASSERT_NE(k, nullptr);
        // The attributes are printed on failure to tell which row broke, as the rows share one
        // test.
        EXPECT_EQ(k->isTouchEnabled(), c.touch) << c.attrs;
        EXPECT_EQ(k->isChildrenTouchEnabled(), c.children) << c.attrs;
    }
}

TEST_F(UEComponentTest, FindChildByName) {
    // The tree has three components named "twin": tag 1 and tag 2 directly under the root, and tag
    // 7 inside "box".
    const std::string deep = element("UECanvas", "name=\"box\" userTag=\"1\"",
                                     "<childs>" + element("UECanvas", "name=\"deep\" userTag=\"9\"") +
                                         element("UECanvas", "name=\"twin\" userTag=\"7\"") + "</childs>");
    auto* root = dynamic_cast<qv_uiedit::UERoot*>(
        build(wrap(element("UECanvas", "name=\"twin\" userTag=\"1\"") + deep +
                   element("UECanvas", "name=\"twin\" userTag=\"2\" userData=\"later\""))));
    ASSERT_NE(root, nullptr);
    qv_uiedit::UEComponent* twin = root->findChildByName("twin", false);
    ASSERT_NE(twin, nullptr);
    // Among direct children of the same name the last one wins, so tag 2 is found and not tag 1.
    EXPECT_EQ(twin->getUserTag(), 2);
    EXPECT_EQ(twin->getUserDataText(), "later");
    // With false the search stays with direct children, so "deep" inside "box" is found only with
    // true.
    EXPECT_EQ(root->findChildByName("deep", false), nullptr);
    ASSERT_NE(root->findChildByName("deep", true), nullptr);
    EXPECT_EQ(root->findChildByName("deep", true)->getUserTag(), 9);
    // A direct child wins over a deeper one of the same name.
    EXPECT_EQ(root->findChildByName("twin", true)->getUserTag(), 2);
    EXPECT_EQ(root->findChildByName("nothing", true), nullptr);
}

TEST_F(UEComponentTest, RemoveRuntimeChildrenKeepsTheLayoutTree) {
    auto* root = dynamic_cast<qv_uiedit::UERoot*>(
        build(wrap(element("UEButton", "name=\"b\" width=\"40\" height=\"20\" text=\"Go\"") +
                   element("UECanvas", "name=\"c\"", "<childs>" + element("UECanvas", "name=\"cc\"") + "</childs>"))));
    auto* button = child<qv_uiedit::UEButton>(root, "b");
    auto* canvas = child<qv_uiedit::UECanvas>(root, "c");
    ASSERT_TRUE(button && canvas);
    // One plain node is added at each place: in the button, in the canvas and in the root itself.
    button->addChild(sg2d::SGNode::create());
    canvas->addChild(sg2d::SGNode::create());
    root->addChild(sg2d::SGNode::create());
    // The button's two children are its own label and the added node.
    EXPECT_EQ(button->getChildrenCount(), 2u);
    // With false only the root's own added node goes. The root drops from 3 children to 2, and the
    // button keeps both of its own.
    root->removeRuntimeChildren(false);
    EXPECT_EQ(root->getChildrenCount(), 2u);
    EXPECT_EQ(button->getChildrenCount(), 2u);
    // With true the clean-up goes down the tree. What the layout made must survive it, including
    // the label, which the button created itself and which has no element in the layout.
    root->removeRuntimeChildren(true);
    ASSERT_EQ(button->getChildrenCount(), 1u);
    EXPECT_EQ(button->getChildren()->objectAtIndex(0), static_cast<sg2d::SGObject*>(button->getLabel()));
    EXPECT_EQ(canvas->getChildrenCount(), 1u);
    EXPECT_NE(root->findChildByName("cc", true), nullptr);
}

// Unscaled, the canvas covers 10..29 both ways, so (35, 35) lies outside it. Doubled to 40 pixels
// it reaches that point, which makes this pixel tell whether the scale was applied.
TEST_F(UEComponentTest, LightTransformIgnoresScaleUntilOpacityChanged) {
    const std::string layout = "<layout style=\"COLOR\" bgc=\"ffff0000\"/>";
    auto* root = build(wrap(element("UECanvas", "name=\"c\" visible=\"true\" x=\"10\" y=\"10\" width=\"20\" height=\"20\"",
                                    layout)));
    auto* c = child<qv_uiedit::UECanvas>(root, "c");
    ASSERT_NE(c, nullptr);
    c->setScale(2.0f);
    frame();
    EXPECT_EQ(at(15, 15), kRed);
    EXPECT_NE(at(35, 35), kRed);
    // Marking the opacity as modified makes the next frame draw with the scale. The scale itself
    // was set before and is not touched again.
    c->setOpacityModified(true);
    frame();
    EXPECT_EQ(at(35, 35), kRed);
    (void)kGreen;
}
