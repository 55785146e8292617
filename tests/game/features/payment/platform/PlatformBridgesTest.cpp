// The platform bridges on a scripted platform and the director's clock:
// the bridge slots, the platform's configuration from the settings, the
// login, logout, pay and verification roads, the init alert and the
// payment-result URL handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/linux/AppController.h"
#include "game/core/PublicConst.h"
#include "game/core/Sdk2GameBridge_Login.h"
#include "game/core/Sdk2GameBridge_Microblog.h"
#include "game/core/Sdk2GameBridge_Recharge.h"
#include "game/core/SdkChannel.h"
#include "game/core/SdkStoreAdapter.h"
#include "game/ui/Notices.h"
#include "game/features/payment/platform/ScriptedPlatformSdk.h"
#include "game/features/payment/platform/UCSdkBridge.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "tests/game/world/WorldSceneSupport.h"
#include "tests/support/qv/QVTestRoots.h"
#include "tests/support/qv/QVTestTempDir.h"

namespace {

using quorvel::ScriptedPlatformSdk;
using quorvel::UCSdkBridge;
namespace sdk = quorvel::SdkChannel;

// Plays both ends of the platform bridge: the tests call the channel functions as the game would,
// and the scripted platform answers with events that arrive on later frames. That is why most
// steps are a call, a run() and then a check of what FakeLogin or the platform recorded. The
// bridge instance, its platform pointer and the answerer slots are shared by the whole process, so
// the fixture resets the bridge around each test, releasing the old instance before it changes the
// platform. The slot and settings tests need no bridge and run without the fixture.
struct LoginCall {
    int type;
    std::string userId, token, version;
};

// The fixture hands this object to nobody: as the slot test shows for the sibling bridges,
// creating an answerer is what makes it reachable. Results and logouts are kept as running totals,
// so a test can also prove that a step added nothing.
class FakeLogin : public quorvel::Sdk2GameBridge_Login {
public:
    void onSdkLoginResult(int type, const std::string& userId, const std::string& token,
                          const std::string& version) override {
        results.push_back(LoginCall{type, userId, token, version});
    }
    void onSdkLogout() override { ++logouts; }
    void onSdkToken(const std::string&, const std::string&, const std::string&) override {}
    int getChannelId() override { return 503; }
    void onSdkExit() override {}
    void onSdkQuit() override {}
    std::vector<LoginCall> results;
    int logouts = 0;
};

class Recharge : public quorvel::Sdk2GameBridge_Recharge {
public:
    void onPayReceipt(const std::string&) override {}
    void onMobagePayResult(const std::string&) override {}
    void onStorePurchase(const std::string&, const std::string&) override {}
};

class Microblog : public quorvel::Sdk2GameBridge_Microblog {
public:
    void onTargetNpc(int) override {}
};

class PlatformBridgesTest : public worldtest::WorldSceneTest {
protected:
    void SetUp() override {
        worldtest::WorldSceneTest::SetUp();
        quorvel::PublicConst::getInstance()->setChannelId(503);
        quorvel::PublicConst::getInstance()->setAppId(7);
        // An instance left from earlier could still be tied to another platform, so it goes first.
        // The next getInstance() then works with the platform set here.
        UCSdkBridge::releaseInstance();
        UCSdkBridge::setPlatform(&platform);
        quorvel::registerPlatformBridge();
    }
    void TearDown() override {
        // The platform and the login answerer are members and die after TearDown(). The bridge and
        // the static pointers have to let go of them here, or they would point at dead objects in
        // the next test.
        UCSdkBridge::releaseInstance();
        UCSdkBridge::setPlatform(nullptr);
        sdk::setPlatformBridgeHooks(nullptr);
        sg2d::AppController::setOpenURLHandler(nullptr);
        quorvel::PopUpNode::removeInstance();
        quorvel::PublicConst::getInstance()->setChannelId(0);
        worldtest::WorldSceneTest::TearDown();
    }
    // Frames of 0.1 s covering `seconds`.
    void run(double seconds) {
        // Adding 0.1 repeatedly drifts: ten additions give slightly less than 1.0, and a plain
        // comparison would run an eleventh frame. The small margin absorbs that, so run(1.0) is
        // ten frames and run(0.2) is two.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) frame(0.1);
    }
    quorvel::UCSdk_oc* bridgeObject() { return UCSdkBridge::getInstance()->getBridgeObject(); }
    // Expects exactly one result, so it has to be the first successful login of a test. A failed
    // assert leaves this helper but not the test that called it.
    void loggedIn() {
        sdk::initSdk(503);
        sdk::ucLogin();
        run(0.2);
        ASSERT_EQ(login.results.size(), 1u);
    }

    ScriptedPlatformSdk platform;
    FakeLogin login;
};

TEST(PlatformBridgeSlots, TheLastAnswererHoldsTheSlotAndADeadOneClearsIt) {
    EXPECT_EQ(quorvel::Sdk2GameBridge_Recharge::getBridge(), nullptr);
    {
        Recharge first;
        EXPECT_EQ(quorvel::Sdk2GameBridge_Recharge::getBridge(), &first);
        {
            // The slot has room for one answerer and keeps no list of earlier ones. When the
            // second dies the slot becomes empty, although the first is still alive.
            auto* second = new Recharge();
            EXPECT_EQ(quorvel::Sdk2GameBridge_Recharge::getBridge(), second);
            delete second;
        }
        EXPECT_EQ(quorvel::Sdk2GameBridge_Recharge::getBridge(), nullptr) << "no call reaches a dead answerer";
        // On the heap, so that a newer answerer can come and go while this one still lives;
        // deleting it afterwards finds the slot already empty.
        auto* later = new Recharge();
        {
            Recharge shortLived;
            EXPECT_EQ(quorvel::Sdk2GameBridge_Recharge::getBridge(), &shortLived);
        }
        EXPECT_EQ(quorvel::Sdk2GameBridge_Recharge::getBridge(), nullptr);
        delete later;
    }
    EXPECT_EQ(quorvel::Sdk2GameBridge_Microblog::getBridge(), nullptr);
    auto* blog = new Microblog();
    {
        auto* older = quorvel::Sdk2GameBridge_Microblog::getBridge();
        EXPECT_EQ(older, blog);
        Microblog newer;
        EXPECT_EQ(quorvel::Sdk2GameBridge_Microblog::getBridge(), &newer);
    }
    delete blog;
    EXPECT_EQ(quorvel::Sdk2GameBridge_Microblog::getBridge(), nullptr);
    // An older answerer dying leaves the newer one in its slot.
    auto* a = new Recharge();
    auto* b = new Recharge();
    delete a;
    EXPECT_EQ(quorvel::Sdk2GameBridge_Recharge::getBridge(), b);
    delete b;
}

TEST(PlatformSettingsFile, TheIdsAreSettingsWithTheirIssuedValuesAsDefaults) {
    qvtest::QVTestRoots roots;
    // A file that does not exist is no error: the settings come back with their defaults.
    const quorvel::PlatformSettings none = quorvel::PlatformSettings::loadFrom("res://missing.ini");
    EXPECT_EQ(none.developerId, "005");
    EXPECT_EQ(none.gameId, 634537);
    EXPECT_EQ(none.serverId, 6371);
    EXPECT_EQ(none.sdk, "");

    // One bad entry does not spoil the file. The game id is taken as 1234, while the server id,
    // being a word, falls back to 6371 on its own.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(
        roots.res("platform.ini"),
        "[Platform]\ndeveloper_id = 042\ngame_id = 1234\nserver_id = twelve\nurl_scheme = qvpay\n"));
    const quorvel::PlatformSettings s = quorvel::PlatformSettings::loadFrom("res://platform.ini");
    EXPECT_EQ(s.developerId, "042") << "leading zeros kept";
    EXPECT_EQ(s.gameId, 1234);
    EXPECT_EQ(s.serverId, 6371) << "a value that is no number keeps the default";
    EXPECT_EQ(s.urlScheme, "qvpay");
}

TEST_F(PlatformBridgesTest, InitOnAPlatformChannelConfiguresThePlatformFromTheSettings) {
    // Written before initSdk(), because the configuration is handed to the platform during that
    // call and the checks below read it without running a frame.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res("system.ini"),
                                                 "[Platform]\ndeveloper_id = 007\ngame_id = 99\nserver_id = 12\n"));
    EXPECT_EQ(sdk::initSdk(503), 0) << "the platform channels report 0 after init";
    ASSERT_EQ(platform.getConfigureCount(), 1);
    EXPECT_EQ(platform.getInitialiseCount(), 1);
    const quorvel::PlatformSdkConfig& c = platform.getConfig();
    EXPECT_EQ(c.developerId, "007");
    EXPECT_EQ(c.gameId, 99);
    EXPECT_EQ(c.serverId, 12);
    EXPECT_FALSE(c.debugMode);
    EXPECT_EQ(c.logLevel, 2);
    EXPECT_FALSE(c.allowGameAccounts);
    EXPECT_EQ(c.gameName, "Drevak2");
    EXPECT_TRUE(c.showFloatButton);
    EXPECT_FLOAT_EQ(c.floatButtonX, 100.0f);
    EXPECT_FLOAT_EQ(c.floatButtonY, 50.0f);
    EXPECT_FALSE(c.allowSwitchAccount);
    EXPECT_EQ(c.orientation, 4);
    EXPECT_TRUE(bridgeObject()->isObservingInit()) << "the answer comes later, from the scheduler";
    run(0.2);
    EXPECT_FALSE(bridgeObject()->isObservingInit());
    EXPECT_EQ(quorvel::PopUpNode::getInstance(), nullptr) << "a good start shows nothing";

    // A second init reuses the one bridge.
    sdk::initSdk(503);
    EXPECT_EQ(platform.getConfigureCount(), 1);
}

TEST_F(PlatformBridgesTest, AFailedStartShowsThePlatformsMessageInAPopUp) {
    // The script has to be set before initSdk(), which starts the platform; the message then needs
    // some frames to arrive and be shown.
    platform.script().initCode = 7;
    platform.script().initMessage = "Platform <b>down</b>";
    sdk::initSdk(503);
    run(0.3);
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(popUpText(), "Platform <b>down</b>") << "the platform's text shown as it stands, never as markup";
}

TEST_F(PlatformBridgesTest, ALoginGivesTheSessionAsAKindTwoLoginAndAFailureNothing) {
    sdk::initSdk(503);
    EXPECT_EQ(sdk::login(0), 1);
    EXPECT_TRUE(login.results.empty()) << "the result is an event, not the call's";
    run(0.2);
    ASSERT_EQ(login.results.size(), 1u);
    EXPECT_EQ(login.results[0].type, 2);
    EXPECT_EQ(login.results[0].userId, "standin-sid");
    EXPECT_EQ(login.results[0].token, "");
    EXPECT_EQ(login.results[0].version, "1.0");
    EXPECT_FALSE(bridgeObject()->isObservingLogin());
    // A successful login swaps what the bridge listens for: login events are dropped and logout
    // events are taken from now on.
    EXPECT_TRUE(bridgeObject()->isObservingLogout());

    platform.script().loginSucceeds = false;
    sdk::ucLogin();
    run(0.2);
    EXPECT_EQ(login.results.size(), 1u) << "a failed login calls nothing";

    // Success is switched back on so that leaving without a login is the one thing that can hold
    // the result back.
    platform.script().loginSucceeds = true;
    platform.script().exitWithoutLogin = true;
    sdk::ucLogin();
    run(0.2);
    EXPECT_EQ(login.results.size(), 1u) << "leaving the platform's login calls nothing";
    EXPECT_FALSE(bridgeObject()->isObservingLogin());
}

TEST_F(PlatformBridgesTest, ALogoutBeforeALoginCallsNothingAfterItTheGameHearsIt) {
    sdk::initSdk(503);
    // With no login yet, the logout event is not observed and changes nothing. The platform's
    // count runs 0 here, 1 after the logout by hand, and 2 once an observed logout makes the
    // bridge log the platform out as well.
    platform.postLogout();
    run(0.2);
    EXPECT_EQ(login.logouts, 0);
    EXPECT_EQ(platform.getLogoutCount(), 0);
    // Logging out by hand before any login: the platform logs out, no callback.
    bridgeObject()->onLogout();
    EXPECT_EQ(platform.getLogoutCount(), 1);
    EXPECT_EQ(login.logouts, 0);

    loggedIn();
    platform.postLogout();
    run(0.2);
    EXPECT_EQ(login.logouts, 1);
    EXPECT_EQ(platform.getLogoutCount(), 2);
    platform.postLogout();
    run(0.2);
    EXPECT_EQ(login.logouts, 1) << "no longer observed after the logout";
}

TEST_F(PlatformBridgesTest, TwoPaymentsBringOneReportEach) {
    sdk::initSdk(503);
    // Both payments start before any frame runs, so the second overlaps the first. The count going
    // from 2 to 3 later shows that a failed payment is reported too.
    sdk::ucPay("note-1");
    sdk::ucPay("note-2");
    EXPECT_EQ(platform.getPaidNotes(), (std::vector<std::string>{"note-1", "note-2"}));
    run(0.3);
    EXPECT_EQ(bridgeObject()->getPayReports(), 2);
    platform.script().paySucceeds = false;
    sdk::ucPay("note-3");
    run(0.3);
    EXPECT_EQ(bridgeObject()->getPayReports(), 3);
    EXPECT_EQ(platform.getUserCenterCount(), 0);
    EXPECT_EQ(sdk::openUserCenter(), 1);
    EXPECT_EQ(platform.getUserCenterCount(), 1);
}

TEST_F(PlatformBridgesTest, AnUnansweredVerificationGivesCodeOneAfterThirtyPollsOneSecondApart) {
    loggedIn();
    testing::internal::CaptureStdout();
    platform.postVerifyGameUser("player-name", "pass-word-9");
    run(0.2);
    EXPECT_TRUE(bridgeObject()->isVerifying());
    // The request arrives within the first 0.2 s, and 28 s more cannot hold thirty polls one
    // second apart. The last 2 s bring the total to 30.2 and the thirtieth poll with it.
    run(28.0);
    EXPECT_TRUE(platform.getVerifications().empty()) << "still polling";
    EXPECT_LT(bridgeObject()->getVerifyPolls(), 30);
    run(2.0);
    // The capture ends before the assert that could leave the test early, so the output is not
    // left redirected.
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_EQ(platform.getVerifications().size(), 1u);
    EXPECT_EQ(platform.getVerifications()[0].resultCode, 1);
    EXPECT_EQ(platform.getVerifications()[0].sid, "");
    EXPECT_EQ(bridgeObject()->getVerifyPolls(), 30);
    EXPECT_FALSE(bridgeObject()->isVerifying());
    EXPECT_EQ(log.find("player-name"), std::string::npos);
    EXPECT_EQ(log.find("pass-word-9"), std::string::npos);
}

namespace answers {
// The bridge takes plain function pointers, which cannot carry state, so it lives here. It
// outlasts each case, and the test must reset the counter and the reply before each one.
int polls = 0;
std::string reply;
std::string user, password;
void verify(const char* u, const char* p) {
    user = u;
    password = p;
}
void poll(std::string* out) {
    // The first two calls leave the string untouched, which the bridge takes as no answer yet; the
    // third writes the reply.
    if (++polls >= 3) *out = reply;
}
}  // namespace answers

TEST_F(PlatformBridgesTest, TheGamesPollAnswersTheVerification) {
    struct Case {
        std::string reply;
        int code;
        std::string message, sid;
    };
    // The reply S is a refusal: code 1, a message and no session. SID-77 is taken as the session
    // itself and comes back with code 0.
    for (const Case& c : {Case{"S", 1, "帐号或密码错误，请重新输入.", ""}, Case{"SID-77", 0, "OK", "SID-77"}}) {
        answers::polls = 0;
        answers::reply = c.reply;
        ScriptedPlatformSdk local;
        UCSdkBridge::releaseInstance();
        UCSdkBridge::setPlatform(&local);
        sdk::initSdk(503);
        UCSdkBridge::getInstance()->login(nullptr, &answers::verify, &answers::poll, nullptr);
        local.postVerifyGameUser("u1", "p1");
        run(0.2);
        EXPECT_EQ(answers::user, "u1");
        EXPECT_EQ(answers::password, "p1");
        // Enough for three polls one second apart. The count of 3 checked below shows that polling
        // stops once there is an answer.
        run(2.5);
        ASSERT_EQ(local.getVerifications().size(), 1u) << c.reply;
        EXPECT_EQ(local.getVerifications()[0].resultCode, c.code);
        EXPECT_EQ(local.getVerifications()[0].message, c.message);
        EXPECT_EQ(local.getVerifications()[0].sid, c.sid);
        EXPECT_EQ(bridgeObject()->getVerifyPolls(), 3);
        // The local platform dies at the end of this round, so the bridge is released and pointed
        // back at the fixture's platform first.
        UCSdkBridge::releaseInstance();
        UCSdkBridge::setPlatform(&platform);
    }
}

TEST_F(PlatformBridgesTest, TheUrlHandlerTakesOnlyThePlatformsScheme) {
    sdk::initSdk(503);
    sg2d::AppController controller;
    EXPECT_TRUE(controller.handleOpenURL("uc634537://pay?order=1"));
    // Near misses of the accepted form: another scheme, a longer one that merely begins the same,
    // one without the slashes, an empty string and a file address. A plain prefix match on the
    // scheme's name would let the second through.
    for (const char* url : {"https://example.invalid/pay", "uc634537x://pay", "uc634537:pay", "", "file:///etc"}) {
        EXPECT_FALSE(controller.handleOpenURL(url)) << url;
    }
    EXPECT_FALSE(controller.handleOpenURL(nullptr));
    EXPECT_EQ(platform.getUrls(), (std::vector<std::string>{"uc634537://pay?order=1"}));
    // The handler stays installed and the channel is looked at on each call, so changing it after
    // init is enough to turn the same scheme away.
    quorvel::PublicConst::getInstance()->setChannelId(0);
    EXPECT_FALSE(controller.handleOpenURL("uc634537://pay?order=2")) << "no platform on this channel";
}

}  // namespace

namespace {

// The game scene tells the store when the player reconnects (21) and when
// the game quits (15).
class StoreEventsTest : public worldtest::WorldSceneTest {};

TEST_F(StoreEventsTest, TheGameSceneReportsReconnectAndQuit) {
    ASSERT_NE(openGame(), nullptr);
    quorvel::RecordingStoreAdapter store;
    quorvel::SdkStoreAdapter::install(&store);
    game->reconnect();
    quorvel::notice::stopWaiting();
    ASSERT_EQ(store.callsOf("onEvent").size(), 1u);
    EXPECT_EQ(store.callsOf("onEvent")[0].args, std::vector<std::string>{"21"});
    // The store is a local installed by address, so it is taken out before it goes out of scope.
    quorvel::SdkStoreAdapter::install(nullptr);
}

}  // namespace
