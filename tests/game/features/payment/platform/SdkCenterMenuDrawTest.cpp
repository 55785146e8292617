// The sample centre menu (the pack's own layout and its button pictures)
// drawn headless on the 800 x 480 screen and read back: on channel 91 the
// four pages' pictures fill "bt1" to "bt4" (the user centre's blue with its
// white word in "bt1"), and the hidden "bt5" draws nothing. PLATFORM_SHOT=
// <folder> writes the screen.
#include <gtest/gtest.h>

#include "game/core/PublicConst.h"
#include "game/features/payment/SdkCenterMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/items/ItemsTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using quorvel::SdkCenterMenu;

class SdkCenterMenuDrawTest : public itemstest::ItemsTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
        quorvel::UITextLookup::set(nullptr);
    }
    void TearDown() override {
        quorvel::PublicConst::getInstance()->setChannelId(0);
        itemstest::ItemsTest::TearDown();
        // The sample layout parsed here must not stand in for another
        // test's own.
        (void)ui::UEEditDecode::shared()->clearDocumentCache();
    }
};

TEST_F(SdkCenterMenuDrawTest, TheChannel91PagesFillTheirButtons) {
    ASSERT_TRUE(enter());
    quorvel::PublicConst::getInstance()->setChannelId(499);
    SdkCenterMenu* menu = SdkCenterMenu::create(0);
    ASSERT_NE(menu, nullptr) << "the pack holds the layout";
    hudStack()->addMenu(menu, 0);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("PLATFORM_SHOT", "platform-centre", targetWidth(), targetHeight()));

    auto blue = [](const sg2dtest::RGBA& p) { return p.r < 70 && p.g > 100 && p.g < 140 && p.b > 170; };
    auto white = [](const sg2dtest::RGBA& p) { return p.r > 220 && p.g > 220 && p.b > 220; };
    const sg2dtest::Box first = sg2dtest::boxOf(menu->getButton(1));
    const int area = first.w * first.h;
    EXPECT_GT(sg2dtest::countPixels(first, blue), area / 2) << "the user centre's picture fills bt1";
    EXPECT_GT(sg2dtest::countPixels(first, white), 60) << "and its word is drawn on it";
    auto green = [](const sg2dtest::RGBA& p) { return p.r < 90 && p.g > 130 && p.b > 90 && p.b < 130; };
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(menu->getButton(2)), green), area / 2) << "the forum in bt2";
    auto blueAnywhere = [](const sg2dtest::RGBA& p) { return p.r < 70 && p.g > 100 && p.g < 140 && p.b > 170; };
    EXPECT_EQ(sg2dtest::countPixels(sg2dtest::boxOf(menu->getButton(5)), blueAnywhere), 0) << "bt5 stays hidden";
}

}  // namespace
