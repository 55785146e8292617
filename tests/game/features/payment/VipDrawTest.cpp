// The sample VIP windows as a player sees them: the pack's own layouts,
// pictures and texts drawn headless on the 800 x 480 screen. The level
// page shows its gold level digits in "dqdj1" and the reward's icon in its
// slot; the privilege grid, the gift bag and the first top-up offer are
// drawn for a person to look at (VIP_SHOT=<folder> writes the screens).
#include <gtest/gtest.h>

#include "engine/quorvelsoft/io/FileData.h"
#include "engine/support/SGResourceLoader.h"
#include "game/core/VipLevelCache.h"
#include "game/features/payment/FirstRecharge.h"
#include "game/features/payment/QVVipGiftBag.h"
#include "game/features/payment/QVVipMainScene.h"
#include "game/features/payment/QVVipPrivilege.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/items/ItemsTestSupport.h"
#include "tests/game/features/payment/VipTestSupport.h"
#include "tests/support/base/TestFiles.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using quorvel::QVVipMainScene;
namespace vip = quorvel::msg::vip;

// Draws the VIP windows from the real resource pack at 800 x 480 and judges the level page by
// counting pixels of a given colour inside a component's box. The gift, privilege and offer pages
// are only brought up and drawn, for a person to look at. SetUp swaps in the pack's loader and
// resets the VIP state shared between tests, and TearDown undoes both.
class VipDrawTest : public itemstest::ItemsTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
        // The digit font is copied into the test's own resource folder, beside the mounted pack.
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res("fonts/lvnum.png"),
                                                     qvtest::readFile(::qvtest::places::at(QV_SOURCE_DIR, "/res/fonts/lvnum.png"))));
        quorvel::UITextLookup::set(nullptr);
        // Pictures come out of the pack, as the game reads them.
        savedLoader = sg2d::SGResourceLoader::getDataLoader();
        // The loader is a global setting, so the previous one is saved just above and restored in
        // TearDown. Left in place, it would make later tests read their pictures through the pack.
        sg2d::SGResourceLoader::setDataLoader(&qv::loadFileData);
        quorvel::VipLevelCache::reset();
        QVVipMainScene::setOpenOnMainPage(true);
    }
    void TearDown() override {
        sg2d::SGResourceLoader::setDataLoader(savedLoader);
        // The level cache and the choice of opening page outlive the window. They are reset on
        // both sides of the test, so neither an earlier nor a later one is affected.
        quorvel::VipLevelCache::reset();
        QVVipMainScene::setOpenOnMainPage(true);
        itemstest::ItemsTest::TearDown();
    }
    // Runs enough frames for replies, pictures and layout changes to reach the screen before it is
    // read.
    void settle(int frames = 40) {
        for (int i = 0; i < frames; ++i) frame();
    }
    sg2d::SGResourceLoader::DataLoader savedLoader = nullptr;
};

TEST_F(VipDrawTest, TheLevelPageDrawsItsDigitsAndARewardSlot) {
    ASSERT_TRUE(enter());
    auto* w = dynamic_cast<QVVipMainScene*>(quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kVip));
    ASSERT_NE(w, nullptr) << "the pack holds the layout";
    viptest::Page page;
    page.level = 8;
    page.icon = 3;  // the sample "Gem", purple
    deliver(vip::kLevel, page.build());
    deliver(vip::kGifts, viptest::gifts({{2, 1, 5001, "Silver bag"}}));
    settle();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("VIP_SHOT", "vip-level", targetWidth(), targetHeight()));
    EXPECT_EQ(w->levelDigits(), "8");
    // A range and not one exact colour, since smoothed edges and shading vary: (240, 200, 80)
    // counts as gold, while white fails on its blue.
    auto gold = [](const sg2dtest::RGBA& p) { return p.r > 220 && p.g > 170 && p.g < 230 && p.b < 120; };
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(w->getSurface()->findLabel("dqdj1")), gold), 15) << "the level digit";
    auto purple = [](const sg2dtest::RGBA& p) { return p.r > 140 && p.r < 200 && p.g < 90 && p.b > 150; };
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(w->getSurface()->findComponent("lvnr1")), purple), 200)
        << "the reward's icon in its slot";
    // The second slot has no reward. Finding no purple at all in it shows that the pixels counted
    // in the first come from the icon and not from the slot's own picture.
    EXPECT_EQ(sg2dtest::countPixels(sg2dtest::boxOf(w->getSurface()->findComponent("lvnr2")), purple), 0) << "an empty slot";

    // The other pages, to look at.
    w->onComponentClicked("lq", w->getSurface()->findComponent("lq"));
    deliver(vip::kGifts, viptest::gifts({{1, 0, 501, "Bronze bag"}, {2, 1, 5001, "Silver bag"}, {3, 0, 5002, "Gold bag"}}));
    settle();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("VIP_SHOT", "vip-gifts", targetWidth(), targetHeight()));
    // The gift bag is closed before the next page is asked for, so the two are not drawn over each
    // other.
    quorvel::QVVipGiftBag::getCurrent()->onComponentClicked("close", nullptr);
    settle(5);
    w->onComponentClicked("tq", w->getSurface()->findComponent("tq"));
    std::vector<viptest::Privilege> all;
    for (uint16_t id = 1; id <= 9; ++id) all.push_back({id, id, uint8_t(id == 4 || id == 8 ? 0 : 1), uint16_t(id)});
    deliver(vip::kPrivileges, viptest::privileges(all));
    settle();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("VIP_SHOT", "vip-privileges", targetWidth(), targetHeight()));
    // The main window goes first, so the first top-up offer is drawn without it underneath.
    w->close();
    settle(5);
    quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kFirstRecharge);
    settle();
    // The countdown text is set through a static call, so it is given after the offer has opened
    // and a few more frames are run to draw it.
    quorvel::FirstRecharge::setCountdownText("1 day 23 h", qv::QVColor4F{1, 1, 1, 1});
    settle(5);
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("VIP_SHOT", "vip-offer", targetWidth(), targetHeight()));
}

}  // namespace
