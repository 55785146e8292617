// The game's text inputs: the whole-text setter and its maximum, the
// change listener, and the combo input's keyboard taps.
#include <gtest/gtest.h>

#include "engine/quorvelsoft/ui/TextLayer.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/ComboxTextInputArea.h"
#include "game/ui/TextInputAreaUI.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/TextInputUIListener.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"

namespace {

// Counts the notices, so a test can tell one notice per edit from none or several.
class Changes : public quorvel::TextInputUIListener {
public:
    void onTextChanged() override { ++count; }
    int count = 0;
};

class TextInputWidgetsTest : public uitest::UIFixture {};

TEST_F(TextInputWidgetsTest, SetTextPastTheMaximumKeepsThatMany) {
    quorvel::TextInputAreaUI* area = quorvel::TextInputAreaUI::create(120, 60);
    area->setText("hello");
    EXPECT_EQ(area->getText(), "hello");
    // With a limit of 4, setting eight letters keeps the first four, "abcd", instead of refusing
    // the whole text.
    area->setInputLimit(4);
    area->setText("abcdefgh");
    EXPECT_EQ(area->getText(), "abcd");
    EXPECT_EQ(area->getTextLength(), 4);
    area->setText("");
    EXPECT_EQ(area->getText(), "");
    // A limit of -1 lifts the maximum, so all eight letters stay this time.
    area->setInputLimit(-1);
    area->setText("abcdefgh");
    EXPECT_EQ(area->getTextLength(), 8);

    const float green[4] = {0, 1, 0, 1};
    area->setTextStyle(green, "song", 20, 2);
    // The style is set before the text, and the new text must carry it: green is the second colour
    // component, index 1.
    area->setText("x");
    EXPECT_FLOAT_EQ(area->getTextLayer()->getTextRef().attributeAt(0).colour[1], 1);
    EXPECT_EQ(area->getTextLayer()->getAlignment(), 2);
}

TEST_F(TextInputWidgetsTest, TheChangeListenerHearsEveryEdit) {
    Changes changes;
    quorvel::TextInputAreaUI* area = place(quorvel::TextInputAreaUI::create(120, 60), 0, 0);
    area->setChangeListener(&changes);
    area->deleteBackward();
    EXPECT_EQ(changes.count, 1) << "deleting in an empty input only tells the listener";
    EXPECT_EQ(area->getText(), "");
    // Two letters put in by one call count as one edit, so the count rises from 1 to 2. The delete
    // and the reset that follow add one each.
    area->insertText("ab", 2);
    EXPECT_EQ(changes.count, 2);
    area->deleteBackward();
    EXPECT_EQ(changes.count, 3);
    EXPECT_EQ(area->getText(), "a");
    area->resetText("xyz", 3);
    EXPECT_EQ(changes.count, 4);
    {
        // This listener takes the place of the first one and dies at the closing brace while the
        // input still has it set.
        Changes gone;
        area->setChangeListener(&gone);
    }
    area->insertText("c", 1);  // the listener died: nobody is told
    SUCCEED();
}

// The text and the maximum length are set on the outer input and read back through it. Created
// this way, the input has no background.
TEST_F(TextInputWidgetsTest, TheOneLineInputForwardsToItsField) {
    quorvel::TextInputUI* in = quorvel::TextInputUI::create("Name", sg2d::SGSize(100, 30));
    EXPECT_EQ(in->getBackground(), nullptr);
    EXPECT_EQ(in->getWidth(), 100);
    in->setText("Bob");
    EXPECT_EQ(in->getText(), "Bob");
    in->setMaxLength(8);
    EXPECT_EQ(in->getMaxLength(), 8);
}

TEST_F(TextInputWidgetsTest, ASecondTapOnAnExpandedComboClosesTheKeyboard) {
    qv::UIScrollView* view = place(qv::UIScrollView::create(100, 60), 10, 10);
    quorvel::ComboxTextInputArea* box = quorvel::ComboxTextInputArea::create(100, 20, view);
    box->setTouchEnabled(true);
    frame();
    // The view covers (10, 10) to (110, 70), so the point (20, 20) lies inside it. The same point
    // is tapped twice: the first tap expands the box and attaches the keyboard, the second undoes
    // both.
    tap(20, 20);
    EXPECT_TRUE(box->isExpanded());
    EXPECT_TRUE(box->isAttached());
    EXPECT_GE(box->getHeight(), 60) << "at least the view's height";
    tap(20, 20);
    EXPECT_FALSE(box->isExpanded());
    EXPECT_FALSE(box->isAttached());
}

}  // namespace
