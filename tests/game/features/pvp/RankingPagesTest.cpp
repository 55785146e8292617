// The ranking tables: rank icons for the first three, the own rows in
// orange, the own-rank line as a link to the own row (centring it) or the
// "legion.ini" text when not ranked, the mount page's several own ranks,
// and the two-list pages' switch, second request and own figures.
#include <gtest/gtest.h>

#include "game/ui/MenuManage.h"
#include "tests/game/features/pvp/PvpTestSupport.h"

namespace {

using namespace quorvel;
using pvptest::Body;
using pvptest::PvpTest;

// An ordinary row has its rank in pale and its other text in white; the player's own row is orange
// in the columns checked here. Green is for the own-rank line while it is a link, and white for
// that line when there is no rank.
constexpr uint32_t kOrange = 0xF09600, kPale = 0xF5F5A0, kWhite = 0xFFFFFF, kGreen = 0x00FF00;

// The fixture keeps the frame in f so that a test can close it and open another, or deliver a
// second reply to the same page.
class RankingPages : public PvpTest {
protected:
    // The frame with the battle-power page filled from a reply.
    LBCapable* capable(int32_t ownRank, const std::vector<int>& ranks, int32_t figure = 77) {
        // The frame opens before the reply is delivered, so the page is there to take it. forget()
        // then drops what opening sent, so later checks on sent messages see the test's own
        // actions alone.
        f = openFrame();
        // gtest's ASSERT macros work only in functions that return void, so a failure here is
        // passed on as null and each caller asserts on the page.
        if (f == nullptr) return nullptr;
        deliver(0xd055, pvptest::capableBody(figure, ownRank, ranks));
        forget();
        return f->getCapablePage();
    }
    LeaderBoardContainer* f = nullptr;
};

TEST_F(RankingPages, TheFirstThreeRanksTakeIconsAndTheOwnRowIsOrange) {
    LBCapable* page = capable(2, pvptest::ranks(10));
    ASSERT_NE(page, nullptr);
    const auto all = rows(page->getList());
    ASSERT_EQ(all.size(), 10u);
    // With ranks 1 to 10 a row's index is its rank less one. Ranks 1 to 3 swap the number for an
    // icon and leave column "1" empty; rank 4, at index 3, is the first to show digits.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(icons(all[size_t(i)]), 1) << i;
        EXPECT_EQ(text(all[size_t(i)], "1"), "") << "the layout's text stays";
    }
    EXPECT_EQ(icons(all[3]), 0);
    EXPECT_EQ(text(all[3], "1"), "4");
    EXPECT_EQ(text(all[3], "2"), "N4");
    EXPECT_EQ(text(all[3], "5"), "1004");
    EXPECT_EQ(colour(all[1], "1"), kOrange);
    EXPECT_EQ(colour(all[1], "3"), kOrange);
    EXPECT_EQ(colour(all[0], "1"), kPale);
    EXPECT_EQ(colour(all[0], "2"), kWhite);
    // The node itself is compared, not its text, because this is the row the link scrolls to.
    EXPECT_EQ(page->getOwnRow(), all[1]);
    const Line line = ownLine(page->getSurface());
    EXPECT_EQ(line.text, "My rank: 2");
    EXPECT_EQ(line.rgb, kGreen);
    // The link carries the component name that a click hands to onComponentClicked, so the two
    // strings must stay the same.
    EXPECT_EQ(line.link, "LBCapable");
    EXPECT_TRUE(line.linked);
    EXPECT_EQ(figureLine(page->getSurface()), "Figure 529: 77");
}

// Drawn headless: the three medals (magenta in the test atlas) and the own
// row's orange text read back; before the reply neither shows.
TEST_F(RankingPages, DrawnTheMedalsAndTheOwnRowShow) {
    const int W = targetWidth(), H = targetHeight();
    f = openFrame();
    ASSERT_NE(f, nullptr);
    frame();
    const auto before = itemstest::framePixels(W, H, "RANKINGS_EMPTY_PNG");
    // The zero here shows that the empty layout holds none of the medal colour, so the pixels
    // counted later must come from the reply.
    EXPECT_EQ(itemstest::countColour(before, W, pvptest::kMedal, 16), 0);
    // Own rank 4 lies just past the medals, so the own row is apart from the three icon rows and
    // its rank is drawn as orange text.
    deliver(0xd055, pvptest::capableBody(5, 4, pvptest::ranks(6)));
    frame();
    frame();
    const auto px = itemstest::framePixels(W, H, "RANKINGS_PNG");
    EXPECT_GT(itemstest::countColour(px, W, pvptest::kMedal, 16), 3 * 100) << "three medals";
    EXPECT_GT(itemstest::countColour(px, W, kOrange, 40), 20) << "the own row's text";
    EXPECT_GT(itemstest::countColour(px, W, kGreen, 40), 20) << "the own-rank link";
}

TEST_F(RankingPages, TheLinkCentresTheOwnRow) {
    LBCapable* page = capable(20, pvptest::ranks(40));
    ASSERT_NE(page, nullptr);
    qv::UIScrollView* list = page->getList();
    // Filling the list does not move it to the own row. Row 20 spans 646 to 680 pixels, below the
    // first 286, so any movement found later comes from the click.
    EXPECT_FLOAT_EQ(list->getScrolledTop(), 0);
    page->onComponentClicked("LBCapable", nullptr);
    // The position is read only after sixty frames, so a gradual scroll is judged by where it
    // ends. Row 20's centre is 19 * 34 + 17 = 663, which puts the top near 663 - 143 = 520. That
    // is short of the end of the 1360-pixel table, so the limit plays no part.
    for (int i = 0; i < 60; ++i) frame();
    // Row 20 (index 19, 34 pixels a row) in the middle of the 286-pixel list.
    EXPECT_NEAR(list->getScrolledTop() + 143, 19 * 34 + 17, 18);
}

// A long table builds the rows in view and the own row; the rest come as
// the list scrolls to them, right and drawn in the frame that shows them.
TEST_F(RankingPages, RowsOutOfViewAreBuiltWhenScrolledTo) {
    // Own rank 90 starts at 89 * 34 = 3026 pixels, far below the view, so its row can exist at
    // first only because it is the own row.
    LBCapable* page = capable(90, pvptest::ranks(120));
    ASSERT_NE(page, nullptr);
    qv::UIScrollView* list = page->getList();
    frame();
    // builtRows() reports the rows that exist already, while rows() makes the list build them all.
    // Calling rows() any earlier in this test would defeat the checks on what was built.
    const auto first = builtRows(list);
    ASSERT_FALSE(first.empty());
    EXPECT_LT(first.size(), 20u) << "only the rows in view and the own row";
    ASSERT_NE(page->getOwnRow(), nullptr) << "the own row is there for its link";
    EXPECT_EQ(text(dynamic_cast<ui::UEPFileNode*>(page->getOwnRow()), "1"), "90");
    // The target lies far past the end, so the list has to stop at its last row. 120 rows take
    // 4080 pixels, which leaves the top at 3794 with a 286-pixel view.
    list->scrollTo(0, 1e6f, false);
    frame();
    const qv::Rectangle2D view = list->getViewRect();
    const auto after = builtRows(list);
    ui::UEPFileNode* last = after.empty() ? nullptr : after.back();
    ASSERT_NE(last, nullptr);
    // Row tags count from zero, so tag 119 is rank 120. The loop below uses the tags as indices
    // into shown, which relies on them staying within 0 to 119.
    EXPECT_EQ(last->getTag(), 119);
    EXPECT_EQ(text(after.back(), "1"), "120");
    EXPECT_EQ(text(after.back(), "2"), "N120");
    // Every row the view shows is there, at its place.
    std::vector<bool> shown(120, false);
    for (ui::UEPFileNode* row : after) shown[size_t(row->getTag())] = true;
    // The division rounds down to take in a row cut off at the top, and the + 1 takes in one cut
    // off at the bottom. With the top at 3794 the loop runs from row 111 to 119, where std::min
    // stops it.
    for (int r = int(view.y / 34); r < std::min(120, int((view.y + view.height) / 34) + 1); ++r) {
        EXPECT_TRUE(shown[size_t(r)]) << r;
    }
    // Built rows are kept, so this counts the first view, the last view and the own row. Building
    // everything passed on the way would give close to 120.
    EXPECT_LT(after.size(), 40u) << "the rows between were never in view";
    // Pixels: the bottom rows' white text is drawn.
    const int W = targetWidth(), H = targetHeight();
    const auto px = itemstest::framePixels(W, H, "RANKINGS_SCROLLED_PNG");
    EXPECT_GT(itemstest::countColour(px, W, kWhite, 16), 50);
    EXPECT_EQ(rows(list).size(), 120u) << "asked for, every row is built";
}

TEST_F(RankingPages, OwnRankOutsideTheListOrNone) {
    struct Case {
        int32_t ownRank;
        size_t rows;
        std::string line;
        uint32_t rgb;
        bool linked;
    };
    // Zero and negative ranks both mean not ranked. Rank 150 in a table of 100 is a real rank
    // without a row: the line is green and linked, yet there is nothing to scroll to.
    const Case cases[] = {{0, 10, "My rank: not ranked", kWhite, false},
                          {-3, 10, "My rank: not ranked", kWhite, false},
                          {150, 100, "My rank: 150", kGreen, true}};
    for (const Case& c : cases) {
        LBCapable* page = capable(c.ownRank, pvptest::ranks(int(c.rows)));
        ASSERT_NE(page, nullptr);
        for (ui::UEPFileNode* row : rows(page->getList())) EXPECT_NE(colour(row, "2"), kOrange) << c.ownRank;
        EXPECT_EQ(page->getOwnRow(), nullptr);
        const Line line = ownLine(page->getSurface());
        EXPECT_EQ(line.text, c.line);
        EXPECT_EQ(line.rgb, c.rgb);
        EXPECT_EQ(line.linked, c.linked);
        // The click goes straight to the handler, even where the line is no link, so the handler
        // must cope with a null own row.
        page->onComponentClicked("LBCapable", nullptr);
        frame();
        EXPECT_FLOAT_EQ(page->getList()->getScrolledTop(), 0) << "the link has nowhere to go";
        // Each case opens its own frame, so this one is closed, and a frame run, before the next.
        f->close();
        frame();
    }
}

TEST_F(RankingPages, RanksAboveSevenBitsAndEmptyLists) {
    // Read as signed bytes, 130 would be -126 and 200 would be -56. The own row is found by rank
    // value and not by position: rank 200 sits at index 1. Icons go by rank too, so the first row
    // shows "130".
    LBCapable* page = capable(200, {130, 200, 255});
    ASSERT_NE(page, nullptr);
    auto all = rows(page->getList());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(text(all[0], "1"), "130");
    EXPECT_EQ(text(all[2], "1"), "255");
    EXPECT_EQ(colour(all[1], "2"), kOrange) << "rank 200 is the own rank 200";
    // An empty list still draws both lines; a fill replaces the rows.
    deliver(0xd055, pvptest::capableBody(5, 1, {}));
    EXPECT_TRUE(rows(page->getList()).empty());
    // The line takes its rank from the reply, not from a matching row, so it says 1 although the
    // table is empty.
    EXPECT_EQ(ownLine(page->getSurface()).text, "My rank: 1");
    EXPECT_EQ(figureLine(page->getSurface()), "Figure 529: 5");
}

TEST_F(RankingPages, MountsHighlightEveryOwnRank) {
    f = openFrame();
    ASSERT_NE(f, nullptr);
    f->onComponentClicked("zuoji", nullptr);
    Body b;
    // The order is the figure, a 16-bit count of own ranks, the ranks 7, 3 and 0, then a 16-bit
    // row count. The page sorts the ranks and drops the zero, giving "3,7", and its own row is
    // that of rank 3 although 7 came first.
    b.u32(900).u16(3).u32(7).u32(3).u32(0).u16(8);
    for (int r = 1; r <= 8; ++r) b.u8(uint32_t(r)).str("Wolf").str("Owner").u32(uint32_t(-r));
    deliver(0xd059, b);
    LBRiding* page = f->getRidingPage();
    ASSERT_NE(page, nullptr);
    const auto all = rows(page->getList());
    ASSERT_EQ(all.size(), 8u);
    for (size_t i = 0; i < all.size(); ++i) {
        // Comparing two booleans fails on a missing highlight as well as on an extra one.
        EXPECT_EQ(colour(all[i], "2") == kOrange, i == 2 || i == 6) << i;
    }
    EXPECT_EQ(text(all[4], "4"), "-5") << "the figure is signed";
    EXPECT_EQ(page->getOwnRow(), all[2]);
    EXPECT_EQ(ownLine(page->getSurface()).text, "My rank: 3,7");
    EXPECT_EQ(figureLine(page->getSurface()), "Figure 530: 900");
}

class PlayerPages : public PvpTest {
protected:
    LBPvpMatch* arena(int32_t ownRank = 3, int n = 10, int32_t figure = 50) {
        f = openFrame();
        if (f == nullptr) return nullptr;
        f->onComponentClicked("jingji", nullptr);
        LBPvpMatch* page = f->getPvpMatchPage();
        if (page == nullptr) return nullptr;
        // Shown before its chart came: no line yet.
        EXPECT_EQ(ownLine(page->getSurface()).text, "");
        // The reply comes after the page is shown, so the empty line above is checked first.
        // forget() then clears the opening traffic, which lets the tests name exactly what a
        // switch sends.
        deliver(0xd05a, pvptest::playerBody(figure, ownRank, pvptest::players(n)));
        forget();
        return page;
    }
    LeaderBoardContainer* f = nullptr;
};

TEST_F(PlayerPages, TheChartDrawsWhenItComes) {
    LBPvpMatch* page = arena(3);
    ASSERT_NE(page, nullptr);
    const auto all = rows(page->getPrimaryList());
    ASSERT_EQ(all.size(), 10u);
    EXPECT_EQ(colour(all[2], "6"), kOrange);
    EXPECT_EQ(icons(all[2]), 1);
    EXPECT_EQ(text(all[4], "4"), "7");
    EXPECT_EQ(text(all[4], "6"), "100");
    EXPECT_EQ(ownLine(page->getSurface()).text, "My rank: 3");
    EXPECT_EQ(ownLine(page->getSurface()).link, "LBMyNode");
    EXPECT_EQ(figureLine(page->getSurface()), "Figure 533: 50");
    EXPECT_TRUE(page->getPrimaryList()->scrollY);
}

TEST_F(PlayerPages, TheSwitchAsksOnceAndEachListKeepsItsOwnRank) {
    LBPvpMatch* page = arena(3, 10, 50);
    ASSERT_NE(page, nullptr);
    page->onComponentClicked("qiehuan", nullptr);
    EXPECT_FALSE(page->isPrimaryShown());
    // The second list has no data yet, so the line keeps showing rank 3 rather than going blank.
    EXPECT_EQ(ownLine(page->getSurface()).text, "My rank: 3") << "the primary's until the reply";
    deliver(0xd05f, pvptest::playerBody(61, 8, pvptest::players(12)));
    EXPECT_EQ(rows(page->getSecondaryList()).size(), 12u);
    EXPECT_EQ(ownLine(page->getSurface()).text, "My rank: 8");
    EXPECT_EQ(figureLine(page->getSurface()), "Figure 533: 61");
    page->onComponentClicked("qiehuan", nullptr);
    EXPECT_TRUE(page->isPrimaryShown());
    EXPECT_EQ(ownLine(page->getSurface()).text, "My rank: 3");
    // Ranks are kept per list but the figure is not: the second reply's 61 replaces 50 for both.
    EXPECT_EQ(figureLine(page->getSurface()), "Figure 533: 61") << "the second figure stays";
    page->onComponentClicked("qiehuan", nullptr);
    EXPECT_EQ(ownLine(page->getSurface()).text, "My rank: 8");
    // Checked after three switches, so the one request proves that a list already filled is not
    // asked for again.
    EXPECT_EQ(typesSent(1), (std::vector<uint16_t>{0x5c39}));
    // Each list links to its own row.
    EXPECT_EQ(page->getOwnRow(true), rows(page->getPrimaryList())[2]);
    // The argument picks the list, true for the primary. Ranks 3 and 8 give indices 2 and 7.
    EXPECT_EQ(page->getOwnRow(false), rows(page->getSecondaryList())[7]);
}

TEST_F(PlayerPages, TheBattlefieldKeepsTheFramesFigure) {
    f = openFrame();
    ASSERT_NE(f, nullptr);
    f->onComponentClicked("zhanchang", nullptr);
    deliver(0xd05d, pvptest::playerBody(40, 2, pvptest::players(5)));
    LBBattle* page = f->getBattlePage();
    ASSERT_NE(page, nullptr);
    std::vector<pvptest::Player> second = pvptest::players(3);
    // All bits set is 4294967295 unsigned and -1 signed, so the text tells which reading the page
    // uses.
    second[1].first = 0xFFFFFFFFu;
    page->onComponentClicked("qiehuan", nullptr);
    deliver(0xd05e, pvptest::playerBody(99, 1, second));
    // Unlike the arena page, this one ignores the second reply's figure, 99, and stays at 40.
    EXPECT_EQ(figureLine(page->getSurface()), "Figure 532: 40");
    EXPECT_EQ(ownLine(page->getSurface()).link, "LBBattle");
    EXPECT_EQ(text(rows(page->getSecondaryList())[1], "6"), "-1") << "signed on this page";
}

TEST_F(PlayerPages, AfterARefusalTheSwitchOnlySwitches) {
    LBPvpMatch* page = arena();
    ASSERT_NE(page, nullptr);
    page->onComponentClicked("qiehuan", nullptr);
    // The last argument marks the reply as a refusal, whose body is just the message text.
    deliver(0xd05f, Body().str("Not yet"), 1);
    EXPECT_NE(noticeText().find("Not yet"), std::string::npos);
    // A refusal counts as an answer: a page that asked again would add more 0x5c39 entries to the
    // list below.
    for (int i = 0; i < 3; ++i) page->onComponentClicked("qiehuan", nullptr);
    EXPECT_EQ(typesSent(1), (std::vector<uint16_t>{0x5c39}));
    EXPECT_TRUE(rows(page->getSecondaryList()).empty());
}

TEST_F(PlayerPages, RewardsButtonAsksForItsRankingsRules) {
    LBPvpMatch* page = arena();
    ASSERT_NE(page, nullptr);
    page->onComponentClicked("b1", nullptr);
    frame();
    auto* rules = dynamic_cast<AwardsArticlesUI*>(hudStack()->getCurrentMenu());
    ASSERT_NE(rules, nullptr);
    // The arena's button passes ranking kind 1 and the battlefield's passes 0, and the request
    // body is that kind as one byte.
    EXPECT_EQ(rules->getRankingKind(), 1);
    const auto s = sent(1);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].type, 0x5c36);
    EXPECT_EQ(s[0].body, "01");
    rules->close();
    frame();
    forget();
    f->onComponentClicked("zhanchang", nullptr);
    // Dropping what showing the battlefield page sent lets the size check below count the button's
    // request alone.
    forget();
    f->getBattlePage()->onComponentClicked("b1", nullptr);
    frame();
    const auto battle = sent(1);
    ASSERT_EQ(battle.size(), 1u);
    EXPECT_EQ(battle[0].body, "00");
}

}  // namespace
