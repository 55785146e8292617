// The account security layer: the hub and back navigation, pages kept and
// reset, the input rules and the warning button, empty-input notices and
// the regional password change (AccountSafeRequestsTest.cpp: the requests).
#include "game/core/AccountSafe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "game/core/SdkChannel.h"
#include "game/net/HttpResponseRecord.h"
#include "game/ui/UEPRoot.h"
#include "tests/game/core/AccountSafeTestSupport.h"
#include "tests/support/net/AccountStandin.h"
#include "tests/support/net/StandinServer.h"

namespace {

using namespace accountsafetest;
using accounttest::g_calls;
using accounttest::recordCall;

TEST(AccountSafeRules, CheckInputCountsBytesAndLettersAndDigits) {
    struct Case {
        // Both limits are inclusive and count bytes, not characters.
        size_t minimum, maximum;
        const char* text;
        // When true, a single byte other than an ASCII letter or digit fails the text; when false,
        // only the length counts.
        bool lettersAndDigits;
        bool passes;
    };
    // For 6 to 13, six and thirteen bytes pass while five and fourteen fail. Three two-byte
    // characters count as six, over a maximum of 4. The literal is split before "cd" because those
    // letters are hex digits and would otherwise be read as part of the \xa9 escape.
    const Case cases[] = {
        {6, 13, "abcde", true, false},          {6, 13, "abcdef", true, true},
        {6, 13, "abcdefghijklmn", true, false}, {6, 13, "abc_de", true, false},
        {6, 13, "ABCdef1234567", true, true},   {9, 11, "123456789", false, true},
        {9, 11, "12345678x", false, true},      {9, 11, "12345678", false, false},
        {0, 3, "", false, true},                {6, 13, "ab\xc3\xa9" "cd", true, false},
        {1, 4, "\xc3\xa9\xc3\xa9\xc3\xa9", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AccountSafe::checkInput(c.minimum, c.maximum, c.text, c.lettersAndDigits), c.passes)
            << c.text << " " << c.minimum << ".." << c.maximum;
    }
}


// The layer and the account input take turns: closing the hub hides one and shows the other. The
// pointer comparisons prove that reopening brings back the same layer instead of adding a second
// one.
TEST_F(AccountSafeTest, HubCloseShowsTheAccountInputAndTheLayerIsKept) {
    quorvel::PublicConst::getInstance()->setLoginType(0);
    AccountSafe* s = openSafe();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getZOrder(), 2);
    EXPECT_TRUE(shown(LoginScene::kTagAccountSafe));
    EXPECT_FALSE(shown(LoginScene::kTagAccountInput));
    EXPECT_TRUE(hubShown());
    s->onComponentClicked("close", nullptr);
    EXPECT_FALSE(shown(LoginScene::kTagAccountSafe));
    EXPECT_TRUE(shown(LoginScene::kTagAccountInput));
    EXPECT_EQ(safe(), s) << "hidden, not removed";
    login->getAccountInput()->onComponentClicked("button2", nullptr);
    EXPECT_EQ(safe(), s);
    EXPECT_TRUE(shown(LoginScene::kTagAccountSafe));
}

// Leaving a page hides it, and opening it again resets it: the remembered account is filled in
// once more, the other inputs are emptied and their hints return.
TEST_F(AccountSafeTest, ReopenedBindingPageKeepsTheAccountAndEmptiesTheRest) {
    quorvel::PublicConst::getInstance()->setLoginType(0);
    AccountSafe* s = openSafe();
    ASSERT_NE(s, nullptr);
    s->onComponentClicked("button0", nullptr);
    ui::UESurfaceNode* page = s->getBindSurface();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(hubShown());
    EXPECT_EQ(s->getBindAccountInput()->getText(), kAccount);
    // "text1" is the hint over the account input, hidden because that input is already filled.
    EXPECT_FALSE(widgetShown(page, "text1"));
    type(s->getBindPasswordInput(), "pw1234");
    type(s->getBindPhoneInput(), "123456789012");
    EXPECT_EQ(s->getBindPhoneInput()->getText(), "12345678901") << "11 at most";
    // The password is drawn as one asterisk per byte, six for "pw1234", while getText still
    // returns the real text. The phone is drawn as typed.
    EXPECT_STREQ(s->getBindPasswordInput()->getTextField()->getDisplayedText(), "******");
    EXPECT_STREQ(s->getBindPhoneInput()->getTextField()->getDisplayedText(), "12345678901");
    // Focus alone hides the hint. "text2" has to be visible again after the page is reopened.
    s->onIMEAttached(s->getBindPasswordInput());
    EXPECT_FALSE(widgetShown(page, "text2"));
    s->onComponentClicked("close", nullptr);
    EXPECT_TRUE(hubShown());
    EXPECT_FALSE(page->isVisible());
    s->onComponentClicked("button0", nullptr);
    EXPECT_EQ(s->getBindSurface(), page);
    EXPECT_EQ(s->getBindAccountInput()->getText(), kAccount);
    EXPECT_EQ(s->getBindPasswordInput()->getText(), "");
    EXPECT_EQ(s->getBindPhoneInput()->getText(), "");
    EXPECT_TRUE(widgetShown(page, "text2"));
    EXPECT_TRUE(widgetShown(page, "text3"));
}

TEST_F(AccountSafeTest, AReplyThatCouldNotBeReadSaysSoInsteadOfAnEmptyNotice) {
    quorvel::PublicConst::getInstance()->setLoginType(0);
    AccountSafe* s = openSafe();
    ASSERT_NE(s, nullptr);
    clearNotice();
    // What the account service hands on for a reply that came cut, short or empty.
    quorvel::HttpResponseRecord unreadable(quorvel::HttpServiceController::kBindPhoneNumber, "");
    // Handed straight to the layer, so neither a server nor a request is needed. The empty body
    // stands for a reply without any message to show.
    s->onHttpPackage(&unreadable);
    EXPECT_TRUE(runUntil([&] { return noticeText() == "t6/196"; })) << "[" << noticeText() << "]";
}

// Confirming checks the inputs from top to bottom and reports the first empty one, so filling them
// one by one brings up the next notice each time.
TEST_F(AccountSafeTest, EmptyInputsGiveTheirNoticesAndSendNothing) {
    quorvel::PublicConst::getInstance()->setLoginType(0);
    qvtest::AccountStandin service;
    ASSERT_TRUE(service.ok());
    writeServerAddress(service.port());
    // No account is saved, so the pages open with an empty account input and the account notice
    // can be reached.
    AccountSafe* s = openSafe(false);
    ASSERT_NE(s, nullptr);
    s->onComponentClicked("button3", nullptr);
    EXPECT_EQ(s->getPasswordAccountInput()->getText(), "");
    EXPECT_TRUE(widgetShown(s->getPasswordSurface(), "text1")) << "no account to fill in";
    // On the password page the order is account (t6/134), old password (t6/132), then new password
    // (t6/163).
    confirm("t6/134");
    type(s->getPasswordAccountInput(), "abc");
    confirm("t6/132");
    type(s->getOldPasswordInput(), "old123");
    confirm("t6/163");
    s->onComponentClicked("close", nullptr);
    s->onComponentClicked("button4", nullptr);
    confirm("t6/164");
    s->onComponentClicked("close", nullptr);
    s->onComponentClicked("button1", nullptr);
    type(s->getUnbindAccountInput(), "abc");
    // Two bytes are enough to get past the password: confirming goes on to the missing phone
    // (t6/164), so only emptiness is checked here.
    type(s->getUnbindPasswordInput(), "pw");
    confirm("t6/164");
    // One more frame gives a request that was queued by mistake the chance to reach the service
    // before the count.
    frame();
    EXPECT_EQ(service.requests().size(), 0u);
    EXPECT_FALSE(waiting());
}

// The warning button shows while an input breaks its rule, and clicking it tells which problem it
// is: t6/234 for empty passwords, t6/235 for a character that is not allowed.
TEST_F(AccountSafeTest, WarningButtonFollowsTheRulesAndNeverShowsOnRegionalChannels) {
    quorvel::PublicConst::getInstance()->setLoginType(0);
    AccountSafe* s = openSafe();
    ASSERT_NE(s, nullptr);
    s->onComponentClicked("button3", nullptr);
    ui::UESurfaceNode* page = s->getPasswordSurface();
    EXPECT_TRUE(widgetShown(page, "button7")) << "old and new password empty";
    clearNotice();
    s->onComponentClicked("button7", nullptr);
    EXPECT_EQ(noticeText(), "t6/234");
    type(s->getOldPasswordInput(), "old123");
    // Same length as "new123" below, so the underscore alone makes the difference.
    type(s->getNewPasswordInput(), "new_12");
    // The rules are applied when an input loses focus. Typing through the helper does not report
    // that, so the test does it itself.
    s->onIMEDetached(s->getNewPasswordInput());
    EXPECT_TRUE(widgetShown(page, "button7"));
    clearNotice();
    s->onComponentClicked("button7", nullptr);
    EXPECT_EQ(noticeText(), "t6/235");
    type(s->getNewPasswordInput(), "new123");
    s->onIMEDetached(s->getNewPasswordInput());
    EXPECT_FALSE(widgetShown(page, "button7"));
    s->onComponentClicked("close", nullptr);
    s->onComponentClicked("button0", nullptr);
    type(s->getBindPasswordInput(), "pw1234");
    type(s->getBindPhoneInput(), "12345678x");
    s->onIMEDetached(s->getBindPhoneInput());
    EXPECT_FALSE(widgetShown(s->getBindSurface(), "button7")) << "a phone takes any bytes";

    // A regional layer: the button stays hidden whatever is typed.
    login->removeChildByTag(LoginScene::kTagAccountSafe, true);
    // The kept layer would come back unchanged, so it was removed first. Both ids are set before
    // the click that builds the new one.
    quorvel::PublicConst::getInstance()->setAppId(29);
    quorvel::PublicConst::getInstance()->setChannelId(1591);
    // Opening the first layer hid the account input, and removing that layer by tag does not go
    // through its close button.
    login->getAccountInput()->setVisible(true);
    login->getAccountInput()->onComponentClicked("button2", nullptr);
    AccountSafe* regional = safe();
    ASSERT_NE(regional, nullptr);
    for (const char* open : {"button3", "button0", "button1"}) {
        regional->onComponentClicked(open, nullptr);
        regional->onIMEDetached(nullptr);
        // A page that has not been opened yet may have no surface; widgetShown takes null as not
        // shown, so the loop can check all three pages in each round.
        for (ui::UESurfaceNode* p : {regional->getPasswordSurface(), regional->getBindSurface(),
                                     regional->getUnbindSurface()}) {
            EXPECT_FALSE(widgetShown(p, "button7")) << open;
        }
        // Back to the hub, from which the next page is opened.
        regional->onComponentClicked("close", nullptr);
    }
    EXPECT_NE(regional->getConfirmPasswordInput(), nullptr) << "the repetition on regional channels";
    EXPECT_EQ(regional->getPasswordAccountInput()->getText(), kAccount);
}


TEST_F(AccountSafeTest, RegionalPasswordChangeGoesToTheSdkWithTheNewPasswordOnly) {
    quorvel::PublicConst::getInstance()->setLoginType(0);
    quorvel::PublicConst::getInstance()->setAppId(29);
    quorvel::PublicConst::getInstance()->setChannelId(1591);
    // The record is shared between tests, so it is emptied before the observer is set. TearDown
    // removes the observer again.
    g_calls.clear();
    quorvel::Sdk_tw::setCallObserver(&recordCall);
    AccountSafe* s = openSafe();
    ASSERT_NE(s, nullptr);
    s->onComponentClicked("button3", nullptr);
    type(s->getOldPasswordInput(), "old123");
    type(s->getNewPasswordInput(), "new123");
    // Old and new password are filled, so the empty repetition is what stops the change. It gives
    // the same notice as an empty new password, and the SDK is not called.
    confirm("t6/163");
    EXPECT_TRUE(g_calls.empty());
    // The repetition only has to be filled: "different" does not match "new123", yet the call goes
    // out, with account, old and new password as its three arguments.
    type(s->getConfirmPasswordInput(), "different");
    s->onComponentClicked("button6", nullptr);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].operation, "modifyPassword");
    EXPECT_EQ(g_calls[0].args, (std::vector<std::string>{kAccount, "old123", "new123"}));
    // The observer only records the call and no answer arrives, so the waiting state is still on.
    EXPECT_TRUE(waiting());
}

}  // namespace
