// The card entry: the two missing-field pop-ups, the confirmation sending
// 0x4c02 with the password scrambled by the key (or 0x4c24 on the Baidu
// channel, the platform token first and the kind one up), the password
// emptied once sent, nothing of the card or the key in the log, no order
// without the scramble setting, and the success and refusal replies.
#include "tests/game/features/payment/PaymentTestSupport.h"

#include "engine/platform/SGCommon.h"
#include "game/features/payment/RechargeSupport.h"
#include "game/net/LoginInfo.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/UEPLabel.h"

namespace {

using paymenttest::Body;
using quorvel::RechargeInput;
using quorvel::RechargeWindow;

// These two values are typed into the entry, expected in the order's body and searched for in the
// log, so they have to be the same strings throughout.
constexpr const char* kCard = "8800123456789";
constexpr const char* kPassword = "2468";

// Card orders are tested along two routes: through the recharge window, where entryFor() picks a
// row and returns the entry it opens, or with an entry created directly when a test needs its own
// key. Either way the two fields are filled in, and the kPayOk command stands for the confirmation
// that sends the order.
class RechargeInputTest : public paymenttest::PaymentTest {
protected:
    // The window of the channel, its options in, the row of group g, index i opened.
    RechargeInput* entryFor(RechargeWindow* w, int group, size_t i) {
        deliver(quorvel::msg::recharge::kInfo, paymenttest::infoBody());
        // The default window ignores clicks at first, so a tab pressed any earlier would have no
        // effect.
        pastGuard();
        press(w, group == 0 ? "b1" : group == 1 ? "b2" : "b3");
        pressRow(w, group, i);
        frame();
        // What choosing the row sent is dropped, so that sent() in the tests counts just the
        // entry's own orders.
        forget();
        return cardEntry(w);
    }
    void closePopUps() {
        quorvel::PopUpNode::closePopUpsByPriority(0);
        frame();
    }
    static std::string typed(RechargeInput* e, const char* name) {
        return e->getSurface()->findTextInput(name)->getText();
    }
};

TEST_F(RechargeInputTest, MissingFieldsAskForThemFirst) {
    RechargeWindow* w = open<quorvel::CardRecharge>();
    ASSERT_NE(w, nullptr);
    RechargeInput* e = entryFor(w, 0, 1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getSurface()->findLabel("ts1")->getText(), "Star card 30");
    press(e, "b1");
    EXPECT_EQ(popUpText(), "t0/183");
    // With both fields empty only the first gap is reported; the password is asked for once the
    // card number is there.
    EXPECT_EQ(quorvel::PopUpNode::getInstance()->getPopUpCount(), 1) << "only the card number's";
    closePopUps();
    type(e->getSurface(), "sr1", kCard);
    press(e, "b1");
    EXPECT_EQ(popUpText(), "t0/184");
    closePopUps();
    EXPECT_TRUE(sent(0).empty());
}

TEST_F(RechargeInputTest, TheConfirmationSendsTheScrambledOrderAndLogsNoSecret) {
    RechargeWindow* w = open<quorvel::CardRecharge>();
    ASSERT_NE(w, nullptr);
    RechargeInput* e = entryFor(w, 0, 1);
    ASSERT_NE(e, nullptr);
    type(e->getSurface(), "sr1", kCard);
    type(e->getSurface(), "sr2", kPassword);
    const sg2d::SGLogLevel level = sg2d::SGGetLogLevel();
    // At debug level the capture takes in the most talkative logging. The old level is put back
    // before the first ASSERT that follows, so a failure cannot leave debug logging on for later
    // tests.
    sg2d::SGSetLogLevel(sg2d::kSGLogDebug);
    testing::internal::CaptureStdout();
    press(e, "b1");
    EXPECT_EQ(popUpText(), "Pay with Star card 30?");
    // Declining must send nothing and must leave the fields filled, because the acceptance right
    // after it sends the same card and password.
    command(e, RechargeInput::kPayNo);
    EXPECT_TRUE(sent(0).empty());
    command(e, RechargeInput::kPayOk);
    const std::vector<worldtest::Sent> out = sent(1);
    closePopUps();
    // Delivered while stdout is still captured, so the handling of the reply is searched for
    // secrets too.
    deliver(quorvel::msg::recharge::kCardOrderReply, Body());
    frame();
    const std::string log = testing::internal::GetCapturedStdout();
    sg2d::SGSetLogLevel(level);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, quorvel::msg::recharge::kCardOrder);
    const std::string scrambled = quorvel::payment::scramblePassword(kPassword, "QV7K2", 3, 10);
    // Each character gets 3 plus the key byte's remainder by 10. '2' (50) + 3 + 81 % 10 = 54, '6';
    // '4' (52) + 3 + 86 % 10 = 61, '='; '6' (54) + 3 + 55 % 10 = 62, '>'; '8' (56) + 3 + 75 % 10 =
    // 64, '@'. The key's fifth character is not reached.
    EXPECT_EQ(scrambled, "6=>@") << "the key QV7K2 with addend 3 and modulus 10";
    EXPECT_EQ(out[0].body, Body().u8(0).u32(30).str(kCard).str(scrambled).u16(0).hex());
    // The key and the scrambled text count as secrets as well, since the password can be worked
    // out from the two together.
    for (const char* secret : {kCard, kPassword, "QV7K2", "6=>@"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in:\n" << log;
    }
    EXPECT_EQ(typed(e, "sr2"), "") << "emptied once sent";
    EXPECT_EQ(typed(e, "sr1"), kCard);
    // Success: the notice pop-up, the window stays.
    EXPECT_EQ(popUpText(), "t0/187");
    EXPECT_FALSE(e->isClosing());
}

TEST_F(RechargeInputTest, AnEmptyKeySendsThePasswordAsTyped) {
    RechargeInput* e = RechargeInput::create(2, 50, "Sun card 50", "");
    ASSERT_TRUE(enter());
    ASSERT_NE(e, nullptr);
    hudStack()->addMenu(e, 0);
    frame();
    forget();
    type(e->getSurface(), "sr1", "77");
    type(e->getSurface(), "sr2", "pw");
    // Sends the confirmation straight to the entry, without the pop-up that "b1" would raise
    // first.
    command(e, RechargeInput::kPayOk);
    const std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, Body().u8(2).u32(50).str("77").str("pw").u16(0).hex());
}

TEST_F(RechargeInputTest, WithoutTheScrambleSettingNothingIsSent) {
    RechargeInput* e = RechargeInput::create(0, 10, "Star card 10", "QV7K2");
    ASSERT_TRUE(enter());
    ASSERT_NE(e, nullptr);
    hudStack()->addMenu(e, 0);
    frame();
    forget();
    // A modulus of 0 leaves no remainder to take, so the password cannot be scrambled. The order
    // is then held back with a notice and does not go out with the password as typed.
    quorvel::PublicConst::getInstance()->setCardScramble(0, 0);
    type(e->getSurface(), "sr1", kCard);
    type(e->getSurface(), "sr2", kPassword);
    command(e, RechargeInput::kPayOk);
    EXPECT_TRUE(sent(0).empty());
    EXPECT_EQ(noticeText(), "t0/188");
}

TEST_F(RechargeInputTest, TheBaiduChannelSendsTheAccountOrder) {
    quorvel::PublicConst::getInstance()->setPlatformFlag("baidu", true);
    RechargeWindow* w = open<quorvel::RechargeBDDK>();
    ASSERT_NE(w, nullptr);
    // The token is set before the confirmation because it is the first field of this order.
    quorvel::g_loginInfo->platformToken = "tok-9";
    RechargeInput* e = entryFor(w, 1, 0);
    ASSERT_NE(e, nullptr);
    type(e->getSurface(), "sr1", kCard);
    type(e->getSurface(), "sr2", kPassword);
    command(e, RechargeInput::kPayOk);
    const std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, quorvel::msg::recharge::kAccountCardOrder);
    const std::string scrambled = quorvel::payment::scramblePassword(kPassword, "QV7K2", 3, 10);
    // The row is in group 1 but the order carries 2. The default channel's order sends the group
    // number unchanged, as with the 0 for "Star card 30".
    EXPECT_EQ(out[0].body, Body().str("tok-9").u8(2).u32(20).str(kCard).str(scrambled).u16(0).hex());
    // A refusal: the server's text in red, the entry goes.
    deliver(quorvel::msg::recharge::kAccountCardOrderReply, Body().str("Card <b>used</b>"), 1);
    // The server's markup characters stay in the notice as plain text.
    EXPECT_EQ(noticeText(), "Card <b>used</b>");
    EXPECT_TRUE(e->isClosing());
}

TEST_F(RechargeInputTest, ThePasswordIsEmptiedWhenTheEntryGoes) {
    RechargeInput* e = RechargeInput::create(0, 10, "Star card 10", "QV7K2");
    ASSERT_TRUE(enter());
    ASSERT_NE(e, nullptr);
    e->retain();
    hudStack()->addMenu(e, 0);
    frame();
    type(e->getSurface(), "sr2", kPassword);
    ui::UEPTextInput* field = e->getSurface()->findTextInput("sr2");
    // The test holds the field separately, so its text can still be read once the entry has let go
    // of it.
    field->retain();
    press(e, "close");
    frame();
    frame();
    // Gives up the test's own hold on the entry before the check, so that the field is read after
    // that.
    e->release();
    EXPECT_EQ(field->getText(), "");
    field->release();
}

}  // namespace
