// The stable's three action windows as a player sees them, from the sample
// pack's own layouts and texts, drawn headless and read back: a roll's gain
// in green beyond the yellow bar and its loss in red, the evolution names
// in their qualities' colours (one past the table in white), and the
// inheritance preview's gain green, loss red and no change neither.
// MOUNTS_SHOT=<folder> writes the screens.
#include "tests/game/features/mounts/training/MountActionsTestSupport.h"

#include "game/features/mounts/CMountsEvolveUI.h"
#include "game/features/mounts/CMountsMore.h"
#include "game/features/mounts/MountsInherit.h"
#include "tests/game/features/items/ItemsPixels.h"
#include "tests/support/base/TestFiles.h"

namespace {

using quorvel::CMountsUI;

// The same colours that trainingLayout() gives the lv, hong and huang layers.
constexpr uint32_t kGreen = 0x3CC850, kRed = 0xDC3C3C, kYellow = 0xE8C41A;

// Derives from MountsTest rather than MountActionsTest, so the small layouts and fixed texts of
// the latter are not installed and the windows come from the pack mounted in SetUp.
class MountActionsDrawTest : public mountstest::MountsTest {
protected:
    void SetUp() override {
        mountstest::MountsTest::SetUp();
        // Mounted before any window is opened, because the layouts are looked up at that moment.
        ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
        const std::string digits = qvtest::readFile(::qvtest::places::at(QV_SOURCE_DIR, "/res/fonts/vip.png"));
        ASSERT_FALSE(digits.empty());
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res("fonts/vip.png"), digits));
        // The flash picture lies loose once the game has unpacked its pack;
        // a small one here, between the bars it would cover.
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res("ui_edit/res/big_picture/zj1.png"),
                                                     itemstest::solid(20, 8, 232, 176, 26)));
        // No text function is set, so a fixed test text cannot stand in for the pack's own.
        quorvel::UITextLookup::set(nullptr);
    }
    bool ownLayout() const override { return false; }
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    // Must run before count(), which reads the pixels stored here and not the live screen. The
    // five frames do not disturb an unkept roll, whose bars stay still.
    void settle(const char* name) {
        for (int i = 0; i < 5; ++i) frame();
        px = itemstest::shotPixels("MOUNTS_SHOT", name, "MOUNT_ACTIONS_PNG", targetWidth(), targetHeight());
    }
    // Counts the pixels near a colour inside the node's area. The text checks below pass a wider
    // tolerance than the bar checks.
    int count(sg2d::SGNode* node, uint32_t rgb, int tolerance = 24) {
        return itemstest::countColourIn(px, targetWidth(), node, rgb, tolerance);
    }
    CMountsUI* stable = nullptr;
    std::vector<sg2dtest::RGBA> px;
};

TEST_F(MountActionsDrawTest, ARollShowsItsGainGreenAndItsLossRed) {
    stable = stableWith(mounttest::mounts(2));
    ASSERT_NE(stable, nullptr);
    deliver(0x6008, mountstest::opening({{"a", 40}, {"b", 30}, {"c", 60}, {"d", 20}}, 100, 1, 0));
    quorvel::CMountsMore* page = stable->getTrainingPage();
    ASSERT_NE(page, nullptr) << "the pack holds the layout";
    page->onComponentClicked("b1", nullptr);
    deliver(0x600a, mountstest::roll({{40, 3}, {30, 0}, {60, -2}, {20, 1}}));
    settle("mounttrain-roll");
    EXPECT_GT(count(page->barPart(0, "huang"), kYellow), 2000) << "the yellow value";
    ASSERT_NE(page->getSurface()->findComponent("tsbc"), nullptr);
    EXPECT_EQ(page->getSurface()->findComponent("tsbc")->getChildrenCount(), 1u) << "the flash";
    // On a bar 360 wide, 40 to 43 adds the columns from 144 to 154, so some hundreds of pixels
    // would be green at the full height. The bound is low enough to allow for a thinner bar.
    EXPECT_GT(count(page->getSurface()->findComponent("jindu0"), kGreen), 100)
        << "a gain of 3 is ten pixels of green";
    EXPECT_EQ(count(page->getSurface()->findComponent("jindu0"), kRed), 0);
    // 60 to 58 leaves eight columns, 208 to 216, hence the smaller bound.
    EXPECT_GT(count(page->getSurface()->findComponent("jindu2"), kRed), 80) << "a loss of 2 in red";
    EXPECT_EQ(count(page->getSurface()->findComponent("jindu2"), kGreen), 0);
    // Bar 1 rolled a change of 0, so neither coloured layer may show.
    EXPECT_EQ(count(page->getSurface()->findComponent("jindu1"), kGreen), 0) << "no change, no layer";
    EXPECT_EQ(count(page->getSurface()->findComponent("jindu1"), kRed), 0);
}

TEST_F(MountActionsDrawTest, TheEvolutionNamesTakeTheirQualitiesColoursAndOnePastTheTableIsWhite) {
    stable = stableWith(mounttest::mounts(2));
    ASSERT_NE(stable, nullptr);
    // The mount goes from quality 9, which is past the colour table, to quality 3. The first
    // material is short, 3 owned of 5 required, and the second is complete with 5 of 5.
    deliver(0x601a, mountstest::evolvePage(stable->getSelectedMount().id, 9, 3, 5000, 0,
                                           {{3101, 3, 5, 2, 12}, {3102, 5, 5, 3, 13}}));
    quorvel::CMountsEvolveUI* page = stable->getEvolvePage();
    ASSERT_NE(page, nullptr);
    settle("mounttrain-evolution");
    ui::UESurfaceNode* s = page->getSurface();
    EXPECT_GT(count(s->findComponent("zqjj1"), 0xFFFFFF, 40), 20) << "quality 9 in white";
    // The absence of magenta shows that the name of quality 9 did not take the colour used for
    // quality 3.
    EXPECT_EQ(count(s->findComponent("zqjj1"), 0xFF00FF, 40), 0);
    EXPECT_GT(count(s->findComponent("zqjj2"), 0xFF00FF, 60), 20) << "quality 3 in magenta";
    EXPECT_GT(count(s->findComponent("cll1"), 0xFF0000, 60), 5) << "3/5 in red";
    EXPECT_EQ(count(s->findComponent("cll2"), 0xFF0000, 60), 0);
}

TEST_F(MountActionsDrawTest, ThePreviewColoursAGainGreenALossRedAndNoChangeWhite) {
    stable = stableWith(mounttest::mounts(2));
    ASSERT_NE(stable, nullptr);
    stable->onComponentClicked("b5", stable->getSurface()->findComponent("b5"));
    frame();
    // The inheritance window is found as the top of the HUD's stack. The cast gives null if b5
    // opened something else or nothing, and the assert stops the test there.
    auto* w = dynamic_cast<quorvel::MountsInherit*>(hudStack()->getCurrentMenu());
    ASSERT_NE(w, nullptr);
    // Picks the first row of the list, so the window has a mount chosen when the preview arrives.
    w->onComponentClicked("leixing", w->getMountList()->rowCanvas(0));
    deliver(0x6018, mountstest::preview({{1000, 0, {3, 0, -2, 0}, "ok?"}, {1000, 50, {3, 0, -2, 0}, "ok?"}}));
    settle("mounttrain-preview");
    ui::UESurfaceNode* s = w->getSurface();
    EXPECT_GT(count(s->findComponent("s5"), 0x00FF00, 80), 5) << "(+3)";
    EXPECT_EQ(count(s->findComponent("s5"), 0xFF0000, 80), 0);
    // The labels do not follow the order of the reply: the -2 is the third change sent but stands
    // in s6, the second label, while s7 shows a 0.
    EXPECT_GT(count(s->findComponent("s6"), 0xFF0000, 80), 5) << "(-2)";
    EXPECT_EQ(count(s->findComponent("s7"), 0x00FF00, 80), 0) << "(0)";
    EXPECT_EQ(count(s->findComponent("s7"), 0xFF0000, 80), 0);
}

}  // namespace
