// The manor window drawn headless: the ripe field's plant and light, and
// the experience bar filled to its share; read back from the frame
// (QV_KEEP_MANOR_PNG=<file> keeps a picture to look at).
#include <gtest/gtest.h>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/manor/ManorUI.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/manor/ManorTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using namespace manortest;

class ManorDrawTest : public ManorTest {
protected:
    int colourIn(const std::vector<sg2dtest::RGBA>& px, uint32_t rgb, const sg2dtest::Box& b) {
        return itemstest::countColour(px, targetWidth(), rgb, 40, b.x, b.y, b.x + b.w, b.y + b.h);
    }
};

TEST_F(ManorDrawTest, TheRipePlantStandsOnItsFieldAndTheBarFillsItsShare) {
    Info info;
    info.fields = ownFields(3);  // 1 ripe, 2 growing, 3 empty
    info.exp = 100;
    info.expMax = 400;
    quorvel::ManorUI* w = openManor(info);
    ASSERT_NE(w, nullptr);
    frame();
    frame();
    const std::vector<sg2dtest::RGBA> px = itemstest::framePixels(targetWidth(), targetHeight(), "QV_KEEP_MANOR_PNG");
    const sg2dtest::Box one = sg2dtest::boxOf(w->getSurface()->findComponent("1"));
    const sg2dtest::Box three = sg2dtest::boxOf(w->getSurface()->findComponent("3"));
    ASSERT_GT(one.w, 0);
    // The test's plant is a magenta tile, its ripe light a yellow one.
    EXPECT_GT(colourIn(px, 0xFF00FF, one), 10) << "the plant on field 1";
    EXPECT_GT(colourIn(px, 0xFFFF00, one), 10) << "the ripe light";
    EXPECT_EQ(colourIn(px, 0xFF00FF, three), 0) << "nothing on the empty field";
    // A quarter of the 200-wide bar: 50 pixels green, the rest not.
    const sg2dtest::Box bar = sg2dtest::boxOf(w->getSurface()->findComponent("tutiao"));
    ASSERT_EQ(bar.w, 50);
    const sg2dtest::Box filled{bar.x + 2, bar.y + 4, 44, bar.h - 8};
    const sg2dtest::Box beyond{bar.x + 54, bar.y + 4, 140, bar.h - 8};
    EXPECT_GT(colourIn(px, 0x3CB44A, filled), filled.w * filled.h * 8 / 10);
    EXPECT_EQ(colourIn(px, 0x3CB44A, beyond), 0);
}

}  // namespace
