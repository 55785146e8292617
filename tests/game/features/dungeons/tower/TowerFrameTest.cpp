// The tower of fate's frame and its tip: the page each tab builds (asking
// afresh), the tabs that keep their check, a page number no tab has, the
// badges on "num1", the world hidden on the whole 800 x 480 screen only,
// the tip closed with the frame, the globals kept by a later window; the
// tip's lines, the page its button opens, its closing line alone, the
// tips taken by the game scene that opens it on arrival, and one that lands
// while it is open kept for the next arrival.
#include "tests/game/features/dungeons/tower/TowerTestSupport.h"

#include <cmath>

#include "engine/base/SGArray.h"
#include "game/core/UserData.h"
#include "game/features/dungeons/TOFContentTip.h"
#include "game/features/dungeons/TOFMainGui.h"
#include "game/features/dungeons/TOFMenuUI.h"
#include "game/features/soul/SoulStoneMenu.h"
#include "game/features/soul/StarMainUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/hud/BackLog.h"
#include "game/world/GameWorld.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::TOFContentTip;
using quorvel::TOFMenuUI;

class TowerFrameTest : public towertest::TowerTest {
protected:
    // Forgets the recorded messages before the frame is created, so whatever a test counts
    // afterwards was sent by opening this frame and its first page. The result may be null, which
    // callers check.
    TOFMenuUI* openFrame(int page) {
        forget();
        return onStack(TOFMenuUI::create(page));
    }
    // One entry per tab, in tab order. A tab the layout lacks reads as unchecked, so the vector
    // keeps its length and a comparison shows which tab is wrong.
    static std::vector<bool> checks(TOFMenuUI* f) {
        std::vector<bool> out;
        for (int n = 0; n < TOFMenuUI::kTabs; ++n) out.push_back(f->getTab(n) != nullptr && f->getTab(n)->isChecked());
        return out;
    }
    // The tip adds its lines as children of label "2", so they are gathered from there in child
    // order, which is also the order shown. Children of other types are skipped, and a layout
    // without the label gives an empty vector instead of a crash.
    static std::vector<quorvel::TextShow*> lines(TOFContentTip* tip) {
        std::vector<quorvel::TextShow*> out;
        ui::UEPLabel* l = tip->getSurface()->findLabel("2");
        sg2d::SGArray* children = l != nullptr ? l->getChildren() : nullptr;
        for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
            if (auto* t = dynamic_cast<quorvel::TextShow*>(children->objectAtIndex(i))) out.push_back(t);
        }
        return out;
    }
    // Writes straight into the user data in place of a server push. Each pair is a kind and a
    // text; in these tests kind 1 leads to the stone page and kind 2 to the star page. The list is
    // replaced, not extended, so an empty argument clears it.
    void setTips(std::vector<std::pair<int32_t, std::string>> tips) { quorvel::UserDataSeed::notices(quorvel::g_userData).pendingTips = std::move(tips); }
};

// Walks the tabs in the order tower, stars, stones, tower. Coming back to the tower at the end
// proves that a page is built anew and not kept: the second visit must send 0x4330 once more.
TEST_F(TowerFrameTest, EachTabBuildsItsPageAfreshAndChecksItselfAlone) {
    TOFMenuUI* f = openFrame(TOFMenuUI::kTowerPage);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(TOFMenuUI::getInstance(), f);
    EXPECT_NE(dynamic_cast<quorvel::TOFMainGui*>(f->getShownPage()), nullptr);
    EXPECT_EQ(checks(f), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(sentOf(0x4330, 1).size(), 1u) << "the tower asks for itself";
    // Each tab needs the flag, because any of them can become the shown one and a second click on
    // it must not uncheck it.
    for (int n = 0; n < TOFMenuUI::kTabs; ++n) EXPECT_TRUE(f->getTab(n)->isKeepChecked()) << "the shown tab is inert";

    // Drops the tower's own request, so that the types compared below are those of the star page
    // alone, in the order it sends them.
    forget();
    click(f->getSurface(), f, "num3");
    EXPECT_NE(dynamic_cast<quorvel::StarMainUI*>(f->getShownPage()), nullptr);
    EXPECT_EQ(quorvel::TOFMainGui::getInstance(), nullptr) << "the tower page was destroyed";
    EXPECT_EQ(checks(f), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(sentTypes(2), (std::vector<uint16_t>{0x7a00, 0x7a03}));

    forget();
    click(f->getSurface(), f, "num2");
    EXPECT_NE(dynamic_cast<quorvel::SoulStoneMenu*>(f->getShownPage()), nullptr);
    EXPECT_EQ(checks(f), (std::vector<bool>{false, true, false}));

    forget();
    click(f->getSurface(), f, "num1");
    EXPECT_NE(dynamic_cast<quorvel::TOFMainGui*>(f->getShownPage()), nullptr);
    EXPECT_EQ(sentOf(0x4330, 1).size(), 1u) << "a new tower page asks again";
}

// Removing the old page and choosing the new one are separate steps: page 7 matches no tab, so the
// star page goes, nothing replaces it and the star tab stays checked. The second call passes
// 0x101, whose low byte is 1, the stone page.
TEST_F(TowerFrameTest, APageNoTabHasLeavesTheFrameEmptyAndItsTabsAsTheyWere) {
    TOFMenuUI* f = openFrame(TOFMenuUI::kStarPage);
    ASSERT_NE(f, nullptr);
    f->showPage(7);
    EXPECT_EQ(f->getShownPage(), nullptr);
    EXPECT_EQ(checks(f), (std::vector<bool>{false, false, true}));
    // Only the low byte counts.
    f->showPage(0x100 | TOFMenuUI::kStonePage);
    EXPECT_NE(dynamic_cast<quorvel::SoulStoneMenu*>(f->getShownPage()), nullptr);
}

// Each badge sticks out 8 beyond the tab's right edge and starts 8 before its origin vertically.
// With a tab 96 wide and a badge 20 wide, x is 96 - 20 + 8 = 84, so the badge ends at 104.
TEST_F(TowerFrameTest, TheTowersTwoBadgesSitOnTheFirstTabsCorner) {
    TOFMenuUI* f = openFrame(TOFMenuUI::kTowerPage);
    ASSERT_NE(f, nullptr);
    ui::UEPToggleButton* tab = f->getTab(0);
    std::vector<int> kinds;
    sg2d::SGArray* children = tab->getChildren();
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        auto* badge = dynamic_cast<quorvel::BackLog*>(children->objectAtIndex(i));
        // The tab may hold children that are not badges; these are passed over so that the kinds
        // and their order can be compared exactly.
        if (badge == nullptr) continue;
        kinds.push_back(badge->getKind());
        EXPECT_FLOAT_EQ(badge->getPositionX(), tab->getContentSize().width - badge->getContentSize().width + 8);
        EXPECT_FLOAT_EQ(badge->getPositionY(), -8);
    }
    EXPECT_EQ(kinds, (std::vector<int>{11, 19}));
}

// This fixture keeps its base class's screen size. The 800 x 480 counterpart needs a fixture of
// its own, because the size comes from virtual methods and not from the test body.
TEST_F(TowerFrameTest, OnOtherScreensThanTheWhole800By480TheWorldStaysVisible) {
    ASSERT_NE(openFrame(TOFMenuUI::kTowerPage), nullptr);
    EXPECT_TRUE(game->getGameWorld()->isVisible());
}

// The tip is opened first and its button puts the frame above it, so both are open at once.
// Closing the frame must then end the tip too, though nobody clicked the tip's own close button.
TEST_F(TowerFrameTest, ClosingTheFrameClosesTheTipBelowIt) {
    setTips({{2, "stars"}});
    TOFContentTip* tip = onStack(TOFContentTip::create());
    ASSERT_NE(tip, nullptr);
    click(tip->getSurface(), tip, "b1");
    frame();
    auto* f = dynamic_cast<TOFMenuUI*>(hudStack()->getCurrentMenu());
    ASSERT_NE(f, nullptr) << "the frame above the tip";
    EXPECT_EQ(f->getPage(), TOFMenuUI::kStarPage);
    EXPECT_FALSE(tip->isClosing()) << "the tip stays below";
    click(f->getSurface(), f, "close");
    frame();
    // The click on "close" starts the closing; the globals are checked only after two frames have
    // run.
    frame();
    EXPECT_EQ(TOFMenuUI::getInstance(), nullptr);
    EXPECT_EQ(TOFContentTip::getInstance(), nullptr) << "the tip went with the frame";
}

// Covers the overlap of two windows of one class, where the newer has already taken the global
// when the older is destroyed. A destructor that cleared the global without comparing it to itself
// would leave getInstance() null while the newer window lives.
TEST_F(TowerFrameTest, AWindowsGlobalIsClearedOnlyByThatWindow) {
    // Page 0xff belongs to no tab, so the frame is created without a page and the test deals with
    // the frame alone.
    TOFMenuUI* first = TOFMenuUI::create(0xff);
    first->retain();
    // Running a frame drops the reference create() left pending. From here the test's own retain
    // holds the window, so the later release() destroys it at once.
    frame();
    TOFMenuUI* second = TOFMenuUI::create(0xff);
    second->retain();
    first->release();
    EXPECT_EQ(TOFMenuUI::getInstance(), second) << "the older frame's end leaves the newer one";
    second->release();
    // No frame has run since the second window was created, so its pending reference outlives
    // release(). This frame drops it, and only then is the global cleared.
    frame();
    EXPECT_EQ(TOFMenuUI::getInstance(), nullptr);

    TOFContentTip* older = TOFContentTip::create();
    older->retain();
    frame();
    TOFContentTip* newer = TOFContentTip::create();
    newer->retain();
    older->release();
    EXPECT_EQ(TOFContentTip::getInstance(), newer);
    newer->release();
    frame();
    EXPECT_EQ(TOFContentTip::getInstance(), nullptr);
}

// One list of pending tips and the frame page the tip's button must open for it.
struct TipCase {
    const char* name;
    std::vector<std::pair<int32_t, std::string>> tips;
    int page;
};

// A single stone tip decides the page wherever it stands in the list: kinds 2, 1, 2 give the stone
// page. Without one, and also with no tips at all, the star page is the target.
TEST_F(TowerFrameTest, TheTipOpensTheStonePageForAnyStoneTipElseTheStars) {
    const TipCase cases[] = {
        {"stars only", {{2, "a"}, {2, "b"}}, TOFMenuUI::kStarPage},
        {"one stone among stars", {{2, "a"}, {1, "b"}, {2, "c"}}, TOFMenuUI::kStonePage},
        {"none", {}, TOFMenuUI::kStarPage},
    };
    for (const TipCase& c : cases) {
        SCOPED_TRACE(c.name);
        setTips(c.tips);
        TOFContentTip* tip = onStack(TOFContentTip::create());
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getTargetPage(), c.page);
        // Two tips give three lines, and an empty list still gives one.
        EXPECT_EQ(lines(tip).size(), c.tips.size() + 1) << "a line each and the closing line";
        click(tip->getSurface(), tip, "b1");
        frame();
        auto* f = dynamic_cast<TOFMenuUI*>(hudStack()->getCurrentMenu());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getPage(), c.page);
        click(f->getSurface(), f, "close");
        frame();
        frame();
        // The stack has to be empty again here, or the next case would open its tip over windows
        // left by this one.
        EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);
    }
}

// A tip's text comes from the server and is shown literally, so its <b> must survive in the plain
// text. The closing line is the client's own and is parsed as markup, so its colour tag must not
// appear there.
TEST_F(TowerFrameTest, TheTipsLinesStackAndTheServersTextStaysText) {
    setTips({{1, "Stone <b>one</b>"}, {2, "Star two"}});
    TOFContentTip* tip = onStack(TOFContentTip::create());
    ASSERT_NE(tip, nullptr);
    const std::vector<quorvel::TextShow*> shown = lines(tip);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->getPlainText(), "Stone <b>one</b>");
    EXPECT_FLOAT_EQ(shown[0]->getPositionY(), 0);
    float y = 0;
    for (quorvel::TextShow* line : shown) {
        EXPECT_FLOAT_EQ(line->getPositionY(), y);
        EXPECT_FLOAT_EQ(line->getContentSize().width, 300);
        y = std::floor(y + line->getContentSize().height);
    }
    EXPECT_EQ(shown[2]->getPlainText(), "See them in the tower") << "our own line keeps its markup";
}

// No list is set here because the fixture's set-up leaves the pending tips empty.
TEST_F(TowerFrameTest, WithNoTipsOnlyTheClosingLineShowsAtTheTop) {
    TOFContentTip* tip = onStack(TOFContentTip::create());
    ASSERT_NE(tip, nullptr);
    const std::vector<quorvel::TextShow*> shown = lines(tip);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FLOAT_EQ(shown[0]->getPositionY(), 0);
}

// Three arrivals in one test: without tips, with tips on scene kind 13, and with tips on kind 0.
// The tips are set once, before the second arrival, so the third also proves that a refused
// arrival leaves them pending.
TEST_F(TowerFrameTest, AnOrdinaryMapsArrivalWithTipsOpensTheTip) {
    game->onEnterTransitionDidFinish();
    frame();
    EXPECT_EQ(TOFContentTip::getInstance(), nullptr) << "no tips, no tip";
    setTips({{2, "stars"}});
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 13;
    game->onEnterTransitionDidFinish();
    frame();
    EXPECT_EQ(TOFContentTip::getInstance(), nullptr) << "not on the endless trial's map";
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
    game->onEnterTransitionDidFinish();
    frame();
    ASSERT_NE(TOFContentTip::getInstance(), nullptr);
    EXPECT_EQ(hudStack()->getCurrentMenu(), TOFContentTip::getInstance());
    EXPECT_EQ(lines(TOFContentTip::getInstance()).size(), 2u) << "the tip and the closing line";
    // The scene empties the list when it opens the tip; otherwise the same tips would come up
    // again at the next arrival.
    EXPECT_TRUE(quorvel::g_userData->notices().pendingTips.empty()) << "the scene took the tips it showed";
}

TEST_F(TowerFrameTest, ATipThatLandsWhileTheTipIsOpenShowsAtTheNextArrival) {
    setTips({{2, "stars"}});
    game->onEnterTransitionDidFinish();
    frame();
    TOFContentTip* first = TOFContentTip::getInstance();
    ASSERT_NE(first, nullptr);
    // The scene has already taken the first tip, so this list holds just the newer one. If closing
    // the window cleared the pending list, this tip would be lost unseen.
    setTips({{1, "stone"}});
    click(first->getSurface(), first, "close");
    frame();
    frame();
    ASSERT_EQ(TOFContentTip::getInstance(), nullptr);
    ASSERT_EQ(quorvel::g_userData->notices().pendingTips.size(), 1u) << "closing the tip kept the later one";
    game->onEnterTransitionDidFinish();
    frame();
    TOFContentTip* second = TOFContentTip::getInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(lines(second).size(), 2u);
    // The stone page shows that the second window was built from the later tip: the first tip, of
    // kind 2, would have led to the stars.
    EXPECT_EQ(second->getTargetPage(), TOFMenuUI::kStonePage);
}

class TowerFrameWholeScreenTest : public towertest::TowerTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
};

// Whether the world is hidden depends on the target size, so the frame is opened just as in the
// other fixture and the size is the one thing that differs.
TEST_F(TowerFrameWholeScreenTest, OnTheWhole800By480ScreenTheFrameHidesTheWorld) {
    TOFMenuUI* f = onStack(TOFMenuUI::create(TOFMenuUI::kTowerPage));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(game->getGameWorld()->isVisible());
}

}  // namespace
