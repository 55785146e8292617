// The Baidu channel's top-up window: opened by the top-up opener when that
// platform flag is on, four tabs, a remembered tab 3 or 5 showing the
// amount panel and sending nothing, only 0x4c12 on tab 4, clicks from the
// first frame, a second information reply replacing the rows, and "b10"
// without its input doing nothing.
#include "tests/game/features/payment/PaymentTestSupport.h"

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/Notices.h"
#include "game/ui/UEPToggleButton.h"

namespace {

using paymenttest::Body;
using quorvel::RechargeBDDK;

// Turns the "baidu" flag on for every test, so the ordinary top-up opener yields RechargeBDDK.
// From there a test delivers the information reply, which fills the option rows, and presses tabs
// and buttons to see which orders go out.
class RechargeBDDKTest : public paymenttest::PaymentTest {
protected:
    void SetUp() override {
        paymenttest::PaymentTest::SetUp();
        // Must come before a window is opened, since the opener looks at the flag to choose
        // between the window types.
        quorvel::PublicConst::getInstance()->setPlatformFlag("baidu", true);
    }
    // A component that the layout lacks counts as not shown.
    static bool shown(RechargeBDDK* w, const char* name) {
        qv_uiedit::UEComponent* c = w->getSurface()->findComponent(name);
        return c != nullptr && c->isVisible();
    }
};

TEST_F(RechargeBDDKTest, TheFlagChoosesThisWindowAndClicksCountAtOnce) {
    RechargeBDDK* w = open<RechargeBDDK>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].type, quorvel::msg::recharge::kInfoQuery);
    EXPECT_FALSE(w->getOptionList()->isVisible()) << "until a card tab is chosen";
    deliver(quorvel::msg::recharge::kInfo, paymenttest::infoBody());
    EXPECT_TRUE(w->getOptionList()->isVisible());
    // Pressed without waiting out any frames, unlike in the card entry tests, which call
    // pastGuard() first.
    press(w, "b5");
    EXPECT_EQ(w->getCurrentTab(), 4) << "no guard on the first frame";
    EXPECT_TRUE(shown(w, "money"));
    EXPECT_FALSE(w->getOptionList()->isVisible());
    // The amount goes out as a number, so the leading zeros vanish: "0040" is sent as 40.
    type(w->getSurface(), "moneyinput", "0040");
    press(w, "b8");
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, quorvel::msg::recharge::kOrderA);
    EXPECT_EQ(out[0].body, Body().u32(40).u16(0).hex());
    // Ends any wait the order began and drops its message, so the silence checked after "b10" is
    // due to that button alone.
    quorvel::notice::stopWaiting();
    forget();
    // "b10" has no input here: nothing read, nothing sent, no notice.
    press(w, "b10");
    EXPECT_TRUE(sent(0).empty());
    EXPECT_EQ(noticeText(), "");
    deliver(quorvel::msg::recharge::kOrderAReply, Body().str("a").str("b"));
    EXPECT_EQ(noticeText(), "t6/173");
}

TEST_F(RechargeBDDKTest, ARememberedTabOfTheDefaultWindowSendsNothing) {
    for (int tab : {3, 5}) {
        // The window reads the remembered tab as it opens, so it has to be stored first.
        remember(tab);
        RechargeBDDK* w = open<RechargeBDDK>();
        ASSERT_NE(w, nullptr);
        deliver(quorvel::msg::recharge::kInfo, paymenttest::infoBody());
        EXPECT_EQ(w->getCurrentTab(), tab);
        EXPECT_TRUE(shown(w, "money")) << tab;
        EXPECT_FALSE(w->getOptionList()->isVisible()) << tab;
        // Tabs 3 and 5 have no button in this window, so none of its four may look chosen.
        for (const char* t : {"b1", "b2", "b3", "b5"}) EXPECT_FALSE(w->getSurface()->findToggleButton(t)->isChecked());
        // 10 is a valid amount. If nothing is sent, the tab is the reason and not an empty or
        // refused entry.
        type(w->getSurface(), "moneyinput", "10");
        press(w, "b8");
        press(w, "bt_money1");
        EXPECT_TRUE(sent(0).empty()) << tab;
        w->close();
        // Lets the closed window leave before the next round opens a fresh one with the other tab.
        frame();
        frame();
    }
}

TEST_F(RechargeBDDKTest, ASecondInformationReplyReplacesTheRows) {
    RechargeBDDK* w = open<RechargeBDDK>();
    ASSERT_NE(w, nullptr);
    deliver(quorvel::msg::recharge::kInfo, paymenttest::infoBody());
    ASSERT_EQ(w->getRows(0).size(), 3u);
    // One option of 5 in the first group, then a count of 0 for each of the other two. The first
    // reply had given group 0 three rows.
    deliver(quorvel::msg::recharge::kInfo, Body().str("NEW").u8(1).u32(5).u32(0xFFFFFF).str("Star 5").u8(0).u8(0));
    EXPECT_EQ(w->getPayKey(), "NEW");
    ASSERT_EQ(w->getRows(0).size(), 1u);
    EXPECT_TRUE(w->getRows(1).empty());
    EXPECT_EQ(w->getOptions(0).at(0).amount, 5u);
    EXPECT_EQ(w->getOptionList()->getContentByTag(0), w->getRows(0)[0]);
    // Rows are looked up in the list by tag. An old row left behind would still answer to tag 1,
    // even with getRows() already renewed.
    EXPECT_EQ(w->getOptionList()->getContentByTag(1), nullptr) << "the old rows left the list";
}

}  // namespace
