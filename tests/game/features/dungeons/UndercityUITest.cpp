// The dungeon window: its opening and kept tab, the tabs' level and legion
// rules, the rows' colours, default selection and marks, the detail's
// counts, stars and energy, the dungeon-in-progress countdown across a
// close, refused and damaged replies, and a list drawn headless with its
// red row read back.
#include "tests/game/features/dungeons/DungeonsTestSupport.h"

#include "game/features/dungeons/DungeonsSupport.h"
#include <cmath>

#include "engine/base/SGArray.h"
#include "engine/platform/SGTime.h"
#include "game/core/PublicConst.h"
#include "game/features/dungeons/DungeonRules.h"
#include "game/features/dungeons/UndercityItem.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPScrollPan.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/dungeons/UndercityChoice.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using dungeontest::Body;
using dungeontest::City;
using dungeontest::List;
using quorvel::UndercityUI;

// The time of day, still unless a test moves it.
struct Clock : sg2d::SGClockSource {
    // Seconds, handed out unchanged by now(), so time passes only when a test adds to t.
    double t = 0;
    double now() override { return t; }
};

// Each test starts with the player in the world and a connection whose script holds no replies.
// The tests hand the server's answers over themselves with deliver, so they choose the moment at
// which a window gets its list.
class UndercityUITest : public dungeontest::DungeonsTest {
protected:
    void SetUp() override {
        dungeontest::DungeonsTest::SetUp();
        ASSERT_TRUE(enter());
        connect("{\"replies\": {}}");
    }
    // 0x4301 is the reply that answers the window's 0x4300 list request.
    void deliverList(const List& l) { deliver(0x4301, dungeontest::listBody(l)); }
    // Goes through getList() without a null check, so a list has to be delivered before this is
    // called. An item of another class comes back as nullptr.
    static quorvel::UndercityItem* row(UndercityUI* w, int i) {
        return dynamic_cast<quorvel::UndercityItem*>(w->getList()->getItemAt(i));
    }
    // A row has no node until it has been built, so a row out of view gives nullptr here, as does
    // a missing one. Callers that go on to use the label need a row in view.
    static ui::UEPLabel* rowLabel(UndercityUI* w, int i, const char* name) {
        quorvel::UndercityItem* r = row(w, i);
        return r != nullptr && r->getRowNode() != nullptr ? quorvel::dungeons::inRow<ui::UEPLabel>(r->getRowNode(), name) : nullptr;
    }
    // False stands for a hidden component, but also for a missing row, a row not built yet and a
    // name the row does not have.
    static bool rowShows(UndercityUI* w, int i, const char* name) {
        quorvel::UndercityItem* r = row(w, i);
        qv_uiedit::UEComponent* c = r != nullptr && r->getRowNode() != nullptr ? quorvel::dungeons::inRow<qv_uiedit::UEComponent>(r->getRowNode(), name)
                                                                                : nullptr;
        return c != nullptr && c->isVisible();
    }
};

TEST_F(UndercityUITest, OpeningAsksTheKeptTabAndTheEnergyAndALapsedWaitCloses) {
    UndercityUI* w = open(UndercityUI::kLastShown);
    ASSERT_NE(w, nullptr);
    // open leaves the messages the window sent in opening. The order matters to the checks below:
    // first the list request 0x4300 with the tab as a four-byte number, then the energy request
    // 0x4323.
    ASSERT_EQ(opening.size(), 2u);
    EXPECT_EQ(opening[0].type, 0x4300);
    EXPECT_EQ(opening[0].body, "00000000") << "tab 0 before any tab was shown";
    EXPECT_EQ(opening[1].type, 0x4323);
    EXPECT_EQ(w->getCurrentTab(), 0);
    EXPECT_TRUE(checked(w, "fb"));
    ASSERT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    // The wait runs out: the window goes.
    runSeconds(21, 0.5);
    // No reply was delivered, so the 21 seconds outlast the wait and nothing is left on the HUD
    // stack.
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);

    // kLastShown takes its tab from undercityChoice, which outlives the window. Tab 2 goes out low
    // byte first, as 02000000, and lights hfb instead of fb.
    quorvel::dungeons::undercityChoice()->lastTab = 2;
    // Level 60 is above the 48 from which a press on hfb is accepted.
    w = open(UndercityUI::kLastShown, 60);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(opening[0].body, "02000000");
    EXPECT_TRUE(checked(w, "hfb"));
    EXPECT_FALSE(checked(w, "fb"));
}

TEST_F(UndercityUITest, TabsFollowLevelAndLegion) {
    // One press on a tab from an open first tab. A refused press sends nothing and leaves fb lit;
    // an accepted one sends the message in sent and lights the pressed tab.
    struct Case {
        const char* tab;
        int level;
        bool legion;
        uint16_t sent;       // 0: nothing
        const char* popUp;   // "" for none
        const char* notice;  // "" for none
        const char* checkedAfter;
    };
    // The pairs stand on both sides of a limit: yfb refuses at 64 and asks at 65, hfb refuses at
    // 47 and asks at 48. At level 80 hdfb still does nothing when pressed and says nothing either.
    // For jtfb the legion decides, not the level, and its request is 0x7901 where the other tabs
    // send 0x4300.
    const Case cases[] = {
        {"yfb", 64, false, 0, "t6/510", "", "fb"},   {"yfb", 65, false, 0x4300, "", "", "yfb"},
        {"hfb", 47, false, 0, "t6/225", "", "fb"},   {"hfb", 48, false, 0x4300, "", "", "hfb"},
        {"hdfb", 80, false, 0, "", "", "fb"},         {"jtfb", 80, false, 0, "", "t0/237", "fb"},
        {"jtfb", 80, true, 0x7901, "", "", "jtfb"},
    };
    for (const Case& c : cases) {
        UndercityUI* w = open(0, c.level);
        ASSERT_NE(w, nullptr);
        deliverList(List{dungeontest::cities(2)});
        // An empty legion name means no legion. It is set after the window opened, so the tab has
        // to look it up at the press.
        quorvel::UserDataSeed::legion(quorvel::g_userData).legionName = c.legion ? "Wolves" : "";
        press(w, c.tab);
        std::vector<worldtest::Sent> out = sent(c.sent != 0 ? 1 : 0);
        if (c.sent == 0) {
            EXPECT_TRUE(out.empty()) << c.tab << " " << c.level;
        } else {
            ASSERT_EQ(out.size(), 1u) << c.tab;
            EXPECT_EQ(out[0].type, c.sent) << c.tab;
        }
        frame();
        EXPECT_EQ(popUpText(), c.popUp) << c.tab << " " << c.level;
        // An empty notice is not compared, while an empty pop-up text is: these cases prove that
        // no pop-up came but say nothing about notices.
        if (*c.notice != '\0') {
            EXPECT_EQ(noticeText(), c.notice) << c.tab;
        }
        EXPECT_TRUE(checked(w, c.checkedAfter)) << c.tab << " " << c.level;
        // A refusal's pop-up has the window as its listener. It is closed before the window, so
        // that popUpText in the next case cannot find this case's text.
        quorvel::PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(w));
        w->close();
        frame();
    }
    // The fourth tab opens only when asked for by create.
    UndercityUI* w = open(3);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(opening[0].body, "03000000");
    EXPECT_TRUE(checked(w, "hdfb"));
    // A refused tab over another tab's list leaves that tab lit, not the first.
    for (const char* refused : {"yfb", "hfb", "jtfb"}) {
        // The refusals need a player without a legion for jtfb and below level 48 for hfb and yfb;
        // open(3) leaves the level at its default, which therefore has to stay under 48.
        quorvel::UserDataSeed::legion(quorvel::g_userData).legionName = "";
        press(w, refused);
        frame();
        EXPECT_TRUE(checked(w, "hdfb")) << refused;
        EXPECT_FALSE(checked(w, "fb")) << refused;
        quorvel::PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(w));
        frame();
    }
}

// Replaces only text 6/542, the one that holds the opening level, with a word that is no number;
// every other text comes from the usual test table.
std::string noLevelTexts(int table, int id) {
    return table == 6 && id == 542 ? std::string("none") : dungeontest::texts(table, id);
}

// Checks the plain rule functions without a window or a world, hence TEST and not the fixture.
TEST(DungeonRules, TheOpeningLevelIsTheTextsNumberAndAnythingElseOpensForAll) {
    struct Case {
        const char* text;
        int level;
    };
    // A leading space is skipped, so " 42" gives 42, and a negative number is kept as it is. An
    // empty text, a word and a number too large for an int all give -1, which lies below any
    // player's level and so opens the dungeons for all.
    for (const Case& c : {Case{"10", 10}, Case{" 42", 42}, Case{"", -1}, Case{"level", -1}, Case{"-3", -3},
                          Case{"99999999999", -1}}) {
        EXPECT_EQ(quorvel::dungeons::openingLevel(c.text), c.level) << c.text;
    }
    // The arguments are value, maximum and full width. A maximum of 0 gives an empty bar, and 7 of
    // 5 stops at the full 200 instead of growing to 280.
    EXPECT_EQ(quorvel::dungeons::barWidth(3, 0, 200), 0.0f);
    EXPECT_EQ(quorvel::dungeons::barWidth(7, 5, 200), 200.0f);
    // A quality without a colour of its own falls back to white.
    EXPECT_EQ(quorvel::dungeons::qualityColour(9), 0xFFFFFFu);
}

TEST_F(UndercityUITest, OnlyAPlayerAtTheOpeningLevelGetsTheWindow) {
    // The limit is inclusive: with the text "10", level 9 is refused and level 10 gets in. With
    // "none" there is no limit, so level 1 gets in too.
    struct Case {
        int level;
        const char* text;
        bool opens;
    };
    for (const Case& c : {Case{9, "10", false}, Case{10, "10", true}, Case{1, "none", true}}) {
        ASSERT_TRUE(enter(c.level));
        // The text is compared as a std::string because c.text is a char pointer, and == on two
        // pointers would compare addresses. The usual table has to give "10" as the opening level
        // for the first two cases.
        quorvel::UITextLookup::set(c.text == std::string("10") ? &dungeontest::texts : &noLevelTexts);
        EXPECT_EQ(UndercityUI::isOpenForPlayer(), c.opens) << c.level << " " << c.text;
        // Goes through MenuOpeners, the way the rest of the game opens the window, so the level
        // rule is checked there as well as in isOpenForPlayer. A refusal returns nullptr.
        quorvel::MenuController* w =
            quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kUndercity, quorvel::MenuArgs{{0}, {}});
        EXPECT_EQ(w != nullptr, c.opens) << c.level;
        frame();
        if (!c.opens) {
            EXPECT_EQ(popUpText(), "t6/543") << "the closed dungeons' pop-up";
        }
        if (w != nullptr) w->close();
        // A refused case has no window to name as the listener, so the pop-ups are closed by
        // priority here.
        quorvel::PopUpNode::closePopUpsByPriority(0);
        frame();
    }
    // An item names the dungeon to select with the tab.
    quorvel::UITextLookup::set(&dungeontest::texts);
    ASSERT_TRUE(enter(20));
    // The first number is the tab, the second the dungeon's id. Id 1 is the first city, so row 0
    // is expected below.
    auto* w = dynamic_cast<UndercityUI*>(
        quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kUndercity, quorvel::MenuArgs{{0, 1}, {}}));
    ASSERT_NE(w, nullptr);
    deliver(0x4301, dungeontest::listBody(List{dungeontest::cities(3)}));
    EXPECT_EQ(selected(w), 0) << "the named dungeon, not the last open one";
    // The preselection serves one list and is then cleared; left set, it would override the
    // default row of every later list.
    EXPECT_FALSE(quorvel::dungeons::undercityChoice()->preselect);
}

TEST_F(UndercityUITest, RowColoursFollowLevelAndCountMode) {
    // The arguments are the player's level, the row's minimum and the count mode. Level 30 under
    // 40 is red although mode 1 has a colour of its own: the level is tested before the mode.
    EXPECT_EQ(quorvel::dungeons::rowColour(30, 40, 1), 0xFF0000u);
    struct Case {
        int level;
        uint32_t mode;
        uint32_t rgb;
    };
    // The row asks for level 40, and a player of exactly 40 is high enough. Only then does the
    // mode choose the colour: white for 0, FF6100 for 1 and F39700 for 2.
    for (const Case& c : {Case{30, 0, 0xFF0000}, Case{40, 0, 0xFFFFFF}, Case{40, 1, 0xFF6100}, Case{45, 2, 0xF39700}}) {
        UndercityUI* w = open(0, c.level);
        ASSERT_NE(w, nullptr);
        List l{dungeontest::cities(1)};
        l.cities[0].minLevel = 40;
        l.mode = c.mode;
        deliverList(l);
        ASSERT_NE(w->getList(), nullptr);
        // Label 3 carries the name and label 4 the level; both take the row's colour.
        EXPECT_EQ(rgbOf(rowLabel(w, 0, "3")), c.rgb) << c.level << " " << c.mode;
        EXPECT_EQ(rgbOf(rowLabel(w, 0, "4")), c.rgb) << c.level << " " << c.mode;
        EXPECT_EQ(rowLabel(w, 0, "4")->getText(), "Lv40");
        w->close();
        frame();
    }
}

TEST_F(UndercityUITest, TheDefaultRowThePreselectionAndTheChallengeMarks) {
    // levels holds one minimum level per row, and the player is always level 40. expected is a row
    // index, while preselectId is a dungeon's id, which counts from 1.
    struct Case {
        const char* what;
        std::vector<uint32_t> levels;
        int highlighted;  // -1 none
        bool preselect;
        uint32_t preselectId;
        int channel;
        int expected;
    };
    // Without a mark the choice is the last row before the first one too high: {10, 60, 10} gives
    // row 0 although row 2 is open, and {60, 10} gives row 0 although it is closed. A highlighted
    // row wins over that, so 2 is chosen where four open rows would give 3. A preselection wins
    // too: id 2 is row 1, and the unknown id 99 gives row 0, not the default row 2. On channel
    // 1180 the highlighted row 2 is passed over for row 0.
    const Case cases[] = {
        {"second too high", {10, 60, 10}, -1, false, 0, 0, 0},
        {"third highlighted", {10, 10, 10, 10}, 2, false, 0, 0, 2},
        {"all open", {10, 10, 10}, -1, false, 0, 0, 2},
        {"first too high", {60, 10}, -1, false, 0, 0, 0},
        {"unknown preselection", {10, 10, 10}, -1, true, 99, 0, 0},
        {"known preselection", {10, 10, 10}, -1, true, 2, 0, 1},
        {"TW group A", {10, 10, 10}, 2, false, 0, 1180, 0},
    };
    for (const Case& c : cases) {
        quorvel::PublicConst::getInstance()->setChannelId(int16_t(c.channel));
        quorvel::UndercityChoice& kept = *quorvel::dungeons::undercityChoice();
        // Set before the list is delivered, since the reply is what reads the preselection and
        // clears it.
        kept.preselect = c.preselect;
        kept.preselectId = c.preselectId;
        UndercityUI* w = open(0, 40);
        ASSERT_NE(w, nullptr);
        List l{dungeontest::cities(int(c.levels.size()))};
        for (size_t i = 0; i < c.levels.size(); ++i) l.cities[i].minLevel = c.levels[i];
        if (c.highlighted >= 0) l.cities[size_t(c.highlighted)].highlighted = true;
        deliverList(l);
        EXPECT_EQ(selected(w), c.expected) << c.what;
        EXPECT_FALSE(kept.preselect) << c.what;
        // The selection is held in three places that have to agree: the window's index, the row's
        // own flag and the checked state of the row's toggle.
        EXPECT_TRUE(row(w, c.expected)->isSelected()) << c.what;
        EXPECT_TRUE(quorvel::dungeons::inRow<ui::UEPToggleButton>(row(w, c.expected)->getRowNode(), "1")->isChecked()) << c.what;
        w->close();
        frame();
    }
    // The channel lives in a singleton, so it is put back for the tests that run after this one.
    quorvel::PublicConst::getInstance()->setChannelId(0);

    UndercityUI* w = open(0, 40);
    ASSERT_NE(w, nullptr);
    List l{dungeontest::cities(3)};
    l.mode = 1;
    l.cities[0].challengesDone = 0;
    l.cities[1].challengesDone = 2;
    l.cities[2].challengesDone = 5;
    deliverList(l);
    // A row shows one mark per challenge done, up to the three it has: 0, 2 and 5 done light 0, 2
    // and 3 marks.
    const int expectShown[] = {0, 2, 3};
    for (int i = 0; i < 3; ++i) {
        int n = 0;
        for (const char* mark : {"61", "62", "63"}) n += rowShows(w, i, mark);
        EXPECT_EQ(n, expectShown[i]) << i;
        EXPECT_TRUE(rowShows(w, i, "6"));
    }
    // A tap on a row's own toggle selects it and draws its detail.
    press(w, "1", 1);
    EXPECT_EQ(selected(w), 1);
    EXPECT_FALSE(quorvel::dungeons::inRow<ui::UEPToggleButton>(row(w, 0)->getRowNode(), "1")->isChecked());
}

TEST_F(UndercityUITest, TheDetailShowsCountsStarsPowerAndEnergy) {
    UndercityUI* w = open();
    ASSERT_NE(w, nullptr);
    // used, total and extra belong to the city; the shared three belong to the whole list. The
    // mode decides which set the detail shows.
    struct Case {
        const char* what;
        uint32_t mode;
        uint32_t used, total, extra;
        uint8_t sharedUsed, sharedTotal, sharedExtra;
        std::string count;
        uint32_t rgb;
    };
    // The text turns red once used reaches total plus extra. Shared 3 of 3 is red, but with 2
    // extra there are 5 runs, so 3 used stays white. For the city's own count, 4 used equals 3 + 1
    // and is red, while 1 used is white. A total of 0 means no limit, so 2 used still reads as
    // unlimited.
    const Case cases[] = {
        {"shared used up", 1, 0, 0, 0, 3, 3, 0, "3/3", 0xFF0000},
        {"shared with extra", 1, 0, 0, 0, 3, 3, 2, "3/3+2", 0xFFFFFF},
        {"unlimited", 0, 2, 0, 0, 0, 0, 0, "Unlimited", 0xFFFFFF},
        {"own count used up", 0, 3, 3, 0, 0, 0, 0, "3/3", 0xFF0000},
        {"own count with extra", 0, 4, 3, 1, 0, 0, 0, "4/3(extra 1)", 0xFF0000},
        {"own count open", 0, 1, 3, 1, 0, 0, 0, "1/3(extra 1)", 0xFFFFFF},
    };
    for (const Case& c : cases) {
        List l{dungeontest::cities(1)};
        l.mode = c.mode;
        l.used = c.sharedUsed;
        l.total = c.sharedTotal;
        l.extra = c.sharedExtra;
        l.cities[0].used = c.used;
        l.cities[0].total = c.total;
        l.cities[0].extra = c.extra;
        deliverList(l);
        EXPECT_EQ(label(w, "tx3"), c.count) << c.what;
        EXPECT_EQ(rgbOf(w->getSurface()->findLabel("tx3")), c.rgb) << c.what;
        // The shared count's panel is shown in mode 1 only, and has to go again when a later list
        // comes in mode 0.
        EXPECT_EQ(shown(w, "zongcishu"), c.mode == 1) << c.what;
    }
    for (uint32_t stars : {0u, 1u, 3u, 5u}) {
        List l{dungeontest::cities(1)};
        l.cities[0].stars = stars;
        l.cities[0].requiredPower = 600;
        deliverList(l);
        sg2d::SGArray* children = w->getSurface()->findCanvas("xingji")->getChildren();
        int visible = 0;
        for (uint32_t i = 0; i < children->count(); ++i) {
            visible += static_cast<sg2d::SGNode*>(children->objectAtIndex(i))->isVisible();
        }
        // The canvas shows one star fewer than the number sent: 5 light four, 3 light two, and
        // both 1 and 0 light none.
        EXPECT_EQ(visible, stars > 1 ? int(stars) - 1 : 0) << stars;
    }
    // The loop's last list is still on show, so the required power is its 600 against the player's
    // own 500.
    EXPECT_EQ(label(w, "tx1"), "600");
    EXPECT_EQ(label(w, "tx4"), "500");
    EXPECT_EQ(rgbOf(w->getSurface()->findLabel("tx4")), 0xFF0000u) << "own power below the required";
    EXPECT_EQ(label(w, "tx2"), "8:00-22:00");
    EXPECT_EQ(label(w, "tx5"), "10-20 lv");
    EXPECT_NE(w->getSurface()->findCanvas("map1")->getChildByTag(UndercityUI::kPictureTag), nullptr);

    // Energy: full shows (6, 269); below, the recovery text once a record came.
    ui::UEPImageBox* bar = w->getSurface()->findImageBox("jindu");
    // Energy equal to its maximum fills the bar to its whole width of 200.
    List full{dungeontest::cities(1)};
    full.energy = full.energyMax = 5;
    deliverList(full);
    EXPECT_EQ(bar->getWidth(), 200);
    EXPECT_EQ(label(w, "hfts"), "Full");
    EXPECT_EQ(label(w, "shuliang"), "5/5");
    // The record holds the energy, its maximum, the seconds to the next recovery and the amount
    // that brings. 2 of 8 makes the bar 200 * 2 / 8 = 50 wide, and the text reads one second more
    // than the 61 sent, 1min2s.
    deliver(0x4324, Body().u32(2).u32(8).u32(61).u32(3));
    EXPECT_EQ(bar->getWidth(), 50);
    EXPECT_EQ(label(w, "shuliang"), "2/8");
    EXPECT_EQ(label(w, "hfts"), "Next in 1min2s (+3)");
    // An empty maximum draws an empty bar, not a division by zero.
    List none{dungeontest::cities(1)};
    none.energy = 3;
    none.energyMax = 0;
    deliverList(none);
    EXPECT_EQ(bar->getWidth(), 0);
    // The recovery running out asks again.
    forget();
    // The recovery is one second away, and 1.2 seconds pass in steps of 0.3. Exactly one new
    // energy request may follow, not one for each frame after the end.
    deliver(0x4324, Body().u32(2).u32(8).u32(1).u32(3));
    runSeconds(1.2, 0.3);
    EXPECT_EQ(sentOf(0x4323, 1).size(), 1u);
}

TEST_F(UndercityUITest, TheCountdownOutlivesTheWindowAndEndsOverZero) {
    Clock clock;
    // A known fraction of a second makes the rounding below predictable: the kept end is a whole
    // second, while the countdown runs in fractions.
    clock.t = std::floor(sg2d::SGTime::nowSeconds()) + 0.25;
    sg2d::SGTime::setClockSource(&clock);
    UndercityUI* w = open();
    ASSERT_NE(w, nullptr);
    List l{dungeontest::cities(2)};
    // Id 2 is the second city, so row 1 is the one to be marked as active.
    l.activeId = 2;
    l.activeName = "City 2";
    deliverList(l);
    // 0x4302 carries the dungeon's id, its name and the seconds left, here 7.
    deliver(0x4302, Body().u32(2).str("City 2").u32(7));
    // 7 - 0.7 leaves 6.3, and the hint drops the fraction to show 6.
    w->update(0.7f);
    EXPECT_NEAR(w->getProgressCountdown(), 6.3f, 0.01);
    EXPECT_EQ(w->getProgressHint()->getPlainText(), "Ends in 6");
    EXPECT_TRUE(row(w, 1)->isActive());
    EXPECT_FALSE(row(w, 0)->isActive());
    // A negative step puts a second back on the countdown, so that a fraction above 7 is left at
    // the close.
    w->update(-1.0f);  // 7.3 s left
    w->close();
    // The end is kept as a point in time, not as a number of seconds left, so it stays right while
    // no window counts. The 7.3 seconds are rounded up to 8.
    EXPECT_EQ(quorvel::dungeons::undercityChoice()->progressEnd, int64_t(clock.t) + 8);
    frame();

    clock.t += 5;
    w = open();
    ASSERT_NE(w, nullptr);
    deliverList(l);
    // The end was 8 whole seconds after the start and 5 have passed. The result is 3, not 2.75,
    // because the current time counts without its fraction.
    EXPECT_NEAR(w->getProgressCountdown(), 3.0f, 0.01);
    // The kept end is cleared once a window has taken it over, so it cannot start a second
    // countdown later.
    EXPECT_EQ(quorvel::dungeons::undercityChoice()->progressEnd, 0);
    w->update(3.5f);
    // 3.5 seconds run past the 3 that were left. The countdown is then set to -1 as its mark for
    // over, not left at -0.5.
    EXPECT_FLOAT_EQ(w->getProgressCountdown(), -1.0f);
    EXPECT_EQ(w->getProgressHint()->getPlainText(), "Over");
    // The clock source is held by pointer and clock is a local, so the source is taken out before
    // the scope ends.
    sg2d::SGTime::setClockSource(nullptr);

    // The server ends the dungeon in progress: no row is marked any more.
    deliver(0x4307, Body());
    EXPECT_FALSE(row(w, 1)->isActive());
    // -1 stands for no dungeon in progress.
    EXPECT_EQ(w->getDungeons()->activeId, -1);
}

// The back key and a window taking the HUD remove the window with its whole
// chain, without its close: the countdown is kept all the same, and a
// window that closed first keeps it once, as it stood at the close.
TEST_F(UndercityUITest, TheCountdownOutlivesAWindowTakenOffWithItsChain) {
    Clock clock;
    clock.t = std::floor(sg2d::SGTime::nowSeconds()) + 0.25;
    sg2d::SGTime::setClockSource(&clock);
    for (const bool closedFirst : {false, true}) {
        SCOPED_TRACE(closedFirst ? "closed, then taken off" : "taken off");
        UndercityUI* w = open();
        ASSERT_NE(w, nullptr);
        List l{dungeontest::cities(2)};
        l.activeId = 2;
        deliverList(l);
        deliver(0x4302, Body().u32(2).str("City 2").u32(7));
        w->update(0.7f);  // 6.3 s left
        // 6.3 seconds left, rounded up to 7. This is worked out before the clock moves, as the end
        // must not depend on when the window is taken off.
        const int64_t end = int64_t(clock.t) + 7;
        if (closedFirst) {
            w->close();
            // Three seconds pass between the close and the removal. Were the countdown stored
            // again at the removal, the end would come out 3 seconds later than expected.
            clock.t += 3;
        }
        hudStack()->closeMenu();
        EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);
        EXPECT_EQ(quorvel::dungeons::undercityChoice()->progressEnd, end);
        // undercityChoice is shared, so a kept end would otherwise be picked up by the window of
        // the next pass.
        quorvel::dungeons::undercityChoice()->progressEnd = 0;
    }
    sg2d::SGTime::setClockSource(nullptr);
}

TEST_F(UndercityUITest, RefusedAndDamagedRepliesKeepTheListAndEndTheWait) {
    UndercityUI* w = open();
    ASSERT_NE(w, nullptr);
    deliverList(List{dungeontest::cities(2)});
    // Kept as a pointer: the checks below ask for the same object, not only for an equal list.
    const quorvel::UnderCitiesResponse* kept = w->getDungeons();
    // Gives the window an energy record of 1 of 5, so that a lost or replaced record would show in
    // the loop.
    deliver(0x4324, Body().u32(1).u32(5).u32(30).u32(1));
    struct Case {
        uint16_t type;
        Body body;
        uint8_t flag;
        const char* notice;
    };
    // Flag 1 marks a refusal whose body is just the text to show, passed on with its markup
    // untouched. The cases with flag 0 are cut short: the list announces 3 entries and ends after
    // two more bytes, and the energy record has one of its four numbers.
    const Case cases[] = {
        {0x4301, Body().str("Closed <b>now</b>"), 1, "Closed <b>now</b>"},
        {0x4301, Body().u32(3).u16(1), 0, ""},
        {0x4324, Body().str("No energy"), 1, "No energy"},
        {0x4324, Body().u32(1), 0, ""},
        {0x4322, Body().str("No drops"), 1, "No drops"},
    };
    for (const Case& c : cases) {
        // The wait is started anew for each case, as the reply before has already ended it.
        quorvel::TopMessage::getInstance()->startWaiting(nullptr, 0, -1);
        deliver(c.type, c.body, c.flag);
        EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting()) << c.type;
        EXPECT_EQ(w->getDungeons(), kept) << c.type;
        EXPECT_EQ(w->getList()->getItemCount(), 2) << c.type;
        EXPECT_EQ(w->getEnergyInfo()->energy, 1u) << c.type;
        if (*c.notice != '\0') {
            EXPECT_EQ(noticeText(), c.notice) << c.type;
        }
    }
    EXPECT_EQ(hudStack()->getCurrentMenu(), w) << "no drop list opened";
}

TEST_F(UndercityUITest, AListDrawsItsRowsAndTheRowAboveTheLevelInRed) {
    UndercityUI* w = open(0, 30);
    ASSERT_NE(w, nullptr);
    List l{dungeontest::cities(3)};
    l.cities[0].minLevel = 20;
    l.cities[1].minLevel = 25;
    // The player is level 30, so the rows asking for 20 and 25 are open and this one is too high.
    l.cities[2].minLevel = 50;
    l.cities[2].name = "Deep Crypt";
    deliverList(l);
    for (int i = 0; i < 3; ++i) frame();
    std::vector<sg2dtest::RGBA> px = itemstest::framePixels(960, 640, "QV_DUNGEON_SCREEN");
    // The list pane is at x 10-280, y 60-560 (top down); frame rows count from the bottom.
    const int redInList = itemstest::countColour(px, 960, 0xFF0000, 40, 10, 640 - 560, 280, 640 - 60);
    // Counting from the bottom turns y 60-560 into 640 - 560 = 80 up to 640 - 60 = 580.
    const int whiteInList = itemstest::countColour(px, 960, 0xFFFFFF, 40, 10, 640 - 560, 280, 640 - 60);
    EXPECT_GT(redInList, 30) << "the third row's name and level in red";
    EXPECT_GT(whiteInList, 60) << "the open rows in white";
    // The red is the third row's: rows are 48 high from y 60.
    const int redThirdRow = itemstest::countColour(px, 960, 0xFF0000, 40, 10, 640 - (60 + 144), 280, 640 - (60 + 96));
    // The third row covers y 156-204 from the top. Equal counts mean that no red lies anywhere
    // else in the list.
    EXPECT_EQ(redThirdRow, redInList);
    // Row 1 is the last one before the row that is too high.
    EXPECT_EQ(selected(w), 1);
}

}  // namespace

namespace {

// A long list builds only the rows in view (and one past each edge); a row
// scrolled to is built and drawn in the frame that shows it, in its place.
TEST_F(UndercityUITest, RowsOutOfViewAreBuiltWhenScrolledTo) {
    UndercityUI* w = open(0, 30);
    ASSERT_NE(w, nullptr);
    List l{dungeontest::cities(30)};
    for (City& c : l.cities) c.minLevel = 20;
    // Row 5 too high: the fifth is selected and the list opens near its top.
    l.cities[5].minLevel = 50;
    // A second row too high, far below the view. It does not affect the selection, which stops at
    // the first such row.
    l.cities[25].minLevel = 50;
    l.cities[25].name = "Deep Crypt";
    deliverList(l);
    frame();
    const ui::ScrollRows& rows = w->scrollRows();
    ASSERT_EQ(rows.rowCount(), 30);
    EXPECT_EQ(selected(w), 4);
    EXPECT_TRUE(rows.isBuilt(4));
    // The pane is 500 high and a row 48, so at most 12 rows are even partly in view; with one past
    // each edge that makes 14.
    EXPECT_LT(rows.builtCount(), 16) << "only the rows in view";
    EXPECT_FALSE(rows.isBuilt(25));
    // The item exists from the start, but its node does not; it is made when the row comes into
    // view.
    EXPECT_EQ(row(w, 25)->getRowNode(), nullptr);
    ASSERT_NE(rowLabel(w, 4, "3"), nullptr);
    EXPECT_TRUE(quorvel::dungeons::inRow<ui::UEPToggleButton>(row(w, 4)->getRowNode(), "1")->isChecked());
    // The list pane is at x 10-280, y 60-560 (top down), rows 48 high.
    qv::UIScrollView* view = w->getSurface()->findScrollPan("taskbar1a")->getScrollView();
    // Puts row 18 at the top of the pane. Row 25 then starts 7 * 48 = 336 below it, at y 396.
    view->scrollTo(0, 18 * 48, false);
    frame();
    ASSERT_NE(row(w, 25)->getRowNode(), nullptr);
    EXPECT_EQ(rowLabel(w, 25, "3")->getText(), "Deep Crypt");
    // The position is measured within the whole list, so it is 1200 whatever the scroll offset.
    EXPECT_FLOAT_EQ(row(w, 25)->getPositionY(), 25 * 48);
    EXPECT_LT(rows.builtCount(), 30) << "the rows between were never in view";
    std::vector<sg2dtest::RGBA> px = itemstest::framePixels(960, 640, "QV_DUNGEON_SCROLLED_SCREEN");
    // Row 25 is the eighth shown: y 396-444; frame rows count from the bottom.
    const int redInList = itemstest::countColour(px, 960, 0xFF0000, 40, 10, 640 - 560, 280, 640 - 60);
    // y 396-444 from the top is 196-244 from the bottom. Row 5 is red as well but is scrolled out
    // above, so all red in the pane should belong to row 25.
    const int redRow = itemstest::countColour(px, 960, 0xFF0000, 40, 10, 640 - 444, 280, 640 - 396);
    EXPECT_GT(redRow, 30) << "the scrolled-to row drawn, in red";
    EXPECT_EQ(redRow, redInList) << "and in its place";
    EXPECT_GT(itemstest::countColour(px, 960, 0xFFFFFF, 40, 10, 640 - 560, 280, 640 - 60), 200) << "the open rows";
    // Selecting a row built late still shows its detail and its toggle.
    row(w, 26)->setSelected(true);
    EXPECT_TRUE(quorvel::dungeons::inRow<ui::UEPToggleButton>(row(w, 26)->getRowNode(), "1")->isChecked());
}

}  // namespace
