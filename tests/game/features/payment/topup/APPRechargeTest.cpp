// The App Store window: a layout for channels 819, 1573 and 1614 only; a
// product tap buys "<button>_<channel>" and holds every tap until the
// store answers; a finished purchase sends its receipt with the product's
// amount, also after the window went (800 only when no product is known);
// the server's answer finishes its transaction only with a non-zero flag,
// once, whether the window is open or not. A purchase that ends after its
// login went reaches no other account: it waits for its own.
#include "tests/game/features/payment/topup/TopUpTestSupport.h"

#include "game/features/payment/APPRecharge.h"
#include "game/net/LoginInfo.h"
#include "game/net/StoreRechargeMessages.h"
#include "game/ui/UEPRoot.h"

namespace {

using paymenttest::Body;
using quorvel::APPRecharge;
namespace topup = quorvel::msg::topup;

class APPRechargeTest : public topuptest::TopUpTest {
protected:
    std::vector<std::string> finished() const {
        std::vector<std::string> ids;
        for (const auto& c : store.callsOf("finishTransaction")) ids.push_back(c.args.at(0));
        return ids;
    }
};

TEST_F(APPRechargeTest, OnlyTheThreeStoreChannelsHaveALayout) {
    EXPECT_STREQ(APPRecharge::layoutFor(819), APPRecharge::kPhoneLayout);
    EXPECT_STREQ(APPRecharge::layoutFor(1573), APPRecharge::kTabletLayout);
    EXPECT_STREQ(APPRecharge::layoutFor(1614), APPRecharge::kChannelLayout);
    for (int other : {0, 818, 820, 1572, 1574, 1613, 1615}) EXPECT_EQ(APPRecharge::layoutFor(other), nullptr) << other;

    struct Case {
        const char* channel;
        const char* layout;
    };
    for (const Case& c : {Case{"819:18", APPRecharge::kPhoneLayout}, Case{"1573:18", APPRecharge::kTabletLayout},
                          Case{"1614:7", APPRecharge::kChannelLayout}}) {
        edition(c.channel);
        APPRecharge* w = openTopUp<APPRecharge>();
        ASSERT_NE(w, nullptr) << c.channel;
        ASSERT_NE(w->getSurface(), nullptr) << c.channel;
        EXPECT_NE(w->getSurface()->getLayoutPath().find(c.layout), std::string::npos) << c.channel;
        EXPECT_EQ(APPRecharge::getCurrent(), w);
        // The store learns where to send finished purchases, then starts.
        std::vector<quorvel::RecordingStoreAdapter::Call> calls = store.getCalls();
        ASSERT_EQ(calls.size(), 2u) << c.channel;
        EXPECT_EQ(calls[0].operation, "setPurchaseDoneCallback");
        EXPECT_EQ(calls[1].operation, "start");
        store.clear();
        closeAll();
        EXPECT_EQ(APPRecharge::getCurrent(), nullptr) << "forgotten when it goes";
    }

    // Made on another channel the window stays empty and asks the store
    // nothing.
    edition("820:18");
    APPRecharge* empty = APPRecharge::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getSurface(), nullptr);
    EXPECT_TRUE(store.getCalls().empty());
}

TEST_F(APPRechargeTest, AProductNameGivesItsAmountAndTheChannelsProductId) {
    struct Case {
        const char* name;
        int channel;
        bool product;
        uint32_t amount;
        const char* id;
    };
    const Case cases[] = {
        {"drevakii60", 819, true, 60, "drevakii60_819"},
        {"drevakii6", 819, true, 6, "drevakii6_819"},
        {"drevakii6", 1573, true, 6, "drevakii6_1573"},
        {"drevakii", 819, true, 0, "drevakii_819"},
        {"drevakii30x", 819, true, 30, "drevakii30x_819"},
        {"drevakiix", 1614, true, 0, "drevakiix_1614"},
        {"drevakii99999999999", 819, false, 0, ""},
        {"drevaki", 819, false, 0, ""},
        {"drevak", 819, false, 0, ""},
        {"xdrevakii6", 819, false, 0, ""},
        {"", 819, false, 0, ""},
    };
    for (const Case& c : cases) {
        std::string id = "unchanged";
        uint32_t amount = 12345;
        EXPECT_EQ(APPRecharge::productOf(c.name, c.channel, &id, &amount), c.product) << c.name;
        if (!c.product) continue;
        EXPECT_EQ(amount, c.amount) << c.name;
        EXPECT_EQ(id, c.id) << c.name;
    }
}

TEST_F(APPRechargeTest, ATapBuysAndHoldsTapsUntilThePurchaseEndsThenTheReceiptGoesOut) {
    edition("819:18");
    APPRecharge* w = openTopUp<APPRecharge>();
    ASSERT_NE(w, nullptr);
    store.clear();
    click(w, "drevak");
    EXPECT_TRUE(store.getCalls().empty()) << "not a product";

    click(w, "drevakii60");
    std::vector<quorvel::RecordingStoreAdapter::Call> buys = store.callsOf("buy");
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].args, std::vector<std::string>{"drevakii60_819"});
    EXPECT_NE(store.getLastStoreHandle(), nullptr) << "the window's own handle";
    EXPECT_FALSE(w->isTouchOn());
    EXPECT_FALSE(w->getSurface()->getRoot()->isChildrenTouchEnabled()) << "the products take no tap";
    EXPECT_EQ(w->getAmount(), 60u);
    EXPECT_EQ(APPRecharge::getPendingAmount(), 60u);

    // A second tap while the store's sheet is up buys nothing more.
    click(w, "drevakii6");
    EXPECT_EQ(store.callsOf("buy").size(), 1u);
    EXPECT_TRUE(sent(0).empty());

    ASSERT_TRUE(store.completePurchase("receipt-A"));
    EXPECT_TRUE(w->isTouchOn());
    EXPECT_EQ(APPRecharge::getPendingAmount(), 0u);
    std::vector<worldtest::Sent> out = sentOf(topup::kAppReceipt, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, Body().u32(60).u16(819).str("receipt-A").hex());
    EXPECT_EQ(hudStack()->getCurrentMenu(), w) << "the window stays open";

    // A failed purchase gives the taps back and sends nothing.
    forget();
    click(w, "drevakii6");
    EXPECT_FALSE(w->isTouchOn());
    ASSERT_TRUE(store.failPurchase());
    EXPECT_TRUE(w->isTouchOn());
    EXPECT_EQ(APPRecharge::getPendingAmount(), 0u);
    EXPECT_TRUE(sentOf(topup::kAppReceipt).empty());

    click(w, "close");
    frame();
    frame();
    EXPECT_EQ(APPRecharge::getCurrent(), nullptr);
}

TEST_F(APPRechargeTest, AReceiptAfterTheWindowWentCarriesThePendingAmount) {
    edition("1573:18");
    APPRecharge* w = openTopUp<APPRecharge>();
    ASSERT_NE(w, nullptr);
    click(w, "drevakii6");
    closeAll();
    ASSERT_EQ(APPRecharge::getCurrent(), nullptr);
    ASSERT_TRUE(store.completePurchase("late-receipt"));
    std::vector<worldtest::Sent> out = sentOf(topup::kAppReceipt, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, Body().u32(6).u16(1573).str("late-receipt").hex()) << "the product's amount, not 800";

    // A purchase the store finishes with nothing of this run pending (one
    // restored at start): the unknown amount.
    forget();
    APPRecharge::onPurchaseDone("restored");
    out = sentOf(topup::kAppReceipt, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, Body().u32(APPRecharge::kUnknownAmount).u16(1573).str("restored").hex());
    forget();
    APPRecharge::onPurchaseDone(nullptr);
    out = sentOf(topup::kAppReceipt, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, Body().u32(800).u16(1573).str("").hex()) << "no receipt text is an empty one";
}

TEST_F(APPRechargeTest, APurchaseEndingAfterItsLoginWentWaitsForThatLoginAndNeverReachesAnother) {
    edition("819:18");
    auto logIn = [this](const std::string& account, uint32_t role) {
        quorvel::g_loginInfo->account = account;
        quorvel::g_loginInfo->serverId = 3;
        quorvel::g_loginInfo->roleId = role;
        entered = false;
        return openTopUp<APPRecharge>();
    };
    auto logOut = [this] {
        closeAll();
        leaveGame(Leaving::kLogout);
        quorvel::g_loginInfo->roleId = 0;
    };
    APPRecharge* w = logIn("first", 11);
    ASSERT_NE(w, nullptr);
    click(w, "drevakii60");
    logOut();

    // The store finishes it at the login screen, and again under another
    // account: neither time is it sent.
    forget();
    ASSERT_TRUE(store.completePurchase("receipt-of-first"));
    w = logIn("second", 22);
    ASSERT_NE(w, nullptr);
    click(w, "drevakii6");
    ASSERT_TRUE(store.completePurchase("receipt-of-second"));
    std::vector<worldtest::Sent> out = sentOf(topup::kAppReceipt, 1);
    ASSERT_EQ(out.size(), 1u) << "the second account's own purchase only";
    EXPECT_EQ(out[0].body, Body().u32(6).u16(819).str("receipt-of-second").hex());
    EXPECT_EQ(APPRecharge::getHeldReceiptCount(), 1u);
    logOut();

    // The first account's role back in the game: its receipt goes, once.
    forget();
    ASSERT_NE(logIn("first", 11), nullptr);
    out = sentOf(topup::kAppReceipt, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, Body().u32(60).u16(819).str("receipt-of-first").hex());
    EXPECT_EQ(APPRecharge::getHeldReceiptCount(), 0u);
}

TEST_F(APPRechargeTest, TheAnswerToAReceiptFinishesItsTransactionOnlyWithAFlag) {
    edition("819:18");
    APPRecharge* w = openTopUp<APPRecharge>();
    ASSERT_NE(w, nullptr);
    store.clear();
    deliver(topup::kAppReceiptReply, Body());
    EXPECT_TRUE(finished().empty()) << "flag 0 finishes nothing";
    deliver(topup::kAppReceiptReply, Body().str("Credited").str("tx-9"), 1);
    EXPECT_EQ(finished(), std::vector<std::string>{"tx-9"});
    // A short answer is no transaction.
    deliver(topup::kAppReceiptReply, Body().str("Credited"), 2);
    EXPECT_EQ(finished().size(), 1u);
}

TEST_F(APPRechargeTest, TheWorldFinishesAnAnswerOnceWithOrWithoutTheWindow) {
    edition("819:18");
    ASSERT_TRUE(enter());
    entered = true;
    // No window: the world's row finishes it (trimmed of white space).
    ASSERT_TRUE(dispatch(topup::kAppReceiptReply, Body().str("ok").str(" tx-1\n"), 1));
    EXPECT_EQ(finished(), std::vector<std::string>{"tx-1"});
    ASSERT_TRUE(dispatch(topup::kAppReceiptReply, Body(), 0));
    EXPECT_EQ(finished().size(), 1u) << "flag 0 finishes nothing";

    // An open window finishes its own: the world leaves it.
    store.clear();
    APPRecharge* w = openTopUp<APPRecharge>();
    ASSERT_NE(w, nullptr);
    store.clear();
    ASSERT_TRUE(dispatch(topup::kAppReceiptReply, Body().str("ok").str("tx-2"), 1));
    EXPECT_TRUE(finished().empty());
    deliver(topup::kAppReceiptReply, Body().str("ok").str("tx-2"), 1);
    EXPECT_EQ(finished(), std::vector<std::string>{"tx-2"});

    // Off the store editions nothing is finished.
    closeAll();
    store.clear();
    edition("0:7");
    ASSERT_TRUE(dispatch(topup::kAppReceiptReply, Body().str("ok").str("tx-3"), 1));
    EXPECT_TRUE(finished().empty());
}

}  // namespace
