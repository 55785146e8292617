// The activity points page: the rows (no item for icon 0, the finished
// mark, green text and no "go" for states 2 and 4, none for the timed
// kinds), the maximum (summed wide, capped at 110), the bar, at most four
// boxes, a second list replacing the first, the countdowns, the level gate
// and the table of "go" targets, and the walk that closes the hub.
#include "tests/game/features/activities/RewardPagesTestSupport.h"

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"

namespace {

using namespace rewardpagestest;
using quorvel::CActiveUI;

// Opens the points page through the shared reward-page bed, feeds it 0x5401 lists and reads the
// result back from the widgets. Rows are found in the scroll view "wk1" by tag, while the bar,
// boxes and labels are found by name on the page's surface.
class ActivityPointsPageTest : public RewardPagesTest {
protected:
    CActiveUI* openPoints() { return openPage<CActiveUI>(quorvel::GetRewardMainUI::kActivityPage); }
    // The tag counts from 1 in the order of the delivered list, so row(w, 2) belongs to the second
    // activity whatever its type.
    static sg2d::SGNode* row(CActiveUI* w, int k) {
        return w->getSurface()->findScrollPan("wk1")->getScrollView()->getContentByTag(k);
    }
    // The rows built (the hidden template stays in the view).
    static int rows(CActiveUI* w) {
        return int(w->getSurface()->findScrollPan("wk1")->getScrollView()->getContentCount()) - 1;
    }
    // Defaults give an unfinished activity with an item and 10 points, so a test spells out only
    // the fields it is about.
    static PointsActivity activity(uint32_t type, uint8_t state = 0, uint32_t icon = 8101, uint32_t points = 10) {
        PointsActivity a;
        a.type = type;
        a.state = state;
        a.icon = icon;
        a.points = points;
        return a;
    }
};

TEST_F(ActivityPointsPageTest, RowsBarAndBoxes) {
    CActiveUI* w = openPoints();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].type, 0x5400);
    // One row for each look: plain, state 2, state 4, a timed type 1 with icon 0, and a timed type
    // 2. The last one's 100 points push the sum over the cap.
    const std::vector<PointsActivity> all = {activity(7), activity(8, 2), activity(9, 4), activity(1, 0, 0),
                                             activity(2, 0, 8101, 100)};
    // One box more than the page shows. Thresholds run 30, 60, 90, 120, 150 and states 0, 1, 2, 0,
    // 1, which makes box 3 the only claimed one.
    std::vector<PointsBox> boxes(5);
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i].threshold = uint32_t(30 * (i + 1)), boxes[i].state = uint8_t(i % 3);
    ui::UEPImageBox* bar = w->getSurface()->findImageBox("expimage");
    // Taken before the list arrives, because filling the bar moves it as well as resizing it.
    const float y0 = bar->getPositionY();
    deliver(0x5401, pointsBody(70, boxes, all));
    ASSERT_EQ(rows(w), 5);
    struct Look {
        bool go, finished, item;
    };
    // States 2 and 4 both lose "go", but only state 2 gets the finished mark. Rows 4 and 5 lose
    // "go" through their type, although their state is 0.
    const Look looks[] = {{true, false, true}, {false, true, true}, {false, false, true}, {false, false, false},
                          {false, false, true}};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(visible(in(row(w, k), "qw")), looks[k - 1].go);
        EXPECT_EQ(visible(in(row(w, k), "f")), looks[k - 1].finished);
        EXPECT_EQ(visible(in(row(w, k), "3")), looks[k - 1].item);
    }
    // 10 + 10 + 10 + 10 + 100 = 140, capped at 110; 70 of 110 on a 300 bar.
    EXPECT_EQ(w->getPointsMax(), 110u);
    // 300 * 70 / 110 is 190.9, cut to 190. The position then shifts by the 110 that the bar lacks,
    // which keeps its lower end in place.
    EXPECT_EQ(int(bar->getContentSize().height), 190);
    EXPECT_EQ(int(bar->getPositionY() - y0), 300 - 190) << "grows from the bottom";
    EXPECT_EQ(w->getSurface()->findLabel("a5")->getText(), "Points: 70");
    // Four boxes: digits under a1..a4, the claimed box's mark counts down from f4.
    for (int n = 1; n <= 4; ++n) EXPECT_GT(w->getSurface()->findComponent("a" + std::to_string(n))->getChildrenCount(), 0u);
    // Box n has its mark at f(5 - n): box 3 is f2, and box 1, still in state 0, is the hidden f4.
    EXPECT_TRUE(visible(w->getSurface()->findImageBox("f2"))) << "box 3 (claimed) is f2";
    EXPECT_FALSE(visible(w->getSurface()->findImageBox("f4")));
    EXPECT_EQ(w->getSurface()->findComponent("lw4")->getTag(), 8101);

    // Counted before the second list, so that a digits label added beside the old one, instead of
    // replacing it, would show as a larger count.
    const size_t digitsChildren = w->getSurface()->findComponent("a1")->getChildrenCount();
    // A second list replaces rows, boxes and maximum.
    deliver(0x5401, pointsBody(0, {boxes[0]}, {activity(7, 0, 8101, 5)}));
    EXPECT_EQ(rows(w), 1);
    EXPECT_EQ(w->getPointsMax(), 5u);
    EXPECT_EQ(int(bar->getContentSize().height), 0) << "0 points: an empty bar";
    EXPECT_EQ(w->getSurface()->findComponent("a1")->getChildrenCount(), digitsChildren) << "one digits label, not two";
    // Sums that would wrap 32 bits still cap.
    std::vector<quorvel::ActivityPointsEntry> huge(2);
    // 0xFFFFFFF0 + 0x20 is 0x100000010. Kept in 32 bits it would wrap to 16, which is under the
    // cap and would pass as a true maximum; only a wider sum gives 110.
    huge[0].points = 0xFFFFFFF0u;
    huge[1].points = 0x20;
    EXPECT_EQ(CActiveUI::pointsMaxOf(huge), 110u);
    huge.resize(1);
    // A single entry over the cap, with no wrapping involved, is cut as well.
    huge[0].points = 150;
    EXPECT_EQ(CActiveUI::pointsMaxOf(huge), 110u);
}

TEST_F(ActivityPointsPageTest, CountdownsTickAndStop) {
    // 3725 is 1 h, 2 min and 5 s. Negative values read as zero, and the hours grow to three digits
    // instead of rolling over into days.
    for (const auto& c : std::vector<std::pair<int64_t, const char*>>{
             {3725, "01:02:05"}, {0, "00:00:00"}, {-4, "00:00:00"}, {59, "00:00:59"}, {360000, "100:00:00"}}) {
        EXPECT_EQ(CActiveUI::formatCountdown(c.first), c.second);
    }
    CActiveUI* w = openPoints();
    ASSERT_NE(w, nullptr);
    // Only the type 2 countdown: the missing type 1 label is skipped.
    deliver(0x5401, pointsBody(0, {}, {activity(7), activity(2, 0, 8101, 5)}));
    EXPECT_EQ(w->getCountdownLabel1(), nullptr);
    ASSERT_NE(w->getCountdownLabel2(), nullptr);
    // The activity's extra field holds the seconds left, shown as soon as the list is in. The
    // label is asked for again because each list replaces the rows.
    deliver(0x5401, pointsBody(0, {}, {[] { PointsActivity a; a.type = 2; a.extra = 3; return a; }()}));
    ASSERT_NE(w->getCountdownLabel2(), nullptr);
    EXPECT_EQ(w->getCountdownLabel2()->getText(), "00:00:03");
    EXPECT_TRUE(w->getCountdownLabel2()->isVisible());
    w->update(1.0f);
    EXPECT_EQ(w->getCountdownLabel2()->getText(), "00:00:02");
    // Five seconds pass with two left: the countdown stops at 0 instead of going to -3, and its
    // label is hidden.
    w->update(5.0f);
    EXPECT_EQ(w->getCountdown2(), 0);
    EXPECT_FALSE(w->getCountdownLabel2()->isVisible());
}

// The recorders are plain functions with nowhere to keep state, so they share this list. Clear it
// before each "go" that is to be checked.
std::vector<std::string>& goOpened() {
    static std::vector<std::string> names;
    return names;
}

template <int N>
quorvel::MenuController* goRecorder(const quorvel::MenuArgs& args);

// A name's index is the N of its recorder. The test registers 13 of them by number, so a name
// added here needs that count raised too.
const char* const kGoNames[] = {"CMountsUI",   "CHuoDong",    "ManorUI",        "ChildMenuUI", "ChatRoomUI",
                                "PetCardUI",   "LegionInfo",  "RunBusiness",    "UndercityUI", "DailyTaskUI",
                                "ActivityAnswer", "RouletteUI", "NpcTrade"};

// An opener is passed as a bare function pointer and is not told its own name; the template
// argument supplies it, giving one distinct function per name.
template <int N>
quorvel::MenuController* goRecorder(const quorvel::MenuArgs& args) {
    // The record is the name, then the numbers, then the quoted texts, as in "CHuoDong 2
    // 'Battlefield'". The expected strings in the table below must follow this form.
    std::string line = kGoNames[N];
    for (int64_t n : args.numbers) line += " " + std::to_string(n);
    for (const std::string& t : args.texts) line += " '" + t + "'";
    goOpened().push_back(line);
    // The caller gets a real menu to put on its stack. It is autoreleased, so it lives on only if
    // something retains it.
    auto* w = new itemstest::Fake();
    w->autorelease();
    return w;
}

template <int... N>
void addGoRecorders(std::integer_sequence<int, N...>) {
    (quorvel::MenuOpeners::add(kGoNames[N], &goRecorder<N>), ...);
}

TEST_F(ActivityPointsPageTest, GoOpensEachTypesTargetPastTheLevelGate) {
    addGoRecorders(std::make_integer_sequence<int, 13>());
    CActiveUI* w = openPoints();
    ASSERT_NE(w, nullptr);
    // The level gate: the player is at 50.
    goOpened().clear();
    // Level 51 is one above the player's. Type 4 opens CMountsUI in the table below, so here the
    // level alone holds it back.
    w->goToActivity(4, 51);
    EXPECT_EQ(noticeText(), "Opens at level 51.");
    EXPECT_TRUE(goOpened().empty());
    struct Case {
        uint32_t type;
        const char* opened;  // "" none
    };
    // Types 7 and 99 have no target and must open nothing. Type 19 is left out because it sends a
    // request instead of opening a menu; the walk test covers it.
    const Case cases[] = {
        {3, "UndercityUI 0"},          {4, "CMountsUI 0"},          {5, "CHuoDong 2 'Battlefield'"},
        {6, "CHuoDong 2 'Arena'"},      {8, "DailyTaskUI 1"},        {9, "ActivityAnswer 1"},
        {10, "ManorUI"},                {11, "ManorUI"},             {12, "ChildMenuUI 1 0"},
        {14, "ChildMenuUI 1 0"},        {16, "ChildMenuUI 1 0"},     {17, "ChatRoomUI 0"},
        {18, "ChildMenuUI 1 24"},       {20, "PetCardUI"},           {22, "LegionInfo"},
        {23, "RouletteUI 0"},           {24, "LegionInfo"},          {25, "RunBusiness"},
        {26, "CHuoDong 2 'Escort'"},    {27, "NpcTrade 1 4"},        {7, ""},
        {99, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        goOpened().clear();
        // The required level equals the player's, so the table also shows that the gate lets an
        // equal level through.
        w->goToActivity(c.type, 50);
        const std::vector<std::string> all = goOpened();
        if (*c.opened == 0) {
            EXPECT_TRUE(all.empty());
        } else {
            ASSERT_EQ(all.size(), 1u);
            EXPECT_EQ(all[0], c.opened);
        }
        // Each case starts from a fresh page, since a "go" may have changed the open menus. The
        // old w must not be used after closeAll.
        closeAll();
        w = openPoints();
        ASSERT_NE(w, nullptr);
    }
    // The openers are registered statically and would outlive this test, so the fakes are taken
    // out again.
    for (const char* name : kGoNames) quorvel::MenuOpeners::remove(name);
}

TEST_F(ActivityPointsPageTest, TheWalkGoesAndClosesTheHub) {
    quorvel::GetRewardMainUI* hub =
        open<quorvel::GetRewardMainUI>(quorvel::MenuOpeners::kRewardCentre, quorvel::MenuArgs({1, 0}));
    ASSERT_NE(hub, nullptr);
    // The hub's first page gives way to a points page on the hub's own page stack, so that the
    // walk starts from a page inside the hub.
    hub->getPages()->closeMenu();
    frame();
    auto* w = dynamic_cast<CActiveUI*>(quorvel::MenuOpeners::open(hub->getPages(), "CActiveUI"));
    ASSERT_NE(w, nullptr);
    frame();
    // Drops the requests sent while opening, which leaves only the walk's own to be counted.
    forget();
    w->goToActivity(19, 1);
    ASSERT_EQ(sentOf(0x2819, 1).size(), 1u);
    // A refusal is ignored.
    deliver(0x2820, Body().str("No"), 1);
    frame();
    EXPECT_EQ(quorvel::GetRewardMainUI::getCurrent(), hub);
    // The same reply type with no flag set is the accepted walk. It closes the whole hub, not just
    // the page, and the frames let that closing finish before the check.
    deliver(0x2820, Body().u32(1).u8(20).u8(12).u32(0));
    frame();
    frame();
    EXPECT_EQ(quorvel::GetRewardMainUI::getCurrent(), nullptr);
}

}  // namespace
