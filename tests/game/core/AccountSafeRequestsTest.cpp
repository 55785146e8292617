// The account security layer's requests: the password, recovery, binding
// and unbinding requests at both login types against the stand-ins (the
// code step sends the saved pair), with a log that holds nothing typed.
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

// Socket: every request byte for byte; a refused first step keeps the
// page, an accepted one opens the code page; the code step sends the pair
// of the first step, not what the page holds by then.
TEST_F(AccountSafeTest, SocketRequestsStepsAndTheSavedPair) {
    // Debug level and the capture come before the first request, so the log read at the end covers
    // everything the layer wrote during the run. The level goes back to info once the capture is
    // read.
    sg2d::SGSetLogLevel(sg2d::kSGLogDebug);
    testing::internal::CaptureStdout();
    // Replies are keyed by request type. Flag 1 marks a refusal: it is set for 0x1031 and 0x1037
    // here, so the first binding step and the unbinding code are refused while the other requests
    // succeed.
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
    // Counts packets from the start of the test, not since the last step, so n rises with each
    // request and packets(game)[n - 1] is the newest one.
    auto sent = [&](size_t n) { return runUntil([&] { return packets(game).size() >= n; }); };

    // From the hub, button3 opens the password page and button6 confirms it. The account is not
    // typed: the page takes the remembered one.
    s->onComponentClicked("button3", nullptr);
    type(s->getOldPasswordInput(), "oldpw11");
    type(s->getNewPasswordInput(), "newpw22");
    s->onComponentClicked("button6", nullptr);
    EXPECT_TRUE(waiting());
    ASSERT_TRUE(sent(1));
    // The new password goes out twice, although only one new password was typed.
    EXPECT_EQ(packets(game)[0], pkt(0x1010, str(kAccount) + str("oldpw11") + str("newpw22") + str("newpw22")));
    ASSERT_TRUE(runUntil([&] { return noticeText() == "changed"; })) << "the login scene shows 0x1011";
    EXPECT_TRUE(s->getPasswordSurface()->isVisible());
    EXPECT_EQ(s->getOldPasswordInput()->getText(), "oldpw11") << "the page keeps its inputs";
    s->onComponentClicked("close", nullptr);

    // Recovery names no account: the phone is the whole body of the packet.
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
    // Waiting for the notice proves that the refusal was handled before the two page checks below;
    // checked earlier, they would pass without testing anything.
    ASSERT_TRUE(runUntil([&] { return noticeText() == "refused"; }));
    EXPECT_TRUE(s->getBindSurface()->isVisible()) << "a refusal keeps the page";
    EXPECT_EQ(s->getBindCodeSurface(), nullptr);

    // Accepted now: the code page; the first page's later edits do not count.
    ASSERT_TRUE(game.act(R"({"do":"success","type":"0x1032","body":[{"u32":0},{"str":"code on its way"}]})"));
    ASSERT_TRUE(runUntil([&] { return s->getBindCodeSurface() != nullptr; }));
    EXPECT_FALSE(s->getBindSurface()->isVisible());
    EXPECT_TRUE(s->getBindCodeSurface()->isVisible());
    EXPECT_EQ(noticeText(), "code on its way");
    // The first page is hidden but its input still exists and can change. If the code step read
    // it, the packet below would carry "changed9" instead of "bindpw1".
    type(s->getBindPasswordInput(), "changed9");
    // An empty code gives a notice and sends nothing. A packet sent here would take index 3 and
    // break the comparison below.
    confirm("t6/165");
    type(s->getBindCodeInput(), "Qx81Zpq");
    // Seven bytes were typed and the input keeps six, so the last "q" is dropped.
    EXPECT_EQ(s->getBindCodeInput()->getText(), "Qx81Zp");
    s->onComponentClicked("button6", nullptr);
    ASSERT_TRUE(sent(4));
    // The code step sends account, password and code; the phone belongs to the first step only.
    EXPECT_EQ(packets(game)[3], pkt(0x1033, str(kAccount) + str("bindpw1") + str("Qx81Zp")));
    ASSERT_TRUE(runUntil([&] { return noticeText() == "bound"; }));
    EXPECT_TRUE(s->getBindCodeSurface()->isVisible()) << "the code page stays";

    // Back from the code page to the first page, as it was.
    s->onComponentClicked("close", nullptr);
    // Close goes back one level at a time: from the code page to the first page here, and to the
    // hub with the next click.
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
    // The code page opens on the reply to 0x1035, so once it exists the request has been recorded
    // and index 4 can be read without a separate wait.
    ASSERT_TRUE(runUntil([&] { return s->getUnbindCodeSurface() != nullptr; }));
    EXPECT_EQ(packets(game)[4], pkt(0x1035, str(kAccount) + str("unbind1") + str("13900000000")));
    type(s->getUnbindCodeInput(), "Wv27Rt");
    s->onComponentClicked("button6", nullptr);
    ASSERT_TRUE(sent(6));
    EXPECT_EQ(packets(game)[5], pkt(0x1037, str(kAccount) + str("unbind1") + str("Wv27Rt")));
    // The refused code leaves its page open, just as the accepted binding code did: no reply to a
    // code step closes the page.
    ASSERT_TRUE(runUntil([&] { return noticeText() == "wrong code"; }));
    EXPECT_TRUE(s->getUnbindCodeSurface()->isVisible());

    // Reading the capture also ends it, so this has to follow the last step whose log output
    // matters.
    const std::string log = testing::internal::GetCapturedStdout();
    sg2d::SGSetLogLevel(sg2d::kSGLogInfo);
    // Each of these texts went out in a request above, so a log line that printed packet fields
    // would be found here.
    for (const char* secret : {"oldpw11", "newpw22", "bindpw1", "Qx81Zp", "unbind1", "Wv27Rt"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in the log";
    }
}

// HTTP: a binding reply without "status" keeps the page; the code step
// sends the saved pair, its password encrypted; code 8 is not this layer's.
TEST_F(AccountSafeTest, AccountServiceStepsAndTheirReplies) {
    sg2d::SGSetLogLevel(sg2d::kSGLogDebug);
    testing::internal::CaptureStdout();
    // With login type 0 the same layer sends its requests to the account service over HTTP.
    quorvel::PublicConst::getInstance()->setLoginType(0);
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(
        layouts.roots->res("account.ini"),
        std::string("[RSA]\nexponent = 65537\nmodulus = ") + qvtest::AccountStandin::modulus() + "\n"));
    qvtest::AccountStandin service(R"({"types":{"22":{"raw":"<message>no status</message>"}}})");
    ASSERT_TRUE(service.ok());
    writeServerAddress(service.port());
    AccountSafe* s = openSafe();
    ASSERT_NE(s, nullptr);
    // The layer is open at this point: it listens for code 9 but not for 8, which the password
    // change answer further down relies on.
    EXPECT_EQ(quorvel::HttpServiceController::getInstance()->listenerCount(8), 0u);
    EXPECT_EQ(quorvel::HttpServiceController::getInstance()->listenerCount(9), 1u);

    s->onComponentClicked("button0", nullptr);
    type(s->getBindPasswordInput(), "bindpw1");
    type(s->getBindPhoneInput(), "13800000000");
    s->onComponentClicked("button6", nullptr);
    ASSERT_TRUE(runUntil([&] { return noticeText() == "no status"; }));
    EXPECT_TRUE(s->getBindSurface()->isVisible());
    EXPECT_EQ(s->getBindCodeSurface(), nullptr);
    // A snapshot: it does not grow with later requests and is fetched again before each group of
    // checks.
    std::vector<qvtest::AccountRequest> requests = service.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].param("type"), "22");
    EXPECT_EQ(requests[0].param("username"), kAccount);
    EXPECT_EQ(requests[0].plain["password"], "bindpw1");
    EXPECT_EQ(requests[0].param("msisdn"), "13800000000");

    ASSERT_TRUE(service.setScript(R"({"types":{"22":{"message":"sent"}}})"));
    s->onComponentClicked("button6", nullptr);
    ASSERT_TRUE(runUntil([&] { return s->getBindCodeSurface() != nullptr; }));
    // Typed after the first step was accepted, so request 2 must still carry "bindpw1".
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
    // The code step has been answered by now. Its notice is cleared so that the text read below
    // can only come from the queued response.
    clearNotice();
    // Put into the queue directly, without a request, and delivered by the frame that follows.
    quorvel::HttpServiceController::getInstance()->queueResponse(
        new quorvel::HttpResponseRecord(8, "<root><status>1</status><message>pw changed</message></root>"));
    frame();
    EXPECT_EQ(noticeText(), "pw changed");
    EXPECT_TRUE(s->getBindCodeSurface()->isVisible());

    // The other operations as the service receives them.
    s->onComponentClicked("close", nullptr);
    // The second close: the first went from the code page to the binding page, this one reaches
    // the hub, where button3 can be used.
    s->onComponentClicked("close", nullptr);
    s->onComponentClicked("button3", nullptr);
    type(s->getOldPasswordInput(), "oldpw11");
    type(s->getNewPasswordInput(), "newpw22");
    s->onComponentClicked("button6", nullptr);
    // Each request is awaited before its page is closed, which fixes the order in the record: 3 is
    // the password change, 4 the recovery, 5 and 6 the unbinding steps.
    ASSERT_TRUE(service.waitRequests(4, 5000));
    s->onComponentClicked("close", nullptr);
    s->onComponentClicked("button4", nullptr);
    type(s->getRecoverPhoneInput(), "5551234");
    s->onComponentClicked("button6", nullptr);
    ASSERT_TRUE(service.waitRequests(5, 5000));
    s->onComponentClicked("close", nullptr);
    // Type 24 needs a scripted answer that accepts it, since the unbinding code page opens only on
    // the reply.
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
    // Compared as a whole body, which also proves that recovery sends no account. The appid of 3
    // is the one the fixture sets.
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
    // "other99" was typed but not sent, so the list covers input that stays on the page as well as
    // input that goes out.
    for (const char* secret : {"bindpw1", "other99", "Kd5Y", "oldpw11", "newpw22", "unbind1", "Wv27Rt"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in the log";
    }
}

}  // namespace
