// The recharge rules apart from any window: which typed amounts count, the
// VIP bar's width in 64 bits and never past its full width, the card
// password's scramble (the key repeats, an empty key sends the text as
// typed, a key byte above 127 counts as negative), and the payment page
// opened trimmed through the test launcher with only its host logged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/linux/SGUrlOpener.h"
#include "game/features/payment/RechargeSupport.h"

namespace {

using namespace quorvel::payment;

TEST(RechargeRules, TypedAmounts) {
    struct Case {
        const char* text;
        bool valid;
        uint32_t value;
    };
    const Case cases[] = {{"0012", true, 12}, {"1", true, 1}, {"1000", true, 1000}, {"0", false, 0},
                          {"1001", false, 1001}, {"a", false, 0}, {"1a", false, 0}, {"", false, 0},
                          {" 5", false, 0}, {"-5", false, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(isValidAmount(c.text), c.valid) << "'" << c.text << "'";
        if (c.valid) {
            EXPECT_EQ(amountOf(c.text), c.value) << c.text;
        }
    }
    EXPECT_EQ(amountOf("99999999999"), 0u) << "past the u32 range";
}

TEST(RechargeRules, BarWidth) {
    EXPECT_FLOAT_EQ(vipBarWidth(300, 350, 1000), 105);
    // Products past 32 bits stay exact.
    EXPECT_FLOAT_EQ(vipBarWidth(300, 3000000000u, 4000000000u), 225);
    EXPECT_FLOAT_EQ(vipBarWidth(300, 1000, 1000), 300);
    EXPECT_FLOAT_EQ(vipBarWidth(300, 4000000000u, 1000), 300);
    EXPECT_FLOAT_EQ(vipBarWidth(300, 0, 1000), 0);
    EXPECT_LE(vipBarWidth(300, 999999999u, 1000000000u), 300);
}

TEST(RechargeRules, PasswordScramble) {
    // '2' + 3 + 'Q'(81) % 10 = '6'; the key "QV" repeats from its start.
    EXPECT_EQ(scramblePassword("2468", "QV", 3, 10), std::string("6=:A"));
    EXPECT_EQ(scramblePassword("2468", "", 3, 10), "2468");
    EXPECT_EQ(scramblePassword("", "QV", 3, 10), "");
    // 0xF6 is -10 as a signed byte: the remainder keeps its sign (-3 for 7).
    EXPECT_EQ(scramblePassword("A", std::string(1, char(0xF6)), 0, 7), std::string(1, char('A' - 3)));
    // Kept to 8 bits.
    EXPECT_EQ(scramblePassword(std::string(1, char(0xFE)), "Q", 3, 10), std::string(1, char(0x02)));
}

TEST(RechargeRules, ThePageOpensTrimmedAndOnlyItsHostIsLogged) {
    std::vector<std::string> started;
    sg2d::SGUrlOpener::setLauncher([&started](const std::vector<std::string>& argv) {
        started = argv;
        return true;
    });
    testing::internal::CaptureStdout();
    EXPECT_TRUE(openRechargeUrl("  \r\nhttps://pay.example.org/order?card=secret-77 \n"));
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started.back(), "https://pay.example.org/order?card=secret-77");
    EXPECT_NE(log.find("pay.example.org"), std::string::npos) << log;
    EXPECT_EQ(log.find("secret-77"), std::string::npos) << log;
    started.clear();
    EXPECT_FALSE(openRechargeUrl("javascript:alert(1)"));
    EXPECT_TRUE(started.empty());
    sg2d::SGUrlOpener::setLauncher(nullptr);
    EXPECT_EQ(hostOf("http://user@127.0.0.1:8080/x"), "127.0.0.1:8080");
    EXPECT_EQ(hostOf("no address"), "");
}

}  // namespace
