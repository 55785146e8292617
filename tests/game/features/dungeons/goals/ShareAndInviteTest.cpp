// The share-for-reward window (hidden until its list, closed by a refusal,
// one row per entry with its icons, the claim that hides the gift and
// closes) and the invitation frame (the friend page in the mode of the
// dungeon tab, a new page on each tab change, the selected tab inert).
#include "tests/game/features/dungeons/goals/GoalsTestSupport.h"

#include "game/features/dungeons/ShareRewardofUI.h"
#include "game/features/dungeons/UCInviteMainUI.h"
#include "game/ui/MenuManage.h"
#include "game/ui/TextShow.h"
#include "game/features/dungeons/UndercityChoice.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"

namespace {

using goalstest::Body;
using goalstest::Share;
using quorvel::ShareRewardofUI;
using quorvel::UCInviteMainUI;

// Drives the real share window and invitation frame through the test fixture: a window goes on the
// HUD stack, replies are delivered by message number, taps are sent by component name, and the
// checks read the recorded requests, the visible state and the top of the stack. Asking for the
// share list is 0x4372, its answer 0x4373, and claiming 0x4374. The friend and team pages are
// checked through the shared log goalstest::pages(), which gets a line for each page made.
// Requests stay recorded until forget(), so a test clears them right before the step it wants to
// measure.
class ShareAndInviteTest : public goalstest::GoalsTest {
protected:
    void SetUp() override {
        goalstest::GoalsTest::SetUp();
        ASSERT_TRUE(enter());
        connect("{\"replies\": {}}");
    }
    // Clears the recorded requests before the window is made, so that the 0x4372 sent while
    // opening is the one a test then counts. A null window is returned as it is, and the callers
    // assert on it.
    ShareRewardofUI* openShare() {
        forget();
        ShareRewardofUI* w = ShareRewardofUI::create();
        if (w != nullptr) hudStack()->addMenu(w, 0);
        return w;
    }
    // A close takes effect on a later frame, so one frame runs before the stack is read. The
    // pointer is compared but not followed, which keeps the check valid after the window has been
    // freed. It is also true when another menu merely covers the window.
    bool gone(quorvel::MenuController* w) {
        frame();
        return hudStack()->getCurrentMenu() != w;
    }
};

TEST_F(ShareAndInviteTest, ARefusedListClosesTheShareWindowUnseen) {
    ShareRewardofUI* w = openShare();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sentOf(0x4372, 1).size(), 1u);
    EXPECT_FALSE(w->isVisible());
    // The last argument 1 marks the reply as a refusal, with its text as the body; the accepted
    // lists in the other tests leave it out.
    deliver(0x4373, Body().str("No"), 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(gone(w));
}

TEST_F(ShareAndInviteTest, EachEntryIsARowWithTheIconsItsCanvasesHold) {
    ShareRewardofUI* w = openShare();
    ASSERT_NE(w, nullptr);
    Share first;
    first.title = "<b>Bold</b> friends";
    first.rewards = goalstest::rewards(5);
    Share second;
    second.text = "Share twice";
    second.rewards = goalstest::rewards(1);
    deliver(0x4373, goalstest::shareBody({first, second}));
    EXPECT_TRUE(w->isVisible());
    ASSERT_NE(w->getScrollView(), nullptr);
    EXPECT_EQ(w->getScrollView()->getContentCount(), 3u) << "the hidden template and two rows";
    EXPECT_EQ(w->getScrollView()->getContentByTag(3), nullptr);
    // Rows are found by tags counted from 1 in list order, so two entries take tags 1 and 2 and
    // tag 3 finds nothing.
    auto* row = dynamic_cast<qv_uiedit::UEComponent*>(w->getScrollView()->getContentByTag(1));
    ASSERT_NE(row, nullptr);
    int icons = 0;
    for (const char* n : {"1", "2", "3"}) icons += int(quorvel::dungeons::findInRow(row, n)->getChildrenCount());
    EXPECT_EQ(icons, 3) << "five rewards, three canvases";
    auto* title = dynamic_cast<quorvel::TextShow*>(quorvel::dungeons::findInRow(row, "4")->getChildByTag(1));
    ASSERT_NE(title, nullptr);
    EXPECT_NE(dungeontest::plain(title->getPlainText()).find("<b>Bold</b> friends"), std::string::npos)
        << "the title is text, not markup";
    auto* second_row = dynamic_cast<qv_uiedit::UEComponent*>(w->getScrollView()->getContentByTag(2));
    ASSERT_NE(second_row, nullptr);
    EXPECT_EQ(dynamic_cast<ui::UEPLabel*>(quorvel::dungeons::findInRow(second_row, "5"))->getText(), "Share twice");
    // A second list replaces the rows.
    deliver(0x4373, goalstest::shareBody({second}));
    // One entry now gives the template plus one row, 2 in all; appending to the old rows would
    // give 4.
    EXPECT_EQ(w->getScrollView()->getContentCount(), 2u);
    tapIcon(w, "ShareItemDetail", 601);
    EXPECT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
}

TEST_F(ShareAndInviteTest, TheClaimHidesTheGiftAndClosesAndCloseSendsNothing) {
    dungeontest::List l{dungeontest::cities(1)};
    l.mode = 1;
    l.gift = 1;
    quorvel::UndercityUI* dungeon = DungeonsTest::open(0);
    ASSERT_NE(dungeon, nullptr);
    deliver(0x4301, dungeontest::listBody(l));
    forget();
    press(dungeon, "libaodonghua");
    // The press alone puts the window on top of the stack, still hidden; the delivered list shows
    // it.
    auto* share = dynamic_cast<ShareRewardofUI*>(hudStack()->getCurrentMenu());
    ASSERT_NE(share, nullptr) << "the gift opens the share window";
    deliver(0x4373, goalstest::shareBody({}));
    EXPECT_TRUE(share->isVisible()) << "an empty list still shows";
    forget();
    click(share, share->getSurface(), "close");
    EXPECT_TRUE(gone(share));
    // Closing leaves the reward unclaimed: no 0x4374 goes out and the gift stays on the dungeon
    // window, which lets the second half open the share again.
    EXPECT_TRUE(sentOf(0x4374).empty());
    EXPECT_TRUE(shown(dungeon, "libaodonghua"));

    press(dungeon, "libaodonghua");
    share = dynamic_cast<ShareRewardofUI*>(hudStack()->getCurrentMenu());
    ASSERT_NE(share, nullptr);
    deliver(0x4373, goalstest::shareBody({}));
    forget();
    click(share, share->getSurface(), "b2");
    // No answer to the claim is delivered, so the gift is hidden by the tap itself and not by a
    // reply.
    EXPECT_EQ(sentOf(0x4374, 1).size(), 1u);
    EXPECT_FALSE(shown(dungeon, "libaodonghua"));
    EXPECT_TRUE(gone(share));
}

TEST_F(ShareAndInviteTest, TheFriendPageTakesTheModeOfTheDungeonTab) {
    struct Case {
        uint8_t tab;
        const char* page;
    };
    for (const Case& c : {Case{1, "FriendListUI 0 5 0"}, Case{0, "FriendListUI 0 4 0"}, Case{3, "FriendListUI 0 4 0"}}) {
        // The log outlives each frame, so it is emptied per case; otherwise the second case would
        // also see the page of the first.
        goalstest::pages().clear();
        // Set before create(), because the frame makes its friend page while it is being created.
        // Tab 1 gives mode 5, tabs 0 and 3 give mode 4.
        quorvel::dungeons::undercityChoice()->lastTab = c.tab;
        UCInviteMainUI* frame = UCInviteMainUI::create();
        ASSERT_NE(frame, nullptr);
        // This frame is not put on a stack, so the test holds its own reference while it reads the
        // frame and gives it back at the end of the case.
        frame->retain();
        EXPECT_EQ(goalstest::pages(), std::vector<std::string>{c.page}) << int(c.tab);
        EXPECT_TRUE(checkedIn(frame->getSurface(), "haoyou"));
        frame->release();
    }
}

TEST_F(ShareAndInviteTest, EachTabChangeMakesANewPageAndTheSelectedTabIsInert) {
    UCInviteMainUI* frame = UCInviteMainUI::create();
    ASSERT_NE(frame, nullptr);
    hudStack()->addMenu(frame, 0);
    quorvel::MenuController* first = frame->getPages()->getCurrentMenu();
    ASSERT_NE(first, nullptr);
    click(frame, frame->getSurface(), "haoyou");
    EXPECT_EQ(frame->getPages()->getCurrentMenu(), first) << "the selected tab neither closes nor reopens";
    click(frame, frame->getSurface(), "zudui");
    EXPECT_TRUE(checkedIn(frame->getSurface(), "zudui"));
    EXPECT_FALSE(checkedIn(frame->getSurface(), "haoyou"));
    click(frame, frame->getSurface(), "haoyou");
    frame->update(0);
    // Three pages for one creation and three taps: the tap on the already selected haoyou adds no
    // line, while zudui and the return to haoyou add one each.
    EXPECT_EQ(goalstest::pages(), (std::vector<std::string>{"FriendListUI 0 4 0", "TeamListUI 255", "FriendListUI 0 4 0"}));
    EXPECT_NE(frame->getPages()->getCurrentMenu(), first) << "a new friend page";
    EXPECT_EQ(frame->getPages()->getCurrentMenu()->getParent(), frame) << "the pages live in the frame";
    click(frame, frame->getSurface(), "close");
    EXPECT_TRUE(gone(frame));
}

}  // namespace
