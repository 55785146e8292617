// The inbox as a player sees it, drawn headless on the sample layouts: an
// unread mail's caption is yellow on its row; a full page's rows are built
// as they scroll into view.
// MAIL_SHOT=<folder> writes the screen.
#include <gtest/gtest.h>

#include "game/features/social/MListItem.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/ScrollRows.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIScrollList.h"
#include "tests/game/features/social/mail/MailTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using namespace mailtest;

TEST_F(MailTest, AnUnreadCaptionDrawsYellow) {
    ASSERT_NE(openInbox(), nullptr);
    deliver(0x4805, page({{0x201, 1, "Mira", 4, 1, "Old news"}, {0x202, 0, "Rowan", 6, 1, "A gift"}}));
    deliver(0x4807, content(Mail{0x201, "Mira", "Hello from the gate.", {}}));
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("MAIL_SHOT", "mail-inbox", targetWidth(), targetHeight()));
    auto* unread = dynamic_cast<quorvel::MListItem*>(inbox()->getList()->getItemAt(1));
    auto* read = dynamic_cast<quorvel::MListItem*>(inbox()->getList()->getItemAt(0));
    ASSERT_NE(unread, nullptr);
    ASSERT_NE(read, nullptr);
    auto yellow = [](const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b < 90; };
    qv_uiedit::UEComponent* caption = unread->getContent()->findChildByName("4", true);
    ASSERT_NE(caption, nullptr);
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(caption), yellow), 20) << "the unread caption";
}

// A full page of read mails with one unread far down, and a next page:
// only the rows in view are built at first; scrolled down, the unread row
// is there, drawn yellow in its place, with the forward button below it.
TEST_F(MailTest, RowsOutOfViewAreBuiltWhenScrolledTo) {
    ASSERT_NE(openInbox(), nullptr);
    nettest::Body b;
    b.u16(2).u16(0).u16(25);
    for (int i = 0; i < 25; ++i) {
        b.id(0x300 + uint64_t(i)).u8(0).u8(i == 22 ? 0 : 1).u32(0).str("Sender" + std::to_string(i)).u32(5).u8(1)
            .str("Note " + std::to_string(i));
    }
    deliver(0x4805, b);
    frame();
    quorvel::MailListUI* page = inbox();
    const ui::ScrollRows& rows = page->scrollRows();
    ASSERT_EQ(rows.rowCount(), 25);
    EXPECT_LT(rows.builtCount(), 20) << "only the rows in view";
    auto* first = dynamic_cast<quorvel::MListItem*>(page->getList()->getItemAt(0));
    auto* unread = dynamic_cast<quorvel::MListItem*>(page->getList()->getItemAt(22));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(unread, nullptr);
    EXPECT_TRUE(first->isFilled());
    EXPECT_TRUE(first->isSelected());
    EXPECT_FALSE(unread->isFilled());
    EXPECT_FALSE(rows.isBuilt(22));
    qv::UIScrollView* view = page->getSurface()->findScrollPan("nrk")->getScrollView();
    view->scrollTo(0, 1e6f, false);
    frame();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("MAIL_SHOT", "mail-inbox-scrolled", targetWidth(), targetHeight()));
    ASSERT_TRUE(unread->isFilled());
    EXPECT_LT(rows.builtCount(), 25) << "the rows between were never in view";
    const float pitch = float(page->getList()->getContentHeight()) / 25;
    EXPECT_FLOAT_EQ(unread->getPositionY(), 22 * pitch);
    auto yellow = [](const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b < 90; };
    qv_uiedit::UEComponent* caption = unread->getContent()->findChildByName("4", true);
    ASSERT_NE(caption, nullptr);
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(caption), yellow), 20) << "the scrolled-to unread caption";
    // The forward button keeps its place below the last row, in reach.
    sg2d::SGNode* forward = page->getList()->getDownButton();
    ASSERT_NE(forward, nullptr);
    ASSERT_NE(forward->getParent(), nullptr);
    EXPECT_FLOAT_EQ(forward->getPositionY(), page->getList()->getPositionY() + 25 * pitch);
    EXPECT_GE(view->getViewRect().y + view->getViewRect().height,
              forward->getPositionY() + forward->getContentSize().height - 1);
}

}  // namespace
