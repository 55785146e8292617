// The leaderboard frame: which page and tab its openers leave shown, when
// it asks for a ranking (once it has one, never again; without one, on
// every showing), what a refusal leaves, and what its close takes away.
#include <gtest/gtest.h>

#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "tests/game/features/pvp/PvpTestSupport.h"

namespace {

using namespace quorvel;
using pvptest::Body;
using pvptest::PvpTest;

using LeaderBoard = PvpTest;

// PvpTest's SetUp clears the start page source, so this is the frame's own default: one request,
// 0xd054, and the shili tab. typesSent empties the record as it reads, so each call in these tests
// covers just the requests since the call before it.
TEST_F(LeaderBoard, AloneShowsBattlePowerAndAsksOnce) {
    LeaderBoardContainer* f = openFrame();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(typesSent(1), (std::vector<uint16_t>{0xd054}));
    ASSERT_NE(f->getCapablePage(), nullptr);
    EXPECT_TRUE(f->getCapablePage()->isVisible());
    EXPECT_EQ(checkedTabs(f), (std::vector<std::string>{"shili"}));
}

TEST_F(LeaderBoard, TheOpenersPageShowsAfterTheStartPage) {
    MenuController* w = MenuOpeners::open(hudStack(), "LeaderBoardContainer", MenuArgs({0x1234, 6}));
    auto* f = dynamic_cast<LeaderBoardContainer*>(w);
    ASSERT_NE(f, nullptr);
    // The order counts. The start page is shown first and sends 0xd054, then the opener's 6 moves
    // the frame on to zhanchang, which sends 0x5c2e. The capable page therefore exists but is
    // hidden, and a single tab stays checked.
    EXPECT_EQ(typesSent(2), (std::vector<uint16_t>{0xd054, 0x5c2e}));
    EXPECT_EQ(checkedTabs(f), (std::vector<std::string>{"zhanchang"}));
    ASSERT_NE(f->getBattlePage(), nullptr);
    EXPECT_TRUE(f->getBattlePage()->isVisible());
    EXPECT_FALSE(f->getCapablePage()->isVisible());
}

TEST_F(LeaderBoard, AStartPageOutsideTheFiveShowsNothing) {
    for (int page : {0, 4}) {
        // A lambda without captures can read this variable only because it is static.
        static int chosen;
        chosen = page;
        LeaderBoardContainer::setStartPageSource([] { return chosen; });
        LeaderBoardContainer* f = openFrame();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(typesSent(0).empty()) << page;
        EXPECT_TRUE(checkedTabs(f).empty()) << page;
        // Pages are built when first shown, so a start number without a page leaves this pointer
        // null. The number 4 is tried as well as 0 because the numbers in use go past it: 6 is a
        // page in the test above.
        EXPECT_EQ(f->getCapablePage(), nullptr);
        f->close();
        frame();
    }
}

TEST_F(LeaderBoard, ARankingIsAskedForUntilItHasRows) {
    LeaderBoardContainer* f = openFrame();
    ASSERT_NE(f, nullptr);
    typesSent(1);
    deliver(0xd055, pvptest::capableBody(5, 0, pvptest::ranks(2)));
    // No legion rows yet: every showing asks again.
    for (const char* tab : {"juntuan", "shili", "juntuan"}) f->onComponentClicked(tab, nullptr);
    // Three clicks give two requests: both juntuan clicks ask, while the shili click between them
    // sends nothing, as its two rows have already come.
    EXPECT_EQ(typesSent(2), (std::vector<uint16_t>{0xd056, 0xd056}));
    // Zero rows count as none.
    deliver(0xd057, pvptest::capableBody(5, 0, {}));
    // The legion tab is already the current one here, so a click on the shown tab counts as a
    // showing too.
    f->onComponentClicked("juntuan", nullptr);
    EXPECT_EQ(typesSent(1), (std::vector<uint16_t>{0xd056}));
    // With rows: never again.
    deliver(0xd057, pvptest::capableBody(5, 0, pvptest::ranks(3)));
    for (const char* tab : {"shili", "juntuan"}) f->onComponentClicked(tab, nullptr);
    EXPECT_TRUE(typesSent(0).empty());
    EXPECT_TRUE(f->isLoaded(LeaderBoardContainer::kLegion));
    EXPECT_EQ(rows(f->getLegionPage()->getList()).size(), 3u);
}

TEST_F(LeaderBoard, ARefusalShowsRedAndKeepsNothing) {
    LeaderBoardContainer* f = openFrame();
    ASSERT_NE(f, nullptr);
    typesSent(1);
    // The last argument marks the reply as a refusal. Its body is then one string and no ranking,
    // so nothing in it may be read as rows.
    deliver(0xd055, Body().str("<b>Counting</b>"), 1);
    EXPECT_NE(noticeText().find("<b>Counting</b>"), std::string::npos) << "the server's text, escaped as text";
    EXPECT_FALSE(f->isLoaded(LeaderBoardContainer::kCapable));
    EXPECT_TRUE(rows(f->getCapablePage()->getList()).empty());
    f->onComponentClicked("shili", nullptr);
    // The tab was current all along, yet the click asks again, because the refusal left the page
    // without a ranking.
    EXPECT_EQ(typesSent(1), (std::vector<uint16_t>{0xd054}));
}

TEST_F(LeaderBoard, AKeptChartIsNotAskedAgain) {
    LeaderBoardContainer* f = openFrame();
    ASSERT_NE(f, nullptr);
    f->onComponentClicked("jingji", nullptr);
    EXPECT_EQ(typesSent(2), (std::vector<uint16_t>{0xd054, 0x5c29}));
    // Even an empty chart is a chart.
    deliver(0xd05a, pvptest::playerBody(10, 0, {}));
    f->onComponentClicked("shili", nullptr);
    f->onComponentClicked("jingji", nullptr);
    // Two clicks, one request: shili asks again since no 0xd055 was delivered in this test, and
    // jingji stays quiet because its empty chart is kept. This differs from the legion page, where
    // zero rows count as nothing received.
    EXPECT_EQ(typesSent(1), (std::vector<uint16_t>{0xd054}));
    EXPECT_EQ(checkedTabs(f), (std::vector<std::string>{"jingji"}));
}

TEST_F(LeaderBoard, TwoRepliesInFlightLeaveOneSetOfRows) {
    LeaderBoardContainer* f = openFrame();
    ASSERT_NE(f, nullptr);
    deliver(0xd055, pvptest::capableBody(5, 2, pvptest::ranks(4)));
    deliver(0xd055, pvptest::capableBody(5, 2, pvptest::ranks(4)));
    // The second reply has to replace the rows of the first. If it were added to them, the list
    // would hold eight.
    EXPECT_EQ(rows(f->getCapablePage()->getList()).size(), 4u);
}

TEST_F(LeaderBoard, CloseDropsItsFiveRegistrations) {
    const uint16_t replies[] = {0xd055, 0xd057, 0xd059, 0xd05a, 0xd05d};
    std::vector<size_t> before;
    // The listener counts are shared by the whole process, so the test compares them with the
    // numbers before the frame opened and does not expect zero.
    for (uint16_t t : replies) before.push_back(SendHandler::listenerCount(t));
    LeaderBoardContainer* f = openFrame();
    ASSERT_NE(f, nullptr);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(SendHandler::listenerCount(replies[i]), before[i] + 1);
    f->onComponentClicked("close", nullptr);
    frame();
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(SendHandler::listenerCount(replies[i]), before[i]);
}

}  // namespace
