// The tracker, the task list window and the daily board drawn headless and
// read back: the rows' title colours over the panel, the list's row and its
// action button picture, the board's tiles. With QV_MISSIONS_PNG set the
// screens are also written there (tracker.png, list.png, board.png).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/linux/SGPngWriter.h"
#include "game/features/missions/DailyTaskUI.h"
#include "game/features/missions/TaskListDispatcher.h"
#include "game/features/missions/TaskListLayer.h"
#include "game/features/missions/TouchTaskTeam.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/missions/MissionsTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using missionstest::Mission;

// Checks real pixels of the 800 by 480 target, so the points and colours in the tests are tied to
// the sizes and fills in the layouts and test pictures. Changing one means changing the other.
class MissionsDrawingTest : public missionstest::MissionsTest {
protected:
    // Called by the base SetUp while the pack is still being filled, so it may only add files to
    // the writer; nothing is mounted yet.
    void addLayouts(qvtest::TestPackWriter& w) override {
        using hudtest::el;
        std::string tiles;
        for (int n = 0; n < 9; ++n) {
            // Nine tiles in a 3 by 3 grid, 100 wide with gaps of 10. Tile 5, for example, is in
            // column 2 and row 1, at x 260 and y 150. The userTag carries the tile's number.
            tiles += el("UECanvas", "bt" + std::to_string(n), 40 + 110 * (n % 3), 40 + 110 * (n / 3), 100, 100,
                        "ff202830", "", "userTag=\"" + std::to_string(n) + "\"");
        }
        w.add("/ui_edit/richangrenwu/ui_richang_kuang.gui.xml",
              hudtest::root("ui_richang_kuang", 800, 480, tiles + el("UEButton", "close", 740, 10, 40, 30, "ff803030")));
    }
    void SetUp() override {
        missionstest::MissionsTest::SetUp();
        qvtest::QVTestRoots& r = *layouts.roots;
        // Solid colours let the board test tell the tiles apart: a66 is the blue of an open task,
        // a68 the orange of a running one. They are written after the base SetUp, which prepares
        // the roots, and before the HUD opens.
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/a66.png"),
                                                     unittest::solidPng(90, 90, 30, 60, 200)));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/a68.png"),
                                                     unittest::solidPng(90, 90, 200, 140, 30)));
        ASSERT_NE(openHud(), nullptr);
    }
    // The colour at a point of the world (GL coordinates are y-up).
    static sg2dtest::RGBA at(sg2d::SGNode* n, float x, float y) {
        const sg2d::SGPoint p = n->convertToWorldSpace(sg2d::SGPoint(x, y));
        return sg2dtest::readPixel(int(p.x), int(p.y));
    }
    // Each channel is compared on its own, limits included: with a tolerance of 12, a red of 228
    // still passes for 240 and 227 does not.
    static bool near(const sg2dtest::RGBA& px, int r, int g, int b, int tolerance = 12) {
        return std::abs(int(px.r) - r) <= tolerance && std::abs(int(px.g) - g) <= tolerance &&
               std::abs(int(px.b) - b) <= tolerance;
    }
    // Whether some pixel of the rectangle (window coordinates) is near the colour.
    static bool anyNear(int x, int y, int w, int h, int r, int g, int b) {
        for (const sg2dtest::RGBA& px : sg2dtest::readPixels(x, y, w, h)) {
            if (near(px, r, g, b, 40)) return true;
        }
        return false;
    }
    // Does nothing unless the variable is set. A failed write marks the test as failed but lets it
    // go on to the pixel checks.
    void keep(const char* name) {
        if (const char* dir = std::getenv("QV_MISSIONS_PNG")) {
            EXPECT_TRUE(sg2d::SGPngWriter::writeFramebuffer(std::string(dir) + "/" + name, targetWidth(),
                                                            targetHeight()));
        }
    }
};

TEST_F(MissionsDrawingTest, TheTrackerDrawsItsRowsOnThePanel) {
    quorvel::TouchTaskTeam::getInstance()->setShown(false);
    Mission open{1, 1, 1};
    open.name = "Wolves";
    open.conditions = {{"kill 3 wolves", 0}};
    Mission offered{2, 0, 2};
    offered.name = "Errand";
    putTasks({open, offered});
    // putTasks does not announce the new list, so the tracker is told by hand before the frames
    // are drawn.
    quorvel::TaskListUpdateListener::notify(nullptr);
    frames(2);
    keep("tracker.png");
    quorvel::TaskListDispatcher* tracker = quorvel::TaskListDispatcher::getInstance();
    quorvel::ShowMissionNode* first = tracker->findRow(1);
    quorvel::ShowMissionNode* second = tracker->findRow(2);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    // The rows' top-left corners in window coordinates.
    const sg2d::SGPoint a = first->convertToWorldSpace(sg2d::SGPoint(0, 0));
    const sg2d::SGPoint b = second->convertToWorldSpace(sg2d::SGPoint(0, 0));
    EXPECT_GT(a.y, b.y) << "the second row lies below the first";
    // y grows upwards and a is the row's top, so the title is looked for from 24 to 4 pixels below
    // it. The condition's strip reaches from 50 to 28 below, so the two do not overlap.
    EXPECT_TRUE(anyNear(int(a.x), int(a.y) - 24, 160, 20, 255, 255, 0)) << "the open mission's title in yellow";
    EXPECT_TRUE(anyNear(int(a.x), int(a.y) - 50, 160, 22, 184, 184, 184)) << "its open condition in grey";
    EXPECT_TRUE(anyNear(int(b.x), int(b.y) - 24, 160, 20, 0, 255, 255)) << "the offered one in cyan";
    // The panel's body shows behind the rows (a0102030 over the map).
    EXPECT_FALSE(near(at(first, 170, 50), 255, 255, 0)) << "no text at the row's far right";
    // Pressed, a row shows its picture.
    first->onTouchBegan(nullptr);
    frames(1);
    keep("tracker-pressed.png");
    // The colour of a54.png, which the base SetUp writes. The frame after the touch is needed, as
    // the pixels still show the unpressed row until then.
    EXPECT_TRUE(near(at(first, 175, 50), 40, 60, 140, 20)) << "the pressed row's picture";
    first->onTouchCancelled(nullptr);
}

TEST_F(MissionsDrawingTest, TheListWindowAndTheBoardDraw) {
    Mission open{1, 1, 1, 4};
    open.name = "Wolves";
    // A taken mission with progress 0 can be handed in, which decides the picture expected on js.
    open.progress = 0;
    putTasks({open, Mission{2, 0, 1, 5}});
    quorvel::TaskListLayer* list = quorvel::TaskListLayer::create();
    ASSERT_NE(list, nullptr);
    hudStack()->addMenu(list, 0);
    // Amounts 5 and 9, one reward item and the give-up flag set. The last value is what makes fq
    // visible below.
    receive(0x2710, takenDetail(1, 5, 9, 1, 1));
    frames(2);
    keep("list.png");
    ui::UESurfaceNode* s = list->getSurface();
    qv_uiedit::UEComponent* row = list->row(0);
    ASSERT_NE(row, nullptr);
    // The row template fills its canvas with 283848 and the toggle over it with 304050; either
    // colour is accepted.
    EXPECT_TRUE(near(at(row, 4, 30), 0x30, 0x40, 0x50, 30) || near(at(row, 4, 30), 0x28, 0x38, 0x48, 30))
        << "the row's toggle";
    ui::UEPButton* js = s->findButton("js");
    ASSERT_TRUE(js->isVisible());
    // The middle of the 90 by 34 button, filled with the colour of dongtai.png.
    EXPECT_TRUE(near(at(js, 45, 17), 240, 120, 20, 20)) << "the hand-in picture of the atlas";
    EXPECT_TRUE(s->findComponent("fq")->isVisible());

    // The list goes and a frame passes before the board opens, so the board is read without it.
    // Nothing taken from the list is used after this.
    hudStack()->closeMenu();
    frames(1);
    quorvel::DailyTaskUI* board = quorvel::DailyTaskUI::getInstance(1);
    hudStack()->addMenu(board, 0);
    nettest::Body b;
    // Two tasks that differ only in their second byte and their name. 0 makes bt0 an open tile and
    // 1 makes bt1 a running one; the zeros on the next line complete the message.
    b.u16(2).u8(1).u8(0).u8(0).u32(5).str("Hunt").u8(1).u8(1).u8(0).u32(5).str("Run");
    b.u16(0).u16(0).u8(0).u8(0);
    receive(0x2721, b);
    frames(2);
    keep("board.png");
    ui::UEPCanvas* open0 = board->getSurface()->findCanvas("bt0");
    ui::UEPCanvas* running = board->getSurface()->findCanvas("bt1");
    EXPECT_TRUE(near(at(open0, 10, 50), 30, 60, 200)) << "an open tile";
    EXPECT_TRUE(near(at(running, 10, 50), 200, 140, 30)) << "the running tile";
    // With two tasks sent, bt2 keeps the plain 202830 fill of its layout.
    EXPECT_TRUE(near(at(board->getSurface()->findCanvas("bt2"), 50, 50), 0x20, 0x28, 0x30)) << "no third task";
}

}  // namespace
