// The soul stone detail as a player sees it, drawn headless on the 800 x
// 480 screen: the open slots' frames with their lines, a value in its
// quality's colour inside its label, the sealed slot's unseal button.
// SOUL_STONE_SHOT=<folder> writes the screen.
#include <gtest/gtest.h>

#include "game/ui/UEPButton.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/soul/stones/SoulStoneTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using soulstonetest::detail;

class SoulStoneDrawTest : public soulstonetest::SoulStoneTest {};

TEST_F(SoulStoneDrawTest, ValuesDrawInTheirQualitysColour) {
    quorvel::SoulStoneDetailMenu* w = openDetail(
        detail(3, {{1, "Attack", 0xFFFFFF, "+1200", 1, 4}, {2, "Guard", 0xFFFFFF, "+800", 1, 1},
                   {3, "Mana", 0xFFFFFF, "+1", 0, 0}},
               {}, {{6, 12, 5201, "Dust", 3}}));
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 30; ++i) frames(1);
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("SOUL_STONE_SHOT", "soul-stone-detail", 800, 480));
    auto orange = [](const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 70 && p.g < 130 && p.b < 50; };
    auto blue = [](const sg2dtest::RGBA& p) { return p.r < 100 && p.g > 100 && p.g < 160 && p.b > 190; };
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(w->getSurface()->findComponent("sz1")), orange), 20)
        << "quality 4's value";
    EXPECT_EQ(sg2dtest::countPixels(sg2dtest::boxOf(w->getSurface()->findComponent("sz1")), blue), 0);
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(w->getSurface()->findComponent("sz2")), blue), 20)
        << "quality 1's value";
    auto white = [](const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(w->getSurface()->findComponent("tx1")), white), 20) << "the name";
    EXPECT_TRUE(w->getSurface()->findButton("jf1")->isVisible());
}

}  // namespace
