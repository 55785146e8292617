// The regional top-up window: its layout by channel and regional label
// (an unknown label gives an empty window), products by their first three
// characters, the regional payment page handed the product and the pay
// note of the player's server, "ok" paying the last product again, and the
// process's regional SDK object left alive when the window goes.
#include "tests/game/features/payment/topup/TopUpTestSupport.h"

#include "game/core/RegionalPayNote.h"
#include "game/core/SdkChannel.h"
#include "game/features/payment/RechargeTaiWan.h"

namespace {

using quorvel::RechargeTaiWan;

class RechargeTaiWanTest : public topuptest::TopUpTest {
protected:
    static std::vector<topuptest::TwCall> pages() {
        std::vector<topuptest::TwCall> out;
        for (const topuptest::TwCall& c : topuptest::twCalls()) {
            if (c.operation == "openRechargePage") out.push_back(c);
        }
        return out;
    }
};

TEST_F(RechargeTaiWanTest, TheLayoutFollowsTheChannelAndTheRegionalLabel) {
    struct Case {
        int channel;
        const char* label;
        const char* layout;
    };
    const Case cases[] = {
        {1170, "1170_1", RechargeTaiWan::kAndroidLayout},  {1170, "1170_2", RechargeTaiWan::kAndroidLayout1},
        {1170, "1170_3", RechargeTaiWan::kAndroidLayout2}, {1234, "1170_2", RechargeTaiWan::kAndroidLayout1},
        {1235, "1170_3", RechargeTaiWan::kAndroidLayout2}, {1170, "1170_4", nullptr},
        {1170, "", nullptr},                               {1180, "", RechargeTaiWan::kAndroidLayout},
        {1180, "1170_2", RechargeTaiWan::kAndroidLayout},  {1619, "", RechargeTaiWan::kAppLayout},
        {1623, "", RechargeTaiWan::kAppLayout},            {1591, "", RechargeTaiWan::kPlainLayout},
        {1620, "1170_2", nullptr},                         {0, "", nullptr},
    };
    for (const Case& c : cases) {
        const char* got = RechargeTaiWan::layoutFor(c.channel, c.label);
        if (c.layout == nullptr) {
            EXPECT_EQ(got, nullptr) << c.channel << " " << c.label;
        } else {
            EXPECT_STREQ(got, c.layout) << c.channel << " " << c.label;
        }
    }

    edition("1170:29:1170_2");
    RechargeTaiWan* w = openTopUp<RechargeTaiWan>();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->getSurface(), nullptr);
    EXPECT_NE(w->getSurface()->getLayoutPath().find(RechargeTaiWan::kAndroidLayout1), std::string::npos);
    closeAll();

    edition("1170:29:1170_9");
    RechargeTaiWan* empty = openTopUp<RechargeTaiWan>();
    ASSERT_NE(empty, nullptr) << "a window all the same";
    EXPECT_EQ(empty->getSurface(), nullptr);
}

TEST_F(RechargeTaiWanTest, AProductIsKnownByItsFirstThreeCharacters) {
    for (const char* yes : {"6091", "609", "5291", "604x", "0905", "6510", "6101", "609_large"}) {
        EXPECT_TRUE(RechargeTaiWan::isProduct(yes)) << yes;
    }
    for (const char* no : {"60", "6", "", "608", "091", "close", "x609"}) EXPECT_FALSE(RechargeTaiWan::isProduct(no)) << no;
}

TEST_F(RechargeTaiWanTest, AProductGoesToThePaymentPageWithTheServersNote) {
    EXPECT_EQ(quorvel::regionalPayNote(12), "{partersid12partersid}");
    EXPECT_EQ(quorvel::regionalPayNote(0), "{partersid0partersid}");

    edition("1170:29:1170_2");
    RechargeTaiWan* w = openTopUp<RechargeTaiWan>();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(quorvel::g_loginInfo, nullptr);
    server(12);
    // "ok" before any product pays nothing.
    command(w, RechargeTaiWan::kPayAgain);
    click(w, "60");
    EXPECT_TRUE(pages().empty());

    click(w, "6091");
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0].args, (std::vector<std::string>{"6091", "{partersid12partersid}"}));
    EXPECT_EQ(w->getProduct(), "6091");

    // "ok" (the page's retry) pays the same product again; other commands not.
    server(0);
    command(w, "cancel");
    command(w, RechargeTaiWan::kPayAgain);
    ASSERT_EQ(pages().size(), 2u);
    EXPECT_EQ(pages()[1].args, (std::vector<std::string>{"6091", "{partersid0partersid}"}));
    EXPECT_EQ(hudStack()->getCurrentMenu(), w) << "the window stays open after paying";
}

TEST_F(RechargeTaiWanTest, TheProcesssRegionalSdkOutlivesTheWindow) {
    edition("1180:31");
    quorvel::Sdk_tw* before = quorvel::Sdk_tw::getInstance(true);
    RechargeTaiWan* w = openTopUp<RechargeTaiWan>();
    ASSERT_NE(w, nullptr);
    click(w, "close");
    frame();
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);
    EXPECT_EQ(quorvel::Sdk_tw::getInstance(false), before) << "no window deletes the process's object";
    // The facade's pay note is the window's.
    server(7);
    topuptest::twCalls().clear();
    EXPECT_EQ(quorvel::SdkChannel::payWithNote(), 1);
}

}  // namespace
