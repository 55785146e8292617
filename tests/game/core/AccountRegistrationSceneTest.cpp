// The registration layer at both login types against the stand-ins: one
// check as the keyboard closes, the marks and reasons of the verdicts, the
// register button's refusals and its request byte for byte, the road's
// login with the new account, the regional form through the SDK, and a log
// that never holds what was typed.
#include "game/core/AccountRegistrationScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "game/core/SdkChannel.h"
#include "game/ui/Notices.h"
#include "tests/game/core/AccountScreensSupport.h"
#include "tests/support/net/AccountStandin.h"
#include "tests/support/net/StandinServer.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using accounttest::AccountScreensTest;
using quorvel::AccountRegistrationScene;
using accounttest::g_calls;
using accounttest::recordCall;
using logintest::pkt;
using logintest::str;
using quorvel::LoginScene;


// These two values recur in both protocols' tests: as hex strings in the socket packets and as
// form parameters in the HTTP bodies. Both are non-empty, so a refusal in a test comes from an
// answer or from a field the test itself cleared.
const std::string kName = "newbie1";
const std::string kPassword = "secret77";

// Opens the registration layer over the shared login screens and drives it by calling its handlers
// directly. The app, channel and OS ids live in a singleton that outlasts a test, so they are
// saved and put back around each one.
class RegistrationTest : public AccountScreensTest {
protected:
    // The base set-up runs first, so the snapshot holds the ids as the base left them. Channel 5
    // and OS type 1 are the values the registration requests are later compared with.
    void SetUp() override {
        AccountScreensTest::SetUp();
        quorvel::PublicConst* constants = quorvel::PublicConst::getInstance();
        saved = {constants->getAppId(), constants->getChannelId(), constants->getOsType()};
        constants->setChannelId(5);
        constants->setOsType(1);
    }
    // Undoes SetUp in reverse, with the base last. The SDK observer is cleared here and not in the
    // test that sets it, so an ASSERT that returns early cannot leave it installed for the next
    // test.
    void TearDown() override {
        quorvel::Sdk_tw::setCallObserver(nullptr);
        quorvel::PublicConst* constants = quorvel::PublicConst::getInstance();
        constants->setAppId(saved[0]);
        constants->setChannelId(static_cast<int16_t>(saved[1]));
        constants->setOsType(saved[2]);
        AccountScreensTest::TearDown();
    }
    // Gives null when the login menu did not open, so callers assert the result before using it.
    // The login type and the server address must be set before this call, since it builds the
    // login screens.
    AccountRegistrationScene* openFromMenu() {
        openLogin();
        if (menu() == nullptr) return nullptr;
        menu()->onComponentClicked("button2", nullptr);
        frame();
        return registration();
    }
    // The text alone starts no check; the detach call does, as if the keyboard had closed. Tests
    // that want to change a field without a new request call type() on its own.
    void typeAndClose(quorvel::TextInputUI* entry, const std::string& text) {
        type(entry, text);
        registration()->onIMEDetached(entry);
    }
    // The client's packets of the socket stand-in, heartbeats left out.
    static std::vector<std::string> packets(qvtest::StandinServer& server) {
        // Heartbeats would shift the counts and indices the tests rely on, such as
        // packets(game)[3] being the registration. The order of arrival is kept.
        std::vector<std::string> out;
        for (const qvtest::StandinFrame& f : server.frames()) {
            if (f.kind == "packet" && f.type != quorvel::SocketController::kHeartbeatType) out.push_back(f.hex);
        }
        return out;
    }
    std::string reasonText(const char* box) {
        qv_uiedit::UEComponent* c = registration()->getSurface()->findComponent(box);
        if (c == nullptr || c->getChildrenCount() != 1) return "<none>";
        auto* text = dynamic_cast<quorvel::TextShow*>(c->getChildren()->objectAtIndex(0));
        return text != nullptr ? text->getPlainText() : "<not text>";
    }
    bool waiting() { return quorvel::TopMessage::getInstance()->isWaiting(); }
    // App, channel and OS type in this order; TearDown reads them back by index.
    std::array<int32_t, 3> saved{};
};

// Socket: marks, reasons, refusals, the 0x1004 request and the login that
// follows an accepted registration; every typed secret stays out of the log.
TEST_F(RegistrationTest, SocketChecksMarksAndRegistersThenLogsIn) {
    sg2d::SGSetLogLevel(sg2d::kSGLogDebug);
    testing::internal::CaptureStdout();
    // Only two requests are scripted. 0x1004 succeeds with a text that becomes the notice, and the
    // login 0x1002 stays unanswered so the test ends at that point. The checks 0x1025 and 0x1027
    // are answered by hand through act(), which lets the test look at the state in between.
    qvtest::StandinServer game(R"({"replies":{"0x1004":[{"do":"success","body":[{"str":"Welcome"}]}],)"
                               R"("0x1002":[{"do":"silence"}]}})");
    ASSERT_TRUE(game.ok());
    writeServerAddress(game.port());
    AccountRegistrationScene* r = openFromMenu();
    ASSERT_NE(r, nullptr);
    // The user data must exist before its session is seeded on the next line. The 1 stored there
    // returns as the last byte, 01, of the registration packet.
    quorvel::MainController::getInstance()->createUserData();
    quorvel::UserDataSeed::session(quorvel::g_userData).tutorialTried = 1;
    EXPECT_EQ(r->getNameInput()->getTag(), 1);
    ASSERT_NE(r->getRepeatInput(), nullptr) << "the layout offers the repetition";
    EXPECT_EQ(r->getRepeatInput()->getTag(), 3);

    // One check as the keyboard closes; a refusal marks and gives the reason.
    typeAndClose(r->getNameInput(), kName);
    EXPECT_TRUE(waiting());
    ASSERT_TRUE(runUntil([&] { return packets(game).size() == 1; }));
    // Each check's answer has the request's type plus one: 0x1025 is answered by 0x1026, and the
    // password's 0x1027 by 0x1028.
    EXPECT_EQ(packets(game)[0], pkt(0x1025, str(kName)));
    const std::string reason = "<f color=\"ff00ff00\">taken</f>";
    ASSERT_TRUE(game.act(R"({"do":"failure","type":"0x1026","text":"<f color=\"ff00ff00\">taken</f>"})"));
    ASSERT_TRUE(runUntil([&] { return childrenOf(r->getSurface(), "tt1") == 1; }));
    EXPECT_FALSE(waiting());
    EXPECT_FALSE(r->isNameOk());
    EXPECT_EQ(markWidth(r->getSurface(), "tt1"), 8) << "the cross, a17";
    EXPECT_EQ(reasonText("tt3"), reason) << "the reason shows as it was sent";

    // The button does nothing while a check is refused or unanswered.
    typeAndClose(r->getPasswordInput(), kPassword);
    ASSERT_TRUE(runUntil([&] { return packets(game).size() == 2; }));
    EXPECT_EQ(packets(game)[1], pkt(0x1027, str(kPassword)));
    EXPECT_EQ(std::string(r->getPasswordInput()->getTextField()->getDisplayedText()), std::string(kPassword.size(), '*'))
        << "a typed password is never shown";
    // The unanswered password check still has the wait up. Taking it down first means that a wait
    // seen after the click could only come from the button.
    quorvel::notice::stopWaiting();
    r->onComponentClicked("button", nullptr);
    frame();
    EXPECT_FALSE(waiting());
    EXPECT_EQ(packets(game).size(), 2u);

    // Flag 0 without a body: accepted, the tick alone.
    ASSERT_TRUE(game.act(R"({"do":"success","type":"0x1028"})"));
    ASSERT_TRUE(runUntil([&] { return r->isPasswordOk(); }));
    EXPECT_EQ(childrenOf(r->getSurface(), "tt2"), 1u);
    EXPECT_EQ(childrenOf(r->getSurface(), "tt4"), 0u);
    // The same name is sent again although it was refused before, so a verdict is not kept by
    // text; this makes the third packet.
    typeAndClose(r->getNameInput(), kName);
    ASSERT_TRUE(runUntil([&] { return packets(game).size() == 3; }));
    ASSERT_TRUE(game.act(R"({"do":"success","type":"0x1026"})"));
    ASSERT_TRUE(runUntil([&] { return r->isNameOk(); }));
    EXPECT_EQ(childrenOf(r->getSurface(), "tt1"), 1u);
    EXPECT_EQ(markWidth(r->getSurface(), "tt1"), 16) << "the tick, a16";
    EXPECT_EQ(childrenOf(r->getSurface(), "tt3"), 0u) << "the old reason is gone";

    // Clearing the name restores the hint, drops mark and reason, sends nothing.
    typeAndClose(r->getNameInput(), "");
    frame();
    EXPECT_TRUE(widgetShown(r->getSurface(), "text1"));
    EXPECT_EQ(childrenOf(r->getSurface(), "tt1"), 0u);
    EXPECT_EQ(packets(game).size(), 3u);
    // The notice is cleared before each click so that the text read afterwards belongs to that
    // click. The repetition stays empty through the next three refusals, which shows that the name
    // (134), the password (132) and the checkbox (159) are each tested before it (133).
    clearNotice();
    r->onComponentClicked("button", nullptr);
    EXPECT_EQ(noticeText(), "t6/134");
    type(r->getNameInput(), kName);
    type(r->getPasswordInput(), "");
    clearNotice();
    r->onComponentClicked("button", nullptr);
    EXPECT_EQ(noticeText(), "t6/132");
    type(r->getPasswordInput(), kPassword);
    setTicked(r->getSurface(), "checkbox", false);
    clearNotice();
    r->onComponentClicked("button", nullptr);
    EXPECT_EQ(noticeText(), "t6/159");
    EXPECT_EQ(packets(game).size(), 3u);
    // The repetition: missing, then different, each stops the registration.
    setTicked(r->getSurface(), "checkbox", true);
    clearNotice();
    r->onComponentClicked("button", nullptr);
    EXPECT_EQ(noticeText(), "t6/133");
    type(r->getRepeatInput(), kPassword + "x");
    clearNotice();
    r->onComponentClicked("button", nullptr);
    EXPECT_EQ(noticeText(), "t6/135");
    EXPECT_EQ(packets(game).size(), 3u);

    // Both accepted: 0x1004 with the tutorial byte; the answer logs in.
    type(r->getRepeatInput(), kPassword);
    // Name and password were retyped without closing the keyboard, so no further check is sent and
    // the registration is the very next packet.
    r->onComponentClicked("button", nullptr);
    EXPECT_TRUE(waiting());
    // Five packets are the three checks, the registration at index 3 and the login at index 4. The
    // login appears only because the script accepts 0x1004.
    ASSERT_TRUE(runUntil([&] { return packets(game).size() == 5; })) << noticeText();
    const std::string device = str(PlatformHelper::getDeviceId());
    // Numbers go low byte first in two bytes: channel 5 is 0500 and OS type 1 is 0100. The device
    // id follows, then the tutorial byte.
    EXPECT_EQ(packets(game)[3], pkt(0x1004, str(kName) + str(kPassword) + "0500" "0100" + device + "01"));
    // Offset 8 in the hex text is byte 4, where the type stands low byte first, so 0x1002 reads
    // 0210.
    EXPECT_EQ(packets(game)[4].substr(8, 4), "0210") << "the login with the new account follows";
    EXPECT_NE(packets(game)[4].find(qvtest::toHex(reinterpret_cast<const uint8_t*>(kName.data()), kName.size())),
              std::string::npos);
    EXPECT_EQ(noticeText(), "Welcome");
    quorvel::TextInputScene* input = login->getAccountInput();
    EXPECT_EQ(input->getAccountInput()->getText(), kName);
    EXPECT_EQ(input->getPasswordInput()->getText(), kPassword);
    EXPECT_EQ(quorvel::g_loginInfo->account, kName);
    EXPECT_EQ(quorvel::g_loginInfo->platformServerCode, -1);

    // Reading the capture also ends it. The mistyped repetition is covered by the same search,
    // since it contains the password with one letter added.
    const std::string log = testing::internal::GetCapturedStdout();
    sg2d::SGSetLogLevel(sg2d::kSGLogInfo);
    EXPECT_EQ(log.find(kPassword), std::string::npos) << log;
}

// HTTP: the checks and the registration as the service receives them; the
// password fields decrypt to what was typed.
TEST_F(RegistrationTest, AccountServiceChecksAndRegisters) {
    // Login type 0 selects the HTTP account service and must be set before the screens open. App
    // id 3 comes back as appid=3 in the request body.
    quorvel::PublicConst::getInstance()->setLoginType(0);
    quorvel::PublicConst::getInstance()->setAppId(3);
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(
        layouts.roots->res("account.ini"),
        std::string("[RSA]\nexponent = 65537\nmodulus = ") + qvtest::AccountStandin::modulus() + "\n"));
    // Type 15 is the name check. Status 0 refuses it, and the message holds markup to show that
    // the reason appears unaltered.
    qvtest::AccountStandin service(R"({"types":{"15":{"status":0,"message":"no <b>"}}})");
    ASSERT_TRUE(service.ok());
    writeServerAddress(service.port());
    AccountRegistrationScene* r = openFromMenu();
    ASSERT_NE(r, nullptr);

    typeAndClose(r->getNameInput(), kName);
    ASSERT_TRUE(runUntil([&] { return childrenOf(r->getSurface(), "tt1") == 1; })) << noticeText();
    EXPECT_FALSE(r->isNameOk());
    EXPECT_EQ(reasonText("tt3"), "no <b>");
    ASSERT_EQ(service.requests().size(), 1u);
    EXPECT_EQ(service.requests()[0].body, "appid=3&type=15&username=" + kName);

    // A body that is not well-formed XML is a refusal without a reason.
    ASSERT_TRUE(service.setScript(R"({"types":{"15":{"raw":"<status>1</status><message>x"}}})"));
    typeAndClose(r->getNameInput(), kName);
    ASSERT_TRUE(service.waitRequests(2, 5000));
    // The name was already refused and marked, so neither the flag nor the mark would tell that
    // the second answer has come. The end of the wait does.
    ASSERT_TRUE(runUntil([&] { return !waiting(); }));
    EXPECT_FALSE(r->isNameOk());
    EXPECT_EQ(reasonText("tt3"), "");

    ASSERT_TRUE(service.setScript("{}"));
    typeAndClose(r->getNameInput(), kName);
    ASSERT_TRUE(runUntil([&] { return r->isNameOk(); }));
    typeAndClose(r->getPasswordInput(), kPassword);
    ASSERT_TRUE(runUntil([&] { return r->isPasswordOk(); }));
    std::vector<qvtest::AccountRequest> requests = service.requests();
    // Three name checks and one password check, which puts the registration at index 4 and the
    // login at index 5.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[3].param("type"), "16");
    EXPECT_EQ(requests[3].param("password"), kPassword);

    type(r->getRepeatInput(), kPassword);
    r->onComponentClicked("button", nullptr);
    ASSERT_TRUE(runUntil([&] { return service.requests().size() >= 6; })) << "the registration, then the login";
    // The list is fetched again because the earlier copy stops at four requests. The reference
    // below points into this vector, so it must not be reassigned while that is in use.
    requests = service.requests();
    const qvtest::AccountRequest& reg = requests[4];
    EXPECT_EQ(reg.param("type"), "1");
    EXPECT_EQ(reg.param("username"), kName);
    EXPECT_EQ(reg.plain.at("password"), kPassword);
    EXPECT_EQ(reg.param("channel"), "5");
    EXPECT_EQ(reg.param("logintype"), "0");
    EXPECT_EQ(reg.param("ostype"), "1");
    EXPECT_EQ(reg.param("mac"), PlatformHelper::getDeviceId());
    EXPECT_EQ(requests[5].param("type"), "2");
    EXPECT_EQ(requests[5].param("username"), kName);
    EXPECT_EQ(requests[5].plain["password"], kPassword);
}

// One button has two jobs: while the agreement is open, close hides it, and only the next press
// leaves the layer. The agreement surface is hidden and not destroyed, as it is still read after
// the first press.
TEST_F(RegistrationTest, CloseShutsTheAgreementFirstThenGoesBack) {
    AccountRegistrationScene* r = nullptr;
    quorvel::PublicConst::getInstance()->setLoginType(0);
    r = openFromMenu();
    ASSERT_NE(r, nullptr);
    r->onComponentClicked("kuang8", nullptr);
    ASSERT_NE(r->getAgreementSurface(), nullptr);
    r->onComponentClicked("close", nullptr);
    EXPECT_FALSE(r->getAgreementSurface()->isVisible());
    EXPECT_TRUE(shown(LoginScene::kTagRegistration)) << "only the agreement closed";
    r->onComponentClicked("close", nullptr);
    EXPECT_FALSE(shown(LoginScene::kTagRegistration));
    EXPECT_TRUE(shown(LoginScene::kTagLoginMenu));
}

TEST_F(RegistrationTest, FromTheAccountInputCloseGoesBackToIt) {
    quorvel::PublicConst::getInstance()->setLoginType(0);
    quorvel::LoginInfo last;
    last.account = "abc123";
    // A saved login makes the login scene start on the account input instead of the menu, so the
    // file must be written before openLogin().
    ASSERT_TRUE(quorvel::LastLoginFile::save(last));
    openLogin();
    ASSERT_TRUE(shown(LoginScene::kTagAccountInput));
    login->getAccountInput()->onComponentClicked("button1", nullptr);
    AccountRegistrationScene* r = registration();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getReturnTag(), LoginScene::kTagAccountInput);
    EXPECT_FALSE(shown(LoginScene::kTagAccountInput));
    r->onComponentClicked("close", nullptr);
    EXPECT_TRUE(shown(LoginScene::kTagAccountInput));
    EXPECT_FALSE(shown(LoginScene::kTagRegistration));
    EXPECT_FALSE(shown(LoginScene::kTagLoginMenu));
    // A return tag other than 1 or 3 leaves the layer where it is.
    login->getAccountInput()->onComponentClicked("button1", nullptr);
    // Reopening shows the same layer object again, so the pointer taken earlier stays valid.
    EXPECT_EQ(registration(), r);
    // Opening from the account input sets the return tag, so the odd value has to be put in after
    // the layer is reopened.
    r->setReturnTag(7);
    r->onComponentClicked("close", nullptr);
    EXPECT_TRUE(shown(LoginScene::kTagRegistration));
}


// With this app id and channel the layer takes its regional form, which sends nothing to the
// account service and hands the registration to the SDK. The observer records those SDK calls in
// g_calls, a list shared between tests and therefore emptied first.
TEST_F(RegistrationTest, RegionalFormRepeatsThePasswordAndRegistersThroughTheSdk) {
    quorvel::PublicConst::getInstance()->setLoginType(0);
    quorvel::PublicConst::getInstance()->setAppId(29);
    quorvel::PublicConst::getInstance()->setChannelId(1591);
    quorvel::PublicConst::getInstance()->setRkLabel("rk");
    g_calls.clear();
    quorvel::Sdk_tw::setCallObserver(&recordCall);
    qvtest::AccountStandin service;
    ASSERT_TRUE(service.ok());
    writeServerAddress(service.port());
    openLogin();
    ASSERT_NE(menu(), nullptr);
    menu()->onComponentClicked("button2", nullptr);
    AccountRegistrationScene* r = registration();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->isRegional());
    ASSERT_NE(r->getRepeatInput(), nullptr);

    type(r->getNameInput(), std::string(45, 'a'));
    // The field cuts the name at 40 characters: 45 are typed and 5 are dropped. The SDK later
    // receives the shortened name.
    EXPECT_EQ(r->getNameInput()->getText(), std::string(40, 'a'));
    r->onIMEDetached(r->getNameInput());
    frame();
    EXPECT_FALSE(waiting()) << "no service check on the regional form";
    EXPECT_EQ(service.requests().size(), 0u);

    type(r->getPasswordInput(), kPassword);
    clearNotice();
    r->onComponentClicked("button", nullptr);
    EXPECT_EQ(noticeText(), "t6/133");
    type(r->getRepeatInput(), "other99");
    clearNotice();
    r->onComponentClicked("button", nullptr);
    EXPECT_EQ(noticeText(), "t6/135");
    EXPECT_TRUE(g_calls.empty());

    type(r->getRepeatInput(), kPassword);
    r->onComponentClicked("button", nullptr);
    // The call is recorded within the click itself, so no frames need to run. Exactly one also
    // confirms that the two refused clicks made none.
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].operation, "registerAccount");
    EXPECT_EQ(g_calls[0].args, (std::vector<std::string>{std::string(40, 'a'), kPassword}));
    EXPECT_TRUE(waiting());

    // Channels 1170, 1234 and 1235 pass their label.
    quorvel::PublicConst::getInstance()->setChannelId(1234);
    r->onComponentClicked("button", nullptr);
    // The channel was changed while the layer was open, so it is read at the click and not when
    // the form is built. The wait left by the first registration does not block the second.
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[1].operation, "registerAccountWithLabel");
    EXPECT_EQ(g_calls[1].args.back(), "rk");
}

}  // namespace
