// The account security layer: the hub and back navigation, pages kept and
// reset, the input rules and the warning button, empty-input notices, and
// the password, recovery, binding and unbinding requests at both login
// types against the stand-ins (the code step sends the saved pair), with a
// log that holds nothing typed.
#include "game/core/AccountSafe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "game/core/SdkChannel.h"
#include "game/net/HttpResponseRecord.h"
#include "game/ui/UEPRoot.h"
#include "tests/game/core/AccountScreensSupport.h"
#include "tests/support/net/AccountStandin.h"
#include "tests/support/net/StandinServer.h"

namespace {

using accounttest::AccountScreensTest;
using quorvel::AccountSafe;
using quorvel::LoginScene;

std::string str(const std::string& s) {
    return nettest::le16(unsigned(s.size())) + qvtest::toHex(reinterpret_cast<const uint8_t*>(s.data()), s.size()) +
           "45";
}
std::string pkt(uint16_t type, const std::string& body) { return nettest::clientFrame(type, body, "00000000"); }

const std::string kAccount = "abc123";

TEST(AccountSafeRules, CheckInputCountsBytesAndLettersAndDigits) {
    struct Case {
        size_t minimum, maximum;
        const char* text;
        bool lettersAndDigits;
        bool passes;
    };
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

class AccountSafeTest : public AccountScreensTest {
protected:
    void SetUp() override {
        AccountScreensTest::SetUp();
        quorvel::PublicConst* constants = quorvel::PublicConst::getInstance();
        saved = {constants->getAppId(), constants->getChannelId()};
        constants->setAppId(3);
    }
    void TearDown() override {
        quorvel::Sdk_tw::setCallObserver(nullptr);
        quorvel::PublicConst::getInstance()->setAppId(saved[0]);
        quorvel::PublicConst::getInstance()->setChannelId(static_cast<int16_t>(saved[1]));
        AccountScreensTest::TearDown();
    }
    // The login scene with a remembered account, its account input first.
    AccountSafe* openSafe(bool withAccount = true) {
        if (withAccount) {
            quorvel::LoginInfo last;
            last.account = kAccount;
            if (!quorvel::LastLoginFile::save(last)) return nullptr;
        }
        openLogin();
        login->getAccountInput()->setVisible(true);
        login->getAccountInput()->onComponentClicked("button2", nullptr);
        return safe();
    }
    bool hubShown() {
        qv_uiedit::UEComponent* root = safe()->getHubSurface()->findRoot("root");
        return root != nullptr && root->isVisible();
    }
    bool waiting() { return quorvel::TopMessage::getInstance()->isWaiting(); }
    void confirm(const char* expectedNotice) {
        clearNotice();
        safe()->onComponentClicked("button6", nullptr);
        EXPECT_EQ(noticeText(), expectedNotice);
    }
    static std::vector<std::string> packets(qvtest::StandinServer& server) {
        std::vector<std::string> out;
        for (const qvtest::StandinFrame& f : server.frames()) {
            if (f.kind == "packet" && f.type != quorvel::SocketController::kHeartbeatType) out.push_back(f.hex);
        }
        return out;
    }
    std::array<int32_t, 2> saved{};
};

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

TEST_F(AccountSafeTest, ReopenedBindingPageKeepsTheAccountAndEmptiesTheRest) {
    quorvel::PublicConst::getInstance()->setLoginType(0);
    AccountSafe* s = openSafe();
    ASSERT_NE(s, nullptr);
    s->onComponentClicked("button0", nullptr);
    ui::UESurfaceNode* page = s->getBindSurface();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(hubShown());
    EXPECT_EQ(s->getBindAccountInput()->getText(), kAccount);
    EXPECT_FALSE(widgetShown(page, "text1"));
    type(s->getBindPasswordInput(), "pw1234");
    type(s->getBindPhoneInput(), "123456789012");
    EXPECT_EQ(s->getBindPhoneInput()->getText(), "12345678901") << "11 at most";
    EXPECT_STREQ(s->getBindPasswordInput()->getTextField()->getDisplayedText(), "******");
    EXPECT_STREQ(s->getBindPhoneInput()->getTextField()->getDisplayedText(), "12345678901");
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
    s->onHttpPackage(&unreadable);
    EXPECT_TRUE(runUntil([&] { return noticeText() == "t6/196"; })) << "[" << noticeText() << "]";
}

TEST_F(AccountSafeTest, EmptyInputsGiveTheirNoticesAndSendNothing) {
    quorvel::PublicConst::getInstance()->setLoginType(0);
    qvtest::AccountStandin service;
    ASSERT_TRUE(service.ok());
    writeServerAddress(service.port());
    AccountSafe* s = openSafe(false);
    ASSERT_NE(s, nullptr);
    s->onComponentClicked("button3", nullptr);
    EXPECT_EQ(s->getPasswordAccountInput()->getText(), "");
    EXPECT_TRUE(widgetShown(s->getPasswordSurface(), "text1")) << "no account to fill in";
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
    type(s->getUnbindPasswordInput(), "pw");
    confirm("t6/164");
    frame();
    EXPECT_EQ(service.requests().size(), 0u);
    EXPECT_FALSE(waiting());
}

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
    type(s->getNewPasswordInput(), "new_12");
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
    quorvel::PublicConst::getInstance()->setAppId(29);
    quorvel::PublicConst::getInstance()->setChannelId(1591);
    login->getAccountInput()->setVisible(true);
    login->getAccountInput()->onComponentClicked("button2", nullptr);
    AccountSafe* regional = safe();
    ASSERT_NE(regional, nullptr);
    for (const char* open : {"button3", "button0", "button1"}) {
        regional->onComponentClicked(open, nullptr);
        regional->onIMEDetached(nullptr);
        for (ui::UESurfaceNode* p : {regional->getPasswordSurface(), regional->getBindSurface(),
                                     regional->getUnbindSurface()}) {
            EXPECT_FALSE(widgetShown(p, "button7")) << open;
        }
        regional->onComponentClicked("close", nullptr);
    }
    EXPECT_NE(regional->getConfirmPasswordInput(), nullptr) << "the repetition on regional channels";
    EXPECT_EQ(regional->getPasswordAccountInput()->getText(), kAccount);
}

struct SdkCall {
    std::string operation;
    std::vector<std::string> args;
};
std::vector<SdkCall> g_calls;
void recordCall(const char* operation, const std::string* args, int count) {
    g_calls.push_back({operation, std::vector<std::string>(args, args + count)});
}

TEST_F(AccountSafeTest, RegionalPasswordChangeGoesToTheSdkWithTheNewPasswordOnly) {
    quorvel::PublicConst::getInstance()->setLoginType(0);
    quorvel::PublicConst::getInstance()->setAppId(29);
    quorvel::PublicConst::getInstance()->setChannelId(1591);
    g_calls.clear();
    quorvel::Sdk_tw::setCallObserver(&recordCall);
    AccountSafe* s = openSafe();
    ASSERT_NE(s, nullptr);
    s->onComponentClicked("button3", nullptr);
    type(s->getOldPasswordInput(), "old123");
    type(s->getNewPasswordInput(), "new123");
    confirm("t6/163");
    EXPECT_TRUE(g_calls.empty());
    type(s->getConfirmPasswordInput(), "different");
    s->onComponentClicked("button6", nullptr);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].operation, "modifyPassword");
    EXPECT_EQ(g_calls[0].args, (std::vector<std::string>{kAccount, "old123", "new123"}));
    EXPECT_TRUE(waiting());
}

// Socket: every request byte for byte; a refused first step keeps the
// page, an accepted one opens the code page; the code step sends the pair
// of the first step, not what the page holds by then.
TEST_F(AccountSafeTest, SocketRequestsStepsAndTheSavedPair) {
    sg2d::SGSetLogLevel(sg2d::kSGLogDebug);
    testing::internal::CaptureStdout();
    qvtest::StandinServer game(
        R"({"replies":{"0x1031":[{"do":"success","flag":1,"body":[{"u32":0},{"str":"refused"}]}],)"
        R"("0x1033":[{"do":"success","body":[{"str":"bound"}]}],)"
        R"("0x1035":[{"do":"success","body":[{"u32":0},{"u32":0},{"str":"code sent"}]}],)"
        R"("0x1037":[{"do":"success","flag":1,"body":[{"str":"wrong code"}]}],)"
        R"("0x1039":[{"do":"success","body":[{"str":"sms sent"}]}],)"
        R"("0x1010":[{"do":"success","body":[{"str":"changed"}]}]}})");
    ASSERT_TRUE(game.ok());
    writeServerAddress(game.port());
    AccountSafe* s = openSafe();
    ASSERT_NE(s, nullptr);
    auto sent = [&](size_t n) { return runUntil([&] { return packets(game).size() >= n; }); };

    s->onComponentClicked("button3", nullptr);
    type(s->getOldPasswordInput(), "oldpw11");
    type(s->getNewPasswordInput(), "newpw22");
    s->onComponentClicked("button6", nullptr);
    EXPECT_TRUE(waiting());
    ASSERT_TRUE(sent(1));
    EXPECT_EQ(packets(game)[0], pkt(0x1010, str(kAccount) + str("oldpw11") + str("newpw22") + str("newpw22")));
    ASSERT_TRUE(runUntil([&] { return noticeText() == "changed"; })) << "the login scene shows 0x1011";
    EXPECT_TRUE(s->getPasswordSurface()->isVisible());
    EXPECT_EQ(s->getOldPasswordInput()->getText(), "oldpw11") << "the page keeps its inputs";
    s->onComponentClicked("close", nullptr);

    s->onComponentClicked("button4", nullptr);
    type(s->getRecoverPhoneInput(), "5551234");
    s->onComponentClicked("button6", nullptr);
    ASSERT_TRUE(sent(2));
    EXPECT_EQ(packets(game)[1], pkt(0x1039, str("5551234")));
    ASSERT_TRUE(runUntil([&] { return noticeText() == "sms sent"; }));
    EXPECT_FALSE(waiting());
    s->onComponentClicked("close", nullptr);

    s->onComponentClicked("button0", nullptr);
    type(s->getBindPasswordInput(), "bindpw1");
    type(s->getBindPhoneInput(), "13800000000");
    s->onComponentClicked("button6", nullptr);
    ASSERT_TRUE(sent(3));
    EXPECT_EQ(packets(game)[2], pkt(0x1031, str(kAccount) + str("bindpw1") + str("13800000000")));
    ASSERT_TRUE(runUntil([&] { return noticeText() == "refused"; }));
    EXPECT_TRUE(s->getBindSurface()->isVisible()) << "a refusal keeps the page";
    EXPECT_EQ(s->getBindCodeSurface(), nullptr);

    // Accepted now: the code page; the first page's later edits do not count.
    ASSERT_TRUE(game.act(R"({"do":"success","type":"0x1032","body":[{"u32":0},{"str":"code on its way"}]})"));
    ASSERT_TRUE(runUntil([&] { return s->getBindCodeSurface() != nullptr; }));
    EXPECT_FALSE(s->getBindSurface()->isVisible());
    EXPECT_TRUE(s->getBindCodeSurface()->isVisible());
    EXPECT_EQ(noticeText(), "code on its way");
    type(s->getBindPasswordInput(), "changed9");
    confirm("t6/165");
    type(s->getBindCodeInput(), "Qx81Zpq");
    EXPECT_EQ(s->getBindCodeInput()->getText(), "Qx81Zp");
    s->onComponentClicked("button6", nullptr);
    ASSERT_TRUE(sent(4));
    EXPECT_EQ(packets(game)[3], pkt(0x1033, str(kAccount) + str("bindpw1") + str("Qx81Zp")));
    ASSERT_TRUE(runUntil([&] { return noticeText() == "bound"; }));
    EXPECT_TRUE(s->getBindCodeSurface()->isVisible()) << "the code page stays";

    // Back from the code page to the first page, as it was.
    s->onComponentClicked("close", nullptr);
    EXPECT_TRUE(s->getBindSurface()->isVisible());
    EXPECT_EQ(s->getBindCodeInput()->getText(), "");
    EXPECT_FALSE(s->getBindCodeSurface()->isVisible());
    EXPECT_TRUE(s->getBindCodeSurface()->findComponent("text1")->isVisible()) << "its hint back";
    s->onComponentClicked("close", nullptr);
    EXPECT_TRUE(hubShown());

    s->onComponentClicked("button1", nullptr);
    type(s->getUnbindPasswordInput(), "unbind1");
    type(s->getUnbindPhoneInput(), "13900000000");
    s->onComponentClicked("button6", nullptr);
    ASSERT_TRUE(runUntil([&] { return s->getUnbindCodeSurface() != nullptr; }));
    EXPECT_EQ(packets(game)[4], pkt(0x1035, str(kAccount) + str("unbind1") + str("13900000000")));
    type(s->getUnbindCodeInput(), "Wv27Rt");
    s->onComponentClicked("button6", nullptr);
    ASSERT_TRUE(sent(6));
    EXPECT_EQ(packets(game)[5], pkt(0x1037, str(kAccount) + str("unbind1") + str("Wv27Rt")));
    ASSERT_TRUE(runUntil([&] { return noticeText() == "wrong code"; }));
    EXPECT_TRUE(s->getUnbindCodeSurface()->isVisible());

    const std::string log = testing::internal::GetCapturedStdout();
    sg2d::SGSetLogLevel(sg2d::kSGLogInfo);
    for (const char* secret : {"oldpw11", "newpw22", "bindpw1", "Qx81Zp", "unbind1", "Wv27Rt"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in the log";
    }
}

// HTTP: a binding reply without "status" keeps the page; the code step
// sends the saved pair, its password encrypted; code 8 is not this layer's.
TEST_F(AccountSafeTest, AccountServiceStepsAndTheirReplies) {
    sg2d::SGSetLogLevel(sg2d::kSGLogDebug);
    testing::internal::CaptureStdout();
    quorvel::PublicConst::getInstance()->setLoginType(0);
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(
        layouts.roots->res("account.ini"),
        std::string("[RSA]\nexponent = 65537\nmodulus = ") + qvtest::AccountStandin::modulus() + "\n"));
    qvtest::AccountStandin service(R"({"types":{"22":{"raw":"<message>no status</message>"}}})");
    ASSERT_TRUE(service.ok());
    writeServerAddress(service.port());
    AccountSafe* s = openSafe();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(quorvel::HttpServiceController::getInstance()->listenerCount(8), 0u);
    EXPECT_EQ(quorvel::HttpServiceController::getInstance()->listenerCount(9), 1u);

    s->onComponentClicked("button0", nullptr);
    type(s->getBindPasswordInput(), "bindpw1");
    type(s->getBindPhoneInput(), "13800000000");
    s->onComponentClicked("button6", nullptr);
    ASSERT_TRUE(runUntil([&] { return noticeText() == "no status"; }));
    EXPECT_TRUE(s->getBindSurface()->isVisible());
    EXPECT_EQ(s->getBindCodeSurface(), nullptr);
    std::vector<qvtest::AccountRequest> requests = service.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].param("type"), "22");
    EXPECT_EQ(requests[0].param("username"), kAccount);
    EXPECT_EQ(requests[0].plain["password"], "bindpw1");
    EXPECT_EQ(requests[0].param("msisdn"), "13800000000");

    ASSERT_TRUE(service.setScript(R"({"types":{"22":{"message":"sent"}}})"));
    s->onComponentClicked("button6", nullptr);
    ASSERT_TRUE(runUntil([&] { return s->getBindCodeSurface() != nullptr; }));
    type(s->getBindPasswordInput(), "other99");
    type(s->getBindCodeInput(), "Kd5Y");
    s->onComponentClicked("button6", nullptr);
    ASSERT_TRUE(service.waitRequests(3, 5000));
    requests = service.requests();
    EXPECT_EQ(requests[2].param("type"), "23");
    EXPECT_EQ(requests[2].param("username"), kAccount);
    EXPECT_EQ(requests[2].plain["password"], "bindpw1");
    EXPECT_EQ(requests[2].param("verificationcode"), "Kd5Y");

    // A password change answer is the login scene's alone.
    ASSERT_TRUE(runUntil([&] { return !waiting(); }));
    clearNotice();
    quorvel::HttpServiceController::getInstance()->queueResponse(
        new quorvel::HttpResponseRecord(8, "<root><status>1</status><message>pw changed</message></root>"));
    frame();
    EXPECT_EQ(noticeText(), "pw changed");
    EXPECT_TRUE(s->getBindCodeSurface()->isVisible());

    // The other operations as the service receives them.
    s->onComponentClicked("close", nullptr);
    s->onComponentClicked("close", nullptr);
    s->onComponentClicked("button3", nullptr);
    type(s->getOldPasswordInput(), "oldpw11");
    type(s->getNewPasswordInput(), "newpw22");
    s->onComponentClicked("button6", nullptr);
    ASSERT_TRUE(service.waitRequests(4, 5000));
    s->onComponentClicked("close", nullptr);
    s->onComponentClicked("button4", nullptr);
    type(s->getRecoverPhoneInput(), "5551234");
    s->onComponentClicked("button6", nullptr);
    ASSERT_TRUE(service.waitRequests(5, 5000));
    s->onComponentClicked("close", nullptr);
    ASSERT_TRUE(service.setScript(R"({"types":{"24":{"message":"sent"}}})"));
    s->onComponentClicked("button1", nullptr);
    type(s->getUnbindPasswordInput(), "unbind1");
    type(s->getUnbindPhoneInput(), "13900000000");
    s->onComponentClicked("button6", nullptr);
    ASSERT_TRUE(runUntil([&] { return s->getUnbindCodeSurface() != nullptr; }));
    type(s->getUnbindCodeInput(), "Wv27Rt");
    s->onComponentClicked("button6", nullptr);
    ASSERT_TRUE(service.waitRequests(7, 5000));
    requests = service.requests();
    EXPECT_EQ(requests[3].param("type"), "3");
    EXPECT_EQ(requests[3].param("username"), kAccount);
    EXPECT_EQ(requests[3].plain["oldpwd"], "oldpw11");
    EXPECT_EQ(requests[3].plain["newpwd"], "newpw22");
    EXPECT_EQ(requests[4].body, "appid=3&type=26&msisdn=5551234");
    EXPECT_EQ(requests[5].param("type"), "24");
    EXPECT_EQ(requests[5].plain["password"], "unbind1");
    EXPECT_EQ(requests[5].param("msisdn"), "13900000000");
    EXPECT_EQ(requests[6].param("type"), "25");
    EXPECT_EQ(requests[6].param("username"), kAccount);
    EXPECT_EQ(requests[6].plain["password"], "unbind1");
    EXPECT_EQ(requests[6].param("verificationcode"), "Wv27Rt");

    const std::string log = testing::internal::GetCapturedStdout();
    sg2d::SGSetLogLevel(sg2d::kSGLogInfo);
    for (const char* secret : {"bindpw1", "other99", "Kd5Y", "oldpw11", "newpw22", "unbind1", "Wv27Rt"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in the log";
    }
}

}  // namespace
