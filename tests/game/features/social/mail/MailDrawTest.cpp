// The inbox as a player sees it, drawn headless on the sample layouts: an
// unread mail's caption is yellow on its row.
// MAIL_SHOT=<folder> writes the screen.
#include <gtest/gtest.h>

#include "game/features/social/MListItem.h"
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

}  // namespace
