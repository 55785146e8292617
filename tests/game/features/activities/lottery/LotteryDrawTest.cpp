// The wheel and the well drawn headless: the light stands on the drawn
// slot, and the well's bar fills its share from the bottom; read back from
// the frame (QV_KEEP_LOTTERY_PNG=<file> keeps a picture to look at).
#include "tests/game/features/activities/lottery/LotteryTestSupport.h"

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "game/ui/UEPCanvas.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using lotterytest::Counters;
using lotterytest::milestones;
using lotterytest::prizes;
using lotterytest::spinBody;
using lotterytest::WellCounts;
using lotterytest::wishes;

class LotteryDrawTest : public lotterytest::LotteryTest {
protected:
    int colourIn(const std::vector<sg2dtest::RGBA>& px, uint32_t rgb, const sg2dtest::Box& b) {
        return itemstest::countColour(px, targetWidth(), rgb, 40, b.x, b.y, b.x + b.w, b.y + b.h);
    }
};

TEST_F(LotteryDrawTest, TheLightStandsOnTheDrawnSlot) {
    quorvel::RouletteUI* w = openWheel();
    ASSERT_NE(w, nullptr);
    w->onComponentClicked("anniu", w->getSurface()->findComponent("anniu"));
    deliver(0x6d03, spinBody(7, prizes(4, 960), Counters{6, 1, 1100}));
    runSpin(w);
    ASSERT_FALSE(w->getSpin().isSpinning());
    frame();
    frame();
    const std::vector<sg2dtest::RGBA> px = itemstest::framePixels(targetWidth(), targetHeight(), "QV_KEEP_LOTTERY_PNG");
    const sg2dtest::Box seven = sg2dtest::boxOf(w->getSurface()->findCanvas("7"));
    const sg2dtest::Box one = sg2dtest::boxOf(w->getSurface()->findCanvas("1"));
    ASSERT_GT(seven.w, 0);
    EXPECT_GT(colourIn(px, 0xFF00FF, seven), 30) << "the light on slot 7";
    EXPECT_EQ(colourIn(px, 0xFF00FF, one), 0) << "not where it started";
}

TEST_F(LotteryDrawTest, TheBarFillsItsShareFromTheBottom) {
    // Four milestones, 45 wishes past the second of them: half the bar.
    quorvel::TreviFountain* w = openWell(wishes(6), milestones({10, 30, 60, 90}, 45), WellCounts{});
    ASSERT_NE(w, nullptr);
    sg2d::SGProgressTimer* bar = w->getProgressBar();
    ASSERT_NE(bar, nullptr);
    frame();
    frame();
    const std::vector<sg2dtest::RGBA> px = itemstest::framePixels(targetWidth(), targetHeight(), "QV_KEEP_WELL_PNG");
    const sg2dtest::Box all = sg2dtest::boxOf(bar);
    ASSERT_GT(all.h, 100);
    // Frame-buffer rows run bottom up: the lower half is filled, the upper not.
    const sg2dtest::Box lower{all.x + 2, all.y + 4, all.w - 4, all.h / 2 - 8};
    const sg2dtest::Box upper{all.x + 2, all.y + all.h / 2 + 4, all.w - 4, all.h / 2 - 8};
    EXPECT_GT(colourIn(px, 0x00FFFF, lower), lower.w * lower.h * 9 / 10);
    EXPECT_EQ(colourIn(px, 0x00FFFF, upper), 0);
}

}  // namespace
