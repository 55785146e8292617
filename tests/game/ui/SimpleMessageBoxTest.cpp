// The layout message box: which buttons it shows with which texts, who hears
// its taps, and which box a close or a tap takes away.
#include "game/ui/SimpleMessageBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UiStartupConfig.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/support/qv/QVTestRoots.h"
#include "tests/support/qv/QVTestTempDir.h"

namespace {

using Log = std::vector<std::string>;

// Records the names of the tapped controls in order. With closeOnTap set it closes the box from
// inside the tap callback, so closing during the delivery of a tap is covered too.
class Answer : public ui::UECompTouchListener {
public:
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) override {
        clicked.push_back(name);
        if (closeOnTap) ui::SimpleMessageBox::shared()->close();
    }
    Log clicked;
    bool closeOnTap = false;
};

class SimpleMessageBoxTest : public uitest::UIFixture {
protected:
    // This size fixes the arithmetic behind tapIn: (960 - 300) / 2 = 330 and (640 - 200) / 2 =
    // 220. Changing it moves the box away from the tapped points.
    int targetWidth() const override { return 960; }
    int targetHeight() const override { return 640; }
    void SetUp() override {
        uitest::UIFixture::SetUp();
        roots = std::make_unique<qvtest::QVTestRoots>();
        std::string bytes;
        ASSERT_TRUE(qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/ui_edit/ui_messageBox.gui.xml", bytes));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui_edit/ui_messageBox.gui.xml"), bytes));
        // As the game controller's start leaves it.
        quorvel::UiStartupConfig::get() = quorvel::UiStartupConfig::gameDefaults();
        // Both objects are shared and outlive the test. Whatever a test changes in them, such as
        // the layout path or an open surface, it must put back itself.
        box = ui::SimpleMessageBox::shared();
        decoder = ui::UEEditDecode::shared();
    }
    // The surface list is checked only after the layer is empty and the base fixture is down. A
    // surface still listed would carry over into the next test.
    void TearDown() override {
        layer->removeAllChildrenWithCleanup(true);
        uitest::UIFixture::TearDown();
        EXPECT_TRUE(decoder->getSurfaces().empty()) << "every box died with its test";
        roots.reset();
    }
    // show() returns a surface that the caller still has to put on screen. Null passes straight
    // through, so a test can assert on it.
    ui::UESurfaceNode* add(ui::UESurfaceNode* s) {
        if (s) layer->addChild(s);
        return s;
    }
    // A close only requests the removal of the surface. The frames run here let it happen before a
    // test looks at the surface list.
    void settle() {
        frame();
        frame();
    }
    // The 300 x 200 box is centred on the 960 x 640 screen, at (330, 220).
    void tapIn(float x, float y) { tap(330 + x, 220 + y); }
    static std::string textOf(ui::UEPButton* b) { return b ? b->getText() : std::string("<none>"); }

    std::unique_ptr<qvtest::QVTestRoots> roots;
    ui::SimpleMessageBox* box = nullptr;
    ui::UEEditDecode* decoder = nullptr;
};

TEST_F(SimpleMessageBoxTest, OneButtonShowsOkAndATapClosesTheBox) {
    EXPECT_EQ(box->getOkButtonName(), "msgbox_leftbtn");
    EXPECT_EQ(box->getCancelButtonName(), "msgbox_rightbtn");
    EXPECT_EQ(box->getSingleButtonName(), "msgbox_centerbtn");
    // Button choice 1 uses the centre button alone. With no listener given, the box itself has to
    // answer the tap.
    ui::UESurfaceNode* s = add(box->show("Saved.", 1, nullptr, nullptr));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(box->getSurfaceId(), s->getSurfaceId());
    EXPECT_EQ(s->getLayoutName(), "res://ui_messageBox.gui.xml");
    ui::UEPButton* single = s->findButton("msgbox_centerbtn");
    ASSERT_NE(single, nullptr);
    EXPECT_TRUE(single->isVisible());
    EXPECT_EQ(textOf(single), "Ok");
    EXPECT_FALSE(s->findButton("msgbox_leftbtn")->isVisible()) << "the box hides nothing and shows only what it uses";
    EXPECT_FALSE(s->findButton("msgbox_rightbtn")->isVisible());
    ui::UEPCanvas* text = s->findCanvas("neikuang");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->getLeftLabel(), nullptr);
    EXPECT_STREQ(text->getLeftLabel()->getString(), "Saved.");
    EXPECT_EQ(text->getLeftLabel()->getColor().r, 255);

    // On the screen this is (330 + 150, 220 + 165) = (480, 385), halfway across the box, where the
    // centre button lies.
    tapIn(150, 165);
    settle();
    EXPECT_TRUE(decoder->getSurfaces().empty()) << "the tap closed the box";
}

TEST_F(SimpleMessageBoxTest, TwoButtonsGoToTheListenerWhichCloses) {
    Answer answer;
    // Button choice 3 uses the left and right buttons in place of the centre one. The listener
    // given becomes the surface's touch listener, so a tap no longer closes the box by itself.
    ui::UESurfaceNode* s = add(box->showWithTitle("Leave the legion?", "Legion", 3, &answer, nullptr));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getTouchListener(), &answer);
    ui::UEPButton* ok = s->findButton("msgbox_leftbtn");
    ui::UEPButton* cancel = s->findButton("msgbox_rightbtn");
    ASSERT_TRUE(ok && cancel);
    EXPECT_TRUE(ok->isVisible());
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_EQ(textOf(ok), "Ok");
    EXPECT_EQ(textOf(cancel), "Cancel");
    EXPECT_FALSE(s->findButton("msgbox_centerbtn")->isVisible());
    ui::UEPLabel* title = s->findLabel("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getText(), "Legion");
    ASSERT_NE(title->getLabel(), nullptr);
    EXPECT_FLOAT_EQ(title->getLabel()->getStoredSize(), 16);

    tapIn(240, 165);  // Cancel
    settle();
    EXPECT_EQ(answer.clicked, (Log{"msgbox_rightbtn"}));
    ASSERT_EQ(decoder->getSurfaces().size(), 1u) << "the listener decides when the box goes";
    // The same listener now closes the box when it is tapped. The second tap shows that the box
    // stayed usable after the first one, and the log keeps both names in order.
    answer.closeOnTap = true;
    tapIn(60, 165);  // Ok
    settle();
    EXPECT_EQ(answer.clicked, (Log{"msgbox_rightbtn", "msgbox_leftbtn"}));
    EXPECT_TRUE(decoder->getSurfaces().empty());
    // The id goes back to -1 once the box is closed, which stands for no open box.
    EXPECT_EQ(box->getSurfaceId(), -1);
}

TEST_F(SimpleMessageBoxTest, CloseTakesTheLatestBoxOnly) {
    ui::UESurfaceNode* first = add(box->show("one", 1, nullptr, nullptr));
    // A second show() does not replace the first box: both stay open, and the shared object
    // remembers the id of the later one. close() works from that id, so the first box is left
    // alone.
    ui::UESurfaceNode* second = add(box->show("two", 1, nullptr, nullptr));
    ASSERT_TRUE(first && second);
    const int firstId = first->getSurfaceId();
    box->close();
    settle();
    ASSERT_EQ(decoder->getSurfaces().size(), 1u);
    EXPECT_EQ(decoder->getSurfaces().front()->getSurfaceId(), firstId);
    // The remaining (older) box still closes when its own button is tapped.
    tapIn(150, 165);
    settle();
    EXPECT_TRUE(decoder->getSurfaces().empty());
}

TEST_F(SimpleMessageBoxTest, TapOnAnOlderBoxClosesThatBox) {
    ui::UESurfaceNode* first = add(box->show("one", 1, nullptr, nullptr));
    ui::UESurfaceNode* second = add(box->show("two", 1, nullptr, nullptr));
    ASSERT_TRUE(first && second);
    second->setTouchDisabled(true);  // let the tap through to the older box
    const int secondId = second->getSurfaceId();
    tapIn(150, 165);
    settle();
    ASSERT_EQ(decoder->getSurfaces().size(), 1u);
    EXPECT_EQ(decoder->getSurfaces().front(), second);
    // A tap closes the box that was tapped, whichever id is remembered. The remembered one must
    // still be the newer box's, or the close() below would leave that box open.
    EXPECT_EQ(box->getSurfaceId(), secondId);
    box->close();
    settle();
}

// A box that went away without close() must not let a later close() take
// the screen that inherited its id.
TEST_F(SimpleMessageBoxTest, CloseAfterTheBoxDiedLeavesOtherSurfaces) {
    ui::UESurfaceNode* s = add(box->show("gone", 1, nullptr, nullptr));
    ASSERT_NE(s, nullptr);
    const int id = s->getSurfaceId();
    // Closing through the decoder goes round the message box's own close(), which is how a box can
    // disappear without the shared object being told.
    decoder->closeSurface(s);
    settle();
    ui::UESurfaceNode* other = add(decoder->loadSurface("res://ui_messageBox.gui.xml"));
    ASSERT_NE(other, nullptr);
    // The test means something only if the new surface was given the old box's id, so this is
    // asserted before close() is tried.
    ASSERT_EQ(other->getSurfaceId(), id);
    box->close();
    settle();
    ASSERT_EQ(decoder->getSurfaces().size(), 1u);
    EXPECT_FALSE(other->isRemoveRequested());
    decoder->closeSurface(other);
    settle();
}

TEST_F(SimpleMessageBoxTest, UnreadableLayoutShowsNothing) {
    box->setLayoutPath("res://absent.gui.xml");
    EXPECT_EQ(box->show("x", 1, nullptr, nullptr), nullptr);
    EXPECT_TRUE(decoder->getSurfaces().empty());
    // The box is shared, so the good path has to be restored for later tests. The checks above are
    // EXPECTs, which carry on after a failure, so this line is still reached.
    box->setLayoutPath("res://ui_messageBox.gui.xml");
}

}  // namespace
