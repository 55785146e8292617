// The daily task board: its replies refused on every short prefix and on
// counts the body cannot hold, tile replies past the tiles ignored, nine
// tiles at most, a running task blocking the others, finish marks on the
// third equal reward and not the fourth, a stale claim, the progress marks
// and the requests of the board and its popup.
#include "game/features/missions/DailyTaskUI.h"

#include <gtest/gtest.h>

#include "game/ui/MenuManage.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/missions/MissionsTestSupport.h"

namespace {

using quorvel::DailyTaskUI;

// Plays the server to the task board: open() feeds it a 0x2721 list, later replies change single
// tiles, and the tests read the board's state, its marks, the notice and the recorded requests.
// The layouts give each widget the name the tests and the board look it up by, so a tile is "bt"
// plus its index, and that same index travels as the first byte of the tile requests and replies.
// open() has to come before click(), which uses the board's surface without checking it.
std::string boardLayout() {
    using hudtest::el;
    std::string tiles;
    for (int n = 0; n < 9; ++n) {
        // Three tiles to a row, 110 apart: tile 5 is column 2, row 1, so it stands at 260, 150.
        tiles += el("UECanvas", "bt" + std::to_string(n), 40 + 110 * (n % 3), 40 + 110 * (n / 3), 100, 100, "ff202830",
                    "", "userTag=\"" + std::to_string(n) + "\"");
    }
    std::string marks;
    // finish0 follows the finish flag and finish1 to finish3 the level, which is why there are
    // four marks and the count starts at 0.
    for (int n = 0; n <= 3; ++n) marks += el("UEImageBox", "finish" + std::to_string(n), 400 + 30 * n, 40, 24, 24, "ff0000ff");
    return hudtest::root("ui_richang_kuang", 800, 480,
                         tiles + marks + el("UECanvas", "baoxiangtu", 400, 120, 60, 60) +
                             el("UECanvas", "baoxiangzi", 400, 190, 120, 24) +
                             el("UECanvas", "neirong", 400, 240, 300, 24) + el("UECanvas", "neirong1", 400, 270, 300, 24) +
                             el("UEButton", "close", 740, 10, 40, 30, "ff803030"));
}

std::string popupLayout() {
    using hudtest::el;
    std::string buttons;
    // The buttons stand 90 apart from x 200, so button3 is at 380; the accept test looks up
    // button1 and button3 by name.
    for (int n = 1; n <= 4; ++n) buttons += el("UEButton", "button" + std::to_string(n), 200 + 90 * (n - 1), 340, 80, 30, "ff405060");
    return hudtest::root("ui_richang_tanchu", 800, 480,
                         el("UECanvas", "task3", 200, 100, 300, 30) + el("UEImageBox", "task2", 200, 100, 300, 30) +
                             el("UECanvas", "task6", 320, 150, 60, 60) + el("UETextBox", "task5", 200, 230, 400, 60) +
                             buttons + el("UEButton", "close", 600, 90, 30, 30, "ff803030"));
}

// Only the state must be given: {0} is an open tile with reward value 10, and {2, 7, 2} has state
// 2, value 7 and kind 2. The wire puts kind before value, so listBody() swaps them.
struct Tile {
    uint8_t state;
    uint32_t value = 10;
    uint8_t kind = 0;
};

// Writes a 16-bit count and the tiles, then one chest and two notes that are the same in every
// list, then the flag and the level. Those two bytes come last, so a body cut by a single byte
// already lacks the level.
nettest::Body listBody(const std::vector<Tile>& tiles, uint8_t finishFlag = 0, uint8_t finishLevel = 0) {
    nettest::Body b;
    b.u16(uint32_t(tiles.size()));
    for (const Tile& t : tiles) b.u8(1).u8(t.state).u8(t.kind).u32(t.value).str("reward");
    b.u16(1).u8(0).u32(5).str("chest");
    b.u16(2).u8(0).u32(0).str("note one").u8(0).u32(0).str("note two");
    return b.u8(finishFlag).u8(finishLevel);
}

class DailyTaskTest : public missionstest::MissionsTest {
protected:
    void addLayouts(qvtest::TestPackWriter& w) override {
        w.add("/ui_edit/richangrenwu/ui_richang_kuang.gui.xml", boardLayout());
        w.add("/ui_edit/richangrenwu/ui_richang_tanchu.gui.xml", popupLayout());
    }
    void SetUp() override {
        missionstest::MissionsTest::SetUp();
        qvtest::QVTestRoots& r = *layouts.roots;
        // The pictures are written before the board exists; the nine-tile test later looks for a
        // picture child on each tile.
        for (const char* p : {"a66", "a67", "a68", "rc6"}) {
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res(std::string("ui_edit/res/big_picture/") + p + ".png"),
                                                         unittest::solidPng(90, 90, 60, 90, 120)));
        }
        ASSERT_NE(openHud(), nullptr);
        forget();
        // forget() has just dropped what opening the HUD sent, so the record starts with the
        // board's own requests.
        board = DailyTaskUI::getInstance(1);
        ASSERT_NE(board, nullptr);
        hudStack()->addMenu(board, 0);
    }
    void open(const std::vector<Tile>& tiles, uint8_t flag = 0, uint8_t level = 0) {
        receive(0x2721, listBody(tiles, flag, level));
        ASSERT_NE(board->getSurface(), nullptr);
    }
    // Calls the board's handler directly with the tile's name and canvas, so no touch position is
    // involved.
    void click(int n) {
        ui::UEPCanvas* c = board->getSurface()->findCanvas("bt" + std::to_string(n));
        board->onComponentClicked("bt" + std::to_string(n), c);
    }
    DailyTaskUI* board = nullptr;
};

TEST(DailyTaskReplies, EveryShortPrefixIsRefusedAndAFullBodyRead) {
    const std::vector<uint8_t> whole = listBody({{0}, {2, 7, 2}}, 1, 2).bytes();
    // Covers every length from the empty body to one byte short. Each pass reads into a fresh
    // list, so tasks found in it could only come from the refused read.
    for (size_t n = 0; n < whole.size(); ++n) {
        nettest::PacketPtr p = nettest::reply(0x2721, std::vector<uint8_t>(whole.begin(), whole.begin() + long(n)));
        quorvel::DailyTaskList list;
        EXPECT_FALSE(list.read(p.get())) << n;
        EXPECT_TRUE(list.tasks.empty());
    }
    nettest::PacketPtr p = nettest::reply(0x2721, whole);
    quorvel::DailyTaskList list;
    ASSERT_TRUE(list.read(p.get()));
    ASSERT_EQ(list.tasks.size(), 2u);
    EXPECT_EQ(list.tasks[1].reward.value, 7u);
    EXPECT_EQ(list.notes.size(), 2u);
    EXPECT_EQ(list.finishLevel, 2);
    // A count far past what the body holds is refused before anything is made.
    nettest::Body huge;
    // Claims 65535 tasks with two bytes behind the count.
    huge.u16(0xFFFF).u8(0).u8(0);
    nettest::PacketPtr h = nettest::reply(0x2721, huge);
    // This is the list filled above, so its two tasks show that a refused read leaves its target
    // as it was.
    EXPECT_FALSE(list.read(h.get()));
    EXPECT_EQ(list.tasks.size(), 2u) << "kept";
}

TEST_F(DailyTaskTest, MoreThanNineTasksDrawNine) {
    std::vector<Tile> tiles(12, Tile{0});
    open(tiles);
    // Twelve tasks arrive but the layout stops at bt8, so tasks 9 to 11 have no tile to be drawn
    // on.
    EXPECT_EQ(board->shownTiles(), 9u);
    for (int n = 0; n < 9; ++n) {
        EXPECT_NE(board->getSurface()->findCanvas("bt" + std::to_string(n))->getChildByTag(DailyTaskUI::kPictureTag),
                  nullptr) << n;
    }
}

TEST_F(DailyTaskTest, ARunningTaskBlocksTheOthersButItsOwnTileAsks) {
    // State 1 is the running task, so tile 1 becomes the active one and tile 0 cannot be accepted
    // although its own state is open.
    open({{0}, {1}, {0}});
    EXPECT_EQ(board->getActiveIndex(), 1);
    EXPECT_EQ(board->canAcceptTaskAt("bt0"), 0);
    forget();
    click(0);
    EXPECT_EQ(noticeText(), "t0/177");
    click(1);
    const auto s = sent(1);
    // One request in all: the refused click on tile 0 gave a notice and sent nothing, and tile 1
    // asked with its index as the body.
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].type, 0x2722);
    EXPECT_EQ(s[0].body, "01");
}

TEST_F(DailyTaskTest, MarksComeOnTheThirdEqualRewardAndNotTheFourth) {
    // State 2 is a claimed tile and 4 one that can be claimed. Four tiles share reward 10, two of
    // them claimed already, and tile 4 has a reward of 30 that no other tile matches.
    open({{2, 10}, {2, 10}, {4, 10}, {4, 10}, {2, 30}});
    EXPECT_FALSE(board->isMarked(0)) << "two equal rewards: no mark";
    // The third is claimed: when its reward has faded in, all three are marked.
    receive(0x272d, nettest::Body().u8(2).u8(2).u32(0));
    // Checked before any frame runs: the reply alone does not mark, the fade has to finish first.
    EXPECT_FALSE(board->isMarked(2));
    frames(25);
    EXPECT_TRUE(board->isMarked(0));
    EXPECT_TRUE(board->isMarked(1));
    EXPECT_TRUE(board->isMarked(2));
    EXPECT_FALSE(board->isMarked(4));
    // A fourth one later is not: the marked ones no longer count.
    receive(0x272d, nettest::Body().u8(3).u8(2).u32(0));
    frames(25);
    // Tiles 0 to 2 are marked and drop out of the count, so tile 3 is one unmarked reward of 10
    // where three are needed.
    EXPECT_FALSE(board->isMarked(3));
}

TEST_F(DailyTaskTest, StaleAndOutOfRangeTileRepliesChangeNothing) {
    open({{4}, {0}});
    // A claim for a tile no longer claimable, and replies past the tiles.
    receive(0x272d, nettest::Body().u8(1).u8(2).u32(0));
    // The reply carried new state 2 for a tile in state 0, and the tile keeps its 0.
    EXPECT_EQ(board->getList().tasks[1].state, 0);
    // With two tiles, index 2 is the first one past the end.
    for (uint16_t type : {0x2725, 0x2727}) receive(type, nettest::Body().u8(2).u8(1));
    for (uint16_t type : {0x2729, 0x272d}) receive(type, nettest::Body().u8(9).u8(1).u32(3));
    receive(0x2723, nettest::Body().u8(5).str("title").u32(3));
    EXPECT_EQ(board->getList().tasks.size(), 2u);
    EXPECT_EQ(board->getList().tasks[0].state, 4);
    // A 0x2725 reply makes its tile the active one in the accept test, so index 2 taken here would
    // show as active.
    EXPECT_EQ(board->getActiveIndex(), DailyTaskUI::kNoTask);
    EXPECT_EQ(hudStack()->getCurrentMenu(), board) << "no popup for a tile that is not there";
    // The claim itself turns the tile over.
    receive(0x272d, nettest::Body().u8(0).u8(3).u32(0));
    EXPECT_EQ(board->getList().tasks[0].state, 3);
}

TEST_F(DailyTaskTest, ProgressMarksFollowFlagAndLevel) {
    // Flag 1 shows finish0, and level 2 shows finish2 without finish1: the level picks one mark
    // and does not fill up to it.
    open({{0}}, 1, 2);
    auto shown = [this](int n) { return board->getSurface()->findImageBox("finish" + std::to_string(n))->isVisible(); };
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(shown(3));
    // Flag 0 and level 0 are not treated alike: the flag hides its mark, the level changes
    // nothing.
    receive(0x272b, nettest::Body().u8(0).u8(0));
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(2)) << "level 0 leaves the numbered marks";
}

TEST_F(DailyTaskTest, AnOpenTileOffersItsTaskAndTheAcceptCloses) {
    open({{0, 10}, {0, 20}});
    EXPECT_EQ(board->canAcceptTaskAt("bt1"), 1);
    // The popup opens from the list already held; no reply is fed in between.
    click(1);
    auto* popup = dynamic_cast<quorvel::DailyTaskDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getSurface()->findComponent("button3")->isVisible());
    EXPECT_TRUE(popup->getSurface()->findComponent("button1")->isVisible());
    // Drops anything the tile click sent, so the accept request is counted alone.
    forget();
    popup->onComponentClicked("button1", nullptr);
    auto s = sent(1);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].type, 0x2724);
    EXPECT_EQ(s[0].body, "01");
    receive(0x2725, nettest::Body().u8(1).u8(1));
    // The reply names tile 1, which becomes the running task, and the board starts closing without
    // a further click.
    EXPECT_EQ(board->getActiveIndex(), 1);
    EXPECT_TRUE(board->isClosing());
}

}  // namespace
