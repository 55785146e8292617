// The Amazon store list: products by the exact prefix, the first channel's
// tap buying the item in the store (no order asked), the second channel's
// order (0x4c44 {0, channel}) paid with its item, the server's refusal in
// red, and the store's purchase report sent with the user id before the
// token, never for an empty token, while the window holds the bridge.
#include "tests/game/features/payment/topup/TopUpTestSupport.h"

#include "game/core/Sdk2GameBridge_Recharge.h"
#include "game/features/payment/RechargeCustom.h"
#include "game/net/StoreRechargeMessages.h"

namespace {

using paymenttest::Body;
using quorvel::RechargeCustom;
namespace topup = quorvel::msg::topup;

class RechargeCustomTest : public topuptest::TopUpTest {
protected:
    static void storeChannel(const char* flag) {
        edition("1700:7");
        quorvel::PublicConst::getInstance()->setPlatformFlag(flag, true);
    }
};

TEST_F(RechargeCustomTest, OnlyTheWholePrefixMakesAProduct) {
    for (const char* yes : {"drevakii.recharge.item", "drevakii.recharge.item300", "drevakii.recharge.itemX"}) {
        EXPECT_TRUE(RechargeCustom::isProduct(yes)) << yes;
    }
    for (const char* no : {"drevakii.recharge.ite", "drevakii.recharge", "drevakii60", "", "xdrevakii.recharge.item"}) {
        EXPECT_FALSE(RechargeCustom::isProduct(no)) << no;
    }
    EXPECT_EQ(RechargeCustom::layoutForChannel(), nullptr);
    EXPECT_EQ(RechargeCustom::create(), nullptr) << "no store flag, no list";
}

TEST_F(RechargeCustomTest, TheFirstChannelBuysInTheStoreAndReportsTheToken) {
    storeChannel("amazon_store");
    RechargeCustom* w = openTopUp<RechargeCustom>();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->getSurface(), nullptr);
    EXPECT_NE(w->getSurface()->getLayoutPath().find(RechargeCustom::kLayout), std::string::npos);
    EXPECT_EQ(quorvel::Sdk2GameBridge_Recharge::getBridge(), w);

    click(w, "drevakii.recharge.ite");
    EXPECT_TRUE(store.getCalls().empty());
    click(w, "drevakii.recharge.item300");
    std::vector<quorvel::RecordingStoreAdapter::Call> buys = store.callsOf("buyItem");
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].args, std::vector<std::string>{"amzn.gems.300"});
    EXPECT_TRUE(sentOf(topup::kStoreOrder).empty()) << "the store sells it: no order";

    // The purchase report: user id first, then the token.
    quorvel::Sdk2GameBridge_Recharge::getBridge()->onStorePurchase("token-XYZ", "user-7");
    std::vector<worldtest::Sent> out = sentOf(topup::kStorePurchase, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, Body().u16(1700).str("user-7").str("token-XYZ").hex());
    forget();
    quorvel::Sdk2GameBridge_Recharge::getBridge()->onStorePurchase("", "user-7");
    EXPECT_TRUE(sent(0).empty()) << "an empty token is no purchase";
    // The window's other bridge calls are not its to answer.
    quorvel::Sdk2GameBridge_Recharge::getBridge()->onPayReceipt("r");
    EXPECT_TRUE(sent(0).empty());

    click(w, "close");
    frame();
    frame();
    EXPECT_EQ(quorvel::Sdk2GameBridge_Recharge::getBridge(), nullptr) << "the slot is given back";
}

TEST_F(RechargeCustomTest, TheSecondChannelAsksForAnOrderAndPaysIt) {
    storeChannel("amazon_store_alt");
    RechargeCustom* w = openTopUp<RechargeCustom>();
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->getSurface()->getLayoutPath().find(RechargeCustom::kAltLayout), std::string::npos);
    click(w, "drevakii.recharge.item");
    std::vector<worldtest::Sent> out = sentOf(topup::kStoreOrder, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, Body().u32(0).u16(1700).hex());
    EXPECT_TRUE(store.callsOf("buyItem").empty());
    EXPECT_EQ(w->getItemId(), "amzn.gems.60");

    deliver(topup::kStoreOrderReply, Body().str("order-1"));
    std::vector<quorvel::RecordingStoreAdapter::Call> pays = store.callsOf("payOrder");
    ASSERT_EQ(pays.size(), 1u);
    EXPECT_EQ(pays[0].args, (std::vector<std::string>{"amzn.gems.60", "order-1"}));

    // A refusal: the server's text in red, nothing paid, the list stays.
    deliver(topup::kStoreOrderReply, refusal("No <b>orders</b> now"), 1);
    EXPECT_EQ(noticeText(), "No <b>orders</b> now");
    // A damaged order pays nothing either.
    deliver(topup::kStoreOrderReply, Body());
    EXPECT_EQ(store.callsOf("payOrder").size(), 1u);
    EXPECT_EQ(hudStack()->getCurrentMenu(), w);
}

}  // namespace
