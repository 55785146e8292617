// The first top-up offer: one window however often it is made, what it
// asks, its five effects (one left out when its file is missing), the
// countdown from the strip (the text kept when it repeats, the colour
// always), the offer's end, "b1" putting the top-up window in its place,
// "b2" before and after the offer's reply, and a refusal.
#include "tests/game/features/payment/VipTestSupport.h"

#include "game/features/items/ItemDetail.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPLabel.h"

namespace {

using quorvel::FirstRecharge;
using viptest::Body;
namespace vip = quorvel::msg::vip;

// Drives the offer window from its three sides: the server's replies, the strip that feeds its
// countdown, and the player's two buttons. openOffer enters the world, opens the window through
// the menu openers and keeps its first request in opening. The window is a single shared instance
// reached through static calls, so tests that close it run some updates before checking that it is
// gone.
class FirstRechargeTest : public viptest::VipTest {
protected:
    FirstRecharge* openOffer() {
        if (!enter()) return nullptr;
        forget();
        auto* w = dynamic_cast<FirstRecharge*>(
            quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kFirstRecharge));
        if (w == nullptr) return nullptr;
        frame();
        opening = sent(1);
        forget();
        return w;
    }
    // count A, A items, count B, B items: (u16, u16, u32 id, u8)
    static Body offer(const std::vector<uint32_t>& first, const std::vector<uint32_t>& second) {
        Body b;
        for (const std::vector<uint32_t>* list : {&first, &second}) {
            // Each list is preceded by its own one-byte count, so offer({3001}, {}) writes 1, one
            // record, and then a lone 0.
            b.u8(uint8_t(list->size()));
            for (uint32_t id : *list) b.u16(1).u16(1).u32(id).u8(1);
        }
        return b;
    }
};

class FirstRechargeMissingEffectTest : public FirstRechargeTest {
protected:
    // Set in the constructor because it runs before SetUp, where the test bed prepares its files.
    FirstRechargeMissingEffectTest() { missingEffect = "001003"; }
};

TEST_F(FirstRechargeTest, OneWindowAskingForTheOfferWithItsEffects) {
    FirstRecharge* w = openOffer();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].type, vip::kFirstRechargeQuery);
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    // create() hands back the open window, while the opener answers null when asked a second time.
    EXPECT_EQ(FirstRecharge::create(), w);
    EXPECT_EQ(quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kFirstRecharge), nullptr);
    // One missing file takes this down to 4, as the next test shows; the other effects still load.
    EXPECT_EQ(w->getEffectCount(), 5);
    EXPECT_EQ(w->getSurface()->findComponent("1")->getChildrenCount(), 1u) << "001002 in \"1\"";
    deliver(vip::kFirstRechargeInfo, offer({3001}, {4001, 4002}));
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
}

TEST_F(FirstRechargeMissingEffectTest, AMissingEffectIsLeftOut) {
    FirstRecharge* w = openOffer();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getEffectCount(), 4);
}

TEST_F(FirstRechargeTest, TheStripFeedsTheCountdownAndEndsTheOffer) {
    FirstRecharge* w = openOffer();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(quorvel::OfferCountdownListener::current(), w);
    ui::UEPLabel* label = w->getCountdownLabel();
    ASSERT_NE(label, nullptr);
    const qv::QVColor4F red{1, 0, 0, 1}, white{1, 1, 1, 1};
    quorvel::OfferCountdownListener::current()->onOfferCountdown("2d 3h", white);
    EXPECT_EQ(label->getText(), "2d 3h");
    // Sets the label behind the window's back, so that the next call repeats the text and changes
    // nothing but the colour.
    label->setText("kept");
    FirstRecharge::setCountdownText("kept", red);
    EXPECT_EQ(label->getText(), "kept");
    ASSERT_NE(label->getLabel(), nullptr);
    // White has a green part of 1 and red has 0, so 0 shows that the new colour arrived.
    EXPECT_EQ(label->getLabel()->getColor().g, 0) << "the colour is set even when the text repeats";
    quorvel::OfferCountdownListener::current()->onOfferOver();
    EXPECT_TRUE(w->isClosing());
    // Closing takes some updates; until then the window may still be registered as the current
    // one.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(FirstRecharge::getCurrent(), nullptr);
    EXPECT_EQ(quorvel::OfferCountdownListener::current(), nullptr) << "it left the strip";
    FirstRecharge::setCountdownText("x", red);  // nothing open: nothing happens
    FirstRecharge::closeIfOpen();
}

TEST_F(FirstRechargeTest, B1PutsTheTopUpInItsPlace) {
    // The replacement opener must be in place before b1 is clicked, since the click is what looks
    // for the top-up window.
    fake<0>(quorvel::MenuOpeners::kTopUp);
    FirstRecharge* w = openOffer();
    ASSERT_NE(w, nullptr);
    w->onComponentClicked("b1", w->getSurface()->findComponent("b1"));
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(FirstRecharge::getCurrent(), nullptr);
    EXPECT_NE(dynamic_cast<itemstest::Fake*>(hudStack()->getCurrentMenu()), nullptr);
}

TEST_F(FirstRechargeTest, B2ShowsTheRewardOnlyOnceTheOfferCame) {
    FirstRecharge* w = openOffer();
    ASSERT_NE(w, nullptr);
    w->onComponentClicked("b2", nullptr);
    // An offer whose second list is empty has no reward to show, so b2 does as little as it did
    // before the reply.
    deliver(vip::kFirstRechargeInfo, offer({3001}, {}));
    w->onComponentClicked("b2", nullptr);
    frame();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(hudStack()->getCurrentMenu(), w);

    deliver(vip::kFirstRechargeInfo, offer({3001}, {4001, 4002}));
    w->onComponentClicked("b2", nullptr);
    frame();
    EXPECT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
    const std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, vip::kFirstRechargeItemDetail);
    // The detail asked for is 4001, the first item of the second list; neither 3001 nor 4002 is
    // requested.
    EXPECT_EQ(out[0].body, Body().u32(4001).hex());
}

TEST_F(FirstRechargeTest, ARefusalEndsTheWaitAndShowsOnlyAText) {
    FirstRecharge* w = openOffer();
    ASSERT_NE(w, nullptr);
    // A good offer comes first, so that the refusal has something it could wrongly throw away.
    deliver(vip::kFirstRechargeInfo, offer({1}, {2}));
    deliver(vip::kFirstRechargeInfo, Body().str(""), 1);
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    EXPECT_EQ(noticeText(), "");
    ASSERT_NE(w->getInfo(), nullptr) << "the kept offer stays";
    // Asks again so that the second refusal answers a fresh request; this time it carries a text,
    // which must be shown.
    w->requestInfo();
    deliver(vip::kFirstRechargeInfo, Body().str("Offer over"), 1);
    EXPECT_EQ(noticeText(), "Offer over");
}

}  // namespace
