// The SDK top-up by channel: the order it sends at once (bytes and wait
// tag), the keypad's range and its orders, the replies handed to the pay
// hooks, the platform payment of 0x4c55 (once, and only when asked), the
// one-reply rule, the time-out, the hand-off, the QQ order's parameters
// and the platform's receipt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/SdkChannel.h"
#include "game/features/payment/SdkRecharge.h"
#include "game/features/payment/platform/ScriptedPlatformSdk.h"
#include "game/features/payment/platform/UCSdkBridge.h"
#include "game/net/SdkOrderMessages.h"
#include "game/ui/NumInput.h"
#include "tests/game/features/payment/PaymentTestSupport.h"

namespace {

using paymenttest::Body;
using quorvel::SdkRecharge;
namespace m = quorvel::msg::sdkorder;
namespace sdk = quorvel::SdkChannel;

// Each test opens the recharge window on a chosen channel, feeds it keypad input, server replies
// or a platform receipt, and checks the bytes sent, the reply awaited and whether it closed. The
// pay hooks end in a recorder that fills g_pays, while platform payments land in a scripted SDK
// owned by the fixture. openOn keeps what went out on opening in `opening` and then forgets it, so
// later checks see what the test's own steps caused. The hooks and the channel outlive a test, so
// SetUp installs them and TearDown takes them back. The last test covers another window, whose
// card order carries the platform account.
struct PayCall {
    std::string adapter;
    std::vector<std::string> args;
};
std::vector<PayCall> g_pays;
// Both the name and the arguments are copied into strings of the record, so it stays valid after
// the hook returns.
void recordPay(const char* adapter, const std::vector<std::string>& args) { g_pays.push_back(PayCall{adapter, args}); }

// Read anew on each call of the hook, so a test can first try an order without parameters and then
// fill this in for the next.
std::string g_qqParams;
std::string qqParams() { return g_qqParams; }

class SdkRechargeTest : public paymenttest::PaymentTest {
protected:
    void SetUp() override {
        paymenttest::PaymentTest::SetUp();
        // A fatal failure in SetUp skips the test body, so no test runs outside the game; TearDown
        // still runs.
        ASSERT_TRUE(enter());
        g_pays.clear();
        g_qqParams.clear();
        sdk::setPayHookObserver(&recordPay);
        sdk::setQqOrderParamsHook(&qqParams);
        quorvel::UCSdkBridge::releaseInstance();
        // The bridge gets the address of a fixture member. TearDown has to set it back to null
        // before the fixture is destroyed, or the pointer would dangle into the next test.
        quorvel::UCSdkBridge::setPlatform(&platform);
        quorvel::registerPlatformBridge();
        // This account ends the body of the receipt message checked further down.
        quorvel::g_loginInfo->account = "acct-7";
        quorvel::g_loginInfo->serverId = 12;
    }
    void TearDown() override {
        sdk::setPayHookObserver(nullptr);
        sdk::setQqOrderParamsHook(nullptr);
        quorvel::UCSdkBridge::releaseInstance();
        quorvel::UCSdkBridge::setPlatform(nullptr);
        quorvel::PublicConst::getInstance()->setChannelId(0);
        paymenttest::PaymentTest::TearDown();
    }
    // The window of the channel (with its platform flags) on the HUD's
    // stack; what it sent on opening in `opening`.
    SdkRecharge* openOn(int channel, std::vector<const char*> flags = {}) {
        // Flags of an earlier case must go first. E7wan, OPPO, ChangWan and 91 share channel 499,
        // so a flag left over could pick the wrong order.
        quorvel::PublicConst::getInstance()->clearPlatformFlags();
        for (const char* f : flags) quorvel::PublicConst::getInstance()->setPlatformFlag(f, true);
        quorvel::PublicConst::getInstance()->setChannelId(int16_t(channel));
        forget();
        SdkRecharge* w = SdkRecharge::create();
        if (w == nullptr) return nullptr;
        hudStack()->addMenu(w, 0);
        frame();
        opening = sent(0);
        // On a keypad channel nothing goes out on opening, so `opening` is still empty after the
        // second look; that is a valid result for the caller to check.
        if (opening.empty()) {
            // An order may reach the stand-in a moment after the frame
            // that sent it.
            server->waitFrames(baseline + 1, 500);
            opening = sent(0);
        }
        forget();
        return w;
    }
    // Compares the pointer with the top of the stack and never follows it, so it may be called
    // when the window is already destroyed. The two frames give a closing window time to leave.
    bool gone(SdkRecharge* w) {
        frame();
        frame();
        return hudStack()->getCurrentMenu() != w;
    }
    static std::string str(const std::string& s) { return Body().str(s).hex(); }

    // Made anew for each test, so its list of paid notes starts empty, but it adds up over the
    // steps within one test.
    quorvel::ScriptedPlatformSdk platform;
};

TEST_F(SdkRechargeTest, TheOrderFirstChannelsSendTheirOrderAtOnceAndWaitUnderItsTag) {
    struct Case {
        const char* what;
        int channel;
        std::vector<const char*> flags;
        uint16_t request;
        std::string body;
        uint16_t reply;
        int tag;
    };
    // Four rows use channel 499: a flag selects E7wan, OPPO or ChangWan, and with none the window
    // sends the 91 order. The bodies differ too: the first two hold the channel and an empty
    // string, E7wan the channel alone, the last four a 32-bit zero before the channel. The first
    // three wait under their request's id, the others under a tag of their own.
    const Case cases[] = {
        {"platform bridge", 503, {}, m::kPlatformOrder, Body().u16(503).str("").hex(), m::kPlatformOrderReply,
         m::kPlatformOrder},
        {"PPS", 1503, {}, m::kPpsOrder, Body().u16(1503).str("").hex(), m::kPpsOrderReply, m::kPpsOrder},
        {"E7wan", 499, {"e7wan"}, m::kE7wanOrder, Body().u16(499).hex(), m::kE7wanOrderReply, m::kE7wanOrder},
        {"OPPO", 499, {"oppo"}, m::kOppoOrder, Body().u32(0).u16(499).hex(), m::kOppoOrderReply, 0x4c35},
        {"Samsung", 590, {"samsung"}, m::kSamsungOrder, Body().u32(0).u16(590).hex(), m::kSamsungOrderReply, 0x4c3f},
        {"ChangWan", 499, {"changwan"}, m::kChangwanOrder, Body().u32(0).u16(499).hex(), m::kChangwanOrderReply,
         0x4c41},
        {"91", 499, {}, m::k91Order, Body().u32(0).u16(499).hex(), m::k91OrderReply, 0x4c53},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SdkRecharge* w = openOn(c.channel, c.flags);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(opening.size(), 1u);
        EXPECT_EQ(opening[0].type, c.request);
        EXPECT_EQ(opening[0].body, c.body);
        EXPECT_EQ(w->getAwaitedReply(), c.reply);
        EXPECT_EQ(w->getWaitTag(), c.tag);
        EXPECT_EQ(w->getKeypad(), nullptr);
        EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
        // No reply is delivered here, so the window would go on waiting; it is closed by hand
        // before the next case opens its own.
        w->close();
        EXPECT_TRUE(gone(w));
    }
}

TEST_F(SdkRechargeTest, TheKeypadTakesOneToTheMostAndRefusesTheRestClosing) {
    struct Case {
        int value;
        bool sent;
    };
    // The values sit on both sides of each edge: 0 and 1001 are just outside the range, 1 and 1000
    // just inside.
    for (const Case& c : {Case{0, false}, Case{1001, false}, Case{1, true}, Case{1000, true}}) {
        SCOPED_TRACE(c.value);
        SdkRecharge* w = openOn(11);
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->getKeypad(), nullptr) << "group C types its amount";
        EXPECT_TRUE(opening.empty());
        EXPECT_EQ(w->getMaxAmount(), 1000);
        // The value goes straight to the window, past any limit the keypad itself has, so the
        // window's own range check is what decides.
        w->onNumInput(c.value, 0);
        if (c.sent) {
            std::vector<worldtest::Sent> out = sentOf(m::kGroupCOrder, 1);
            ASSERT_EQ(out.size(), 1u);
            EXPECT_EQ(out[0].body, Body().u16(11).str("").hex()) << "group C's order carries no amount";
            EXPECT_EQ(w->getWaitTag(), m::kGroupCOrder);
            EXPECT_EQ(w->getAwaitedReply(), m::kGroupCOrderReply);
            EXPECT_FALSE(w->isClosing());
            w->close();
        } else {
            EXPECT_EQ(noticeText(), "t0/203");
            EXPECT_TRUE(w->isClosing());
            EXPECT_TRUE(sent(0).empty());
        }
        EXPECT_TRUE(gone(w));
    }
    // With the limit of 10, 11 is over it.
    SdkRecharge* w = openOn(11, {"note_handoff_b"});
    ASSERT_NE(w, nullptr);
    // The limit follows the platform flag and not the channel alone: the same channel 11 allowed
    // 1000 above.
    EXPECT_EQ(w->getMaxAmount(), 10);
    w->onNumInput(11, 0);
    EXPECT_TRUE(w->isClosing());
    EXPECT_TRUE(sent(0).empty());
}

// Group C's reply holds just the order, so the amount has to be the one kept from the keypad: 40
// typed gives "ORD-C", "40". Group D's reply brings its own money, and that wins: 50 typed and 77
// answered gives "77", "ORD-D". The two hooks also take their arguments in opposite order.
TEST_F(SdkRechargeTest, TheOrdersReachTheirPayHooksWithTheStoredAmountAndTheServersMoney) {
    SdkRecharge* w = openOn(11);
    ASSERT_NE(w, nullptr);
    w->onNumInput(40, 0);
    deliver(m::kGroupCOrderReply, Body().str("ORD-C"));
    ASSERT_EQ(g_pays.size(), 1u);
    EXPECT_EQ(g_pays[0].adapter, "groupC");
    EXPECT_EQ(g_pays[0].args, (std::vector<std::string>{"ORD-C", "40"})) << "the amount typed, kept";
    EXPECT_TRUE(w->isClosing());
    EXPECT_TRUE(gone(w));

    g_pays.clear();
    w = openOn(851);
    ASSERT_NE(w, nullptr);
    w->onNumInput(50, 0);
    std::vector<worldtest::Sent> out = sentOf(m::kGroupDOrder, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, Body().u32(50).u16(851).hex());
    // Group D waits under the id of its reply, while group C waits under the id of its request.
    EXPECT_EQ(w->getWaitTag(), m::kGroupDOrderReply);
    deliver(m::kGroupDOrderReply, Body().str("ORD-D").u32(77));
    ASSERT_EQ(g_pays.size(), 1u);
    EXPECT_EQ(g_pays[0].adapter, "groupD");
    EXPECT_EQ(g_pays[0].args, (std::vector<std::string>{"77", "ORD-D"})) << "the server's money, then the order";
    EXPECT_TRUE(gone(w));

    // A refusal shows the server's text and closes, no hook.
    g_pays.clear();
    w = openOn(851);
    w->onNumInput(50, 0);
    // The final 1 makes this reply a refusal. Its body is then just the text, with no money after
    // it.
    deliver(m::kGroupDOrderReply, Body().str("No <b>orders</b>"), 1);
    EXPECT_EQ(noticeText(), "No <b>orders</b>");
    EXPECT_TRUE(g_pays.empty());
    EXPECT_TRUE(gone(w));
}

TEST_F(SdkRechargeTest, ThePlatformOrderPaysOnceAndAnUnaskedOneNothing) {
    sdk::initSdk(503);
    SdkRecharge* w = openOn(503);
    ASSERT_NE(w, nullptr);
    deliver(m::kPlatformOrderReply, Body().str("NOTE-1"));
    EXPECT_EQ(platform.getPaidNotes(), std::vector<std::string>{"NOTE-1"});
    EXPECT_TRUE(w->isClosing());
    deliver(m::kPlatformOrderReply, Body().str("NOTE-2"));
    EXPECT_EQ(platform.getPaidNotes().size(), 1u) << "a closed window pays no more";
    EXPECT_TRUE(gone(w));

    // On channel 91 the window waits for 0x4c53: a 0x4c55 it never asked
    // for closes it and pays nothing, and so does any other of its replies.
    for (uint16_t unasked : {m::kPlatformOrderReply, m::kGroupCOrderReply}) {
        SCOPED_TRACE(unasked);
        w = openOn(499);
        ASSERT_NE(w, nullptr);
        g_pays.clear();
        deliver(unasked, Body().str("NOTE-X"));
        // The one note counted here is NOTE-1 from the first half of the test; the platform's list
        // is not cleared in between, so a second entry would mean a wrong payment.
        EXPECT_EQ(platform.getPaidNotes().size(), 1u);
        EXPECT_TRUE(g_pays.empty());
        EXPECT_TRUE(w->isClosing());
        // Opening on this channel started a wait, and closing on an unasked reply has to end it as
        // well.
        EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
        EXPECT_TRUE(gone(w));
    }
    // Before the keypad's order went out, every reply is unasked.
    w = openOn(11);
    // The type is the very one this window would await after its order, so it is the missing order
    // that makes the reply unasked.
    deliver(m::kGroupCOrderReply, Body().str("ORD"));
    EXPECT_TRUE(g_pays.empty());
    EXPECT_TRUE(w->isClosing());
}

TEST_F(SdkRechargeTest, NoReplyInThirtySecondsClosesAndTheHandOffClosesOnEntering) {
    SdkRecharge* w = openOn(499);
    ASSERT_NE(w, nullptr);
    // The two runs stand on either side of the limit: at 25 seconds the window still waits, and 25
    // + 7 = 32 is past 30.
    runSeconds(25, 0.5);
    EXPECT_FALSE(w->isClosing());
    runSeconds(7, 0.5);
    EXPECT_NE(hudStack()->getCurrentMenu(), w) << "the 30-second wait ran out";

    for (int channel : {1620, 175}) {
        SCOPED_TRACE(channel);
        w = openOn(channel);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(opening.empty());
        // Closed as it entered: the window may be gone already, so it is
        // asked of the stack, not of the window.
        EXPECT_TRUE(gone(w)) << "closed as it entered";
    }
}

TEST_F(SdkRechargeTest, TheQqOrderSendsItsTwelveKeysAndNothingWithoutParameters) {
    // On channel 91 its own order comes first; the QQ order is the one of
    // its adapter's parameters.
    SdkRecharge* w = openOn(499, {"alt_title"});
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].type, m::k91Order);
    EXPECT_FALSE(w->sendQqOrder()) << "no parameters: nothing sent";
    EXPECT_TRUE(sent(0).empty());

    g_qqParams = "userid[u-1]accesstoken[TOKEN-SECRET]appid[55]pf[open";
    testing::internal::CaptureStdout();
    EXPECT_TRUE(w->sendQqOrder());
    const std::string log = testing::internal::GetCapturedStdout();
    std::vector<worldtest::Sent> out = sentOf(m::kQqOrder, 1);
    ASSERT_EQ(out.size(), 1u);
    // After the channel come twelve strings in fixed places. Slots 0 to 3 are u-1, TOKEN-SECRET,
    // an empty one and 55; slots 4 to 11 are empty, among them slot 8, whose pf[open has no
    // closing bracket.
    Body b;
    b.u16(499).str("u-1").str("TOKEN-SECRET").str("").str("55");
    for (int i = 4; i < 12; ++i) b.str("");
    EXPECT_EQ(out[0].body, b.hex()) << "missing keys and a key without \"]\" are empty";
    EXPECT_EQ(log.find("TOKEN-SECRET"), std::string::npos) << "values never logged";
    EXPECT_NE(log.find("accesstoken["), std::string::npos) << "names and lengths are";

    // "pf" also begins "pfkey", so a key must be matched together with its bracket, or pf and
    // pfkey would be mixed up.
    const auto v = SdkRecharge::parseQqOrderParams("pf[x]pfkey[y]zoneid[]qqappkey[k]time[");
    EXPECT_EQ(v[8], "x");
    EXPECT_EQ(v[9], "y");
    EXPECT_EQ(v[10], "");
    EXPECT_EQ(v[11], "k");
    EXPECT_EQ(v[4], "");
}

TEST_F(SdkRechargeTest, AReceiptGoesToTheServerWithTheTypedAmountAndIsNeverLogged) {
    SdkRecharge* w = openOn(11);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(quorvel::Sdk2GameBridge_Recharge::getBridge(), w);
    w->onNumInput(30, 0);
    forget();
    testing::internal::CaptureStdout();
    quorvel::Sdk2GameBridge_Recharge::getBridge()->onPayReceipt("RECEIPT-42");
    const std::string log = testing::internal::GetCapturedStdout();
    std::vector<worldtest::Sent> out = sentOf(m::kPayReceipt, 1);
    ASSERT_EQ(out.size(), 1u);
    // The channel is 32 bits wide here, unlike the 16 bits it has in the orders.
    EXPECT_EQ(out[0].body, Body().u32(30).u32(11).str("RECEIPT-42").str("acct-7").hex());
    EXPECT_EQ(log.find("RECEIPT-42"), std::string::npos);
    // Sending the receipt replaces the awaited order reply. Without that, the receipt's answer
    // would count as unasked.
    EXPECT_EQ(w->getAwaitedReply(), m::kPayReceiptReply);
    deliver(m::kPayReceiptReply, Body());
    EXPECT_TRUE(w->isClosing());
    EXPECT_TRUE(gone(w));
    EXPECT_EQ(quorvel::Sdk2GameBridge_Recharge::getBridge(), nullptr) << "the slot left with the window";
}

}  // namespace

namespace {

// The card order with the platform account (0x4c24) sends the account and
// logs none of it.
TEST_F(SdkRechargeTest, TheAccountCardOrderNeverLogsItsAccount) {
    quorvel::PublicConst::getInstance()->setPlatformFlag("baidu", true);
    auto* w = open<quorvel::RechargeBDDK>();
    ASSERT_NE(w, nullptr);
    // Set after the window opened, so the order has to read the account from g_loginInfo later
    // than that.
    quorvel::g_loginInfo->platformToken = "platform-account-77";
    deliver(quorvel::msg::recharge::kInfo, paymenttest::infoBody());
    pastGuard();
    press(w, "b2");
    pressRow(w, 1, 0);
    frame();
    forget();
    quorvel::RechargeInput* e = cardEntry(w);
    ASSERT_NE(e, nullptr);
    type(e->getSurface(), "sr1", "8800123456789");
    type(e->getSurface(), "sr2", "2468");
    testing::internal::CaptureStdout();
    command(e, quorvel::RechargeInput::kPayOk);
    const std::vector<worldtest::Sent> out = sent(1);
    // One more frame runs before the capture ends, so a line logged just after the order went out
    // is caught too.
    frame();
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, quorvel::msg::recharge::kAccountCardOrder);
    EXPECT_NE(out[0].body.find(Body().str("platform-account-77").hex()), std::string::npos);
    EXPECT_EQ(log.find("platform-account-77"), std::string::npos);
}

}  // namespace
