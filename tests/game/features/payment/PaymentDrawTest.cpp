// The sample top-up window as a player sees it: the pack's own layout and
// texts, the level digits of res://fonts/lvnum.png, drawn headless on the
// 800 x 480 screen with the sample options; a row's text is drawn in its
// option's colour inside the row and the VIP level's gold digits in "lv".
// PAYMENT_SHOT=<folder> writes the screens.
#include <gtest/gtest.h>

#include "engine/platform/SGUserDefault.h"
#include "game/core/VipLevelCache.h"
#include "game/features/payment/CardRecharge.h"
#include "game/features/payment/RechargeInput.h"
#include "game/net/RechargeMessages.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/items/ItemsTestSupport.h"
#include "tests/game/features/payment/PaymentTestSupport.h"
#include "tests/support/base/TestFiles.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using quorvel::CardRecharge;

class PaymentDrawTest : public itemstest::ItemsTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res("fonts/lvnum.png"),
                                                     qvtest::readFile(::qvtest::places::at(QV_SOURCE_DIR, "/res/fonts/lvnum.png"))));
        quorvel::UITextLookup::set(nullptr);
        sg2d::SGUserDefault::sharedUserDefault()->setBoolForKey(quorvel::RechargeWindow::kRechargedKey, false);
        quorvel::VipLevelCache::setVipLevel(2);
        quorvel::VipLevelCache::setVipExp(350);
        quorvel::VipLevelCache::setVipExpNext(1000);
    }
    void TearDown() override {
        quorvel::VipLevelCache::reset();
        itemstest::ItemsTest::TearDown();
    }
};

TEST_F(PaymentDrawTest, TheSampleWindowDrawsItsRowsAndTheVipLevel) {
    ASSERT_TRUE(enter());
    auto* w = dynamic_cast<CardRecharge*>(quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kTopUp));
    ASSERT_NE(w, nullptr) << "the pack holds the layout";
    deliver(quorvel::msg::recharge::kInfo, paymenttest::infoBody());
    for (int i = 0; i < 90; ++i) frame();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("PAYMENT_SHOT", "payment-cards", targetWidth(), targetHeight()));
    EXPECT_EQ(w->levelDigits(), "2");
    auto gold = [](const sg2dtest::RGBA& p) { return p.r > 220 && p.g > 170 && p.g < 230 && p.b < 120; };
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(w->getSurface()->findLabel("lv")), gold), 30) << "the level's digit";
    auto white = [](const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(w->getRows(0)[0]), white), 40) << "the first row's white text";

    // The second group's first row is red.
    w->onComponentClicked("b2", w->getSurface()->findComponent("b2"));
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("PAYMENT_SHOT", "payment-moon", targetWidth(), targetHeight()));
    auto red = [](const sg2dtest::RGBA& p) { return p.r > 200 && p.g < 80 && p.b < 80; };
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(w->getRows(1)[0]), red), 30) << "Moon 20 in its red";

    // The card entry over it.
    w->onComponentClicked(w->getRows(1)[1]->getName(), w->getRows(1)[1]);
    for (int i = 0; i < 30; ++i) frame();
    ASSERT_NE(dynamic_cast<quorvel::RechargeInput*>(w->getChildStack()->getCurrentMenu()), nullptr);
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("PAYMENT_SHOT", "payment-entry", targetWidth(), targetHeight()));
}

}  // namespace
