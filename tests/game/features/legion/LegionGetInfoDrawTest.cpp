// The sample legion window as a player sees it: the pack's own layout and
// texts, drawn headless on the 800 x 480 screen with Dawnwatch's record;
// the name stands in label "1", the announcement's letters are drawn in
// its panel, and the world behind is hidden. LEGION_SHOT=<folder> writes
// the screen.
#include <gtest/gtest.h>

#include "game/ui/ComboxTextInputArea.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameScene.h"
#include "tests/game/features/legion/LegionTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::LegionGetInfo;

// Without the test bed's own layout and texts: the sample pack's alone.
class LegionGetInfoDrawTest : public itemstest::ItemsTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
        quorvel::UITextLookup::set(nullptr);
    }
    void TearDown() override {
        quorvel::LegionManager::purgeInstance();
        itemstest::ItemsTest::TearDown();
    }
};

TEST_F(LegionGetInfoDrawTest, TheSampleWindowShowsTheRecordAndTheAnnouncement) {
    ASSERT_TRUE(enter());
    quorvel::UserDataSeed::legion(quorvel::g_userData).legionFlags = 4;
    quorvel::LegionRecord r;
    r.legionId = quorvel::UnitId(uint32_t(0x42));
    r.name = "Dawnwatch";
    r.level = 3;
    r.positionCode = 1;
    r.memberCount = 12;
    r.memberMaximum = 40;
    r.announcement = "Muster at the east gate at dusk. Bring potions.";
    for (int i = 0; i < 4; ++i) r.counters[i] = 100 * (i + 1);
    LegionGetInfo* w = LegionGetInfo::createWithRecord(LegionGetInfo::kStandAlone, r,
                                                       quorvel::LegionNotifyCenter::getInstance());
    ASSERT_NE(w, nullptr) << "the pack holds the layout";
    hudStack()->addMenu(w, 0);
    // Past the scroll bars' fade.
    for (int i = 0; i < 90; ++i) frame();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("LEGION_SHOT", "legion-window", targetWidth(), targetHeight()));
    EXPECT_EQ(w->labelText("1"), "Dawnwatch");
    EXPECT_EQ(w->labelText("2"), "Vice commander") << "the sample's position titles";
    EXPECT_EQ(w->getCounter()->getPlainText(), "47/200");
    ui::UEPLabel* name = w->getSurface()->findLabel("1");
    const sg2dtest::Box n = sg2dtest::boxOf(name, name->getContentSize().width, name->getContentSize().height);
    auto light = [](const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    EXPECT_GT(sg2dtest::countPixels(n, light), 40) << "the legion's name is drawn";
    ui::UEPCanvas* panel = w->getSurface()->findCanvas("nrk");
    const sg2dtest::Box a = sg2dtest::boxOf(panel, panel->getContentSize().width, panel->getContentSize().height);
    EXPECT_GT(sg2dtest::countPixels(a, light), 150) << "the announcement and its counter are drawn";
}

}  // namespace
