// The rewards page: the category list and its first row, the entries of
// each state, the bars (a maximum or goal of 0 is an empty bar, more than
// it a full one), claims and the HUD's reward mark, the scroll kept by a
// claim and reset by a category change, the resource-download reward and
// its pop-up, the points, and the ranking kept until the next one.
#include "tests/game/features/activities/RewardPagesTestSupport.h"

#include "engine/quorvelsoft/ui/PanelContainer.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/UserData.h"
#include "game/ui/hud/HudMarks.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"

namespace {

using namespace rewardpagestest;
using quorvel::JiangliUI;

// Drives the rewards page by hand: a test opens it, delivers category replies (0x5301) and entry
// replies (0x5303), clicks widgets by name, then reads the sent messages and the redrawn rows.
// Entries belong to the selected category, so the category reply has to come first. The helpers
// look rows up on each call because a new entry reply rebuilds the list.
class RewardsPageTest : public RewardPagesTest {
protected:
    // The row counts from 1: with three() delivered, row 3 selects category 3 and row 4 selects
    // nothing.
    JiangliUI* openRewards(int initialRow = 1) {
        return openPage<JiangliUI>(quorvel::GetRewardMainUI::kRewardsPage, quorvel::MenuArgs({initialRow, 0}), 2);
    }
    sg2d::SGNode* entryRow(JiangliUI* w, int i) { return w->getEntryView()->getContentByTag(JiangliUI::kEntryTag + i); }
    sg2d::SGNode* categoryRow(JiangliUI* w, int i) { return w->getCategoryRow(i); }
    // The first number is the id sent back in requests. The third is what can be claimed: it is
    // nonzero in categories 1 and 3, so two categories count as claimable. The last two are drawn
    // as "2/4".
    static std::vector<Category> three() {
        return {{1, 1, 1, 2, 4}, {2, 2, 0, 4, 4}, {3, 3, 2, 1, 6}};
    }
    static sg2d::SGPoint offset(JiangliUI* w) { return w->getEntryView()->getContainer()->getPosition(); }
    // A missing widget and one of another type both give "?", so the comparison fails with a
    // readable value instead of a crash.
    std::string labelIn(sg2d::SGNode* row, const char* name) {
        auto* l = dynamic_cast<ui::UEPLabel*>(in(row, name));
        return l != nullptr ? l->getText() : "?";
    }
};

TEST_F(RewardsPageTest, TheCategoriesAndTheRowThatOpensSelected) {
    struct Case {
        int categories, initialRow;
        int asked;  // the category asked for, 0 none
    };
    // Row 3 is the last valid one, row 4 lies just past the end, and row 1 of an empty list has
    // nothing to select. The last two must send no category request.
    for (const Case& c : {Case{3, 1, 1}, Case{3, 3, 3}, Case{3, 4, 0}, Case{0, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.categories) + " rows, row " + std::to_string(c.initialRow));
        JiangliUI* w = openRewards(c.initialRow);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(opening.size(), 2u);
        EXPECT_EQ(opening[0].type, 0x5300);
        EXPECT_EQ(opening[1].type, 0x3523);
        std::vector<Category> all = three();
        all.resize(size_t(c.categories));
        deliver(0x5301, categoriesBody(all));
        const auto asked = sentOf(0x5302, c.asked != 0 ? 1 : 0);
        if (c.asked == 0) {
            EXPECT_TRUE(asked.empty());
            EXPECT_EQ(w->getSelectedButton(), nullptr);
        } else {
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].body, hex32(uint32_t(c.asked)));
        }
        EXPECT_EQ(w->getClaimableCategories(), c.categories == 3 ? 2 : 0);
        if (c.categories == 3) {
            EXPECT_EQ(labelIn(categoryRow(w, 0), "sz1"), "1");
            EXPECT_EQ(labelIn(categoryRow(w, 0), "sz2"), "2/4");
            EXPECT_FALSE(visible(in(categoryRow(w, 1), "cj"))) << "nothing to claim: no mark";
            // Rows are 70 apart, and a later row has the larger y.
            EXPECT_EQ(categoryRow(w, 2)->getPositionY() - categoryRow(w, 1)->getPositionY(), 70);
        }
        // The fixture is shared by the loop, so the page is closed before the next case opens its
        // own.
        closeAll();
    }
}

TEST_F(RewardsPageTest, EachStateShowsItsWidgetsAndTheBarsNeverDivideByZero) {
    JiangliUI* w = openRewards();
    ASSERT_NE(w, nullptr);
    deliver(0x5301, categoriesBody(three()));
    struct Case {
        uint8_t state;
        uint32_t progress, goal;
        const char* shown;  // of lq, bj, nk22, lq2
        int barWidth;       // -1 not looked at
    };
    // A full entry bar is 200 wide: 1 of 4 gives 50, 9 of 4 stops at 200, and a goal of 0 gives 0
    // even with progress 3. States 0 to 3 show one widget each, state 4 none.
    const Case cases[] = {{0, 1, 4, "nk22", 50},  {0, 3, 0, "nk22", 0},   {0, 9, 4, "nk22", 200}, {0, 0, 4, "nk22", 0},
                          {1, 4, 4, "lq", -1},   {2, 4, 4, "bj", -1},    {3, 0, 1, "lq2", -1},   {4, 1, 4, "", -1}};
    std::vector<Entry> all;
    for (size_t i = 0; i < std::size(cases); ++i) {
        Entry e;
        e.id = uint32_t(20 + i);
        e.state = cases[i].state;
        e.progress = cases[i].progress;
        e.goal = cases[i].goal;
        e.title = "<b>T" + std::to_string(i);
        all.push_back(e);
    }
    deliver(0x5303, entriesBody(all));
    ASSERT_EQ(w->getEntryRowCount(), int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        sg2d::SGNode* row = entryRow(w, int(i));
        ASSERT_NE(row, nullptr);
        // No case names lq1, so it has to stay hidden in all the states.
        for (const char* name : {"lq", "bj", "nk22", "lq2", "lq1"}) {
            EXPECT_EQ(visible(in(row, name)), std::string(name) == cases[i].shown) << name;
        }
        EXPECT_EQ(labelIn(row, "txt"), "<b>T" + std::to_string(i)) << "the title as sent";
        // The cases leave the item and its count at Entry's defaults, so each row expects the same
        // 10 here and the same 8101 below.
        EXPECT_EQ(labelIn(row, "12"), "10");
        auto* icon = in(row, "3");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getTag(), 8101);
        EXPECT_GT(icon->getChildrenCount(), 0u) << "the item";
        if (cases[i].barWidth >= 0) {
            EXPECT_EQ(int(in(in(row, "nk22"), "jingyan1")->getContentSize().width), cases[i].barWidth);
            // The text keeps the raw numbers where the bar is capped: 9 of 4 reads "9/4" over a
            // full bar.
            EXPECT_EQ(labelIn(row, "txt3"), std::to_string(cases[i].progress) + "/" + std::to_string(cases[i].goal));
        }
    }
    // The page's own bar: no maximum is an empty bar, points past it a full one.
    struct Bar {
        uint32_t points, most;
        int width;
    };
    // A full page bar is 380 wide: 250 of 500 gives 190, 900 of 500 stops at 380.
    for (const Bar& b : {Bar{0, 0, 0}, Bar{100, 0, 0}, Bar{250, 500, 190}, Bar{900, 500, 380}}) {
        SCOPED_TRACE(std::to_string(b.points) + "/" + std::to_string(b.most));
        // The maximum travels with the category list and the points in a reply of their own, so
        // the bar depends on both.
        deliver(0x5301, categoriesBody({}, b.most));
        deliver(0x531c, Body().u32(b.points));
        EXPECT_EQ(int(w->getSurface()->findImageBox("jingyan1")->getContentSize().width), b.width);
        EXPECT_EQ(w->getSurface()->findLabel("txt3")->getText(),
                  std::to_string(b.points) + "/" + std::to_string(b.most));
    }
}

TEST_F(RewardsPageTest, ClaimsRebuildKeepingTheScrollAndOnlyTheLastClearsTheHudMark) {
    // Set by hand first, so that the mark being off at the end can only come from the claims.
    quorvel::HudMarks::set(quorvel::HudMarks::kRewards, true);
    JiangliUI* w = openRewards();
    ASSERT_NE(w, nullptr);
    // Two categories with something to claim.
    deliver(0x5301, categoriesBody(three()));
    std::vector<Entry> many(8);
    // Ids run from 30 to 37; only the first entry is in state 1, the one that shows the claim
    // button.
    for (size_t i = 0; i < many.size(); ++i) many[i].id = uint32_t(30 + i), many[i].state = i == 0 ? 1 : 2;
    deliver(0x5303, entriesBody(many, 1));
    w->getEntryView()->scrollTo(0, 120, false);
    // The position is read back after scrolling, so the later comparison relies on neither the
    // sign nor any limit of the scroll.
    const sg2d::SGPoint scrolled = offset(w);
    forget();
    w->onComponentClicked("lq", in(entryRow(w, 0), "lq"));
    auto claims = sentOf(0x5304, 1);
    ASSERT_EQ(claims.size(), 1u);
    // A claim names the category first, then the entry.
    EXPECT_EQ(claims[0].body, hex32(1) + hex32(30));
    // A successful claim has an empty body. The page then requests the entries again, and the test
    // has to answer that request before any count changes.
    deliver(0x5305, Body());
    EXPECT_EQ(noticeText(), "Claimed!");
    EXPECT_EQ(noticeRgb(), 0x00FF00) << "a claimed reward is a success";
    ASSERT_EQ(sentOf(0x5302, 1).size(), 1u) << "the entries again";
    // Category 1 still has one: the count and the mark stay.
    deliver(0x5303, entriesBody(many, 1));
    EXPECT_EQ(w->getClaimableCategories(), 2);
    EXPECT_TRUE(quorvel::HudMarks::isOn(quorvel::HudMarks::kRewards));
    EXPECT_EQ(offset(w).y, scrolled.y) << "a claim keeps the scroll";
    // Its last: one category left.
    w->onComponentClicked("lq", in(entryRow(w, 0), "lq"));
    deliver(0x5305, Body());
    // The entries are the same as before, with entry 30 still in state 1. Only the count sent with
    // them drops to 0, and that count decides whether the category is claimable.
    deliver(0x5303, entriesBody(many, 0));
    EXPECT_EQ(w->getClaimableCategories(), 1);
    EXPECT_FALSE(visible(in(categoryRow(w, 0), "cj")));
    EXPECT_TRUE(quorvel::HudMarks::isOn(quorvel::HudMarks::kRewards));
    // Another category: the scroll starts over; the same row again asks nothing.
    forget();
    // Clicking the selected row must leave it checked and send nothing, which the single request
    // counted below confirms.
    w->onComponentClicked("bt1", w->getSelectedButton());
    EXPECT_TRUE(w->getSelectedButton()->isChecked());
    auto* third = dynamic_cast<ui::UEPToggleButton*>(in(categoryRow(w, 2), "bt1"));
    w->onComponentClicked("bt1", third);
    auto asked = sentOf(0x5302, 1);
    ASSERT_EQ(asked.size(), 1u) << "only the new category";
    EXPECT_EQ(asked[0].body, hex32(3));
    deliver(0x5303, entriesBody(many, 1));
    EXPECT_EQ(offset(w).y, 0);
    // The last claimable category's last claim clears the mark.
    w->onComponentClicked("lq", in(entryRow(w, 0), "lq"));
    // The entry id is 30 again, but the category is now 3: a claim follows the current selection.
    EXPECT_EQ(sentOf(0x5304, 1).back().body, hex32(3) + hex32(30));
    deliver(0x5305, Body());
    // Category 2 never had anything and category 1 is already at 0, so this brings the total to 0.
    deliver(0x5303, entriesBody(many, 0));
    EXPECT_EQ(w->getClaimableCategories(), 0);
    EXPECT_FALSE(quorvel::HudMarks::isOn(quorvel::HudMarks::kRewards));
    // A refused claim says why and asks nothing more.
    forget();
    // The trailing 1 marks a refusal, whose body is just the reason.
    deliver(0x5305, Body().str("Not yet"), 1);
    EXPECT_EQ(noticeText(), "Not yet");
}

TEST_F(RewardsPageTest, TheResourceRewardAsksWithTheServersTextEscaped) {
    JiangliUI* w = openRewards();
    ASSERT_NE(w, nullptr);
    deliver(0x5301, categoriesBody(three()));
    Entry e;
    e.id = 44;
    // State 3 is the one that shows lq2.
    e.state = 3;
    deliver(0x5303, entriesBody({e}));
    w->onComponentClicked("lq2", in(entryRow(w, 0), "lq2"));
    auto fetch = sentOf(0x5317, 1);
    ASSERT_EQ(fetch.size(), 1u);
    // Built like a claim, category then entry, but under its own message type.
    EXPECT_EQ(fetch[0].body, hex32(1) + hex32(44));
    // The question comes first, then the pack id the page keeps. The tags in the text must reach
    // the pop-up as characters, not as formatting.
    deliver(0x5318, Body().str("Fetch <i>now</i>?").u32(30));
    EXPECT_EQ(w->getResourcePackId(), 30);
    EXPECT_NE(popUpText().find("Fetch <i>now</i>?"), std::string::npos) << "shown as plain text";
    // The same reply type with the flag set carries only a reason, shown as a notice.
    deliver(0x5318, Body().str("Busy"), 1);
    EXPECT_EQ(noticeText(), "Busy");
}

TEST_F(RewardsPageTest, ASecondRankingReplacesTheFirst) {
    JiangliUI* w = openRewards();
    ASSERT_NE(w, nullptr);
    forget();
    press(w, w->getSurface(), "22");
    ASSERT_EQ(sentOf(0xd05b, 1).size(), 1u);
    auto ranking = [] {
        Body b;
        return b.u32(1).u32(2).u32(1).u32(5).u32(6).str("Wren").u32(7).u32(8).u32(9).u32(10);
    };
    deliver(0xd05c, ranking());
    const quorvel::AbstractMessage* first = w->getRankingReply();
    ASSERT_NE(first, nullptr);
    deliver(0xd05c, ranking());
    EXPECT_NE(w->getRankingReply(), nullptr);
    // The first reply may already be released here, so its address is compared and never followed.
    EXPECT_NE(w->getRankingReply(), first);
    deliver(0xd05c, Body().str("Closed"), 1);
    EXPECT_EQ(noticeText(), "Closed");
}

}  // namespace
