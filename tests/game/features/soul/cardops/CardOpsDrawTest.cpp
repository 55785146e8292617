// The card detail box drawn headless over the divining window on the 800 x
// 480 screen: its experience bar filled to the card's share, read back from
// the pixels, and its texts on their boxes. CARD_OPS_SHOT=<folder> writes
// the screen.
#include <gtest/gtest.h>

#include "game/net/BloodSoulMessages.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/soul/cardops/CardOpsTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace cardopstest {

namespace {

bool barGreen(const sg2dtest::RGBA& p) { return p.r > 40 && p.r < 80 && p.g > 160 && p.g < 200 && p.b < 110; }
bool white(const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b > 200; }

TEST_F(CardOpsTest, TheDetailBoxDrawsItsBarToTheCardsShare) {
    Card half = card(1, 0);
    half.exp = 30;
    Detail d;
    d.expMax = 120;
    quorvel::CCardMegBox* box = openDetail({}, {half}, 0, d);
    ASSERT_NE(box, nullptr);
    frames(20);
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("CARD_OPS_SHOT", "card-detail", 800, 480));
    ui::UEPCanvas* frame = box->getSurface()->findCanvas("bar_k");
    ASSERT_NE(frame, nullptr);
    const sg2dtest::Box all = sg2dtest::boxOf(frame);
    ASSERT_EQ(all.w, kBarW);
    // A quarter of the bar is filled: the first 50 columns green, the rest not.
    const sg2dtest::Box filled{all.x, all.y, kBarW / 4 - 1, all.h};
    const sg2dtest::Box empty{all.x + kBarW / 4 + 1, all.y, kBarW - kBarW / 4 - 1, all.h};
    EXPECT_GT(sg2dtest::countPixels(filled, barGreen), (kBarW / 4 - 1) * kBarH / 2);
    EXPECT_EQ(sg2dtest::countPixels(empty, barGreen), 0);
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(box->getSurface()->findComponent("xianshi2")), white), 20)
        << "the experience text";
}

}  // namespace

}  // namespace cardopstest
