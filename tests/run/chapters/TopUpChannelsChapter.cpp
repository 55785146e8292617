// The play-through's chapter: the cash shop's TOP UP on the store and
// platform editions. The other editions' logins lead through their
// platform, which this build does not have, so the hero enters on the
// sample channel and the edition is then switched as --channel would.
// On the App Store edition (819:18) the product sheet; a product bought
// through the recording store, its receipt sent and the stand-in's answer
// finishing the store's transaction. On the regional edition
// (1170:29:1170_2) the regional list, a product handed to the regional
// payment page with the server's note. On channel 851 (group D) the
// platform payment's keypad, closed by its own button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/ChannelChoice.h"
#include "game/core/LoginInfo.h"
#include "game/core/PublicConst.h"
#include "game/core/RegionalPayNote.h"
#include "game/core/SdkChannel.h"
#include "game/core/SdkStoreAdapter.h"
#include "game/features/npc_services/Shopping.h"
#include "game/features/payment/APPRecharge.h"
#include "game/features/payment/RechargeTaiWan.h"
#include "game/features/payment/SdkRecharge.h"
#include "game/net/StoreRechargeMessages.h"
#include "game/ui/NumInput.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

// The regional SDK's recharge pages asked for: (product, note).
std::vector<std::vector<std::string>>& pages() {
    static std::vector<std::vector<std::string>> asked;
    return asked;
}

void watchTw(const char* operation, const std::string* args, int count) {
    if (std::string(operation) == "openRechargePage") pages().emplace_back(args, args + count);
}

// The edition a --channel value names, in force until the chapter ends;
// the store and the regional SDK watched meanwhile.
class EditionScope {
public:
    EditionScope() {
        quorvel::SdkStoreAdapter::install(&store);
        pages().clear();
        quorvel::Sdk_tw::setCallObserver(&watchTw);
    }
    ~EditionScope() {
        quorvel::Sdk_tw::setCallObserver(nullptr);
        quorvel::SdkStoreAdapter::install(nullptr);
        quorvel::clearChannelChoice();
        quorvel::loadChannelConfig();
    }
    static void play(const char* channel) {
        quorvel::ChannelChoice c;
        ASSERT_TRUE(quorvel::parseChannelChoice(channel, &c, nullptr)) << channel;
        quorvel::setChannelChoice(c);
        quorvel::applyChannelChoice();
    }
    quorvel::RecordingStoreAdapter store;
};

quorvel::Shopping* cashShop() { return dynamic_cast<quorvel::Shopping*>(hudWindow()); }

template <class W>
W* top() {
    return dynamic_cast<W*>(hudWindow());
}

TEST_F(PlayThroughRunTest, TheTopUpWindowsOfTheStoreAndPlatformEditions) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--payment " + std::string(kRoadWorldFlags)));
    EditionScope scope;
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("7"));
    ASSERT_TRUE(answered([] { return cashShop() != nullptr; })) << "the cash shop";
    still(30);

    // The App Store edition: TOP UP shows the product sheet.
    ASSERT_NO_FATAL_FAILURE(EditionScope::play("819:18"));
    ASSERT_TRUE(play->tap("payshowarea", cashShop()));
    ASSERT_TRUE(answered([] {
        quorvel::APPRecharge* w = top<quorvel::APPRecharge>();
        return w != nullptr && w->getSurface() != nullptr;
    })) << "the App Store products";
    still(30);
    shot("topup-app-products");

    // A product bought: the store is asked for it, the sheet holds its
    // taps, the store's receipt goes out and the stand-in's answer finishes
    // the transaction.
    ASSERT_TRUE(play->tap("drevakii60", top<quorvel::APPRecharge>()));
    ASSERT_EQ(scope.store.callsOf("buy").size(), 1u);
    EXPECT_EQ(scope.store.callsOf("buy")[0].args, std::vector<std::string>{"drevakii60_819"});
    EXPECT_FALSE(top<quorvel::APPRecharge>()->isTouchOn());
    ASSERT_TRUE(scope.store.completePurchase("sample-store-receipt"));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::topup::kAppReceipt)) << "the receipt";
    ASSERT_TRUE(answered([&scope] { return !scope.store.callsOf("finishTransaction").empty(); }))
        << "the stand-in's answer";
    EXPECT_EQ(scope.store.callsOf("finishTransaction")[0].args, std::vector<std::string>{"sample-transaction-1"});
    EXPECT_TRUE(top<quorvel::APPRecharge>()->isTouchOn());
    ASSERT_TRUE(play->tap("close", top<quorvel::APPRecharge>()));
    ASSERT_TRUE(play->runUntil([] { return cashShop() != nullptr; }, 60)) << "back in the cash shop";
    still(20);

    // The regional edition of label 1170_2: its list; a product goes to the
    // regional payment page with the note of the player's server.
    ASSERT_NO_FATAL_FAILURE(EditionScope::play("1170:29:1170_2"));
    ASSERT_TRUE(play->tap("payshowarea", cashShop()));
    ASSERT_TRUE(answered([] {
        quorvel::RechargeTaiWan* w = top<quorvel::RechargeTaiWan>();
        return w != nullptr && w->getSurface() != nullptr;
    })) << "the regional list";
    still(30);
    shot("topup-regional");
    ASSERT_TRUE(play->tap("6091", top<quorvel::RechargeTaiWan>()));
    ASSERT_EQ(pages().size(), 1u);
    ASSERT_NE(quorvel::g_loginInfo, nullptr);
    EXPECT_EQ(pages()[0], (std::vector<std::string>{"6091", quorvel::regionalPayNote(quorvel::g_loginInfo->serverId)}));
    ASSERT_TRUE(play->tap("close", top<quorvel::RechargeTaiWan>()));
    ASSERT_TRUE(play->runUntil([] { return cashShop() != nullptr; }, 60)) << "back in the cash shop";
    still(20);

    // Channel 851 pays through its platform: the keypad for the amount,
    // closed by its own button (the top-up goes with it).
    ASSERT_NO_FATAL_FAILURE(EditionScope::play("851:7"));
    ASSERT_TRUE(play->tap("payshowarea", cashShop()));
    ASSERT_TRUE(answered([] {
        quorvel::SdkRecharge* w = top<quorvel::SdkRecharge>();
        return w != nullptr && w->getKeypad() != nullptr;
    })) << "the keypad";
    still(30);
    shot("topup-keypad");
    ASSERT_TRUE(play->tap("close", top<quorvel::SdkRecharge>()->getKeypad()));
    ASSERT_TRUE(play->runUntil([] { return cashShop() != nullptr; }, 60)) << "back in the cash shop";
    still(20);
}

}  // namespace
