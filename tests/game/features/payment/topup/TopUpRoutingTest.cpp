// Every top-up button's opener picks the window of the running edition:
// the first of the eight steps that holds decides (regional before the
// platform payment, the App Store before every later test), and with no
// edition at all the default window opens.
#include "tests/game/features/payment/topup/TopUpTestSupport.h"

#include "game/features/payment/APPRecharge.h"
#include "game/features/payment/RechargeCustom.h"
#include "game/features/payment/RechargeTaiWan.h"
#include "game/features/payment/SdkRecharge.h"

namespace {

enum class Window { TaiWan, Sdk, AppStore, Baidu, Store, Default };

const char* nameOf(Window w) {
    switch (w) {
        case Window::TaiWan: return "RechargeTaiWan";
        case Window::Sdk: return "SdkRecharge";
        case Window::AppStore: return "APPRecharge";
        case Window::Baidu: return "RechargeBDDK";
        case Window::Store: return "RechargeCustom";
        default: return "CardRecharge";
    }
}

const char* kindOf(quorvel::MenuController* m) {
    if (m == nullptr) return "none";
    if (dynamic_cast<quorvel::RechargeTaiWan*>(m)) return "RechargeTaiWan";
    if (dynamic_cast<quorvel::SdkRecharge*>(m)) return "SdkRecharge";
    if (dynamic_cast<quorvel::APPRecharge*>(m)) return "APPRecharge";
    if (dynamic_cast<quorvel::RechargeBDDK*>(m)) return "RechargeBDDK";
    if (dynamic_cast<quorvel::RechargeCustom*>(m)) return "RechargeCustom";
    if (dynamic_cast<quorvel::CardRecharge*>(m)) return "CardRecharge";
    return "another";
}

struct Case {
    const char* channel;
    const char* flag;  // a platform flag turned on, or null
    Window expected;
};

class TopUpRoutingTest : public topuptest::TopUpTest {};

TEST_F(TopUpRoutingTest, TheFirstStepThatHoldsDecides) {
    const Case cases[] = {
        {"1170:29:1170_2", nullptr, Window::TaiWan},  // regional, also a pay hand-off channel
        {"1591:32", nullptr, Window::TaiWan},
        {"1620:7", nullptr, Window::Sdk},             // hand-off
        {"851:7", nullptr, Window::Sdk},              // amount entry (group D)
        {"503:7", nullptr, Window::Sdk},              // order first (platform bridge)
        {"819:18", nullptr, Window::AppStore},
        {"1573:18", "baidu", Window::AppStore},       // the App Store before Baidu
        {"819:18", "amazon_store", Window::AppStore}, // ... and before the stores
        {"819:17", nullptr, Window::Default},         // app id 17 is no App Store edition
        {"1614:7", nullptr, Window::AppStore},
        {"1614:7", "baidu", Window::AppStore},
        {"0:7", "baidu", Window::Baidu},
        {"0:7", "amazon_store", Window::Store},
        {"0:7", "amazon_store_alt", Window::Store},
        {"1170:30:1170_2", nullptr, Window::Default}, // app id 30: not regional
        {"0:7", nullptr, Window::Default},
    };
    ASSERT_TRUE(enter());
    entered = true;
    for (const Case& c : cases) {
        edition(c.channel);
        quorvel::PublicConst::getInstance()->clearPlatformFlags();
        if (c.flag != nullptr) quorvel::PublicConst::getInstance()->setPlatformFlag(c.flag, true);
        quorvel::MenuController* w = quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kTopUp);
        EXPECT_STREQ(kindOf(w), nameOf(c.expected)) << c.channel << (c.flag ? std::string(" ") + c.flag : "");
        frame();
        closeAll();
    }
}

TEST_F(TopUpRoutingTest, EveryCallMakesANewWindow) {
    ASSERT_TRUE(enter());
    entered = true;
    edition("819:18");
    quorvel::MenuController* a = quorvel::CardRecharge::createForChannel(nullptr);
    a->retain();
    quorvel::MenuController* b = quorvel::CardRecharge::createForChannel(nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(quorvel::APPRecharge::getCurrent(), b) << "the last made answers the store";
    a->release();
}

}  // namespace
