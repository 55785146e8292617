// Image boxes, embedded layout files, text inputs, text boxes and scroll pans.
#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/nodes/SGNode.h"
#include "engine/quorvelsoft/ui/SimpleTextBox.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEFileNode.h"
#include "engine/quorvelsoft/uiedit/UEImageBox.h"
#include "engine/quorvelsoft/uiedit/UERoot.h"
#include "engine/quorvelsoft/uiedit/UEScrollPan.h"
#include "engine/quorvelsoft/uiedit/UETextBox.h"
#include "engine/quorvelsoft/uiedit/UETextInput.h"
#include "tests/engine/quorvelsoft/uiedit/UIEditTestSupport.h"

namespace {

using sg2dtest::RGBA;
using uiedittest::kGreen;
using uiedittest::kRed;

// Fixture for components that wrap another object: a picture, an embedded layout, a text box, a
// text input or a scroll view. The tests check how the outer component sizes, places and exposes
// what it wraps.
class UEContainersTest : public uiedittest::LayoutFixture {};

}  // namespace

TEST_F(UEContainersTest, FileNodeTakesItsEmbeddedRootsSize) {
    // The embedded files have to be in place before build, which loads them while it reads the
    // outer layout.
    installFixture("slot.gui.xml");
    installFixture("canvas_root.gui.xml");
    auto* root = build(wrap(element("UEFileNode", "name=\"f\" width=\"10\" height=\"10\" enable=\"true\" "
                                                  "enable_focus=\"true\" fileName=\"slot.gui.xml\"",
                                    "<childs>" + element("UECanvas", "name=\"own\"") + "</childs>") +
                            element("UEFileNode", "name=\"c\" width=\"30\" height=\"20\" fileName=\"canvas_root.gui.xml\"") +
                            element("UEFileNode", "name=\"up\" width=\"30\" height=\"20\" fileName=\"../ui/slot.gui.xml\"")));
    auto* f = child<qv_uiedit::UEFileNode>(root, "f");
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->getEmbeddedRoot(), nullptr);
    // The 10 x 10 in the outer layout is replaced by the size of the embedded root, 48 x 40.
    EXPECT_EQ(f->getWidth(), 48);
    EXPECT_EQ(f->getHeight(), 40);
    // The file node takes no touches itself, although the layout asks for it, but lets them
    // through to its children.
    EXPECT_FALSE(f->isTouchEnabled());
    EXPECT_TRUE(f->isChildrenTouchEnabled());
    EXPECT_EQ(f->getBackground(), nullptr);
    EXPECT_EQ(f->getContentChildrenCount(), 2);  // the embedded root, then its own childs
    // A deep search goes on into the embedded file, while the node's own childs are found as
    // direct children.
    EXPECT_NE(f->findChildByName("icon", true), nullptr);
    EXPECT_NE(f->findChildByName("own", false), nullptr);
    auto* c = child<qv_uiedit::UEFileNode>(root, "c");
    ASSERT_NE(c, nullptr);
    // This file gives no embedded root. The node then has no content and keeps the size from the
    // outer layout.
    EXPECT_EQ(c->getEmbeddedRoot(), nullptr);
    EXPECT_EQ(c->getContentChildrenCount(), 0);
    EXPECT_EQ(c->getWidth(), 30);
    auto* up = child<qv_uiedit::UEFileNode>(root, "up");
    ASSERT_NE(up, nullptr);
    // The slot file named by way of a parent folder is not embedded, though the plain name works
    // for the first node.
    EXPECT_EQ(up->getEmbeddedRoot(), nullptr);
}

TEST_F(UEContainersTest, ImageBoxDrawsCentredAndMirrors) {
    // 10 x 6: left half red, right half green.
    std::vector<uint8_t> px(10 * 6 * 4);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x) {
            // Four bytes a pixel, row after row: pixel (7, 2) starts at byte (2 * 10 + 7) * 4 =
            // 108.
            uint8_t* p = &px[static_cast<size_t>((y * 10 + x) * 4)];
            p[0] = x < 5 ? 255 : 0;
            p[1] = x < 5 ? 0 : 255;
            p[2] = 0;
            p[3] = 255;
        }
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui/res/half.png"), qvtex::makePNG(px, 10, 6, true)));
    // The 10 x 6 picture is centred in a 40 x 20 box, so it starts at x (40 - 10) / 2 = 15 and y
    // (20 - 6) / 2 = 7. The second box is the same but for its negative x scale and its y of 40.
    auto* root = build(wrap(element("UEImageBox", "name=\"a\" visible=\"true\" width=\"40\" height=\"20\" "
                                                  "imagePath=\"half.png\" x_scaleX=\"100\" x_scaleY=\"100\" x_rotate=\"0\" "
                                                  "enable=\"true\" enable_focus=\"true\"") +
                            element("UEImageBox", "name=\"m\" visible=\"true\" y=\"40\" width=\"40\" height=\"20\" "
                                                  "imagePath=\"half.png\" x_scaleX=\"-100\" x_scaleY=\"100\"")));
    auto* a = child<qv_uiedit::UEImageBox>(root, "a");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->getPicture(), nullptr);
    // An image box stays untouchable even with enable and enable_focus set.
    EXPECT_FALSE(a->isTouchEnabled());
    frame();
    // Centre (20, 10): the picture spans x 15..24, y 7..12.
    EXPECT_EQ(at(16, 10), kRed);
    EXPECT_EQ(at(23, 10), kGreen);
    EXPECT_NE(at(13, 10), kRed);
    EXPECT_NE(at(26, 10), kGreen);
    // Row 5 is above the picture. Both colours are ruled out because x 20 lies where the two
    // halves meet.
    EXPECT_NE(at(20, 5), kRed);
    EXPECT_NE(at(20, 5), kGreen);
    // The scale of -100 swaps the halves about the centre, so the picture covers the same pixels
    // with green now on the left.
    EXPECT_EQ(at(16, 50), kGreen);
    EXPECT_EQ(at(23, 50), kRed);
    // A clone gets its own copy of the picture.
    qv_uiedit::UEImageBox clone;
    a->copyPropertiesTo(&clone);
    ASSERT_NE(clone.getPicture(), nullptr);
    // The picture object is a separate one, but both point to the same loaded image.
    EXPECT_NE(clone.getPicture(), a->getPicture());
    EXPECT_EQ(clone.getPicture()->getImage(), a->getPicture()->getImage());
    // The layout gives scales in percent, so 100 is kept as 1.0.
    EXPECT_EQ(clone.getPictureScaleX(), 1.0f);
}

TEST_F(UEContainersTest, TextBoxIsInsetAndShadowsOnlyWithOneAndOne) {
    auto* root = build(wrap(
        element("UETextBox", "name=\"s\" width=\"100\" height=\"40\" Text=\"Hello\" textColor=\"ffff0000\" "
                             "text_size=\"14\" text_shadow_x=\"1\" text_shadow_y=\"1\" text_shadow_dcolor=\"ff000000\"") +
        element("UETextBox", "name=\"n\" width=\"100\" height=\"40\" Text=\"Hello\" text_shadow_x=\"2\" "
                             "text_shadow_y=\"2\"")));
    auto* s = child<qv_uiedit::UETextBox>(root, "s");
    auto* n = child<qv_uiedit::UETextBox>(root, "n");
    ASSERT_TRUE(s && s->getTextBox() && n && n->getTextBox());
    qv::SimpleTextBox* box = s->getTextBox();
    // The text box is inset by 3 on every side: 100 - 6 = 94 and 40 - 6 = 34, placed at (3, 3).
    EXPECT_EQ(box->getWidth(), 94);
    EXPECT_EQ(box->getHeight(), 34);
    EXPECT_EQ(box->getPositionX(), 3);
    EXPECT_EQ(box->getPositionY(), 3);
    EXPECT_EQ(box->getBackground(), nullptr);
    // Shadow offsets of 1 and 1 turn the effect on. The second box has 2 and 2 and stays without
    // one.
    EXPECT_EQ(box->getTextLayer()->getEffect(), 1);
    EXPECT_EQ(n->getTextBox()->getTextLayer()->getEffect(), 0);
    EXPECT_EQ(s->getText(), "Hello");
    // A new text must take over the size and colour read from the layout, so the attributes are
    // checked again on the three letters of "Bye".
    s->setText("Bye");
    EXPECT_EQ(s->getText(), "Bye");
    const qv::AttributedString& t = box->getTextLayer()->getTextRef();
    ASSERT_EQ(t.length(), 3);
    EXPECT_EQ(t.attributeAt(0).size, 14);
    EXPECT_EQ(t.attributeAt(2).colour[0], 1.0f);
    EXPECT_EQ(t.attributeAt(2).colour[1], 0.0f);
    // The inner box counts as internal only for the component that made it, not for another one of
    // the same type.
    EXPECT_TRUE(s->isInternalChild(box));
    EXPECT_FALSE(n->isInternalChild(box));
}

TEST_F(UEContainersTest, TextInputFillsTheComponentAndHidesPasswords) {
    auto* root = build(wrap(element("UETextInput", "name=\"p\" width=\"80\" height=\"24\" Text=\"secret\" "
                                                   "isPassword=\"true\" is_readonly=\"true\" textColor=\"ff00ff00\"") +
                            element("UETextInput", "name=\"t\" width=\"80\" height=\"24\" Text=\"plain\"")));
    auto* p = child<qv_uiedit::UETextInput>(root, "p");
    auto* t = child<qv_uiedit::UETextInput>(root, "t");
    ASSERT_TRUE(p && p->getTextInput() && t && t->getTextInput());
    EXPECT_TRUE(p->getTextInput()->isSecureEntry());
    EXPECT_FALSE(t->getTextInput()->isSecureEntry());
    EXPECT_TRUE(p->isPassword());
    EXPECT_TRUE(p->isReadOnly());
    EXPECT_EQ(p->getTextColor().g, 1.0f);
    // Unlike the text box, the input has no inset and fills the whole 80 x 24.
    EXPECT_EQ(p->getTextInput()->getWidth(), 80);
    EXPECT_EQ(p->getTextInput()->getHeight(), 24);
    // The read-only flag alone leaves the inner input touchable. Touches stop with disableInput.
    EXPECT_TRUE(p->getTextInput()->isTouchEnabled());
    p->disableInput();
    EXPECT_FALSE(p->getTextInput()->isTouchEnabled());
    EXPECT_TRUE(p->isInternalChild(p->getTextInput()));
}

TEST_F(UEContainersTest, ScrollPanHoldsItsChildrenInAnInsetView) {
    auto* root = build(wrap(element("UEScrollPan", "name=\"sp\" width=\"200\" height=\"100\" BorderSize=\"5\" "
                                                   "EnableScrollV=\"true\" scroll_acc=\"0.5\"",
                                    "<childs>" + element("UECanvas", "name=\"row1\"") +
                                        element("UECanvas", "name=\"row2\"") + "</childs>") +
                            element("UEScrollPan", "name=\"plain\" width=\"50\" height=\"40\"")));
    auto* sp = child<qv_uiedit::UEScrollPan>(root, "sp");
    ASSERT_NE(sp, nullptr);
    qv::UIScrollView* v = sp->getScrollView();
    ASSERT_NE(v, nullptr);
    // A border of 5 on each side leaves 200 - 10 = 190 by 100 - 10 = 90, placed at (5, 5).
    EXPECT_EQ(v->getWidth(), 190);
    EXPECT_EQ(v->getHeight(), 90);
    EXPECT_EQ(v->getPositionX(), 5);
    EXPECT_EQ(v->getPositionY(), 5);
    // EnableScrollV switches on vertical scrolling, and the direction the layout does not mention
    // stays off.
    EXPECT_TRUE(v->scrollY);
    EXPECT_FALSE(v->scrollX);
    EXPECT_TRUE(v->isClipChildren());
    EXPECT_FALSE(sp->isTouchEnabled());
    // Resizing the pan must resize the view along with it and keep the border: 300 - 10 = 290.
    sp->setSize(300, 100);
    EXPECT_EQ(v->getWidth(), 290);
    EXPECT_EQ(v->getHeight(), 90);
    EXPECT_EQ(v->getPositionX(), 5);
    // The pan has one real child, the scroll view, and the rows live inside that view. Code that
    // wants the rows has to use the content calls, since getChildrenCount sees just the view.
    EXPECT_EQ(sp->getChildrenCount(), 1u);
    EXPECT_EQ(sp->getContentChildrenCount(), 2);
    // The view does not count as a level: the rows are found even without a deep search.
    EXPECT_NE(sp->findChildByName("row2", false), nullptr);
    // A row screen code added goes; the layout's rows stay.
    sp->addContentChild(sg2d::SGNode::create());
    EXPECT_EQ(sp->getContentChildrenCount(), 3);
    // The clean-up works on the content inside the view and leaves the view itself in place.
    sp->removeRuntimeChildren(false);
    EXPECT_EQ(sp->getContentChildrenCount(), 2);
    EXPECT_EQ(sp->getChildrenCount(), 1u);
    auto* plain = child<qv_uiedit::UEScrollPan>(root, "plain");
    ASSERT_TRUE(plain && plain->getScrollView());
    // With no BorderSize the view is as wide as the pan.
    EXPECT_EQ(plain->getScrollView()->getWidth(), 50);
}
