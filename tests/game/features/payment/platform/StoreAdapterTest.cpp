// The store adapters behind the facade's store hooks (null and recording
// forms) and the regional SDK's recharge-page hook with its close callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Sdk2GameBridge_TW.h"
#include "game/core/SdkChannel.h"
#include "game/core/SdkStoreAdapter.h"

namespace {

namespace sdk = quorvel::SdkChannel;
using quorvel::RecordingStoreAdapter;
using quorvel::SdkStoreAdapter;

// The first test makes the facade's store calls against the null adapter, then against a recording
// one it installs, and finally puts the null one back. The recording adapter keeps names and
// arguments and holds the purchase callbacks, so the test decides when a purchase ends. The second
// test opens the regional recharge page under an observer and runs the close callback with and
// without a live bridge. Callbacks are free functions, so their results land in globals.
std::vector<std::string> g_receipts;
int g_failures = 0;
void done(const char* receipt) { g_receipts.emplace_back(receipt); }
void failed() { ++g_failures; }

TEST(StoreAdapter, TheNullFormTakesEveryHookAndTheRecordingFormKeepsThem) {
    ASSERT_NE(SdkStoreAdapter::get(), nullptr);
    int handle = 0;
    // The null form: no store, so a purchase fails at once (the sheet
    // waiting for it takes taps again); the other hooks do nothing.
    g_failures = 0;
    sdk::appStoreBuy(&handle, "drevakii60_819", &done, &failed);
    EXPECT_EQ(g_failures, 1);
    // A null failure callback is allowed: the purchase still fails, but nothing is called and
    // g_failures stays at 1.
    sdk::appStoreBuy(&handle, "drevakii60_819", &done, nullptr);
    sdk::appStoreFinishTransaction("t1");
    sdk::appStoreEvent(15);
    sdk::amazonStoreBuy("item");
    EXPECT_TRUE(g_receipts.empty());
    EXPECT_EQ(g_failures, 1);

    RecordingStoreAdapter store;
    SdkStoreAdapter::install(&store);
    g_receipts.clear();
    g_failures = 0;
    // Nothing was bought yet, so there is no purchase to complete.
    EXPECT_FALSE(store.completePurchase("none yet"));
    sdk::appStoreSetPurchaseCallback(&done);
    sdk::appStoreStart();
    sdk::appStoreBuy(&handle, "drevakii60_819", &done, &failed);
    sdk::appStoreFinishTransaction("t-9");
    sdk::appStoreEvent(21);
    sdk::amazonStoreBuy("drevakii.recharge.item.1");
    sdk::amazonStorePayOrder("item-2", "order-3");
    std::vector<std::string> names;
    for (const RecordingStoreAdapter::Call& c : store.getCalls()) names.push_back(c.operation);
    EXPECT_EQ(names, (std::vector<std::string>{"setPurchaseDoneCallback", "start", "buy", "finishTransaction",
                                               "onEvent", "buyItem", "payOrder"}));
    EXPECT_EQ(store.callsOf("buy").at(0).args, std::vector<std::string>{"drevakii60_819"});
    EXPECT_EQ(store.callsOf("onEvent").at(0).args, std::vector<std::string>{"21"});
    EXPECT_EQ(store.callsOf("payOrder").at(0).args, (std::vector<std::string>{"item-2", "order-3"}));
    // Just the address matters; the int is never read.
    EXPECT_EQ(store.getLastStoreHandle(), &handle);
    EXPECT_TRUE(store.completePurchase("receipt-1"));
    // The recording form keeps its callbacks after a completion, so the single buy above can be
    // both completed and failed.
    EXPECT_TRUE(store.failPurchase());
    EXPECT_EQ(g_receipts, std::vector<std::string>{"receipt-1"});
    EXPECT_EQ(g_failures, 1);
    // The adapter in use is a local of this test and must be taken out before it goes out of
    // scope, or later facade calls would reach a dead object.
    SdkStoreAdapter::install(nullptr);
    sdk::appStoreStart();
    EXPECT_EQ(store.callsOf("start").size(), 1u) << "the null form is back";
}

struct Watched {
    std::string operation;
    std::vector<std::string> args;
};
std::vector<Watched> g_watched;
// The arguments arrive as a pointer and a count; the range is copied so the record outlives the
// call.
void watch(const char* operation, const std::string* args, int count) {
    g_watched.push_back(Watched{operation, std::vector<std::string>(args, args + count)});
}

// Constructing one is enough to make it the bridge that onTwCloseWaiting finds; it is never passed
// in.
class TwBridge : public quorvel::Sdk2GameBridge_TW {
public:
    void onRegisterResult(int, const std::string&) override {}
    void onTwLogin(int, const std::string&) override {}
    void onModifyPasswordResult(int) override {}
    void closeWaiting() override { ++closed; }
    int closed = 0;
};

TEST(StoreAdapter, TheRegionalRechargePageIsWatchedAndItsCallbackEndsTheWait) {
    g_watched.clear();
    quorvel::Sdk_tw::setCallObserver(&watch);
    quorvel::Sdk_tw* tw = quorvel::Sdk_tw::getInstance(true);
    tw->openRechargePage("6091", "{partersid12partersid}", &sdk::onTwCloseWaiting);
    quorvel::Sdk_tw::setCallObserver(nullptr);
    ASSERT_EQ(g_watched.size(), 1u);
    EXPECT_EQ(g_watched[0].operation, "openRechargePage");
    EXPECT_EQ(g_watched[0].args, (std::vector<std::string>{"6091", "{partersid12partersid}"}));
    sdk::onTwCloseWaiting();  // no bridge: nothing
    {
        // The inner scope ends the bridge's life before the test goes on.
        TwBridge bridge;
        sdk::onTwCloseWaiting();
        EXPECT_EQ(bridge.closed, 1);
    }
    EXPECT_EQ(quorvel::Sdk_tw::getInstance(false), tw) << "the singleton stays for the next user";
}

}  // namespace
