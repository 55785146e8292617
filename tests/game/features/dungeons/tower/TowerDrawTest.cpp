// The sample constellation screen as a player sees it: the pack's own
// layouts, drawn headless on the 800 x 480 screen inside the tower's
// frame; a star below its highest level shows its level in green, one at
// it in yellow. TOWER_SHOT=<folder> writes the screen.
#include <gtest/gtest.h>

#include "game/features/dungeons/DungeonsSupport.h"
#include "game/features/dungeons/TOFMenuUI.h"
#include "game/features/soul/StarDescInfo.h"
#include "game/features/soul/StarMainUI.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/dungeons/tower/TowerTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

class TowerDrawTest : public itemstest::ItemsTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    // The base set-up runs first, and the pack from the source tree is mounted on top of it, so a
    // failed mount stops the set-up here.
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
        quorvel::UITextLookup::set(nullptr);
    }
};

// Null both when the row has no "lv" and when that component is not a label, since a dynamic_cast
// of null gives null.
ui::UEPLabel* lv(ui::UEPFileNode* node) {
    return dynamic_cast<ui::UEPLabel*>(quorvel::dungeons::findInRow(node, "lv"));
}

// The bounds exclude each other: green needs red below 80 and yellow needs it above 200. White
// text (255, 255, 255) fails both because of its blue.
bool green(const sg2dtest::RGBA& p) { return p.g > 200 && p.r < 80 && p.b < 80; }
bool yellow(const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b < 80; }

TEST_F(TowerDrawTest, AStarBelowItsHighestLevelReadsGreenAndOneAtItYellow) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    auto* frame = quorvel::TOFMenuUI::create(quorvel::TOFMenuUI::kStarPage);
    hudStack()->addMenu(frame, 0);
    this->frame();
    auto* screen = dynamic_cast<quorvel::StarMainUI*>(frame->getShownPage());
    ASSERT_NE(screen, nullptr);
    towertest::Info info;
    // A star in state 1 carries a level, and the others carry a text. The node name follows the
    // place in this list, so the second star (level 2) is drawn by "xz1xx2" and the third (level
    // 5) by "xz1xx3".
    info.stars = {{11, 1, 0}, {12, 1, 2}, {13, 1, 5}, {14, 0, 0, "Jump"}, {15, 2, 0, "Wait"}, {16, 2, 0, "Wait"}};
    deliver(0x7a04, towertest::infoBody(info));
    // The checks below read drawn pixels, so the stars just delivered have to be rendered before
    // them.
    for (int i = 0; i < 60; ++i) this->frame();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("TOWER_SHOT", "constellations", targetWidth(), targetHeight()));
    quorvel::StarDescInfo* panel = screen->getPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getSurface(), nullptr) << "the pack holds Aries' stars";
    ui::UEPFileNode* below = panel->getSurface()->findFileNode("xz1xx2");
    ui::UEPFileNode* top = panel->getSurface()->findFileNode("xz1xx3");
    ASSERT_NE(below, nullptr);
    ASSERT_NE(top, nullptr);
    // The check asks for more than ten matching pixels, not an exact count, because glyph edges
    // blend into the background and fall outside the colour bounds.
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(lv(below)), &green), 10) << "2/5 in green";
    EXPECT_EQ(sg2dtest::countPixels(sg2dtest::boxOf(lv(below)), &yellow), 0);
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(lv(top)), &yellow), 10) << "5/5 in yellow";
}

}  // namespace
