// The default top-up window: the information request and its wait, the
// rows under the template, a second information reply ignored, the tab
// remembered across windows, the typed and preset amounts of tabs 3 to 5,
// the order notices, the web page trimmed, the click guard, the VIP header
// on a push, the time-out, and a row left from the group shown before an
// empty one.
#include "tests/game/features/payment/PaymentTestSupport.h"

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPToggleButton.h"

namespace {

using paymenttest::Body;
using quorvel::CardRecharge;
using quorvel::RechargeWindow;

// Plays the server's side against an open top-up window and checks what it sends, shows and
// stores. A test opens the window, delivers the information reply that builds the rows, and then
// clicks, types or delivers further replies. Clicks count only after a guard of some updates, so
// ready() passes it for the tests that aren't about it. The chosen tab is kept in the user
// defaults and so outlives a window, which some tests rely on and others must set for themselves.
class CardRechargeTest : public paymenttest::PaymentTest {
protected:
    CardRecharge* ready() {
        CardRecharge* w = open<CardRecharge>();
        if (w == nullptr) return nullptr;
        deliver(quorvel::msg::recharge::kInfo, paymenttest::infoBody());
        pastGuard();
        forget();
        return w;
    }
    // Reads the component's own flag; a name missing from the layout counts as not shown, so a
    // false result alone doesn't prove the component exists.
    static bool shown(RechargeWindow* w, const char* name) {
        qv_uiedit::UEComponent* c = w->getSurface()->findComponent(name);
        return c != nullptr && c->isVisible();
    }
    static bool checked(RechargeWindow* w, const char* name) {
        ui::UEPToggleButton* t = w->getSurface()->findToggleButton(name);
        return t != nullptr && t->isChecked();
    }
};

TEST_F(CardRechargeTest, OpensAskingForTheCardsAndBuildsARowPerOption) {
    CardRecharge* w = open<CardRecharge>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].type, quorvel::msg::recharge::kInfoQuery);
    EXPECT_EQ(opening[0].body, "0000") << "the channel id";
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    EXPECT_GT(quorvel::TopMessage::getInstance()->getWaitTimeLeft(), 50);
    // bt4 is the template the rows are measured from, and it stays hidden itself.
    EXPECT_FALSE(shown(w, "bt4"));

    deliver(quorvel::msg::recharge::kInfo, paymenttest::infoBody());
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    EXPECT_EQ(w->getPayKey(), "QV7K2");
    ASSERT_EQ(w->getRows(0).size(), 3u);
    ASSERT_EQ(w->getRows(1).size(), 2u);
    EXPECT_TRUE(w->getRows(2).empty());
    qv_uiedit::UEComponent* templ = w->getSurface()->findComponent("bt4");
    ASSERT_NE(templ, nullptr);
    for (size_t i = 0; i < 3; ++i) {
        qv_uiedit::UEComponent* row = w->getRows(0)[i];
        EXPECT_EQ(row->getName(), "listBt" + std::to_string(i));
        EXPECT_FLOAT_EQ(row->getPositionX(), templ->getPositionX());
        // Rows follow at a step of 59, the height 44 plus a gap of 15, so row 2 lies 118 from the
        // template.
        EXPECT_FLOAT_EQ(row->getPositionY(), templ->getPositionY() + float(i) * (44 + 15));
    }
    // Nothing remembered: tab 0, its group in the list.
    EXPECT_EQ(w->getCurrentTab(), 0);
    EXPECT_TRUE(checked(w, "b1"));
    EXPECT_EQ(w->getOptionList()->getContentByTag(2), w->getRows(0)[2]);

    // A second reply only ends a wait.
    deliver(quorvel::msg::recharge::kInfo, Body().str("OTHER").u8(1).u32(5).u32(0).str("x").u8(0).u8(0));
    // The second body carries another key and a single option; had it been read, the key would be
    // OTHER and the group would no longer have 3 rows.
    EXPECT_EQ(w->getPayKey(), "QV7K2");
    EXPECT_EQ(w->getRows(0).size(), 3u);
}

TEST_F(CardRechargeTest, ARefusedInformationReplyClosesInRed) {
    CardRecharge* w = open<CardRecharge>();
    ASSERT_NE(w, nullptr);
    // The last argument 1 marks a refusal. Its text must reach the notice with the tags unchanged.
    deliver(quorvel::msg::recharge::kInfo, Body().str("Top-up is <b>closed</b>"), 1);
    EXPECT_EQ(noticeText(), "Top-up is <b>closed</b>");
    EXPECT_TRUE(w->isClosing());
}

TEST_F(CardRechargeTest, TheRememberedTabComesBack) {
    struct Case {
        bool stored;
        int tab;
        int expected;  // -1: none selected
    };
    // The case with nothing stored has to come first, because remember() leaves its value for the
    // windows after it. There 4 is never stored and tab 0 is expected; 6 and -1 are stored but
    // match no tab, so none is selected.
    const Case cases[] = {{false, 4, 0}, {true, 3, 3}, {true, 6, -1}, {true, -1, -1}, {true, 1, 1}};
    for (const Case& c : cases) {
        if (c.stored) remember(c.tab);
        CardRecharge* w = open<CardRecharge>();
        ASSERT_NE(w, nullptr);
        deliver(quorvel::msg::recharge::kInfo, paymenttest::infoBody());
        EXPECT_EQ(w->getCurrentTab(), c.expected) << c.tab;
        if (c.expected < 0) {
            EXPECT_TRUE(w->getOptionList()->isVisible()) << "the list pane stays";
            for (int g = 0; g < 3; ++g) {
                for (qv_uiedit::UEComponent* row : w->getRows(g)) EXPECT_EQ(row->getParent(), nullptr) << "no row shown";
            }
            EXPECT_FALSE(shown(w, "money"));
            EXPECT_FALSE(shown(w, "money0"));
            for (const char* t : {"b1", "b2", "b3", "b4", "b5", "b0"}) EXPECT_FALSE(checked(w, t)) << t;
        }
        if (c.expected == 3) {
            EXPECT_TRUE(shown(w, "money"));
        }
        // The window must be gone before the next case opens its own, hence the close and two
        // updates.
        w->close();
        frame();
        frame();
    }
}

TEST_F(CardRechargeTest, AmountTabsSendTheirOrders) {
    CardRecharge* w = ready();
    ASSERT_NE(w, nullptr);
    struct Case {
        const char* tab;
        const char* input;
        const char* button;
        std::string typed;
        uint16_t type;
        std::string body;
    };
    const std::string channel = "0000";
    // The typed text is sent as a number, so "0012" goes out as 12. 1000 is the largest amount
    // accepted. The two amount orders end with the channel id, while the web order has its own
    // input and button and ends with a zero, the country and the currency.
    const Case cases[] = {
        {"b4", "moneyinput", "b8", "0012", quorvel::msg::recharge::kOrderB, Body().u32(12).hex() + channel},
        {"b5", "moneyinput", "b8", "1000", quorvel::msg::recharge::kOrderA, Body().u32(1000).hex() + channel},
        {"b0", "moneyinput1", "b10", "7", quorvel::msg::recharge::kWebOrder,
         Body().u32(7).u16(0).str("CN").str("CNY").hex()},
    };
    for (const Case& c : cases) {
        press(w, c.tab);
        type(w->getSurface(), c.input, c.typed);
        press(w, c.button);
        const std::vector<worldtest::Sent> out = sent(1);
        ASSERT_EQ(out.size(), 1u) << c.tab;
        EXPECT_EQ(out[0].type, c.type) << c.tab;
        EXPECT_EQ(out[0].body, c.body) << c.tab;
        // Sending an order also stores the tab it was sent from.
        EXPECT_EQ(sg2d::SGUserDefault::sharedUserDefault()->getIntegerForKey(RechargeWindow::kTabKey),
                  w->getCurrentTab());
        // Ends the wait and clears the sent list, so that the next case again counts exactly one
        // message.
        quorvel::notice::stopWaiting();
        forget();
    }
    // A preset's amount goes without the test.
    press(w, "b4");
    press(w, "bt_money2");
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    // The preset uses the same message body as a typed amount, here with 100.
    EXPECT_EQ(out[0].body, Body().u32(100).hex() + channel);
    forget();
    // Refused typed amounts send nothing.
    for (const char* bad : {"0", "1001", "a", ""}) {
        type(w->getSurface(), "moneyinput", bad);
        press(w, "b8");
        EXPECT_EQ(noticeText(), "t0/203") << bad;
    }
    // No amount order on a card tab.
    press(w, "b1");
    type(w->getSurface(), "moneyinput", "5");
    press(w, "b8");
    // Nothing was cleared since the preset's order, so this covers the refused amounts above as
    // well as the card tab.
    EXPECT_TRUE(sent(0).empty());
}

TEST_F(CardRechargeTest, OrderRepliesAndThePage) {
    CardRecharge* w = ready();
    ASSERT_NE(w, nullptr);
    for (uint16_t type : {quorvel::msg::recharge::kOrderAReply, quorvel::msg::recharge::kOrderBReply}) {
        // Removes the notice of the round before; otherwise the second reply type could pass on
        // the first one's text.
        quorvel::TopMessage::getInstance()->removeMessage(noticeText());
        deliver(type, Body().str("order-1").str("note"));
        EXPECT_EQ(noticeText(), "t6/173") << type;
    }
    deliver(quorvel::msg::recharge::kOrderAReply, Body().str("Refused <i>now</i>"), 1);
    EXPECT_EQ(noticeText(), "Refused <i>now</i>");
    // A refused order leaves the window open, unlike a refused information reply, which closes it.
    EXPECT_FALSE(w->isClosing());
    // Spaces and line ends on both sides must go before the address is launched.
    deliver(quorvel::msg::recharge::kWebOrderReply, Body().str(" \r\n http://127.0.0.1/pay/sample \n"));
    EXPECT_EQ(paymenttest::launched(), (std::vector<std::string>{"http://127.0.0.1/pay/sample"}));
}

TEST_F(CardRechargeTest, ClicksWaitTenUpdatesAndTouchElevenUpdates) {
    CardRecharge* w = open<CardRecharge>();
    ASSERT_NE(w, nullptr);
    deliver(quorvel::msg::recharge::kInfo, paymenttest::infoBody());
    // Each round clicks before it updates, so a click is tried at every count below 10 and must
    // leave tab 0 selected.
    while (quorvel::rechargeClickGuardFrames() < 10) {
        press(w, "b4");
        EXPECT_EQ(w->getCurrentTab(), 0) << "update " << quorvel::rechargeClickGuardFrames();
        frame();
    }
    while (quorvel::rechargeClickGuardFrames() < 11) frame();
    EXPECT_FALSE(w->isTouchEnabled());
    // At count 11 touch is still off; it takes one more update to turn it on.
    frame();
    EXPECT_TRUE(w->isTouchEnabled());
    press(w, "b4");
    EXPECT_EQ(w->getCurrentTab(), 3);
}

TEST_F(CardRechargeTest, TheVipHeaderFollowsThePush) {
    // The cache is filled before the window opens, because the header takes its first values from
    // there and not from a push.
    quorvel::VipLevelCache::setVipLevel(2);
    quorvel::VipLevelCache::setVipExp(350);
    quorvel::VipLevelCache::setVipExpNext(1000);
    CardRecharge* w = ready();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->levelDigits(), "2");
    EXPECT_EQ(w->expText(), "350/1000");
    EXPECT_EQ(w->hintText(), "650 to VIP 3");
    // The full bar is 300 wide, so 350 of 1000 gives 105.
    EXPECT_FLOAT_EQ(w->barWidth(), 105);
    struct Case {
        uint32_t exp, next;
        float width;
        const char* hint;
    };
    // 1000 of 1000 fills the bar, and 1200 of 1000 stays at 300 instead of running over; both
    // replace the hint with a fixed text. 600 of 1200 gives half the bar, 150, and 600 still to
    // go. That case must stay last, as the checks after the loop expect its bar and hint.
    const Case cases[] = {{1000, 1000, 300, "t11/22"}, {1200, 1000, 300, "t11/22"}, {600, 1200, 150, "600 to VIP 4"}};
    for (const Case& c : cases) {
        const Body status = Body().u8(10).u8(3).u32(c.exp).u32(c.next);
        dispatch(quorvel::msg::vip::kStatus, status);
        deliver(quorvel::msg::vip::kStatus, status);
        EXPECT_EQ(w->levelDigits(), "3");
        EXPECT_FLOAT_EQ(w->barWidth(), c.width) << c.exp;
        EXPECT_EQ(w->hintText(), c.hint) << c.exp;
    }
    // N = 0 leaves the bar and the hint as they were.
    quorvel::notice::startWaiting();
    // A next level at 0 can't be divided by, so bar and hint keep their values, while the plain
    // text still changes to 5/0.
    const Body none = Body().u8(10).u8(3).u32(5).u32(0);
    dispatch(quorvel::msg::vip::kStatus, none);
    deliver(quorvel::msg::vip::kStatus, none);
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting()) << "a push also ends a wait";
    EXPECT_FLOAT_EQ(w->barWidth(), 150);
    EXPECT_EQ(w->hintText(), "600 to VIP 4");
    EXPECT_EQ(w->expText(), "5/0");
}

TEST_F(CardRechargeTest, TheTimeOutOffersToClose) {
    CardRecharge* w = open<CardRecharge>();
    ASSERT_NE(w, nullptr);
    // Calls the handler directly instead of letting the wait run out.
    w->onWaitTimeout();
    EXPECT_EQ(popUpText(), "t0/190");
    command(w, "other");
    EXPECT_FALSE(w->isClosing());
    command(w, RechargeWindow::kTimeOutCommand);
    EXPECT_TRUE(w->isClosing());
}

TEST_F(CardRechargeTest, ARowLeftFromTheGroupBeforeAnEmptyOneOpensNothing) {
    CardRecharge* w = ready();
    ASSERT_NE(w, nullptr);
    // The sample options leave group 2 empty, so the tab changes and a notice appears, but the
    // list isn't refilled.
    press(w, "b3");
    EXPECT_EQ(noticeText(), "t0/189");
    EXPECT_EQ(w->getCurrentGroup(), 2);
    EXPECT_EQ(w->getOptionList()->getContentByTag(1), w->getRows(0)[1]) << "the list keeps what it showed";
    // Clicks a row of group 0 while group 2 is selected. The row is still in the list, so the
    // window itself has to turn the click down.
    pressRow(w, 0, 1);
    EXPECT_EQ(cardEntry(w), nullptr);
    // The selected group's own row opens the card entry with its title.
    press(w, "b2");
    pressRow(w, 1, 1);
    quorvel::RechargeInput* entry = cardEntry(w);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getKind(), 1);
    EXPECT_EQ(entry->getAmount(), 100u);
    EXPECT_EQ(entry->getTitle(), "Moon card 100");
    // Opening the card entry is enough to store the flag and the tab; no order has been sent yet.
    EXPECT_TRUE(sg2d::SGUserDefault::sharedUserDefault()->getBoolForKey(RechargeWindow::kRechargedKey));
    EXPECT_EQ(sg2d::SGUserDefault::sharedUserDefault()->getIntegerForKey(RechargeWindow::kTabKey), 1);
}

TEST_F(CardRechargeTest, EveryTopUpCallerOpensIt) {
    ASSERT_TRUE(enter());
    // The world's 0x4c18 with no text opens it at once.
    dispatch(quorvel::msg::recharge::kTopUpAsked, Body().str(""));
    frame();
    EXPECT_NE(dynamic_cast<CardRecharge*>(hudStack()->getCurrentMenu()), nullptr);
}

}  // namespace
