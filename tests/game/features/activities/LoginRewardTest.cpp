// The login days: the day marks by the login day, the rows built from the
// template (scrolled to the day's row), claims of the tapped row, the
// strip's icon after a claim, refused lists and claims, a refresh on the
// notice that rebuilds the rows after the first, and the item icons that
// keep what their tap asks about.
#include "tests/game/features/activities/RewardsTestSupport.h"

#include <algorithm>

#include "engine/base/SGArray.h"

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/UserData.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/hud/MailRepair.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::LoginRewardUI;
using rewardstest::Body;
using rewardstest::Day;

// Fixture for the login days. 0x531f asks for the list and 0x5320 brings it, 0x5321 claims and
// 0x5322 answers the claim, and 0x531e is the notice after which the window asks again.
class LoginRewardTest : public rewardstest::RewardsTest {
protected:
    LoginRewardUI* openDays() { return open<LoginRewardUI>(quorvel::MenuOpeners::kLoginReward); }
    // Opens the window and answers its request at once. The result is null when the window did not
    // open.
    LoginRewardUI* listed(uint32_t day, const std::vector<Day>& all) {
        LoginRewardUI* w = openDays();
        if (w != nullptr) deliver(0x5320, rewardstest::loginBody(day, all));
        return w;
    }
    static bool shown(LoginRewardUI* w, int box) {
        ui::UEPImageBox* b = w->getSurface()->findImageBox(std::to_string(box));
        return b != nullptr && b->isVisible();
    }
    // Lists the visible marks by box number. Day d has box 10 * d + 2 for passed and 10 * d + 3
    // for current, so login day 2 gives "12 23 ": day 1 passed, day 2 current.
    static std::string marks(LoginRewardUI* w) {
        std::string out;
        for (int d = 1; d <= 7; ++d) {
            if (shown(w, 10 * d + 2)) out += std::to_string(10 * d + 2) + " ";
            if (shown(w, 10 * d + 3)) out += std::to_string(10 * d + 3) + " ";
        }
        return out;
    }
    // The row's claim button once it carries the claim's name.
    static ui::UEPButton* claimOf(LoginRewardUI* w, size_t row) {
        ui::UEPFileNode* r = w->getRow(row);
        ui::UEPButton* b = r != nullptr ? r->findButton("lq") : nullptr;
        // A row's button takes the claim's name just when the row can be claimed, so any other
        // name counts as no claim button.
        return b != nullptr && b->getName() == LoginRewardUI::kClaimName ? b : nullptr;
    }
    static bool markShown(LoginRewardUI* w, size_t row) {
        ui::UEPFileNode* r = w->getRow(row);
        ui::UEPImageBox* bj = r != nullptr ? r->findImageBox("bj") : nullptr;
        return bj != nullptr && bj->isVisible();
    }
    // Counts the nodes in one item slot; a missing row or slot counts as 0. More than one means
    // that an old icon was left behind.
    static int icons(ui::UEPFileNode* row, int slot) {
        ui::UEPCanvas* c = row != nullptr ? row->findCanvas("b" + std::to_string(slot)) : nullptr;
        return c != nullptr && c->getChildren() != nullptr ? int(c->getChildren()->count()) : 0;
    }
};

TEST_F(LoginRewardTest, TheDayMarksFollowTheLoginDay) {
    struct Case {
        uint32_t day;
        const char* marks;
    };
    // Day 0 marks nothing. Day 7 is the last that can be current; day 9 lies past the seven marks,
    // so they all show as passed.
    const Case cases[] = {{0, ""}, {2, "12 23 "}, {7, "12 22 32 42 52 62 73 "}, {9, "12 22 32 42 52 62 72 "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        LoginRewardUI* w = openDays();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(opening.size(), 1u);
        EXPECT_EQ(opening[0].type, 0x531f);
        EXPECT_FALSE(w->isVisible()) << "hidden until the list comes";
        deliver(0x5320, rewardstest::loginBody(c.day, rewardstest::days(2)));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(marks(w), c.marks);
        closeAll();
    }
}

TEST_F(LoginRewardTest, RowsComeFromTheTemplateAndTheDaysRowIsScrolledTo) {
    // No entries: the template stays hidden.
    LoginRewardUI* w = listed(3, {});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getRowCount(), 0);
    EXPECT_FALSE(w->getSurface()->findFileNode("lj1")->isVisible());
    closeAll();

    struct Case {
        uint32_t day;
        int row;  // the row scrolled to
    };
    // Day 2 scrolls to row 2, while day 9 is held at row 6 although there are 8 rows.
    for (const Case& c : {Case{2, 2}, Case{9, 6}}) {
        SCOPED_TRACE(c.day);
        w = listed(c.day, rewardstest::days(8));
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->getRowCount(), 8);
        ui::UEPFileNode* templ = w->getSurface()->findFileNode("lj1");
        // Row 0 is the template itself, not a copy. The following rows are tagged from kRowTagBase
        // and stand one row height apart.
        EXPECT_EQ(w->getRow(0), templ);
        EXPECT_TRUE(templ->isVisible());
        EXPECT_EQ(templ->getTag(), LoginRewardUI::kTemplateTag);
        const float h = templ->getContentSize().height;
        ASSERT_GT(h, 0);
        EXPECT_EQ(w->getRow(3)->getTag(), LoginRewardUI::kRowTagBase + 3);
        EXPECT_FLOAT_EQ(w->getRow(3)->getPositionY(), 3 * h);
        // Of the numbered pictures a row shows the one for its index plus 1, so row 3 shows "l4".
        EXPECT_TRUE(w->getRow(3)->findImageBox("l4")->isVisible());
        EXPECT_FALSE(w->getRow(3)->findImageBox("l3")->isVisible());
        // The view's centre is the bottom of the row scrolled to, as far
        // as the rows reach.
        qv::UIScrollView* view = w->getListView();
        const float viewHeight = view->getContentSize().height;
        // For row 2 the wanted top is 3 * h less half the view. For row 6 it is 7 * h less half
        // the view, and the end of the rows at 8 * h - viewHeight limits it when the view is
        // taller than two rows. The eight rows must be at least as tall as the view, or clamp's
        // bounds would cross.
        const float wanted = std::clamp((c.row + 1) * h - viewHeight / 2, 0.0f, 8 * h - viewHeight);
        EXPECT_NEAR(view->getScrolledTop(), wanted, 1.0f);
        closeAll();
    }
}

TEST_F(LoginRewardTest, AClaimMarksTheTappedRowAndTakesTheStripsIcon) {
    // The icon's flag is set beforehand, so that its clearing can be seen after the claim.
    quorvel::UserDataSeed::notices(quorvel::g_userData).stripFlagB = 1;
    LoginRewardUI* w = listed(3, rewardstest::days(5, {2, 3}));
    ASSERT_NE(w, nullptr);
    ASSERT_NE(claimOf(w, 2), nullptr);
    ASSERT_NE(claimOf(w, 3), nullptr);
    EXPECT_TRUE(claimOf(w, 2)->isVisible() && claimOf(w, 3)->isVisible());
    EXPECT_EQ(claimOf(w, 1), nullptr) << "a row that cannot be claimed keeps its own button name";
    // The first of the two claimable rows, though the last one was built last.
    w->onComponentClicked(LoginRewardUI::kClaimName, claimOf(w, 2));
    const std::vector<worldtest::Sent> claims = sentOf(0x5321, 1);
    ASSERT_EQ(claims.size(), 1u);
    // Row 2 carries id 302. A window that remembered the row built last would send row 3's id
    // instead.
    EXPECT_EQ(claims[0].body, hex32(302));
    // The answer names no row, so the window has to remember which one was tapped and mark that
    // one alone.
    deliver(0x5322, Body());
    EXPECT_FALSE(claimOf(w, 2)->isVisible());
    EXPECT_TRUE(markShown(w, 2));
    EXPECT_TRUE(claimOf(w, 3)->isVisible());
    EXPECT_FALSE(markShown(w, 3));
    // The flag is 1 after a list and becomes 0 with a claim, even though row 3 can still be
    // claimed. Closing the window in this state takes the strip's icon.
    EXPECT_EQ(w->getClaimableFlag(), 0);
    press(w, w->getSurface(), "close");
    frame();
    EXPECT_EQ(LoginRewardUI::getCurrent(), nullptr);
    // The icon's flag is compared only when the MailRepair instance exists.
    if (quorvel::MailRepair::getInstance() != nullptr) {
        EXPECT_EQ(quorvel::g_userData->notices().stripFlagB, 0) << "the strip's icon goes with the claim";
    }
}

TEST_F(LoginRewardTest, NothingClaimedKeepsTheIconAndRefusalsCloseOrAskAgain) {
    quorvel::UserDataSeed::notices(quorvel::g_userData).stripFlagB = 1;
    LoginRewardUI* w = listed(3, rewardstest::days(3));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getClaimableFlag(), 1);
    // Closing without a claim must leave the strip's icon in place, the counterpart of the test
    // above.
    press(w, w->getSurface(), "close");
    frame();
    EXPECT_EQ(quorvel::g_userData->notices().stripFlagB, 1);

    // A refused claim says why and asks for the list again.
    w = listed(3, rewardstest::days(3, {1}));
    ASSERT_NE(w, nullptr);
    w->onComponentClicked(LoginRewardUI::kClaimName, claimOf(w, 1));
    // Drops the request made on opening, so that the single 0x531f counted below is the one sent
    // after the refusal.
    forget();
    deliver(0x5322, Body().str("Not yet <b>"), 1);
    EXPECT_EQ(noticeText(), "Not yet <b>");
    EXPECT_EQ(sentOf(0x531f, 1).size(), 1u);
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    EXPECT_EQ(LoginRewardUI::getCurrent(), w);

    // A refused list closes the window, and so does a damaged one.
    deliver(0x5320, Body().str("Closed today"), 1);
    frame();
    EXPECT_EQ(LoginRewardUI::getCurrent(), nullptr);
    EXPECT_EQ(noticeText(), "Closed today");
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    w = openDays();
    ASSERT_NE(w, nullptr);
    Body damaged;
    // The body names day 3 and then breaks off inside its first entry, so reading the list fails.
    damaged.u32(3).u32(1).u32(300).u32(2);
    deliver(0x5320, damaged);
    frame();
    EXPECT_EQ(LoginRewardUI::getCurrent(), nullptr);
}

TEST_F(LoginRewardTest, TheNoticeRebuildsTheRowsAfterTheFirstAndTheTemplatesIconsGoFirst) {
    LoginRewardUI* w = listed(2, rewardstest::days(4));
    ASSERT_NE(w, nullptr);
    qv::UIScrollView* view = w->getListView();
    // Counted with four rows in the view. The next list has three, so one fewer is expected if the
    // old rows were removed and not just covered.
    const unsigned before = view->getContentCount();
    ui::UEPFileNode* oldRow = w->getRow(2);
    forget();
    deliver(0x531e, Body());
    ASSERT_GE(sentOf(0x531f, 1).size(), 1u) << "the window asks again by itself";
    std::vector<Day> next = rewardstest::days(3);
    // Two items for row 0, which is reused. Its slots must be emptied before they are filled, or
    // slot 1 would hold two icons.
    next[0].items = {{8105, 1, 8105, 3, 2}, {8106, 4, 8106, 2, 1}};
    deliver(0x5320, rewardstest::loginBody(2, next));
    EXPECT_EQ(w->getRowCount(), 3);
    EXPECT_EQ(view->getContentCount(), before - 1) << "rows 1 and up rebuilt, row 0 reused";
    EXPECT_NE(w->getRow(2), oldRow);
    EXPECT_EQ(w->getRow(0), w->getSurface()->findFileNode("lj1"));
    EXPECT_EQ(icons(w->getRow(0), 1), 1) << "the last list's icon went first";
    EXPECT_EQ(icons(w->getRow(0), 2), 1);
}

TEST_F(LoginRewardTest, AnIconAsksAboutItsOwnItemAfterTheNextList) {
    LoginRewardUI* w = listed(2, rewardstest::days(2));
    ASSERT_NE(w, nullptr);
    ui::UEPCanvas* slot = w->getRow(1)->findCanvas("b1");
    ASSERT_NE(slot, nullptr);
    auto* icon = dynamic_cast<quorvel::ItemShow*>(slot->getChildren()->objectAtIndex(0));
    ASSERT_NE(icon, nullptr);
    // The next list has a single row, so row 1 and its icon are removed. The extra reference keeps
    // the icon usable for the late tap.
    icon->retain();
    // The next list frees the records the icon was drawn from.
    deliver(0x5320, rewardstest::loginBody(2, rewardstest::days(1)));
    forget();
    ui::Action action(LoginRewardUI::kDetailCommand);
    ui::ActionEvent event(icon, &action);
    // The tap is made by hand with the icon as its source. The window must take the item from the
    // icon, since the list it came from is gone.
    w->actionPerformed(icon, &event);
    icon->release();
    const std::vector<worldtest::Sent> asked = sentOf(0x5306, 1);
    ASSERT_EQ(asked.size(), 1u);
    // These are the values of row 1's item in the first list, not of anything in the list now
    // shown.
    EXPECT_EQ(asked[0].body, hex32(8102) + hex32(2));
    EXPECT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
}

// Drawn headless: day 2's current mark (gold) and the passed day's (green)
// and the first row's item icon (item/8101.png, blue) read back.
TEST_F(LoginRewardTest, TheDaysDrawTheirMarksAndIcons) {
    const int W = targetWidth();
    LoginRewardUI* w = openDays();
    ASSERT_NE(w, nullptr);
    frame();
    const std::vector<sg2dtest::RGBA> before = itemstest::framePixels(W, targetHeight(), "LOGIN_DAYS_EMPTY_PNG");
    // Finding none of the mark's colour in the first picture shows that the later count comes from
    // the mark and not from the background.
    EXPECT_EQ(itemstest::countColour(before, W, rewardstest::kToday, 8), 0) << "hidden until the list comes";
    deliver(0x5320, rewardstest::loginBody(2, rewardstest::days(2)));
    frame();
    frame();
    const std::vector<sg2dtest::RGBA> px = itemstest::framePixels(W, targetHeight(), "LOGIN_DAYS_PNG");
    // 60 * 22 / 2 is 660, so more than 660 pixels of the colour must be found for either mark.
    EXPECT_GT(itemstest::countColour(px, W, rewardstest::kToday, 8), 60 * 22 / 2) << "day 2's mark";
    EXPECT_GT(itemstest::countColour(px, W, rewardstest::kPassed, 8), 60 * 22 / 2) << "day 1's mark";
    EXPECT_GT(itemstest::countColour(px, W, 0x285ADC, 10), 400) << "the rows' item icons";
}

}  // namespace
